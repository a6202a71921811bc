-- Features of goods.
CREATE TABLE sl_WlasciwCechTw (
    wct_Id    int         NOT NULL,
    wct_Nazwa varchar(50) NULL,
    CONSTRAINT PK_sl_WlasciwCechTw PRIMARY KEY (wct_Id)
)
