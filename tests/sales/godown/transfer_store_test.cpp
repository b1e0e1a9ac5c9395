// Godown transfers as stored: both documents, the lots they take and make, numbering, shortfalls,
// removal, and several counters saving at once, against the hand-counted shop of SalesShop.h.
#include "../SalesShop.h"

#include "core/Public_Dec.h"
#include "sales/common/modGodown.h"
#include "sales/godown/GodownTransferStore.h"
#include "support/ConcurrentAdds.h"

#include <stdexcept>

using namespace salestest;
using namespace Public_Dec;
namespace godown = quillora::godown;

namespace {

const QString kForm = QStringLiteral("frmGodownTransfer");
constexpr int kTabs = 105; // a batch item of 12 pieces to the strip

class Transfers : public SalesShop {
protected:
    godown::Outcome save(std::initializer_list<godown::TransferLine> lines, int from = 1, int to = 2) {
        return godown::Save_Transfer(db(), {QDate(2025, 9, 1), from, to, lines}, kForm);
    }
    static godown::TransferLine line(int item, double pieces, int from = 1, int to = 2) {
        return {item, pieces, from, to, {}};
    }
    // The item's stock in a godown of branch 1, from the stock ledger.
    double stock(int item, int godownCode, const char* batch = nullptr) {
        QString sql = QStringLiteral("SELECT COALESCE(SUM(Stock), 0) FROM VW_StockLotGodown WHERE ItemCode = ?"
                                     " AND GodownCode = ? AND BranchCode = 1");
        Params params{item, godownCode};
        if (batch) {
            sql += QStringLiteral(" AND BatchNo = ?");
            params << batch;
        }
        return db().scalar(sql, params).toDouble();
    }
    int count(const QString& sql, const Params& params = {}) { return db().scalar(sql, params).toInt(); }
    int transfersStored() {
        return count("SELECT COUNT(*) FROM SALES WHERE SalesEntryType = 6") +
               count("SELECT COUNT(*) FROM PURCHASE WHERE PurchaseEntryType = 6") +
               count("SELECT COUNT(*) FROM GODOWNTRANSFERENTRY");
    }
};

TEST_F(Transfers, BothSidesAreWrittenWithTheirLotsBranchAndYear) {
    const auto saved = save({line(kSoap, 27)}); // 2.03 boxes
    ASSERT_TRUE(saved.done) << saved.message.toStdString();
    EXPECT_EQ(saved.number, "1");
    EXPECT_EQ(stock(kSoap, 1), 51 - 27);
    EXPECT_EQ(stock(kSoap, 2), 30 + 27);
    // The outward share names the lot it takes; the inward lot is priced as the lot it came from.
    const auto out = db().query("SELECT PurchaseNo, PurchasePrice, GodownCode, ItemQuantity, BranchCode, FinYearCode"
                                " FROM SALESITEMSGODOWN WHERE SalesNo = '1'");
    ASSERT_EQ(out.RecordCount(), 1);
    EXPECT_EQ(out.getString("PurchaseNo"), "P1");
    EXPECT_EQ(out.getDouble("PurchasePrice"), 80);
    EXPECT_EQ(out.getInt("BranchCode"), 1);
    EXPECT_EQ(out.getInt("FinYearCode"), 1);
    const auto in = db().query("SELECT I.ItemRate, I.SaleRate, I.GodownCode, G.ItemQuantity, G.BranchCode,"
                               " G.FinYearCode, P.EntryTypeIn, P.TransferFromGodownCode, P.Supplier"
                               " FROM PURCHASEITEMS I JOIN PURCHASEITEMSGODOWN G ON G.PurchaseNo = I.PurchaseNo"
                               " JOIN PURCHASE P ON P.PurchaseNo = I.PurchaseNo WHERE I.PurchaseNo = '1'");
    ASSERT_EQ(in.RecordCount(), 1);
    EXPECT_EQ(in.getDouble("ItemRate"), 80);
    EXPECT_EQ(in.getDouble("SaleRate"), 120);
    EXPECT_EQ(in.getInt("GodownCode"), 2);
    EXPECT_EQ(in.getDouble("ItemQuantity"), 27);
    EXPECT_EQ(in.getInt("BranchCode"), 1);
    EXPECT_EQ(in.getInt("EntryTypeIn"), 2);
    EXPECT_EQ(in.getInt("TransferFromGodownCode"), 1);
    EXPECT_EQ(in.getInt("Supplier"), kSupplier);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALES WHERE SalesNo = '1' AND EntryTypeOut = 2 AND TransferToGodownCode = 2"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GODOWNTRANSFERENTRY WHERE TransferNo = '1' AND EntryNumber = 1"
                    " AND BranchCode = 1 AND FinyearCode = 1"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = ? AND RefNumber = '1' AND UserAction = 2",
                    {kForm}),
              1);
    // Only this branch's and year's counters move.
    EXPECT_EQ(count("SELECT GodownTransferNumber FROM CODINGTRANS WHERE BranchCode = 1 AND FinYearCode = 1"), 1);
    EXPECT_EQ(count("SELECT ItemTransferInNo FROM CODINGTRANS WHERE BranchCode = 1 AND FinYearCode = 1"), 1);
}

