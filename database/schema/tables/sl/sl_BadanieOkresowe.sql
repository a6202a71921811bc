-- Kinds of periodic medical examinations.
CREATE TABLE sl_BadanieOkresowe (
    bo_Id    int         NOT NULL,
    bo_Nazwa varchar(50) NULL,
    CONSTRAINT PK_sl_BadanieOkresowe PRIMARY KEY (bo_Id)
)
