-- Draft bills: a bill parked at a counter before it is saved. Its lines, godown and serial rows keep the
-- columns of the saved bill's rows plus the counter that owns the draft; no stock view, report or
-- document reader reads them, so a draft never moves stock, and two counters signed in as the same
-- user keep drafts of their own.

-- The draft's lines: the columns of the saved bill's lines plus the counter that owns the draft and
-- the bill's customer.
CREATE TABLE SALESITEMSDRAFT (
    CounterCode INTEGER NOT NULL,
    Customer INTEGER NOT NULL DEFAULT 0,
    SalesNo CITEXT NOT NULL,
    SalesDate DATE NOT NULL,
    OrderNo CITEXT NOT NULL DEFAULT '',
    DCNo CITEXT NOT NULL DEFAULT '',
    Salesman INTEGER NOT NULL DEFAULT 0,
    ItemCode INTEGER NOT NULL,
    ItemNotes CITEXT NOT NULL DEFAULT '',
    BrandCode INTEGER NOT NULL DEFAULT 0,
    BatchNo CITEXT NOT NULL DEFAULT '',
    ExpiryDate DATE,
    ItemQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    DiscountPercent NUMERIC(18,4) NOT NULL DEFAULT 0,
    DiscountValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    UserCode INTEGER NOT NULL DEFAULT 0,
    SerialNo INTEGER NOT NULL DEFAULT 0,
    ItemRateBeforeTax NUMERIC(18,4) NOT NULL DEFAULT 0,
    PurchaseNo CITEXT NOT NULL DEFAULT '',
    PurchaseFinYearCode INTEGER NOT NULL DEFAULT 0,
    ItemAddMethod INTEGER NOT NULL DEFAULT 0,
    PurchasePrice NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxCode INTEGER NOT NULL DEFAULT 0,
    FinYearCode INTEGER NOT NULL,
    BranchCode INTEGER NOT NULL,
    WarrantyType INTEGER NOT NULL DEFAULT 0,
    WarrantyinMonths INTEGER NOT NULL DEFAULT 0,
    ExciseDutyPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    ExciseDutyAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    CessPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    CessAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    SHEPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    SHEAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    Supplier INTEGER NOT NULL DEFAULT 0,
    GodownCode INTEGER NOT NULL DEFAULT 0,
    ItemType INTEGER NOT NULL DEFAULT 1,
    PurchaseItemType INTEGER NOT NULL DEFAULT 1,
    ActualRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    ArrivedRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemAssessableAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemAssessableRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemStockQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemStockEffect INTEGER NOT NULL DEFAULT 1,
    BasedOnNumber CITEXT NOT NULL DEFAULT '',
    BasedOnFinYearCode INTEGER NOT NULL DEFAULT 0,
    BaseItemCode INTEGER NOT NULL DEFAULT 0,
    ItemFormatQuantity NUMERIC(18,4) NOT NULL DEFAULT 0
);
CREATE INDEX IX_SALESITEMSDRAFT_Counter ON SALESITEMSDRAFT (CounterCode, BranchCode, FinYearCode);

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
