#include "sales/common/modGodown.h"
#include "core/Lookups.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "sales/common/SerialStock.h"
#include "sales/common/modSales.h"

#include <span>
#include <stdexcept>

namespace modGodown {

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
using quillora::db::Params;
using quillora::db::TextValue;

namespace {

const QString kGodownModule = QStringLiteral("modGodown");

QString sub(const quillora::ui::ListItem& it, int i) { return it.SubItems(i); }
double num(const quillora::ui::ListItem& it, int i) { return leadingNumber(it.SubItems(i)); }

double storedQuantity(double shown) {
    return gbooSubQty ? modSales::CONVERT_TO_SUBUOM(shown, gintSubQuantity) : shown;
}

quillora::ui::ListItem* appendRow(ListView& list) { return list.addListItem(QString::number(list.count() + 1)); }

int appendGridRow(FlexGrid& grid) {
    const int r = grid.Rows();
    grid.setRows(r + 1);
    grid.setRow(r);
    grid.setTextMatrix(r, 0, QString::number(r));
    return r;
}

// The godown's ID and name into columns 2 and 3; left as they are when the godown is unknown.
void godownNames(FlexGrid& grid, int r, int godownCode) {
    const auto rs = gADOConnection.query(
        QStringLiteral("SELECT GodownID, GodownName FROM GODOWNMASTER WHERE GodownCode = ?"), {godownCode});
    if (rs.RecordCount()) {
        grid.setTextMatrix(r, 2, rs.getString("GodownID"));
        grid.setTextMatrix(r, 3, rs.getString("GodownName"));
    }
}

// The table and number column of each kind.
struct KindTable {
    const char* table;
    const char* numberColumn;
};
KindTable tableOf(short kind) {
    switch (kind) {
    case Purchase: return {"PURCHASEITEMSGODOWN", "PurchaseNo"};
    case PurchaseReturn: return {"PURCHASERETURNITEMSGODOWN", "PurchaseReturnNo"};
    case Sales: return {"SALESITEMSGODOWN", "SalesNo"};
    case SalesReturn: return {"SALESRETURNITEMSGODOWN", "SalesReturnNo"};
    case Challan: return {"DCITEMSGODOWN", "DcNo"};
    }
    throw std::invalid_argument("no godown document kind " + std::to_string(kind));
}

// A column of a stored godown row and the sub-item of the window's godown list that shows it.
enum GodownCell { kGodownText, kGodownInt, kGodownNumber };
struct GodownListColumn {
    int subItem;
    const char* column;
    GodownCell cell;
};
using GodownListColumns = std::span<const GodownListColumn>;

// Every row of the list: the item, the godown, the batch and the line rate (the quantity is shown apart).
constexpr GodownListColumn kGodownRowColumns[]{{1, "ItemCode", kGodownInt}, {2, "GodownCode", kGodownInt}, {4, "BatchNo", kGodownText},
                                              {5, "ItemRate", kGodownNumber}};
// The lot a sales return takes back, as its own rows and the bill's returnable rows both name it.
constexpr GodownListColumn kSalesReturnLotColumns[]{{8, "PurchaseNo", kGodownText},          {9, "PurchasePrice", kGodownNumber},
                                                   {10, "Supplier", kGodownInt},            {11, "PurchaseFinYearCode", kGodownInt},
                                                   {12, "ItemType", kGodownInt},            {13, "PurchaseItemType", kGodownInt}};

void fillGodownCells(quillora::ui::ListItem& it, const quillora::db::Recordset& rs, GodownListColumns columns) {
    for (const GodownListColumn& c : columns) {
        const QString column = QLatin1String(c.column);
        it.setSubItems(c.subItem, c.cell == kGodownText  ? rs.getString(column)
                                  : c.cell == kGodownInt ? QString::number(rs.getInt(column))
                                                   : QString::number(rs.getDouble(column)));
    }
}

void andIf(modSales::StockQuery& q, bool given, const char* condition, const QVariant& value) {
    if (!given)
        return;
    q.sql += QStringLiteral(" AND ") + QLatin1String(condition);
    q.params << value;
}

// Empties the rows a save replaces: the document's own (its number in the signed-in branch and year),
// or, for a draft, the counter's earlier draft and nothing else.
void clearRows(const QString& table, const char* numberColumn, const QString& number, bool counterDraft) {
    if (counterDraft)
        gADOConnection.execute(
            QStringLiteral("DELETE FROM %1 WHERE CounterCode = ? AND BranchCode = ? AND FinYearCode = ?").arg(table),
            {gCounterCode, gBranchCode, gFinYearCode});
    else
        gADOConnection.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND BranchCode = ? AND FinYearCode = ?")
                                   .arg(table, QLatin1String(numberColumn)),
                               {number, gBranchCode, gFinYearCode});
}

void insertRow(const QString& table, const QStringList& columns, const Params& values) {
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    gADOConnection.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                           values);
}

} // namespace

