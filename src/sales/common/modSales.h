#pragma once
// The sales windows' shared services.
#include <QString>

namespace modSales {

// The sales entry rights of one user: 1 rate change, 2 sales discount, 3 credit sales, 4 item
// discount, 5 delete a saved bill, 6 change a saved bill. Held when the user has a rights row
// whose column is neither NULL nor 0; any other kind is not held.
bool Is_Allowed(int kind, int userCode);

// Quantities of an item with a sub unit (`factor` sub units to one main unit, more than 1) are
// written main.sub: whole main units, a point and the count of sub units, zero-padded to the
// digits of (factor - 1). With 12 pieces to the box, 3.05 is 3 boxes and 5 pieces.

// Normalises a main.sub text in place, carrying surplus sub units into main units: 3.15 of a
// box of 12 becomes 4.03, "0." followed by a count of sub units becomes main.sub, 7. becomes 7.
// Returns the value of the rewritten text. A text of 0 or less, or a factor of 1 or less, is
// left as it stands and its value returned. Sub digits that are no whole number are a failure:
// logged, the text unchanged, 0 returned.
double CONVERT_TO_UOM(QString& quantity, short factor);

// The count of sub units in a main.sub value, read through the current item's quantity
// format gstrQtyFormat (2.5 of a box of 100 with "0.00" reads 2.50: 250). The sub digits are
// not checked against the factor (3.15 of a box of 12 counts 51). A negative value counts as
// the negative of its magnitude. A factor of 0 or less gives the value unchanged.
double CONVERT_TO_SUBUOM(double quantity, short factor);

// `count` "0" characters.
QString Put_Zero(short count);

} // namespace modSales
