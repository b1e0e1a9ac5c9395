#pragma once
// The free items of a sales line whose quantity or rate changed.
#include "sales/common/SalesWindow.h"

namespace modSales {

// The free items the line earned at its old rate all go, and those its new quantity earns under the
// offers in force come; quantities in sub units for an item with a sub unit. Nothing changes when
// neither the quantity nor the rate did. A new quantity of 0 only takes the line's free items off.
void Refit_FreeItems(SalesWindow& w, int itemCode, double oldQuantity, double oldRate, double newQuantity, short row,
                     double rate);

} // namespace modSales
