#include "platform/db/RowInsert.h"
#include "support/TestDb.h"

using namespace quillora;
using db::DbError;

namespace {

class RowBatchTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().executeScript(QStringLiteral("CREATE TABLE RB (Code INTEGER PRIMARY KEY, Name CITEXT, Amount NUMERIC(18,4), "
                                          "Day DATE);"));
    }
};

TEST_F(RowBatchTest, WritesEveryRowWithItsOwnValues) {
    // Row counts that fill whole statements, leave a remainder of each size, and a lone row.
    for (int rows : {1, 16, 21, 37}) {
        db().execute(QStringLiteral("DELETE FROM RB"));
        db::RowBatch batch(db());
        for (int i = 1; i <= rows; ++i)
            db::insertColumns(batch, "RB",
                              {{"Code", i},
                               {"Name", i % 2 ? QVariant(QStringLiteral("N%1").arg(i)) : QVariant()},
                               {"Amount", i * 1.25}},
                              {{"Day", QDate(2026, 4, 1).addDays(i)}});
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM RB")).toInt(), 0) << "nothing is written before write()";
        batch.write();
        auto rs = db().query(QStringLiteral("SELECT Code, Name, Amount, Day FROM RB ORDER BY Code"));
        ASSERT_EQ(rs.RecordCount(), rows);
        for (int i = 1; i <= rows; ++i, rs.moveNext()) {
            EXPECT_EQ(rs.getInt(0), i);
            EXPECT_EQ(rs.isNull(1), i % 2 == 0);
            EXPECT_EQ(rs.getString(1), i % 2 ? QStringLiteral("N%1").arg(i) : QString());
            EXPECT_DOUBLE_EQ(rs.getDouble(2), i * 1.25);
            EXPECT_EQ(rs.getDate(3), QDate(2026, 4, 1).addDays(i));
        }
    }
}

TEST_F(RowBatchTest, RefusesARowThatDoesNotMatchTheFirst) {
    db::RowBatch batch(db());
    db::insertColumns(batch, "RB", {{"Code", 1}, {"Name", QStringLiteral("a")}});
    EXPECT_THROW(db::insertColumns(batch, "RB", {{"Name", QStringLiteral("b")}, {"Code", 2}}), DbError);
    EXPECT_THROW(db::insertColumns(batch, "RB", {{"Code", 2}}), DbError);
    EXPECT_THROW(db::insertColumns(batch, "T", {{"Code", 2}, {"Name", QStringLiteral("b")}}), DbError);
    // The refused rows left nothing behind: the row gathered before them is written alone.
    batch.write();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM RB WHERE Code = 1 AND Name = 'a'")).toInt(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM RB")).toInt(), 1);
}

} // namespace
