-- Payment forms by kind; a form of kind 0 has a term in days.
CREATE TABLE sl_FormaPlatnosci (
    fp_Id     int         NOT NULL,
    fp_Nazwa  varchar(50) NULL,
    fp_Termin int         NULL,
    fp_Typ    int         NULL,
    CONSTRAINT PK_sl_FormaPlatnosci PRIMARY KEY (fp_Id)
)
