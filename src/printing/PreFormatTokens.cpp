// Tokens, template readers, line output and text splitting of the pre-printed
// document printer.
#include "printing/PreFormatInternal.h"

#include <cmath>

namespace modPreFormat {

using Public_Dec::gADOConnection;

QString Get_Field(int start, const QString& text, const QString& /*delimiter: the end is always a comma*/) {
    return quillora::guarded(kModule, QStringLiteral("Get_Field"), [&]() -> QString {
        if (text.trimmed().isEmpty() || start < 0)
            return {};
        const qsizetype comma = text.indexOf(QLatin1Char(','), start);
        if (comma <= start)
            return {};
        return text.mid(start + 1, comma - start - 1);
    });
}

bool Data_Check_Preformat(const QString& formName, const QString& body) {
    return quillora::guarded(formName, QStringLiteral("Data_Check_Preformat"), [&] {
        for (int at = body.indexOf(QLatin1Char('[')); at >= 0; at = body.indexOf(QLatin1Char('['), at + 1))
            if (Get_Field(at, body).toUpper() == QLatin1String("FREE QUANTITY"))
                Public_Dec::gbooFreeQtyField = true;
        return true;
    }, false);
}

QString Arange(const QString& value, int width, long code) {
    return quillora::guarded(kModule, QStringLiteral("Arange"), [&]() -> QString {
        if (width < 0)
            throw quillora::db::DbError(5, QStringLiteral("Invalid procedure call or argument: width ") +
                                               QString::number(width));
        if (value.size() > width)
            return value.left(width);
        const int d = width - int(value.size());
        switch (code) {
        case 0: return value + QString(d, QLatin1Char(' '));
        case 2: return QString(d, QLatin1Char(' ')) + value;
        case 1: {
            const int left = int(std::nearbyint(d / 2.0)); // halves to the even number
            return QString(left, QLatin1Char(' ')) + value + QString(d - left, QLatin1Char(' '));
        }
        default: return {};
        }
    });
}

QString templateColumn(int formatNo, const QString& column) {
    static const QStringList columns{"PHeaderText", "PBodyText", "PFooterText", "FontName", "FontSize", "PBodyLines"};
    if (!columns.contains(column))
        throw quillora::db::DbError(5, QStringLiteral("Not a template column: ") + column);
    return quillora::db::Recordset::toString(gADOConnection.scalar(
        QStringLiteral("SELECT %1 FROM PRINTINGPREFORMAT WHERE FormatNo = ?").arg(column), {formatNo}));
}

bool templateExists(int formatNo) {
    return gADOConnection
               .scalar(QStringLiteral("SELECT COUNT(*) FROM PRINTINGPREFORMAT "
                                      "WHERE FormatNo = ?"),
                       {formatNo})
               .toInt() > 0;
}

QString Get_Font(int formatNo, const QString& column) {
    return quillora::guarded(kModule, QStringLiteral("Get_Font"), [&] { return templateColumn(formatNo, column); });
}

short Get_BrCount(int formatNo) {
    return quillora::guarded(kModule, QStringLiteral("Get_BrCount"), [&]() -> short {
        const QString body = templateColumn(formatNo, QStringLiteral("PBodyText"));
        if (body.trimmed().isEmpty())
            return 0;
        return short(body.count(QStringLiteral("<BR"), Qt::CaseInsensitive) + 1);
    });
}

QString Get_FontBold(const QString& text, int position) {
    job.mintFieldFontSize = 0;
    QString result = QStringLiteral("False");
    if (position < 0 || position >= text.size() || text[position] != QLatin1Char(','))
        return result;
    for (qsizetype i = position + 1; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('}') || c == QLatin1Char(']'))
            return result;
        const QChar upper = c.toUpper();
        if (upper != QLatin1Char('N') && upper != QLatin1Char('B'))
            continue;
        result = QString(upper);
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char(',')) {
            for (qsizetype j = i + 1; j < text.size(); ++j) {
                if (text[j] == QLatin1Char('}') || text[j] == QLatin1Char(']'))
                    break;
                if (text[j].isDigit()) {
                    job.mintFieldFontSize = short(text[j].digitValue());
                    if (j + 1 < text.size() && text[j + 1].isDigit())
                        job.mintFieldFontSize = short(job.mintFieldFontSize * 10 + text[j + 1].digitValue());
                    break;
                }
            }
        }
        return result;
    }
    return result;
}

void Print_PreFormatLine(const QString& text, bool bold, short size) {
    switch (job.sink) {
    case JobState::Sink::Port: job.output += text.toLatin1() + "\r\n"; break;
    case JobState::Sink::Preview: job.output += text.toUtf8() + "\r\n"; break;
    case JobState::Sink::Printer:
        job.printed.append({text, bold, size >= 1 ? int(size) : int(job.mintFontSize)});
        break;
    }
}

QString Get_TextLine(short lineNo, short& width, short width2, QString& text) {
    return quillora::guarded(kModule, QStringLiteral("Get_TextLine"), [&]() -> QString {
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        const int n = int(text.size()), w = width;
        const auto spaceAfterCut = [&] { return w >= 0 && w < n && text[w] == QLatin1Char(' '); };
        // The last space at or before position w (counted from 1), or 0 when
        // there is none.
        const auto lastSpace = [&] { return w > 0 ? int(text.lastIndexOf(QLatin1Char(' '), w - 1)) + 1 : 0; };
        if (lineNo == 1) {
            if (n <= w)
                return text;
            if (spaceAfterCut())
                return text.left(w);
            const int g = lastSpace();
            return g > 0 ? text.left(g) + QString(g, QLatin1Char(' ')) : QString();
        }
        if (lineNo == 2) {
            if (n <= w)
                return QString(std::max<int>(width2, 0), QLatin1Char(' '));
            int cut = w;
            if (!spaceAfterCut() && lastSpace() > 0)
                cut = lastSpace();
            width = short(cut);
            return text.mid(cut);
        }
        return {};
    });
}

} // namespace modPreFormat
