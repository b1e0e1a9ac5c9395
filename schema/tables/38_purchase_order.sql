-- Purchase orders: one header row per order; its supplier is SUPPLIER.SuppCode in Supplier. LorryNo
-- holds the supplier's quotation number and date; SortPONumber orders the numbers of a year;
-- DeliveryInDays counts from PODate.
CREATE TABLE POMASTER (
    PONumber CITEXT NOT NULL,
    PODate DATE,
    Supplier INTEGER NOT NULL DEFAULT 0,
    LorryNo CITEXT NOT NULL DEFAULT '',
    TotalPrice NUMERIC(18,4) NOT NULL DEFAULT 0,
    TotalCharges NUMERIC(18,4) NOT NULL DEFAULT 0,
    SalesDiscountPercent NUMERIC(18,4) NOT NULL DEFAULT 0,
    SalesDiscount NUMERIC(18,4) NOT NULL DEFAULT 0,
    RoundOffAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    NetAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    PaidAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    UserCode INTEGER NOT NULL DEFAULT 0,
    VATCategoryCode INTEGER NOT NULL DEFAULT 0,
    PurchaseType INTEGER NOT NULL DEFAULT 1,
    DeliveryInDays INTEGER NOT NULL DEFAULT 0,
    PaymentTerms CITEXT NOT NULL DEFAULT '',
    SortPONumber BIGINT NOT NULL DEFAULT 0,
    DespatchAddress1 CITEXT NOT NULL DEFAULT '',
    DespatchAddress2 CITEXT NOT NULL DEFAULT '',
    DespatchAddress3 CITEXT NOT NULL DEFAULT '',
    DespatchAddress4 CITEXT NOT NULL DEFAULT '',
    DespatchAddress5 CITEXT NOT NULL DEFAULT '',
    FinYearCode INTEGER NOT NULL,
    BranchCode INTEGER NOT NULL,
    PRIMARY KEY (PONumber, FinYearCode, BranchCode)
);
CREATE INDEX IX_POMASTER_Supplier ON POMASTER (Supplier);

-- Lines of a purchase order, SerialNo their position. Quantities of items with a sub unit are stored
-- in sub units (ItemQuantity) beside the quantity as keyed (ItemFormatQuantity); the cancelled
-- quantity is kept as keyed.
CREATE TABLE POITEMS (
    PONumber CITEXT NOT NULL,
    PODate DATE,
    ItemCode INTEGER NOT NULL,
    BatchNo CITEXT NOT NULL DEFAULT '',
    ItemQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    SaleRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    UserCode INTEGER NOT NULL DEFAULT 0,
    SerialNo INTEGER NOT NULL DEFAULT 0,
    DiscountPercent NUMERIC(18,4) NOT NULL DEFAULT 0,
    DiscountValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemNotes CITEXT NOT NULL DEFAULT '',
    ItemRateBeforeTax NUMERIC(18,4) NOT NULL DEFAULT 0,
    DeliveryInDays INTEGER NOT NULL DEFAULT 0,
    TaxCode INTEGER NOT NULL DEFAULT 0,
    ItemCancelledQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemCancelledReason CITEXT NOT NULL DEFAULT '',
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL,
    ItemFormatQuantity NUMERIC(18,4) NOT NULL DEFAULT 0
);
CREATE INDEX IX_POITEMS_Doc ON POITEMS (PONumber, FinYearCode, BranchCode);

-- Tax, charge and deduction rows of a purchase order.
CREATE TABLE POTAXITEMS (
    PONumber CITEXT NOT NULL,
    TaxCode INTEGER NOT NULL DEFAULT 0,
    TaxPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL
);
CREATE INDEX IX_POTAXITEMS_Doc ON POTAXITEMS (PONumber, FinYearCode, BranchCode);
