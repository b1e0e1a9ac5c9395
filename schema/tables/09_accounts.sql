-- The chart of accounts. GrType: A asset, L liability, I income, E expense, T trading.
-- Groups 10001 (cash and bank), 20009 (customers) and 20010 (suppliers) come with the database.
-- The first three columns are code, name and ID (read by position).
CREATE TABLE ACCGROUP (
    GrCode INTEGER NOT NULL PRIMARY KEY,
    GrName CITEXT NOT NULL DEFAULT '',
    GrID CITEXT NOT NULL DEFAULT '',
    GrType CITEXT NOT NULL DEFAULT 'A',
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved SMALLINT NOT NULL DEFAULT 1,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);
-- A group is found by its ID: one group per ID.
CREATE UNIQUE INDEX UX_ACCGROUP_ID ON ACCGROUP (GrID);

-- Ledger accounts. A customer's or supplier's own account carries the party's code and is
-- marked by AcMlCo (20009 customers, 20010 suppliers); other accounts have AcMlCo 0.
-- The first three columns are code, name and ID (read by position).
CREATE TABLE ACCMASTER (
    AcCode INTEGER NOT NULL PRIMARY KEY,
    AcName CITEXT NOT NULL DEFAULT '',
    AcRefName CITEXT NOT NULL DEFAULT '',
    AcSlYN SMALLINT NOT NULL DEFAULT 0,
    AcMlCo INTEGER NOT NULL DEFAULT 0,
    AcOPBl NUMERIC(18,4) NOT NULL DEFAULT 0,
    NaOpBl NUMERIC(18,4) NOT NULL DEFAULT 0,
    AcDrCr CITEXT,
    AsOnDate DATE,
    GrCode INTEGER NOT NULL DEFAULT 0,
    Address1 CITEXT NOT NULL DEFAULT '',
    Address2 CITEXT NOT NULL DEFAULT '',
    Address3 CITEXT NOT NULL DEFAULT '',
    Address4 CITEXT NOT NULL DEFAULT '',
    Address5 CITEXT NOT NULL DEFAULT '',
    Phone CITEXT NOT NULL DEFAULT '',
    FaxNo CITEXT NOT NULL DEFAULT '',
    MobileNo CITEXT NOT NULL DEFAULT '',
    EmailId CITEXT NOT NULL DEFAULT '',
    WebPage CITEXT NOT NULL DEFAULT '',
    UserCode INTEGER NOT NULL DEFAULT 0,
    AcType SMALLINT NOT NULL DEFAULT 0,
    AcClBl NUMERIC(18,4) NOT NULL DEFAULT 0,
    AcSlCo INTEGER NOT NULL DEFAULT 0,
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved SMALLINT NOT NULL DEFAULT 1,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_ACCMASTER_RefName ON ACCMASTER (AcRefName);
-- A party account's ID names one customer or supplier: the party windows refuse a second one,
-- and this keeps two counters saving at the same moment from both getting through.
CREATE UNIQUE INDEX UX_ACCMASTER_PartyRef ON ACCMASTER (AcRefName) WHERE GrCode IN (20009, 20010);
