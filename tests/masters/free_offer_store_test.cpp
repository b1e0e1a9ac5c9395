// The statements of the bill-amount offers: an offer written and read back whole, replaced as
// a whole, and new offer numbers drawn in the save so that two counters never share one.
#include "masters/FreeOfferStore.h"
#include "support/TestDb.h"

#include <QThread>
#include <future>
#include <thread>

using namespace quillora;
using namespace quillora::masters;

namespace {

class FreeOfferStoreTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().execute("INSERT INTO UOM (UOMCode, UOMName) VALUES (1, 'NOS')");
        db().execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode) VALUES (1, 'BATH SOAP', 'BS', 1), "
                     "(2, 'COMB', 'CB', 0)");
    }
    static FreeOffer offer(QList<FreeOfferLine> lines) {
        return {0, QDate(2026, 4, 1), QDate(2026, 4, 1), QDate(2026, 4, 30), 500, false, lines};
    }
    int save(const FreeOffer& o, bool isNew) {
        db::Transaction tx(db());
        const int no = Save_FreeOffer(db(), o, isNew, 1);
        tx.commit();
        return no;
    }
};

TEST_F(FreeOfferStoreTest, ANewOfferTakesTheNextNumberAndReadsBackWhole) {
    EXPECT_EQ(Add_RefNo(db()), 1);
    const int no = save(offer({{1, {}, {}, {}, 2}, {0, {}, {}, {}, 0}, {2, {}, {}, {}, 1.5}}), true);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(Add_RefNo(db()), 2);
    const auto read = Read_FreeOffer(db(), 1);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->effectiveTo, QDate(2026, 4, 30));
    EXPECT_DOUBLE_EQ(read->salesAmount, 500);
    ASSERT_EQ(read->lines.size(), 2) << "a line without an item is skipped";
    EXPECT_EQ(read->lines[0].itemId, "BS");
    EXPECT_EQ(read->lines[0].uom, "NOS");
    EXPECT_EQ(read->lines[1].uom, "") << "an item without a unit";
    EXPECT_DOUBLE_EQ(read->lines[1].quantity, 1.5);
    EXPECT_EQ(Find_UOM(db(), 1), "NOS");
    EXPECT_FALSE(Read_FreeOffer(db(), 2));
}

TEST_F(FreeOfferStoreTest, SavingALoadedOfferReplacesItsRowsAndDeleteRemovesThemAll) {
    save(offer({{1, {}, {}, {}, 2}, {2, {}, {}, {}, 1}}), true);
    FreeOffer changed = offer({{2, {}, {}, {}, 3}});
    changed.refNo = 1;
    changed.blocked = true;
    EXPECT_EQ(save(changed, false), 1);
    const auto read = Read_FreeOffer(db(), 1);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->blocked);
    ASSERT_EQ(read->lines.size(), 1);
    EXPECT_EQ(read->lines[0].itemCode, 2);
    EXPECT_EQ(Delete_FreeOffer(db(), 1), 1);
    EXPECT_EQ(Delete_FreeOffer(db(), 1), 0);
}

TEST_F(FreeOfferStoreTest, TwoCountersSavingNewOffersAtOnceGetTwoNumbers) {
    std::promise<int> saved;
    std::thread other([this, &saved] {
        db::Connection c;
        c.open(settings);
        {
            db::Transaction tx(c);
            saved.set_value(Save_FreeOffer(c, offer({{1, {}, {}, {}, 1}}), true, 1));
            QThread::msleep(700);
            tx.commit();
        }
        c.close();
    });
    const int theirs = saved.get_future().get();
    const int ours = save(offer({{2, {}, {}, {}, 1}}), true);
    other.join();
    EXPECT_EQ(theirs, 1);
    EXPECT_EQ(ours, 2);
    EXPECT_EQ(Read_FreeOffer(db(), 1)->lines.size(), 1);
    EXPECT_EQ(Read_FreeOffer(db(), 2)->lines.size(), 1);
}

} // namespace
