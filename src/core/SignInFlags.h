#pragma once
// Process-wide flags of the sign-in record that pass a choice from one window
// to the module or dialog it calls.
#include <QString>

namespace Public_Dec {

// The template about to be printed has the field FREE QUANTITY: free rows fold
// into their item's printed row. Set by the print commands before they print.
inline bool gbooFreeQtyField = false;
// "T" once a pick dialog was confirmed with OK.
inline QString gstrDialogFlag;

} // namespace Public_Dec
