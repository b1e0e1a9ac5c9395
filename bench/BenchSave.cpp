#include "BenchSave.h"
#include "BenchRound.h"

#include "core/Public_Dec.h"
#include "platform/db/DbError.h"

#include <QDateTime>
#include <QSqlError>
#include <QStringList>
#include <string>

namespace quillora::bench {

QList<int> firstItems(db::Connection& c, int n, const char* where) {
    QList<int> items;
    for (auto rs = c.query(QStringLiteral("SELECT ItemCode FROM ITEM WHERE %1 ORDER BY ItemCode LIMIT %2")
                               .arg(QLatin1String(where))
                               .arg(n));
         !rs.eof(); rs.moveNext())
        items << rs.getInt(0);
    if (items.size() < n)
        throw db::DbError(5, QStringLiteral("the database lacks %1 items: fill it with quillora-shopgen first").arg(n));
    return items;
}

void registerOnBothYears(db::Connection& full, db::Connection& empty,
                         std::initializer_list<std::pair<const char*, SaveRun>> runs) {
    for (auto [year, c] : {std::pair{"full", &full}, std::pair{"empty", &empty}})
        for (const auto& [name, run] : runs)
            benchmark::RegisterBenchmark((std::string(name) + "/" + year).c_str(), run, c)
                ->Unit(benchmark::kMillisecond);
}

QSqlQuery PlainInserts::prepare(const QString& sql) const {
    QSqlQuery q(m_db);
    q.prepare(sql);
    return q;
}

QSqlQuery PlainInserts::insert(const char* table, const QString& columns) const {
    QStringList marks;
    for (qsizetype i = columns.count(QLatin1Char(',')); i >= 0; --i)
        marks << QStringLiteral("?");
    return prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(QLatin1String(table), columns, marks.join(QLatin1Char(','))));
}

void PlainInserts::run(QSqlQuery& q, const QVariantList& values) const {
    for (int i = 0; i < values.size(); ++i)
        q.bindValue(i, values[i]);
    if (!q.exec())
        m_state.SkipWithError(qPrintable(q.lastError().text()));
}

void signInToSell() {
    using namespace Public_Dec;
    gBranchCode = gFinYearCode = gUserCode = gCounterCode = 1;
    gSalesNumberGeneration = 1;
    gNegativeStockYN = false;
}

QList<int> saleItems(db::Connection& c, const BenchSale& b) {
    return firstItems(c, b.lines, "StockRequired = 1 AND ItemCode % 50 <> 25");
}

void buySaleLot(db::Connection& c, const BenchSale& b, const QList<int>& items) {
    c.execute(QStringLiteral("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, Supplier, PurchaseType, BranchCode,"
                             " FinYearCode) VALUES (?, ?, 0, 1, 1, 1)"),
              {b.lot, b.date});
    for (int i = 0; i < items.size(); ++i) {
        c.execute(QStringLiteral("INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, ItemCode, ItemRate, SaleRate,"
                                 " ItemQuantity, ItemType, SerialNo, BranchCode, FinYearCode)"
                                 " VALUES (?, ?, ?, 5, 8, 1000000, 1, ?, 1, 1)"),
                  {b.lot, b.date, items[i], i + 1});
        c.execute(QStringLiteral("INSERT INTO PURCHASEITEMSGODOWN (PurchaseNo, ItemCode, GodownCode, ItemQuantity,"
                                 " ItemRate, FinYearCode, BranchCode, ItemType) VALUES (?, ?, 1, 1000000, 5, 1, 1, 1)"),
                  {b.lot, items[i]});
    }
}

sales::SalesDocument saleDocument(const BenchSale& b, const QList<int>& items) {
    sales::SalesDocument d;
    d.counterBill = b.counterBill;
    d.autoNumber = true;
    d.header.SalesDate = b.date;
    d.header.Customer = d.customerAccountCode = 4000000;
    d.header.SalesTypeCode = sales::kCashSalesType;
    d.header.TotalPrice = d.header.TotalAmount = b.total();
    d.header.TaxAmount = b.tax();
    d.header.TotalNetAmount = d.header.NetAmount = b.net();
    if (b.counterBill) {
        d.header.ReceivedAmount = d.header.CashAmount = b.net();
        d.header.CurrencyReceived = b.handedOver;
        d.header.BalanceToPay = b.handedOver - b.net();
    }
    for (int i = 0; i < b.lines; ++i) {
        sales::SalesItemRow r;
        r.group = r.SerialNo = i + 1;
        r.ItemCode = items[i];
        r.PurchaseNo = b.lot;
        r.PurchaseFinYearCode = 1;
        r.PurchasePrice = 5;
        r.ItemQuantity = r.ItemFormatQuantity = 2;
        r.ItemRate = 8;
        r.ItemValue = 16;
        r.GodownCode = 1;
        d.items << r;
    }
    d.taxes << sales::TaxRow{1, 5, double(b.tax()), QString(), 30};
    return d;
}

