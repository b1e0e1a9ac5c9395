// The goods taken back in exchange on a counter bill, written as the bill's own sales return.
#include "sales/common/SalesDocumentSave.h"

#include "core/Public_Dec.h"
#include "numbering/modGenCoding.h"
#include "platform/db/DialectLocks.h"

#include <algorithm>
#include <set>

namespace quillora::sales::docsave {

using namespace Public_Dec;
using db::Params;
using db::TextValue;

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

} // namespace quillora::sales::docsave
