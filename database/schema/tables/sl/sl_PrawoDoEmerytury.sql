-- Codes of the right to a pension.
CREATE TABLE sl_PrawoDoEmerytury (
    pde_Id   int          NOT NULL,
    pde_Kod  varchar(10)  NULL,
    pde_Opis varchar(255) NULL,
    CONSTRAINT PK_sl_PrawoDoEmerytury PRIMARY KEY (pde_Id)
)
