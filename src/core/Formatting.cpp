#include "core/Formatting.h"

#include <cmath>

namespace Public_Dec {

QString Make_Digits(short digits) {
    return digits <= 0 ? QStringLiteral("0") : QStringLiteral("0.") + QString(digits, QLatin1Char('0'));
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
