-- Templates of civil-law contracts.
CREATE TABLE sl_SzablonUmowyCP (
    sucp_Id    int         NOT NULL,
    sucp_Nazwa varchar(50) NULL,
    sucp_Tekst text        NULL,
    CONSTRAINT PK_sl_SzablonUmowyCP PRIMARY KEY (sucp_Id)
)
