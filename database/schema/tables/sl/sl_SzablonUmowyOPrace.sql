-- Templates of contracts of employment, by kind.
CREATE TABLE sl_SzablonUmowyOPrace (
    sup_Id     int         NOT NULL,
    sup_Nazwa  varchar(50) NULL,
    sup_Rodzaj int         NULL,
    sup_Tekst  text        NULL,
    CONSTRAINT PK_sl_SzablonUmowyOPrace PRIMARY KEY (sup_Id)
)
