-- Delivery challans. Keyed by DCNo with FinYearCode and BranchCode. A challan records what left on
-- approval or for job work; its godown rows are not part of the stock ledger.

CREATE TABLE DC (
    DCNo CITEXT NOT NULL,
    DCDate DATE NOT NULL,
    CustomerOrderNo CITEXT NOT NULL DEFAULT '',
    CustomerOrderDate DATE,
    DeliveryMode CITEXT NOT NULL DEFAULT '',
    NoOfPackages CITEXT NOT NULL DEFAULT '',
    ItemHeading CITEXT NOT NULL DEFAULT '',
    Customer INTEGER NOT NULL DEFAULT 0,
    SalesMan INTEGER NOT NULL DEFAULT 0,
    UserCode INTEGER NOT NULL DEFAULT 0,
    SortDCNo BIGINT NOT NULL DEFAULT 0,
    OrderNo CITEXT NOT NULL DEFAULT '',
    OrderFinYearCode INTEGER NOT NULL DEFAULT 0,
    FinYearCode INTEGER NOT NULL,
    BranchCode INTEGER NOT NULL,
    DespatchAddressCode INTEGER NOT NULL DEFAULT 0,
    DCBasedOn INTEGER NOT NULL DEFAULT 0,
    PartyType INTEGER NOT NULL DEFAULT 0,
    LoadMan INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (DCNo, FinYearCode, BranchCode)
);
CREATE INDEX IX_DC_Customer ON DC (Customer, DCDate);

CREATE TABLE DCITEMS (
    DCNo CITEXT NOT NULL,
    DCDate DATE NOT NULL,
    ItemCode INTEGER NOT NULL,
    ItemNotes CITEXT NOT NULL DEFAULT '',
    BrandCode INTEGER NOT NULL DEFAULT 0,
    ItemQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemApprovedQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemRejectedQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    DiscountPercent NUMERIC(18,4) NOT NULL DEFAULT 0,
    DiscountValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    UserCode INTEGER NOT NULL DEFAULT 0,
    SerialNo INTEGER NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL,
    PurchaseNo CITEXT NOT NULL DEFAULT '',
    PurchasePrice NUMERIC(18,4) NOT NULL DEFAULT 0,
    PurchaseFinYearCode INTEGER NOT NULL DEFAULT 0,
    BatchNo CITEXT NOT NULL DEFAULT '',
    ExpiryDate DATE
);
CREATE INDEX IX_DCITEMS_Doc ON DCITEMS (DCNo, FinYearCode, BranchCode);
-- An item's challan lines, and those that draw on one purchase lot.
CREATE INDEX IX_DCITEMS_Item ON DCITEMS (ItemCode, PurchaseNo, PurchaseFinYearCode, BranchCode);

CREATE TABLE DCITEMSGODOWN (
    DcNo CITEXT NOT NULL,
    ItemCode INTEGER NOT NULL,
    GodownCode INTEGER NOT NULL DEFAULT 0,
    ItemQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    BatchNo CITEXT NOT NULL DEFAULT '',
    ItemRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    FinYearCode INTEGER NOT NULL,
    BranchCode INTEGER NOT NULL
);
CREATE INDEX IX_DCITEMSGODOWN_Doc ON DCITEMSGODOWN (DcNo, FinYearCode, BranchCode);

CREATE TABLE DCITEMSDETAILS (
    DCNo CITEXT NOT NULL,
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
CREATE INDEX IX_DCITEMSDETAILS_Doc ON DCITEMSDETAILS (DCNo, FinYearCode, BranchCode);
CREATE INDEX IX_DCITEMSDETAILS_Serial ON DCITEMSDETAILS (ItemCode, SerialNumber);
