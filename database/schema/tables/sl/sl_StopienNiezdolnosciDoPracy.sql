-- Codes of the degree of incapacity for work.
CREATE TABLE sl_StopienNiezdolnosciDoPracy (
    stnp_Id   int          NOT NULL,
    stnp_Kod  varchar(10)  NULL,
    stnp_Opis varchar(255) NULL,
    CONSTRAINT PK_sl_StopienNiezdolnosciDoPracy PRIMARY KEY (stnp_Id)
)
