-- Draft bills: a bill parked at a counter before it is saved. Its godown and serial rows keep the
-- columns of the saved bill's rows plus the counter that owns the draft; no stock view, report or
-- document reader reads them, so a draft never moves stock, and two counters signed in as the same
-- user keep drafts of their own.
CREATE TABLE SALESITEMSGODOWNDRAFT (
    CounterCode INTEGER NOT NULL,
    UserCode INTEGER NOT NULL DEFAULT 0,
    SalesNo CITEXT NOT NULL DEFAULT '',
    ItemCode INTEGER NOT NULL,
    GodownCode INTEGER NOT NULL DEFAULT 0,
    ItemQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    BatchNo CITEXT NOT NULL DEFAULT '',
    ItemRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    FinYearCode INTEGER NOT NULL,
    BranchCode INTEGER NOT NULL,
    PurchaseNo CITEXT NOT NULL DEFAULT '',
    PurchasePrice NUMERIC(18,4) NOT NULL DEFAULT 0,
    Supplier INTEGER NOT NULL DEFAULT 0,
    PurchaseFinYearCode INTEGER NOT NULL DEFAULT 0,
    ItemType INTEGER NOT NULL DEFAULT 1,
    PurchaseItemType INTEGER NOT NULL DEFAULT 1,
    ItemStockQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemStockEffect INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IX_SALESITEMSGODOWNDRAFT_Counter ON SALESITEMSGODOWNDRAFT (CounterCode, BranchCode, FinYearCode);

CREATE TABLE SALESITEMSDETAILSDRAFT (
    CounterCode INTEGER NOT NULL,
    UserCode INTEGER NOT NULL DEFAULT 0,
    SalesNo CITEXT NOT NULL DEFAULT '',
    ItemCode INTEGER NOT NULL,
    SerialNumber CITEXT NOT NULL DEFAULT '',
    GodownCode INTEGER NOT NULL DEFAULT 0,
    ItemRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    PurchaseNo CITEXT NOT NULL DEFAULT '',
    PurchaseRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    PurchaseFinYearCode INTEGER NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL
);
CREATE INDEX IX_SALESITEMSDETAILSDRAFT_Counter ON SALESITEMSDETAILSDRAFT (CounterCode, BranchCode, FinYearCode);
