#include "sales/common/SalesDocumentStore.h"
#include "sales/common/SalesDocumentTables.h"

#include "accounts/VoucherRows.h"
#include "accounts/modDeletedBills.h"
#include "core/ActionLog.h"
#include "core/Public_Dec.h"
#include "numbering/modGenCoding.h"
#include "platform/db/DbError.h"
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
            {"DespatchAddress04", TextValue(h.DespatchAddress03)},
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

void insertSalesDocHeader(db::Connection& c, const SalesDocument& d, const QString& number, qint64 plain) {
    const SalesHeader& h = d.header;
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
                      rewrittenSalesDocHeader(h));
}

// A saved invoice keeps its number, year, running and sort numbers, counter and the columns fixed when it
// was first saved; the rest is rewritten from the window.
void updateSalesDocHeader(db::Connection& c, const SalesDocument& d, const QString& number) {
    const QList<db::Column> columns = rewrittenSalesDocHeader(d.header);
    QStringList sets;
    Params values;
    for (const db::Column& col : columns) {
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

void Save_SalesItems(db::Connection& c, const SalesDocument& d, const QString& number, const SalesDocRowTables& to) {
    for (const SalesItemRow& r : d.items)
        db::insertColumns(c, to.items,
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
    for (const GodownRow& g : rows)
        db::insertColumns(c, to.godown,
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
    for (const SerialRow& s : d.serials)
        db::insertColumns(c, to.serials,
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
    const auto lotOf = [](const GodownRow& g) {
        return std::make_tuple(g.ItemCode, g.GodownCode, g.PurchaseNo.trimmed(), g.PurchaseFinYearCode, g.PurchasePrice,
                               g.PurchaseItemType, g.BatchNo);
    };
    std::set<std::tuple<int, int, QString, int, double, int, QString>> seen;
    for (const GodownRow& g : rows) {
        if (untracked.count(g.ItemCode) || !seen.insert(lotOf(g)).second)
            continue;
        const auto rs =
            c.query(QStringLiteral("SELECT COUNT(*) AS N, COALESCE(SUM(Stock), 0) AS Stock FROM VW_StockLotGodown"
                                   " WHERE ItemCode = ? AND BranchCode = ? AND GodownCode = ? AND PurchaseNo = ?"
                                   " AND FinYearCode = ? AND ItemRate = ? AND ItemType = ? AND BatchNo = ?"),
                    {g.ItemCode, gBranchCode, g.GodownCode, g.PurchaseNo.trimmed(), g.PurchaseFinYearCode,
                     g.PurchasePrice, g.PurchaseItemType, TextValue(g.BatchNo)});
        double shortBy = -rs.getDouble("Stock");
        if (rs.getInt("N") == 0) // no such lot at all: all the bill takes of it is short
            for (const GodownRow& o : rows)
                if (lotOf(o) == lotOf(g))
                    shortBy += o.ItemQuantity;
        if (shortBy <= kSalesDocQuantityTolerance)
            continue;
        const QString item =
            c.scalar(QStringLiteral("SELECT ItemName FROM ITEM WHERE ItemCode = ?"), {g.ItemCode}).toString().trimmed();
        const QString godown =
            c.scalar(QStringLiteral("SELECT GodownID FROM GODOWNMASTER WHERE GodownCode = ?"), {g.GodownCode})
                .toString()
                .trimmed();
        throw SalesDocRefusal(QStringLiteral("Stock of %1 is short by %2 in godown %3 (lot %4): another bill may have"
                                             " sold it. The bill is not saved.")
                                  .arg(item.isEmpty() ? QString::number(g.ItemCode) : item,
                                       godown::Shown_Quantity(c, g.ItemCode, shortBy), godown, g.PurchaseNo.trimmed()));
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
        if (t.TaxValue > 0)
            rows << accounts::VoucherRow{party, t.AccountCode, 0, t.TaxValue};
    if (std::abs(d.header.RoundOffAmount) >= kSalesDocAmountTolerance)
        rows << accounts::VoucherRow{party, kRoundOffAccount, 0, d.header.RoundOffAmount};
    rows << accounts::VoucherRow{party, d.salesAccountCode < 1 ? kDefaultSalesAccount : d.salesAccountCode, 0,
                                 d.header.TotalAmount};
    if (const QString unbalanced = accounts::voucherImbalance(rows); !unbalanced.isEmpty())
        throw SalesDocRefusal(unbalanced);
    writeSalesDocVoucher(c, number, kSalesBillVoucher, d.header.SalesDate, actualNo, rows);
}

struct SalesDocReceipt {
    QString number;
    qint64 actualNo = 0;
};

// The automatic receipt of this invoice, found by the row that sets it against
// the invoice.
SalesDocReceipt storedSalesDocReceipt(db::Connection& c, const QString& number) {
    const auto rs = c.query(QStringLiteral("SELECT I.VoucherNumber, COALESCE(MAX(E.ActualNo), 0) AS ActualNo "
                                           "FROM ACCOUNTENTRYITEMS I"
                                           " LEFT JOIN ACCOUNTENTRY E ON E.VoucherNumber = I.VoucherNumber AND "
                                           "E.FinYearCode = I.FinYearCode"
                                           "  AND E.BranchCode = I.BranchCode AND E.VoucherType = I.VoucherType"
                                           " WHERE I.ReferenceNumber = ? AND I.ReferenceFinYearCode = ? AND "
                                           "I.BranchCode = ?"
                                           "  AND I.FinYearCode = ? AND I.VoucherType = ? GROUP BY "
                                           "I.VoucherNumber"),
                            {number, gFinYearCode, gBranchCode, gFinYearCode, kCashSaleReceiptVoucher});
    if (!rs.RecordCount())
        return {};
    return {rs.getString("VoucherNumber"), rs.getLong("ActualNo")};
}

// The next receipt number, taken: the counter advances inside the save's
// transaction, so two counters never give out one number.
SalesDocReceipt Generate_SalesReceiptNo(db::Connection& c) {
    SalesDocReceipt receipt;
    receipt.number = modGenCoding::Take_Code(c, QStringLiteral("SalesReceiptNumber"), receipt.actualNo);
    return receipt;
}

void INSERT_DEBITDETAILS(db::Connection& c, const SalesDocument& d, const SalesDocReceipt& receipt) {
    writeSalesDocVoucher(c, receipt.number, kCashSaleReceiptVoucher, d.header.SalesDate, receipt.actualNo,
                         {{kCashAccount, d.customerAccountCode, 0, d.header.NetAmount}});
}

void INSERT_ACCOUNTENTRYITEMS(db::Connection& c, const SalesDocument& d, const QString& number,
                              const SalesDocReceipt& receipt) {
    db::insertColumns(c, "ACCOUNTENTRYITEMS",
                      {{"VoucherNumber", receipt.number},
                       {"PartyCode", d.header.Customer},
                       {"ReferenceNumber", number},
                       {"ReferenceFinYearCode", gFinYearCode},
                       {"ReferenceAmount", d.header.NetAmount},
                       {"FinYearCode", gFinYearCode},
                       {"BranchCode", gBranchCode},
                       {"VoucherType", kCashSaleReceiptVoucher}});
}

// The receipt: cash debited and the party account the bill debits credited with
// the net amount, and the receipt set against the invoice.
void INSERT_DATA(db::Connection& c, const SalesDocument& d, const QString& number, const SalesDocReceipt& receipt) {
    writeSalesDocVoucher(c, receipt.number, kCashSaleReceiptVoucher, d.header.SalesDate, receipt.actualNo,
                         {{kCashAccount, 0, d.header.NetAmount, 0}});
    INSERT_DEBITDETAILS(c, d, receipt);
    INSERT_ACCOUNTENTRYITEMS(c, d, number, receipt);
}

// A cash sale is settled at once. A saved invoice keeps the receipt number it
// was first given.
QString Acc_Replace_SalesType_CASH(db::Connection& c, const SalesDocument& d, const QString& number,
                                   SalesDocReceipt receipt) {
    if (receipt.number.isEmpty())
        receipt = Generate_SalesReceiptNo(c);
    INSERT_DATA(c, d, number, receipt);
    return receipt.number;
}

// The signed-in counter's draft rows in the signed-in branch and year, of every draft table.
void removeCounterDraft(db::Connection& c) {
    const SalesDocRowTables t = counterDraftTables();
    for (const char* table : {t.items, t.godown, t.serials})
        c.execute(QStringLiteral("DELETE FROM %1 WHERE CounterCode = ? AND BranchCode = ? AND FinYearCode = ?")
                      .arg(QLatin1String(table)),
                  {gCounterCode, gBranchCode, gFinYearCode});
}

} // namespace

SaveOutcome Save_SalesDocument(db::Connection& c, const SalesDocument& d, const QString& formName) {
    const QString ignored =
        d.saved ? QStringLiteral("Update process Ignored ") : QStringLiteral(" Save Process Ignored ");
    try {
        db::Transaction tx(c);
        lockSalesDocStock(c, d);
        QString number = d.salesNo.trimmed();
        qint64 actualNo = 0;
        SalesDocReceipt receipt;
        if (d.saved) {
            updateSalesDocHeader(c, d, number);
            actualNo = c.scalar(QStringLiteral("SELECT ActualNo FROM SALES WHERE SalesNo") + kSalesDocKey +
                                    QStringLiteral(" AND EntryTypeOut = 0"),
                                {number, gFinYearCode, gBranchCode})
                           .toLongLong();
            // A saved invoice is replaced, not patched; its cash receipt keeps its number.
            removeSalesDocRows(c, number);
            accounts::removeVoucher(c, number, kSalesBillVoucher);
            receipt = storedSalesDocReceipt(c, number);
            if (!receipt.number.isEmpty())
                accounts::removeVoucher(c, receipt.number, kCashSaleReceiptVoucher);
        } else {
            number = numberNewSalesDoc(c, d, actualNo);
            insertSalesDocHeader(c, d, number, actualNo);
        }
        Save_SalesItems(c, d, number, savedSalesDocTables());
        const QList<GodownRow> godowns = salesDocGodownRows(d);
        Save_GodownItems(c, d, godowns, number, savedSalesDocTables());
        checkSalesDocLotStock(c, d, godowns);
        Check_SalesSerials(c, d, number);
        Save_ItemDetails(c, d, number, savedSalesDocTables());
        Save_TaxItems(c, d, number);
        if (d.header.SalesTypeCode != kUnpostedSalesType)
            Acc_Replace(c, d, number, actualNo);
        QString receiptNo;
        if (d.header.SalesTypeCode == kCashSalesType)
            receiptNo = Acc_Replace_SalesType_CASH(c, d, number, receipt);
        User_Action(c, gUserCode, formName, number, gBranchCode, gFinYearCode, d.saved ? 3 : 2);
        tx.commit();
        return {true, number, receiptNo, {}, {}};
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
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM SALESRETURN WHERE SalesNo = ?"
                                    " AND SalesReturnBasedOnFinYear = ? AND BranchCode = ?"),
                     key)
                .toInt())
            throw SalesDocRefusal(QStringLiteral(" Sales Having Salesreturn Entry, So U Can't Delete This Entry  "));
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM ACCOUNTENTRYITEMS WHERE ReferenceNumber = ?"
                                    " AND ReferenceFinYearCode = ? AND BranchCode = ? AND VoucherType <> ?"),
                     {number, gFinYearCode, gBranchCode, kCashSaleReceiptVoucher})
                .toInt())
            throw SalesDocRefusal(QStringLiteral(" Sales having Receipt Entry, So u cant delete this entry  "));
        if (!c.scalar(QStringLiteral("SELECT COUNT(*) FROM SALES WHERE SalesNo") + kSalesDocKey +
                          QStringLiteral(" AND EntryTypeOut = 0"),
                      key)
                 .toInt())
            throw SalesDocRefusal(QStringLiteral(" This Sales No Not Found "));
        modDeletedBills::Save_DeletedSales(number, gFinYearCode, gBranchCode);
        const SalesDocReceipt receipt = storedSalesDocReceipt(c, number);
        if (!receipt.number.isEmpty())
            accounts::removeVoucher(c, receipt.number, kCashSaleReceiptVoucher);
        accounts::removeVoucher(c, number, kSalesBillVoucher);
        removeSalesDocRows(c, number);
        c.execute(QStringLiteral("DELETE FROM SALES WHERE SalesNo") + kSalesDocKey +
                      QStringLiteral(" AND EntryTypeOut = 0"),
                  key);
        User_Action(c, gUserCode, formName, number, gBranchCode, gFinYearCode, 4);
        tx.commit();
        return {true, number, receipt.number, {}, {}};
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
