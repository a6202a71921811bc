-- Configurations of fiscal devices; deleted ones are marked, network ones serve every workstation.
CREATE TABLE uf_konfiguracja (
    uko_Id           int          NOT NULL,
    uko_Nazwa        varchar(50)  NULL,
    uko_Komputer     varchar(255) NULL,
    uko_IdUrzadzenie int          NULL,
    uko_Usunieta     int          NULL,
    uko_Siec         int          NULL,
    CONSTRAINT PK_uf_konfiguracja PRIMARY KEY (uko_Id)
)
