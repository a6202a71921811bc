-- Occupational-safety courses.
CREATE TABLE sl_KursBHP (
    kbhp_Id    int         NOT NULL,
    kbhp_Nazwa varchar(50) NULL,
    CONSTRAINT PK_sl_KursBHP PRIMARY KEY (kbhp_Id)
)
