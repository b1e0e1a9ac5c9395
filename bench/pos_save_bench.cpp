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
#include "BenchRound.h"
#include "ShopGenerator.h"

#include "core/Public_Dec.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "sales/common/SalesDocumentStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <latch>
#include <thread>

using namespace quillora;

namespace {

constexpr int kPosLines = 10;
const QString kPosBenchLot = QStringLiteral("POSBENCHLOT");
const QDate kPosBillDate(2024, 9, 2);

// The first ten bought items kept in stock.
QList<int> posLineItems(db::Connection& c) {
    QList<int> items;
    for (auto rs = c.query(QStringLiteral("SELECT ItemCode FROM ITEM WHERE "
                                          "StockRequired = 1 AND ItemCode % 50 <> 25"
                                          " ORDER BY ItemCode LIMIT 10"));
         !rs.eof(); rs.moveNext())
        items << rs.getInt(0);
    if (items.size() < kPosLines)
        throw db::DbError(5, QStringLiteral("the database lacks 10 items: fill it "
                                            "with quillora-shopgen first"));
    return items;
}

// A lot of every line item in godown 1.
void buyPosBenchLot(db::Connection& c, const QList<int>& items) {
    c.execute(QStringLiteral("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, "
                             "Supplier, PurchaseType, BranchCode,"
                             " FinYearCode) VALUES (?, ?, 0, 1, 1, 1)"),
              {kPosBenchLot, kPosBillDate});
    for (int i = 0; i < items.size(); ++i) {
        c.execute(QStringLiteral("INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, "
                                 "ItemCode, ItemRate, SaleRate,"
                                 " ItemQuantity, ItemType, SerialNo, BranchCode, FinYearCode)"
                                 " VALUES (?, ?, ?, 5, 8, 1000000, 1, ?, 1, 1)"),
                  {kPosBenchLot, kPosBillDate, items[i], i + 1});
        c.execute(QStringLiteral("INSERT INTO PURCHASEITEMSGODOWN (PurchaseNo, "
                                 "ItemCode, GodownCode, ItemQuantity,"
                                 " ItemRate, FinYearCode, BranchCode, ItemType) "
                                 "VALUES (?, ?, 1, 1000000, 5, 1, 1, 1)"),
                  {kPosBenchLot, items[i]});
    }
}

// 10 lines of 2 at 8: 160.00, VAT 5 % 8.00, net 168.00, paid in cash (200
// handed over).
sales::SalesDocument posBenchBill(const QList<int>& items) {
    sales::SalesDocument d;
    d.counterBill = true;
    d.autoNumber = true;
    d.header.SalesDate = kPosBillDate;
    d.header.Customer = d.customerAccountCode = 4000000;
    d.header.SalesTypeCode = sales::kCashSalesType;
    d.header.TotalPrice = d.header.TotalAmount = 160;
    d.header.TaxAmount = 8;
    d.header.TotalNetAmount = d.header.NetAmount = d.header.ReceivedAmount = d.header.CashAmount = 168;
    d.header.CurrencyReceived = 200;
    d.header.BalanceToPay = 32;
    for (int i = 0; i < kPosLines; ++i) {
        sales::SalesItemRow r;
        r.group = r.SerialNo = i + 1;
        r.ItemCode = items[i];
        r.PurchaseNo = kPosBenchLot;
        r.PurchaseFinYearCode = 1;
        r.PurchasePrice = 5;
        r.ItemQuantity = r.ItemFormatQuantity = 2;
        r.ItemRate = 8;
        r.ItemValue = 16;
        r.GodownCode = 1;
        d.items << r;
    }
    d.taxes << sales::TaxRow{1, 5, 8, QString(), 30};
    return d;
}

void posSignIn() {
    using namespace Public_Dec;
    gBranchCode = gFinYearCode = gUserCode = gCounterCode = 1;
    gSalesNumberGeneration = 1;
    gNegativeStockYN = false;
}

void BM_SaveCounterBill(benchmark::State& state, db::Connection* c) {
    posSignIn();
    const QList<int> items = posLineItems(*c);
    const sales::SalesDocument bill = posBenchBill(items);
    c->begin();
    buyPosBenchLot(*c, items);
    bench::markRoundStart(*c);
    for (auto _ : state) {
        const sales::SaveOutcome out = sales::Save_SalesDocument(*c, bill, QStringLiteral("frmSalesPOS"));
        if (!out.saved) {
            state.SkipWithError(qPrintable(out.message + out.failure));
            break;
        }
        bench::undoRound(state, *c);
    }
    c->rollback();
}

// The same rows, each insert prepared once and bound anew: the header with the
// counter's columns, 10 lines, 10 godown rows, the tax row, the three rows of
// the journal and the two of the receipt, the settlement row and the action
// log; the two numbers taken by updating the counters. Each bill is undone
// before the next, as on the store's side, so that both sides write into the
// same pages of the same tables.
void BM_SaveCounterBillPlain(benchmark::State& state, db::Connection* c) {
    posSignIn();
    const QList<int> items = posLineItems(*c);
    c->begin();
    buyPosBenchLot(*c, items);
    QSqlDatabase& qdb = c->database();
    const auto prepare = [&](const QString& sql) {
        QSqlQuery q(qdb);
        q.prepare(sql);
        return q;
    };
    const auto insert = [&](const char* table, const char* columns) {
        QStringList marks;
        for (qsizetype i = QString::fromLatin1(columns).count(QLatin1Char(',')); i >= 0; --i)
            marks << QStringLiteral("?");
        return prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(QLatin1String(table), QLatin1String(columns), marks.join(QLatin1Char(','))));
    };
    QSqlQuery counter = prepare(QStringLiteral("UPDATE CODINGTRANS SET Sales = COALESCE(Sales, 0) + 1,"
                                               " SalesReceiptNumber = COALESCE(SalesReceiptNumber, 0) + 1"
                                               " WHERE BranchCode = 1 AND FinYearCode = 1 RETURNING Sales"));
    QSqlQuery header = insert("SALES", "SalesNo, SalesDate, CustomerOrderNo, CustomerOrderDate, "
                                       "OurDCNumber, OurDCDate, Customer,"
                                       " CustomerDisplayName, DeliveryMode, PaymentTerms, "
                                       "DocumentThrough, CreditDays, Counter, SalesMan,"
                                       " DoctorCode, SalesType, TotalPrice, OfferCardCode, "
                                       "TotalCharges, RoundOffAmount, NetAmount,"
                                       " UserCode, VATCategoryCode, SortSalesNo, "
                                       "DespatchAddress01, DespatchAddress02, DespatchAddress03,"
                                       " DespatchAddress04, SalesTypeCode, ChequeDate, "
                                       "SalesTime, EntryTypeOut, BranchCode, FinYearCode,"
                                       " DeductionAmount, TotalAmount, TaxAmount, "
                                       "TotalNetAmount, OrderFinYearCode, DCFinYearCode,"
                                       " DespatchAddressCode, SalesTaxType, Supplier, "
                                       "SalesExciseType, SalesEntryType, ActualNo,"
                                       " TransferToBranchCode, EntryBasedOn, DCBillable, "
                                       "DcReturnable, BankCode, CreditCardNo,"
                                       " CardHolderName, BankName, CreditCardAmount, "
                                       "ReceivedAmount, ExchangeAmount, NextReminderDate,"
                                       " CashAmount, CardAmount, ChequeAmount, CoupenAmount, "
                                       "OtherCardAmount, CurrencyReceived,"
                                       " BalanceToPay");
    QSqlQuery line = insert("SALESITEMS", "SalesNo, SalesDate, OrderNo, DCNo, Salesman, ItemCode, "
                                          "ItemNotes, BatchNo, ExpiryDate,"
                                          " ItemQuantity, ItemRate, DiscountPercent, DiscountValue, "
                                          "TaxPercentage, ItemValue, UserCode,"
                                          " SerialNo, ItemRateBeforeTax, PurchaseNo, "
                                          "PurchaseFinYearCode, ItemAddMethod, PurchasePrice,"
                                          " TaxCode, FinYearCode, BranchCode, WarrantyType, "
                                          "WarrantyinMonths, ExciseDutyPercentage,"
                                          " ExciseDutyAmount, CessPercentage, CessAmount, "
                                          "SHEPercentage, SHEAmount, Supplier, GodownCode,"
                                          " ItemType, PurchaseItemType, ActualRate, ArrivedRate, "
                                          "ItemAssessableAmount, ItemAssessableRate,"
                                          " ItemStockQuantity, ItemStockEffect, BasedOnNumber, "
                                          "BasedOnFinYearCode, BaseItemCode,"
                                          " DraftModeSave, ItemFormatQuantity");
    QSqlQuery godown = insert("SALESITEMSGODOWN", "SalesNo, ItemCode, GodownCode, ItemQuantity, "
                                                  "BatchNo, ItemRate, PurchaseNo, PurchasePrice,"
                                                  " Supplier, FinYearCode, BranchCode, "
                                                  "PurchaseFinYearCode, ItemType, PurchaseItemType,"
                                                  " ItemStockQuantity, ItemStockEffect, DraftModeSave");
    QSqlQuery tax = insert("SALESTAXITEMS", "SalesNo, TaxCode, TaxPercentage, TaxValue, "
                                            "TaxText, BranchCode, FinYearCode");
    QSqlQuery voucher = prepare(QStringLiteral("INSERT INTO ACCOUNTENTRY (VoucherNumber, VoucherDate, DebitCode,"
                                               " CreditCode, DebitAmount, CreditAmount, VoucherMode, FinYearCode,"
                                               " BranchCode, VoucherType, ActualNo) VALUES (?,?,?,?,?,?,1,1,1,?,?)"));
    QSqlQuery settle = prepare(QStringLiteral("INSERT INTO ACCOUNTENTRYITEMS (VoucherNumber, PartyCode,"
                                              " ReferenceNumber, ReferenceFinYearCode, ReferenceAmount, FinYearCode,"
                                              " BranchCode, VoucherType) VALUES (?,4000000,?,1,168,1,1,13)"));
    QSqlQuery log = prepare(QStringLiteral("INSERT INTO USERACTIONS (UserCode, UserAction, "
                                           "ActionDateTime, RefNumber,"
                                           " FormName, FinYearCode, BranchCode) VALUES "
                                           "(1,2,?,?,'frmSalesPOS',1,1)"));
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
        const QString no = QStringLiteral("RAWPOS%1").arg(++n), receipt = QStringLiteral("RAWPOSR%1").arg(n);
        const QDateTime now = QDateTime::currentDateTime();
        const QVariantList base{no,
                                kPosBillDate,
                                "",
                                QDate(1900, 1, 1),
                                "",
                                kPosBillDate,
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
                                160,
                                0,
                                0,
                                0,
                                168,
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
                                160,
                                8,
                                168,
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
                                0};
        const QVariantList counterColumns{0, "", "", "", 0, 168, 0, kPosBillDate, 168, 0, 0, 0, 0, 200, 32};
        run(header, base + counterColumns);
        for (int i = 0; i < kPosLines; ++i) {
            run(line, {no,
                       kPosBillDate,
                       "",
                       "",
                       0,
                       items[i],
                       "",
                       "",
                       QDate(1900, 1, 1),
                       2.0,
                       8.0,
                       0.0,
                       0.0,
                       0.0,
                       16.0,
                       1,
                       i + 1,
                       0.0,
                       kPosBenchLot,
                       1,
                       0,
                       5.0,
                       0,
                       1,
                       1,
                       0,
                       0,
                       0.0,
                       0.0,
                       0.0,
                       0.0,
                       0.0,
                       0.0,
                       0,
                       1,
                       1,
                       1,
                       0.0,
                       0.0,
                       0.0,
                       0.0,
                       0.0,
                       1,
                       "",
                       0,
                       0,
                       0,
                       2.0});
            run(godown, {no, items[i], 1, 2.0, "", 8.0, kPosBenchLot, 5.0, 0, 1, 1, 1, 1, 1, 0.0, 1, 0});
        }
        run(tax, {no, 1, 5.0, 8.0, "", 1, 1});
        for (const QVariantList& v : {QVariantList{no, kPosBillDate, 4000000, 0, 168.0, 0.0, 5, actual},
                                      QVariantList{no, kPosBillDate, 4000000, 30, 0.0, 8.0, 5, actual},
                                      QVariantList{no, kPosBillDate, 4000000, 2, 0.0, 160.0, 5, actual},
                                      QVariantList{receipt, kPosBillDate, 1, 0, 168.0, 0.0, 13, actual},
                                      QVariantList{receipt, kPosBillDate, 1, 4000000, 0.0, 168.0, 13, actual}})
            run(voucher, v);
        run(settle, {receipt, no});
        run(log, {QDateTime::currentDateTime(), no});
        bench::undoRound(state, *c);
    }
    c->rollback();
}

