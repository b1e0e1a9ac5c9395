#include "sales/common/LineState.h"

#include "core/Formatting.h"
#include "core/Public_Dec.h"
#include "sales/common/modSales.h"

namespace Public_Dec {

double Counted_Quantity(const QString& text) {
    QString quantity = text.trimmed();
    if (!gbooSubQty)
        return quillora::leadingNumber(quantity);
    // Carried first (1.15 becomes 2.03), so that the count reads whole sub units.
    return modSales::CONVERT_TO_SUBUOM(modSales::CONVERT_TO_UOM(quantity, gintSubQuantity), gintSubQuantity);
}

} // namespace Public_Dec
