-- Switches of the navigation tips a host program offers: one row.
CREATE TABLE darn_Parametry (
    drp_Id           int NOT NULL,
    drp_DymekDodaj   bit NULL,
    drp_DymekWczytaj bit NULL,
    drp_DymekZapisz  bit NULL,
    drp_DymekUsun    bit NULL,
    drp_DymekDrukuj  bit NULL,
    CONSTRAINT PK_darn_Parametry PRIMARY KEY (drp_Id)
)