void Grid_Align_GodownItems(FlexGrid& grid) {
    quillora::guarded(kGodownModule, QStringLiteral("Grid_Align_GodownItems"), [&] {
        grid.setRows(1);
        grid.setCols(6);
        const std::pair<const char*, int> columns[] = {{"Sl.", 500},         {"GodCode", 0}, {"Godown Id", 1700},
                                                       {"Godown Name", 4000}, {"Stock", 0},   {"Quantity", 1500}};
        for (int c = 0; c < 6; ++c) {
            grid.setTextMatrix(0, c, QLatin1String(columns[c].first));
            grid.setColWidth(c, columns[c].second);
        }
    });
}

void Add_Godown_Items(EntryWindow& w, const FlexGrid& dialogGrid, double rate, int itemCode, double lineQuantity,
                      int quantityForm, const QString& lotNo, double lotPrice, int godownCode, int supplier,
                      short layout, short itemType, int purchaseYear, int lineItemType, int rateSource) {
    quillora::guarded(kGodownModule, QStringLiteral("Add_Godown_Items"), [&] {
        if (!gGodownYN && gDefaultGodownCode == 0)
            return;
        auto& list = *w.lvwGodownItems;
        const QString batch = w.batchNo.trimmed();
        const bool hasBatch = !batch.isEmpty();
        const int typeCell = layout == 2 ? 9 : 8;
        for (int r = list.count(); r >= 1; --r) {
            const auto& it = *list.ListItems(r);
            bool same = num(it, 1) == itemCode && num(it, 5) == rate;
            if (!hasBatch && lotPrice > 0 && !lotNo.isEmpty())
                same = same && sub(it, 8).trimmed() == lotNo.trimmed() && num(it, 9) == lotPrice && num(it, 2) == godownCode;
            else if (!hasBatch && (layout == 1 || layout == 2))
                same = same && num(it, typeCell) == itemType;
            else if (hasBatch)
                same = same && sub(it, 4).trimmed() == batch && num(it, typeCell) == itemType;
            if (same)
                list.removeListItem(r);
        }
        const double boxRate = leadingNumber(w.itemRate);
        for (int r = 1; r < dialogGrid.Rows(); ++r) {
            if (leadingNumber(dialogGrid.TextMatrix(r, 5)) <= 0)
                continue;
            auto* it = appendRow(list);
            it->setSubItems(1, QString::number(itemCode));
            it->setSubItems(2, QString::number(gDefaultGodownCode > 0 ? gDefaultGodownCode
                                                                       : leadingNumber(dialogGrid.TextMatrix(r, 1))));
            if (quantityForm == 3)
                it->setSubItems(3, QString::number(gDefaultGodownCode > 0 ? lineQuantity
                                                                           : leadingNumber(dialogGrid.TextMatrix(r, 5))));
            else
                it->setSubItems(3, dialogGrid.TextMatrix(r, 5));
            it->setSubItems(4, batch);
            const double cellRate = rateSource == 8 || (rate > 0 && boxRate == 0) ? rate : boxRate;
            it->setSubItems(5, QString::number(cellRate));
            if (w.name == QLatin1String("frmSales") || w.name == QLatin1String("frmSalesPOS"))
                it->setSubItems(7, QString::number(w.nextGroupCode));
            if (layout == 1)
                it->setSubItems(8, QString::number(itemType));
            if (layout == 2) {
                it->setSubItems(6, w.purchaseNo.trimmed());
                it->setSubItems(7, QString::number(boxRate));
                it->setSubItems(8, QString::number(supplier));
                it->setSubItems(9, QString::number(itemType));
                it->setSubItems(10, QString::number(purchaseYear));
            }
            if (layout == 4) {
                it->setSubItems(8, lotNo);
                it->setSubItems(9, QString::number(lotPrice));
                it->setSubItems(10, QString::number(supplier));
                it->setSubItems(11, QString::number(purchaseYear));
                it->setSubItems(12, QString::number(lineItemType));
                it->setSubItems(13, QString::number(itemType));
            }
        }
    });
}

