-- Fiscal devices of a driver.
CREATE TABLE uf_Urzadzenie (
    uur_Id          int NOT NULL,
    uur_IdSterownik int NULL,
    CONSTRAINT PK_uf_Urzadzenie PRIMARY KEY (uur_Id)
)