TEST_F(Transfers, EachLineKeepsItsOwnGodowns) {
    const auto saved = save({line(kSoap, 12, 1, 2), line(kSoap, 6, 2, 1)});
    ASSERT_TRUE(saved.done) << saved.message.toStdString();
    EXPECT_EQ(stock(kSoap, 1), 51 - 12 + 6);
    EXPECT_EQ(stock(kSoap, 2), 30 + 12 - 6);
    const auto loaded = godown::Load_Transfer(db(), saved.number);
    ASSERT_TRUE(loaded.found);
    ASSERT_EQ(loaded.lines.size(), 2);
    EXPECT_EQ(loaded.lines[1].fromGodown, 2);
    EXPECT_EQ(loaded.lines[1].toGodown, 1);
    EXPECT_EQ(loaded.lines[1].purchaseNo, "P1");
}

TEST_F(Transfers, NumbersOfASeriesWithPrefixAndSuffixAndNumbersInUsePassedOver) {
    db().execute("UPDATE CODINGTRANS SET GodownTransferNumberPrefix = 'S', GodownTransferNumberSuffix = ''"
                 " WHERE BranchCode = 1 AND FinYearCode = 1");
    // S1, S2 and S3 are bills of this branch and year; S1 of branch 2 does not matter.
    const auto saved = save({line(kPen, 1)});
    ASSERT_TRUE(saved.done) << saved.message.toStdString();
    EXPECT_EQ(saved.number, "S4");
    db().execute("UPDATE CODINGTRANS SET GodownTransferNumberPrefix = 'GT/', GodownTransferNumberSuffix = '/25'"
                 " WHERE BranchCode = 1 AND FinYearCode = 1");
    const auto next = save({line(kPen, 1)});
    ASSERT_TRUE(next.done) << next.message.toStdString();
    EXPECT_EQ(next.number, "GT/5/25");
    EXPECT_EQ(count("SELECT EntryNumber FROM GODOWNTRANSFERENTRY WHERE TransferNo = 'GT/5/25'"), 5);
}

TEST_F(Transfers, AShortfallIsToldAndNothingIsWritten) {
    struct Case {
        const char* what;
        QList<godown::TransferLine> lines;
    };
    const Case cases[] = {
        {"more than the godown holds", {line(kSoap, 52)}},
        {"two lines of one lot", {line(kCap, 4), line(kCap, 3)}},
        {"another branch's stock", {line(kSoap, 1, 3, 1)}},
        {"the item master's opening lot lies in no godown", {line(kSoap, 51), line(kSoap, 1)}},
    };
    for (const Case& c : cases) {
        const auto refused = godown::Save_Transfer(db(), {QDate(2025, 9, 1), 1, 2, c.lines}, kForm);
        EXPECT_FALSE(refused.done) << c.what;
        EXPECT_TRUE(refused.message.startsWith("Stock of ")) << c.what << ": " << refused.message.toStdString();
        EXPECT_EQ(transfersStored(), 0) << c.what;
    }
    EXPECT_EQ(godown::Save_Transfer(db(), {QDate(2025, 9, 1), 1, 2, {line(kSoap, 52)}}, kForm).message,
              "Stock of SOAP in godown G1 is short by 0.01");
    EXPECT_EQ(count("SELECT GodownTransferNumber FROM CODINGTRANS WHERE BranchCode = 1 AND FinYearCode = 1"), 0)
        << "the number goes back to the series";
}

