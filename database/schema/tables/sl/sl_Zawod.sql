-- Codes of professions.
CREATE TABLE sl_Zawod (
    zw_Id   int          NOT NULL,
    zw_Kod  varchar(10)  NULL,
    zw_Opis varchar(255) NULL,
    CONSTRAINT PK_sl_Zawod PRIMARY KEY (zw_Id)
)
