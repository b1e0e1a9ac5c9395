-- The excise details of a bill: its customer's excise registration, and its lines with the purchase
-- line each was sold from (the quantity received and the duty, cess and SHE paid on it).
CREATE VIEW Vw_CustomerExciseInfo AS
SELECT S.SalesNo, S.FinYearCode, S.BranchCode, C.CustName, C.CustOffAdd1, C.CustOffAdd2, C.CustOffAdd3,
       C.CustOffAdd4, C.ExiseDivision, C.ExiseCollectRate AS ExiseCollectrate, C.ExiseRegisterNumber, C.ECCNumber,
       C.CustGST, C.CustCST, C.PermanentIncomeTaxNumber
FROM SALES S
JOIN CUSTOMER C ON C.CustCode = S.Customer;

CREATE VIEW Vw_SALESITEMSPRINT_EXCISE AS
SELECT L.SalesNo, L.FinYearCode, L.BranchCode, S.SalesDate, L.SerialNo, I.ItemName, I.TariffNumber,
       L.ItemQuantity, L.ItemRate, L.DiscountPercent, L.ItemAssessableRate, L.ItemValue,
       COALESCE(P.ItemQuantity, 0) AS PurchaseItemQuantity,
       COALESCE(P.ExciseDutyPercentage, 0) AS ExciseDutyPercentage,
       COALESCE(P.ExciseDutyAmount, 0) AS ExciseDutyAmount,
       COALESCE(P.CessAmount, 0) AS CessAmount,
       COALESCE(P.SHEAmount, 0) AS SHEAmount
FROM SALESITEMS L
JOIN SALES S ON S.SalesNo = L.SalesNo AND S.FinYearCode = L.FinYearCode AND S.BranchCode = L.BranchCode
JOIN ITEM I ON I.ItemCode = L.ItemCode
LEFT JOIN PURCHASEITEMS P
       ON P.PurchaseNo = L.PurchaseNo AND P.FinYearCode = L.PurchaseFinYearCode AND P.BranchCode = L.BranchCode
      AND P.ItemCode = L.ItemCode AND P.ItemRate = L.PurchasePrice
      AND P.SerialNo = (SELECT MIN(Q.SerialNo) FROM PURCHASEITEMS Q
                         WHERE Q.PurchaseNo = L.PurchaseNo AND Q.FinYearCode = L.PurchaseFinYearCode
                           AND Q.BranchCode = L.BranchCode AND Q.ItemCode = L.ItemCode
                           AND Q.ItemRate = L.PurchasePrice)
WHERE L.DraftModeSave = 0;
