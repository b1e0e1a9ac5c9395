-- Quotations given to customers. A quotation is identified by QuotationNumber with FinYearCode and
-- BranchCode; SortOrderNo orders the numbers of a year.
CREATE TABLE QUOTATION (
    QuotationNumber CITEXT NOT NULL,
    QuotationDate DATE NOT NULL,
    Customer INTEGER NOT NULL DEFAULT 0,
    CustomerDisplayName CITEXT NOT NULL DEFAULT '',
    SalesMan INTEGER NOT NULL DEFAULT 0,
    NetAmount NUMERIC(18,4) NOT NULL DEFAULT 0,
    UserCode INTEGER NOT NULL DEFAULT 0,
    SortOrderNo BIGINT NOT NULL DEFAULT 0,
    BranchCode INTEGER NOT NULL,
    FinYearCode INTEGER NOT NULL,
    PRIMARY KEY (QuotationNumber, FinYearCode, BranchCode)
);
CREATE INDEX IX_QUOTATION_Customer ON QUOTATION (Customer, QuotationDate);
