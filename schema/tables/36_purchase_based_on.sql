-- What purchases are based on: the lines of an order or a transfer already taken in are summed through
-- these, per order or transfer number.
CREATE INDEX IX_PURCHASE_PONumber ON PURCHASE (PONumber, BranchCode);
CREATE INDEX IX_PURCHASE_BasedOn ON PURCHASE (PurchaseBasedOnNumber, BranchCode, PurchaseBasedOnFinYear);
-- The transfers one branch sent another in a year: a reader of the transfer view names the sending branch,
-- its year and the receiving branch, which reach the grouped view where its text number does not on SQLite.
CREATE INDEX IX_SALES_TransferIn ON SALES (TransferToBranchCode, BranchCode, FinYearCode, SalesEntryType);
