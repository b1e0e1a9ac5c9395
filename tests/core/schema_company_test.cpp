#include "core/Passwords.h"
#include "support/TestDb.h"

namespace {

using quillora::test::DbTest;
using SchemaCompany = DbTest;

// A new shop can sign in: company row, branch 1 with the administrator in it, the current year 1.
TEST_F(SchemaCompany, NewShopHoldsCompanyBranchYearAndAdministrator) {
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM COMPANY")).toInt(), 1);

    auto branch = db().query(
        QStringLiteral("SELECT BranchName, DefaultGodownCode, ActiveStatus FROM BRANCHMASTER WHERE BranchCode=?"), {1});
    ASSERT_EQ(branch.RecordCount(), 1);
    EXPECT_EQ(branch.getString("BranchName"), QStringLiteral("Main Branch"));
    EXPECT_EQ(branch.getLong("DefaultGodownCode"), 0);
    EXPECT_EQ(branch.getLong("ActiveStatus"), 1);

    auto year = db().query(QStringLiteral("SELECT FinYearCode, FinYearStartDate, FinYearEndDate, FinYearClosed "
                                          "FROM FINYEARMASTER WHERE CurrentFinYear=1"));
    ASSERT_EQ(year.RecordCount(), 1);
    EXPECT_EQ(year.getLong("FinYearCode"), 1);
    EXPECT_EQ(year.getDate("FinYearStartDate"), Public_Dec::gFinYearStartDate);
    EXPECT_EQ(year.getDate("FinYearEndDate"), Public_Dec::gFinYearEndDate);
    EXPECT_EQ(year.getLong("FinYearClosed"), 0);

    // The sign-in finds the administrator by the login name typed in any case.
    auto admin = db().query(
        QStringLiteral("SELECT UserCode, UserType, LoginPassword FROM USERMASTER WHERE LoginName=?"), {"admin"});
    ASSERT_EQ(admin.RecordCount(), 1);
    EXPECT_EQ(admin.getLong("UserCode"), 1);
    EXPECT_EQ(admin.getLong("UserType"), 1);
    const QString stored = admin.getString("LoginPassword");
    EXPECT_NE(stored, quillora::test::kAdminPassword);
    EXPECT_TRUE(quillora::VerifyPassword(stored, quillora::test::kAdminPassword));

    const QString adminInBranch = QStringLiteral("SELECT COUNT(*) FROM BRANCHUSERS WHERE BranchCode=1 AND UserCode=1");
    EXPECT_EQ(db().scalar(adminInBranch).toInt(), 1);
}

TEST_F(SchemaCompany, DatabaseRefusesALoginNameAlreadyTaken) {
    const QString insert = QStringLiteral(
        "INSERT INTO USERMASTER (UserCode, UserName, LoginName, LoginPassword, UserType) VALUES (?,?,?,?,?)");
    const QString hash = quillora::HashPassword(QStringLiteral("clerk-pw"));
    for (const char* login : {"ADMIN", "admin", "Admin"}) {
        SCOPED_TRACE(login);
        EXPECT_THROW(db().execute(insert, {2, "SECOND", login, hash, 2}), quillora::db::DbError);
    }
    EXPECT_EQ(db().execute(insert, {2, "CLERK", "clerk", hash, 2}), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM USERMASTER")).toInt(), 2);
}

} // namespace
