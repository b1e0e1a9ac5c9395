#pragma once
// Fixtures of the tests: a fresh database of the engine named by QUILLORA_TEST_ENGINE
// (sqlite, the default, or postgres) with the schema installed, the shared connection open
// on it, an administrator signed in and the prompts scripted.
#include "core/Public_Dec.h"
#include "platform/db/Connection.h"
#include "platform/ui/ScriptedPrompts.h"

#include <gtest/gtest.h>
#include <string>

namespace quillora::test {

// The administrator's password of every test database.
inline const QString kAdminPassword = QStringLiteral("admin-test-pw");

bool usingPostgres();
// Creates a fresh database with the schema installed and returns how to reach it.
db::ConnectionSettings freshDatabase();
// How to reach an existing test database of the test engine: a PostgreSQL database name or
// an SQLite file path.
db::ConnectionSettings existingDatabase(const QString& nameOrPath);
// Removes a database made by freshDatabase (every connection to it must be closed).
void dropDatabase(const db::ConnectionSettings& settings);
// The rows `sql` selects on `c`, each as its values joined by '|', numbers as plain figures (4
// decimals at most), the rows joined by " / ".
std::string QueryRows(db::Connection& c, const QString& sql);
// Puts the sign-in record back to its start-up state, then signs in the administrator in
// branch 1 and financial year 1 and loads the settings.
void signInAdministrator();

class DbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Connection& db() { return Public_Dec::gADOConnection; }

    db::ConnectionSettings settings;
    ui::ScriptedPrompts prompts;
};

} // namespace quillora::test