void saveSaleThroughStore(benchmark::State& state, db::Connection& c, const BenchSale& b) {
    signInToSell();
    const QList<int> items = saleItems(c, b);
    const sales::SalesDocument bill = saleDocument(b, items);
    c.begin();
    buySaleLot(c, b, items);
    markRoundStart(c);
    for (auto _ : state) {
        const sales::SaveOutcome out = sales::Save_SalesDocument(c, bill, b.form);
        if (!out.saved) {
            state.SkipWithError(qPrintable(out.message + out.failure));
            break;
        }
        undoRound(state, c);
    }
    c.rollback();
}

void savePlainSale(benchmark::State& state, db::Connection& c, const BenchSale& b) {
    signInToSell();
    const QList<int> items = saleItems(c, b);
    c.begin();
    buySaleLot(c, b, items);
    PlainSale plain(state, c, b, items);
    markRoundStart(c);
    for (auto _ : state) {
        plain.save();
        undoRound(state, c);
    }
    c.rollback();
}

namespace {

const QString kBenchSaleHeaderColumns = QStringLiteral(
    "SalesNo, SalesDate, CustomerOrderNo, CustomerOrderDate, OurDCNumber, OurDCDate, Customer, CustomerDisplayName,"
    " DeliveryMode, PaymentTerms, DocumentThrough, CreditDays, Counter, SalesMan, DoctorCode, SalesType, TotalPrice,"
    " OfferCardCode, TotalCharges, RoundOffAmount, NetAmount, UserCode, VATCategoryCode, SortSalesNo,"
    " DespatchAddress01, DespatchAddress02, DespatchAddress03, DespatchAddress04, SalesTypeCode, ChequeDate,"
    " SalesTime, EntryTypeOut, BranchCode, FinYearCode, DeductionAmount, TotalAmount, TaxAmount, TotalNetAmount,"
    " OrderFinYearCode, DCFinYearCode, DespatchAddressCode, SalesTaxType, Supplier, SalesExciseType,"
    " SalesEntryType, ActualNo, TransferToBranchCode, EntryBasedOn, DCBillable, DcReturnable");
const QString kBenchSaleCounterColumns = QStringLiteral(
    ", BankCode, CreditCardNo, CardHolderName, BankName, CreditCardAmount, ReceivedAmount, ExchangeAmount,"
    " NextReminderDate, CashAmount, CardAmount, ChequeAmount, CoupenAmount, OtherCardAmount, CurrencyReceived,"
    " BalanceToPay");

} // namespace

