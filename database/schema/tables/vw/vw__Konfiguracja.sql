-- Layouts of dialogs and views per section, operator and service, as streams of bytes.
CREATE TABLE vw__Konfiguracja (
    vwcg_Section     varchar(255) NOT NULL,
    vwcg_User        int          NOT NULL,
    vwcg_Service     int          NOT NULL,
    vwcg_Data        image        NULL,
    vwcg_FiltersData image        NULL,
    CONSTRAINT PK_vw__Konfiguracja PRIMARY KEY (vwcg_Section, vwcg_User, vwcg_Service)
)
