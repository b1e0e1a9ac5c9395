#include "core/Formatting.h"

#include "core/Handler.h"
#include "platform/ui/Prompts.h"

#include <cmath>

namespace Public_Dec {

QString Make_Digits(short digits) {
    return digits <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(digits, QLatin1Char('0'));
}

namespace {

const char* const kUnits[20] = {"",        "One",     "Two",       "Three",    "Four",
                                "Five",    "Six",     "Seven",     "Eight",    "Nine",
                                "Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                                "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
const char* const kTens[10] = {"", "Ten", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

// Appends the words of a value from 1 to 99.
void spell(QString& words, int value) {
    if (value < 20) {
        words = words.trimmed() + QLatin1Char(' ') + QLatin1String(kUnits[value]);
        return;
    }
    words = words.trimmed() + QLatin1Char(' ') + QLatin1String(kTens[value / 10]);
    if (value % 10 != 0)
        words = words.trimmed() + QLatin1Char(' ') + QLatin1String(kUnits[value % 10]);
}

QString sizeInWords(double amount) {
    if (amount > 999999999.99) {
        quillora::ui::MsgBox(
            QStringLiteral("Helo the Computer is not able to understand what number you are giving!"));
        return {};
    }
    // Laid out as CCLLTTHNN.PP: crores, lakhs, thousands, hundreds, tens and units, paise.
    const QString digits = quillora::formatNumber(amount, QStringLiteral("0.00")).rightJustified(12, QLatin1Char('0'));
    const auto part = [&](int from, int length) { return digits.mid(from, length).toInt(); };
    const int crores = part(0, 2), lakhs = part(2, 2), thousands = part(4, 2), hundreds = part(6, 1),
              units = part(7, 2), paise = part(10, 2);
    QString words;
    if (crores > 0) {
        spell(words, crores);
        words += crores == 1 ? QStringLiteral(" Crore") : QStringLiteral(" Crores");
    }
    if (lakhs > 0) {
        spell(words, lakhs);
        words += lakhs == 1 ? QStringLiteral(" Lac") : QStringLiteral(" Lacs");
    }
    if (thousands > 0) {
        spell(words, thousands);
        words += QStringLiteral(" Thousand");
    }
    if (hundreds > 0) {
        spell(words, hundreds);
        words += QStringLiteral("  Hundred");
    }
    if (units > 0)
        spell(words, units);
    if (paise > 0) {
        words += QStringLiteral(" & Ps. ");
        spell(words, paise);
    }
    return words.trimmed() + QStringLiteral(" Only");
}

} // namespace

QString NtoW(double amount) {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("NtoW"), [&] {
        // The sign is spelled, not lost inside the zero-padded layout.
        if (quillora::formatNumber(amount, QStringLiteral("0.00")).startsWith(QLatin1Char('-'))) {
            const QString words = sizeInWords(-amount);
            return words.isEmpty() ? words : QStringLiteral("Minus ") + words.trimmed();
        }
        return sizeInWords(amount);
    });
}

} // namespace Public_Dec

namespace quillora {

QString formatNumber(double value, const QString& pattern) {
    if (pattern.isEmpty())
        return QString::number(value, 'g', 15);
    const qsizetype point = pattern.indexOf(QLatin1Char('.'));
    const int decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    // The scaled value is read to 15 significant digits first, as it was typed: 2.675 is held
    // as 2.67499999..., and would otherwise round down.
    const double scaled = QString::number(value * scale, 'g', 15).toDouble();
    // + 0.0 drops the sign of a value that rounds to zero.
    return QString::number(std::round(scaled) / scale + 0.0, 'f', decimals);
}

double leadingNumber(const QString& text) {
    const QString t = text.trimmed();
    qsizetype n = 0;
    if (n < t.size() && (t[n] == QLatin1Char('-') || t[n] == QLatin1Char('+')))
        ++n;
    bool point = false, digits = false;
    const auto digit = [&](qsizetype i) { return t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9'); };
    while (n < t.size() && (digit(n) || (t[n] == QLatin1Char('.') && !point))) {
        point = point || t[n] == QLatin1Char('.');
        digits = digits || digit(n);
        ++n;
    }
    // An exponent continues the number only when a digit follows it (1e-05, not 1e).
    if (digits && n < t.size() && (t[n] == QLatin1Char('e') || t[n] == QLatin1Char('E'))) {
        qsizetype e = n + 1;
        if (e < t.size() && (t[e] == QLatin1Char('-') || t[e] == QLatin1Char('+')))
            ++e;
        if (e < t.size() && digit(e))
            for (n = e; n < t.size() && digit(n);)
                ++n;
    }
    return t.left(n).toDouble(); // a lone sign or point reads as 0
}

} // namespace quillora
