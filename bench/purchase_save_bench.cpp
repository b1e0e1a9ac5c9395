// Saving a 30-line purchase through the purchase document store (the number drawn, the lines' stock
// held and their busy marks set and given back, every row written, the voucher checked to balance),
// against the plain inserts of the same rows through QSqlQuery, on the generated year and on an empty
// year of the same masters beside it:
//   purchase_save_bench --engine sqlite|postgres --database NAME [Google Benchmark flags]
// NAME is a database filled by quillora-shopgen; NAME_empty is made beside it on every run. Everything
// a run writes is rolled back at its end, so the generated year is left as it was (the commit itself
// is therefore not measured, on either side). Opening the saved bill again is measured beside them.
#include "BenchDb.h"
#include "BenchSave.h"

#include "core/Public_Dec.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "purchase/PurchaseDocumentStore.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <cstdio>

using namespace quillora;

namespace {

constexpr int kLines = 30, kSupplier = 5000001, kBenchVat = 9001, kVatAccount = 30;
const QDate kBillDate(2024, 9, 1);

// The first 30 items kept in stock.
QList<int> benchItems(db::Connection& c) {
    return bench::firstItems(c, kLines, "StockRequired = 1 AND ItemBatchSerial = 0");
}

// The VAT the bill pays and the stock rows of its items, inside the run's transaction.
void prepareBench(db::Connection& c, const QList<int>& items) {
    c.execute(QStringLiteral("INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, TaxType, TaxPercentage, AccountCode)"
                             " VALUES (?, 'BVAT', 'BENCH VAT', 1, 5, ?)"),
              {kBenchVat, kVatAccount});
    for (int item : items)
        c.execute(QStringLiteral("INSERT INTO ITEMSTOCK (ItemCode, BatchNo) VALUES (?, '')"), {item});
}

// 30 lines of 10 at 5: 1500.00, VAT 5 % 75.00, net 1575.00, in godown 1.
purchase::PurchaseDocument benchBill(const QList<int>& items) {
    purchase::PurchaseDocument d;
    d.header.PurchaseDate = d.header.SupplierInvoiceDate = kBillDate;
    d.header.Supplier = kSupplier;
    d.header.SupplierInvoiceNo = QStringLiteral("BENCH");
    d.header.TotalPrice = 1500;
    d.header.NetAmount = 1575;
    for (int i = 0; i < kLines; ++i) {
        purchase::PurchaseLine l;
        l.line = i + 1;
        l.ItemCode = items[i];
        l.ItemQuantity = l.ItemFormatQuantity = 10;
        l.ItemRate = 5;
        l.ItemValue = 50;
        l.SaleRate = 8;
        l.TaxCode = kBenchVat;
        l.TaxPercentage = 5;
        d.lines << l;
        d.godownRows << purchase::PurchaseGodownRow{i + 1, 1, 10};
    }
    d.taxes << purchase::PurchaseTaxRow{kBenchVat, 5, 75};
    return d;
}

void signIn() {
    using namespace Public_Dec;
    gBranchCode = gFinYearCode = gUserCode = gCounterCode = 1;
    gGodownYN = gStockCheckingYN = gItemWiseTaxYN = true;
    gSingleUserYN = gBatchNumberYN = false;
    gDefaultGodownCode = 1;
}

void BM_SaveThroughStore(benchmark::State& state, db::Connection* c) {
    signIn();
    const QList<int> items = benchItems(*c);
    const purchase::PurchaseDocument bill = benchBill(items);
    c->begin();
    prepareBench(*c, items);
    for (auto _ : state) {
        const purchase::PurchaseOutcome out = purchase::Save_PurchaseDocument(*c, bill, QStringLiteral("frmPurchase"));
        if (!out.saved) {
            state.SkipWithError(qPrintable(out.message + out.failure));
            break;
        }
    }
    c->rollback();
}

// The bill saved once, then read back whole: header, lines, godown, serial and tax rows, each tied to
// its line.
void BM_OpenThroughStore(benchmark::State& state, db::Connection* c) {
    signIn();
    const QList<int> items = benchItems(*c);
    c->begin();
    prepareBench(*c, items);
    const purchase::PurchaseOutcome out =
        purchase::Save_PurchaseDocument(*c, benchBill(items), QStringLiteral("frmPurchase"));
    if (!out.saved)
        state.SkipWithError(qPrintable(out.message + out.failure));
    for (auto _ : state) {
        if (!out.saved)
            break;
        const auto d = purchase::Load_PurchaseDocument(*c, out.number);
        if (!d || d->lines.size() != kLines) {
            state.SkipWithError("the saved bill did not load whole");
            break;
        }
        benchmark::DoNotOptimize(d);
    }
    c->rollback();
}

// The same rows, each insert prepared once and bound anew: the header, 30 lines, 30 godown rows, the
// tax row, the three voucher rows and the action log; the number taken by updating the counter.
void BM_SaveThroughPlainQSqlQuery(benchmark::State& state, db::Connection* c) {
    signIn();
    const QList<int> items = benchItems(*c);
    c->begin();
    prepareBench(*c, items);
    const bench::PlainInserts plain(state, *c);
    QSqlQuery counter = plain.prepare(QStringLiteral("UPDATE CODINGTRANS SET Purchase = COALESCE(Purchase, 0) + 1"
                                                     " WHERE BranchCode = 1 AND FinYearCode = 1 RETURNING Purchase"));
    QSqlQuery header = plain.insert(
        "PURCHASE", QStringLiteral("PurchaseNo, PurchaseDiscountPercent, PurchaseDiscount, SortPurchaseNo, PONumber,"
                                   " POFinYearCode, BranchCode, FinYearCode, EntryTypeIn, PurchaseExciseType, ActualNo,"
                                   " PurchaseDate, Supplier, SupplierInvoiceNo, SupplierInvoiceDate, TotalPrice,"
                                   " TotalCharges, RoundOffAmount, NetAmount, UserCode, VATCategoryCode, PurchaseType,"
                                   " SuppDueDays, PurchaseTaxType, PurchaseEntryType, PurchaseBasedOn,"
                                   " PurchaseBasedOnNumber, PurchaseBasedOnFinYear, TransferFromBranchCode"));
    QSqlQuery line = plain.insert(
        "PURCHASEITEMS",
        QStringLiteral(
            "PurchaseNo, PurchaseDate, ItemCode, BatchNo, ExpiryDate, ItemQuantity, ItemRate, TaxPercentage, ItemValue,"
            " SaleRate, UserCode, SerialNo, DiscountPercent, DiscountValue, ItemRateBeforeTax, MRPPrice, DealerPrice,"
            " TaxCode, ExciseDutyPercentage, ExciseDutyAmount, CessPercentage, CessAmount, SHEPercentage, SHEAmount,"
            " ItemType, Supplier, ItemAssessableAmount, ItemAssessableRate, SupplierRGRefNo, RGPageNo, ActualRate,"
            " ArrivedRate, MFExiseRegisterNumber, MFECCNumber, MFExiseRange, MFExiseRangeAddress, MFExiseDivision,"
            " MFExiseCollectrate, MFInvoiceNumber, MFInvoiceDate, ManufacturerName, ManufacturerAddress, ItemNotes,"
            " BranchCode, FinYearCode, ItemFormatQuantity"));
    QSqlQuery godown = plain.insert("PURCHASEITEMSGODOWN",
                                    QStringLiteral("PurchaseNo, ItemCode, GodownCode, ItemQuantity, BatchNo, ItemRate,"
                                                   " FinYearCode, BranchCode, Supplier, ItemType"));
    QSqlQuery tax = plain.insert(
        "PURCHASETAXITEMS", QStringLiteral("PurchaseNo, TaxCode, TaxPercentage, TaxValue, BranchCode, FinYearCode"));
    QSqlQuery voucher = plain.prepare(QStringLiteral("INSERT INTO ACCOUNTENTRY (VoucherNumber, VoucherDate, DebitCode,"
                                                     " CreditCode, DebitAmount, CreditAmount, VoucherMode, FinYearCode,"
                                                     " BranchCode, VoucherType, ActualNo)"
                                                     " VALUES (?,?,?,?,?,?,2,1,1,4,?)"));
    QSqlQuery log = plain.prepare(QStringLiteral("INSERT INTO USERACTIONS (UserCode, UserAction, ActionDateTime,"
                                                 " RefNumber, FormName, FinYearCode, BranchCode)"
                                                 " VALUES (1,2,?,?,'frmPurchase',1,1)"));
    const QDate noExpiry(1899, 12, 30);
    for (auto _ : state) {
        plain.run(counter, {});
        counter.next();
        const qint64 actual = counter.value(0).toLongLong();
        const QString no = QStringLiteral("RAW%1").arg(actual);
        plain.run(header,
                  {no,     0.0, 0.0, actual, "", 0,  1, 1,   0, 0, actual, kBillDate, kSupplier, "BENCH", kBillDate,
                   1500.0, 0.0, 0.0, 1575.0, 1,  55, 1, 0.0, 0, 1, 0,      "",        0,         0});
        for (int i = 0; i < kLines; ++i) {
            plain.run(line, {no,  kBillDate, items[i], "",         noExpiry, 10.0,      5.0, 5.0, 50.0, 8.0, 1,   i + 1,
                             0.0, 0.0,       0.0,      0.0,        0.0,      kBenchVat, 0.0, 0.0, 0.0,  0.0, 0.0, 0.0,
                             1,   kSupplier, 0.0,      0.0,        "",       "",        0.0, 0.0, "",   "",  "",  "",
                             "",  "",        "",       QVariant(), "",       "",        "",  1,   1,    10.0});
            plain.run(godown, {no, items[i], 1, 10.0, "", 5.0, 1, 1, kSupplier, 1});
        }
        plain.run(tax, {no, kBenchVat, 5.0, 75.0, 1, 1});
        for (const QVariantList& v : {QVariantList{no, kBillDate, 0, kSupplier, 0.0, 1575.0, actual},
                                      QVariantList{no, kBillDate, kVatAccount, kSupplier, 75.0, 0.0, actual},
                                      QVariantList{no, kBillDate, 3, kSupplier, 1500.0, 0.0, actual}})
            plain.run(voucher, v);
        plain.run(log, {QDateTime::currentDateTime(), no});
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
        bench::makeEmptyYear(full, emptySettings, empty);
        bench::registerOnBothYears(full, empty,
                                   {{"SavePurchase/store", BM_SaveThroughStore},
                                    {"SavePurchase/plain", BM_SaveThroughPlainQSqlQuery},
                                    {"OpenPurchase/store", BM_OpenThroughStore}});
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        return 0;
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "purchase_save_bench: %s\n", qPrintable(e.description()));
        return 1;
    }
}
