-- Vouchers: one row per voucher line, keyed by VoucherNumber, FinYearCode, BranchCode and VoucherType.

CREATE TABLE ACCOUNTENTRY (
    VoucherNumber CITEXT NOT NULL,
    VoucherDate DATE NOT NULL,
    DebitCode INTEGER NOT NULL DEFAULT 0,
    CreditCode INTEGER NOT NULL DEFAULT 0,
    DebitAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    CreditAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    Narration CITEXT NOT NULL DEFAULT '',
    VoucherMode INTEGER NOT NULL DEFAULT 1,
    FinYearCode INTEGER NOT NULL,
    BranchCode INTEGER NOT NULL,
    VoucherType INTEGER NOT NULL,
    ActualNo INTEGER NOT NULL DEFAULT 0,
    ChequeNumber CITEXT NOT NULL DEFAULT '',
    ChequeDate DATE,
    PartyType INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_ACCOUNTENTRY_Doc ON ACCOUNTENTRY (VoucherNumber, FinYearCode, BranchCode, VoucherType);
CREATE INDEX IX_ACCOUNTENTRY_Debit ON ACCOUNTENTRY (DebitCode, VoucherDate);
CREATE INDEX IX_ACCOUNTENTRY_Credit ON ACCOUNTENTRY (CreditCode, VoucherDate);

-- The bills a voucher settles.
CREATE TABLE ACCOUNTENTRYITEMS (
    VoucherNumber CITEXT NOT NULL,
    PartyCode INTEGER NOT NULL DEFAULT 0,
    ReferenceNumber CITEXT NOT NULL DEFAULT '',
    ReferenceFinYearCode INTEGER NOT NULL DEFAULT 0,
    ReferenceAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    FinYearCode INTEGER NOT NULL,
    BranchCode INTEGER NOT NULL,
    VoucherType INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_ACCOUNTENTRYITEMS_Doc ON ACCOUNTENTRYITEMS (VoucherNumber, FinYearCode, BranchCode, VoucherType);
CREATE INDEX IX_ACCOUNTENTRYITEMS_Bill ON ACCOUNTENTRYITEMS (PartyCode, ReferenceNumber, ReferenceFinYearCode);
CREATE INDEX IX_ACCOUNTENTRYITEMS_Reference ON ACCOUNTENTRYITEMS (ReferenceNumber, ReferenceFinYearCode, BranchCode);