void Remove_GodownItems(EntryWindow& w, double rate, int itemCode, const QString& lotNo, double lotPrice,
                        int godownCode, short kind, int itemType, short groupCode) {
    quillora::guarded(kGodownModule, QStringLiteral("Remove_GodownItems"), [&] {
        if (!gGodownYN)
            return;
        auto& list = *w.lvwGodownItems;
        const QString batch = w.batchNo.trimmed();
        const bool hasBatch = !batch.isEmpty();
        const bool lotGiven = lotPrice > 0 && !lotNo.isEmpty();
        for (int r = list.count(); r >= 1; --r) {
            const auto& it = *list.ListItems(r);
            bool same = num(it, 1) == itemCode && num(it, 5) == rate;
            if (kind == Sales) {
                if (lotGiven)
                    same = same && sub(it, 8).trimmed() == lotNo && (hasBatch || !gIncludeItemYN ? num(it, 9) == lotPrice : true);
                same = same && num(it, 12) == itemType && (gIncludeItemYN || num(it, 7) == groupCode);
            } else if (hasBatch) {
                same = same && sub(it, 4).trimmed() == batch;
            } else if (kind == SalesReturn) {
                same = same && sub(it, 8).trimmed() == lotNo && num(it, 9) == lotPrice && num(it, 2) == godownCode;
            } else if (kind == PurchaseReturn) {
                same = same && sub(it, 6).trimmed() == lotNo && num(it, 9) == itemType;
            } else {
                same = same && num(it, 8) == itemType;
            }
            if (same)
                list.removeListItem(r);
        }
    });
}

bool Save_GodownItems(const EntryWindow& w, short kind, int supplier, int purchaseYear, int stockEffect, int draft) {
    return quillora::guarded(kGodownModule, QStringLiteral("Save_GodownItems"), [&] {
        if (!gGodownYN && gDefaultGodownCode <= 0)
            return true;
        const KindTable t = tableOf(kind);
        const bool salesDraft = kind == Sales && draft == 1;
        const QString table = salesDraft ? QStringLiteral("SALESITEMSGODOWNDRAFT") : QLatin1String(t.table);
        const QString number = w.documentNo.trimmed();
        clearRows(table, t.numberColumn, number, salesDraft);
        const auto& list = *w.lvwGodownItems;
        for (int r = 1; r <= list.count(); ++r) {
            const auto& it = *list.ListItems(r);
            Is_SubQty(int(num(it, 1)));
            QStringList columns{QLatin1String(t.numberColumn), QStringLiteral("ItemCode"), QStringLiteral("GodownCode"),
                                QStringLiteral("ItemQuantity"), QStringLiteral("BatchNo"), QStringLiteral("ItemRate"),
                                QStringLiteral("FinYearCode"), QStringLiteral("BranchCode")};
            Params values{number, int(num(it, 1)), int(num(it, 2)), storedQuantity(num(it, 3)), TextValue(sub(it, 4).trimmed()),
                          num(it, 5), gFinYearCode, gBranchCode};
            const auto add = [&](const char* column, const QVariant& value) {
                columns << QLatin1String(column);
                values << value;
            };
            switch (kind) {
            case Purchase:
                add("Supplier", supplier);
                add("ItemType", int(num(it, 8)));
                break;
            case PurchaseReturn:
                add("PurchaseNo", TextValue(w.purchaseNo.trimmed()));
                add("Supplier", supplier);
                add("PurchaseFinYearCode", purchaseYear);
                add("PurchasePrice", num(it, 5));
                add("ItemType", int(num(it, 9)));
                break;
            case Sales:
                add("PurchaseNo", TextValue(sub(it, 8).trimmed()));
                add("PurchasePrice", num(it, 9));
                add("Supplier", int(num(it, 10)));
                add("PurchaseFinYearCode", int(num(it, 11)));
                add("ItemType", int(num(it, 12)));
                add("PurchaseItemType", int(num(it, 13)));
                add("ItemStockQuantity", num(it, 14));
                add("ItemStockEffect", stockEffect);
                if (salesDraft) {
                    add("CounterCode", gCounterCode);
                    add("UserCode", gUserCode);
                }
                break;
            case SalesReturn:
                add("SalesNo", TextValue(w.salesNo.trimmed()));
                add("PurchaseNo", TextValue(sub(it, 8).trimmed()));
                add("PurchasePrice", num(it, 9));
                add("Supplier", int(num(it, 10)));
                add("PurchaseFinYearCode", int(num(it, 11)));
                add("ItemType", int(num(it, 12)));
                add("PurchaseItemType", int(num(it, 13)));
                break;
            default:
                break;
            }
            insertRow(table, columns, values);
        }
        return true;
    }, false);
}

