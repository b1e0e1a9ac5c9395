-- Opening balances of the accounts, per financial year: positive is a debit balance, negative a
-- credit balance. BranchCode is the branch that entered it.
CREATE TABLE ACCOUNTOPENING (
    AcCode INTEGER NOT NULL,
    OpeningBalance NUMERIC(18,4) NOT NULL DEFAULT 0,
    FinYearCode INTEGER NOT NULL,
    BranchCode INTEGER NOT NULL,
    PRIMARY KEY (AcCode, FinYearCode, BranchCode)
);
