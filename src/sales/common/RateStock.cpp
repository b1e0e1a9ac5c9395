#include "sales/common/RateStock.h"

#include "core/Handler.h"

namespace modSales {

QVariant Get_RateStock(int itemCode, double saleRate) {
    return quillora::guarded(QStringLiteral("modSales"), QStringLiteral("Get_RateStock"), [&] {
        QString sql = QStringLiteral("SELECT COALESCE(SUM(Stock), 0) FROM Vw_ItemStockPLU WHERE ItemCode = ?");
        quillora::db::Params params{itemCode};
        if (saleRate > 0) {
            sql += QStringLiteral(" AND SaleRate = ?");
            params << saleRate;
        }
        return QVariant(quillora::db::Recordset::toDouble(Public_Dec::gADOConnection.scalar(sql, params)));
    }, QVariant());
}

} // namespace modSales
