#pragma once
// A look-up pair of the set-up windows: the ID and name boxes of a master row and the code
// behind them, filled as a whole by the search dialog, resolved when a typed ID is left and
// emptied as a whole.
#include "core/MasterWindow.h"

class QLineEdit;

namespace quillora::shell {

struct LookupPair {
    const char *table, *codeField, *idField, *nameField;
    const char* masterWord; // in the warning of an unknown ID ("StateMaster")
    bool idSecond;          // the table's first columns are code, ID, name (not code, name, ID)
};

// The search dialog over the pair's table; a row chosen fills both boxes and the code, a
// dialog closed without a choice changes nothing. `clearsOnCancel`: a cancelled look-up
// empties the pair instead.
void SearchPair(const LookupPair& pair, QLineEdit* idBox, QLineEdit* nameBox, int& code, bool clearsOnCancel = false);
// Leaving the ID box: the row of the typed ID fills the pair; an unknown ID sets the code to 0,
// warns and keeps the caret in the box.
void LeavePair(const LookupPair& pair, QLineEdit* idBox, QLineEdit* nameBox, int& code);
// Empties both boxes and the code, and puts the caret into the ID box.
void ClearPair(QLineEdit* idBox, QLineEdit* nameBox, int& code);
// Shows the row of `code` in the boxes; a code whose row is gone shows empty boxes and becomes 0.
void ShowPair(const LookupPair& pair, QLineEdit* idBox, QLineEdit* nameBox, int& code);

} // namespace quillora::shell
