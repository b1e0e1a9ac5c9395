// The generated shop means what the document and voucher windows would have written: its stock,
// counted by the views, agrees with itself and never goes below zero; its vouchers balance and settle
// only what their parties owe; its branches, years and counters fit its documents.
#include "ShopGenerator.h"
#include "support/TestDb.h"

namespace {

using quillora::bench::ShopCounts;
using quillora::bench::ShopSize;

class ShopGenerator : public quillora::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        counts = quillora::bench::generateShop(db(), size);
    }
    qint64 count(const QString& sql) { return db().scalar(sql).toLongLong(); }
    qint64 count(const char* sql) { return count(QLatin1String(sql)); }

    const ShopSize size = ShopSize::scaled(0.0005);
    ShopCounts counts;
};

TEST_F(ShopGenerator, SmallShopKeepsStockConsistent) {
    // Bills are whole: the counts come out near the size asked for.
    EXPECT_GE(counts.salesLines, size.salesLines);
    EXPECT_LT(counts.salesLines, size.salesLines + 20);
    EXPECT_GT(counts.purchaseLines, size.purchaseLines * 9 / 10);
    EXPECT_GT(counts.salesReturnLines + counts.purchaseReturnLines, 0);
    EXPECT_GT(counts.serialNumbers, 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMSGODOWN"), counts.salesLines);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ITEM"), size.items);
    // Some items are on the master only.
    EXPECT_EQ(count("SELECT COUNT(*) FROM PURCHASEITEMSGODOWN WHERE ItemCode % 50 = 25"), 0);
    EXPECT_EQ(count("SELECT Stock FROM Vw_ItemStockAbstract WHERE ItemCode = 25"), 0);

    // Lots are used oldest first and never before they were bought, and none is oversold.
    EXPECT_EQ(count("SELECT COUNT(*) FROM VW_PurchaseStock WHERE Stock < 0"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMS S JOIN PURCHASE P ON P.PurchaseNo = S.PurchaseNo AND "
                    "P.FinYearCode = S.PurchaseFinYearCode AND P.BranchCode = S.BranchCode "
                    "WHERE P.PurchaseDate > S.SalesDate"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMS S WHERE EXISTS (SELECT 1 FROM PURCHASE P "
                    "JOIN PURCHASEITEMSGODOWN G ON G.PurchaseNo = P.PurchaseNo AND G.FinYearCode = P.FinYearCode "
                    "AND G.BranchCode = P.BranchCode "
                    "WHERE G.ItemCode = S.ItemCode AND G.BranchCode = S.BranchCode AND G.ItemType = S.PurchaseItemType "
                    "AND (P.PurchaseDate < (SELECT P2.PurchaseDate FROM PURCHASE P2 WHERE P2.PurchaseNo = S.PurchaseNo "
                    "AND P2.FinYearCode = S.PurchaseFinYearCode AND P2.BranchCode = S.BranchCode)) "
                    "AND (SELECT V.Stock FROM VW_PurchaseStock V WHERE V.ItemCode = G.ItemCode AND V.PurchaseNo = "
                    "G.PurchaseNo AND V.FinYearCode = G.FinYearCode AND V.BranchCode = G.BranchCode AND "
                    "V.GodownCode = G.GodownCode AND V.ItemType = G.ItemType) > 0 "
                    "AND NOT EXISTS (SELECT 1 FROM SALESRETURNITEMSGODOWN R WHERE R.ItemCode = G.ItemCode "
                    "AND R.PurchaseNo = G.PurchaseNo AND R.PurchaseFinYearCode = G.FinYearCode) "
                    "AND NOT EXISTS (SELECT 1 FROM PURCHASERETURNITEMSGODOWN R WHERE R.ItemCode = G.ItemCode "
                    "AND R.PurchaseNo = G.PurchaseNo AND R.PurchaseFinYearCode = G.FinYearCode))"),
              0);

    // The item totals and the lot rows are two computations of one ledger.
    EXPECT_DOUBLE_EQ(quillora::db::Recordset::toDouble(db().scalar(QStringLiteral(
                         "SELECT SUM(Stock) - (SELECT SUM(ItemOpStockNo) FROM ITEM) FROM Vw_ItemStockAbstract"))),
                     quillora::db::Recordset::toDouble(
                         db().scalar(QStringLiteral("SELECT SUM(Stock) FROM VW_PurchaseStock"))));
    // Serial-numbered items hold as many numbers as pieces.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Vw_ItemStockAbstract A JOIN ITEM I ON I.ItemCode = A.ItemCode "
                    "WHERE I.ItemBatchSerial = 2 AND A.Stock <> (SELECT COUNT(*) FROM VW_ItemStockSerialNo N "
                    "WHERE N.ItemCode = A.ItemCode AND N.stock > 0)"),
              0);
}

} // namespace

