#include "core/StockLookups.h"
#include "support/TestDb.h"

using namespace quillora;
using namespace Public_Dec;

namespace {

class StockLookupsTest : public test::DbTest {
protected:
    void sale(const QString& no, int year, int branch, const QString& date, qint64 sort, int salesType, int item,
              double rate) {
        db().execute(QStringLiteral("INSERT INTO SALES (SalesNo, SalesDate, Customer, FinYearCode, BranchCode, "
                                    "SortSalesNo, SalesType) VALUES (?, ?, 4000009, ?, ?, ?, ?)"),
                     {no, QDate::fromString(date, Qt::ISODate), year, branch, sort, salesType});
        if (item)
            line(no, year, branch, date, item, rate);
    }
    void line(const QString& no, int year, int branch, const QString& date, int item, double rate) {
        db().execute(QStringLiteral("INSERT INTO SALESITEMS (SalesNo, SalesDate, ItemCode, ItemRate, FinYearCode, "
                                    "BranchCode) VALUES (?, ?, ?, ?, ?, ?)"),
                     {no, QDate::fromString(date, Qt::ISODate), item, rate, year, branch});
    }
};

TEST_F(StockLookupsTest, LastSaleRateMatchesLinesToTheirOwnBill) {
    // Bill S1 of branch 1 sold item 7 to the customer; bill S1 of branch 2 (another shop,
    // another customer's header) sold item 7 at 99. Joined on the number alone, branch 2's
    // line would pass for a sale to this customer.
    sale(QStringLiteral("S1"), 1, 1, QStringLiteral("2026-05-01"), 1, 1, 7, 12.3456);
    db().execute(QStringLiteral("INSERT INTO SALES (SalesNo, SalesDate, Customer, FinYearCode, BranchCode, "
                                "SortSalesNo, SalesType) VALUES ('S1', '2026-06-01', 4000001, 1, 2, 5, 1)"));
    line(QStringLiteral("S1"), 1, 2, QStringLiteral("2026-06-01"), 7, 99);
    EXPECT_DOUBLE_EQ(Last_SaleRate(4000009, 7, 0), 12.35);

    // A later bill of the customer, in a later year with a lower number, is the latest.
    sale(QStringLiteral("S0"), 2, 1, QStringLiteral("2027-04-02"), 1, 2, 7, 15);
    EXPECT_DOUBLE_EQ(Last_SaleRate(4000009, 7, 0), 15);
    EXPECT_DOUBLE_EQ(Last_SaleRate(4000009, 7, 1), 12.35); // of sales type 1 only
    EXPECT_DOUBLE_EQ(Last_SaleRate(4000009, 7, 3), 0);     // never of that type
    EXPECT_DOUBLE_EQ(Last_SaleRate(4000009, 8, 0), 0);     // never bought
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ERRENTRY")).toInt(), 0);
}

TEST_F(StockLookupsTest, StockRefreshIsAllOrNothing) {
    // The stored figures are stale (10); the views say 5.
    db().execute(QStringLiteral("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, ItemOpStockNo, CurrentStock) "
                                "VALUES (1, 'A', 'A', 5, 10)"));
    db().execute(QStringLiteral("INSERT INTO ITEMSTOCK (ItemCode, BatchNo, CurrentStock) VALUES (1, '', 10)"));
    const auto stored = [&](const char* table) {
        return db().scalar(QStringLiteral("SELECT CurrentStock FROM %1 WHERE ItemCode = 1").arg(QLatin1String(table)))
            .toDouble();
    };

    // The second statement fails: the first one's work must not stay.
    db().executeScript(QStringLiteral("ALTER TABLE ITEMSTOCK RENAME TO ITEMSTOCK_AWAY;"));
    EXPECT_FALSE(Stock_Refresh());
    EXPECT_DOUBLE_EQ(stored("ITEM"), 10);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ModuleName FROM ERRENTRY")).toString(), QStringLiteral("Stock_Refresh"));

    db().executeScript(QStringLiteral("ALTER TABLE ITEMSTOCK_AWAY RENAME TO ITEMSTOCK;"));
    EXPECT_TRUE(Stock_Refresh());
    EXPECT_DOUBLE_EQ(stored("ITEM"), 5);
    EXPECT_DOUBLE_EQ(stored("ITEMSTOCK"), 5);
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(StockLookupsTest, StockChosenBySettingsAndLine) {
    db().execute(QStringLiteral("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, ItemOpStockNo) VALUES (1, 'A', 'A', 6)"));
    gPriceLookUpYN = false;
    gBatchNumberYN = false;
    EXPECT_DOUBLE_EQ(Find_Stock(1, 1, false, 10, true, QStringLiteral("B1"), 0), 6);
    gBatchNumberYN = true;
    EXPECT_DOUBLE_EQ(Find_Stock(1, 1, false, 10, true, QStringLiteral("  "), 0), 6); // blank batch: whole stock
    EXPECT_DOUBLE_EQ(Find_Stock(1, 1, false, 10, true, QStringLiteral("B1"), 0), 0); // no such batch bought
    gPriceLookUpYN = true;
    EXPECT_DOUBLE_EQ(Find_Stock(1, 1, false, 0, false, QString(), 0), 6);  // rate 0 with batches: whole stock
    EXPECT_DOUBLE_EQ(Find_Stock(1, 1, false, 10, false, QString(), 0), 0); // nothing bought at 10
    EXPECT_DOUBLE_EQ(Find_Stock(1, 1, true, 10, false, QString(), 0), 6);
    EXPECT_DOUBLE_EQ(Stock_Updation(true, 1, 5), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ERRENTRY")).toInt(), 0);
}

} // namespace
