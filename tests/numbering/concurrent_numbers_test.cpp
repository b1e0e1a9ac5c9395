// Several billing counters drawing numbers from one database at the same moment must never
// get the same number. Each counter is a process of its own running Gen_Code on its shared
// connection, as the program does.
#include "numbering/modGenCoding.h"
#include "support/TestDb.h"

#include <QCoreApplication>
#include <QProcess>
#include <QDateTime>
#include <QSet>
#include <QThread>
#include <iostream>

using namespace quillora;

namespace {

constexpr int kEach = 300;
const char* const kDrawFrom = "QUILLORA_DRAW_FROM";
const char* const kDrawAt = "QUILLORA_DRAW_AT"; // when both counters start drawing, in ms since the epoch

// The counter process: signs in to the database named in its environment and takes
// numbers, each in a save transaction of its own, printing them one a line.
TEST(CounterProcess, DrawNumbers) {
    const QString database = qEnvironmentVariable(kDrawFrom);
    if (database.isEmpty())
        GTEST_SKIP() << "runs only as a counter process of TwoCountersNeverDrawTheSameNumber";
    const db::ConnectionSettings s = test::existingDatabase(database);
    Public_Dec::gConnectionSettings = s;
    Public_Dec::gADOConnection.open(s);
    test::signInAdministrator();
    const qint64 start = qEnvironmentVariable(kDrawAt).toLongLong();
    while (QDateTime::currentMSecsSinceEpoch() < start)
        QThread::msleep(5);
    for (int i = 0; i < kEach; ++i) {
        db::Transaction tx(Public_Dec::gADOConnection);
        const QString no = modGenCoding::Gen_Code(QStringLiteral("Sales"), QStringLiteral("CODINGTRANS"), true);
        tx.commit();
        std::cout << "NO " << no.toStdString() << "\n";
    }
    Public_Dec::gADOConnection.close();
}

class ConcurrentNumbersTest : public test::DbTest {};

TEST_F(ConcurrentNumbersTest, TwoCountersNeverDrawTheSameNumber) {
    QList<QProcess*> counters;
    const qint64 start = QDateTime::currentMSecsSinceEpoch() + 1500;
    for (int i = 0; i < 2; ++i) {
        auto* p = new QProcess;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QLatin1String(kDrawFrom), settings.database);
        env.insert(QLatin1String(kDrawAt), QString::number(start));
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=CounterProcess.*")});
        counters << p;
    }
    QSet<QString> all;
    int drawn = 0;
    for (QProcess* p : counters) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        for (const QByteArray& line : p->readAllStandardOutput().split('\n'))
            if (line.startsWith("NO ")) {
                all.insert(QString::fromUtf8(line.mid(3)));
                ++drawn;
            }
        delete p;
    }
    EXPECT_EQ(drawn, 2 * kEach);
    EXPECT_EQ(all.size(), drawn) << "a number was drawn twice";
    EXPECT_EQ(modGenCoding::Gen_Code(QStringLiteral("Sales"), QStringLiteral("CODINGTRANS"), false),
              QString::number(2 * kEach + 1));
}

} // namespace
