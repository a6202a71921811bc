-- Institutions: tax offices (kind 1), promotion funds (kind 3) and others; their names are their addresses of type 5.
CREATE TABLE is__Instytucja (
    is_Id              int NOT NULL,
    is_Rodzaj          int NULL,
    is_FunduszPromocji int NULL,
    CONSTRAINT PK_is__Instytucja PRIMARY KEY (is_Id)
)
