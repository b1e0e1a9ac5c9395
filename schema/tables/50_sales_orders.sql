-- Sales orders. An order is identified by OrderNo with FinYearCode and BranchCode.
-- DespatchAddressCode 0 is the customer's own address, else a CUSTOMERADDRESSES number.
-- OrderType: 1 trade order, 2 production order, 3 job order.
CREATE TABLE ORDERENTRY (
    OrderNo CITEXT NOT NULL,
    OrderDate DATE NOT NULL,
    DueDateTimes TIMESTAMP,
    CustomerOrderNo CITEXT NOT NULL DEFAULT '',
    CustomerOrderDate TIMESTAMP,
    OurDCNumber CITEXT NOT NULL DEFAULT '',
    OurDCDate DATE,
    DeliveryMode CITEXT NOT NULL DEFAULT '',
    NoOfPackages CITEXT NOT NULL DEFAULT '',
    PaymentTerms CITEXT NOT NULL DEFAULT '',
    DocumentThrough CITEXT NOT NULL DEFAULT '',
    FrieghtPaid CITEXT NOT NULL DEFAULT '',
    ItemHeading CITEXT NOT NULL DEFAULT '',
    OtherRemarks CITEXT NOT NULL DEFAULT '',
    Customer INTEGER NOT NULL DEFAULT 0,
    CustomerDisplayName CITEXT NOT NULL DEFAULT '',
    SalesMan INTEGER NOT NULL DEFAULT 0,
    TotalPrice NUMERIC(18,4) NOT NULL DEFAULT 0,
    NetAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    UserCode INTEGER NOT NULL DEFAULT 0,
    OrderStatus INTEGER NOT NULL DEFAULT 0,
    EntryType INTEGER NOT NULL DEFAULT 0,
    SortOrderNo BIGINT NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL,
    DeductionAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    TotalAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    ChargesAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    TotalNetAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    RoundedOfDifferrenceAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    DespatchAddressCode INTEGER NOT NULL DEFAULT 0,
    OrderType INTEGER NOT NULL DEFAULT 1,
    ReceivedAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    PRIMARY KEY (OrderNo, FinYearCode, BranchCode)
);
CREATE INDEX IX_ORDERENTRY_Customer ON ORDERENTRY (Customer, OrderDate);

-- Lines of a sales order, SerialNo their position. Quantities of items with a sub unit are stored in
-- sub units (ItemQuantity) beside the quantity as keyed (ItemFormatQuantity).
CREATE TABLE ORDERENTRYITEMS (
    OrderNo CITEXT NOT NULL,
    OrderDate DATE NOT NULL,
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
    DeliveryInDays INTEGER NOT NULL DEFAULT 0,
    TaxCode INTEGER NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL,
    WarrantyType INTEGER NOT NULL DEFAULT 0,
    WarrantyinMonths INTEGER NOT NULL DEFAULT 0,
    ItemCancelledQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemCancelledReason CITEXT NOT NULL DEFAULT '',
    ItemFormatQuantity NUMERIC(18,4) NOT NULL DEFAULT 0
);
CREATE INDEX IX_ORDERENTRYITEMS_Doc ON ORDERENTRYITEMS (OrderNo, FinYearCode, BranchCode);

-- Tax, charge and deduction rows of a sales order; TaxText is the free text of a charge row.
CREATE TABLE ORDERENTRYTAXITEMS (
    OrderNo CITEXT NOT NULL,
    TaxCode INTEGER NOT NULL DEFAULT 0,
    TaxPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxText CITEXT NOT NULL DEFAULT '',
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL
);
CREATE INDEX IX_ORDERENTRYTAXITEMS_Doc ON ORDERENTRYTAXITEMS (OrderNo, FinYearCode, BranchCode);
