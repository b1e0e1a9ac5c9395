-- Sales documents: invoices, point-of-sale bills, delivery-challan-type sales, transfers out and opening bills.
-- A document is keyed by SalesNo with FinYearCode and BranchCode; its lines, godown rows, serial rows and
-- tax rows carry the same three columns. Unfinished bills keep their lines under the user's code as SalesNo
-- with DraftModeSave 1; the stock views never count those rows.

CREATE TABLE SALES (
    SalesNo CITEXT NOT NULL,
    SalesDate DATE NOT NULL,
    CustomerOrderNo CITEXT NOT NULL DEFAULT '',
    CustomerOrderDate DATE,
    OurDCNumber CITEXT NOT NULL DEFAULT '',
    OurDCDate DATE,
    Customer INTEGER NOT NULL DEFAULT 0,
    CustomerDisplayName CITEXT NOT NULL DEFAULT '',
    DeliveryMode CITEXT NOT NULL DEFAULT '',
    NoOfPackages CITEXT NOT NULL DEFAULT '',
    PaymentTerms CITEXT NOT NULL DEFAULT '',
    DocumentThrough CITEXT NOT NULL DEFAULT '',
    CreditDays NUMERIC(18,4) NOT NULL DEFAULT 0,
    FrieghtPaid CITEXT NOT NULL DEFAULT '',
    ItemHeading CITEXT NOT NULL DEFAULT '',
    Taxable INTEGER NOT NULL DEFAULT 0,
    CreditBill INTEGER NOT NULL DEFAULT 0,
    BankCode INTEGER NOT NULL DEFAULT 0,
    CreditCardNo CITEXT NOT NULL DEFAULT '',
    CardHolderName CITEXT NOT NULL DEFAULT '',
    BankName CITEXT NOT NULL DEFAULT '',
    ServiceChargesPercent NUMERIC(18,4) NOT NULL DEFAULT 0,
    ServiceCharges NUMERIC(18,4) NOT NULL DEFAULT 0,
    CreditCardAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    OtherRemarks CITEXT NOT NULL DEFAULT '',
    Counter INTEGER NOT NULL DEFAULT 0,
    SalesMan INTEGER NOT NULL DEFAULT 0,
    SalesRepCode INTEGER NOT NULL DEFAULT 0,
    DoctorCode INTEGER NOT NULL DEFAULT 0,
    SalesType INTEGER NOT NULL DEFAULT 1,
    TotalPrice NUMERIC(18,4) NOT NULL DEFAULT 0,
    OfferCardCode INTEGER NOT NULL DEFAULT 0,
    OfferCardNumber CITEXT NOT NULL DEFAULT '',
    OfferCardHolderName CITEXT NOT NULL DEFAULT '',
    OfferCardDiscountAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    TotalCharges NUMERIC(18,4) NOT NULL DEFAULT 0,
    RoundOffAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    NetAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    AdvanceReceivedAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    ReceivedAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    UserCode INTEGER NOT NULL DEFAULT 0,
    EntryType INTEGER NOT NULL DEFAULT 0,
    VATCategoryCode INTEGER NOT NULL DEFAULT 0,
    SortSalesNo BIGINT NOT NULL DEFAULT 0,
    DoctorName CITEXT NOT NULL DEFAULT '',
    RewardEarnedPoints NUMERIC(18,4) NOT NULL DEFAULT 0,
    RewardSpentPoints NUMERIC(18,4) NOT NULL DEFAULT 0,
    RewardSpentAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    DespatchAddress01 CITEXT NOT NULL DEFAULT '',
    DespatchAddress02 CITEXT NOT NULL DEFAULT '',
    DespatchAddress03 CITEXT NOT NULL DEFAULT '',
    DespatchAddress04 CITEXT NOT NULL DEFAULT '',
    SalesTypeCode INTEGER NOT NULL DEFAULT 0,
    ChequeDate DATE,
    SalesTime CITEXT NOT NULL DEFAULT '',
    EntryTypeOut INTEGER NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL,
    DeductionAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    TotalAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    TotalNetAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    OrderFinYearCode INTEGER NOT NULL DEFAULT 0,
    DCFinYearCode INTEGER NOT NULL DEFAULT 0,
    DespatchAddressCode INTEGER NOT NULL DEFAULT 0,
    SalesTaxType INTEGER NOT NULL DEFAULT 0,
    Supplier INTEGER NOT NULL DEFAULT 0,
    SalesExciseType INTEGER NOT NULL DEFAULT 0,
    SalesEntryType INTEGER NOT NULL DEFAULT 1,
    ActualNo INTEGER NOT NULL DEFAULT 0,
    CurrencyReceived NUMERIC(18,4) NOT NULL DEFAULT 0,
    BalanceToPay NUMERIC(18,4) NOT NULL DEFAULT 0,
    TransferToBranchCode INTEGER NOT NULL DEFAULT 0,
    TransferToGodownCode INTEGER NOT NULL DEFAULT 0,
    EntryBasedOn INTEGER NOT NULL DEFAULT 0,
    DCBillable INTEGER NOT NULL DEFAULT 0,
    DcReturnable INTEGER NOT NULL DEFAULT 0,
    ExchangeAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    NextReminderDate DATE,
    CashAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    CardAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    ChequeAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    CoupenAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    OtherCardAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    CustomerMobileNumber CITEXT NOT NULL DEFAULT '',
    CustomerDateOfBirth DATE,
    PRIMARY KEY (SalesNo, FinYearCode, BranchCode)
);
CREATE INDEX IX_SALES_Customer ON SALES (Customer, SortSalesNo);
CREATE INDEX IX_SALES_Date ON SALES (SalesDate);
CREATE INDEX IX_SALES_Sort ON SALES (FinYearCode, BranchCode, SortSalesNo);

