#pragma once
// The process-wide values of the line being keyed in the entry window in front, which the shared line
// dialogs read, and how they count its quantities.
#include <QString>

namespace Public_Dec {

inline int glngItemCode = 0;            // the item of the line; 0 when none
inline bool gbooManualLotPick = false;  // the sales line's lots were chosen by the operator from the lot list

// A quantity as typed, counted in the current item's stored unit (Is_SubQty): for an item with a sub
// unit the digits after the point are a count of sub units, so of a box of 12 "1.9" is 21 pieces and
// "1.10" 22; otherwise the plain value.
double Counted_Quantity(const QString& text);

} // namespace Public_Dec