void Restore_GoDownItems(EntryWindow& w, short kind, int itemCode) {
    quillora::guarded(kGodownModule, QStringLiteral("Restore_GoDownItems"), [&] {
        if (gDefaultGodownCode > 0)
            gGodownLineCounter = 0;
        auto& list = *w.lvwGodownItems;
        const bool fromChallan = kind == Sales && !w.ourDCNumber.trimmed().isEmpty();
        if (!fromChallan)
            list.Clear();
        const KindTable t = tableOf(kind);
        QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND BranchCode = ? AND FinYearCode = ?")
                          .arg(QLatin1String(fromChallan ? "DCITEMSGODOWN" : t.table),
                               QLatin1String(fromChallan ? "DcNo" : t.numberColumn));
        Params params{fromChallan ? w.ourDCNumber.trimmed() : w.documentNo.trimmed(), gBranchCode,
                      fromChallan ? w.ourDCFinYear : gFinYearCode};
        if (fromChallan) {
            sql += QStringLiteral(" AND ItemCode = ?");
            params << itemCode;
        }
        // Rows of one line come back together, as they were written, for the group codes below.
        sql += kind == Challan ? QStringLiteral(" ORDER BY ItemCode, GodownCode") : QString();
        // What each kind keeps of its rows besides the item, godown, quantity, batch and rate.
        static constexpr GodownListColumn kPurchaseColumns[]{{8, "ItemType", kGodownInt}};
        static constexpr GodownListColumn kPurchaseReturnColumns[]{{6, "PurchaseNo", kGodownText},
                                                                  {7, "PurchasePrice", kGodownNumber},
                                                                  {8, "Supplier", kGodownInt},
                                                                  {9, "ItemType", kGodownInt},
                                                                  {10, "PurchaseFinYearCode", kGodownInt}};
        static constexpr GodownListColumn kSalesColumns[]{{10, "Supplier", kGodownInt}};
        GodownListColumns kindColumns;
        switch (kind) {
        case Purchase: kindColumns = kPurchaseColumns; break;
        case PurchaseReturn: kindColumns = kPurchaseReturnColumns; break;
        case Sales: kindColumns = fromChallan ? GodownListColumns{} : GodownListColumns(kSalesColumns); break;
        case SalesReturn: kindColumns = kSalesReturnLotColumns; break;
        }
        int remembered = -1;
        for (auto rs = gADOConnection.query(sql, params); !rs.eof(); rs.moveNext()) {
            const int item = rs.getInt("ItemCode");
            Is_SubQty(item);
            auto* it = appendRow(list);
            fillGodownCells(*it, rs, kGodownRowColumns);
            it->setSubItems(3, modSales::Shown_Quantity(rs.getDouble("ItemQuantity")));
            fillGodownCells(*it, rs, kindColumns);
            if (kind >= Sales) {
                if ((kind == Sales && gDefaultGodownCode > 0) || item != remembered)
                    ++gGodownLineCounter;
                remembered = item;
                it->setSubItems(7, QString::number(gGodownLineCounter));
            }
        }
    });
}

serials::SerialSave Save_ItemDetails(quillora::db::Connection& c, const QString& documentNo,
                                     const ListView& lvwItemDetails, int draft) {
    return serials::Save_SerialRows(c, gintCallingScreen, documentNo, serials::rowsOf(lvwItemDetails), draft);
}

