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
#include "ShopGenerator.h"

#include "core/Public_Dec.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "sales/common/SalesDocumentStore.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace quillora;

namespace {

constexpr int kLines = 30;
const QString kBenchLot = QStringLiteral("BENCHLOT");
const QDate kBillDate(2024, 9, 1);

// The first 30 bought items kept in stock.
QList<int> lineItems(db::Connection& c) {
    QList<int> items;
    for (auto rs = c.query(QStringLiteral("SELECT ItemCode FROM ITEM WHERE "
                                          "StockRequired = 1 AND ItemCode % 50 <> 25"
                                          " ORDER BY ItemCode LIMIT 30"));
         !rs.eof(); rs.moveNext())
        items << rs.getInt(0);
    if (items.size() < kLines)
        throw db::DbError(5, QStringLiteral("the database lacks 30 items: fill it "
                                            "with quillora-shopgen first"));
    return items;
}

// A lot of every line item in godown 1, inside the run's transaction.
void buyBenchLot(db::Connection& c, const QList<int>& items) {
    c.execute(QStringLiteral("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, "
                             "Supplier, PurchaseType, BranchCode,"
                             " FinYearCode) VALUES (?, ?, 0, 1, 1, 1)"),
              {kBenchLot, kBillDate});
    for (int i = 0; i < items.size(); ++i) {
        c.execute(QStringLiteral("INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, "
                                 "ItemCode, ItemRate, SaleRate,"
                                 " ItemQuantity, ItemType, SerialNo, BranchCode, FinYearCode)"
                                 " VALUES (?, ?, ?, 5, 8, 1000000, 1, ?, 1, 1)"),
                  {kBenchLot, kBillDate, items[i], i + 1});
        c.execute(QStringLiteral("INSERT INTO PURCHASEITEMSGODOWN (PurchaseNo, "
                                 "ItemCode, GodownCode, ItemQuantity,"
                                 " ItemRate, FinYearCode, BranchCode, ItemType) "
                                 "VALUES (?, ?, 1, 1000000, 5, 1, 1, 1)"),
                  {kBenchLot, items[i]});
    }
}

// 30 lines of 2 at 8: 480.00, VAT 5 % 24.00, net 504.00, a cash sale.
sales::SalesDocument benchBill(const QList<int>& items) {
    sales::SalesDocument d;
    d.autoNumber = true;
    d.header.SalesDate = kBillDate;
    d.header.Customer = d.customerAccountCode = 4000000;
    d.header.SalesTypeCode = sales::kCashSalesType;
    d.header.TotalPrice = d.header.TotalAmount = 480;
    d.header.TaxAmount = 24;
    d.header.TotalNetAmount = d.header.NetAmount = 504;
    for (int i = 0; i < kLines; ++i) {
        sales::SalesItemRow r;
        r.group = r.SerialNo = i + 1;
        r.ItemCode = items[i];
        r.PurchaseNo = kBenchLot;
        r.PurchaseFinYearCode = 1;
        r.PurchasePrice = 5;
        r.ItemQuantity = r.ItemFormatQuantity = 2;
        r.ItemRate = 8;
        r.ItemValue = 16;
        r.GodownCode = 1;
        d.items << r;
    }
    d.taxes << sales::TaxRow{1, 5, 24, QString(), 30};
    return d;
}

void signIn() {
    using namespace Public_Dec;
    gBranchCode = gFinYearCode = gUserCode = gCounterCode = 1;
    gSalesNumberGeneration = 1;
    gNegativeStockYN = false;
}

void BM_SaveThroughStore(benchmark::State& state, db::Connection* c) {
    signIn();
    const QList<int> items = lineItems(*c);
    const sales::SalesDocument bill = benchBill(items);
    c->begin();
    buyBenchLot(*c, items);
    bench::markRoundStart(*c);
    for (auto _ : state) {
        const sales::SaveOutcome out = sales::Save_SalesDocument(*c, bill, QStringLiteral("frmSales"));
        if (!out.saved) {
            state.SkipWithError(qPrintable(out.message + out.failure));
            break;
        }
        bench::undoRound(state, *c);
    }
    c->rollback();
}

// The invoice saved once, then read back whole: header, lines, godown, serial
// and tax rows, the godown rows tied to their lines.
void BM_OpenThroughStore(benchmark::State& state, db::Connection* c) {
    signIn();
    const QList<int> items = lineItems(*c);
    c->begin();
    buyBenchLot(*c, items);
    const sales::SaveOutcome out = sales::Save_SalesDocument(*c, benchBill(items), QStringLiteral("frmSales"));
    if (!out.saved)
        state.SkipWithError(qPrintable(out.message + out.failure));
    for (auto _ : state) {
        if (!out.saved)
            break;
        const auto d = sales::Load_SalesDocument(*c, out.number);
        if (!d || d->items.size() != kLines) {
            state.SkipWithError("the saved invoice did not load whole");
            break;
        }
        benchmark::DoNotOptimize(d);
    }
    c->rollback();
}

// The same rows, each insert prepared once and bound anew: the header, 30
// lines, 30 godown rows, the tax row, the four rows of the bill and the
// receipt, the settlement row and the action log; the two numbers taken by
// updating the counters.
void BM_SaveThroughPlainQSqlQuery(benchmark::State& state, db::Connection* c) {
    signIn();
    const QList<int> items = lineItems(*c);
    c->begin();
    buyBenchLot(*c, items);
    QSqlDatabase& qdb = c->database();
    const auto prepare = [&](const QString& sql) {
        QSqlQuery q(qdb);
        q.prepare(sql);
        return q;
    };
    QSqlQuery counter = prepare(QStringLiteral("UPDATE CODINGTRANS SET Sales = COALESCE(Sales, 0) + 1,"
                                               " SalesReceiptNumber = COALESCE(SalesReceiptNumber, 0) + 1"
                                               " WHERE BranchCode = 1 AND FinYearCode = 1 RETURNING Sales"));
    // Every row with every column the store writes, each value bound.
    const auto insert = [&](const char* table, const char* columns) {
        QStringList marks;
        for (qsizetype i = QString::fromLatin1(columns).count(QLatin1Char(',')); i >= 0; --i)
            marks << QStringLiteral("?");
        return prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(QLatin1String(table), QLatin1String(columns), marks.join(QLatin1Char(','))));
    };
    QSqlQuery header = insert(
        "SALES", "SalesNo, SalesDate, CustomerOrderNo, CustomerOrderDate, OurDCNumber, OurDCDate, Customer,"
                 " CustomerDisplayName, DeliveryMode, PaymentTerms, DocumentThrough, CreditDays, Counter, SalesMan,"
                 " DoctorCode, SalesType, TotalPrice, OfferCardCode, TotalCharges, RoundOffAmount, NetAmount,"
                 " UserCode, VATCategoryCode, SortSalesNo, DespatchAddress01, DespatchAddress02, DespatchAddress03,"
                 " DespatchAddress04, SalesTypeCode, ChequeDate, SalesTime, EntryTypeOut, BranchCode, FinYearCode,"
                 " DeductionAmount, TotalAmount, TaxAmount, TotalNetAmount, OrderFinYearCode, DCFinYearCode,"
                 " DespatchAddressCode, SalesTaxType, Supplier, SalesExciseType, SalesEntryType, ActualNo,"
                 " TransferToBranchCode, EntryBasedOn, DCBillable, DcReturnable");
    QSqlQuery line = insert(
        "SALESITEMS", "SalesNo, SalesDate, OrderNo, DCNo, Salesman, ItemCode, ItemNotes, BatchNo, ExpiryDate,"
                      " ItemQuantity, ItemRate, DiscountPercent, DiscountValue, TaxPercentage, ItemValue, UserCode,"
                      " SerialNo, ItemRateBeforeTax, PurchaseNo, PurchaseFinYearCode, ItemAddMethod, PurchasePrice,"
                      " TaxCode, FinYearCode, BranchCode, WarrantyType, WarrantyinMonths, ExciseDutyPercentage,"
                      " ExciseDutyAmount, CessPercentage, CessAmount, SHEPercentage, SHEAmount, Supplier, GodownCode,"
                      " ItemType, PurchaseItemType, ActualRate, ArrivedRate, ItemAssessableAmount, ItemAssessableRate,"
                      " ItemStockQuantity, ItemStockEffect, BasedOnNumber, BasedOnFinYearCode, BaseItemCode,"
                      " DraftModeSave, ItemFormatQuantity");
    QSqlQuery godown = insert(
        "SALESITEMSGODOWN", "SalesNo, ItemCode, GodownCode, ItemQuantity, BatchNo, ItemRate, PurchaseNo, PurchasePrice,"
                            " Supplier, FinYearCode, BranchCode, PurchaseFinYearCode, ItemType, PurchaseItemType,"
                            " ItemStockQuantity, ItemStockEffect, DraftModeSave");
    QSqlQuery tax =
        insert("SALESTAXITEMS", "SalesNo, TaxCode, TaxPercentage, TaxValue, TaxText, BranchCode, FinYearCode");
    QSqlQuery voucher = prepare(QStringLiteral("INSERT INTO ACCOUNTENTRY (VoucherNumber, VoucherDate, "
                                               "DebitCode, CreditCode, DebitAmount, CreditAmount,"
                                               " VoucherMode, FinYearCode, BranchCode, VoucherType, "
                                               "ActualNo) VALUES (?,?,?,?,?,?,1,1,1,?,?)"));
    QSqlQuery settle = prepare(QStringLiteral("INSERT INTO ACCOUNTENTRYITEMS (VoucherNumber, "
                                              "PartyCode, ReferenceNumber, ReferenceFinYearCode,"
                                              " ReferenceAmount, FinYearCode, BranchCode, "
                                              "VoucherType) VALUES (?,4000000,?,1,504,1,1,13)"));
    QSqlQuery log = prepare(QStringLiteral("INSERT INTO USERACTIONS (UserCode, UserAction, ActionDateTime, "
                                           "RefNumber,"
                                           " FormName, FinYearCode, BranchCode) VALUES (1,2,?,?,'frmSales',1,1)"));
    const auto run = [&](QSqlQuery& q, const QVariantList& values) {
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        if (!q.exec())
            state.SkipWithError(qPrintable(q.lastError().text()));
    };
    int n = 0;
    bench::markRoundStart(*c);
    for (auto _ : state) {
        run(counter, {});
        counter.next();
        const qint64 actual = counter.value(0).toLongLong();
        const QString no = QStringLiteral("RAW%1").arg(++n), receipt = QStringLiteral("RAWR%1").arg(n);
        const QDateTime now = QDateTime::currentDateTime();
        run(header, {no,
                     kBillDate,
                     "",
                     QDate(1900, 1, 1),
                     "",
                     kBillDate,
                     4000000,
                     "",
                     "",
                     "",
                     "",
                     0,
                     1,
                     0,
                     0,
                     1,
                     480,
                     0,
                     0,
                     0,
                     504,
                     1,
                     2,
                     actual,
                     "",
                     "",
                     "",
                     "",
                     1,
                     now.date(),
                     now.time().toString(QStringLiteral("HH:mm:ss")),
                     0,
                     1,
                     1,
                     0,
                     480,
                     24,
                     504,
                     0,
                     0,
                     0,
                     0,
                     0,
                     0,
                     1,
                     actual,
                     0,
                     0,
                     0,
                     0});
        for (int i = 0; i < kLines; ++i) {
            run(line, {no,        kBillDate, "",  "",  0,   items[i], "", "",    QDate(1900, 1, 1),
                       2.0,       8.0,       0.0, 0.0, 0.0, 16.0,     1,  i + 1, 0.0,
                       kBenchLot, 1,         0,   5.0, 0,   1,        1,  0,     0,
                       0.0,       0.0,       0.0, 0.0, 0.0, 0.0,      0,  1,     1,
                       1,         0.0,       0.0, 0.0, 0.0, 0.0,      1,  "",    0,
                       0,         0,         2.0});
            run(godown, {no, items[i], 1, 2.0, "", 8.0, kBenchLot, 5.0, 0, 1, 1, 1, 1, 1, 0.0, 1, 0});
        }
        run(tax, {no, 1, 5.0, 24.0, "", 1, 1});
        for (const QVariantList& v : {QVariantList{no, kBillDate, 4000000, 0, 504.0, 0.0, 5, actual},
                                      QVariantList{no, kBillDate, 4000000, 30, 0.0, 24.0, 5, actual},
                                      QVariantList{no, kBillDate, 4000000, 2, 0.0, 480.0, 5, actual},
                                      QVariantList{receipt, kBillDate, 1, 0, 504.0, 0.0, 13, actual},
                                      QVariantList{receipt, kBillDate, 1, 4000000, 0.0, 504.0, 13, actual}})
            run(voucher, v);
        run(settle, {receipt, no});
        run(log, {QDateTime::currentDateTime(), no});
        bench::undoRound(state, *c);
    }
    c->rollback();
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
        for (auto [name, c] : {std::pair{"full", &full}, std::pair{"empty", &empty}}) {
            benchmark::RegisterBenchmark((std::string("SaveInvoice/store/") + name).c_str(), BM_SaveThroughStore, c)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((std::string("SaveInvoice/plain/") + name).c_str(),
                                         BM_SaveThroughPlainQSqlQuery, c)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((std::string("OpenInvoice/store/") + name).c_str(), BM_OpenThroughStore, c)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "save_bench: %s\n", qPrintable(e.description()));
        return 1;
    }
}