// Eight counters, each on its own connection, save `bills` committed bills each
// at once.
void eightCounters(const db::ConnectionSettings& s, int bills) {
    posSignIn();
    db::Connection setup;
    setup.open(s);
    const QList<int> items = posLineItems(setup);
    setup.begin();
    buyPosBenchLot(setup, items);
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
            const sales::SalesDocument bill = posBenchBill(items);
            ready.count_down();
            go.wait();
            for (int i = 0; i < bills; ++i) {
                QElapsedTimer one;
                one.start();
                const bool ok = sales::Save_SalesDocument(c, bill, QStringLiteral("frmSalesPOS")).saved;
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
        const int items = full.scalar(QStringLiteral("SELECT COUNT(*) FROM ITEM")).toInt();
        bench::recreate(emptySettings);
        empty.open(emptySettings);
        auto size = bench::ShopSize::scaled(double(items) / bench::ShopSize().items);
        size.items = items;
        bench::generateShop(empty, size, 20240401, true);
        for (auto [name, c] : {std::pair{"full", &full}, std::pair{"empty", &empty}}) {
            benchmark::RegisterBenchmark((std::string("SaveCounterBill/store/") + name).c_str(), BM_SaveCounterBill, c)
                ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark((std::string("SaveCounterBill/plain/") + name).c_str(),
                                         BM_SaveCounterBillPlain, c)
                ->Unit(benchmark::kMillisecond);
        }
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