void Restore_ItemDetails(const QString& documentNo, ListView& lvwItemDetails, const QString& replacementNo) {
    quillora::guarded(kGodownModule, QStringLiteral("Restore_ItemDetails"), [&] {
        const serials::SerialTable t = serials::serialTableOf(gintCallingScreen);
        auto rs = gADOConnection.query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND FinYearCode = ? AND BranchCode = ?")
                                           .arg(QLatin1String(t.table), QLatin1String(t.numberColumn)),
                                       {documentNo.trimmed(), gFinYearCode, gBranchCode});
        for (; !rs.eof(); rs.moveNext()) {
            auto* it = appendRow(lvwItemDetails);
            it->setSubItems(1, replacementNo.trimmed().isEmpty() ? rs.getString(QLatin1String(t.numberColumn))
                                                                 : replacementNo);
            it->setSubItems(2, QString::number(rs.getInt("ItemCode")));
            it->setSubItems(3, rs.getString("SerialNumber"));
            it->setSubItems(4, QString::number(rs.getInt("GodownCode")));
            const bool purchaseSide = gintCallingScreen == 4 || gintCallingScreen == 5;
            it->setSubItems(5, QString::number(rs.getDouble(purchaseSide ? "PurchaseRate" : "ItemRate")));
            if (gintCallingScreen == 12)
                continue;
            it->setSubItems(6, rs.getString("PurchaseNo"));
            it->setSubItems(7, QString::number(rs.getDouble("PurchaseRate")));
            it->setSubItems(8, QString::number(rs.getInt(gintCallingScreen == 4 ? "FinYearCode" : "PurchaseFinYearCode")));
        }
    });
}

void Remove_SerialItems(int itemCode, double rate, ListView& lvwItemDetails, const QString& lineTag) {
    quillora::guarded(kGodownModule, QStringLiteral("Remove_SerialItems"), [&] {
        for (int r = lvwItemDetails.count(); r >= 1; --r) {
            const auto& it = *lvwItemDetails.ListItems(r);
            if (num(it, 2) == itemCode && num(it, 5) == rate && it.Tag().trimmed() == lineTag.trimmed())
                lvwItemDetails.removeListItem(r);
        }
    });
}

// ---- Godown stock ----

double Get_Stock_Purchase(int godownCode, int itemCode) {
    return quillora::guarded(kGodownModule, QStringLiteral("Get_Stock_Purchase"), [&] {
        return gADOConnection
            .scalar(QStringLiteral("SELECT COALESCE(SUM(Stock), 0) FROM VW_StockLotGodown"
                                   " WHERE GodownCode = ? AND ItemCode = ? AND BranchCode = ?"),
                    {godownCode, itemCode, gBranchCode})
            .toDouble();
    }, 0.0);
}

double Find_GodownStock(int itemCode) { return Get_Stock_Purchase(gDefaultGodownCode, itemCode); }

modSales::StockQuery GodownStockQuery(int godownCode, int itemCode, const QString& batch, bool leaveOwnBill,
                                      const QString& billNo, double rate, int supplier) {
    // The balance of the godown's lots in the signed-in branch, from the stock view; the bill being
    // edited gives back its own rows drawn on those lots.
    modSales::StockQuery q{QStringLiteral("SELECT (SELECT COALESCE(SUM(V.Stock), 0) FROM VW_StockLotGodown V"
                                          " WHERE V.GodownCode = D.GodownCode AND V.ItemCode = ? AND V.BranchCode = ?"),
                           {itemCode, gBranchCode}};
    const auto narrow = [&](const QString& alias) {
        andIf(q, !batch.trimmed().isEmpty(), qPrintable(alias + QStringLiteral(".BatchNo = ?")), batch.trimmed());
        andIf(q, supplier > 0, qPrintable(alias + QStringLiteral(".Supplier = ?")), supplier);
    };
    narrow(QStringLiteral("V"));
    q.sql += QLatin1Char(')');
    if (leaveOwnBill) {
        q.sql += QStringLiteral(" + (SELECT COALESCE(SUM(T.ItemQuantity), 0) FROM SALESITEMSGODOWN T"
                                " WHERE T.SalesNo = ? AND T.FinYearCode = ? AND T.BranchCode = ?"
                                " AND T.GodownCode = D.GodownCode AND T.ItemCode = ? AND T.ItemStockEffect = 1"
                                " AND T.DraftModeSave = 0 AND T.PurchaseNo <> 'OP'");
        q.params << billNo.trimmed() << gFinYearCode << gBranchCode << itemCode;
        andIf(q, rate > 0, "T.ItemRate = ?", rate);
        narrow(QStringLiteral("T"));
        q.sql += QLatin1Char(')');
    }
    q.sql += QStringLiteral(" AS STOCK FROM GODOWNMASTER D WHERE D.GodownCode = ?");
    q.params << godownCode;
    return q;
}

double Get_GoDownStock(int godownCode, int itemCode, const QString& batch, bool leaveOwnBill, const QString& billNo,
                       double rate, int supplier) {
    return quillora::guarded(kGodownModule, QStringLiteral("Get_GoDownStock"), [&] {
        Is_SubQty(itemCode);
        const auto q = GodownStockQuery(godownCode, itemCode, batch, leaveOwnBill, billNo, rate, supplier);
        return gADOConnection.scalar(q.sql, q.params).toDouble();
    }, 0.0);
}

