-- Views over sales documents.

-- The excise registration of the supplier whose goods an excise sale carried: one row per sale that names
-- a supplier.
CREATE VIEW Vw_SupplierExciseInfo AS
SELECT S.SalesNo, S.FinYearCode, S.BranchCode, P.SuppName, P.ExiseDivision, P.ExiseRange,
       P.ExiseRangeAddress, P.ExiseCollectrate, P.ExiseRegisterNumber, P.ECCNumber, P.PermanentIncomeTaxNumber,
       P.SuppGST, P.SuppCST
FROM SALES S
JOIN SUPPLIER P ON P.SuppCode = S.Supplier;

-- One row per line of a delivery-challan-type sale (SalesEntryType 5), with what invoices have billed
-- against it (their lines name it in BasedOnNumber and BasedOnFinYearCode) and what customers have
-- returned against it, both for the same item and lot, in the challan's branch.
CREATE VIEW Vw_DCSALESITEMS AS
SELECT X.*, X.ItemQuantity - X.SalesReturnedQty - X.SalesQty AS BalanceQty
FROM (
    SELECT D.SalesNo, D.SalesDate, D.FinYearCode, D.BranchCode, D.Customer, D.DCBillable,
           L.ItemCode, I.ItemRefNo, I.ItemName, L.ItemRate, L.ItemQuantity,
           (SELECT COALESCE(SUM(R.ItemQuantity), 0)
              FROM SALESRETURN H
              JOIN SALESRETURNITEMS R ON R.SalesReturnNo = H.SalesReturnNo AND R.FinYearCode = H.FinyearCode
                                     AND R.BranchCode = H.BranchCode
             WHERE H.SalesNo = D.SalesNo AND H.BranchCode = D.BranchCode
               AND (H.SalesReturnBasedOnFinYear = D.FinYearCode
                    OR (H.SalesReturnBasedOnFinYear = 0 AND H.FinyearCode = D.FinYearCode))
               AND R.ItemCode = L.ItemCode AND R.PurchaseNo = L.PurchaseNo
               AND R.PurchaseFinYearCode = L.PurchaseFinYearCode) AS SalesReturnedQty,
           (SELECT COALESCE(SUM(B.ItemQuantity), 0)
              FROM SALESITEMS B
             WHERE B.BasedOnNumber = D.SalesNo AND B.BasedOnFinYearCode = D.FinYearCode
               AND B.BranchCode = D.BranchCode AND B.ItemCode = L.ItemCode
               AND B.PurchaseNo = L.PurchaseNo AND B.PurchaseFinYearCode = L.PurchaseFinYearCode
               AND B.DraftModeSave = 0) AS SalesQty,
           L.PurchaseNo, L.PurchaseFinYearCode, L.ExciseDutyAmount, L.CessAmount, L.SHEAmount
    FROM SALES D
    JOIN SALESITEMS L ON L.SalesNo = D.SalesNo AND L.FinYearCode = D.FinYearCode AND L.BranchCode = D.BranchCode
    JOIN ITEM I ON I.ItemCode = L.ItemCode
    WHERE D.SalesEntryType = 5 AND L.DraftModeSave = 0
) X;

-- One row per line of goods taken back in exchange on a counter bill: SalesNo is the bill that took them
-- back, SalesReturnBasedOnNO the earlier bill they were sold on.
CREATE VIEW Vw_SALESRETURN_DETAILS AS
SELECT R.SalesNo, R.FinyearCode AS FinYearCode, R.BranchCode, R.SalesReturnNo, R.SalesReturnBasedOnNo AS SalesReturnBasedOnNO,
       R.SalesReturnBasedOnFinYear, I.SerialNo, I.ItemCode, ITEM.ItemRefNo, ITEM.ItemName, I.ItemQuantity, I.ItemRate,
       I.ItemValue, I.PurchaseNo, I.PurchaseFinYearCode, I.Supplier, I.Purchaseprice AS PurchasePrice, I.TaxCode,
       I.GodownCode
FROM SALESRETURN R
JOIN SALESRETURNITEMS I ON I.SalesReturnNo = R.SalesReturnNo AND I.FinYearCode = R.FinyearCode
                       AND I.BranchCode = R.BranchCode
LEFT JOIN ITEM ON ITEM.ItemCode = I.ItemCode
WHERE R.SalesReturnBasedOnNo <> '';