namespace {

TEST_F(ShopGenerator, VouchersSettleWhatThePartiesOwe) {
    EXPECT_GE(counts.vouchers, size.receipts + size.payments - 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRY"), counts.voucherRows);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRYITEMS"), counts.settledBills);
    const char* key = "E.VoucherNumber = A.VoucherNumber AND E.FinYearCode = A.FinYearCode AND E.BranchCode = "
                      "A.BranchCode AND E.VoucherType = A.VoucherType";

    // Each voucher balances and has one header: receipts debit cash or bank in layout 1, payments
    // credit it in layout 2.
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT VoucherNumber FROM ACCOUNTENTRY "
                    "GROUP BY VoucherNumber, FinYearCode, BranchCode, VoucherType "
                    "HAVING ABS(SUM(DebitAmount) - SUM(CreditAmount)) > 0.001 "
                    "OR SUM(CASE WHEN VoucherType = 1 AND CreditCode = 0 AND DebitCode IN (20001, 20002) "
                    "AND VoucherMode = 1 THEN 1 WHEN VoucherType = 2 AND DebitCode = 0 AND CreditCode IN (20001, "
                    "20002) AND VoucherMode = 2 THEN 1 ELSE 0 END) <> 1 "
                    "OR MIN(VoucherMode) <> MAX(VoucherMode) OR MIN(VoucherDate) <> MAX(VoucherDate)) X"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRY E WHERE NOT EXISTS (SELECT 1 FROM ACCMASTER M WHERE "
                    "M.AcCode = E.DebitCode OR E.DebitCode = 0) OR NOT EXISTS (SELECT 1 FROM ACCMASTER M WHERE "
                    "M.AcCode = E.CreditCode OR E.CreditCode = 0)"),
              0);
    EXPECT_GT(count("SELECT COUNT(*) FROM ACCOUNTENTRY WHERE VoucherType = 1 AND ChequeNumber <> ''"), 0);

    // Each party line is the sum of the bills it settles; each bill settled is the party's own, of
    // that branch, dated on or before the voucher, and never settled beyond its amount.
    struct Side {
        const char* type;
        const char* party;
        const char* bills;
    };
    const Side sides[] = {
        {"1", "CreditCode", "SELECT SalesNo AS No, FinYearCode, BranchCode, Customer AS Party, SalesDate AS Day, "
                            "NetAmount FROM SALES"},
        {"2", "DebitCode", "SELECT PurchaseNo AS No, FinYearCode, BranchCode, Supplier AS Party, PurchaseDate AS Day, "
                           "NetAmount FROM PURCHASE"},
    };
    for (const Side& s : sides) {
        SCOPED_TRACE(s.type);
        const QString t = QLatin1String(s.type), party = QLatin1String(s.party), bills = QLatin1String(s.bills);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ACCOUNTENTRY E WHERE E.VoucherType = %1 AND E.DebitCode > "
                                       "0 AND E.CreditCode > 0 AND ABS(E.DebitAmount + E.CreditAmount - (SELECT "
                                       "COALESCE(SUM(A.ReferenceAmount), 0) FROM ACCOUNTENTRYITEMS A WHERE %2 AND "
                                       "A.PartyCode = E.%3)) > 0.001")
                            .arg(t, QLatin1String(key), party)),
                  0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM ACCOUNTENTRYITEMS A WHERE A.VoucherType = %1 AND NOT "
                                       "EXISTS (SELECT 1 FROM (%2) B JOIN ACCOUNTENTRY E ON %3 AND E.%4 = A.PartyCode "
                                       "WHERE B.No = A.ReferenceNumber AND B.FinYearCode = A.ReferenceFinYearCode AND "
                                       "B.BranchCode = A.BranchCode AND B.Party = A.PartyCode AND B.Day <= "
                                       "E.VoucherDate AND A.ReferenceAmount > 0)")
                            .arg(t, bills, QLatin1String(key), party)),
                  0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM (%1) B WHERE B.NetAmount <= 0 OR B.NetAmount + 0.001 < "
                                       "(SELECT SUM(A.ReferenceAmount) FROM ACCOUNTENTRYITEMS A WHERE A.VoucherType = "
                                       "%2 AND A.ReferenceNumber = B.No AND A.ReferenceFinYearCode = B.FinYearCode "
                                       "AND A.BranchCode = B.BranchCode)")
                            .arg(bills, t)),
                  0);
    }
}

