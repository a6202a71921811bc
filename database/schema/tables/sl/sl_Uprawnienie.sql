-- Qualifications of employees.
CREATE TABLE sl_Uprawnienie (
    upr_Id    int         NOT NULL,
    upr_Nazwa varchar(50) NULL,
    CONSTRAINT PK_sl_Uprawnienie PRIMARY KEY (upr_Id)
)