double Get_GodownStockPricewise(int godownCode, int itemCode, const QString& batch, bool leaveOwnBill,
                                const QString& billNo, const QString& rateList, short rateMode,
                                const QString& purchaseNo) {
    return quillora::guarded(kGodownModule, QStringLiteral("Get_GodownStockPricewise"), [&] {
        // The lots' conditions, on the stock view's columns.
        modSales::StockQuery lots{QString(), {}};
        if (!batch.trimmed().isEmpty()) {
            lots.sql += QStringLiteral(" AND V.BatchNo = ?");
            lots.params << batch.trimmed();
        }
        if (!purchaseNo.trimmed().isEmpty()) {
            lots.sql += QStringLiteral(" AND V.PurchaseNo = ?");
            lots.params << purchaseNo.trimmed();
        }
        if (!rateList.trimmed().isEmpty() && rateMode >= 0 && rateMode <= 3)
            modSales::AndInList(lots,
                                rateMode <= 1 ? QStringLiteral("V.ItemRate")
                                : rateMode == 2 ? QStringLiteral("V.DealerPrice")
                                                : QStringLiteral("V.MRPPrice"),
                                rateList, false);
        Params params{godownCode, itemCode, gBranchCode};
        params += lots.params;
        double stock = gADOConnection
                           .scalar(QStringLiteral("SELECT COALESCE(SUM(V.Stock), 0) FROM VW_StockLotGodown V"
                                                  " WHERE V.GodownCode = ? AND V.ItemCode = ? AND V.BranchCode = ?") +
                                       lots.sql,
                                   params)
                           .toDouble();
        if (leaveOwnBill) {
            Params own{billNo.trimmed(), gFinYearCode, gBranchCode, godownCode, itemCode};
            own += lots.params;
            stock += gADOConnection
                         .scalar(QStringLiteral(
                                     "SELECT COALESCE(SUM(T.ItemQuantity), 0) FROM SALESITEMSGODOWN T"
                                     " WHERE T.SalesNo = ? AND T.FinYearCode = ? AND T.BranchCode = ? AND T.GodownCode = ?"
                                     " AND T.ItemCode = ? AND T.ItemStockEffect = 1 AND T.DraftModeSave = 0"
                                     " AND EXISTS (SELECT 1 FROM VW_StockLotGodown V WHERE V.ItemCode = T.ItemCode"
                                     "   AND V.BranchCode = T.BranchCode AND V.GodownCode = T.GodownCode"
                                     "   AND V.PurchaseNo = T.PurchaseNo AND V.FinYearCode = T.PurchaseFinYearCode"
                                     "   AND V.ItemRate = T.PurchasePrice AND V.ItemType = T.PurchaseItemType"
                                     "   AND V.BatchNo = T.BatchNo") +
                                     lots.sql + QLatin1Char(')'),
                                 own)
                         .toDouble();
        }
        return stock;
    }, 0.0);
}

namespace {

// The sold bill's godown rows with what is still returnable of each: sold, less what returns against
// that bill (its number, year and branch) already took back from the same godown and lot.
modSales::StockQuery returnableQuery(const QString& billNo, int billYear) {
    return {QStringLiteral(
                "SELECT G.ItemCode, G.GodownCode, G.PurchaseNo, G.PurchasePrice, G.PurchaseFinYearCode,"
                " MAX(G.Supplier) AS Supplier, G.ItemType, G.PurchaseItemType, SUM(G.ItemQuantity) AS ItemQuantity,"
                " G.BatchNo, MAX(G.ItemRate) AS ItemRate,"
                " SUM(G.ItemQuantity) - (SELECT COALESCE(SUM(T.ItemQuantity), 0) FROM SALESRETURNITEMSGODOWN T"
                "   JOIN SALESRETURN R ON R.SalesReturnNo = T.SalesReturnNo AND R.FinyearCode = T.FinYearCode"
                "     AND R.BranchCode = T.BranchCode"
                "   WHERE T.SalesNo = G.SalesNo AND R.SalesReturnBasedOnFinYear = G.FinYearCode"
                "   AND T.BranchCode = G.BranchCode AND T.GodownCode = G.GodownCode AND T.ItemCode = G.ItemCode"
                "   AND T.PurchaseNo = G.PurchaseNo AND T.PurchaseFinYearCode = G.PurchaseFinYearCode"
                "   AND T.PurchasePrice = G.PurchasePrice AND T.PurchaseItemType = G.PurchaseItemType"
                "   AND T.ItemType = G.ItemType AND T.BatchNo = G.BatchNo) AS TobeQty"
                " FROM SALESITEMSGODOWN G WHERE G.SalesNo = ? AND G.FinYearCode = ? AND G.BranchCode = ?"
                " AND G.ItemStockEffect = 1 AND G.DraftModeSave = 0"),
            {billNo.trimmed(), billYear, gBranchCode}};
}
const QString returnableGroups = QStringLiteral(
    " GROUP BY G.SalesNo, G.FinYearCode, G.BranchCode, G.ItemCode, G.GodownCode, G.PurchaseNo, G.PurchasePrice,"
    " G.PurchaseFinYearCode, G.ItemType, G.PurchaseItemType, G.BatchNo ORDER BY G.ItemCode, G.GodownCode");

} // namespace

