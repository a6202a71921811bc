-- Codes of the insurance title.
CREATE TABLE sl_TytulUbezpieczenia (
    tu_Id   int          NOT NULL,
    tu_Kod  varchar(10)  NULL,
    tu_Opis varchar(255) NULL,
    CONSTRAINT PK_sl_TytulUbezpieczenia PRIMARY KEY (tu_Id)
)
