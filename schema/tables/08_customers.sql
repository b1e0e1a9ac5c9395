-- Customers. Codes from 4000001; 4000000 is the cash customer and 20001 the default customer.
-- The first three columns are code, name and ID: the shared look-up reads them by position.
-- A customer with its own ledger account has the ACCMASTER row of the same code.
CREATE TABLE CUSTOMER (
    CustCode INTEGER NOT NULL PRIMARY KEY,
    CustName CITEXT NOT NULL DEFAULT '',
    CustRefName CITEXT NOT NULL DEFAULT '',
    TaxFormCode INTEGER NOT NULL DEFAULT 0,
    CustGrCode INTEGER NOT NULL DEFAULT 0,
    LogisticCode INTEGER NOT NULL DEFAULT 0,
    CustArea INTEGER NOT NULL DEFAULT 0,
    CustState INTEGER NOT NULL DEFAULT 0,
    StateCode INTEGER NOT NULL DEFAULT 0,
    CustCountry INTEGER NOT NULL DEFAULT 0,
    CustOffAdd1 CITEXT NOT NULL DEFAULT '',
    CustOffAdd2 CITEXT NOT NULL DEFAULT '',
    CustOffAdd3 CITEXT NOT NULL DEFAULT '',
    CustOffAdd4 CITEXT NOT NULL DEFAULT '',
    CustOffArea INTEGER NOT NULL DEFAULT 0,
    CustOffPhone CITEXT NOT NULL DEFAULT '',
    CustFaxNo CITEXT NOT NULL DEFAULT '',
    CustEmailId CITEXT NOT NULL DEFAULT '',
    CustWebPage CITEXT NOT NULL DEFAULT '',
    CustMobileNo CITEXT NOT NULL DEFAULT '',
    CustPAN CITEXT NOT NULL DEFAULT '',
    CustGST CITEXT NOT NULL DEFAULT '',
    CustCST CITEXT NOT NULL DEFAULT '',
    CustCEX CITEXT NOT NULL DEFAULT '',
    ECCNumber CITEXT NOT NULL DEFAULT '',
    CustRange CITEXT NOT NULL DEFAULT '',
    ExiseRegisterNumber CITEXT NOT NULL DEFAULT '',
    ExiseCollectRate CITEXT NOT NULL DEFAULT '',
    ExiseRange CITEXT NOT NULL DEFAULT '',
    ExiseRangeAddress CITEXT NOT NULL DEFAULT '',
    PermanentIncomeTaxNumber CITEXT NOT NULL DEFAULT '',
    ExiseDivision CITEXT NOT NULL DEFAULT '',
    CustCommRate CITEXT NOT NULL DEFAULT '',
    CustLisence CITEXT NOT NULL DEFAULT '',
    CustCreditLimit NUMERIC(18,4) NOT NULL DEFAULT 0,
    CustCreditDays NUMERIC(18,4) NOT NULL DEFAULT 0,
    CustKindAttn CITEXT NOT NULL DEFAULT '',
    CustDesign CITEXT NOT NULL DEFAULT '',
    AreaCode INTEGER NOT NULL DEFAULT 0,
    Salesmancode INTEGER NOT NULL DEFAULT 0,
    RateTaxIncluded SMALLINT NOT NULL DEFAULT 0,
    PriceBasedOn INTEGER NOT NULL DEFAULT 0,
    PriceListCode INTEGER NOT NULL DEFAULT 0,
    DiscountCode INTEGER NOT NULL DEFAULT 0,
    CustomerPrintName CITEXT NOT NULL DEFAULT '',
    TaxType INTEGER NOT NULL DEFAULT 0,
    SalesTypeCode INTEGER NOT NULL DEFAULT 0,
    PriceOption INTEGER NOT NULL DEFAULT 1,
    BillingStatus INTEGER NOT NULL DEFAULT 1,
    NoOfOutStandingBillsAllowed NUMERIC(18,4) NOT NULL DEFAULT 0,
    BillOverDueRequired SMALLINT NOT NULL DEFAULT 0,
    AboveCreditLimitCashBillAllowed SMALLINT NOT NULL DEFAULT 0,
    CreditLimitChecking INTEGER NOT NULL DEFAULT 1,
    ActiveStatus INTEGER NOT NULL DEFAULT 1,
    PORequired SMALLINT NOT NULL DEFAULT 0,
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved SMALLINT NOT NULL DEFAULT 1,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0,
    ExciseType INTEGER NOT NULL DEFAULT 0,
    SalesAccountCode INTEGER NOT NULL DEFAULT 0,
    CustomerAccountCode INTEGER NOT NULL DEFAULT 0,
    CustECC CITEXT NOT NULL DEFAULT '',
    CustCEDivision CITEXT NOT NULL DEFAULT '',
    UserCode INTEGER NOT NULL DEFAULT 0,
    -- 1 a dealer, whose bills take the dealer price; any other value a retail customer.
    CustomerType INTEGER NOT NULL DEFAULT 0
);
-- One customer per ID, so a second save of the same entries cannot add the customer twice.
CREATE UNIQUE INDEX UX_CUSTOMER_RefName ON CUSTOMER (CustRefName);

-- Customer groups. The first three columns are code, ID and name (in this order: the shared
-- look-up reads them by position and the customer window relies on it).
CREATE TABLE CUSTOMERGROUPMASTER (
    CustomerGroupCode INTEGER NOT NULL PRIMARY KEY,
    CustomerGroupID CITEXT NOT NULL DEFAULT '',
    CustomerGroupName CITEXT NOT NULL DEFAULT '',
    BranchCode INTEGER NOT NULL DEFAULT 0,
    CreatedUserCode INTEGER NOT NULL DEFAULT 0,
    CreatedDateTime TIMESTAMP,
    ModifiedUserCode INTEGER NOT NULL DEFAULT 0,
    ModifiedDateTime TIMESTAMP,
    Approved SMALLINT NOT NULL DEFAULT 1,
    ApprovedBy INTEGER NOT NULL DEFAULT 0,
    ActiveStatus SMALLINT NOT NULL DEFAULT 1,
    StatusDoneBy INTEGER NOT NULL DEFAULT 0
);
-- A group ID names one group, on a change as on an add.
CREATE UNIQUE INDEX UX_CUSTOMERGROUPMASTER_ID ON CUSTOMERGROUPMASTER (CustomerGroupID) WHERE CustomerGroupID <> '';

-- A customer's own display IDs and names of items, replaced as a whole by each customer save.
CREATE TABLE CUSTOMERPRODUCTS (
    CustomerCode INTEGER NOT NULL,
    ItemCode INTEGER NOT NULL DEFAULT 0,
    CustomerItemID CITEXT NOT NULL DEFAULT '',
    CustomerItemName CITEXT NOT NULL DEFAULT '',
    BranchCode INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_CUSTOMERPRODUCTS_Customer ON CUSTOMERPRODUCTS (CustomerCode);

-- Extra delivery addresses, numbered from 1 within the customer; 0 on a document means the
-- customer's own address, so a number is never 0 and names one row of its customer.
CREATE TABLE CUSTOMERADDRESSES (
    CustomerCode INTEGER NOT NULL,
    CustomerAddressCode INTEGER NOT NULL CHECK (CustomerAddressCode > 0),
    Address1 CITEXT NOT NULL DEFAULT '',
    Address2 CITEXT NOT NULL DEFAULT '',
    Address3 CITEXT NOT NULL DEFAULT '',
    Address4 CITEXT NOT NULL DEFAULT '',
    Address5 CITEXT NOT NULL DEFAULT '',
    PRIMARY KEY (CustomerCode, CustomerAddressCode)
);
