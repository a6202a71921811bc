-- Customs offices.
CREATE TABLE sl_UrzadCelny (
    suc_Id   int          NOT NULL,
    suc_Kod  varchar(10)  NULL,
    suc_Opis varchar(255) NULL,
    CONSTRAINT PK_sl_UrzadCelny PRIMARY KEY (suc_Id)
)
