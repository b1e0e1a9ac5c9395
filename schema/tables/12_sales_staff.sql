-- Salesmen. The first three columns are code, name and ID: the shared look-up reads them by
-- position. SalesExecutiveCode 0: no sales executive over the salesman.
CREATE TABLE SALESMAN (
    SalesManCode INTEGER NOT NULL PRIMARY KEY,
    SalesManName CITEXT NOT NULL DEFAULT '',
    SalesManRefName CITEXT NOT NULL DEFAULT '',
    CommisionPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    SalesManAddress CITEXT,
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved SMALLINT NOT NULL DEFAULT 1,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0,
    SalesExecutiveCode INTEGER NOT NULL DEFAULT 0
);