PlainSale::PlainSale(benchmark::State& state, db::Connection& c, const BenchSale& b, const QList<int>& items)
    : m_bill(b),
      m_items(items),
      m_inserts(state, c),
      m_counter(m_inserts.prepare(QStringLiteral("UPDATE CODINGTRANS SET Sales = COALESCE(Sales, 0) + 1,"
                                                 " SalesReceiptNumber = COALESCE(SalesReceiptNumber, 0) + 1"
                                                 " WHERE BranchCode = 1 AND FinYearCode = 1 RETURNING Sales"))),
      m_header(m_inserts.insert("SALES", b.counterBill ? kBenchSaleHeaderColumns + kBenchSaleCounterColumns
                                                       : kBenchSaleHeaderColumns)),
      m_line(m_inserts.insert(
          "SALESITEMS",
          QStringLiteral("SalesNo, SalesDate, OrderNo, DCNo, Salesman, ItemCode, ItemNotes, BatchNo, ExpiryDate,"
                         " ItemQuantity, ItemRate, DiscountPercent, DiscountValue, TaxPercentage, ItemValue, UserCode,"
                         " SerialNo, ItemRateBeforeTax, PurchaseNo, PurchaseFinYearCode, ItemAddMethod, PurchasePrice,"
                         " TaxCode, FinYearCode, BranchCode, WarrantyType, WarrantyinMonths, ExciseDutyPercentage,"
                         " ExciseDutyAmount, CessPercentage, CessAmount, SHEPercentage, SHEAmount, Supplier,"
                         " GodownCode, ItemType, PurchaseItemType, ActualRate, ArrivedRate, ItemAssessableAmount,"
                         " ItemAssessableRate, ItemStockQuantity, ItemStockEffect, BasedOnNumber, BasedOnFinYearCode,"
                         " BaseItemCode, DraftModeSave, ItemFormatQuantity"))),
      m_godown(m_inserts.insert(
          "SALESITEMSGODOWN",
          QStringLiteral("SalesNo, ItemCode, GodownCode, ItemQuantity, BatchNo, ItemRate, PurchaseNo, PurchasePrice,"
                         " Supplier, FinYearCode, BranchCode, PurchaseFinYearCode, ItemType, PurchaseItemType,"
                         " ItemStockQuantity, ItemStockEffect, DraftModeSave"))),
      m_tax(m_inserts.insert("SALESTAXITEMS", QStringLiteral("SalesNo, TaxCode, TaxPercentage, TaxValue, TaxText,"
                                                             " BranchCode, FinYearCode"))),
      m_voucher(m_inserts.prepare(QStringLiteral("INSERT INTO ACCOUNTENTRY (VoucherNumber, VoucherDate, DebitCode,"
                                                 " CreditCode, DebitAmount, CreditAmount, VoucherMode, FinYearCode,"
                                                 " BranchCode, VoucherType, ActualNo)"
                                                 " VALUES (?,?,?,?,?,?,1,1,1,?,?)"))),
      m_settle(m_inserts.prepare(QStringLiteral("INSERT INTO ACCOUNTENTRYITEMS (VoucherNumber, PartyCode,"
                                                " ReferenceNumber, ReferenceFinYearCode, ReferenceAmount, FinYearCode,"
                                                " BranchCode, VoucherType) VALUES (?,4000000,?,1,%1,1,1,13)")
                                     .arg(b.net()))),
      m_log(m_inserts.prepare(QStringLiteral("INSERT INTO USERACTIONS (UserCode, UserAction, ActionDateTime, RefNumber,"
                                             " FormName, FinYearCode, BranchCode) VALUES (1,2,?,?,'%1',1,1)")
                                  .arg(b.form))) {}

void PlainSale::save() {
    const BenchSale& b = m_bill;
    m_inserts.run(m_counter, {});
    m_counter.next();
    const qint64 actual = m_counter.value(0).toLongLong();
    ++m_saved;
    const QString no = b.plainPrefix + QString::number(m_saved),
                  receipt = b.plainPrefix + QLatin1Char('R') + QString::number(m_saved);
    const QDateTime now = QDateTime::currentDateTime();
    QVariantList header{no,
                        b.date,
                        "",
                        QDate(1900, 1, 1),
                        "",
                        b.date,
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
                        b.total(),
                        0,
                        0,
                        0,
                        b.net(),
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
                        b.total(),
                        b.tax(),
                        b.net(),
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
    if (b.counterBill)
        header << QVariantList{
            0, "", "", "", 0, b.net(), 0, b.date, b.net(), 0, 0, 0, 0, b.handedOver, b.handedOver - b.net()};
    m_inserts.run(m_header, header);
    for (int i = 0; i < b.lines; ++i) {
        m_inserts.run(m_line, {no,    b.date, "",  "",  0,   m_items[i], "", "",    QDate(1900, 1, 1),
                               2.0,   8.0,    0.0, 0.0, 0.0, 16.0,       1,  i + 1, 0.0,
                               b.lot, 1,      0,   5.0, 0,   1,          1,  0,     0,
                               0.0,   0.0,    0.0, 0.0, 0.0, 0.0,        0,  1,     1,
                               1,     0.0,    0.0, 0.0, 0.0, 0.0,        1,  "",    0,
                               0,     0,      2.0});
        m_inserts.run(m_godown, {no, m_items[i], 1, 2.0, "", 8.0, b.lot, 5.0, 0, 1, 1, 1, 1, 1, 0.0, 1, 0});
    }
    m_inserts.run(m_tax, {no, 1, 5.0, double(b.tax()), "", 1, 1});
    const double net = b.net(), tax = b.tax(), total = b.total();
    for (const QVariantList& v : {QVariantList{no, b.date, 4000000, 0, net, 0.0, 5, actual},
                                  QVariantList{no, b.date, 4000000, 30, 0.0, tax, 5, actual},
                                  QVariantList{no, b.date, 4000000, 2, 0.0, total, 5, actual},
                                  QVariantList{receipt, b.date, 1, 0, net, 0.0, 13, actual},
                                  QVariantList{receipt, b.date, 1, 4000000, 0.0, net, 13, actual}})
        m_inserts.run(m_voucher, v);
    m_inserts.run(m_settle, {receipt, no});
    m_inserts.run(m_log, {QDateTime::currentDateTime(), no});
}

} // namespace quillora::bench
