// A sale's stock: the items locked, and every lot and serial the bill takes checked again inside its
// transaction.
#include "sales/common/SalesDocumentSave.h"

#include "core/Public_Dec.h"
#include "sales/common/SerialStock.h"
#include "sales/common/StockLock.h"
#include "sales/godown/GodownTransferStore.h"

#include <QStringList>
#include <algorithm>
#include <set>
#include <tuple>

namespace quillora::sales::docsave {

using namespace Public_Dec;
using db::Params;
using db::TextValue;

namespace {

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

} // namespace

// Two counters selling the same items take their stock one after the other.
void lockSalesDocStock(db::Connection& c, const SalesDocument& d) {
    std::set<int> items;
    for (const SalesItemRow& r : d.items)
        items.insert(r.ItemCode);
    for (const GodownRow& g : d.godownRows)
        items.insert(g.ItemCode);
    lockItemStock(c, items);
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

} // namespace quillora::sales::docsave
