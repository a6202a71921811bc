-- Civil-law contracts.
CREATE TABLE pl_UmowaCP (
    ucp_Id               int          NOT NULL,
    ucp_PowodRozwiazania varchar(255) NULL,
    CONSTRAINT PK_pl_UmowaCP PRIMARY KEY (ucp_Id)
)
