-- Groups of employees.
CREATE TABLE sl_GrupaPrac (
    grp_Id    int         NOT NULL,
    grp_Nazwa varchar(50) NULL,
    CONSTRAINT PK_sl_GrupaPrac PRIMARY KEY (grp_Id)
)
