#include "sales/common/SerialStock.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "sales/common/StockLock.h"

#include <set>
#include <stdexcept>

namespace quillora::serials {

using namespace Public_Dec;

bool takesFromStock(int screen) {
    return screen == SalesScreen || screen == PurchaseReturnScreen || screen == ChallanScreen;
}

SerialTable serialTableOf(int screen) {
    switch (screen) {
    case SalesScreen: return {"SALESITEMSDETAILS", "SalesNo"};
    case SalesReturnScreen: return {"SALESRETURNITEMSDETAILS", "SalesReturnNo"};
    case PurchaseScreen: return {"PURCHASEITEMSDETAILS", "PurchaseNo"};
    case PurchaseReturnScreen: return {"PURCHASERETURNITEMSDETAILS", "PurchaseReturnNo"};
    case ChallanScreen: return {"DCITEMSDETAILS", "DCNo"};
    case InwardScreen: return {"INWARDITEMSDETAILS", "InwardNumber"};
    }
    throw std::invalid_argument("no serial table for calling screen " + std::to_string(screen));
}

double branchStock(db::Connection& c, int itemCode, const QString& serial, int godownCode) {
    QString sql = QStringLiteral("SELECT COALESCE(SUM(Stock), 0) FROM VW_ItemStockSerialNo"
                                 " WHERE ItemCode = ? AND SerialNumber = ? AND BranchCode = ?");
    db::Params params{itemCode, serial.trimmed(), gBranchCode};
    if (godownCode > 0) {
        sql += QStringLiteral(" AND GodownCode = ?");
        params << godownCode;
    }
    return db::Recordset::toDouble(c.scalar(sql, params));
}

QList<SerialRow> rowsOf(const ui::ListView& list) {
    QList<SerialRow> rows;
    for (int r = 1; r <= list.count(); ++r) {
        const auto& it = *list.ListItems(r);
        const auto number = [&](int cell) { return leadingNumber(it.SubItems(cell)); };
        rows << SerialRow{it.SubItems(DocumentNo).trimmed(), int(number(ItemCode)), it.SubItems(SerialNumber).trimmed(),
                          int(number(GodownCode)),           number(LineRate),     it.SubItems(PurchaseNo).trimmed(),
                          number(PurchaseRate),              int(number(PurchaseYear))};
    }
    return rows;
}

QString Check_Serials(db::Connection& c, int screen, const QList<SerialRow>& rows) {
    std::set<int> items;
    for (const SerialRow& row : rows)
        items.insert(row.itemCode);
    lockItemStock(c, items);
    const bool outward = takesFromStock(screen);
    std::set<std::pair<int, QString>> seen;
    for (const SerialRow& row : rows) {
        if (!seen.insert({row.itemCode, row.serial.toUpper()}).second)
            return QStringLiteral("Serial No %1 is given twice").arg(row.serial);
        const double stock = branchStock(c, row.itemCode, row.serial);
        if (outward && stock <= 0)
            return QStringLiteral("Serial No %1 is no longer in stock").arg(row.serial);
        if (!outward && stock > 0)
            return QStringLiteral("Serial No %1 is already in stock").arg(row.serial);
    }
    return {};
}

SerialSave Save_SerialRows(db::Connection& c, int screen, const QString& documentNo, const QList<SerialRow>& rows,
                           int draft) {
    SerialSave saved;
    guarded(QStringLiteral("modGodown"), QStringLiteral("Save_ItemDetails"), [&] {
        if (screen == InwardScreen)
            throw std::invalid_argument("the job-work inward's serial numbers are only read");
        const SerialTable t = serialTableOf(screen);
        const QString numberColumn = QLatin1String(t.numberColumn);
        const bool counterDraft = screen == SalesScreen && draft == 1;
        const QString table = counterDraft ? QStringLiteral("SALESITEMSDETAILSDRAFT") : QLatin1String(t.table);
        if (counterDraft)
            c.execute(QStringLiteral("DELETE FROM %1 WHERE CounterCode = ? AND BranchCode = ? AND FinYearCode = ?")
                          .arg(table),
                      {gCounterCode, gBranchCode, gFinYearCode});
        else
            c.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND BranchCode = ? AND FinYearCode = ?")
                          .arg(table, numberColumn),
                      {documentNo.trimmed(), gBranchCode, gFinYearCode});
        // A draft holds no stock; a document is checked against what the other counters have saved.
        if (!counterDraft)
            saved.refusal = Check_Serials(c, screen, rows);
        if (!saved.refusal.isEmpty())
            return;
        const bool purchaseSide = screen == PurchaseScreen || screen == PurchaseReturnScreen;
        for (const SerialRow& row : rows) {
            QStringList columns{numberColumn, QStringLiteral("ItemCode"), QStringLiteral("SerialNumber"),
                                QStringLiteral("GodownCode"), QStringLiteral("PurchaseRate"),
                                QStringLiteral("BranchCode"), QStringLiteral("FinYearCode")};
            db::Params values{row.documentNo, row.itemCode, row.serial, row.godownCode, row.purchaseRate, gBranchCode,
                              gFinYearCode};
            const auto add = [&](const char* column, const QVariant& value) {
                columns << QLatin1String(column);
                values << value;
            };
            if (!purchaseSide)
                add("ItemRate", row.rate);
            if (screen != PurchaseScreen) {
                add("PurchaseNo", db::TextValue(row.purchaseNo));
                add("PurchaseFinYearCode", row.purchaseYear);
            }
            if (counterDraft) {
                add("CounterCode", gCounterCode);
                add("UserCode", gUserCode);
            }
            QStringList marks;
            for (qsizetype i = 0; i < columns.size(); ++i)
                marks << QStringLiteral("?");
            c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                          .arg(table, columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                      values);
        }
        saved.done = true;
    });
    return saved;
}

} // namespace quillora::serials
