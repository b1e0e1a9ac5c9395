// How fast the stock views answer, on the generated shop and on an empty year next to it:
//   stock_bench --engine sqlite|postgres --database NAME [--plans] [Google Benchmark flags]
// NAME is a database filled by quillora-shopgen; the empty year (the same masters, no documents)
// is made beside it as NAME_empty on every run. Each single-item query is measured on items with
// lots and on items never bought, in both years: an item never bought must cost no more on the full
// year than on the empty one, since a query for one item reads that item's rows only. Beside the
// views read directly, the statements a keyed sales line runs are measured as the sales module builds
// them (the lots of the line in a godown and of the item, the godown stock, the rate list and the
// batch grid), signed in at branch 1. Times are
// wall-clock (on PostgreSQL the work is the server's). --plans prints instead the plan of each
// single-item query for an item without lots on the full year.
#include "BenchDb.h"

#include "core/Public_Dec.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "sales/common/modGodown.h"
#include "sales/common/modSales.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <vector>

using namespace quillora;

namespace {

// An item a single-item query asks for, with the sale rate its reader filters on and a godown of
// the signed-in branch (one holding its lots, when it has any).
struct Sample {
    int item;
    double saleRate;
    int godown;
};

// The items the single-item queries cycle through: plain items, and items kept by batch.
struct Samples {
    std::vector<Sample> items, batchItems;
};

// Items with lots, at the sale rate of one of their lots; or items never bought, at their master
// sale rate (the rate the master-price reader asks for).
std::vector<Sample> samples(db::Connection& c, bool batches, bool withLots) {
    const QString godown = QStringLiteral(
        "COALESCE((SELECT MIN(G.GodownCode) FROM PURCHASEITEMSGODOWN G WHERE G.ItemCode = I.ItemCode"
        " AND G.BranchCode = 1), (SELECT MIN(GodownCode) FROM GODOWNMASTER)) AS GodownCode");
    const QString sql =
        withLots ? QStringLiteral("SELECT I.ItemCode, MAX(L.SaleRate) AS SaleRate, %1 FROM ITEM I "
                                  "JOIN PURCHASEITEMS L ON L.ItemCode = I.ItemCode "
                                  "WHERE I.ItemBatchSerial = ? GROUP BY I.ItemCode ORDER BY I.ItemCode LIMIT 200")
                       .arg(godown)
                 : QStringLiteral("SELECT I.ItemCode, I.SaleRate, %1 FROM ITEM I WHERE I.ItemBatchSerial = ? AND NOT "
                                  "EXISTS (SELECT 1 FROM PURCHASEITEMSGODOWN G WHERE G.ItemCode = I.ItemCode) "
                                  "ORDER BY I.ItemCode LIMIT 200")
                       .arg(godown);
    auto rs = c.query(sql, {batches ? 1 : 0});
    std::vector<Sample> out;
    for (; !rs.eof(); rs.moveNext())
        out.push_back({rs.getInt("ItemCode"), rs.getDouble("SaleRate"), rs.getInt("GodownCode")});
    return out;
}

Samples samples(db::Connection& c, bool withLots) {
    return {samples(c, false, withLots), samples(c, true, withLots)};
}

// The single-item queries as their readers run them: the stock views read directly, and the
// statements a keyed sales line runs (signed in at branch 1).
struct Query {
    const char* name;
    std::function<modSales::StockQuery(const Sample&)> build;
    bool batchItems; // asked for items kept by batch
};

modSales::StockQuery plain(const char* sql, const Sample& s, bool withRate) {
    modSales::StockQuery q{QLatin1String(sql), {s.item}};
    if (withRate)
        q.params << s.saleRate;
    return q;
}

std::vector<Query> singleItemQueries() {
    return {
        {"ItemLotsAtRate",
         [](const Sample& s) {
             return plain("SELECT Stock, SaleRate, PurchaseNo, ItemRate FROM VW_PurchaseStock WHERE ItemCode = ? "
                          "AND SaleRate = ? ORDER BY PurchaseDate, PurchaseNo",
                          s, true);
         },
         false},
        {"ItemBatches",
         [](const Sample& s) {
             return plain("SELECT BatchNo, ExpiryDate, Stock, SaleRate FROM VW_ItemStockBatch WHERE ItemCode = ? "
                          "ORDER BY ExpiryDate",
                          s, false);
         },
         true},
        {"ItemStockPerGodown",
         [](const Sample& s) { return plain("SELECT GodownCode, Stock FROM Vw_GodownWiseStock WHERE ItemCode = ?", s, false); },
         false},
        {"ItemStockInHand",
         [](const Sample& s) { return plain("SELECT Stock FROM Vw_ItemStockAbstract WHERE ItemCode = ?", s, false); },
         false},
        // What a keyed sales line runs.
        {"LineLotsInGodown",
         [](const Sample& s) {
             return modSales::Make_PriceQry_Godown({}, s.item, s.saleRate, s.godown, QString(), true, false, 0,
                                                   QString(), QString());
         },
         false},
        {"LineLotsOfItem", [](const Sample& s) { return modSales::Make_PurchaseStockQry(s.item, s.saleRate); }, false},
        {"GodownStock",
         [](const Sample& s) {
             return modGodown::GodownStockQuery(s.godown, s.item, QString(), false, QString(), 0, 0);
         },
         false},
        {"RateList", [](const Sample& s) { return modSales::RateListQuery(s.item); }, false},
        {"BatchGrid", [](const Sample& s) { return modSales::BatchListQuery(s.item, QString(), 1); }, true},
    };
}

void run(benchmark::State& state, db::Connection& c, const Query& q, const std::vector<Sample>& items) {
    size_t i = 0;
    qint64 rows = 0;
    for (auto _ : state) {
        const modSales::StockQuery built = q.build(items[i++ % items.size()]);
        rows += c.query(built.sql, built.params).RecordCount();
    }
    state.counters["rows"] = benchmark::Counter(double(rows), benchmark::Counter::kAvgIterations);
}

// Names read Query/year/lots (items with lots) or Query/year/nolots (items never bought).
void registerAll(const char* year, db::Connection& c, const Samples& withLots, const Samples& withoutLots) {
    static const std::vector<Query> queries = singleItemQueries();
    for (const Query& q : queries)
        for (const auto& [kind, samples] : {std::pair{"lots", &withLots}, std::pair{"nolots", &withoutLots}}) {
            const std::vector<Sample>& items = q.batchItems ? samples->batchItems : samples->items;
            benchmark::RegisterBenchmark((std::string(q.name) + "/" + year + "/" + kind).c_str(),
                                         [&c, &q, &items](benchmark::State& st) { run(st, c, q, items); })
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    benchmark::RegisterBenchmark((std::string("AllItemsStock/") + year).c_str(),
                                 [&c](benchmark::State& st) {
                                     for (auto _ : st)
                                         benchmark::DoNotOptimize(
                                             c.query(QStringLiteral("SELECT ItemCode, Stock FROM Vw_ItemStockAbstract"))
                                                 .RecordCount());
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// EXPLAIN cannot be prepared on PostgreSQL: it runs as plain text, the sample's numbers written into it.
void printPlans(db::Connection& c, const Samples& withoutLots) {
    const QString explain = c.dialect().isSQLite() ? QStringLiteral("EXPLAIN QUERY PLAN ") : QStringLiteral("EXPLAIN ");
    for (const Query& q : singleItemQueries()) {
        const Sample& s = (q.batchItems ? withoutLots.batchItems : withoutLots.items).front();
        const modSales::StockQuery built = q.build(s);
        QString sql = built.sql;
        for (const QVariant& value : built.params) {
            const QString text = value.typeId() == QMetaType::QString ? QLatin1Char('\'') + value.toString() + QLatin1Char('\'')
                                                                       : value.toString();
            sql.replace(sql.indexOf(QLatin1Char('?')), 1, text);
        }
        std::printf("%s, item %d:\n", q.name, s.item);
        QSqlQuery plan(c.database());
        if (!plan.exec(explain + sql))
            throw db::DbError(5, plan.lastError().text());
        while (plan.next())
            std::printf("  %s\n", qPrintable(plan.value(plan.record().count() - 1).toString()));
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Public_Dec::gBranchCode = 1;
    Public_Dec::gFinYearCode = 1;
    try {
        const auto fullSettings = bench::targetFromArgs(app.arguments());
        const auto emptySettings = bench::sibling(fullSettings, QStringLiteral("_empty"));
        db::Connection full, empty;
        full.open(fullSettings);
        // The empty year asks for the same items and rates as the full one.
        const Samples withLots = samples(full, true), withoutLots = samples(full, false);
        for (const auto* list : {&withLots.items, &withLots.batchItems, &withoutLots.items, &withoutLots.batchItems})
            if (list->empty())
                throw db::DbError(5, QStringLiteral("%1 lacks items with and without lots: fill it with "
                                                    "quillora-shopgen first")
                                         .arg(fullSettings.describe()));
        if (app.arguments().contains(QStringLiteral("--plans"))) {
            printPlans(full, withoutLots);
            return 0;
        }

        bench::makeEmptyYear(full, emptySettings, empty);

        registerAll("full", full, withLots, withoutLots);
        registerAll("empty", empty, withLots, withoutLots);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "stock_bench: %s\n", qPrintable(e.description()));
        return 1;
    }
}
