-- Codes of education.
CREATE TABLE sl_Wyksztalcenie (
    wyk_Id   int          NOT NULL,
    wyk_Kod  varchar(10)  NULL,
    wyk_Opis varchar(255) NULL,
    CONSTRAINT PK_sl_Wyksztalcenie PRIMARY KEY (wyk_Id)
)
