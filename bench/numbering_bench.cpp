// Drawing a document number and writing a 30-line document in one transaction: through the
// database layer, and the same work through plain QSqlQuery, on the engine named by
// QUILLORA_TEST_ENGINE (sqlite or postgres, as for the tests).
#include "numbering/modGenCoding.h"
#include "support/TestDb.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <benchmark/benchmark.h>

using namespace quillora;

namespace {

constexpr int kLines = 30;

const QString kInsertLine = QStringLiteral(
    "INSERT INTO BENCHLINES (DocNo, FinYearCode, BranchCode, SlNo, ItemCode, Quantity, Rate, Amount, BatchNo, "
    "Remarks) VALUES (?,?,?,?,?,?,?,?,?,?)");

struct Database {
    db::ConnectionSettings settings;
    Database() {
        settings = test::freshDatabase();
        Public_Dec::gConnectionSettings = settings;
        Public_Dec::gADOConnection.open(settings);
        test::signInAdministrator();
        Public_Dec::gADOConnection.executeScript(QStringLiteral(
            "CREATE TABLE BENCHLINES (DocNo CITEXT NOT NULL, FinYearCode INTEGER NOT NULL, BranchCode INTEGER NOT NULL,"
            " SlNo INTEGER NOT NULL, ItemCode INTEGER, Quantity NUMERIC(18,4), Rate NUMERIC(18,4),"
            " Amount NUMERIC(18,4), BatchNo CITEXT, Remarks CITEXT,"
            " PRIMARY KEY (DocNo, FinYearCode, BranchCode, SlNo));"));
    }
    ~Database() {
        Public_Dec::gADOConnection.close();
        test::dropDatabase(settings);
    }
};

Database& database() {
    static Database d;
    return d;
}

void BM_SaveThroughLayer(benchmark::State& state) {
    database();
    auto& c = Public_Dec::gADOConnection;
    for (auto _ : state) {
        db::Transaction tx(c);
        const QString no = modGenCoding::Gen_Code(QStringLiteral("Purchase"), QStringLiteral("CODINGTRANS"), true);
        for (int i = 1; i <= kLines; ++i)
            c.execute(kInsertLine, {no, 1, 1, i, 1000 + i, 2.5, 10.25, 25.625, QStringLiteral("B1"), QString()});
        tx.commit();
    }
}

void BM_SaveThroughPlainQSqlQuery(benchmark::State& state) {
    database();
    QSqlDatabase& qdb = Public_Dec::gADOConnection.database();
    const bool sqlite = Public_Dec::gADOConnection.dialect().isSQLite();
    for (auto _ : state) {
        QSqlQuery begin(qdb);
        begin.exec(sqlite ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
        QSqlQuery number(qdb);
        number.prepare(QStringLiteral("UPDATE CODINGTRANS SET Purchase = COALESCE(Purchase, 0) + 1 WHERE BranchCode = ? "
                                      "AND FinYearCode = ? RETURNING Purchase, PurchasePrefix, PurchaseSuffix"));
        number.addBindValue(1);
        number.addBindValue(1);
        if (!number.exec() || !number.next())
            state.SkipWithError(number.lastError().text().toUtf8().constData());
        const QString no = (number.value(1).toString().trimmed() + number.value(0).toString() +
                            number.value(2).toString()).trimmed();
        number.finish();
        QSqlQuery line(qdb);
        line.prepare(kInsertLine);
        for (int i = 1; i <= kLines; ++i) {
            const QVariantList values{no, 1, 1, i, 1000 + i, 2.5, 10.25, 25.625, QStringLiteral("B1"), QString()};
            for (int p = 0; p < values.size(); ++p)
                line.bindValue(p, values[p]);
            if (!line.exec())
                state.SkipWithError(line.lastError().text().toUtf8().constData());
        }
        QSqlQuery commit(qdb);
        commit.exec(QStringLiteral("COMMIT"));
    }
}

BENCHMARK(BM_SaveThroughLayer)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveThroughPlainQSqlQuery)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
