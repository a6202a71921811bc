-- Provinces.
CREATE TABLE sl_Wojewodztwo (
    woj_Id    int         NOT NULL,
    woj_Nazwa varchar(50) NULL,
    CONSTRAINT PK_sl_Wojewodztwo PRIMARY KEY (woj_Id)
)
