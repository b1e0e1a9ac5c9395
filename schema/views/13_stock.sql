-- Stock views. Stock is never stored: every figure here is computed from the godown rows of the four
-- trading documents, which form the stock ledger (every stock document writes one godown row per lot
-- and godown it moves, in the branch's default godown when the operator makes no split):
--   in:  PURCHASEITEMSGODOWN (purchases, goods inward, opening stock, transfers in)
--        SALESRETURNITEMSGODOWN (goods taken back from customers)
--   out: SALESITEMSGODOWN (invoices, bills, delivery-challan-type sales, transfers out), counted only for
--        saved rows (DraftModeSave 0) of bills that move stock (ItemStockEffect 1)
--        PURCHASERETURNITEMSGODOWN (goods sent back to suppliers)
-- A lot is one purchase line: PurchaseNo with its FinYearCode and BranchCode, ItemCode, ItemRate, ItemType
-- and BatchNo. Consuming rows name it by PurchaseNo, PurchaseFinYearCode, their own BranchCode,
-- PurchasePrice, PurchaseItemType (ItemType on purchase returns) and BatchNo.
-- Quantities are stored in sub units for items with a sub unit, so every Stock below is too.
-- Every sum is a correlated look-up on the lot indexes of the godown tables, so a query for one item
-- reads that item's rows only, however many lines the year holds.

-- One row per godown row of a lot, with the lot's details and its four movements. The consumption of a
-- lot in a godown is counted on the lot's first godown row there (lowest Id); a second row of the same
-- lot and godown (two equal lines on one bill) adds only its own quantity.
CREATE VIEW VW_StockLotGodown AS
SELECT X.ItemCode, X.ItemRefNo, X.ItemName, X.SubQuantity, X.ItemBatchSerial, X.UOMCode, X.ItemGrCode,
       X.ItemMakeCode, X.ItemDiscountPercentage, X.MasterSaleRate, X.MasterPurchaseRate, X.MasterMRPSaleRate,
       X.MasterDealerSaleRate, X.PurchaseNo, X.PurchaseDate, X.FinYearCode, X.PurchaseType, X.Supplier,
       X.SuppName, X.SupplierInvoiceNo, X.BranchCode, X.GodownCode, X.ItemRate, X.SaleRate, X.DealerPrice,
       X.MRPPrice, X.TaxCode, X.TaxPercentage, X.PriceListCode, X.DiscountCode, X.BatchNo, X.ExpiryDate,
       X.ItemType, X.PurchaseQty,
       X.SalesQty * X.FirstRow AS SalesQty,
       X.SalesReturnQty * X.FirstRow AS SalesReturnQty,
       X.PurchaseReturnQty * X.FirstRow AS PurchaseReturnQty,
       X.PurchaseQty + (X.SalesReturnQty - X.SalesQty - X.PurchaseReturnQty) * X.FirstRow AS Stock
FROM (
    SELECT G.ItemCode, I.ItemRefNo, I.ItemName, I.SubQuantity, I.ItemBatchSerial, I.UOMCode,
           I.ItemGrCode, I.ItemMakeCode, I.ItemDiscountPercentage,
           I.SaleRate AS MasterSaleRate, I.PurchaseRate AS MasterPurchaseRate,
           I.MRPSaleRate AS MasterMRPSaleRate, I.DealerSaleRate AS MasterDealerSaleRate,
           G.PurchaseNo, P.PurchaseDate, G.FinYearCode, P.PurchaseType,
           P.Supplier, S.SuppName, P.SupplierInvoiceNo,
           G.BranchCode, G.GodownCode, G.ItemRate,
           COALESCE(L.SaleRate, 0) AS SaleRate, COALESCE(L.DealerPrice, 0) AS DealerPrice,
           COALESCE(L.MRPPrice, 0) AS MRPPrice,
           COALESCE(L.TaxCode, 0) AS TaxCode, COALESCE(L.TaxPercentage, 0) AS TaxPercentage,
           COALESCE(S.PriceListCode, 0) AS PriceListCode, COALESCE(S.DiscountCode, 0) AS DiscountCode,
           G.BatchNo, L.ExpiryDate, G.ItemType, G.ItemQuantity AS PurchaseQty,
           CASE WHEN G.Id = (SELECT MIN(G2.Id) FROM PURCHASEITEMSGODOWN G2
                              WHERE G2.ItemCode = G.ItemCode AND G2.BranchCode = G.BranchCode
                                AND G2.PurchaseNo = G.PurchaseNo AND G2.FinYearCode = G.FinYearCode
                                AND G2.ItemRate = G.ItemRate AND G2.ItemType = G.ItemType
                                AND G2.BatchNo = G.BatchNo AND G2.GodownCode = G.GodownCode)
                THEN 1 ELSE 0 END AS FirstRow,
           (SELECT COALESCE(SUM(T.ItemQuantity), 0) FROM SALESITEMSGODOWN T
             WHERE T.ItemCode = G.ItemCode AND T.PurchaseNo = G.PurchaseNo
               AND T.PurchaseFinYearCode = G.FinYearCode AND T.BranchCode = G.BranchCode
               AND T.GodownCode = G.GodownCode AND T.PurchasePrice = G.ItemRate
               AND T.PurchaseItemType = G.ItemType AND T.BatchNo = G.BatchNo
               AND T.ItemStockEffect = 1 AND T.DraftModeSave = 0) AS SalesQty,
           (SELECT COALESCE(SUM(T.ItemQuantity), 0) FROM SALESRETURNITEMSGODOWN T
             WHERE T.ItemCode = G.ItemCode AND T.PurchaseNo = G.PurchaseNo
               AND T.PurchaseFinYearCode = G.FinYearCode AND T.BranchCode = G.BranchCode
               AND T.GodownCode = G.GodownCode AND T.PurchasePrice = G.ItemRate
               AND T.PurchaseItemType = G.ItemType AND T.BatchNo = G.BatchNo) AS SalesReturnQty,
           (SELECT COALESCE(SUM(T.ItemQuantity), 0) FROM PURCHASERETURNITEMSGODOWN T
             WHERE T.ItemCode = G.ItemCode AND T.PurchaseNo = G.PurchaseNo
               AND T.PurchaseFinYearCode = G.FinYearCode AND T.BranchCode = G.BranchCode
               AND T.GodownCode = G.GodownCode AND T.PurchasePrice = G.ItemRate
               AND T.ItemType = G.ItemType AND T.BatchNo = G.BatchNo) AS PurchaseReturnQty
    FROM PURCHASEITEMSGODOWN G
    JOIN ITEM I ON I.ItemCode = G.ItemCode
    JOIN PURCHASE P ON P.PurchaseNo = G.PurchaseNo AND P.FinYearCode = G.FinYearCode
                   AND P.BranchCode = G.BranchCode
    LEFT JOIN SUPPLIER S ON S.SuppCode = P.Supplier
    -- the lot's details come from its first purchase line
    LEFT JOIN PURCHASEITEMS L ON L.PurchaseNo = G.PurchaseNo AND L.FinYearCode = G.FinYearCode
                             AND L.BranchCode = G.BranchCode AND L.ItemCode = G.ItemCode
                             AND L.ItemRate = G.ItemRate AND L.ItemType = G.ItemType
                             AND L.BatchNo = G.BatchNo
                             AND L.SerialNo = (SELECT MIN(L2.SerialNo) FROM PURCHASEITEMS L2
                                                WHERE L2.PurchaseNo = G.PurchaseNo
                                                  AND L2.FinYearCode = G.FinYearCode
                                                  AND L2.BranchCode = G.BranchCode
                                                  AND L2.ItemCode = G.ItemCode
                                                  AND L2.ItemRate = G.ItemRate
                                                  AND L2.ItemType = G.ItemType
                                                  AND L2.BatchNo = G.BatchNo)
) X;

-- One row per stock lot of an item in a godown of a branch, of every year.
CREATE VIEW VW_PurchaseStock AS
SELECT ItemCode, ItemRefNo, ItemName, SubQuantity, ItemBatchSerial,
       PurchaseNo, PurchaseDate, FinYearCode, Supplier, SuppName, SupplierInvoiceNo,
       BranchCode, GodownCode, ItemRate, SaleRate, DealerPrice, MRPPrice, TaxCode, TaxPercentage,
       PriceListCode, DiscountCode, BatchNo, ExpiryDate, ItemType,
       PurchaseQty, SalesQty, SalesReturnQty, PurchaseReturnQty, Stock
FROM VW_StockLotGodown;

-- One row per batch of an item in a godown of a branch and purchase type. The sale prices and expiry
-- are those of the batch's lots (the highest price and earliest expiry when its lots differ).
CREATE VIEW VW_ItemStockBatch AS
SELECT V.ItemCode, MAX(V.ItemRefNo) AS ItemRefNo, MAX(V.ItemName) AS ItemName, MAX(U.UOMName) AS UOMName,
       MAX(V.ItemDiscountPercentage) AS ItemDiscountPercentage, MAX(V.SubQuantity) AS SubQuantity,
       MAX(V.ItemGrCode) AS ItemGrCode, MAX(V.ItemMakeCode) AS ItemMakeCode, V.BatchNo,
       MIN(V.ExpiryDate) AS ExpiryDate, MAX(V.SaleRate) AS SaleRate, MAX(V.MRPPrice) AS MRPPrice,
       MAX(V.DealerPrice) AS DealerPrice, V.PurchaseType, V.BranchCode, V.GodownCode, SUM(V.Stock) AS Stock
FROM VW_StockLotGodown V
LEFT JOIN UOM U ON U.UOMCode = V.UOMCode
WHERE V.BatchNo <> ''
GROUP BY V.ItemCode, V.BatchNo, V.PurchaseType, V.BranchCode, V.GodownCode;

-- Remaining stock by supplier of the lot and godown: one row per lot and godown.
CREATE VIEW Vw_SupplierStock_Godown AS
SELECT Supplier, ItemCode, GodownCode, Stock
FROM VW_StockLotGodown;

-- Remaining stock by supplier of the lot without godowns: one row per supplier, item and branch, all
-- godowns and years of the branch together.
CREATE VIEW Vw_SupplierStock AS
SELECT Supplier, ItemCode, BranchCode, SUM(Stock) AS Stock
FROM VW_StockLotGodown
GROUP BY Supplier, ItemCode, BranchCode;

-- One row per lot of an item and godown, with the godown's ID and name.
CREATE VIEW Vw_MultipleGodownStock AS
SELECT V.ItemCode, V.ItemRefNo, V.ItemName, V.GodownCode, D.GodownID AS GodownId, D.GodownName,
       V.BranchCode, V.PurchaseNo, V.PurchaseDate, V.FinYearCode, V.Supplier AS SuppCode, V.SuppName,
       V.ItemRate, V.SaleRate, V.ItemType, V.Stock
FROM VW_StockLotGodown V
JOIN GODOWNMASTER D ON D.GodownCode = V.GodownCode;

-- Stock of an item in each godown (all lots, every branch and year).
CREATE VIEW Vw_GodownWiseStock AS
SELECT GodownCode, ItemCode, SUM(Stock) AS Stock
FROM VW_StockLotGodown
GROUP BY GodownCode, ItemCode;

-- Stock per godown and lot prices; readers sum it by the price columns (or by lot, PurchaseNo).
CREATE VIEW Vw_GodownWiseRatestock AS
SELECT V.GodownCode, D.GodownID AS GodownId, D.GodownName, V.ItemCode, V.ItemRefNo, V.ItemName,
       V.ItemType, V.SaleRate, V.ItemRate, V.MRPPrice, V.DealerPrice, V.Stock, V.BranchCode, V.PurchaseNo
FROM VW_StockLotGodown V
JOIN GODOWNMASTER D ON D.GodownCode = V.GodownCode;

-- The same for items sold at their master price: the prices are the item's own.
CREATE VIEW Vw_GodownWiseMasterPricestock AS
SELECT V.GodownCode, D.GodownID AS GodownId, D.GodownName, V.ItemCode, V.ItemRefNo, V.ItemName,
       V.ItemType, V.MasterSaleRate AS SaleRate, V.MasterPurchaseRate AS PurchaseRate,
       V.MasterMRPSaleRate AS MRPSaleRate, V.MasterDealerSaleRate AS DealerSaleRate, V.Stock, V.BranchCode
FROM VW_StockLotGodown V
JOIN GODOWNMASTER D ON D.GodownCode = V.GodownCode;

-- Stock of an item per sale rate and the lot prices that go with it, over every branch and godown.
CREATE VIEW VW_ITEMSTOCKPLU AS
SELECT ItemCode, MAX(ItemRefNo) AS ItemRefNo, MAX(ItemName) AS ItemName, SaleRate, MRPPrice, DealerPrice,
       ItemRate AS PurchaseRate, SUM(Stock) AS Stock
FROM VW_StockLotGodown
GROUP BY ItemCode, SaleRate, MRPPrice, DealerPrice, ItemRate;

-- Moved quantities of each purchase lot of an item over all godowns; callers net them.
CREATE VIEW VW_MakePurchaseStockQry AS
SELECT ItemCode AS Itemcode, PurchaseNo, FinYearCode, BranchCode, ItemRate, ItemType, BatchNo,
       MAX(SaleRate) AS SaleRate, SUM(PurchaseQty) AS PurchaseQty, SUM(PurchaseReturnQty) AS PurchaseRetQtty,
       SUM(SalesQty) AS SalesQty, SUM(SalesReturnQty) AS SalesRetQty
FROM VW_StockLotGodown
GROUP BY ItemCode, PurchaseNo, FinYearCode, BranchCode, ItemRate, ItemType, BatchNo;

-- The stock in hand of every item: its opening quantity on the item master plus every movement of
-- the ledger, over all branches, godowns and years (sales from the item's opening lot 'OP' included).
CREATE VIEW Vw_ItemStockAbstract AS
SELECT I.ItemCode, I.ItemRefNo, I.ItemName, I.UOMCode, U.UOMName, I.SubQuantity, I.FormatDigits,
       I.SaleRate, I.VATTaxCode, COALESCE(V.TaxPercentage, 0) AS VATTaxPercentage,
       I.CSTTaxCode, COALESCE(C.TaxPercentage, 0) AS CSTTaxPercentage,
       I.ItemDiscountAvailable, I.ItemDiscountPercentage,
       I.ItemOpStockNo
       + (SELECT COALESCE(SUM(T.ItemQuantity), 0) FROM PURCHASEITEMSGODOWN T WHERE T.ItemCode = I.ItemCode)
       + (SELECT COALESCE(SUM(T.ItemQuantity), 0) FROM SALESRETURNITEMSGODOWN T WHERE T.ItemCode = I.ItemCode)
       - (SELECT COALESCE(SUM(T.ItemQuantity), 0) FROM SALESITEMSGODOWN T
           WHERE T.ItemCode = I.ItemCode AND T.ItemStockEffect = 1 AND T.DraftModeSave = 0)
       - (SELECT COALESCE(SUM(T.ItemQuantity), 0) FROM PURCHASERETURNITEMSGODOWN T WHERE T.ItemCode = I.ItemCode)
       AS Stock
FROM ITEM I
LEFT JOIN UOM U ON U.UOMCode = I.UOMCode
LEFT JOIN TAXMASTER V ON V.TaxCode = I.VATTaxCode
LEFT JOIN TAXMASTER C ON C.TaxCode = I.CSTTaxCode;

-- One row per serial number of an item per lot of a branch that brought it in (a purchase or opening
-- stock line). Stock is 1 while the piece is in hand in that branch, 0 once it has left: the branch's
-- purchases of the serial and what customers brought back, less what saved bills took out and what went
-- back to suppliers. It is counted on the serial's latest lot of the branch only, so that a piece bought
-- again after it went back is still one piece. GodownCode is null for a piece kept without a godown.
CREATE VIEW VW_ItemStockSerialNo AS
SELECT B.ItemCode, I.ItemRefNo, I.ItemName, B.SerialNumber, B.PurchaseNo, B.FinYearCode, P.PurchaseDate,
       B.PurchaseRate, NULLIF(B.GodownCode, 0) AS GodownCode, B.BranchCode, I.ItemGrCode, I.ItemMakeCode,
       CASE WHEN EXISTS (SELECT 1 FROM PURCHASEITEMSDETAILS L
                          WHERE L.ItemCode = B.ItemCode AND L.SerialNumber = B.SerialNumber
                            AND L.BranchCode = B.BranchCode
                            AND (L.FinYearCode > B.FinYearCode
                                 OR (L.FinYearCode = B.FinYearCode AND L.PurchaseNo > B.PurchaseNo)))
            THEN 0
            ELSE (SELECT COUNT(*) FROM PURCHASEITEMSDETAILS T
                   WHERE T.ItemCode = B.ItemCode AND T.SerialNumber = B.SerialNumber
                     AND T.BranchCode = B.BranchCode)
               + (SELECT COUNT(*) FROM SALESRETURNITEMSDETAILS T
                   WHERE T.ItemCode = B.ItemCode AND T.SerialNumber = B.SerialNumber
                     AND T.BranchCode = B.BranchCode)
               - (SELECT COUNT(*) FROM SALESITEMSDETAILS T
                   WHERE T.ItemCode = B.ItemCode AND T.SerialNumber = B.SerialNumber
                     AND T.BranchCode = B.BranchCode AND T.DraftModeSave = 0)
               - (SELECT COUNT(*) FROM PURCHASERETURNITEMSDETAILS T
                   WHERE T.ItemCode = B.ItemCode AND T.SerialNumber = B.SerialNumber
                     AND T.BranchCode = B.BranchCode)
       END AS Stock
FROM PURCHASEITEMSDETAILS B
LEFT JOIN ITEM I ON I.ItemCode = B.ItemCode
LEFT JOIN PURCHASE P ON P.PurchaseNo = B.PurchaseNo AND P.FinYearCode = B.FinYearCode
                    AND P.BranchCode = B.BranchCode;
