// How long a keyed sales line takes to be spread over lots, on the generated year:
//   lot_allocation_bench --engine sqlite|postgres --database NAME [Google Benchmark flags]
// NAME is a database filled by quillora-shopgen. The bench gives it one item of its own with 50 open
// lots of 2 each, bought over the year in godowns 1 and 2 of branch 1 (made afresh on every run), and
// a sales window whose other lines already take the three oldest lots. One iteration allocates a
// 10-unit line the way the invoice does: the item's lots read, what the window takes of each, the plan,
// and the booking of the line with its lot rows and godown rows (the grid line is a plain row here; the
// invoice's own line writer adds its tax and free items). Times are wall-clock, signed in at branch 1.
#include "BenchDb.h"
#include "BenchLots.h"

#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"
#include "sales/common/modLotAllocation.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace quillora;
namespace alloc = modLotAllocation;

namespace {

constexpr int kBenchItem = bench::kLotItem;
constexpr int kLots = 50;
constexpr double kPerLot = 2, kLine = 10;

// A sales window's grid and lists, as the invoice lays them out.
struct Window {
    ui::FlexGrid grdItem;
    ui::ListView lvwDupItem, lvwGodownItems;
    modSales::SalesWindow w;
    int baseRows = 0, baseLots = 0, baseGodowns = 0;

    Window() {
        grdItem.setCols(46);
        grdItem.setRows(1);
        for (int c = 0; c <= 20; ++c)
            lvwDupItem.addColumnHeader(QString::number(c), 600);
        for (int c = 0; c <= 14; ++c)
            lvwGodownItems.addColumnHeader(QString::number(c), 600);
        w.grdItem = &grdItem;
        w.lvwDupItem = &lvwDupItem;
    }
    short writeLine(const alloc::PlannedLine& l) {
        const int r = grdItem.Rows();
        grdItem.setRows(r + 1);
        grdItem.setTextMatrix(r, 1, QString::number(kBenchItem));
        grdItem.setTextMatrix(r, 11, alloc::Shown_Quantity(l.quantity));
        grdItem.setTextMatrix(r, 12, QString::number(l.rate, 'f', 2));
        grdItem.setTextMatrix(r, 22, QString::number(r));
        return short(r);
    }
    // The line's allocation, as the invoice runs it.
    void allocate(double quantity) {
        alloc::Request request;
        request.shares = {{0, quantity}};
        request.lineRate = 85;
        const auto lots = alloc::Read_Lots({kBenchItem});
        const auto plan = alloc::Plan_Allocation(
            request, lots, [&](const alloc::Lot& lot) { return alloc::Get_FormQtyGodown(w, kBenchItem, lot, 0); });
        if (plan.shortfall() > 0)
            throw db::DbError(5, QStringLiteral("the bench item lacks stock"));
        alloc::Book_Plan(w, lvwGodownItems, plan, {kBenchItem}, [this](const auto& l) { return writeLine(l); },
                         {{&grdItem}, {&lvwDupItem, &lvwGodownItems}});
    }
    void keepAsBase() {
        baseRows = grdItem.Rows();
        baseLots = lvwDupItem.count();
        baseGodowns = lvwGodownItems.count();
    }
    void backToBase() {
        grdItem.setRows(baseRows);
        while (lvwDupItem.count() > baseLots)
            lvwDupItem.removeListItem(lvwDupItem.count());
        while (lvwGodownItems.count() > baseGodowns)
            lvwGodownItems.removeListItem(lvwGodownItems.count());
    }
};

void BM_AllocateTenUnitLine(benchmark::State& state) {
    Window win;
    Public_Dec::Is_SubQty(kBenchItem);
    for (int i = 0; i < 3; ++i) // the other lines: the three oldest lots
        win.allocate(kPerLot);
    win.keepAsBase();
    qint64 lotRows = 0;
    for (auto _ : state) {
        win.allocate(kLine);
        state.PauseTiming();
        lotRows += win.lvwDupItem.count() - win.baseLots;
        win.backToBase();
        state.ResumeTiming();
    }
    state.counters["lotRows"] = benchmark::Counter(double(lotRows), benchmark::Counter::kAvgIterations);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Public_Dec::gBranchCode = 1;
    Public_Dec::gFinYearCode = 1;
    try {
        const auto settings = bench::targetFromArgs(app.arguments());
        Public_Dec::gADOConnection.open(settings);
        if (Public_Dec::gADOConnection.scalar(QStringLiteral("SELECT COUNT(*) FROM SALESITEMSGODOWN")).toInt() == 0)
            throw db::DbError(5, QStringLiteral("%1 holds no sales: fill it with quillora-shopgen first")
                                     .arg(settings.describe()));
        bench::makeLotItem(Public_Dec::gADOConnection, kLots, kPerLot);
        benchmark::RegisterBenchmark("AllocateTenUnitLine/50lots", BM_AllocateTenUnitLine)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "lot_allocation_bench: %s\n", qPrintable(e.description()));
        return 1;
    }
}
