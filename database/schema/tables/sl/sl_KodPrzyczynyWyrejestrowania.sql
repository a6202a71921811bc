-- Codes of the reason for deregistration from social insurance.
CREATE TABLE sl_KodPrzyczynyWyrejestrowania (
    kpw_Id   int          NOT NULL,
    kpw_Kod  varchar(10)  NULL,
    kpw_Opis varchar(255) NULL,
    CONSTRAINT PK_sl_KodPrzyczynyWyrejestrowania PRIMARY KEY (kpw_Id)
)
