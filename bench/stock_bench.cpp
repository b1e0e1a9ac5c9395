// How fast the stock views answer, on the generated shop and on an empty year next to it:
//   stock_bench --engine sqlite|postgres --database NAME [Google Benchmark flags]
// NAME is a database filled by quillora-shopgen; the empty year (the same masters, no documents)
// is made beside it as NAME_empty on every run.
#include "BenchDb.h"
#include "ShopGenerator.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

using namespace quillora;

namespace {

// The items the single-item queries cycle through, with what their readers filter on.
struct Sample {
    int item;
    double saleRate;
};

// Items bought in both branches, so every query finds lots; batch items for the batch query.
std::vector<Sample> samples(db::Connection& c, bool batches) {
    auto rs = c.query(QStringLiteral("SELECT I.ItemCode, MAX(L.SaleRate) AS SaleRate FROM ITEM I "
                                     "JOIN PURCHASEITEMS L ON L.ItemCode = I.ItemCode "
                                     "WHERE I.ItemBatchSerial = ? GROUP BY I.ItemCode ORDER BY I.ItemCode LIMIT 200"),
                      {batches ? 1 : 0});
    std::vector<Sample> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back({rs.getInt("ItemCode"), rs.getDouble("SaleRate")});
    return out;
}

void run(benchmark::State& state, db::Connection& c, const QString& sql, const std::vector<Sample>& items,
         bool withRate) {
    size_t i = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        const Sample& s = items[i++ % items.size()];
        db::Params params{s.item};
        if (withRate)
            params << s.saleRate;
        rows += c.query(sql, params).RecordCount();
    }
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}

void registerAll(const char* year, db::Connection& c, const std::vector<Sample>& lots,
                 const std::vector<Sample>& batches) {
    const auto add = [&](const char* name, QString sql, const std::vector<Sample>& items, bool withRate) {
        benchmark::RegisterBenchmark((std::string(name) + "/" + year).c_str(),
                                     [&c, sql, &items, withRate](benchmark::State& st) { run(st, c, sql, items, withRate); })
            ->Unit(benchmark::kMillisecond);
    };
    add("ItemLotsAtRate",
        QStringLiteral("SELECT Stock, SaleRate, PurchaseNo, ItemRate FROM VW_PurchaseStock WHERE ItemCode = ? "
                       "AND SaleRate = ? ORDER BY PurchaseDate, PurchaseNo"),
        lots, true);
    add("ItemBatches",
        QStringLiteral("SELECT BatchNo, ExpiryDate, Stock, SaleRate FROM VW_ItemStockBatch WHERE ItemCode = ? "
                       "ORDER BY ExpiryDate"),
        batches, false);
    add("ItemStockPerGodown", QStringLiteral("SELECT GodownCode, Stock FROM Vw_GodownWiseStock WHERE ItemCode = ?"),
        lots, false);
    add("ItemStockInHand", QStringLiteral("SELECT Stock FROM Vw_ItemStockAbstract WHERE ItemCode = ?"), lots, false);
    benchmark::RegisterBenchmark((std::string("AllItemsStock/") + year).c_str(),
                                 [&c](benchmark::State& st) {
                                     for (auto _ : st)
                                         benchmark::DoNotOptimize(
                                             c.query(QStringLiteral("SELECT ItemCode, Stock FROM Vw_ItemStockAbstract"))
                                                 .RecordCount());
                                 })
        ->Unit(benchmark::kMillisecond);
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
        const int items = full.scalar(QStringLiteral("SELECT COUNT(*) FROM ITEM")).toInt();
        bench::recreate(emptySettings);
        empty.open(emptySettings);
        auto size = bench::ShopSize::scaled(double(items) / bench::ShopSize().items);
        size.items = items;
        bench::generateShop(empty, size, 20240401, true);

        // The empty year asks for the same items and rates as the full one.
        const auto lots = samples(full, false), batches = samples(full, true);
        if (lots.empty() || batches.empty())
            throw db::DbError(5, QStringLiteral("%1 holds no purchases: fill it with quillora-shopgen first")
                                     .arg(fullSettings.describe()));
        registerAll("full", full, lots, batches);
        registerAll("empty", empty, lots, batches);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "stock_bench: %s\n", qPrintable(e.description()));
        return 1;
    }
}
