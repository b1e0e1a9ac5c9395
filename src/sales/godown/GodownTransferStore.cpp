#include "sales/godown/GodownTransferStore.h"

#include "core/Formatting.h"
#include "core/Public_Dec.h"
#include "core/ActionLog.h"
#include "numbering/modGenCoding.h"
#include "sales/common/StockLock.h"
#include "sales/common/modSales.h"

#include <algorithm>
#include <set>

namespace quillora::godown {

using namespace Public_Dec;
using db::Params;
using db::TextValue;

namespace {

// Quantities left over by floating-point sums of NUMERIC columns.
constexpr double kQuantityTolerance = 1e-6;
const QDate kNoDate(1900, 1, 1);

void insertRow(db::Connection& c, const char* table, const QStringList& columns, const Params& values) {
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(QLatin1String(table), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
              values);
}

// The sort numbers of the two documents, per branch and year.
qint64 nextSortNumber(db::Connection& c, const char* counter) {
    const auto rs = c.query(QStringLiteral("UPDATE CODINGTRANS SET %1 = COALESCE(%1, 0) + 1"
                                           " WHERE BranchCode = ? AND FinYearCode = ? RETURNING %1")
                                .arg(QLatin1String(counter)),
                            {gBranchCode, gFinYearCode});
    return rs.RecordCount() ? rs.getLong(0) : 0;
}
qint64 Add_EntryNo_Purchase(db::Connection& c) { return nextSortNumber(c, "ItemTransferInNo"); }
qint64 Add_EntryNo_Sales(db::Connection& c) { return nextSortNumber(c, "ItemTransferOutNo"); }

bool documentExists(db::Connection& c, const QString& number) {
    const Params key{number, gFinYearCode, gBranchCode};
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM SALES WHERE SalesNo = ? AND FinYearCode = ? AND BranchCode = ?"),
                    key)
                   .toInt() > 0 ||
           c.scalar(QStringLiteral(
                        "SELECT COUNT(*) FROM PURCHASE WHERE PurchaseNo = ? AND FinYearCode = ? AND BranchCode = ?"),
                    key)
                   .toInt() > 0;
}

// The transfer's number; one that a document of the branch and year already carries is passed over.
QString drawNumber(db::Connection& c, qint64& plain) {
    QString number;
    do
        number = modGenCoding::Take_Code(c, QStringLiteral("GodownTransferNumber"), plain);
    while (documentExists(c, number));
    return number;
}

double Get_SaleRate(db::Connection& c, int itemCode) {
    return c.scalar(QStringLiteral("SELECT SaleRate FROM ITEM WHERE ItemCode = ?"), {itemCode}).toDouble();
}

QString godownId(db::Connection& c, int godownCode) {
    return c.scalar(QStringLiteral("SELECT GodownID FROM GODOWNMASTER WHERE GodownCode = ?"), {godownCode})
        .toString()
        .trimmed();
}

struct Header {
    const Transfer& t;
    QString number;
    qint64 plain = 0;
};

// The inward document's header; its supplier is set once the lots it takes are known.
void Value_Assign_Purchase(db::Connection& c, const Header& h) {
    insertRow(c, "PURCHASE",
              {"PurchaseNo", "PurchaseDate", "Supplier", "LorryNo", "TotalPrice", "TotalCharges", "RoundOffAmount",
               "NetAmount", "UserCode", "VATCategoryCode", "PurchaseType", "SortPurchaseNo", "SuppDueDays",
               "EntryTypeIn", "BranchCode", "FinYearCode", "TransferFromGodownCode", "PurchaseEntryType"},
              {h.number, h.t.date, 0, TextValue(QString()), 0, 0, 0, 0, gUserCode, 0, 1, Add_EntryNo_Purchase(c), 0,
               kTransferOut, gBranchCode, gFinYearCode, h.t.fromGodown, kTransferEntryType});
}

void Save_Sales(db::Connection& c, const Header& h) {
    insertRow(c, "SALES",
              {"SalesNo", "SalesDate", "CustomerOrderNo", "CustomerOrderDate", "OurDCNumber", "OurDCDate", "Customer",
               "CreditDays", "Taxable", "CreditBill", "CreditCardNo", "Counter", "SalesMan", "SalesRepCode",
               "DoctorCode", "SalesType", "UserCode", "EntryType", "VATCategoryCode", "SortSalesNo", "SalesTypeCode",
               "ChequeDate", "EntryTypeOut", "BranchCode", "FinYearCode", "TransferToGodownCode", "SalesEntryType"},
              {h.number, h.t.date, QStringLiteral("0"), kNoDate, QStringLiteral("0"), kNoDate, 4000000, 0, 0, 0,
               QStringLiteral("0"), gCounterCode, 0, 0, 0, 1, gUserCode, 0, 2, Add_EntryNo_Sales(c), 1, h.t.date,
               kTransferOut, gBranchCode, gFinYearCode, h.t.toGodown, kTransferEntryType});
}

// One share of a line taken from one lot: out of the source godown, into the destination as a new lot of
// this transfer at the lot's rate and prices.
void writeShare(db::Connection& c, const Header& h, const TransferLine& line, int serial, const Lot& lot,
                double quantity, double saleRate) {
    const QVariant expiry = lot.expiry.isValid() ? QVariant(lot.expiry) : QVariant(kNoDate);
    insertRow(c, "SALESITEMS",
              {"SalesNo", "SalesDate", "ItemCode", "BatchNo", "ExpiryDate", "ItemQuantity", "ItemRate", "UserCode",
               "SerialNo", "PurchaseNo", "PurchaseFinYearCode", "PurchasePrice", "GodownCode", "BranchCode",
               "FinYearCode", "ItemStockEffect", "Supplier", "PurchaseItemType"},
              {h.number, h.t.date, line.itemCode, TextValue(lot.batchNo), expiry, quantity, saleRate, gUserCode, serial,
               lot.purchaseNo, lot.finYear, lot.rate, line.fromGodown, gBranchCode, gFinYearCode, 1, lot.supplier,
               lot.itemType});
    insertRow(c, "SALESITEMSGODOWN",
              {"SalesNo", "ItemCode", "GodownCode", "ItemQuantity", "BatchNo", "ItemRate", "ItemStockEffect",
               "FinYearCode", "BranchCode", "PurchaseNo", "PurchasePrice", "PurchaseFinYearCode", "PurchaseItemType",
               "Supplier"},
              {h.number, line.itemCode, line.fromGodown, quantity, TextValue(lot.batchNo), saleRate, 1, gFinYearCode,
               gBranchCode, lot.purchaseNo, lot.rate, lot.finYear, lot.itemType, lot.supplier});
    insertRow(c, "PURCHASEITEMS",
              {"PurchaseNo", "BatchNo", "PurchaseDate", "ItemCode", "ManufactureDate", "ExpiryDate", "ItemQuantity",
               "ItemRate", "SaleRate", "DealerPrice", "MRPPrice", "UserCode", "SerialNo", "EntryTypeIn", "GodownCode",
               "BranchCode", "FinYearCode", "ItemType", "Supplier"},
              {h.number, TextValue(lot.batchNo), h.t.date, line.itemCode, h.t.date, expiry, quantity, lot.rate,
               lot.saleRate, lot.dealerPrice, lot.mrpPrice, gUserCode, serial, kTransferOut, line.toGodown,
               gBranchCode, gFinYearCode, lot.itemType, lot.supplier});
    insertRow(c, "PURCHASEITEMSGODOWN",
              {"PurchaseNo", "ItemCode", "GodownCode", "ItemQuantity", "BatchNo", "ItemRate", "FinYearCode",
               "BranchCode", "Supplier", "ItemType"},
              {h.number, line.itemCode, line.toGodown, quantity, TextValue(lot.batchNo), lot.rate, gFinYearCode,
               gBranchCode, lot.supplier, lot.itemType});
}

// Writes every line lot by lot; the shortfall of the first line its godown cannot cover, empty when all
// were covered. The lines written before count: two lines of one lot cannot take it twice.
QString Save_Items(db::Connection& c, const Header& h, std::set<int>& suppliers) {
    for (qsizetype i = 0; i < h.t.lines.size(); ++i) {
        const TransferLine& line = h.t.lines[i];
        const double saleRate = Get_SaleRate(c, line.itemCode);
        double left = line.quantity;
        for (const Lot& lot : Lots_InGodown(c, line.itemCode, line.fromGodown, line.lots)) {
            if (left <= kQuantityTolerance)
                break;
            const double taken = std::min(lot.stock, left);
            writeShare(c, h, line, int(i) + 1, lot, taken, saleRate);
            suppliers.insert(lot.supplier);
            left -= taken;
        }
        if (left > kQuantityTolerance) {
            const QString item =
                c.scalar(QStringLiteral("SELECT ItemName FROM ITEM WHERE ItemCode = ?"), {line.itemCode}).toString();
            return QStringLiteral("Stock of %1 in godown %2 is short by %3")
                .arg(item.trimmed(), godownId(c, line.fromGodown), Shown_Quantity(c, line.itemCode, left));
        }
    }
    return {};
}

} // namespace

