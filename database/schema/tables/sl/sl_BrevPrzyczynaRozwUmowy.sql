-- Reasons for ending a contract; the text shows the code, a dash and the name.
CREATE TABLE sl_BrevPrzyczynaRozwUmowy (
    gpru_Id    int          NOT NULL,
    gpru_Nazwa varchar(255) NULL,
    gpru_Kod   varchar(10)  NULL,
    CONSTRAINT PK_sl_BrevPrzyczynaRozwUmowy PRIMARY KEY (gpru_Id)
)
