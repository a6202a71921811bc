-- Currencies of bank accounts.
CREATE TABLE sl_WalutaBank (
    wbn_Id    int         NOT NULL,
    wbn_Nazwa varchar(50) NULL,
    CONSTRAINT PK_sl_WalutaBank PRIMARY KEY (wbn_Id)
)