QList<Lot> Lots_InGodown(db::Connection& c, int itemCode, int godownCode, const LotFilter& filter) {
    QString sql = QStringLiteral(
        "SELECT PurchaseNo, FinYearCode, ItemRate, ItemType, BatchNo, MIN(PurchaseDate) AS PurchaseDate,"
        " MIN(ExpiryDate) AS ExpiryDate, MAX(SaleRate) AS SaleRate, MAX(DealerPrice) AS DealerPrice,"
        " MAX(MRPPrice) AS MRPPrice, MAX(Supplier) AS Supplier, SUM(Stock) AS Stock"
        " FROM VW_StockLotGodown WHERE ItemCode = ? AND BranchCode = ? AND GodownCode = ?");
    Params params{itemCode, gBranchCode, godownCode};
    if (!filter.purchaseNo.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND PurchaseNo = ?");
        params << filter.purchaseNo.trimmed();
        if (filter.lotRate > 0) {
            sql += QStringLiteral(" AND ItemRate = ?");
            params << filter.lotRate;
        }
    }
    if (!filter.purchaseNos.isEmpty()) {
        QStringList marks;
        for (const QString& no : filter.purchaseNos) {
            marks << QStringLiteral("?");
            params << no.trimmed();
        }
        sql += QStringLiteral(" AND PurchaseNo IN (%1)").arg(marks.join(QLatin1Char(',')));
    }
    static const char* const priceColumns[] = {"ItemRate", "SaleRate", "DealerPrice", "MRPPrice"};
    if (filter.price > 0 && filter.priceType >= 0 && filter.priceType <= 3) {
        sql += QStringLiteral(" AND %1 = ?").arg(QLatin1String(priceColumns[filter.priceType]));
        params << filter.price;
    }
    sql += QStringLiteral(" GROUP BY PurchaseNo, FinYearCode, ItemRate, ItemType, BatchNo HAVING SUM(Stock) > 0"
                          " ORDER BY MIN(PurchaseDate), PurchaseNo, FinYearCode, ItemRate, BatchNo");
    QList<Lot> lots;
    for (auto rs = c.query(sql, params); !rs.eof(); rs.moveNext()) {
        Lot lot;
        lot.purchaseNo = rs.getString("PurchaseNo");
        lot.finYear = rs.getInt("FinYearCode");
        lot.rate = rs.getDouble("ItemRate");
        lot.itemType = rs.getInt("ItemType");
        lot.batchNo = rs.getString("BatchNo");
        lot.expiry = rs.getDate("ExpiryDate");
        lot.saleRate = rs.getDouble("SaleRate");
        lot.dealerPrice = rs.getDouble("DealerPrice");
        lot.mrpPrice = rs.getDouble("MRPPrice");
        lot.supplier = rs.getInt("Supplier");
        lot.stock = rs.getDouble("Stock");
        lots << lot;
    }
    return lots;
}

