// Several billing counters drawing numbers from one database at the same moment must never
// get the same number.
#include "numbering/modGenCoding.h"
#include "support/TestDb.h"

#include <QSet>
#include <thread>

using namespace quillora;

namespace {

class ConcurrentNumbersTest : public test::DbTest {};

// Each worker is a counter with its own connection, taking numbers in save transactions
// with the same atomic statement Gen_Code runs.
QStringList drawNumbers(const db::ConnectionSettings& settings, int count) {
    db::Connection c;
    c.open(settings);
    QStringList taken;
    for (int i = 0; i < count; ++i) {
        db::Transaction tx(c);
        auto rs = c.query(QStringLiteral("UPDATE CODINGTRANS SET Sales = COALESCE(Sales, 0) + 1 "
                                         "WHERE BranchCode = ? AND FinYearCode = ? RETURNING Sales"),
                          {1, 1});
        taken << rs.getString(0);
        tx.commit();
    }
    return taken;
}

TEST_F(ConcurrentNumbersTest, TwoCountersNeverDrawTheSameNumber) {
    constexpr int kEach = 300;
    QStringList a, b;
    std::thread t1([&] { a = drawNumbers(settings, kEach); });
    std::thread t2([&] { b = drawNumbers(settings, kEach); });
    t1.join();
    t2.join();
    // The shared connection, through Gen_Code, draws alongside them afterwards.
    const QString mine = modGenCoding::Gen_Code(QStringLiteral("Sales"), QStringLiteral("CODINGTRANS"), true);

    QSet<QString> all(a.begin(), a.end());
    all.unite(QSet<QString>(b.begin(), b.end()));
    ASSERT_EQ(a.size() + b.size(), 2 * kEach);
    EXPECT_EQ(all.size(), 2 * kEach) << "a number was drawn twice";
    EXPECT_EQ(mine, QString::number(2 * kEach + 1));
}

} // namespace
