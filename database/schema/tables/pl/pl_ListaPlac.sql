-- Payrolls.
CREATE TABLE pl_ListaPlac (
    lp_Id   int      NOT NULL,
    lp_Data datetime NULL,
    CONSTRAINT PK_pl_ListaPlac PRIMARY KEY (lp_Id)
)
