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
-- A salesman ID names one salesman, on a change as on an add.
CREATE UNIQUE INDEX UX_SALESMAN_RefName ON SALESMAN (SalesManRefName) WHERE SalesManRefName <> '';

-- Sales executives, over the salesmen. The first three columns are code, name and ID.
CREATE TABLE SALESEXECUTIVEMASTER (
    SalesExecutiveCode INTEGER NOT NULL PRIMARY KEY,
    SalesExecutiveName CITEXT NOT NULL DEFAULT '',
    SalesExecutiveID CITEXT NOT NULL DEFAULT '',
    SalesManAddress CITEXT NOT NULL DEFAULT '',
    SalesExecutiveContact CITEXT NOT NULL DEFAULT '',
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved SMALLINT NOT NULL DEFAULT 1,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX UX_SALESEXECUTIVEMASTER_ID ON SALESEXECUTIVEMASTER (SalesExecutiveID) WHERE SalesExecutiveID <> '';

-- Monthly targets of the salesmen. Only the month and year of MonthAndYear count; a salesman
-- may hold several rows of one month. BranchCode and FinYearCode are those of the save, which
-- the target report groups on.
CREATE TABLE SALESPERSONTARGETSETTING (
    SalesManCode INTEGER NOT NULL DEFAULT 0,
    MonthAndYear DATE,
    SalesTargetAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    SalesIncentivePercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    SalesIncentiveAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    CollectionTargetAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    CollectionIncentivePercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    CollectionIncentiveAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL DEFAULT 0,
    FinYearCode INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_SALESPERSONTARGETSETTING_SalesMan ON SALESPERSONTARGETSETTING (SalesManCode, MonthAndYear);
