-- Patterns of schedules of civil-law contracts.
CREATE TABLE sl_HarmonogramUmowyCP (
    hucp_Id    int         NOT NULL,
    hucp_Nazwa varchar(50) NULL,
    CONSTRAINT PK_sl_HarmonogramUmowyCP PRIMARY KEY (hucp_Id)
)
