#include "sales/common/SalesDocumentStore.h"
#include "sales/common/SalesDocumentTables.h"

#include "accounts/VoucherRows.h"
#include "accounts/modDeletedBills.h"
#include "core/ActionLog.h"
#include "core/Public_Dec.h"
#include "numbering/modGenCoding.h"
#include "platform/db/DbError.h"
#include "platform/db/DialectLocks.h"
#include "platform/db/RowInsert.h"
#include "sales/common/SerialStock.h"
#include "sales/common/StockLock.h"
#include "sales/godown/GodownTransferStore.h"

#include <QTime>
#include <cmath>
#include <set>
#include <tuple>

namespace quillora::sales {

using namespace Public_Dec;
using db::Params;
using db::TextValue;

namespace {

const QDate& kSalesDocNoDate = doctables::kNoDate;
constexpr double kSalesDocQuantityTolerance = doctables::kQuantityTolerance;
constexpr double kSalesDocAmountTolerance = 0.005;
const QString& kSalesDocKey = doctables::kKey;

class SalesDocRefusal : public std::runtime_error {
public:
    explicit SalesDocRefusal(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

// Where a bill's lines, godown rows and serial rows go, and the columns that mark them: a saved bill's
// rows (DraftModeSave 0), or the draft of the signed-in counter in draft tables of their own.
struct SalesDocRowTables {
    const char *items, *godown, *serials;
    QList<db::Column> itemsMark, rowsMark;
};

SalesDocRowTables savedSalesDocTables() {
    return {"SALESITEMS", "SALESITEMSGODOWN", "SALESITEMSDETAILS", {{"DraftModeSave", 0}}, {{"DraftModeSave", 0}}};
}

// The draft's lines also keep the bill's customer.
SalesDocRowTables counterDraftTables(int customer = 0) {
    return {doctables::kDraftItems,
            doctables::kDraftGodown,
            doctables::kDraftSerials,
            {{"CounterCode", gCounterCode}, {"Customer", customer}},
            {{"CounterCode", gCounterCode}, {"UserCode", gUserCode}}};
}

QVariant salesDocDate(const QDate& d) { return d.isValid() ? d : kSalesDocNoDate; }

// Any sales document of the branch and year holds the number (the key of SALES
// leaves out the kind).
bool salesDocNoTaken(db::Connection& c, const QString& number) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM SALES WHERE SalesNo") + kSalesDocKey,
                    {number, gFinYearCode, gBranchCode})
               .toInt() > 0;
}

// Two counters selling the same items take their stock one after the other.
void lockSalesDocStock(db::Connection& c, const SalesDocument& d) {
    std::set<int> items;
    for (const SalesItemRow& r : d.items)
        items.insert(r.ItemCode);
    for (const GodownRow& g : d.godownRows)
        items.insert(g.ItemCode);
    lockItemStock(c, items);
}

// The counter column of CODINGTRANS an entry type other than a sale is numbered
// from.
QString salesDocEntryCounter(int salesEntryType) {
    switch (salesEntryType) {
    case 2: return QStringLiteral("SalesGoodsIssueNumber");
    case 3: return QStringLiteral("SalesStockEntryNumber");
    case 4: return QStringLiteral("SalesBranchTransferNumber");
    case 5: return QStringLiteral("DeliveryChallan");
    default: return {};
    }
}

// The running number of an invoice whose number was keyed: the next value of
// the common sales counter, which stays where it is.
qint64 Generate_ActualNo(db::Connection& c) {
    const QString sql =
        QStringLiteral("SELECT COALESCE(Sales, 0) + 1 FROM CODINGTRANS WHERE BranchCode = ? AND FinYearCode = ?");
    return c.scalar(sql, {gBranchCode, gFinYearCode}).toLongLong();
}

// The number of a new invoice and its sort number. A drawn number that a
// document of the branch and year already carries (one keyed by hand) is passed
// over; a keyed number must be free.
QString numberNewSalesDoc(db::Connection& c, const SalesDocument& d, qint64& plain) {
    if (!d.autoNumber) {
        const QString number = d.salesNo.trimmed();
        if (number.isEmpty())
            throw SalesDocRefusal(QStringLiteral("Reference Number not exist, can not be saved"));
        if (salesDocNoTaken(c, number))
            throw SalesDocRefusal(QStringLiteral(" This Sales No Already Exist"));
        plain = Generate_ActualNo(c);
        return number;
    }
    const QString counter = salesDocEntryCounter(d.header.SalesEntryType);
    QString number;
    do
        number = counter.isEmpty() ? modGenCoding::Take_SalesNumber(c, d.header.SalesTypeCode, plain)
                                   : modGenCoding::Take_Code(c, counter, plain);
    while (salesDocNoTaken(c, number));
    return number;
}

// The header columns that every save writes from the window; an update rewrites only these.
QList<db::Column> rewrittenSalesDocHeader(const SalesHeader& h) {
    const QDateTime now = QDateTime::currentDateTime();
    return {
            {"SalesDate", h.SalesDate},
            {"CustomerOrderNo", TextValue(h.CustomerOrderNo.trimmed())},
            {"CustomerOrderDate", salesDocDate(h.CustomerOrderDate)},
            {"OurDCNumber", TextValue(h.OurDCNumber.trimmed())},
            {"OurDCDate", h.SalesDate},
            {"Customer", h.Customer},
            {"CustomerDisplayName", TextValue(h.CustomerDisplayName.trimmed())},
            {"DeliveryMode", TextValue(h.DeliveryMode.trimmed())},
            {"PaymentTerms", TextValue(h.PaymentTerms.trimmed())},
            {"DocumentThrough", TextValue(h.DocumentThrough.trimmed())},
            {"CreditDays", h.CreditDays},
            {"SalesMan", h.SalesMan},
            {"DoctorCode", h.DoctorCode},
            {"SalesType", h.SalesType},
            {"TotalPrice", h.TotalPrice},
            {"OfferCardCode", h.OfferCardCode},
            {"TotalCharges", h.TotalCharges},
            {"RoundOffAmount", h.RoundOffAmount},
            {"NetAmount", h.NetAmount},
            {"UserCode", gUserCode},
            {"VATCategoryCode", h.VATCategoryCode},
            {"DespatchAddress01", TextValue(h.DespatchAddress01)},
            {"DespatchAddress02", TextValue(h.DespatchAddress02)},
            {"DespatchAddress03", TextValue(h.DespatchAddress03)},
            {"DespatchAddress04", TextValue(h.DespatchAddress04)},
            {"SalesTypeCode", h.SalesTypeCode},
            {"ChequeDate", now.date()},
            {"SalesTime", now.time().toString(QStringLiteral("HH:mm:ss"))},
            {"DeductionAmount", h.DeductionAmount},
            {"TotalAmount", h.TotalAmount},
            {"TaxAmount", h.TaxAmount},
            {"TotalNetAmount", h.TotalNetAmount},
            {"DespatchAddressCode", h.DespatchAddressCode},
            {"SalesEntryType", h.SalesEntryType},
            {"EntryBasedOn", h.EntryBasedOn},
            {"DCBillable", h.DCBillable},
            {"DcReturnable", h.DcReturnable},
    };
}

// A counter bill's own columns that every save writes.
QList<db::Column> counterSalesDocHeader(const SalesHeader& h) {
    return {
            {"BankCode", h.BankCode},
            {"CreditCardNo", TextValue(h.CreditCardNo)},
            {"CardHolderName", TextValue(h.CardHolderName)},
            {"BankName", TextValue(h.BankName)},
            {"CreditCardAmount", h.CreditCardAmount},
            {"ReceivedAmount", h.ReceivedAmount},
            {"ExchangeAmount", h.ExchangeAmount},
            {"NextReminderDate", salesDocDate(h.NextReminderDate)},
            {"CashAmount", h.CashAmount},
            {"CardAmount", h.CardAmount},
            {"ChequeAmount", h.ChequeAmount},
            {"CoupenAmount", h.CoupenAmount},
            {"OtherCardAmount", h.OtherCardAmount},
    };
}

QList<db::Column> savedSalesDocHeader(const SalesDocument& d) {
    QList<db::Column> columns = rewrittenSalesDocHeader(d.header);
    if (d.counterBill)
        columns << counterSalesDocHeader(d.header);
    return columns;
}

void insertSalesDocHeader(db::Connection& c, const SalesDocument& d, const QString& number, qint64 plain) {
    const SalesHeader& h = d.header;
    QList<db::Column> columns = savedSalesDocHeader(d);
    if (d.counterBill)
        columns << db::Column{"CurrencyReceived", h.CurrencyReceived}
                << db::Column{"BalanceToPay", h.BalanceToPay};
    db::insertColumns(c, "SALES",
                      {{"SalesNo", number},
                       {"Counter", gCounterCode},
                       {"SortSalesNo", plain},
                       {"EntryTypeOut", 0},
                       {"BranchCode", gBranchCode},
                       {"FinYearCode", gFinYearCode},
                       {"OrderFinYearCode", h.OrderFinYearCode},
                       {"DCFinYearCode", h.DCFinYearCode},
                       {"SalesTaxType", h.SalesTaxType},
                       {"Supplier", h.Supplier},
                       {"SalesExciseType", h.SalesExciseType},
                       {"ActualNo", plain},
                       {"TransferToBranchCode", h.TransferToBranchCode}},
                      columns);
}

// A saved invoice keeps its number, year, running and sort numbers, counter and the columns fixed when it
// was first saved; the rest is rewritten from the window. A counter bill also keeps who saved it first,
// when, and the cash handed over then.
void updateSalesDocHeader(db::Connection& c, const SalesDocument& d, const QString& number) {
    static const QStringList kFirstSaveOfCounterBill{"UserCode", "SalesTime", "ChequeDate", "CustomerOrderDate"};
    QStringList sets;
    Params values;
    for (const db::Column& col : savedSalesDocHeader(d)) {
        if (d.counterBill && kFirstSaveOfCounterBill.contains(QLatin1String(col.name)))
            continue;
        sets << QLatin1String(col.name) + QStringLiteral(" = ?");
        values << col.value;
    }
    values << number << gFinYearCode << gBranchCode;
    const qint64 touched =
        c.execute(QStringLiteral("UPDATE SALES SET %1 WHERE SalesNo").arg(sets.join(QLatin1Char(','))) + kSalesDocKey +
                      QStringLiteral(" AND EntryTypeOut = 0"),
                  values);
    if (touched < 1)
        throw SalesDocRefusal(QStringLiteral("Update process Ignored "));
}

// The rows that hang on the invoice are replaced, not patched.
void removeSalesDocRows(db::Connection& c, const QString& number) {
    const Params key{number, gFinYearCode, gBranchCode};
    for (const char* table : {"SALESITEMS", "SALESITEMSGODOWN", "SALESITEMSDETAILS", "SALESTAXITEMS"})
        c.execute(QStringLiteral("DELETE FROM %1 WHERE SalesNo").arg(QLatin1String(table)) + kSalesDocKey, key);
}

// A counter bill's own exchange return, with its rows.
void removeSalesDocExchange(db::Connection& c, const QString& number) {
    const Params key{number, gFinYearCode, gBranchCode};
    for (const char* table : {"SALESRETURNITEMS", "SALESRETURNITEMSGODOWN", "SALESRETURNITEMSDETAILS",
                              "SALESRETURNTAXITEMS"})
        c.execute(QStringLiteral("DELETE FROM %1 WHERE FinYearCode = ? AND BranchCode = ? AND SalesReturnNo IN"
                                 " (SELECT SalesReturnNo FROM SALESRETURN WHERE")
                          .arg(QLatin1String(table)) +
                      doctables::kOwnExchange + QLatin1Char(')'),
                  Params{gFinYearCode, gBranchCode} + key);
    c.execute(QStringLiteral("DELETE FROM SALESRETURN WHERE") + doctables::kOwnExchange, key);
}

void Save_SalesItems(db::Connection& c, const SalesDocument& d, const QString& number, const SalesDocRowTables& to) {
    db::RowBatch lines(c);
    for (const SalesItemRow& r : d.items)
        db::insertColumns(lines, to.items,
                          {{"SalesNo", number},
                           {"SalesDate", d.header.SalesDate},
                           {"OrderNo", TextValue(r.OrderNo)},
                           {"DCNo", TextValue(r.DCNo)},
                           {"Salesman", r.Salesman},
                           {"ItemCode", r.ItemCode},
                           {"ItemNotes", TextValue(r.ItemNotes)},
                           {"BatchNo", TextValue(r.BatchNo)},
                           {"ExpiryDate", salesDocDate(r.ExpiryDate)},
                           {"ItemQuantity", r.ItemQuantity},
                           {"ItemRate", r.ItemRate},
                           {"DiscountPercent", r.DiscountPercent},
                           {"DiscountValue", r.DiscountValue},
                           {"TaxPercentage", r.TaxPercentage},
                           {"ItemValue", r.ItemValue},
                           {"UserCode", gUserCode},
                           {"SerialNo", r.SerialNo},
                           {"ItemRateBeforeTax", r.ItemRateBeforeTax},
                           {"PurchaseNo", TextValue(r.PurchaseNo.trimmed())},
                           {"PurchaseFinYearCode", r.PurchaseFinYearCode},
                           {"ItemAddMethod", r.ItemAddMethod},
                           {"PurchasePrice", r.PurchasePrice},
                           {"TaxCode", r.TaxCode},
                           {"FinYearCode", gFinYearCode},
                           {"BranchCode", gBranchCode},
                           {"WarrantyType", r.WarrantyType},
                           {"WarrantyinMonths", r.WarrantyinMonths},
                           {"ExciseDutyPercentage", r.ExciseDutyPercentage},
                           {"ExciseDutyAmount", r.ExciseDutyAmount},
                           {"CessPercentage", r.CessPercentage},
                           {"CessAmount", r.CessAmount},
                           {"SHEPercentage", r.SHEPercentage},
                           {"SHEAmount", r.SHEAmount},
                           {"Supplier", r.Supplier},
                           {"GodownCode", r.GodownCode},
                           {"ItemType", r.ItemType},
                           {"PurchaseItemType", r.PurchaseItemType},
                           {"ActualRate", r.ActualRate},
                           {"ArrivedRate", r.ArrivedRate},
                           {"ItemAssessableAmount", r.ItemAssessableAmount},
                           {"ItemAssessableRate", r.ItemAssessableRate},
                           {"ItemStockQuantity", r.ItemStockQuantity},
                           {"ItemStockEffect", d.itemStockEffect},
                           {"BasedOnNumber", TextValue(r.BasedOnNumber.trimmed())},
                           {"BasedOnFinYearCode", r.BasedOnFinYearCode},
                           {"BaseItemCode", r.BaseItemCode},
                           {"ItemFormatQuantity", r.ItemFormatQuantity}},
                          to.itemsMark);
    lines.write();
}

// The godown rows as keyed; a line the operator did not split takes its lots
// from the godowns its lot rows name, so that every line moves the stock it
// sold.
QList<GodownRow> salesDocGodownRows(const SalesDocument& d) {
    QList<GodownRow> rows = d.godownRows;
    std::set<int> split;
    for (const GodownRow& g : d.godownRows)
        split.insert(g.group);
    for (const SalesItemRow& r : d.items) {
        if (r.SerialNo == kFreeItemSerialNo || split.count(r.group) || r.GodownCode <= 0)
            continue;
        GodownRow g;
        g.group = r.group;
        g.ItemCode = r.ItemCode;
        g.GodownCode = r.GodownCode;
        g.ItemQuantity = r.ItemQuantity;
        g.BatchNo = r.BatchNo;
        g.ItemRate = r.ItemRate;
        g.PurchaseNo = r.PurchaseNo;
        g.PurchasePrice = r.PurchasePrice;
        g.Supplier = r.Supplier;
        g.PurchaseFinYearCode = r.PurchaseFinYearCode;
        g.ItemType = r.ItemType;
        g.PurchaseItemType = r.PurchaseItemType;
        g.ItemStockQuantity = r.ItemStockQuantity;
        rows << g;
    }
    return rows;
}

void Save_GodownItems(db::Connection& c, const SalesDocument& d, const QList<GodownRow>& rows, const QString& number,
                      const SalesDocRowTables& to) {
    db::RowBatch godowns(c);
    for (const GodownRow& g : rows)
        db::insertColumns(godowns, to.godown,
                          {{"SalesNo", number},
                           {"ItemCode", g.ItemCode},
                           {"GodownCode", g.GodownCode},
                           {"ItemQuantity", g.ItemQuantity},
                           {"BatchNo", TextValue(g.BatchNo)},
                           {"ItemRate", g.ItemRate},
                           {"PurchaseNo", TextValue(g.PurchaseNo.trimmed())},
                           {"PurchasePrice", g.PurchasePrice},
                           {"Supplier", g.Supplier},
                           {"FinYearCode", gFinYearCode},
                           {"BranchCode", gBranchCode},
                           {"PurchaseFinYearCode", g.PurchaseFinYearCode},
                           {"ItemType", g.ItemType},
                           {"PurchaseItemType", g.PurchaseItemType},
                           {"ItemStockQuantity", g.ItemStockQuantity},
                           {"ItemStockEffect", d.itemStockEffect}},
                          to.rowsMark);
    godowns.write();
}

// The bill's serials are checked again inside its transaction: a piece another counter sold
// meanwhile refuses the save.
void Check_SalesSerials(db::Connection& c, const SalesDocument& d, const QString& number) {
    QList<serials::SerialRow> checked;
    for (const SerialRow& s : d.serials)
        checked << serials::SerialRow{number,         s.ItemCode,     s.SerialNumber.trimmed(),
                                      s.GodownCode,   s.ItemRate,     s.PurchaseNo.trimmed(),
                                      s.PurchaseRate, s.PurchaseFinYearCode};
    if (const QString refusal = serials::Check_Serials(c, serials::SalesScreen, checked); !refusal.isEmpty())
        throw SalesDocRefusal(refusal);
}

void Save_ItemDetails(db::Connection& c, const SalesDocument& d, const QString& number, const SalesDocRowTables& to) {
    db::RowBatch serials(c);
    for (const SerialRow& s : d.serials)
        db::insertColumns(serials, to.serials,
                          {{"SalesNo", number},
                           {"ItemCode", s.ItemCode},
                           {"SerialNumber", TextValue(s.SerialNumber.trimmed())},
                           {"GodownCode", s.GodownCode},
                           {"ItemRate", s.ItemRate},
                           {"PurchaseNo", TextValue(s.PurchaseNo.trimmed())},
                           {"PurchaseRate", s.PurchaseRate},
                           {"PurchaseFinYearCode", s.PurchaseFinYearCode},
                           {"BranchCode", gBranchCode},
                           {"FinYearCode", gFinYearCode}},
                          to.rowsMark);
    serials.write();
}

// A lot a bill takes: item, godown, purchase number and year, lot price, lot item type and batch.
using SalesDocLot = std::tuple<int, int, QString, int, double, int, QString>;

// The stock of each lot in the branch, or Null for a lot the branch has no godown row of. The lots go
// eight to a statement, the last one filled up with rows of no lot (all Null, so that their look-ups
// end before they reach an index), so that every bill uses one statement text, planned once per
// connection, and waits on the server once per eight lots rather than once per lot. A lot's stock is
// that of the lot-and-godown stock view, summed straight from the godown-row tables by their lot
// indexes: what the lot bought (of a purchase on the books) plus what came back, less what was sold
// and returned to the supplier.
QList<QVariant> salesDocLotStock(db::Connection& c, const QList<SalesDocLot>& lots) {
    constexpr int kLotsPerStatement = 8;
    static const QString sql = [] {
        QStringList rows;
        for (int k = 0; k < kLotsPerStatement; ++k)
            rows << QStringLiteral("(%1, CAST(? AS INTEGER), CAST(? AS INTEGER), CAST(? AS CITEXT), CAST(? AS INTEGER),"
                                   " CAST(? AS NUMERIC), CAST(? AS INTEGER), CAST(? AS CITEXT))")
                        .arg(k);
        const auto moved = [](const char* table, const char* itemType, const char* onlyStock) {
            return QStringLiteral("(SELECT COALESCE(SUM(T.ItemQuantity), 0) FROM %1 T WHERE T.ItemCode = L.ItemCode"
                                  " AND T.PurchaseNo = L.PurchaseNo AND T.PurchaseFinYearCode = L.FinYearCode"
                                  " AND T.BranchCode = B.BranchCode AND T.GodownCode = L.GodownCode"
                                  " AND T.PurchasePrice = L.ItemRate AND T.%2 = L.ItemType AND T.BatchNo = L.BatchNo%3)")
                .arg(QLatin1String(table), QLatin1String(itemType), QLatin1String(onlyStock));
        };
        return QStringLiteral("WITH L (K, ItemCode, GodownCode, PurchaseNo, FinYearCode, ItemRate, ItemType, BatchNo)"
                              " AS (VALUES %1), B (BranchCode) AS (VALUES (CAST(? AS INTEGER)))"
                              " SELECT L.K, (SELECT SUM(G.ItemQuantity) FROM PURCHASEITEMSGODOWN G"
                              " JOIN ITEM I ON I.ItemCode = G.ItemCode"
                              " JOIN PURCHASE P ON P.PurchaseNo = G.PurchaseNo AND P.FinYearCode = G.FinYearCode"
                              " AND P.BranchCode = G.BranchCode"
                              " WHERE G.ItemCode = L.ItemCode AND G.BranchCode = B.BranchCode"
                              " AND G.PurchaseNo = L.PurchaseNo AND G.FinYearCode = L.FinYearCode"
                              " AND G.ItemRate = L.ItemRate AND G.ItemType = L.ItemType AND G.BatchNo = L.BatchNo"
                              " AND G.GodownCode = L.GodownCode) + %2 - %3 - %4 AS Stock FROM L CROSS JOIN B")
            .arg(rows.join(QLatin1Char(',')),
                 moved("SALESRETURNITEMSGODOWN", "PurchaseItemType", ""),
                 moved("SALESITEMSGODOWN", "PurchaseItemType", " AND T.ItemStockEffect = 1 AND T.DraftModeSave = 0"),
                 moved("PURCHASERETURNITEMSGODOWN", "ItemType", ""));
    }();
    QList<QVariant> stock(lots.size());
    for (qsizetype from = 0; from < lots.size(); from += kLotsPerStatement) {
        Params values;
        for (qsizetype k = 0; k < kLotsPerStatement; ++k) {
            if (from + k >= lots.size()) {
                values.resize(values.size() + std::tuple_size_v<SalesDocLot>);
                continue;
            }
            const auto& [item, godown, purchaseNo, year, price, itemType, batch] = lots[from + k];
            values << item << godown << purchaseNo << year << price << itemType << TextValue(batch);
        }
        values << gBranchCode;
        for (auto rs = c.query(sql, values); !rs.eof(); rs.moveNext())
            if (const qsizetype at = from + rs.getInt("K"); at < lots.size())
                stock[at] = rs.isNull(1) ? QVariant() : QVariant(rs.getDouble(1));
    }
    return stock;
}

// With the bill's rows written, every lot it takes must still hold at least
// nothing: a lot another counter sold meanwhile shows below zero.
void checkSalesDocLotStock(db::Connection& c, const SalesDocument& d, const QList<GodownRow>& rows) {
    if (d.itemStockEffect != 1 || gNegativeStockYN || rows.isEmpty())
        return;
    // Items not kept in stock are sold without lots.
    QStringList marks;
    Params items;
    for (const GodownRow& g : rows) {
        marks << QStringLiteral("?");
        items << g.ItemCode;
    }
    std::set<int> untracked;
    for (auto rs = c.query(QStringLiteral("SELECT ItemCode FROM ITEM WHERE StockRequired <> 1 AND ItemCode IN (%1)")
                               .arg(marks.join(QLatin1Char(','))),
                           items);
         !rs.eof(); rs.moveNext())
        untracked.insert(rs.getInt(0));
    QList<SalesDocLot> lots;
    QList<double> taken; // what the bill takes of each lot
    for (const GodownRow& g : rows) {
        if (untracked.count(g.ItemCode))
            continue;
        const SalesDocLot lot{g.ItemCode,    g.GodownCode,       g.PurchaseNo.trimmed(), g.PurchaseFinYearCode,
                              g.PurchasePrice, g.PurchaseItemType, g.BatchNo};
        if (const qsizetype at = lots.indexOf(lot); at >= 0) {
            taken[at] += g.ItemQuantity;
            continue;
        }
        lots << lot;
        taken << g.ItemQuantity;
    }
    const QList<QVariant> stock = salesDocLotStock(c, lots);
    for (qsizetype i = 0; i < lots.size(); ++i) {
        // No such lot at all: all the bill takes of it is short.
        const double shortBy = stock[i].isNull() ? taken[i] : -stock[i].toDouble();
        if (shortBy <= kSalesDocQuantityTolerance)
            continue;
        const auto& [itemCode, godownCode, purchaseNo, year, price, itemType, batch] = lots[i];
        const QString item =
            c.scalar(QStringLiteral("SELECT ItemName FROM ITEM WHERE ItemCode = ?"), {itemCode}).toString().trimmed();
        const QString godown =
            c.scalar(QStringLiteral("SELECT GodownID FROM GODOWNMASTER WHERE GodownCode = ?"), {godownCode})
                .toString()
                .trimmed();
        throw SalesDocRefusal(QStringLiteral("Stock of %1 is short by %2 in godown %3 (lot %4): another bill may have"
                                             " sold it. The bill is not saved.")
                                  .arg(item.isEmpty() ? QString::number(itemCode) : item,
                                       godown::Shown_Quantity(c, itemCode, shortBy), godown, purchaseNo));
    }
}

// Deductions first, then taxes and charges; a row counts when it has an amount,
// a zero percentage, or (a tax) a text.
void Save_TaxItems(db::Connection& c, const SalesDocument& d, const QString& number) {
    auto write = [&](const TaxRow& t) {
        db::insertColumns(c, "SALESTAXITEMS",
                          {{"SalesNo", number},
                           {"TaxCode", t.TaxCode},
                           {"TaxPercentage", t.TaxPercentage},
                           {"TaxValue", t.TaxValue},
                           {"TaxText", TextValue(t.TaxText.trimmed())},
                           {"BranchCode", gBranchCode},
                           {"FinYearCode", gFinYearCode}});
    };
    for (const TaxRow& t : d.deductions)
        if (t.TaxValue > 0 || t.TaxPercentage == 0)
            write(t);
    for (const TaxRow& t : d.taxes)
        if (!t.TaxText.trimmed().isEmpty() || t.TaxValue > 0 || t.TaxPercentage == 0)
            write(t);
}

void writeSalesDocVoucher(db::Connection& c, const QString& number, int type, const QDate& date, qint64 actualNo,
                          const QList<accounts::VoucherRow>& rows) {
    accounts::writeVoucher(c, {number, type, 1, date, actualNo}, rows);
}

// The bill's voucher: the party debited with the net amount; the taxes and
// charges, the round-off (with its sign) and the sales account credited.
// Refused unless it balances.
void Acc_Replace(db::Connection& c, const SalesDocument& d, const QString& number, qint64 actualNo) {
    const int party = d.customerAccountCode;
    QList<accounts::VoucherRow> rows{{party, 0, d.header.NetAmount, 0}};
    for (const TaxRow& t : d.taxes)
        if (t.posted && t.TaxValue > 0)
            rows << accounts::VoucherRow{party, t.AccountCode, 0, t.TaxValue};
    if (std::abs(d.header.RoundOffAmount) >= kSalesDocAmountTolerance)
        rows << accounts::VoucherRow{party, kRoundOffAccount, 0, d.header.RoundOffAmount};
    // Goods taken back in exchange are paid for out of the sale.
    const double sales = d.header.TotalAmount - std::max(d.header.ExchangeAmount, 0.0);
    rows << accounts::VoucherRow{party, d.salesAccountCode < 1 ? kDefaultSalesAccount : d.salesAccountCode, 0, sales};
    if (const QString unbalanced = accounts::voucherImbalance(rows); !unbalanced.isEmpty())
        throw SalesDocRefusal(unbalanced);
    writeSalesDocVoucher(c, number, kSalesBillVoucher, d.header.SalesDate, actualNo, rows);
}

using SalesDocReceipt = doctables::AutomaticReceipt;

// The next receipt number, taken: the counter advances inside the save's
// transaction, so two counters never give out one number.
SalesDocReceipt Generate_SalesReceiptNo(db::Connection& c) {
    SalesDocReceipt receipt;
    receipt.number = modGenCoding::Take_Code(c, QStringLiteral("SalesReceiptNumber"), receipt.actualNo);
    return receipt;
}

// What a receipt takes in: the account debited (cash, or the card's bank) and the amount.
struct SalesDocTender {
    int account = 0;
    double amount = 0;
};

void INSERT_DEBITDETAILS(db::Connection& c, const SalesDocument& d, const SalesDocReceipt& receipt,
                         const SalesDocTender& tender) {
    writeSalesDocVoucher(c, receipt.number, receipt.type, d.header.SalesDate, receipt.actualNo,
                         {{tender.account, d.customerAccountCode, 0, tender.amount}});
}

void INSERT_ACCOUNTENTRYITEMS(db::Connection& c, const SalesDocument& d, const QString& number,
                              const SalesDocReceipt& receipt, const SalesDocTender& tender) {
    db::insertColumns(c, "ACCOUNTENTRYITEMS",
                      {{"VoucherNumber", receipt.number},
                       {"PartyCode", d.header.Customer},
                       {"ReferenceNumber", number},
                       {"ReferenceFinYearCode", gFinYearCode},
                       {"ReferenceAmount", tender.amount},
                       {"FinYearCode", gFinYearCode},
                       {"BranchCode", gBranchCode},
                       {"VoucherType", receipt.type}});
}

// The receipt: the tender's account debited and the party account the bill
// debits credited with what was paid, and the receipt set against the bill for
// that amount.
void INSERT_DATA(db::Connection& c, const SalesDocument& d, const QString& number, const SalesDocReceipt& receipt,
                 const SalesDocTender& tender) {
    writeSalesDocVoucher(c, receipt.number, receipt.type, d.header.SalesDate, receipt.actualNo,
                         {{tender.account, 0, tender.amount, 0}});
    INSERT_DEBITDETAILS(c, d, receipt, tender);
    INSERT_ACCOUNTENTRYITEMS(c, d, number, receipt, tender);
}

// A saved bill keeps the receipt number it was first given, cash or card; a
// bill that had none (a credit bill made a cash one) takes the next.
QString postSalesDocReceipt(db::Connection& c, const SalesDocument& d, const QString& number,
                            SalesDocReceipt receipt, int type, const SalesDocTender& tender) {
    if (receipt.number.isEmpty())
        receipt = Generate_SalesReceiptNo(c);
    receipt.type = type;
    INSERT_DATA(c, d, number, receipt, tender);
    return receipt.number;
}

// A cash sale is settled at once, for its net amount.
QString Acc_Replace_SalesType_CASH(db::Connection& c, const SalesDocument& d, const QString& number,
                                   const SalesDocReceipt& receipt) {
    return postSalesDocReceipt(c, d, number, receipt, kCashSaleReceiptVoucher,
                               {kCashAccount, d.header.NetAmount});
}

// A card sale is settled by what the card paid, into the card's bank account.
QString Acc_Replace_SalesType_Card(db::Connection& c, const SalesDocument& d, const QString& number,
                                   const SalesDocReceipt& receipt) {
    if (d.bankAccountCode < 1)
        throw SalesDocRefusal(QStringLiteral("Please Select the Bank Name"));
    return postSalesDocReceipt(c, d, number, receipt, kCardSaleReceiptVoucher,
                               {d.bankAccountCode, d.header.CreditCardAmount});
}

// ---- The goods taken back in exchange on a counter bill ----

struct SalesDocReturn {
    QString number;
    qint64 sort = 0;
};

// The exchange return of a saved counter bill. A return entered against the bill
// names no earlier bill, an exchange return always does.
SalesDocReturn storedExchangeReturn(db::Connection& c, const QString& number) {
    const auto rs = c.query(QStringLiteral("SELECT SalesReturnNo, SortSalesReturnNo FROM SALESRETURN WHERE SalesNo") +
                                kSalesDocKey + QStringLiteral(" AND SalesReturnBasedOnNo <> ''"),
                            {number, gFinYearCode, gBranchCode});
    if (!rs.RecordCount())
        return {};
    return {rs.getString(0), rs.getLong(1)};
}

void removeExchangeReturn(db::Connection& c, const SalesDocReturn& r) {
    for (const char* table : {"SALESRETURN", "SALESRETURNITEMS", "SALESRETURNITEMSGODOWN"})
        c.execute(QStringLiteral("DELETE FROM %1 WHERE SalesReturnNo").arg(QLatin1String(table)) + kSalesDocKey,
                  {r.number, gFinYearCode, gBranchCode});
}

// Two counters taking goods back from one earlier bill do it one after the other.
void lockExchangeBill(db::Connection& c, const SalesDocument& d) {
    const QString lock = db::transactionLockSql(c.dialect());
    if (!lock.isEmpty() && !d.exchange.isEmpty())
        c.query(lock, {QStringLiteral("EXCHANGE %1 %2").arg(d.exchangeBillYear).arg(d.exchangeBillNo.trimmed())});
}

// The return's header: the exchange amount as its every total, tied to this bill
// by its number and actual number, and to the earlier bill and that bill's year.
void Save_SalesReturn(db::Connection& c, const SalesDocument& d, const QString& number, qint64 actualNo,
                      SalesDocReturn& r) {
    if (r.number.isEmpty())
        r.number = modGenCoding::Take_Code(c, QStringLiteral("SalesReturn"), r.sort);
    const double amount = d.header.ExchangeAmount;
    db::insertColumns(c, "SALESRETURN",
                      {{"SalesReturnNo", r.number},
                       {"SalesReturnDate", d.header.SalesDate},
                       {"SalesNo", number},
                       {"Customer", d.header.Customer},
                       {"TotalPrice", amount},
                       {"DeductionAmount", 0},
                       {"TotalAmount", amount},
                       {"TaxAmount", 0},
                       {"Totalcharges", 0},
                       {"NetAmount", amount},
                       {"CollectedAmount", 0},
                       {"Counter", 0},
                       {"VATCategoryCode", d.header.VATCategoryCode},
                       {"Salesman", d.header.SalesMan},
                       {"UserCode", gUserCode},
                       {"SortSalesReturnNo", r.sort},
                       {"RoundOffAmount", 0},
                       {"SalesReturnTaxType", 1},
                       {"SalesReturnExciseType", 1},
                       {"AccountEffect", 1},
                       {"BranchCode", gBranchCode},
                       {"FinyearCode", gFinYearCode},
                       {"ActualNo", actualNo},
                       {"SalesReturnEntryType", 1},
                       {"SalesReturnBasedOn", 1},
                       {"SalesReturnBasedOnNo", TextValue(d.exchangeBillNo.trimmed())},
                       {"SalesReturnBasedOnFinYear", d.exchangeBillYear}});
}

void Save_SalesReturn_Items(db::Connection& c, const SalesDocument& d, const SalesDocReturn& r) {
    for (const ExchangeRow& e : d.exchange)
        db::insertColumns(c, "SALESRETURNITEMS",
                          {{"SalesReturnNo", r.number},
                           {"SalesReturnDate", d.header.SalesDate},
                           {"ItemCode", e.ItemCode},
                           {"ItemQuantity", e.ItemQuantity},
                           {"ItemRate", e.ItemRate},
                           {"ItemValue", e.ItemValue},
                           {"PurchaseNo", TextValue(e.PurchaseNo.trimmed())},
                           {"PurchaseFinYearCode", e.PurchaseFinYearCode},
                           {"Supplier", e.Supplier},
                           {"Purchaseprice", e.PurchasePrice},
                           {"TaxCode", e.TaxCode},
                           {"GodownCode", e.GodownCode},
                           {"ItemStockEffect", 1},
                           {"ItemVisibleEffect", 1},
                           {"PurchaseItemType", 1},
                           {"FinYearCode", gFinYearCode},
                           {"BranchCode", gBranchCode}});
}

// The godown rows put the goods back into the lot and godown they were sold from.
void Save_SalesReturn_Items_Godown(db::Connection& c, const SalesDocument& d, const SalesDocReturn& r) {
    for (const ExchangeRow& e : d.exchange)
        db::insertColumns(c, "SALESRETURNITEMSGODOWN",
                          {{"SalesReturnNo", r.number},
                           {"SalesNo", TextValue(d.exchangeBillNo.trimmed())},
                           {"ItemCode", e.ItemCode},
                           {"ItemQuantity", e.ItemQuantity},
                           {"ItemRate", e.ItemRate},
                           {"PurchaseNo", TextValue(e.PurchaseNo.trimmed())},
                           {"PurchaseFinYearCode", e.PurchaseFinYearCode},
                           {"Supplier", e.Supplier},
                           {"PurchasePrice", e.PurchasePrice},
                           {"GodownCode", e.GodownCode},
                           {"FinYearCode", gFinYearCode},
                           {"BranchCode", gBranchCode}});
}

// With the return written, no item may have come back from the earlier bill more
// than it sold: another counter may have taken the same goods back meanwhile.
void checkExchangeReturnable(db::Connection& c, const SalesDocument& d) {
    std::set<int> items;
    for (const ExchangeRow& e : d.exchange)
        items.insert(e.ItemCode);
    const QString bill = d.exchangeBillNo.trimmed();
    for (int item : items) {
        const double sold = db::Recordset::toDouble(c.scalar(
            QStringLiteral("SELECT COALESCE(SUM(ItemQuantity), 0) FROM SALESITEMS WHERE SalesNo") + kSalesDocKey +
                QStringLiteral(" AND ItemCode = ? AND ItemType = 1"),
            {bill, d.exchangeBillYear, gBranchCode, item}));
        const double back = db::Recordset::toDouble(c.scalar(
            QStringLiteral("SELECT COALESCE(SUM(RI.ItemQuantity), 0) FROM SALESRETURNITEMS RI"
                           " JOIN SALESRETURN R ON R.SalesReturnNo = RI.SalesReturnNo"
                           " AND R.FinyearCode = RI.FinYearCode AND R.BranchCode = RI.BranchCode"
                           " WHERE RI.ItemCode = ? AND"
                           " ((R.SalesReturnBasedOnNo = ? AND R.SalesReturnBasedOnFinYear = ?) OR"
                           " (R.SalesReturnBasedOnNo = '' AND R.SalesNo = ?"
                           " AND R.SalesReturnBasedOnFinYear IN (?, 0)))"),
            {item, bill, d.exchangeBillYear, bill, d.exchangeBillYear}));
        if (back - sold <= kSalesDocQuantityTolerance)
            continue;
        double mine = 0;
        for (const ExchangeRow& e : d.exchange)
            if (e.ItemCode == item)
                mine += e.ItemQuantity;
        const QString name =
            c.scalar(QStringLiteral("SELECT ItemName FROM ITEM WHERE ItemCode = ?"), {item}).toString().trimmed();
        throw SalesDocRefusal(QStringLiteral("Only %1 of %2 can still be taken back on bill %3: another counter may"
                                             " have taken it back. The bill is not saved.")
                                  .arg(QString::number(std::max(sold - (back - mine), 0.0), 'g', 15), name, bill));
    }
}

// The signed-in counter's draft rows in the signed-in branch and year, of every draft table.
void removeCounterDraft(db::Connection& c) {
    const SalesDocRowTables t = counterDraftTables();
    for (const char* table : {t.items, t.godown, t.serials})
        c.execute(QStringLiteral("DELETE FROM %1 WHERE CounterCode = ? AND BranchCode = ? AND FinYearCode = ?")
                      .arg(QLatin1String(table)),
                  {gCounterCode, gBranchCode, gFinYearCode});
}

// The step at which the saves of this thread fail, for the tests of the save's all-or-nothing.
thread_local int tSalesDocFailAt = 0;

// Counts the steps of one save and fails the one a test chose.
class SalesDocSteps {
public:
    void operator()() {
        if (++m_done == tSalesDocFailAt)
            throw db::DbError(-1, QStringLiteral("Failure injected at step %1 of the save").arg(m_done));
    }

private:
    int m_done = 0;
};

} // namespace

void Fail_SaveAtStep(int step) { tSalesDocFailAt = step; }

SaveOutcome Save_SalesDocument(db::Connection& c, const SalesDocument& d, const QString& formName) {
    const QString ignored =
        d.saved ? QStringLiteral("Update process Ignored ") : QStringLiteral(" Save Process Ignored ");
    SalesDocSteps step;
    try {
        db::Transaction tx(c);
        lockSalesDocStock(c, d);
        lockExchangeBill(c, d);
        QString number = d.salesNo.trimmed();
        qint64 actualNo = 0;
        SalesDocReceipt receipt;
        SalesDocReturn exchangeReturn;
        if (d.saved) {
            updateSalesDocHeader(c, d, number);
            actualNo = c.scalar(QStringLiteral("SELECT ActualNo FROM SALES WHERE SalesNo") + kSalesDocKey +
                                    QStringLiteral(" AND EntryTypeOut = 0"),
                                {number, gFinYearCode, gBranchCode})
                           .toLongLong();
            // A saved invoice is replaced, not patched; its cash receipt keeps its number.
            removeSalesDocRows(c, number);
            accounts::removeVoucher(c, number, kSalesBillVoucher);
            const QList<SalesDocReceipt> receipts = doctables::automaticReceipts(c, number);
            for (const SalesDocReceipt& r : receipts)
                accounts::removeVoucher(c, r.number, r.type);
            if (!receipts.isEmpty())
                receipt = receipts.first();
            // So is a counter bill's exchange return, under its number.
            if (d.counterBill) {
                exchangeReturn = storedExchangeReturn(c, number);
                if (!exchangeReturn.number.isEmpty())
                    removeExchangeReturn(c, exchangeReturn);
            }
        } else {
            number = numberNewSalesDoc(c, d, actualNo);
            insertSalesDocHeader(c, d, number, actualNo);
        }
        step();
        Save_SalesItems(c, d, number, savedSalesDocTables());
        step();
        const QList<GodownRow> godowns = salesDocGodownRows(d);
        Save_GodownItems(c, d, godowns, number, savedSalesDocTables());
        step();
        // The goods taken back are in stock again before the lots are re-checked: the window counted them
        // when it spread the lines over the lots.
        if (d.counterBill && d.header.ExchangeAmount > 0 && !d.exchange.isEmpty()) {
            Save_SalesReturn(c, d, number, actualNo, exchangeReturn);
            step();
            Save_SalesReturn_Items(c, d, exchangeReturn);
            step();
            Save_SalesReturn_Items_Godown(c, d, exchangeReturn);
            step();
            checkExchangeReturnable(c, d);
        } else {
            exchangeReturn = {};
        }
        checkSalesDocLotStock(c, d, godowns);
        Check_SalesSerials(c, d, number);
        Save_ItemDetails(c, d, number, savedSalesDocTables());
        step();
        Save_TaxItems(c, d, number);
        step();
        if (d.counterBill || d.header.SalesTypeCode != kUnpostedSalesType)
            Acc_Replace(c, d, number, actualNo);
        step();
        QString receiptNo;
        if (d.header.SalesTypeCode == kCashSalesType)
            receiptNo = Acc_Replace_SalesType_CASH(c, d, number, receipt);
        else if (d.counterBill && d.header.SalesTypeCode == kCardSalesType)
            receiptNo = Acc_Replace_SalesType_Card(c, d, number, receipt);
        step();
        User_Action(c, gUserCode, formName, number, gBranchCode, gFinYearCode, d.saved ? 3 : 2);
        step();
        tx.commit();
        return {true, number, receiptNo, {}, {}, exchangeReturn.number};
    } catch (const SalesDocRefusal& r) {
        return {false, {}, {}, r.text, {}};
    } catch (const db::DbError& e) {
        return {false, {}, {}, ignored, e.description()};
    } catch (const std::exception& e) {
        return {false, {}, {}, ignored, QString::fromUtf8(e.what())};
    }
}

SaveOutcome Remove_SalesDocument(const QString& salesNo, const QString& formName) {
    db::Connection& c = gADOConnection; // the deleted-bill register is written on the shared connection
    const QString number = salesNo.trimmed();
    const Params key{number, gFinYearCode, gBranchCode};
    try {
        db::Transaction tx(c);
        // The bill's row is held from the start: a counter deleting or saving the bill at the same moment
        // waits, and one that comes second finds it gone.
        if (c.execute(QStringLiteral("UPDATE SALES SET EntryTypeOut = 0 WHERE SalesNo") + kSalesDocKey +
                          QStringLiteral(" AND EntryTypeOut = 0"),
                      key) < 1)
            throw SalesDocRefusal(QStringLiteral(" This Sales No Not Found "));
        // A return entered against the bill, or goods of it taken back in another bill's exchange, rely on
        // it; the bill's own exchange goes with it.
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM SALESRETURN WHERE BranchCode = ? AND ((SalesNo = ?"
                                    " AND SalesReturnBasedOnNo = '' AND SalesReturnBasedOnFinYear IN (?, 0))"
                                    " OR (SalesReturnBasedOnNo = ? AND SalesReturnBasedOnFinYear = ?"
                                    " AND NOT (SalesNo = ? AND FinyearCode = ?)))"),
                     {gBranchCode, number, gFinYearCode, number, gFinYearCode, number, gFinYearCode})
                .toInt())
            throw SalesDocRefusal(QStringLiteral(" Sales Having Salesreturn Entry, So U Can't Delete This Entry  "));
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM ACCOUNTENTRYITEMS WHERE ReferenceNumber = ?"
                                    " AND ReferenceFinYearCode = ? AND BranchCode = ? AND VoucherType NOT IN (?, ?)"),
                     {number, gFinYearCode, gBranchCode, kCashSaleReceiptVoucher, kCardSaleReceiptVoucher})
                .toInt())
            throw SalesDocRefusal(QStringLiteral(" Sales having Receipt Entry, So u cant delete this entry  "));
        modDeletedBills::Save_DeletedSales(number, gFinYearCode, gBranchCode);
        const QList<doctables::AutomaticReceipt> receipts = doctables::automaticReceipts(c, number);
        for (const doctables::AutomaticReceipt& r : receipts)
            accounts::removeVoucher(c, r.number, r.type);
        accounts::removeVoucher(c, number, kSalesBillVoucher);
        removeSalesDocRows(c, number);
        removeSalesDocExchange(c, number);
        c.execute(QStringLiteral("DELETE FROM SALES WHERE SalesNo") + kSalesDocKey +
                      QStringLiteral(" AND EntryTypeOut = 0"),
                  key);
        User_Action(c, gUserCode, formName, number, gBranchCode, gFinYearCode, 4);
        tx.commit();
        return {true, number, receipts.isEmpty() ? QString() : receipts.first().number, {}, {}};
    } catch (const SalesDocRefusal& r) {
        return {false, {}, {}, r.text, {}};
    } catch (const std::exception& e) {
        return {false, {}, {}, QStringLiteral(" Delete Ignored "), QString::fromUtf8(e.what())};
    }
}

void Save_SalesDraft(db::Connection& c, const SalesDocument& d) {
    const SalesDocRowTables to = counterDraftTables(d.header.Customer);
    db::Transaction tx(c);
    removeCounterDraft(c);
    Save_SalesItems(c, d, d.salesNo, to);
    Save_GodownItems(c, d, d.godownRows, d.salesNo, to);
    Save_ItemDetails(c, d, d.salesNo, to);
    tx.commit();
}

void Delete_SalesDraft(db::Connection& c) {
    db::Transaction tx(c);
    removeCounterDraft(c);
    tx.commit();
}

} // namespace quillora::sales
