-- Descriptions of absences.
CREATE TABLE sl_OpisAbsencji (
    oa_Id    int         NOT NULL,
    oa_Nazwa varchar(50) NULL,
    CONSTRAINT PK_sl_OpisAbsencji PRIMARY KEY (oa_Id)
)