TEST_F(Transfers, ALotMovedOnceCannotBeMovedAgain) {
    ASSERT_TRUE(save({line(kCap, 6)}).done);
    EXPECT_EQ(stock(kCap, 1), 0);
    const auto again = save({line(kCap, 1)});
    EXPECT_FALSE(again.done);
    // Moved back from godown 2, the goods are there to move again.
    ASSERT_TRUE(save({line(kCap, 6, 2, 1)}).done);
    EXPECT_EQ(stock(kCap, 1), 6);
    EXPECT_EQ(stock(kCap, 2), 0);
}

TEST_F(Transfers, ALotKeyedOnTheLineIsTheOnlyOneDrawnOn) {
    purchaseLine("P4", 1, QDate(2025, 3, 1), kPen, 1.5, 3, 1);
    inGodown("P4", 1, kPen, 1.5, 1, 10);
    godown::TransferLine keyed = line(kPen, 4);
    keyed.lots.purchaseNo = "P2";
    keyed.lots.lotRate = 2;
    ASSERT_TRUE(save({keyed}).done);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMSGODOWN WHERE SalesNo = '1' AND PurchaseNo = 'P2'"), 1);
    EXPECT_FALSE(save({keyed}).done) << "P2 has 1 left";
    EXPECT_TRUE(save({line(kPen, 4)}).done) << "oldest lot first: P4";
}

TEST_F(Transfers, RemovalTakesTheTransfersOwnRowsOnly) {
    const auto saved = save({line(kSoap, 27)});
    ASSERT_TRUE(saved.done);
    // Documents of another branch and another year that carry the same number.
    insert("PURCHASE", {{"PurchaseNo", "1"}, {"PurchaseDate", QDate(2025, 4, 1)}, {"BranchCode", 2}, {"FinYearCode", 1}});
    inGodown("1", 2, kSoap, 80, 3, 10);
    insert("SALES", {{"SalesNo", "1"}, {"SalesDate", QDate(2025, 4, 1)}, {"BranchCode", 1}, {"FinYearCode", 2}});
    insert("SALESITEMSGODOWN", {{"SalesNo", "1"}, {"ItemCode", kSoap}, {"GodownCode", 1}, {"ItemQuantity", 2},
                                {"FinYearCode", 2}, {"BranchCode", 1}});
    const auto removed = godown::Remove_Transfer(db(), "1", kForm);
    ASSERT_TRUE(removed.done) << removed.message.toStdString();
    EXPECT_EQ(transfersStored(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = '1'") +
                  count("SELECT COUNT(*) FROM PURCHASEITEMS WHERE PurchaseNo = '1'"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PURCHASEITEMSGODOWN WHERE PurchaseNo = '1' AND BranchCode = 2"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMSGODOWN WHERE SalesNo = '1' AND FinYearCode = 2"), 1);
    EXPECT_EQ(stock(kSoap, 1), 51);
    EXPECT_EQ(stock(kSoap, 2), 30);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = ? AND RefNumber = '1' AND UserAction = 4",
                    {kForm}),
              1);
    const auto none = godown::Remove_Transfer(db(), "1", kForm);
    EXPECT_FALSE(none.done);
    EXPECT_EQ(none.message, "There is no godown transfer 1 in this branch and year");
}

TEST_F(Transfers, RemovalIsRefusedOnceTheMovedGoodsAreSold) {
    ASSERT_TRUE(save({line(kPen, 5)}).done);
    insert("SALESITEMSGODOWN", {{"SalesNo", "B7"}, {"ItemCode", kPen}, {"GodownCode", 2}, {"ItemQuantity", 1},
                                {"FinYearCode", 1}, {"BranchCode", 1}, {"PurchaseNo", "1"}, {"PurchasePrice", 2.0},
                                {"PurchaseFinYearCode", 1}});
    const auto refused = godown::Remove_Transfer(db(), "1", kForm);
    EXPECT_FALSE(refused.done);
    EXPECT_EQ(refused.message, "Goods of godown transfer 1 have since been sold or moved; it cannot be deleted");
    EXPECT_EQ(transfersStored(), 3);
    EXPECT_EQ(stock(kPen, 2), 4);
}

