#include "sales/common/modSales.h"

#include "core/Handler.h"
#include "core/Public_Dec.h"

namespace modSales {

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

} // namespace modSales