-- One row per purchase lot a line draws on (the line's position is SerialNo), one per free item
-- (SerialNo 10000, parent in BaseItemCode), or one per line of an excise sale.
CREATE TABLE SALESITEMS (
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
    DraftModeSave INTEGER NOT NULL DEFAULT 0,
    ItemFormatQuantity NUMERIC(18,4) NOT NULL DEFAULT 0
);
CREATE INDEX IX_SALESITEMS_Doc ON SALESITEMS (SalesNo, FinYearCode, BranchCode);
CREATE INDEX IX_SALESITEMS_Item ON SALESITEMS (ItemCode, SalesDate);
CREATE INDEX IX_SALESITEMS_Lot ON SALESITEMS (PurchaseNo, PurchaseFinYearCode, BranchCode, ItemCode);
CREATE INDEX IX_SALESITEMS_BasedOn ON SALESITEMS (BasedOnNumber, BasedOnFinYearCode, ItemCode);

CREATE TABLE SALESTAXITEMS (
    SalesNo CITEXT NOT NULL,
    TaxCode INTEGER NOT NULL DEFAULT 0,
    TaxPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxText CITEXT NOT NULL DEFAULT '',
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL
);
CREATE INDEX IX_SALESTAXITEMS_Doc ON SALESTAXITEMS (SalesNo, FinYearCode, BranchCode);

-- Godown rows: the share of each lot row in each godown, quantities positive. With the other three
-- godown tables of purchases, sales returns and purchase returns this is the stock ledger the views read.
-- ItemStockEffect 0 marks bills that do not move stock themselves (billed from a delivery-challan-type sale).
CREATE TABLE SALESITEMSGODOWN (
    SalesNo CITEXT NOT NULL,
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
    ItemStockEffect INTEGER NOT NULL DEFAULT 1,
    DraftModeSave INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_SALESITEMSGODOWN_Doc ON SALESITEMSGODOWN (SalesNo, FinYearCode, BranchCode);
CREATE INDEX IX_SALESITEMSGODOWN_Lot ON SALESITEMSGODOWN (ItemCode, PurchaseNo, PurchaseFinYearCode, BranchCode, GodownCode, PurchasePrice, PurchaseItemType, BatchNo, ItemStockEffect, DraftModeSave, ItemQuantity);
CREATE INDEX IX_SALESITEMSGODOWN_Godown ON SALESITEMSGODOWN (GodownCode, ItemCode);

-- One row per serial number sold.
CREATE TABLE SALESITEMSDETAILS (
    SalesNo CITEXT NOT NULL,
    ItemCode INTEGER NOT NULL,
    SerialNumber CITEXT NOT NULL DEFAULT '',
    GodownCode INTEGER NOT NULL DEFAULT 0,
    ItemRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    PurchaseNo CITEXT NOT NULL DEFAULT '',
    PurchaseRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    PurchaseFinYearCode INTEGER NOT NULL DEFAULT 0,
    DraftModeSave INTEGER NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL
);
CREATE INDEX IX_SALESITEMSDETAILS_Doc ON SALESITEMSDETAILS (SalesNo, FinYearCode, BranchCode);
CREATE INDEX IX_SALESITEMSDETAILS_Serial ON SALESITEMSDETAILS (ItemCode, SerialNumber);
