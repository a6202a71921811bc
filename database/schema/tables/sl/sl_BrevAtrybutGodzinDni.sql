-- Attributes of working hours and days with their pay factors.
CREATE TABLE sl_BrevAtrybutGodzinDni (
    agd_Id           int         NOT NULL,
    agd_Nazwa        varchar(50) NULL,
    agd_Wspolczynnik money       NULL,
    CONSTRAINT PK_sl_BrevAtrybutGodzinDni PRIMARY KEY (agd_Id)
)
