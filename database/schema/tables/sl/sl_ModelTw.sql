-- Models of goods.
CREATE TABLE sl_ModelTw (
    mdt_Id    int         NOT NULL,
    mdt_Nazwa varchar(50) NULL,
    CONSTRAINT PK_sl_ModelTw PRIMARY KEY (mdt_Id)
)
