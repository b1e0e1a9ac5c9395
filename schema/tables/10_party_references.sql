-- The reference masters a customer or supplier record points to: states, areas, countries,
-- logistic providers and tax forms. The shared look-up reads the first three columns by
-- position: code, name, ID, except COUNTRYMASTER and LOGISTICMASTER, which are code, ID, name.

CREATE TABLE STATEMASTER (
    StateCode INTEGER NOT NULL PRIMARY KEY,
    StateName CITEXT NOT NULL DEFAULT '',
    StateID CITEXT NOT NULL DEFAULT '',
    RegionalFontName CITEXT,
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved SMALLINT NOT NULL DEFAULT 1,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);
-- A state is found by its ID: one state per ID.
CREATE UNIQUE INDEX UX_STATEMASTER_ID ON STATEMASTER (StateID);

CREATE TABLE AREAMASTER (
    AreaCode INTEGER NOT NULL PRIMARY KEY,
    AreaName CITEXT NOT NULL DEFAULT '',
    AreaID CITEXT NOT NULL DEFAULT '',
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved SMALLINT NOT NULL DEFAULT 1,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);
-- An area is found by its ID: one area per ID.
CREATE UNIQUE INDEX UX_AREAMASTER_ID ON AREAMASTER (AreaID);

CREATE TABLE COUNTRYMASTER (
    CountryCode INTEGER NOT NULL PRIMARY KEY,
    CountryID CITEXT NOT NULL DEFAULT '',
    CountryName CITEXT NOT NULL DEFAULT '',
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved SMALLINT NOT NULL DEFAULT 1,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);
-- The look-ups find a country, a logistic provider or a tax form by its ID: one row per ID.
CREATE UNIQUE INDEX UX_COUNTRYMASTER_ID ON COUNTRYMASTER (CountryID);

CREATE TABLE LOGISTICMASTER (
    LogisticCode INTEGER NOT NULL PRIMARY KEY,
    LogisticID CITEXT NOT NULL DEFAULT '',
    LogisticName CITEXT NOT NULL DEFAULT '',
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved SMALLINT NOT NULL DEFAULT 1,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX UX_LOGISTICMASTER_ID ON LOGISTICMASTER (LogisticID);

CREATE TABLE TAXFORMMASTER (
    TaxFormCode INTEGER NOT NULL PRIMARY KEY,
    TaxFormName CITEXT NOT NULL DEFAULT '',
    TaxFormID CITEXT NOT NULL DEFAULT '',
    CustomerPrintName CITEXT NOT NULL DEFAULT '',
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved SMALLINT NOT NULL DEFAULT 1,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);
CREATE UNIQUE INDEX UX_TAXFORMMASTER_ID ON TAXFORMMASTER (TaxFormID);
