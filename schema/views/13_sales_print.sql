-- The staged printed rows of invoices, as the template printer reads them: it selects its own job by
-- the counter and the bill's number, year and branch.
CREATE VIEW VW_SALESITEMSPRINT AS
SELECT CounterCode, SalesNo, FinYearCode, BranchCode, OrderNo, DCNo, Salesman, ItemCode, ItemNotes, BatchNo,
       ExpiryDate, SerialNo, ItemQuantity, ItemRate, DiscountPercent, DiscountValue, TaxPercentage, ItemValue,
       ItemAddMethod, BrandCode
FROM SALESITEMSPRINT;