void Load_GodownItems(EntryWindow& w, const QString& documentNo, int documentYear, int itemCode, double rate,
                      const QString& batch, short kind, int itemType, const QString& lotNo, double lotPrice) {
    quillora::guarded(kGodownModule, QStringLiteral("Load_GodownItems"), [&] {
        modSales::StockQuery q;
        if (kind == PurchaseReturn) {
            q = {QStringLiteral("SELECT ItemCode, GodownCode, PurchaseNo, ItemRate, MAX(Supplier) AS Supplier,"
                                " BatchNo, FinYearCode, ItemType, SUM(Stock) AS TobeQty FROM VW_StockLotGodown"
                                " WHERE PurchaseNo = ? AND FinYearCode = ? AND BranchCode = ? AND ItemCode = ?"
                                " AND ItemRate = ? AND ItemType = ?"),
                 {documentNo.trimmed(), documentYear, gBranchCode, itemCode, rate, itemType}};
            andIf(q, !batch.trimmed().isEmpty(), "BatchNo = ?", batch.trimmed());
            q.sql += QStringLiteral(" GROUP BY ItemCode, GodownCode, PurchaseNo, FinYearCode, ItemRate, ItemType, BatchNo"
                                    " ORDER BY GodownCode");
        } else if (kind == SalesReturn) {
            q = returnableQuery(documentNo, documentYear);
            andIf(q, !lotNo.trimmed().isEmpty(), "G.PurchaseNo = ?", lotNo.trimmed());
            andIf(q, itemCode > 0, "G.ItemCode = ?", itemCode);
            andIf(q, lotPrice > 0, "G.PurchasePrice = ?", lotPrice);
            andIf(q, rate > 0, "G.ItemRate = ?", rate);
            andIf(q, itemType > 0, "G.ItemType = ?", itemType);
            andIf(q, !batch.trimmed().isEmpty(), "G.BatchNo = ?", batch.trimmed());
            q.sql += returnableGroups;
        } else {
            throw std::invalid_argument("godown rows to return are read for purchase and sales returns only");
        }
        // The purchase's own lot (its rate and year) for a purchase return; the bill's lot for a sales return.
        static constexpr GodownListColumn kReturnedLotColumns[]{{6, "PurchaseNo", kGodownText},
                                                               {7, "ItemRate", kGodownNumber},
                                                               {8, "Supplier", kGodownInt},
                                                               {9, "ItemType", kGodownInt},
                                                               {10, "FinYearCode", kGodownInt}};
        const GodownListColumns kindColumns =
            kind == PurchaseReturn ? GodownListColumns(kReturnedLotColumns) : GodownListColumns(kSalesReturnLotColumns);
        for (auto rs = q.open(); !rs.eof(); rs.moveNext()) {
            const double due = rs.getDouble("TobeQty");
            if (due <= 0)
                continue;
            Is_SubQty(itemCode);
            auto* it = appendRow(*w.lvwGodownItems);
            fillGodownCells(*it, rs, kGodownRowColumns);
            it->setSubItems(3, modSales::Shown_Quantity(due));
            fillGodownCells(*it, rs, kindColumns);
        }
    });
}

// ---- Default rows of the godown dialog ----

