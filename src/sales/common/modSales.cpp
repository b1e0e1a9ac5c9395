#include "sales/common/modSales.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "platform/db/Connection.h"
#include "platform/ui/ListView.h"

#include <QLocale>
#include <cmath>
#include <stdexcept>

namespace modSales {

namespace {

const QString kSalesModule = QStringLiteral("modSales");

// A text of decimal digits only, read as a whole number of at most `limit`.
qint64 wholeNumber(const QString& digits, qint64 limit) {
    bool ok = !digits.isEmpty();
    for (QChar c : digits)
        ok = ok && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const qint64 n = ok ? digits.toLongLong(&ok) : 0;
    if (!ok || n > limit)
        throw std::invalid_argument("not a count of sub units: " + digits.toStdString());
    return n;
}

} // namespace

bool Is_Allowed(int kind, int userCode) {
    static const char* const columns[] = {"RateChange",   "SalesDiscount",    "CreditSales",
                                          "ItemDiscount", "SalesEntryDelete", "SalesEntryUpdate"};
    if (kind < 1 || kind > 6)
        return false;
    return quillora::guarded(QStringLiteral("modSales"), QStringLiteral("Is_Allowed"), [&] {
        const QVariant held = Public_Dec::gADOConnection.scalar(
            QStringLiteral("SELECT %1 FROM SALESENTRYRIGHTS WHERE UserCode = ?").arg(QLatin1String(columns[kind - 1])),
            {userCode});
        return !held.isNull() && held.toLongLong() != 0;
    }, false);
}

double CONVERT_TO_UOM(QString& quantity, short factor) {
    return quillora::guarded(kSalesModule, QStringLiteral("CONVERT_TO_UOM"), [&] {
        const double value = quillora::leadingNumber(quantity);
        if (value <= 0 || factor <= 1)
            return value;
        double whole = std::floor(value);
        qint64 sub = 0;
        const qsizetype point = quantity.indexOf(QLatin1Char('.'));
        if (point >= 0 && point < quantity.size() - 1)
            sub = wholeNumber(quantity.mid(point + 1).trimmed(), 2147483647);
        whole += double(sub / factor);
        sub %= factor;
        QString text = QString::number(whole, 'f', 0);
        if (sub != 0) {
            const QString digits = QString::number(sub);
            const auto width = QString::number(factor - 1).size();
            text += QLatin1Char('.') + Put_Zero(short(width - digits.size())) + digits;
        }
        quantity = text;
        return quillora::leadingNumber(text);
    });
}

LineLists Make_LineLists(QWidget* parent) {
    const auto hidden = [parent](const char* name, std::initializer_list<const char*> headings) {
        auto* list = new quillora::ui::ListView(parent);
        list->setObjectName(QLatin1String(name));
        for (const char* h : headings)
            list->addColumnHeader(QLatin1String(h), 900);
        list->hide();
        return list;
    };
    const std::initializer_list<const char*> free{"ItemCode",     "FreeItemCode", "ItemRate", "ItemQuantity",
                                                  "RestoredQty", "PNo",          "PPrice"};
    return {hidden("lvwDupItem", {"Sl.", "ItemCode", "PurchaseNo", "PurchasePrice", "ItemQuantity",
                                  "MultiItemsGroupCode", "ItemAddMode", "RestoredQty", "SalesPrice", "GodownCode",
                                  "DCNo", "SupplierCode", "PurchaseFinYear", "ItemType", "PurchaseItemType",
                                  "ActualRate", "ArrivedRate", "DcFinYear", "BatchNo", "ExpiryDate", "DraftMode"}),
            hidden("lvwRemovedDupItem", {"Sl.", "ItemCode", "PurchaseNo", "PurchasePrice", "ItemQuantity",
                                         "MultiItemsGroupCode", "ItemAddMode", "RestoredQty", "SalesPrice",
                                         "GodownCode"}),
            hidden("lvwGodownItems", {"Sl.", "ItemCode", "GodownCode", "ItemQuantity", "BatchNo", "ItemRate",
                                      "RestoredQty", "MultiGroupCode", "PurchaseNo", "PurchasePrice", "SupplierCode",
                                      "PurchaseFinYear", "ItemType", "PurchaseItemType", "ItemStockQty"}),
            hidden("lvwItemDetails", {"Sl.", "Sales No", "ItemCode", "SerialNo", "GodownCode", "itemRate",
                                      "PurchaseNo", "Purchaserate", "PurchaseFinYearCode", "Serial Tag"}),
            hidden("lvwFreeItemInfo", free),
            hidden("lvwRemovedFreeItemInfo", free),
            hidden("lvwRate", {"Qty", "Sale Rate", "MRP", "Dealer", "PurchaseRate"})};
}

bool Expired_ByMonth(const QDate& expiry, const QDate& day) {
    return (expiry.year() - day.year()) * 12 + expiry.month() - day.month() < 0;
}

QString Lot_ExpiryText(const QDate& expiry) {
    return expiry.isValid() ? expiry.toString(Qt::ISODate) : QString();
}

QDate Lot_Expiry(const QString& text) {
    return QDate::fromString(text.trimmed(), Qt::ISODate);
}

QDate Batch_Expiry(int itemCode, const QString& batch) {
    QDate earliest;
    if (batch.isEmpty())
        return earliest;
    for (auto rs = Public_Dec::gADOConnection.query(
             QStringLiteral("SELECT ExpiryDate FROM PURCHASEITEMS WHERE ItemCode = ? AND BatchNo = ?"),
             {itemCode, batch});
         !rs.eof(); rs.moveNext()) {
        const QDate expiry = rs.getDate("ExpiryDate");
        // 1 January 1900 is a purchase line's "no expiry".
        if (expiry > QDate(1900, 1, 1) && (!earliest.isValid() || expiry < earliest))
            earliest = expiry;
    }
    return earliest;
}

QDate Line_Expiry(const QString& cell) {
    const QString text = cell.trimmed();
    const QDate day = QDate::fromString(text, QStringLiteral("dd/MM/yyyy"));
    return day.isValid() ? day : QLocale::c().toDate(text, QStringLiteral("MMM-yyyy"));
}

QString Key_HelpText(const char* const (*rows)[3], int count) {
    QString text;
    for (int i = 0; i < count; ++i) {
        const auto& row = rows[i];
        text += QLatin1String(row[0]) + QString(QLatin1String(row[1]).toInt(), QLatin1Char(' ')) + QStringLiteral("- ") +
                QLatin1String(row[2]) + QLatin1Char('\n');
        if (QLatin1String(row[0]) == QLatin1String("F12"))
            text += QLatin1Char('\n');
    }
    return text + QLatin1Char('\n');
}

QString Shown_Quantity(double stored) {
    using namespace Public_Dec;
    if (!gbooSubQty)
        return quillora::formatNumber(stored, gstrQtyFormat);
    QString text = QStringLiteral("0.") + QString::number(std::abs(stored), 'f', 0);
    const double shown = CONVERT_TO_UOM(text, gintSubQuantity);
    return quillora::formatNumber(stored < 0 ? -shown : shown, gstrQtyFormat);
}

double CONVERT_TO_SUBUOM(double quantity, short factor) {
    if (factor <= 0)
        return quantity;
    return quillora::guarded(kSalesModule, QStringLiteral("CONVERT_TO_SUBUOM"), [&] {
        // The whole part and the sub digits come from the one formatted text, so that a value
        // the format rounds up (2.9999999 shown 3.00) counts as what it shows.
        const QString shown = quillora::formatNumber(std::abs(quantity), Public_Dec::gstrQtyFormat);
        const qsizetype point = shown.indexOf(QLatin1Char('.'));
        const double whole = (point < 0 ? shown : shown.left(point)).toDouble();
        const qint64 sub = point < 0 ? 0 : wholeNumber(shown.mid(point + 1), 32767);
        const double count = whole * factor + double(sub);
        if (!std::isfinite(count))
            throw std::overflow_error("quantity out of range");
        return quantity < 0 ? -count : count;
    });
}

QString Put_Zero(short count) {
    return quillora::guarded(kSalesModule, QStringLiteral("Put_Zero"), [&] {
        if (count < 0)
            throw std::invalid_argument("negative count of zeros");
        return QString(count, QLatin1Char('0'));
    });
}

namespace {

QString unitName(const char* procedure, const char* column, int itemCode) {
    return quillora::guarded(kSalesModule, QLatin1String(procedure), [&] {
        return Public_Dec::gADOConnection
            .scalar(QStringLiteral("SELECT U.UOMName FROM ITEM I JOIN UOM U ON U.UOMCode = I.%1 WHERE I.ItemCode = ?")
                        .arg(QLatin1String(column)),
                    {itemCode})
            .toString();
    }, QString());
}

} // namespace

QString Find_SubUOM(int itemCode) { return unitName("Find_SubUOM", "UOMSubCode", itemCode); }
QString Find_BaseUOM(int itemCode) { return unitName("Find_BaseUOM", "BaseUOMCode", itemCode); }

bool Get_SalesReturn(const BillKey& bill) {
    // A return names the bill by its number, its own branch (a bill is returned where it was made)
    // and the bill's year. A counter bill's own exchange return names the earlier bill its goods
    // came from, and is not a return against the bill.
    return quillora::guarded(kSalesModule, QStringLiteral("Get_SalesReturn"), [&] {
        return Public_Dec::gADOConnection
                   .scalar(QStringLiteral("SELECT COUNT(*) FROM SALESRETURN WHERE SalesNo = ? AND BranchCode = ?"
                                          " AND SalesReturnBasedOnFinYear = ? AND SalesReturnBasedOnNo = ''"),
                           {bill.number.trimmed(), bill.branch, bill.finYear})
                   .toInt() > 0;
    }, false);
}

bool Save_SalesItemsTempForPrint(const BillKey& bill) {
    using Public_Dec::gADOConnection;
    return quillora::guarded(kSalesModule, QStringLiteral("Save_SalesItemsTempForPrint"), [&] {
        quillora::db::Transaction tx(gADOConnection);
        gADOConnection.execute(QStringLiteral("DELETE FROM SALESITEMSPRINT WHERE CounterCode = ?"),
                               {Public_Dec::gCounterCode});
        // Batch items keep batch, expiry and line; others keep the line unless equal lines merge.
        const QString insert = QStringLiteral(
            "INSERT INTO SALESITEMSPRINT (CounterCode, SalesNo, FinYearCode, BranchCode, OrderNo, DCNo, Salesman,"
            " ItemCode, ItemNotes, BatchNo, ExpiryDate, SerialNo, ItemQuantity, ItemRate, DiscountPercent,"
            " DiscountValue, TaxPercentage, ItemValue)"
            " SELECT ?, S.SalesNo, S.FinYearCode, S.BranchCode, S.OrderNo, %1, S.Salesman, S.ItemCode, S.ItemNotes,"
            " %2, %3, %4, COALESCE(SUM(S.ItemQuantity), 0), S.ItemRate, S.DiscountPercent, S.DiscountValue,"
            " S.TaxPercentage, COALESCE(SUM(S.ItemValue), 0)"
            " FROM SALESITEMS S JOIN ITEM I ON I.ItemCode = S.ItemCode"
            " WHERE S.SalesNo = ? AND S.FinYearCode = ? AND S.BranchCode = ? AND %5"
            " GROUP BY S.SalesNo, S.FinYearCode, S.BranchCode, S.OrderNo, S.Salesman, S.ItemCode, S.ItemNotes,"
            " S.ItemRate, S.DiscountPercent, S.DiscountValue, S.TaxPercentage%6");
        const db::Params params{Public_Dec::gCounterCode, bill.number.trimmed(), bill.finYear, bill.branch};
        gADOConnection.execute(insert.arg(QStringLiteral("S.DCNo"), QStringLiteral("S.BatchNo"),
                                          QStringLiteral("S.ExpiryDate"), QStringLiteral("S.SerialNo"),
                                          QStringLiteral("I.ItemBatchSerial = 1"),
                                          QStringLiteral(", S.DCNo, S.BatchNo, S.ExpiryDate, S.SerialNo")),
                               params);
        if (Public_Dec::gIncludeItemYN)
            gADOConnection.execute(insert.arg(QStringLiteral("''"), QStringLiteral("''"), QStringLiteral("NULL"),
                                              QStringLiteral("0"), QStringLiteral("I.ItemBatchSerial <> 1"),
                                              QString()),
                                   params);
        else
            gADOConnection.execute(insert.arg(QStringLiteral("S.DCNo"), QStringLiteral("''"), QStringLiteral("NULL"),
                                              QStringLiteral("S.SerialNo"), QStringLiteral("I.ItemBatchSerial <> 1"),
                                              QStringLiteral(", S.DCNo, S.SerialNo")),
                                   params);
        tx.commit();
        return true;
    }, false);
}

} // namespace modSales
