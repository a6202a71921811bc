-- Countries; the EU members carry their code.
CREATE TABLE sl_Panstwo (
    pa_Id           int         NOT NULL,
    pa_Nazwa        varchar(50) NULL,
    pa_CzlonekUE    int         NULL,
    pa_KodPanstwaUE varchar(2)  NULL,
    CONSTRAINT PK_sl_Panstwo PRIMARY KEY (pa_Id)
)
