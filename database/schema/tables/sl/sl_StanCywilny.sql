-- Marital states of employees.
CREATE TABLE sl_StanCywilny (
    sc_Id   int         NOT NULL,
    sc_Stan varchar(50) NULL,
    CONSTRAINT PK_sl_StanCywilny PRIMARY KEY (sc_Id)
)
