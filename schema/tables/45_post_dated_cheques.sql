-- Post-dated cheques received (PDCVoucherType 8) and issued (9), kept apart from the ledger until
-- posted as a receipt or payment voucher: one row per line, in the layout of ACCOUNTENTRY.
CREATE TABLE PDCENTRY (
    PDCVoucherNumber CITEXT NOT NULL,
    PDCVoucherDate DATE NOT NULL,
    ChequeNumber CITEXT NOT NULL DEFAULT '',
    ChequeDate DATE,
    DebitCode INTEGER NOT NULL DEFAULT 0,
    CreditCode INTEGER NOT NULL DEFAULT 0,
    DebitAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    CreditAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    Narration CITEXT NOT NULL DEFAULT '',
    PDCVoucherMode INTEGER NOT NULL DEFAULT 1,
    FinYearCode INTEGER NOT NULL,
    BranchCode INTEGER NOT NULL,
    PDCVoucherType INTEGER NOT NULL,
    Posted INTEGER NOT NULL DEFAULT 0,
    VoucherNumber CITEXT NOT NULL DEFAULT '',
    VoucherFinYearCode INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_PDCENTRY_Doc ON PDCENTRY (PDCVoucherNumber, FinYearCode, BranchCode, PDCVoucherType);
CREATE INDEX IX_PDCENTRY_Debit ON PDCENTRY (DebitCode);
CREATE INDEX IX_PDCENTRY_Credit ON PDCENTRY (CreditCode);

-- The open bills a post-dated cheque is to settle.
CREATE TABLE PDCENTRYITEMS (
    PDCVoucherNumber CITEXT NOT NULL,
    PartyCode INTEGER NOT NULL DEFAULT 0,
    ReferenceNumber CITEXT NOT NULL DEFAULT '',
    ReferenceFinYearCode INTEGER NOT NULL DEFAULT 0,
    ReferenceAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    FinYearCode INTEGER NOT NULL,
    BranchCode INTEGER NOT NULL,
    Posted INTEGER NOT NULL DEFAULT 0,
    PDCVoucherType INTEGER NOT NULL
);
CREATE INDEX IX_PDCENTRYITEMS_Doc ON PDCENTRYITEMS (PDCVoucherNumber, FinYearCode, BranchCode, PDCVoucherType);
CREATE INDEX IX_PDCENTRYITEMS_Party ON PDCENTRYITEMS (PartyCode);
