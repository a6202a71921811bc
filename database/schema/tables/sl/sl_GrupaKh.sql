-- Groups of contractors.
CREATE TABLE sl_GrupaKh (
    grk_Id    int         NOT NULL,
    grk_Nazwa varchar(50) NULL,
    CONSTRAINT PK_sl_GrupaKh PRIMARY KEY (grk_Id)
)
