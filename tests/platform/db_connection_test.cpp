#include "support/TestDb.h"

using namespace quillora;
using db::DbError;

namespace {

class ConnectionTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().executeScript(QStringLiteral("CREATE TABLE T (Code INTEGER PRIMARY KEY, Name CITEXT, Amount NUMERIC(18,4), "
                                          "Day DATE);"));
    }
    qint64 count() { return db::Recordset::toLong(db().scalar(QStringLiteral("SELECT COUNT(*) FROM T"))); }
};

TEST_F(ConnectionTest, RecordsetReadsTypedValuesByNameAnyCaseOrPosition) {
    EXPECT_EQ(db().execute(QStringLiteral("INSERT INTO T VALUES (?,?,?,?)"),
                           {1, QStringLiteral("Soap 'Lux'"), 12.5, QDate(2026, 4, 1)}),
              1);
    db().execute(QStringLiteral("INSERT INTO T (Code, Day) VALUES (?, ?)"), {2, QDate()});

    auto rs = db().query(QStringLiteral("SELECT Code, Name, Amount, Day FROM T ORDER BY Code"));
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.getString(QStringLiteral("NAME")), QStringLiteral("Soap 'Lux'"));
    EXPECT_DOUBLE_EQ(rs.getDouble(QStringLiteral("amount")), 12.5);
    EXPECT_EQ(rs.getDate(3), QDate(2026, 4, 1));
    rs.moveNext();
    // NULL reads as empty text, zero and an invalid date.
    EXPECT_TRUE(rs.isNull(QStringLiteral("Name")));
    EXPECT_EQ(rs.getString(QStringLiteral("Name")), QString());
    EXPECT_EQ(rs.getDouble(QStringLiteral("Amount")), 0.0);
    EXPECT_FALSE(rs.getDate(QStringLiteral("Day")).isValid());
    EXPECT_TRUE(rs.isNull(QStringLiteral("Day"))) << "an empty date is stored as NULL";
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_THROW(rs.getString(0), DbError);
    EXPECT_THROW(db().query(QStringLiteral("SELECT Code FROM T")).value(QStringLiteral("Missing")), DbError);
}

TEST_F(ConnectionTest, TextComparesWithoutRegardToCase) {
    db().execute(QStringLiteral("INSERT INTO T (Code, Name) VALUES (1, 'Rice')"));
    EXPECT_EQ(db().query(QStringLiteral("SELECT Code FROM T WHERE Name = ?"), {QStringLiteral("RICE")}).RecordCount(), 1);
    EXPECT_EQ(db().query(QStringLiteral("SELECT Code FROM T WHERE Name LIKE ?"), {QStringLiteral("ri%")}).RecordCount(),
              1);
}

TEST_F(ConnectionTest, ParametersAreNeverSqlText) {
    const QString hostile = QStringLiteral("x'); DROP TABLE T; --");
    db().execute(QStringLiteral("INSERT INTO T (Code, Name) VALUES (?, ?)"), {1, hostile});
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Name FROM T WHERE Code = 1")).toString(), hostile);
    EXPECT_EQ(count(), 1);
}

TEST_F(ConnectionTest, EveryMarkerOutsideQuotedTextTakesOneValue) {
    // A `?` inside quoted text is text, not a marker.
    EXPECT_EQ(db().execute(QStringLiteral("INSERT INTO T (Code, Name, Amount) VALUES (?, 'why? not', ?)"), {1, 2.5}), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Name FROM T WHERE Code = ? AND Amount = ?"), {1, 2.5}).toString(),
              QStringLiteral("why? not"));
    // A statement given more or fewer values than it has markers is refused, not run.
    EXPECT_THROW(db().execute(QStringLiteral("INSERT INTO T (Code, Name) VALUES (?, ?)"), {2, QStringLiteral("a"), 3}),
                 DbError);
    EXPECT_THROW(db().execute(QStringLiteral("INSERT INTO T (Code, Name) VALUES (?, ?)"), {2}), DbError);
    EXPECT_EQ(count(), 1);
}

TEST_F(ConnectionTest, FailureCarriesEngineNumberAndText) {
    db().execute(QStringLiteral("INSERT INTO T (Code) VALUES (1)"));
    try {
        db().execute(QStringLiteral("INSERT INTO T (Code) VALUES (1)"));
        FAIL() << "duplicate key accepted";
    } catch (const DbError& e) {
        EXPECT_NE(e.number(), 0);
        EXPECT_FALSE(e.description().isEmpty());
        EXPECT_TRUE(db::isUniqueViolation(e));
    }
    EXPECT_THROW(db().query(QStringLiteral("SELEC nonsense")), DbError);
    // The connection stays usable after a rejected statement.
    EXPECT_EQ(count(), 1);
}

TEST_F(ConnectionTest, TransactionGuardRollsBackUnlessCommitted) {
    {
        db::Transaction tx(db());
        db().execute(QStringLiteral("INSERT INTO T (Code) VALUES (1)"));
    }
    EXPECT_EQ(count(), 0);
    {
        db::Transaction tx(db());
        db().execute(QStringLiteral("INSERT INTO T (Code) VALUES (1)"));
        tx.commit();
    }
    EXPECT_EQ(count(), 1);
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(ConnectionTest, InnerFailureRollsBackTheWholeSave) {
    db::Transaction outer(db());
    db().execute(QStringLiteral("INSERT INTO T (Code) VALUES (1)"));
    {
        db::Transaction inner(db());
        db().execute(QStringLiteral("INSERT INTO T (Code) VALUES (2)"));
    } // not committed: dooms the outer one
    EXPECT_THROW(outer.commit(), DbError);
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(count(), 0);
}

TEST_F(ConnectionTest, WorkAfterTransactionRunsOnceItEnds) {
    int runs = 0;
    {
        db::Transaction tx(db());
        db().afterTransaction([&] { ++runs; });
        EXPECT_EQ(runs, 0);
    }
    EXPECT_EQ(runs, 1);
    db().afterTransaction([&] { ++runs; });
    EXPECT_EQ(runs, 2);
}

TEST_F(ConnectionTest, SecondConnectionSeesOnlyCommittedRows) {
    db::Connection other;
    other.open(settings);
    db::Transaction tx(db());
    db().execute(QStringLiteral("INSERT INTO T (Code) VALUES (1)"));
    EXPECT_EQ(db::Recordset::toLong(other.scalar(QStringLiteral("SELECT COUNT(*) FROM T"))), 0);
    tx.commit();
    EXPECT_EQ(db::Recordset::toLong(other.scalar(QStringLiteral("SELECT COUNT(*) FROM T"))), 1);
}

TEST_F(ConnectionTest, DialectDateParts) {
    db().execute(QStringLiteral("INSERT INTO T (Code, Day) VALUES (1, ?), (2, ?)"), {QDate(2026, 3, 9), QDate(2026, 2, 27)});
    const auto& d = db().dialect();
    auto rs = db().query(QStringLiteral("SELECT %1, %2, %3, %4 FROM T a, T b WHERE a.Code = 1 AND b.Code = 2")
                             .arg(d.yearOf(QStringLiteral("a.Day")), d.monthOf(QStringLiteral("a.Day")),
                                  d.dayOf(QStringLiteral("a.Day")),
                                  d.daysBetween(QStringLiteral("b.Day"), QStringLiteral("a.Day"))));
    EXPECT_EQ(rs.getInt(0), 2026);
    EXPECT_EQ(rs.getInt(1), 3);
    EXPECT_EQ(rs.getInt(2), 9);
    EXPECT_EQ(rs.getInt(3), 10);
}

} // namespace