void FillDefault_GodownDetails(FlexGrid& grid, double quantity, double stock, const QString& batch,
                               QString& batchLabel) {
    quillora::guarded(kGodownModule, QStringLiteral("FillDefault_GodownDetails"), [&] {
        const int r = appendGridRow(grid);
        const int godown = gDefaultGodownCode > 0 ? gDefaultGodownCode : gLineGodownCode;
        grid.setTextMatrix(r, 1, QString::number(godown));
        grid.setTextMatrix(r, 2, QStringLiteral("Godown Id"));
        grid.setTextMatrix(r, 3, QStringLiteral("Godown Name"));
        godownNames(grid, r, godown);
        batchLabel = gBatchNumberYN ? batch : QString();
        grid.setTextMatrix(r, 4, QString::number(stock));
        grid.setTextMatrix(r, 5, QString::number(quantity));
    });
}

void FillDefault_GodownEdit(FlexGrid& grid, int itemCode, double rate, double quantity, double stock,
                            const QString& documentNo, int documentYear, const QString& lotNo, double lotPrice) {
    quillora::guarded(kGodownModule, QStringLiteral("FillDefault_GodownEdit"), [&] {
        modSales::StockQuery q;
        QString quantityColumn = QStringLiteral("ItemQuantity");
        switch (gintCallingScreen) {
        case 1:
            q = {QStringLiteral("SELECT ItemCode, ItemQuantity FROM SALESITEMSGODOWN WHERE SalesNo = ?"
                                " AND FinYearCode = ? AND BranchCode = ? AND ItemCode = ? AND DraftModeSave = 0"),
                 {documentNo.trimmed(), gFinYearCode, gBranchCode, itemCode}};
            andIf(q, rate > 0, "ItemRate = ?", rate);
            break;
        case 8:
            q = {QStringLiteral("SELECT ItemCode, ItemQuantity FROM DCITEMSGODOWN WHERE DcNo = ? AND FinYearCode = ?"
                                " AND BranchCode = ? AND ItemCode = ?"),
                 {documentNo.trimmed(), gFinYearCode, gBranchCode, itemCode}};
            andIf(q, rate > 0, "ItemRate = ?", rate);
            break;
        case 2:
            // A return takes back at most what the sold bill's rows still hold.
            q = returnableQuery(documentNo, documentYear);
            andIf(q, true, "G.GodownCode = ?", gDefaultGodownCode);
            andIf(q, true, "G.ItemCode = ?", itemCode);
            andIf(q, !lotNo.trimmed().isEmpty(), "G.PurchaseNo = ?", lotNo.trimmed());
            andIf(q, lotPrice > 0, "G.PurchasePrice = ?", lotPrice);
            andIf(q, rate > 0, "G.ItemRate = ?", rate);
            q.sql += returnableGroups;
            quantityColumn = QStringLiteral("TobeQty");
            break;
        default:
            throw std::invalid_argument("no saved godown rows for calling screen " +
                                        std::to_string(gintCallingScreen));
        }
        Is_SubQty(itemCode);
        double left = storedQuantity(quantity);
        for (auto rs = q.open(); !rs.eof(); rs.moveNext()) {
            const double saved = std::max(0.0, rs.getDouble(quantityColumn));
            if (gintCallingScreen == 2 && saved <= 0)
                continue;
            const double taken = std::min(saved, std::max(0.0, left));
            left -= taken;
            const int r = appendGridRow(grid);
            grid.setTextMatrix(r, 1, QString::number(gDefaultGodownCode));
            godownNames(grid, r, gDefaultGodownCode);
            grid.setTextMatrix(r, 4, QString::number(stock));
            grid.setTextMatrix(r, 5, gbooSubQty ? modSales::Shown_Quantity(taken) : QString::number(taken));
        }
    });
}

void FillDefault_GodownAdd_Purchase(FlexGrid& grid, double quantity) {
    quillora::guarded(kGodownModule, QStringLiteral("FillDefault_GodownAdd_Purchase"), [&] {
        const int r = appendGridRow(grid);
        grid.setTextMatrix(r, 1, QString::number(gDefaultGodownCode));
        grid.setTextMatrix(r, 2, gSingleGodown.GodownId);
        grid.setTextMatrix(r, 3, gSingleGodown.GodownName);
        grid.setTextMatrix(r, 5, QString::number(quantity));
    });
}

void FillDefault_GodownEdit_Purchase(FlexGrid& grid, double quantity, double stock) {
    FillDefault_GodownAdd_Purchase(grid, quantity);
    quillora::guarded(kGodownModule, QStringLiteral("FillDefault_GodownEdit_Purchase"),
                      [&] { grid.setTextMatrix(grid.Rows() - 1, 4, QString::number(stock)); });
}

} // namespace modGodown
