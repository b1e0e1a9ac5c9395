-- What customers owe, bill by bill.

-- One row per customer bill (invoices and counter bills of the sales entry type, and opening bills) of
-- every branch and year, settled ones included, with what vouchers have set against it. Receipts,
-- automatic cash and card receipts, journals, credit notes and returns (allocation rows of any other
-- voucher type) settle a bill; payments and debit notes (types 2 and 11) pay a customer's credit back
-- and reopen it. An allocation row names the bill by number and year only, so it is taken as the bill
-- of the voucher's own branch, or, when that branch has no such bill of the customer, as the bill of
-- another branch (a receipt keyed at another shop). NotPosted is what post-dated cheques received
-- (type 8) and not yet posted are to settle on the bill. Amounts are rounded to the four places they are
-- stored with, so that a bill settled in parts comes to exactly 0 on SQLite, which adds them as binary
-- fractions.
CREATE VIEW VW_CustomerOutStanding AS
SELECT X.SalesNo, X.SortSalesNo, X.SalesDate, X.CreditDays, X.SalesType, X.FinYearCode, X.BranchCode,
       X.Customer, X.CustName, X.CustRefName, X.CustOffPhone, X.AreaCode, X.StateCode, X.SalesManCode,
       X.CustGrCode, X.DespatchAddRess01, X.NetAmount, X.ReceivedAmount,
       ROUND(X.NetAmount - X.ReceivedAmount, 4) AS BalanceAmount, X.NotPosted
FROM (
    SELECT S.SalesNo, S.SortSalesNo, S.SalesDate, CAST(S.CreditDays AS INTEGER) AS CreditDays, S.SalesType,
           S.FinYearCode, S.BranchCode, S.Customer,
           COALESCE(C.CustName, '') AS CustName, COALESCE(C.CustRefName, '') AS CustRefName,
           COALESCE(C.CustOffPhone, '') AS CustOffPhone, COALESCE(C.AreaCode, 0) AS AreaCode,
           COALESCE(C.StateCode, 0) AS StateCode, S.SalesMan AS SalesManCode,
           COALESCE(C.CustGrCode, 0) AS CustGrCode, S.DespatchAddressCode AS DespatchAddRess01, S.NetAmount,
           ROUND((SELECT COALESCE(SUM(CASE WHEN A.VoucherType IN (2, 11) THEN -A.ReferenceAmount
                                           ELSE A.ReferenceAmount END), 0)
              FROM ACCOUNTENTRYITEMS A
             WHERE A.PartyCode = S.Customer AND A.ReferenceNumber = S.SalesNo
               AND A.ReferenceFinYearCode = S.FinYearCode
               AND (A.BranchCode = S.BranchCode
                    OR NOT EXISTS (SELECT 1 FROM SALES O
                                    WHERE O.SalesNo = A.ReferenceNumber AND O.FinYearCode = A.ReferenceFinYearCode
                                      AND O.BranchCode = A.BranchCode AND O.Customer = A.PartyCode))
           ), 4) AS ReceivedAmount,
           ROUND((SELECT COALESCE(SUM(P.ReferenceAmount), 0)
              FROM PDCENTRYITEMS P
             WHERE P.PartyCode = S.Customer AND P.ReferenceNumber = S.SalesNo
               AND P.ReferenceFinYearCode = S.FinYearCode AND P.PDCVoucherType = 8 AND P.Posted = 0
               AND (P.BranchCode = S.BranchCode
                    OR NOT EXISTS (SELECT 1 FROM SALES O
                                    WHERE O.SalesNo = P.ReferenceNumber AND O.FinYearCode = P.ReferenceFinYearCode
                                      AND O.BranchCode = P.BranchCode AND O.Customer = P.PartyCode))
           ), 4) AS NotPosted
    FROM SALES S
    LEFT JOIN CUSTOMER C ON C.CustCode = S.Customer
    WHERE S.EntryTypeOut IN (0, 4) AND S.SalesEntryType = 1
) X;
