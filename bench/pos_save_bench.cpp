// Saving a 10-line cash counter bill through the sales document store (number
// and receipt number drawn, the lines' stock locked and re-checked, lines,
// godown rows, tax row, journal, cash receipt and action log), against the
// plain inserts of the same rows through QSqlQuery, on the generated year and
// on an empty year of the same masters beside it; and eight counters saving
// such bills at once, each on a connection of its own, on the empty year:
//   pos_save_bench --engine sqlite|postgres --database NAME [--counters-bills
//   N] [Google Benchmark flags]
// NAME is a database filled by quillora-shopgen; NAME_empty is made beside it
// on every run. The single-bill runs buy their items a lot of their own and
// roll everything back at their end, so the generated year is left as it was;
// each bill, saved through the store or inserted plainly, is undone before the
// next, outside the timing, so that every save re-checks the same lots.
// The eight counters commit every bill (into NAME_empty) and print the bills
// saved per second in total and the slowest save.
#include "BenchDb.h"
#include "BenchSave.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "sales/common/SalesDocumentStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <latch>
#include <thread>
#include <vector>

using namespace quillora;

namespace {

// 10 lines of 2 at 8: 160.00, VAT 5 % 8.00, net 168.00, paid in cash (200
// handed over).
const bench::BenchSale kCounterBill{.lines = 10,
                                    .date = QDate(2024, 9, 2),
                                    .lot = QStringLiteral("POSBENCHLOT"),
                                    .counterBill = true,
                                    .handedOver = 200,
                                    .form = QStringLiteral("frmSalesPOS"),
                                    .plainPrefix = QStringLiteral("RAWPOS")};

void BM_SaveCounterBill(benchmark::State& state, db::Connection* c) {
    bench::saveSaleThroughStore(state, *c, kCounterBill);
}

// The same rows through plain QSqlQuery.
void BM_SaveCounterBillPlain(benchmark::State& state, db::Connection* c) {
    bench::savePlainSale(state, *c, kCounterBill);
}

// Eight counters, each on its own connection, save `bills` committed bills each
// at once.
void eightCounters(const db::ConnectionSettings& s, int bills) {
    bench::signInToSell();
    db::Connection setup;
    setup.open(s);
    const QList<int> items = bench::saleItems(setup, kCounterBill);
    setup.begin();
    bench::buySaleLot(setup, kCounterBill, items);
    setup.commit();
    constexpr int kCounters = 8;
    std::atomic<int> saved{0}, refused{0};
    std::atomic<qint64> slowest{0};
    std::latch ready(kCounters + 1), go(1);
    std::vector<std::thread> counters;
    for (int n = 0; n < kCounters; ++n)
        counters.emplace_back([&] {
            db::Connection c;
            c.open(s);
            const sales::SalesDocument bill = bench::saleDocument(kCounterBill, items);
            ready.count_down();
            go.wait();
            for (int i = 0; i < bills; ++i) {
                QElapsedTimer one;
                one.start();
                const bool ok = sales::Save_SalesDocument(c, bill, kCounterBill.form).saved;
                const qint64 ns = one.nsecsElapsed();
                for (qint64 was = slowest; ns > was && !slowest.compare_exchange_weak(was, ns);)
                    ;
                ++(ok ? saved : refused);
            }
        });
    ready.arrive_and_wait();
    QElapsedTimer all;
    all.start();
    go.count_down();
    for (std::thread& t : counters)
        t.join();
    const double seconds = all.nsecsElapsed() / 1e9;
    std::printf("EightCounters: %d bills saved (%d refused) in %.2f s: %.0f "
                "bills per second in total,"
                " slowest save %.1f ms\n",
                saved.load(), refused.load(), seconds, saved / seconds, slowest / 1e6);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        const QStringList args = app.arguments();
        const auto fullSettings = bench::targetFromArgs(args);
        const auto emptySettings = bench::sibling(fullSettings, QStringLiteral("_empty"));
        const int at = int(args.indexOf(QStringLiteral("--counters-bills")));
        const int counterBills = at > 0 && at + 1 < args.size() ? args[at + 1].toInt() : 200;
        db::Connection full, empty;
        full.open(fullSettings);
        bench::makeEmptyYear(full, emptySettings, empty);
        bench::registerOnBothYears(
            full, empty,
            {{"SaveCounterBill/store", BM_SaveCounterBill}, {"SaveCounterBill/plain", BM_SaveCounterBillPlain}});
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        if (counterBills > 0)
            eightCounters(emptySettings, counterBills);
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "pos_save_bench: %s\n", qPrintable(e.description()));
        return 1;
    }
}
