-- Users, rights, company and branch set-up.

-- The profile of the business: one row, created with the database. Readers take the first
-- row; the company details window writes the row of CompanyCode 1, the only code it may hold.
CREATE TABLE COMPANY (
    CoName CITEXT,
    CoMessage01 CITEXT,
    CoShortName CITEXT,
    AuthorisedDesignation CITEXT,
    AuthorisedPersonName CITEXT,
    CoAdd1 CITEXT,
    CoAdd2 CITEXT,
    CoAdd3 CITEXT,
    CoAdd4 CITEXT,
    CoAdd5 CITEXT,
    StateCode INTEGER NOT NULL DEFAULT 0,
    AreaCode INTEGER NOT NULL DEFAULT 0,
    CoPhone1 CITEXT,
    CoPhone2 CITEXT,
    TelexNo1 CITEXT,
    TelexNo2 CITEXT,
    TeleGram CITEXT,
    FaxNumber CITEXT,
    EMailID CITEXT,
    WebPage CITEXT,
    CoPAN CITEXT,
    CoGST CITEXT,
    CoCST CITEXT,
    CoLicense CITEXT,
    CoCEN CITEXT,
    CoRange CITEXT,
    CoCollectorate CITEXT,
    CoGreeting CITEXT,
    AboutProducts CITEXT,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved INTEGER NOT NULL DEFAULT 0,
    DataUpdated INTEGER NOT NULL DEFAULT 0,
    CompanyCode INTEGER NOT NULL DEFAULT 1 PRIMARY KEY CHECK (CompanyCode = 1)
);

-- The branches of the business. StateCode, AreaCode and DefaultGodownCode hold 0 for none.
CREATE TABLE BRANCHMASTER (
    BranchCode INTEGER NOT NULL PRIMARY KEY,
    BranchID CITEXT,
    BranchName CITEXT NOT NULL,
    BranchMessage CITEXT,
    BranchShortName CITEXT,
    AuthorisedDesignation CITEXT,
    AuthorisedPersonName CITEXT,
    BranchAddress01 CITEXT,
    BranchAddress02 CITEXT,
    BranchAddress03 CITEXT,
    BranchAddress04 CITEXT,
    BranchAddress05 CITEXT,
    BranchPhone1 CITEXT,
    BranchPhone2 CITEXT,
    BranchFaxNumber CITEXT,
    BranchEMailID CITEXT,
    BranchWebPage CITEXT,
    BranchPAN CITEXT,
    BranchTIN CITEXT,
    BranchCST CITEXT,
    BranchLicense CITEXT,
    BranchCEN CITEXT,
    BranchRange CITEXT,
    BranchGreeting CITEXT,
    AreaCode INTEGER NOT NULL DEFAULT 0,
    StateCode INTEGER NOT NULL DEFAULT 0,
    DefaultGodownCode INTEGER NOT NULL DEFAULT 0,
    GodownSelectionRequiredOnSales INTEGER NOT NULL DEFAULT 0,
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved INTEGER NOT NULL DEFAULT 0,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus INTEGER NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);

-- The computers registered for a branch: within a branch no two share both IP and ID.
-- Name, IP and ID hold up to 50 characters each.
CREATE TABLE BRANCHCOMPUTERS (
    BranchCode INTEGER NOT NULL,
    ComputerName CITEXT CHECK (LENGTH(ComputerName) <= 50),
    ComputerIP CITEXT NOT NULL CHECK (LENGTH(ComputerIP) <= 50),
    ComputerID CITEXT NOT NULL CHECK (LENGTH(ComputerID) <= 50),
    AutoLoad INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (BranchCode, ComputerIP, ComputerID)
);

-- The users allowed to work in a branch; a user stands once in a branch.
CREATE TABLE BRANCHUSERS (
    BranchCode INTEGER NOT NULL,
    UserCode INTEGER NOT NULL,
    IsActive INTEGER NOT NULL DEFAULT 1,
    PRIMARY KEY (BranchCode, UserCode)
);
-- The branch choice after sign-in reads the signed-in user's branches.
CREATE INDEX IX_BRANCHUSERS_User ON BRANCHUSERS (UserCode);

-- The godowns attached to a branch; a godown is attached once to a branch.
CREATE TABLE BRANCHGODOWNS (
    BranchCode INTEGER NOT NULL,
    GodownCode INTEGER NOT NULL,
    IsActive INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (BranchCode, GodownCode)
);

-- Per branch, the windows whose masters need authorisation (RequiredAuthorise 1). A window
-- without a row in the branch does not need it.
CREATE TABLE FORMAUTHORISEMASTER (
    FormCode INTEGER NOT NULL,
    FormName CITEXT NOT NULL,
    RequiredAuthorise INTEGER NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL,
    PRIMARY KEY (BranchCode, FormName)
);

-- The financial years; CurrentFinYear 1 marks the current year, FinYearClosed 1 a closed one.
CREATE TABLE FINYEARMASTER (
    FinYearCode INTEGER NOT NULL PRIMARY KEY,
    FinYearStartDate DATE NOT NULL,
    FinYearEndDate DATE NOT NULL,
    CurrentFinYear INTEGER NOT NULL DEFAULT 0,
    FinYearClosed INTEGER NOT NULL DEFAULT 0
);

-- The people who may sign in. LoginName is the name typed at sign-in: unique, whatever the
-- letter case. LoginPassword holds the Argon2id hash of the password, never the password.
-- UserType: 1 admin, 2 general, 3 data entry.
CREATE TABLE USERMASTER (
    UserCode INTEGER NOT NULL PRIMARY KEY,
    UserName CITEXT,
    LoginName CITEXT NOT NULL UNIQUE,
    LoginPassword CITEXT,
    UserType SMALLINT NOT NULL DEFAULT 2,
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved INTEGER NOT NULL DEFAULT 0,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus INTEGER NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);

-- The register of the program's windows. FormName is the window's internal name, by which
-- rights and authorisation rows find it, so one name stands for one window. The first three
-- columns stay code, name, description: the master look-up reads them by position.
-- FormType: 1 master, 2 transaction entry, 3 report.
CREATE TABLE FORMMASTER (
    FormCode INTEGER NOT NULL PRIMARY KEY,
    FormName CITEXT NOT NULL UNIQUE,
    FormDescription CITEXT,
    FormType INTEGER NOT NULL DEFAULT 1,
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved INTEGER NOT NULL DEFAULT 0,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus INTEGER NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);

-- Each user's rights on each registered window: 1 grants the right, 0 refuses it. The rights
-- check finds the row by user and window name, the rights window by user and window code.
CREATE TABLE FORMRIGHTS (
    UserCode INTEGER NOT NULL,
    FormCode INTEGER NOT NULL,
    DataFormName CITEXT NOT NULL,
    DataAccess INTEGER NOT NULL DEFAULT 0,
    DataSave INTEGER NOT NULL DEFAULT 0,
    DataUpdate INTEGER NOT NULL DEFAULT 0,
    DataDelete INTEGER NOT NULL DEFAULT 0,
    DataPreview INTEGER NOT NULL DEFAULT 0,
    DataPrint INTEGER NOT NULL DEFAULT 0,
    DataProcess INTEGER NOT NULL DEFAULT 0,
    DataExport INTEGER NOT NULL DEFAULT 0,
    DataSMS INTEGER NOT NULL DEFAULT 0,
    DataEmail INTEGER NOT NULL DEFAULT 0,
    DataCancel INTEGER NOT NULL DEFAULT 0,
    DataAuthorise INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (UserCode, DataFormName),
    UNIQUE (UserCode, FormCode)
);
