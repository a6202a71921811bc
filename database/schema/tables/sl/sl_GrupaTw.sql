-- Groups of goods.
CREATE TABLE sl_GrupaTw (
    grt_Id    int         NOT NULL,
    grt_Nazwa varchar(50) NULL,
    CONSTRAINT PK_sl_GrupaTw PRIMARY KEY (grt_Id)
)
