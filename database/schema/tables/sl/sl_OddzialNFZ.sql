-- Branches of the national health fund.
CREATE TABLE sl_OddzialNFZ (
    onfz_Id   int          NOT NULL,
    onfz_Kod  varchar(10)  NULL,
    onfz_Opis varchar(255) NULL,
    CONSTRAINT PK_sl_OddzialNFZ PRIMARY KEY (onfz_Id)
)
