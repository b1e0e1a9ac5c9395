-- Quotations given to customers. A quotation is identified by QuotationNumber with FinYearCode and
-- BranchCode; SortOrderNo orders the numbers of a year. EnquiryNumber and EnquiryDate are the
-- customer's enquiry; DespatchAddressCode 0 is the customer's own address, else a CUSTOMERADDRESSES
-- number.
CREATE TABLE QUOTATION (
    QuotationNumber CITEXT NOT NULL,
    QuotationDate DATE NOT NULL,
    EnquiryNumber CITEXT NOT NULL DEFAULT '',
    EnquiryDate DATE,
    DeliveryMode CITEXT NOT NULL DEFAULT '',
    NoOfPackages CITEXT NOT NULL DEFAULT '',
    PaymentTerms CITEXT NOT NULL DEFAULT '',
    DocumentThrough CITEXT NOT NULL DEFAULT '',
    FrieghtPaid CITEXT NOT NULL DEFAULT '',
    ItemHeading CITEXT NOT NULL DEFAULT '',
    Customer INTEGER NOT NULL DEFAULT 0,
    CustomerDisplayName CITEXT NOT NULL DEFAULT '',
    SalesMan INTEGER NOT NULL DEFAULT 0,
    TotalPrice NUMERIC(18,4) NOT NULL DEFAULT 0,
    NetAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    UserCode INTEGER NOT NULL DEFAULT 0,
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
    PRIMARY KEY (QuotationNumber, FinYearCode, BranchCode)
);
CREATE INDEX IX_QUOTATION_Customer ON QUOTATION (Customer, QuotationDate);

-- Lines of a quotation, SerialNo their position. Quantities of items with a sub unit are stored in
-- sub units (ItemQuantity) beside the quantity as keyed (ItemFormatQuantity).
CREATE TABLE QUOTATIONITEMS (
    QuotationNumber CITEXT NOT NULL,
    ItemCode INTEGER NOT NULL,
    ItemNotes CITEXT NOT NULL DEFAULT '',
    ItemQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    DiscountPercent NUMERIC(18,4) NOT NULL DEFAULT 0,
    DiscountValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemRateBeforeTax NUMERIC(18,4) NOT NULL DEFAULT 0,
    DeliveryInDays INTEGER NOT NULL DEFAULT 0,
    TaxCode INTEGER NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL,
    WarrantyType INTEGER NOT NULL DEFAULT 0,
    WarrantyinMonths INTEGER NOT NULL DEFAULT 0,
    SerialNo INTEGER NOT NULL DEFAULT 0,
    ItemFormatQuantity NUMERIC(18,4) NOT NULL DEFAULT 0
);
CREATE INDEX IX_QUOTATIONITEMS_Doc ON QUOTATIONITEMS (QuotationNumber, FinYearCode, BranchCode);

-- Tax, charge and deduction rows of a quotation; TaxText is the free text of a charge row.
CREATE TABLE QUOTATIONTAXITEMS (
    QuotationNumber CITEXT NOT NULL,
    TaxCode INTEGER NOT NULL DEFAULT 0,
    TaxPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxText CITEXT NOT NULL DEFAULT '',
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL
);
CREATE INDEX IX_QUOTATIONTAXITEMS_Doc ON QUOTATIONTAXITEMS (QuotationNumber, FinYearCode, BranchCode);
