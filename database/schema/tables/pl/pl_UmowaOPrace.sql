-- Contracts of employment.
CREATE TABLE pl_UmowaOPrace (
    up_Id               int          NOT NULL,
    up_PowodRozwiazania varchar(255) NULL,
    CONSTRAINT PK_pl_UmowaOPrace PRIMARY KEY (up_Id)
)
