-- Intrastat codes of the kind of transaction.
CREATE TABLE sl_KodRodzajuTransakcji (
    krt_Kod     int          NOT NULL,
    krt_Nazwa   varchar(255) NULL,
    krt_Aktywny int          NULL,
    CONSTRAINT PK_sl_KodRodzajuTransakcji PRIMARY KEY (krt_Kod)
)
