-- Inward documents: purchases, goods inward, stock entries, transfers in (EntryTypeIn 2), opening bills and
-- opening stock. A document is keyed by PurchaseNo with FinYearCode and BranchCode. Each PURCHASEITEMS row
-- is a stock lot: the consuming rows name it by PurchaseNo, its FinYearCode (their PurchaseFinYearCode),
-- the branch, ItemCode, ItemRate (their PurchasePrice), ItemType (their PurchaseItemType) and BatchNo.

CREATE TABLE PURCHASE (
    PurchaseNo CITEXT NOT NULL,
    PurchaseDate DATE NOT NULL,
    Supplier INTEGER NOT NULL DEFAULT 0,
    SupplierInvoiceNo CITEXT NOT NULL DEFAULT '',
    SupplierInvoiceDate DATE,
    TotalPrice NUMERIC(18,4) NOT NULL DEFAULT 0,
    TotalCharges NUMERIC(18,4) NOT NULL DEFAULT 0,
    PurchaseDiscountPercent NUMERIC(18,4) NOT NULL DEFAULT 0,
    PurchaseDiscount NUMERIC(18,4) NOT NULL DEFAULT 0,
    RoundOffAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    NetAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    UserCode INTEGER NOT NULL DEFAULT 0,
    VATCategoryCode INTEGER NOT NULL DEFAULT 0,
    PurchaseType INTEGER NOT NULL DEFAULT 1,
    SortPurchaseNo BIGINT NOT NULL DEFAULT 0,
    SuppDueDays NUMERIC(18,4) NOT NULL DEFAULT 0,
    PONumber CITEXT NOT NULL DEFAULT '',
    POFinYearCode INTEGER NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL,
    EntryTypeIn INTEGER NOT NULL DEFAULT 0,
    PurchaseTaxType INTEGER NOT NULL DEFAULT 0,
    PurchaseExciseType INTEGER NOT NULL DEFAULT 0,
    ActualNo INTEGER NOT NULL DEFAULT 0,
    PurchaseEntryType INTEGER NOT NULL DEFAULT 1,
    PurchaseBasedOn INTEGER NOT NULL DEFAULT 0,
    PurchaseBasedOnNumber CITEXT NOT NULL DEFAULT '',
    PurchaseBasedOnFinYear INTEGER NOT NULL DEFAULT 0,
    TransferFromBranchCode INTEGER NOT NULL DEFAULT 0,
    TransferFromGodownCode INTEGER NOT NULL DEFAULT 0,
    LorryNo CITEXT NOT NULL DEFAULT '',
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved INTEGER NOT NULL DEFAULT 0,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus INTEGER NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (PurchaseNo, FinYearCode, BranchCode)
);
CREATE INDEX IX_PURCHASE_Supplier ON PURCHASE (Supplier, PurchaseDate);
CREATE INDEX IX_PURCHASE_Date ON PURCHASE (PurchaseDate);

CREATE TABLE PURCHASEITEMS (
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
CREATE INDEX IX_PURCHASEITEMS_Doc ON PURCHASEITEMS (PurchaseNo, FinYearCode, BranchCode, ItemCode, ItemRate, ItemType, BatchNo);
CREATE INDEX IX_PURCHASEITEMS_Item ON PURCHASEITEMS (ItemCode, SaleRate);
CREATE INDEX IX_PURCHASEITEMS_Batch ON PURCHASEITEMS (ItemCode, BatchNo);
-- The first purchase line of each lot of an item, which gives the lot its prices in the stock views.
CREATE INDEX IX_PURCHASEITEMS_Lot ON PURCHASEITEMS (ItemCode, BranchCode, PurchaseNo, FinYearCode, ItemRate, ItemType,
                                                    BatchNo, SerialNo);

CREATE TABLE PURCHASETAXITEMS (
    PurchaseNo CITEXT NOT NULL,
    TaxCode INTEGER NOT NULL DEFAULT 0,
    TaxPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL
);
CREATE INDEX IX_PURCHASETAXITEMS_Doc ON PURCHASETAXITEMS (PurchaseNo, FinYearCode, BranchCode);

-- Godown rows of inward lines; each row is the part of a lot that lies in one godown. Id tells rows of
-- one lot and godown apart: the stock views count that lot's movements once, on its first row.
CREATE TABLE PURCHASEITEMSGODOWN (
    Id IDENTITY,
    PurchaseNo CITEXT NOT NULL,
    ItemCode INTEGER NOT NULL,
    GodownCode INTEGER NOT NULL DEFAULT 0,
    ItemQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    BatchNo CITEXT NOT NULL DEFAULT '',
    ItemRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    FinYearCode INTEGER NOT NULL,
    BranchCode INTEGER NOT NULL,
    Supplier INTEGER NOT NULL DEFAULT 0,
    ItemType INTEGER NOT NULL DEFAULT 1
);
CREATE INDEX IX_PURCHASEITEMSGODOWN_Doc ON PURCHASEITEMSGODOWN (PurchaseNo, FinYearCode, BranchCode);
CREATE INDEX IX_PURCHASEITEMSGODOWN_Lot ON PURCHASEITEMSGODOWN (ItemCode, BranchCode, PurchaseNo, FinYearCode, ItemRate, ItemType, BatchNo, GodownCode, Id, ItemQuantity);
CREATE INDEX IX_PURCHASEITEMSGODOWN_Godown ON PURCHASEITEMSGODOWN (GodownCode, ItemCode);

-- One row per serial number bought.
CREATE TABLE PURCHASEITEMSDETAILS (
    PurchaseNo CITEXT NOT NULL,
    ItemCode INTEGER NOT NULL,
    SerialNumber CITEXT NOT NULL DEFAULT '',
    GodownCode INTEGER NOT NULL DEFAULT 0,
    PurchaseRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL
);
CREATE INDEX IX_PURCHASEITEMSDETAILS_Doc ON PURCHASEITEMSDETAILS (PurchaseNo, FinYearCode, BranchCode);
CREATE INDEX IX_PURCHASEITEMSDETAILS_Serial ON PURCHASEITEMSDETAILS (ItemCode, SerialNumber);
