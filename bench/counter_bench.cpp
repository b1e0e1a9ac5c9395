// The counter bill window at the speed of a scanner, on the generated year:
//   counter_bench --engine sqlite|postgres --database NAME [Google Benchmark flags]
// NAME is a database filled by quillora-shopgen. The bench gives it the item of the lot benchmark
// (50 open lots of 2, bought over year 1 in godowns 1 and 2 of branch 1, made afresh on every run) and
// signs the administrator in at branch 1 on the last day of year 1, the price look-up on, the counter
// selling out of default godown 1, each scan adding one unit.
//   CounterOpen: the window opened as the menu opens it, shown, until the item box has the focus.
//   CounterScan: the item's code typed key by key into the strip and Enter, the way a scanner is a
//                keyboard, until the line is in the grid with its lots taken and the window painted;
//                the bill already holds three scans of the item, from the oldest lots of the godown.
// Times are wall-clock; the first open of the process is reported apart (firstOpenMs), the fonts
// and styles of a window loaded once per program.
#include "BenchDb.h"
#include "BenchLots.h"

#include "core/Public_Dec.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/counter/frmSalesPOS.h"
#include "sales/invoice/modInvoice.h"
#include "support/TestDb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace quillora;
namespace line = modInvoice::line;

namespace {

constexpr int kCounterLots = 50;
constexpr double kCounterPerLot = 2;
constexpr int kEarlierScans = 3;

void signInAtTheCounter() {
    using namespace Public_Dec;
    test::signInAdministrator();
    gWorkingDate = QDate(2025, 3, 31);
    gFinYearStartDate = QDate(2024, 4, 1);
    gFinYearEndDate = gWorkingDate;
    gPriceLookUpYN = true;
    gCounterCode = 1;
}

// Opens the window as the menu does and waits until the cashier can scan.
frmSalesPOS& openCounter() {
    auto& w = ui::WindowRegistry::single<frmSalesPOS>();
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    for (int spin = 0; spin < 1000 && !w.txtItemRefNo->hasFocus(); ++spin)
        QCoreApplication::processEvents();
    if (!w.txtItemRefNo->hasFocus())
        throw db::DbError(5, QStringLiteral("the counter window did not give the item box the focus"));
    return w;
}

void closeCounter(frmSalesPOS& w) {
    ui::WindowRegistry::forget(&w);
    delete &w;
}

void press(QWidget* box, int key, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(box, &up);
}

// What the bill holds of the item, over all its rows.
double billed(const frmSalesPOS& w) {
    double sum = 0;
    for (int r = 1; r < w.grdItem->Rows(); ++r)
        if (w.grdItem->TextMatrix(r, line::ItemId) == bench::kLotItemRef)
            sum += w.grdItem->TextMatrix(r, line::Quantity).toDouble();
    return sum;
}

// The scanner types the code and Enter into the item box; returns once the line holds one more.
bool scan(frmSalesPOS& w) {
    const double before = billed(w);
    w.txtItemRefNo->setFocus();
    QCoreApplication::processEvents();
    for (const QChar ch : bench::kLotItemRef)
        press(w.txtItemRefNo, ch.toUpper().unicode(), QString(ch));
    press(w.txtItemRefNo, Qt::Key_Return, QStringLiteral("\r"));
    for (int spin = 0; spin < 1000 && billed(w) < before + 1; ++spin)
        QCoreApplication::processEvents();
    QCoreApplication::processEvents(); // the grid painted
    return billed(w) == before + 1;
}

void BM_CounterOpen(benchmark::State& state) {
    for (auto _ : state) {
        auto& w = openCounter();
        state.PauseTiming();
        closeCounter(w);
        state.ResumeTiming();
    }
}

void BM_CounterScan(benchmark::State& state) {
    auto& w = openCounter();
    w.mAutoQuantityYN = true; // the scanning counter's setting: a scan adds a line of one
    const auto startBill = [&] {
        w.btnNew_Click();
        for (int i = 0; i < kEarlierScans; ++i)
            if (!scan(w))
                return false;
        return true;
    };
    bool ok = startBill();
    qint64 lotRows = 0;
    for (auto _ : state) {
        if (!ok || !scan(w)) {
            state.SkipWithError("a scan did not add its line");
            break;
        }
        state.PauseTiming();
        lotRows += w.lvwDupItem->count();
        ok = startBill();
        state.ResumeTiming();
    }
    state.counters["lotRowsOnBill"] = benchmark::Counter(double(lotRows), benchmark::Counter::kAvgIterations);
    closeCounter(w);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    try {
        const auto settings = bench::targetFromArgs(app.arguments());
        Public_Dec::gConnectionSettings = settings;
        Public_Dec::gADOConnection.open(settings);
        if (Public_Dec::gADOConnection.scalar(QStringLiteral("SELECT COUNT(*) FROM SALESITEMSGODOWN")).toInt() == 0)
            throw db::DbError(5, QStringLiteral("%1 holds no sales: fill it with quillora-shopgen first")
                                     .arg(settings.describe()));
        bench::makeLotItem(Public_Dec::gADOConnection, kCounterLots, kCounterPerLot);
        signInAtTheCounter();
        QElapsedTimer first;
        first.start();
        closeCounter(openCounter());
        const double firstOpenMs = double(first.nsecsElapsed()) / 1e6;
        benchmark::AddCustomContext("firstOpenMs", std::to_string(firstOpenMs));
        benchmark::RegisterBenchmark("CounterOpen", BM_CounterOpen)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RegisterBenchmark("CounterScan/50lots", BM_CounterScan)->Unit(benchmark::kMillisecond)->UseRealTime();
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        Public_Dec::gADOConnection.close(); // before the program's exit takes the SQL drivers away
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "counter_bench: %s\n", qPrintable(e.description()));
        Public_Dec::gADOConnection.close();
        return 1;
    }
}
