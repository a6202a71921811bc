-- Drivers of fiscal devices (type 1 cash registers, 2 fiscal printers) and the workstation they serve.
CREATE TABLE uf_sterownik (
    ust_Id         int          NOT NULL,
    ust_Typ        int          NULL,
    ust_Stanowisko varchar(255) NULL,
    CONSTRAINT PK_uf_sterownik PRIMARY KEY (ust_Id)
)
