#pragma once
// What the boxes of a window let the operator type, key by key.
#include <QFlags>

class QWidget;

namespace Public_Dec {
// The key filter of numeric boxes: the digits, the point and Backspace pass (the code comes
// back unchanged), every other character code gives 0. It looks at the one key alone, so a
// second point is not refused.
short Check_Numeric(short keyAscii);
} // namespace Public_Dec

namespace quillora {

enum class Typing {
    NoQuotes = 1,  // the apostrophe and the double quote are dropped
    UpperCase = 2, // typed letters appear in capitals
    Numeric = 4,   // only what Check_Numeric lets through
};
Q_DECLARE_FLAGS(TypingRules, Typing)
Q_DECLARE_OPERATORS_FOR_FLAGS(TypingRules)

// Filters the characters typed into a box (a line edit, an editable combo box). Control keys
// (Enter, Tab, Backspace, the arrows) are never touched.
void setTyping(QWidget* box, TypingRules rules);

} // namespace quillora
