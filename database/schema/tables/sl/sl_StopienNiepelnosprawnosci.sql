-- Codes of the degree of disability.
CREATE TABLE sl_StopienNiepelnosprawnosci (
    stn_Id   int          NOT NULL,
    stn_Kod  varchar(10)  NULL,
    stn_Opis varchar(255) NULL,
    CONSTRAINT PK_sl_StopienNiepelnosprawnosci PRIMARY KEY (stn_Id)
)
