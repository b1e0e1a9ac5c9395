// Saving a 30-line cash invoice through the sales document store (number and
// receipt number drawn, every row written, the stock of the lines' items locked
// and each lot re-checked, the voucher and the receipt), against the plain
// inserts of the same rows through QSqlQuery, on the generated year and on an
// empty year of the same masters beside it:
//   save_bench --engine sqlite|postgres --database NAME [Google Benchmark
//   flags]
// NAME is a database filled by quillora-shopgen; NAME_empty is made beside it
// on every run. Each run buys the 30 items a lot of its own, and everything it
// writes is rolled back at its end, so the generated year is left as it was
// (the commit itself is therefore not measured, on either side). Each save is
// undone before the next, outside the timing, so that every save meets the
// same shop: otherwise each save would re-check lots that the run's own
// earlier saves drew on, and cost more the longer the run. Opening the saved
// 30-line invoice again through the store is measured beside them.
#include "BenchDb.h"
#include "BenchRound.h"
#include "BenchSave.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "sales/common/SalesDocumentStore.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace quillora;

namespace {

// 30 lines of 2 at 8: 480.00, VAT 5 % 24.00, net 504.00, a cash sale.
const bench::BenchSale kInvoice{.lines = 30,
                                .date = QDate(2024, 9, 1),
                                .lot = QStringLiteral("BENCHLOT"),
                                .form = QStringLiteral("frmSales"),
                                .plainPrefix = QStringLiteral("RAW")};

void BM_SaveThroughStore(benchmark::State& state, db::Connection* c) {
    bench::saveSaleThroughStore(state, *c, kInvoice);
}

// The invoice saved once, then read back whole: header, lines, godown, serial
// and tax rows, the godown rows tied to their lines.
void BM_OpenThroughStore(benchmark::State& state, db::Connection* c) {
    bench::signInToSell();
    const QList<int> items = bench::saleItems(*c, kInvoice);
    c->begin();
    bench::buySaleLot(*c, kInvoice, items);
    const sales::SaveOutcome out = sales::Save_SalesDocument(*c, bench::saleDocument(kInvoice, items), kInvoice.form);
    if (!out.saved)
        state.SkipWithError(qPrintable(out.message + out.failure));
    for (auto _ : state) {
        if (!out.saved)
            break;
        const auto d = sales::Load_SalesDocument(*c, out.number);
        if (!d || d->items.size() != kInvoice.lines) {
            state.SkipWithError("the saved invoice did not load whole");
            break;
        }
        benchmark::DoNotOptimize(d);
    }
    c->rollback();
}

// The same rows through plain QSqlQuery.
void BM_SaveThroughPlainQSqlQuery(benchmark::State& state, db::Connection* c) {
    bench::savePlainSale(state, *c, kInvoice);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        const auto fullSettings = bench::targetFromArgs(app.arguments());
        const auto emptySettings = bench::sibling(fullSettings, QStringLiteral("_empty"));
        db::Connection full, empty;
        full.open(fullSettings);
        bench::makeEmptyYear(full, emptySettings, empty);
        bench::registerOnBothYears(full, empty,
                                   {{"SaveInvoice/store", BM_SaveThroughStore},
                                    {"SaveInvoice/plain", BM_SaveThroughPlainQSqlQuery},
                                    {"OpenInvoice/store", BM_OpenThroughStore}});
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "save_bench: %s\n", qPrintable(e.description()));
        return 1;
    }
}