TEST_F(ShopGenerator, BranchesYearsAndCountersFitTheDocuments) {
    // Two branches, each with its own godowns and a default godown among them.
    EXPECT_EQ(count("SELECT COUNT(*) FROM BRANCHMASTER B JOIN GODOWNMASTER G ON G.GodownCode = B.DefaultGodownCode "
                    "AND G.Branchcode = B.BranchCode JOIN BRANCHUSERS U ON U.BranchCode = B.BranchCode AND "
                    "U.UserCode = 1"),
              2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GODOWNMASTER G JOIN BRANCHGODOWNS L ON L.GodownCode = G.GodownCode AND "
                    "L.BranchCode = G.Branchcode"),
              3);
    // Every document and voucher lies in its financial year, the last of which is the current one.
    EXPECT_EQ(count("SELECT COUNT(*) FROM FINYEARMASTER WHERE CurrentFinYear = 1 AND FinYearCode = 2"), 1);
    for (const char* dated : {"SELECT FinYearCode, SalesDate AS Day FROM SALES",
                              "SELECT FinYearCode, PurchaseDate AS Day FROM PURCHASE",
                              "SELECT FinyearCode AS FinYearCode, SalesReturnDate AS Day FROM SALESRETURN",
                              "SELECT FinYearCode, VoucherDate AS Day FROM ACCOUNTENTRY"}) {
        SCOPED_TRACE(dated);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM (%1) D LEFT JOIN FINYEARMASTER F ON F.FinYearCode = "
                                       "D.FinYearCode WHERE F.FinYearCode IS NULL OR D.Day < F.FinYearStartDate OR "
                                       "D.Day > F.FinYearEndDate")
                            .arg(QLatin1String(dated))),
                  0);
    }
    EXPECT_GT(count("SELECT COUNT(*) FROM SALES WHERE FinYearCode = 2 AND BranchCode = 2"), 0);

    // Each counter stands at the last number of its series in its branch and year.
    EXPECT_EQ(count("SELECT COUNT(*) FROM CODINGTRANS"), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CODINGTRANS C WHERE "
                    "C.Sales <> (SELECT COALESCE(MAX(SortSalesNo), 0) FROM SALES S WHERE S.BranchCode = C.BranchCode "
                    "AND S.FinYearCode = C.FinYearCode) "
                    "OR C.Purchase <> (SELECT COALESCE(MAX(SortPurchaseNo), 0) FROM PURCHASE P WHERE P.BranchCode = "
                    "C.BranchCode AND P.FinYearCode = C.FinYearCode) "
                    "OR C.AccPayment <> (SELECT COALESCE(MAX(ActualNo), 0) FROM ACCOUNTENTRY E WHERE E.VoucherType = 2 "
                    "AND E.BranchCode = C.BranchCode AND E.FinYearCode = C.FinYearCode) "
                    "OR C.AccReceipt + C.BankReceiptNumber <> (SELECT COUNT(DISTINCT VoucherNumber) FROM ACCOUNTENTRY "
                    "E WHERE E.VoucherType = 1 AND E.BranchCode = C.BranchCode AND E.FinYearCode = C.FinYearCode) "
                    "OR C.SalesPrefix <> 'S' OR C.AccPaymentPrefix <> 'PY'"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRY E JOIN CODINGTRANS C ON C.BranchCode = E.BranchCode AND "
                    "C.FinYearCode = E.FinYearCode WHERE E.VoucherType = 2 AND E.VoucherNumber <> "
                    "C.AccPaymentPrefix || CAST(E.ActualNo AS TEXT)"),
              0);
}

} // namespace
