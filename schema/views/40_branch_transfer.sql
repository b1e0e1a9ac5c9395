-- Branch transfers as the receiving branch sees them: one row per item, rate and item type of a transfer
-- (a sale of SalesEntryType 4 that names the receiving branch in TransferToBranchCode), with what was sent,
-- what the receiving branch has taken in against it (the lines of its branch-transfer entries that name the
-- transfer by PurchaseBasedOnNumber, PurchaseBasedOnFinYear and TransferFromBranchCode, for the same item,
-- rate and item type) and the balance still to come. Quantities in the stored unit (sub units for an item
-- with a sub unit). The bills that took a transfer in are read first, through their based-on number
-- (CROSS JOIN keeps that order), rather than every purchase line of the item.
CREATE VIEW Vw_BranchTransferSalesItems AS
SELECT X.*, X.SalesQty - X.PurchaseQty AS BalanceQty
FROM (
    SELECT S.SalesNo AS SALESNO, S.FinYearCode, S.BranchCode, S.TransferToBranchCode,
           L.ItemCode, I.ItemRefNo, I.ItemName, L.ItemRate, L.ItemType,
           SUM(L.ItemQuantity) AS SalesQty,
           (SELECT COALESCE(SUM(R.ItemQuantity), 0)
              FROM PURCHASE P CROSS JOIN PURCHASEITEMS R
             WHERE R.PurchaseNo = P.PurchaseNo AND R.FinYearCode = P.FinYearCode AND R.BranchCode = P.BranchCode
               AND P.PurchaseBasedOnNumber = S.SalesNo AND P.PurchaseBasedOnFinYear = S.FinYearCode
               AND P.TransferFromBranchCode = S.BranchCode AND P.BranchCode = S.TransferToBranchCode
               AND P.PurchaseEntryType = 4 AND P.EntryTypeIn = 0
               AND R.ItemCode = L.ItemCode AND R.ItemRate = L.ItemRate AND R.ItemType = L.ItemType) AS PurchaseQty,
           MAX(U.UOMName) AS UOMName, MAX(L.DiscountPercent) AS DiscountPercent,
           SUM(L.DiscountValue) AS DiscountValue, MAX(L.TaxCode) AS TaxCode, MAX(L.ActualRate) AS ActualRate,
           MAX(L.ArrivedRate) AS ArrivedRate, MAX(I.SubQuantity) AS SubQuantity,
           MAX(I.FormatDigits) AS FormatDigits, MIN(L.SerialNo) AS FirstLine
    FROM SALES S
    JOIN SALESITEMS L ON L.SalesNo = S.SalesNo AND L.FinYearCode = S.FinYearCode AND L.BranchCode = S.BranchCode
    JOIN ITEM I ON I.ItemCode = L.ItemCode
    LEFT JOIN UOM U ON U.UOMCode = I.UOMCode
    WHERE S.SalesEntryType = 4 AND L.DraftModeSave = 0
    GROUP BY S.SalesNo, S.FinYearCode, S.BranchCode, S.TransferToBranchCode, L.ItemCode, I.ItemRefNo, I.ItemName,
             L.ItemRate, L.ItemType
) X;
