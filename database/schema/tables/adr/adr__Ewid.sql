-- Addresses of objects (contractors, institutions, employees) by type.
CREATE TABLE adr__Ewid (
    adr_Id          int          NOT NULL,
    adr_IdObiektu   int          NULL,
    adr_TypAdresu   int          NULL,
    adr_Nazwa       varchar(255) NULL,
    adr_Miejscowosc varchar(50)  NULL,
    CONSTRAINT PK_adr__Ewid PRIMARY KEY (adr_Id)
)
