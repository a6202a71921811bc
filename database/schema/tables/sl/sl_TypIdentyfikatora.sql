-- Kinds of identity documents.
CREATE TABLE sl_TypIdentyfikatora (
    tid_Id    int         NOT NULL,
    tid_Kod   varchar(10) NULL,
    tid_Nazwa varchar(50) NULL,
    CONSTRAINT PK_sl_TypIdentyfikatora PRIMARY KEY (tid_Id)
)