Outcome Save_Transfer(db::Connection& c, const Transfer& t, const QString& formName) {
    db::Transaction tx(c);
    std::set<int> items;
    for (const TransferLine& line : t.lines)
        items.insert(line.itemCode);
    lockItemStock(c, items);
    Header h{t, {}, 0};
    h.number = drawNumber(c, h.plain);
    Value_Assign_Purchase(c, h);
    Save_Sales(c, h);
    std::set<int> suppliers;
    if (const QString shortfall = Save_Items(c, h, suppliers); !shortfall.isEmpty())
        return {false, {}, shortfall};
    // The inward document names the supplier of its lots when they share one.
    if (suppliers.size() == 1)
        c.execute(QStringLiteral("UPDATE PURCHASE SET Supplier = ? WHERE PurchaseNo = ? AND FinYearCode = ?"
                                 " AND BranchCode = ?"),
                  {*suppliers.begin(), h.number, gFinYearCode, gBranchCode});
    insertRow(c, "GODOWNTRANSFERENTRY", {"EntryNumber", "EntryDate", "BranchCode", "FinyearCode", "TransferNo"},
              {h.plain, t.date, gBranchCode, gFinYearCode, h.number});
    User_Action(c, gUserCode, formName, h.number, gBranchCode, gFinYearCode, 2);
    tx.commit();
    return {true, h.number, {}};
}

