-- Taxes, charges and deductions. The first three columns are code, ID, name (read by position).
-- TaxType: 1 VAT, 2 CST, 3 excise, 4 service, 5 charges, 6 deductions.
-- ApplicableTo: 1 sales documents, 2 purchase documents, 3 service, 4 all.
CREATE TABLE TAXMASTER (
    TaxCode INTEGER NOT NULL PRIMARY KEY,
    TaxID CITEXT NOT NULL DEFAULT '',
    TaxName CITEXT NOT NULL DEFAULT '',
    TaxType SMALLINT NOT NULL DEFAULT 0,
    TaxPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxFormula CITEXT NOT NULL DEFAULT '',
    ApplicableTo SMALLINT NOT NULL DEFAULT 4,
    AccountCode INTEGER NOT NULL DEFAULT 0,
    RoundOff SMALLINT NOT NULL DEFAULT 0,
    IsActive INTEGER NOT NULL DEFAULT 1,
    SortOrder INTEGER NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL DEFAULT 0,
    FinYearCode INTEGER NOT NULL DEFAULT 0,
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved INTEGER NOT NULL DEFAULT 0,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus INTEGER NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);
-- Print templates and the look-ups find a tax by its ID: one row per ID.
CREATE UNIQUE INDEX UX_TAXMASTER_TaxID ON TAXMASTER (TaxID);
