#pragma once
// How numbers are shown and read back: the display pattern of a count of decimals, a number
// shown with such a pattern, and the number a text begins with.
#include <QString>

namespace Public_Dec {

// The display pattern of a number with `digits` decimals: "0" for 0 or less, otherwise "0."
// followed by that many zeros ("0.00" for two).
QString Make_Digits(short digits);

// An amount in English words with the Indian grouping (Crore, Lac, Thousand, Hundred) and a
// paise part ("One Thousand Two  Hundred Thirty Four & Ps. Fifty Six Only"). A negative amount
// reads "Minus " and the words of its size. Above 999999999.99 the operator is told the number
// is too large and the result is empty.
QString NtoW(double amount);

} // namespace Public_Dec

namespace quillora {

// `value` shown with a pattern of Make_Digits: at least one digit before the point and exactly
// the pattern's count of decimals after it, halves rounded away from zero (2.675 with "0.00"
// gives 2.68). An empty pattern gives the number in its plain form.
QString formatNumber(double value, const QString& pattern);

// The number a text begins with (leading blanks skipped, an optional sign, digits with one
// point, an exponent), reading stopped at the first character that cannot continue it; 0 when the text
// begins with no number.
double leadingNumber(const QString& text);

} // namespace quillora
