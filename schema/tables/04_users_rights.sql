-- The sales entry rights of a user: at most one row per user; a right is held when its
-- column holds 1. Removing a user removes the user's row.
CREATE TABLE SALESENTRYRIGHTS (
    UserCode INTEGER NOT NULL PRIMARY KEY,
    RateChange INTEGER NOT NULL DEFAULT 0,
    SalesDiscount INTEGER NOT NULL DEFAULT 0,
    CreditSales INTEGER NOT NULL DEFAULT 0,
    ItemDiscount INTEGER NOT NULL DEFAULT 0,
    SalesEntryDelete INTEGER NOT NULL DEFAULT 0,
    SalesEntryUpdate INTEGER NOT NULL DEFAULT 0
);
