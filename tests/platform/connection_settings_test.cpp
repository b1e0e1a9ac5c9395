#include "platform/db/ConnectionSettings.h"
#include "platform/db/DbError.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillora::db;

TEST(ConnectionSettings, PasswordFileMustBeOwnerOnlyAndIsNeverSaved) {
    QTemporaryDir dir;
    const QString pw = dir.filePath(QStringLiteral("pw"));
    QFile f(pw);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("s3cret\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    EXPECT_THROW(ConnectionSettings::readPasswordFile(pw), DbError);
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    const QString ini = dir.filePath(QStringLiteral("connection.ini"));
    QFile iniFile(ini);
    ASSERT_TRUE(iniFile.open(QIODevice::WriteOnly));
    iniFile.write(QStringLiteral("[Database]\nEngine=postgres\nServer=db1\nDatabase=Shop\nLogin=billing\n"
                                 "PasswordFile=%1\n").arg(pw).toUtf8());
    iniFile.close();
    const auto s = ConnectionSettings::load(ini);
    EXPECT_EQ(s.engine, Engine::PostgreSQL);
    EXPECT_EQ(s.password, QStringLiteral("s3cret"));
    EXPECT_FALSE(s.describe().contains(QStringLiteral("s3cret")));

    s.save(ini);
    QFile back(ini);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    EXPECT_FALSE(back.readAll().contains("s3cret"));
}

TEST(ConnectionSettings, MissingFileMeansTheEmbeddedDatabase) {
    const auto s = ConnectionSettings::load(QStringLiteral("/nonexistent/connection.ini"));
    EXPECT_EQ(s.engine, Engine::SQLite);
    EXPECT_TRUE(s.database.endsWith(QStringLiteral("Quillora.db")));
}
