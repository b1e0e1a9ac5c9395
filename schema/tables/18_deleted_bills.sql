-- Copies of deleted bills, written by the deletes of the purchase and sales documents in their own
-- transaction and read by the deleted-bill registers. A deleted bill is known by its number and
-- date within its financial year and branch.

CREATE TABLE DELETEDPURCHASE (
    PurchaseNo CITEXT NOT NULL,
    PurchaseDate DATE NOT NULL,
    Supplier INTEGER NOT NULL DEFAULT 0,
    NetAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    UserCode INTEGER NOT NULL DEFAULT 0,
    DeletedDate DATE NOT NULL,
    DeletedTime CITEXT NOT NULL DEFAULT '',
    DeletedUser INTEGER NOT NULL DEFAULT 0,
    SupplierInvoiceNo CITEXT NOT NULL DEFAULT '',
    FinYearCode INTEGER NOT NULL,
    BranchCode INTEGER NOT NULL
);
CREATE INDEX IX_DELETEDPURCHASE_Day ON DELETEDPURCHASE (FinYearCode, BranchCode, DeletedDate);

-- The lines of the deleted purchase bills: the columns of PURCHASEITEMS, in the same order.
CREATE TABLE DELETEDPURCHASEITEMS (
    PurchaseNo CITEXT NOT NULL,
    PurchaseDate DATE NOT NULL,
    ItemCode INTEGER NOT NULL,
    BatchNo CITEXT NOT NULL DEFAULT '',
    ExpiryDate DATE,
    ItemQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    SaleRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    UserCode INTEGER NOT NULL DEFAULT 0,
    SerialNo INTEGER NOT NULL DEFAULT 0,
    DiscountPercent NUMERIC(18,4) NOT NULL DEFAULT 0,
    DiscountValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemRateBeforeTax NUMERIC(18,4) NOT NULL DEFAULT 0,
    MRPPrice NUMERIC(18,4) NOT NULL DEFAULT 0,
    DealerPrice NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxCode INTEGER NOT NULL DEFAULT 0,
    ExciseDutyPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    ExciseDutyAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    CessPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    CessAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    SHEPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    SHEAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemType INTEGER NOT NULL DEFAULT 1,
    Supplier INTEGER NOT NULL DEFAULT 0,
    ItemAssessableAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemAssessableRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    SupplierRGRefNo CITEXT NOT NULL DEFAULT '',
    RGPageNo CITEXT NOT NULL DEFAULT '',
    ActualRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    ArrivedRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    MFExiseRegisterNumber CITEXT NOT NULL DEFAULT '',
    MFECCNumber CITEXT NOT NULL DEFAULT '',
    MFExiseRange CITEXT NOT NULL DEFAULT '',
    MFExiseRangeAddress CITEXT NOT NULL DEFAULT '',
    MFExiseDivision CITEXT NOT NULL DEFAULT '',
    MFExiseCollectrate CITEXT NOT NULL DEFAULT '',
    MFInvoiceNumber CITEXT NOT NULL DEFAULT '',
    MFInvoiceDate DATE,
    ManufacturerName CITEXT NOT NULL DEFAULT '',
    ManufacturerAddress CITEXT NOT NULL DEFAULT '',
    ItemNotes CITEXT NOT NULL DEFAULT '',
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL,
    ItemFormatQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    BrandCode INTEGER NOT NULL DEFAULT 0,
    ManufactureDate DATE,
    EntryType INTEGER NOT NULL DEFAULT 0,
    SubUOMPrice NUMERIC(18,4) NOT NULL DEFAULT 0,
    EntryTypeIn INTEGER NOT NULL DEFAULT 0,
    GodownCode INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_DELETEDPURCHASEITEMS_Bill ON DELETEDPURCHASEITEMS (PurchaseNo, FinYearCode, BranchCode, PurchaseDate);

CREATE TABLE DELETEDSALES (
    SalesNo CITEXT NOT NULL,
    SalesDate DATE NOT NULL,
    Customer INTEGER NOT NULL DEFAULT 0,
    NetAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    DeletedDate DATE NOT NULL,
    DeletedTime CITEXT NOT NULL DEFAULT '',
    DeletedUser INTEGER NOT NULL DEFAULT 0,
    UserCode INTEGER NOT NULL DEFAULT 0,
    FinYearCode INTEGER NOT NULL,
    BranchCode INTEGER NOT NULL
);
CREATE INDEX IX_DELETEDSALES_Day ON DELETEDSALES (FinYearCode, BranchCode, DeletedDate);

CREATE TABLE DELETEDSALESITEMS (
    SalesNo CITEXT NOT NULL,
    SalesDate DATE NOT NULL,
    ItemCode INTEGER NOT NULL,
    ItemQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    SerialNo INTEGER NOT NULL DEFAULT 0,
    FinYearCode INTEGER NOT NULL,
    BranchCode INTEGER NOT NULL
);
CREATE INDEX IX_DELETEDSALESITEMS_Bill ON DELETEDSALESITEMS (SalesNo, FinYearCode, BranchCode, SalesDate);
