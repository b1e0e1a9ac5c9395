// The generated shop means what the document windows would have written: its stock, counted by the
// views, agrees with itself and never goes below zero.
#include "ShopGenerator.h"
#include "support/TestDb.h"

namespace {

using quillora::bench::ShopSize;
using quillora::test::DbTest;
using ShopGenerator = DbTest;

TEST_F(ShopGenerator, SmallShopKeepsStockConsistent) {
    const ShopSize size = ShopSize::scaled(0.0005);
    const auto counts = quillora::bench::generateShop(db(), size);
    // Bills are whole: the counts come out near the size asked for.
    EXPECT_GE(counts.salesLines, size.salesLines);
    EXPECT_LT(counts.salesLines, size.salesLines + 20);
    EXPECT_GT(counts.purchaseLines, size.purchaseLines * 9 / 10);
    EXPECT_GT(counts.salesReturnLines + counts.purchaseReturnLines, 0);
    EXPECT_GT(counts.serialNumbers, 0);
    const auto count = [&](const char* sql) { return db().scalar(QLatin1String(sql)).toLongLong(); };
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMSGODOWN"), counts.salesLines);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ITEM"), size.items);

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
