-- Codes of kinship.
CREATE TABLE sl_Pokrewienstwo (
    pokr_Id   int          NOT NULL,
    pokr_Kod  varchar(10)  NULL,
    pokr_Opis varchar(255) NULL,
    CONSTRAINT PK_sl_Pokrewienstwo PRIMARY KEY (pokr_Id)
)
