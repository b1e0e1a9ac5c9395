-- Purchase orders: one header row per order; its supplier is SUPPLIER.SuppCode in Supplier.
CREATE TABLE POMASTER (
    PONumber CITEXT NOT NULL,
    Supplier INTEGER NOT NULL DEFAULT 0,
    VATCategoryCode INTEGER NOT NULL DEFAULT 0,
    FinYearCode INTEGER NOT NULL,
    BranchCode INTEGER NOT NULL,
    PRIMARY KEY (PONumber, FinYearCode, BranchCode)
);
CREATE INDEX IX_POMASTER_Supplier ON POMASTER (Supplier);
