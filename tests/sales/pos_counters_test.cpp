// Eight counters saving counter bills at the same moment, each on a connection
// of its own (PosBills.h): cash and card bills selling the same tea lot, some
// taking tea back from bill E1, some selling the last caps of a small lot.
// Nothing is lost or given twice, and every lot is exact.
#include "PosBills.h"

#include "core/Public_Dec.h"
#include "support/AtOnce.h"

#include <mutex>

namespace salestest {
namespace {

using namespace quillora::sales;

class PosCountersTest : public PosBills {};

// 8 counters x 200 bills. The tea lot holds plenty; E1 sold 300 packets, and
// the 400 bills taking one back race for them; the 160 bills with a cap race
// for the 6 left. Every other bill saves.
TEST_F(PosCountersTest, EightCountersSaveTwoHundredBillsEachAtOnce) {
    teaShop();
    constexpr int kCounters = 8, kBills = 200;
    std::mutex guard;
    int saved = 0;
    QStringList refusals;
    const qint64 milliseconds = quillora::test::RunAtOnce(settings, kCounters, [&](quillora::db::Connection& c, int) {
        for (int i = 0; i < kBills; ++i) {
            const SaveOutcome out = Save_SalesDocument(c, busyBill(i), QStringLiteral("frmSalesPOS"));
            const std::lock_guard lock(guard);
            if (out.saved)
                ++saved;
            else
                refusals << out.message + out.failure;
        }
    });
    RecordProperty("milliseconds", int(milliseconds));

    EXPECT_EQ(saved + refusals.size(), kCounters * kBills);
    // 6 caps and 300 packets of E1 to take back: the rest of those bills are
    // refused, naming why.
    EXPECT_EQ(refusals.size(), (kCounters * kBills / 10 - 6) + (kCounters * kBills / 4 - 300));
    for (const QString& r : refusals)
        EXPECT_TRUE(r.startsWith("Stock of CAP") || r.startsWith("Only 0 of TEA can still be taken back on bill E1"))
            << r.toStdString();
    EXPECT_EQ(expectEveryBillWhole(), saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESRETURN WHERE SalesReturnBasedOnNo = 'E1'"), 300);
    EXPECT_DOUBLE_EQ(lotStock(kCap, "P3", 5), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALES WHERE SalesNo LIKE 'CB%' AND "
                    "SalesTypeCode = 4"),
              count("SELECT COUNT(*) FROM ACCOUNTENTRYITEMS WHERE VoucherType = 14"));
}

} // namespace
} // namespace salestest
