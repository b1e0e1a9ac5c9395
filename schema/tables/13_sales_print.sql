-- The printed rows of an invoice, staged for its template: one print job's rows, keyed by the counter
-- that prints and the bill's number, year and branch, so that two counters printing at once never
-- mix their bills.
CREATE TABLE SALESITEMSPRINT (
    CounterCode INTEGER NOT NULL,
    SalesNo CITEXT NOT NULL,
    FinYearCode INTEGER NOT NULL,
    BranchCode INTEGER NOT NULL,
    OrderNo CITEXT NOT NULL DEFAULT '',
    DCNo CITEXT NOT NULL DEFAULT '',
    Salesman INTEGER NOT NULL DEFAULT 0,
    ItemCode INTEGER NOT NULL,
    ItemNotes CITEXT NOT NULL DEFAULT '',
    BatchNo CITEXT NOT NULL DEFAULT '',
    ExpiryDate DATE,
    SerialNo INTEGER NOT NULL DEFAULT 0,
    ItemQuantity NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemRate NUMERIC(18,4) NOT NULL DEFAULT 0,
    DiscountPercent NUMERIC(18,4) NOT NULL DEFAULT 0,
    DiscountValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    TaxPercentage NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemValue NUMERIC(18,4) NOT NULL DEFAULT 0,
    ItemAddMethod INTEGER NOT NULL DEFAULT 0,
    BrandCode INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IX_SALESITEMSPRINT_Job ON SALESITEMSPRINT (CounterCode, SalesNo, FinYearCode, BranchCode, SerialNo);
