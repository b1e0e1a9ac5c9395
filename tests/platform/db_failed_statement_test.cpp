// A statement that fails inside a transaction, and text the database must never be sent.
#include "platform/db/DialectLocks.h"
#include "support/TestDb.h"

#include <QtGlobal>

using namespace quillora;
using db::DbError;

namespace {

QStringList warnings;
void keepWarnings(QtMsgType, const QMessageLogContext&, const QString& text) {
    warnings << text;
}

class FailedStatementTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().executeScript(QStringLiteral("CREATE TABLE T (Code INTEGER PRIMARY KEY, Name CITEXT);"));
        warnings.clear();
        m_previous = qInstallMessageHandler(keepWarnings);
    }
    void TearDown() override {
        qInstallMessageHandler(m_previous);
        DbTest::TearDown();
    }
    int rows() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(); }
    QtMessageHandler m_previous = nullptr;
};

TEST_F(FailedStatementTest, OnPostgreSqlTheTransactionIsRolledBackAtOnceAndNothingOfItCommits) {
    if (!test::usingPostgres())
        GTEST_SKIP() << "SQLite goes on with a transaction after a failed statement";
    db().execute(QStringLiteral("INSERT INTO T VALUES (1, 'KEPT')"));
    {
        db::Transaction tx(db());
        db().execute(QStringLiteral("INSERT INTO T VALUES (2, 'UNDONE')"));
        EXPECT_THROW(db().execute(QStringLiteral("INSERT INTO T VALUES (1, 'DUPLICATE')")), DbError);
        // What follows runs without the engine's refusals, and is undone with the rest.
        db().execute(QStringLiteral("INSERT INTO T VALUES (3, 'AFTER')"));
        EXPECT_EQ(rows(), 2) << "the row stored before the failure is gone already";
        EXPECT_THROW(tx.commit(), DbError);
    }
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(rows(), 1) << "only the row from before the transaction";
    // The connection serves the next transaction as usual.
    {
        db::Transaction tx(db());
        db().execute(QStringLiteral("INSERT INTO T VALUES (4, 'NEXT')"));
        tx.commit();
    }
    EXPECT_EQ(rows(), 2);
    for (const QString& w : warnings)
        EXPECT_FALSE(w.contains(QLatin1String("Unable to free statement"))) << w.toStdString();
}

TEST_F(FailedStatementTest, TextHoldingANulIsRefusedBeforeItReachesTheDatabase) {
    const QString scanned = QStringLiteral("AB") + QChar(0) + QStringLiteral("C'");
    for (const char* sql : {"SELECT Code FROM T WHERE Name = ?", "INSERT INTO T VALUES (5, ?)"}) {
        try {
            db().query(QLatin1String(sql), {scanned});
            ADD_FAILURE() << sql;
        } catch (const DbError& e) {
            EXPECT_TRUE(e.description().contains(QLatin1String("NUL"))) << e.description().toStdString();
        }
    }
    EXPECT_EQ(rows(), 0);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

TEST_F(FailedStatementTest, CodesOfOneTableAreDrawnOneTransactionAfterTheOther) {
    // The lock statement is the engine's own; SQLite needs none.
    EXPECT_EQ(db::transactionLockSql(db().dialect()).isEmpty(), !test::usingPostgres());
}

} // namespace
