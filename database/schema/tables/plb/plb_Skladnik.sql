-- Pay components; inactive ones are listed after the active ones.
CREATE TABLE plb_Skladnik (
    sp_Id      int         NOT NULL,
    sp_Nazwa   varchar(50) NULL,
    sp_Aktywny int         NULL,
    CONSTRAINT PK_plb_Skladnik PRIMARY KEY (sp_Id)
)