// A batch item with a sub unit moved to another godown and sold there: both godowns hold what a person
// counting the strips would find.
TEST_F(Transfers, ABatchOfStripsMovedThenSoldFromTheNewGodown) {
    item(kTabs, "TABS", 12, 2, 1, 20);
    purchaseLine("P9", 1, QDate(2025, 5, 10), kTabs, 10, 20, 1, "BT1");
    inGodown("P9", 1, kTabs, 10, 1, 48, "BT1"); // 4 strips
    ASSERT_TRUE(save({line(kTabs, 30)}).done);   // 2.06 strips
    EXPECT_EQ(count("SELECT COUNT(*) FROM PURCHASEITEMSGODOWN WHERE PurchaseNo = '1' AND BatchNo = 'BT1'"
                    " AND GodownCode = 2"),
              1);

    // A bill sells 1.03 strips of the moved batch from godown 2, through the sales godown rows.
    gGodownYN = true;
    quillora::ui::ListView rows;
    for (int c = 0; c <= 14; ++c)
        rows.addColumnHeader(QString::number(c), 600);
    auto* it = rows.addListItem("1");
    const std::pair<int, QString> cells[] = {{1, QString::number(kTabs)}, {2, "2"}, {3, "1.03"}, {4, "BT1"},
                                              {5, "20"}, {8, "1"}, {9, "10"}, {10, QString::number(kSupplier)},
                                              {11, "1"}, {12, "1"}, {13, "1"}};
    for (const auto& [cell, text] : cells)
        it->setSubItems(cell, text);
    modGodown::EntryWindow bill;
    bill.name = "frmSales";
    bill.documentNo = "B1";
    bill.lvwGodownItems = &rows;
    ASSERT_TRUE(modGodown::Save_GodownItems(bill, modGodown::Sales, 0, 1, 1, 0));

    EXPECT_EQ(stock(kTabs, 1, "BT1"), 18); // 1.06
    EXPECT_EQ(stock(kTabs, 2, "BT1"), 15); // 1.03
    EXPECT_EQ(modGodown::Get_GoDownStock(2, kTabs, "BT1", false, "", 0, 0), 15);
    EXPECT_EQ(godown::Shown_Quantity(db(), kTabs, stock(kTabs, 1)), "1.06");
    EXPECT_EQ(godown::Shown_Quantity(db(), kTabs, stock(kTabs, 2)), "1.03");
    EXPECT_FALSE(godown::Remove_Transfer(db(), "1", kForm).done) << "the moved strips are partly sold";
}

TEST_F(Transfers, EightCountersSavingAtOnceGetDistinctNumbers) {
    purchaseLine("P8", 1, QDate(2025, 5, 1), kCap, 4, 8, 1);
    inGodown("P8", 1, kCap, 4, 1, 1000);
    constexpr int kCounters = 8, kEach = 3;
    const auto adds = quillora::test::AddAtOnce(settings, kCounters, kEach, [](quillora::db::Connection& c, int) {
        const auto saved = godown::Save_Transfer(c, {QDate(2025, 9, 1), 1, 2, {line(kCap, 2)}}, kForm);
        if (!saved.done)
            throw std::runtime_error(saved.message.toStdString());
        return saved.number.toInt();
    });
    quillora::test::ExpectEveryAddCommittedWithCodesFrom(adds, 1, kCounters * kEach);
    EXPECT_EQ(stock(kCap, 2), 2 * kCounters * kEach);
}

TEST_F(Transfers, TwoCountersTakingTheLastOfALotOneIsToldOfTheShortfall) {
    const auto adds = quillora::test::AddAtOnce(settings, 2, 1, [](quillora::db::Connection& c, int) {
        const auto saved = godown::Save_Transfer(c, {QDate(2025, 9, 1), 1, 2, {line(kPen, 5)}}, kForm);
        if (!saved.done)
            throw std::runtime_error(saved.message.toStdString());
        return saved.number.toInt();
    });
    EXPECT_EQ(adds.committed, 1);
    EXPECT_EQ(adds.failed, 1);
    EXPECT_EQ(adds.firstFailure, "Stock of PEN in godown G1 is short by 5");
    EXPECT_EQ(stock(kPen, 1), 0);
    EXPECT_EQ(stock(kPen, 2), 5);
}

} // namespace