SavedTransfer Load_Transfer(db::Connection& c, const QString& number) {
    SavedTransfer saved;
    const Params key{number.trimmed(), gFinYearCode, gBranchCode};
    const auto header = c.query(
        QStringLiteral("SELECT S.SalesDate, S.TransferToGodownCode, P.TransferFromGodownCode FROM SALES S"
                       " LEFT JOIN PURCHASE P ON P.PurchaseNo = S.SalesNo AND P.FinYearCode = S.FinYearCode"
                       "   AND P.BranchCode = S.BranchCode AND P.EntryTypeIn = 2"
                       " WHERE S.SalesNo = ? AND S.FinYearCode = ? AND S.BranchCode = ? AND S.EntryTypeOut = 2"
                       " AND S.SalesEntryType = 6"),
        key);
    if (!header.RecordCount())
        return saved;
    saved.found = true;
    saved.date = header.getDate("SalesDate");
    saved.toGodown = header.getInt("TransferToGodownCode");
    saved.fromGodown = header.getInt("TransferFromGodownCode");
    // Each outward share with the destination its line was keyed with.
    auto rs = c.query(
        QStringLiteral("SELECT S.ItemCode, S.ItemQuantity, S.GodownCode, S.PurchaseNo, S.PurchasePrice,"
                       " (SELECT MIN(P.GodownCode) FROM PURCHASEITEMS P WHERE P.PurchaseNo = S.SalesNo"
                       "   AND P.FinYearCode = S.FinYearCode AND P.BranchCode = S.BranchCode AND P.EntryTypeIn = 2"
                       "   AND P.SerialNo = S.SerialNo) AS ToGodown"
                       " FROM SALESITEMS S WHERE S.SalesNo = ? AND S.FinYearCode = ? AND S.BranchCode = ?"
                       " ORDER BY S.SerialNo"),
        key);
    for (; !rs.eof(); rs.moveNext())
        saved.lines << SavedLine{rs.getInt("ItemCode"), rs.getDouble("ItemQuantity"), rs.getInt("GodownCode"),
                                 rs.getInt("ToGodown"), rs.getString("PurchaseNo"), rs.getDouble("PurchasePrice")};
    return saved;
}

Outcome Remove_Transfer(db::Connection& c, const QString& number, const QString& formName) {
    db::Transaction tx(c);
    const Params key{number.trimmed(), gFinYearCode, gBranchCode};
    const QString of = QStringLiteral(" = ? AND FinYearCode = ? AND BranchCode = ?");
    if (!c.scalar(QStringLiteral("SELECT COUNT(*) FROM SALES WHERE SalesNo") + of +
                      QStringLiteral(" AND EntryTypeOut = 2 AND SalesEntryType = 6"),
                  key)
             .toInt())
        return {false, {}, QStringLiteral("There is no godown transfer %1 in this branch and year").arg(number.trimmed())};
    std::set<int> items;
    for (auto rs = c.query(QStringLiteral("SELECT DISTINCT ItemCode FROM SALESITEMS WHERE SalesNo") + of, key);
         !rs.eof(); rs.moveNext())
        items.insert(rs.getInt(0));
    lockItemStock(c, items);
    // Goods the transfer brought in that any later document took, gave back or keeps in a draft.
    for (const char* table : {"SALESITEMSGODOWN", "SALESRETURNITEMSGODOWN", "PURCHASERETURNITEMSGODOWN",
                              "SALESITEMSGODOWNDRAFT"})
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PurchaseNo = ? AND PurchaseFinYearCode = ?"
                                    " AND BranchCode = ?")
                         .arg(QLatin1String(table)),
                     key)
                .toInt())
            return {false, {},
                    QStringLiteral("Goods of godown transfer %1 have since been sold or moved; it cannot be deleted")
                        .arg(number.trimmed())};
    const QString in = QStringLiteral(" AND EntryTypeIn = 2");
    c.execute(QStringLiteral("DELETE FROM PURCHASEITEMSGODOWN WHERE PurchaseNo") + of, key);
    c.execute(QStringLiteral("DELETE FROM PURCHASEITEMS WHERE PurchaseNo") + of + in, key);
    c.execute(QStringLiteral("DELETE FROM PURCHASE WHERE PurchaseNo") + of + in + QStringLiteral(" AND PurchaseEntryType = 6"),
              key);
    c.execute(QStringLiteral("DELETE FROM SALESITEMSGODOWN WHERE SalesNo") + of, key);
    c.execute(QStringLiteral("DELETE FROM SALESITEMS WHERE SalesNo") + of, key);
    c.execute(QStringLiteral("DELETE FROM SALES WHERE SalesNo") + of + QStringLiteral(" AND EntryTypeOut = 2"), key);
    c.execute(QStringLiteral("DELETE FROM GODOWNTRANSFERENTRY WHERE TransferNo = ? AND FinyearCode = ? AND BranchCode = ?"),
              key);
    User_Action(c, gUserCode, formName, number.trimmed(), gBranchCode, gFinYearCode, 4);
    tx.commit();
    return {true, number.trimmed(), {}};
}

QString Shown_Quantity(db::Connection& c, int itemCode, double stored) {
    const auto rs = c.query(QStringLiteral("SELECT SubQuantity, FormatDigits FROM ITEM WHERE ItemCode = ?"), {itemCode});
    const short factor = rs.RecordCount() ? short(rs.getInt("SubQuantity")) : 1;
    const QString format = Make_Digits(rs.RecordCount() ? short(rs.getInt("FormatDigits")) : 0);
    if (factor <= 1)
        return formatNumber(stored, format);
    QString text = QStringLiteral("0.") + QString::number(stored, 'f', 0);
    return formatNumber(modSales::CONVERT_TO_UOM(text, factor), format);
}

} // namespace quillora::godown
