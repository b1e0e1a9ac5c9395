#include "core/Installer.h"
#include "core/Passwords.h"
#include "support/TestDb.h"

using namespace quillora;

namespace {

class InstallerTest : public test::DbTest {};

TEST_F(InstallerTest, NewShopHasItsFirstRowsAndAHashedAdministratorPassword) {
    auto admin = db().query(QStringLiteral("SELECT UserType, LoginPassword FROM USERMASTER WHERE UserCode = 1"));
    ASSERT_EQ(admin.RecordCount(), 1);
    EXPECT_EQ(admin.getInt(0), 1);
    const QString hash = admin.getString(1);
    EXPECT_NE(hash, test::kAdminPassword);
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$argon2id$")));
    EXPECT_TRUE(VerifyPassword(hash, test::kAdminPassword));
    EXPECT_FALSE(VerifyPassword(hash, QStringLiteral("wrong")));

    auto year = db().query(QStringLiteral("SELECT FinYearCode, FinYearStartDate, FinYearEndDate FROM FINYEARMASTER "
                                          "WHERE CurrentFinYear = 1"));
    ASSERT_EQ(year.RecordCount(), 1);
    const auto [start, end] = install::financialYearOf(QDate::currentDate());
    EXPECT_EQ(year.getDate(1), start);
    EXPECT_EQ(year.getDate(2), end);
    for (const char* table : {"COMPANY", "CONTROLS", "CODING", "CODINGTRANS", "BRANCHMASTER", "BRANCHUSERS"})
        EXPECT_EQ(db::Recordset::toLong(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table))), 1)
            << table;
}

TEST_F(InstallerTest, RefusesADatabaseThatHasTables) {
    install::Options options;
    options.schemaDir = install::defaultSchemaDir();
    options.adminPassword = QStringLiteral("x");
    EXPECT_THROW(install::installDatabase(db(), options), db::DbError);
}

TEST(FinancialYear, RunsFromAprilToMarch) {
    EXPECT_EQ(install::financialYearOf(QDate(2026, 3, 31)).first, QDate(2025, 4, 1));
    EXPECT_EQ(install::financialYearOf(QDate(2026, 4, 1)).second, QDate(2027, 3, 31));
}

} // namespace
