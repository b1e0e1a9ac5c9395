#pragma once
#include <QVariant>

namespace modSales {

// The item's stock at one sale rate (a rate of 0 or less: at every rate), summed over
// Vw_ItemStockPLU; a null value when the look-up fails, which callers read as 0.
QVariant Get_RateStock(int itemCode, double saleRate);

} // namespace modSales
