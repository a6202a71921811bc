-- Countries of origin.
CREATE TABLE sl_KrajPochodzenia (
    krp_Id    int         NOT NULL,
    krp_Kod   varchar(2)  NULL,
    krp_Nazwa varchar(50) NULL,
    CONSTRAINT PK_sl_KrajPochodzenia PRIMARY KEY (krp_Id)
)
