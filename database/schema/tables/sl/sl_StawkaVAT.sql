-- VAT rates in their order of display.
CREATE TABLE sl_StawkaVAT (
    vat_Id          int         NOT NULL,
    vat_Nazwa       varchar(20) NULL,
    vat_CzyWidoczna bit         NULL,
    vat_Pozycja     int         NULL,
    CONSTRAINT PK_sl_StawkaVAT PRIMARY KEY (vat_Id)
)
