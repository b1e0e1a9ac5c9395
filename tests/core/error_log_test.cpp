#include "core/Handler.h"
#include "support/TestDb.h"

using namespace quillora;
using namespace Public_Dec;

namespace {

class ErrorLogTest : public test::DbTest {
protected:
    db::Recordset rows() {
        return db().query(QStringLiteral("SELECT ErrNo, ErrDate, ErrTime, ErrDescription, FormName, ModuleName, "
                                         "UserCode FROM ERRENTRY ORDER BY ErrDate"));
    }
};

TEST_F(ErrorLogTest, OneRowPerWorkingDateWindowAndDescription) {
    gWorkingDate = QDate(2026, 5, 4);
    Log_Error(QStringLiteral("frmSales"), QStringLiteral("btnSave_Click"), 3021, QStringLiteral("Can't find 'it'"));
    Log_Error(QStringLiteral("frmSales"), QStringLiteral("Form_Load"), 13, QStringLiteral("Can't find 'it'"));
    Log_Error(QStringLiteral("frmPurchase"), QStringLiteral("Form_Load"), 13, QStringLiteral("Can't find 'it'"));
    gWorkingDate = QDate(2026, 5, 5);
    Log_Error(QStringLiteral("frmSales"), QStringLiteral("Form_Load"), 13, QStringLiteral("Can't find 'it'"));

    auto rs = db().query(QStringLiteral("SELECT ErrNo, ErrDate, ErrTime, ErrDescription, FormName, ModuleName, UserCode "
                                        "FROM ERRENTRY WHERE FormName = 'frmSales' ORDER BY ErrDate"));
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.getLong(QStringLiteral("ErrNo")), 3021);
    EXPECT_EQ(rs.getDate(QStringLiteral("ErrDate")), QDate(2026, 5, 4));
    EXPECT_EQ(rs.getString(QStringLiteral("ErrDescription")), QStringLiteral("Can`t find `it`"));
    EXPECT_EQ(rs.getString(QStringLiteral("ModuleName")), QStringLiteral("btnSave_Click"));
    EXPECT_EQ(rs.getInt(QStringLiteral("UserCode")), 1);
    EXPECT_TRUE(QDateTime::fromString(rs.getString(QStringLiteral("ErrTime")), QStringLiteral("yyyy/MM/dd HH:mm:ss"))
                    .isValid());
    EXPECT_EQ(db::Recordset::toLong(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ERRENTRY"))), 3);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(ErrorLogTest, FailureInsideRolledBackSaveIsStillLogged) {
    {
        db::Transaction tx(db());
        db().execute(QStringLiteral("UPDATE COMPANY SET CoName = 'half written'"));
        guarded(QStringLiteral("frmCompany"), QStringLiteral("btnSave_Click"),
                [] { throw db::DbError(-1, QStringLiteral("save failed")); });
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CoName FROM COMPANY")).toString(), QStringLiteral("My Shop"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ModuleName FROM ERRENTRY WHERE FormName = 'frmCompany'")).toString(),
              QStringLiteral("btnSave_Click"));
}

TEST_F(ErrorLogTest, GuardedReturnsTheNeutralValueAndLogs) {
    const int r = guarded(QStringLiteral("modX"), QStringLiteral("Proc"), []() -> int {
        throw std::runtime_error("boom");
    });
    EXPECT_EQ(r, 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ErrDescription FROM ERRENTRY")).toString(), QStringLiteral("boom"));
}

TEST_F(ErrorLogTest, LoggerFailureIsShownToTheOperator) {
    db().close();
    Log_Error(QStringLiteral("frmSales"), QStringLiteral("Form_Load"), 5, QStringLiteral("first failure"));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_TRUE(prompts.messages[0].text.startsWith(QStringLiteral("UnHandled Error Occured\n")));
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Error"));
    EXPECT_EQ(prompts.messages[0].icon, ui::Icon::Critical);
    db().open(settings);
}

} // namespace
