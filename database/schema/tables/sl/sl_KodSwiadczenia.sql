-- Codes of social-insurance benefits.
CREATE TABLE sl_KodSwiadczenia (
    ksw_Id   int          NOT NULL,
    ksw_Kod  varchar(10)  NULL,
    ksw_Opis varchar(255) NULL,
    CONSTRAINT PK_sl_KodSwiadczenia PRIMARY KEY (ksw_Id)
)
