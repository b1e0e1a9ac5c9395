// The item flags and unit context that entry windows and the sales modules ask for one item.
#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"

namespace Public_Dec {

namespace {

const QString module = QStringLiteral("Public_Dec");

// One column of the item's row; a null value when the item is missing.
QVariant itemColumn(const char* column, int itemCode) {
    return gADOConnection.scalar(
        QStringLiteral("SELECT %1 FROM ITEM WHERE ItemCode = ?").arg(QLatin1String(column)), {itemCode});
}

bool itemFlag(const char* procedure, const char* column, int itemCode, int value) {
    return quillora::guarded(module, QLatin1String(procedure), [&] {
        const QVariant v = itemColumn(column, itemCode);
        return !v.isNull() && v.toLongLong() == value;
    }, false);
}

} // namespace

bool IsBatchNoRequired(int itemCode) { return itemFlag("IsBatchNoRequired", "ItemBatchSerial", itemCode, 1); }
bool IsExpiryDateRequired(int itemCode) { return itemFlag("IsExpiryDateRequired", "ExpDateRequired", itemCode, 1); }
bool IsStockRequired(int itemCode) { return itemFlag("IsStockRequired", "StockRequired", itemCode, 1); }

bool Is_SubQty(int itemCode) {
    return quillora::guarded(module, QStringLiteral("Is_SubQty"), [&] {
        const auto rs = gADOConnection.query(
            QStringLiteral("SELECT SubQuantity, FormatDigits FROM ITEM WHERE ItemCode = ?"), {itemCode});
        const double factor = rs.RecordCount() ? rs.getDouble("SubQuantity") : 1;
        gintFormatDigits = rs.RecordCount() ? short(rs.getInt("FormatDigits")) : 0;
        gstrQtyFormat = Make_Digits(gintFormatDigits);
        gbooSubQty = factor > 1;
        gintSubQuantity = gbooSubQty ? short(factor) : 1;
        return gbooSubQty;
    }, false);
}

double Get_Stock(int itemCode, short) {
    return quillora::guarded(module, QStringLiteral("Get_Stock"), [&] {
        const bool serial = itemFlag("Get_Stock", "ItemBatchSerial", itemCode, 2);
        const QVariant v = gADOConnection.scalar(
            serial ? QStringLiteral("SELECT COUNT(ItemCode) FROM VW_ItemStockSerialNo WHERE ItemCode = ? AND stock > 0")
                   : QStringLiteral("SELECT Stock FROM Vw_ItemStockAbstract WHERE ItemCode = ?"),
            {itemCode});
        return v.isNull() ? 0.0 : v.toDouble();
    }, 0.0);
}

} // namespace Public_Dec
