-- Excise exemptions; hidden ones stay for the records that use them.
CREATE TABLE sl_ZwolnienieZAkcyzy (
    akc_Id          int          NOT NULL,
    akc_Nazwa       varchar(255) NULL,
    akc_CzyWidoczna int          NULL,
    CONSTRAINT PK_sl_ZwolnienieZAkcyzy PRIMARY KEY (akc_Id)
)
