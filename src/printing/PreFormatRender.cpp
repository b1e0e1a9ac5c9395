// The section renderer of the template language, the blank body line and the
// design layout.
#include "printing/PreFormatInternal.h"

#include "core/Formatting.h"

#include <QSet>
#include <cmath>

namespace modPreFormat {

namespace {

const QString kInCodings = QStringLiteral("Error in Codings");
const QString kOnCoding = QStringLiteral("Error on Coding");

// How a walk over a section text treats its tokens and tags.
enum class Walk {
    Print,       // fields fetched, styles and (dot-matrix) control codes, lines to the
                 // job's output
    Preview,     // fields fetched, plain lines
    Design,      // every field drawn as X, plain lines; faults name the section
    DesignPrint, // as Design, unknown tags passed over
    EmptyLine,   // the blank form of the body's first line
};

struct Token {
    bool field = false; // [name,...] rather than {text,...}
    int open = 0, comma1 = -1, comma2 = -1;
    QString name;
    int width = 0;
    QChar alignment;
};

// The token whose bracket stands at `p`; false when it has fewer than two
// commas after it.
bool readToken(const QString& text, int p, Token& t) {
    t.field = text[p] == QLatin1Char('[');
    t.open = p;
    t.comma1 = int(text.indexOf(QLatin1Char(','), p));
    t.comma2 = t.comma1 < 0 ? -1 : int(text.indexOf(QLatin1Char(','), t.comma1 + 1));
    if (t.comma2 < 0)
        return false;
    t.name = text.mid(p + 1, t.comma1 - p - 1);
    const double width = std::nearbyint(quillora::leadingNumber(text.mid(t.comma1 + 1)));
    if (width < -32768 || width > 32767)
        throw quillora::db::DbError(6, QStringLiteral("Overflow: width ") + QString::number(width));
    t.width = int(width);
    t.alignment = t.comma2 + 1 < text.size() ? text[t.comma2 + 1].toUpper() : QChar();
    return true;
}

int alignmentCode(QChar a) {
    return a == QLatin1Char('L') ? 0 : a == QLatin1Char('C') ? 1 : a == QLatin1Char('R') ? 2 : -1;
}

// ESC/P codes in front of a token (dot-matrix mode); the first token of a line
// resets the printer. Size codes: 1 condensed (SI), 2 elite (ESC M), 4 double
// width (SO), any other normal (DC2).
QString controlPrefix(int sizeCode, bool bold, bool lineStart) {
    const QChar esc(27);
    QString prefix;
    if (lineStart)
        prefix += QString(esc) + QLatin1Char('@');
    if (bold)
        prefix += QString(esc) + QLatin1Char('E');
    if (lineStart && sizeCode != 2)
        prefix += QChar(18);
    switch (sizeCode) {
    case 1: return prefix + QChar(15);
    case 2: return prefix + esc + QLatin1Char('M');
    case 4: return prefix + QChar(14);
    default: return prefix + QChar(18);
    }
}

// The codes that end what a prefix switched on, sent at the end of its line.
QString closingCodes(int sizeCode, bool bold) {
    const QChar esc(27);
    QString codes = bold ? QString(esc) + QLatin1Char('F') : QString();
    switch (sizeCode) {
    case 1: return codes + QChar(18);
    case 2: return codes + esc + QLatin1Char('P');
    case 4: return codes + QChar(20);
    default: return codes;
    }
}

class SectionWalker {
public:
    SectionWalker(Walk walk, int section, bool values) : m_walk(walk), m_section(section), m_values(values) {}

    // Walks the text; returns the lines (EmptyLine: at most one).
    void run(const QString& text);
    QString emptyLine() const { return m_line.trimmed().isEmpty() ? QString() : m_line; }

private:
    void token(const QString& text, const Token& t, bool inTag);
    void lineBreak();
    void output(const QString& line);
    [[noreturn]] void codingError(const QString& message, bool information = true) const {
        throw CodingError{message, information};
    }
    QString designMessage(bool tag, bool field, bool inTag) const;
    bool printing() const { return m_walk == Walk::Print; }
    bool dotMatrix() const { return job.sink == JobState::Sink::Port && printing(); }

    Walk m_walk;
    int m_section; // 0 header, 1 body, 2 footer
    bool m_values;
    QString m_line;
    bool m_bold = false;
    int m_size = 0;
    bool m_lineStart = true;
    struct {
        bool bold = false;
        QSet<int> sizes;
    } m_opened; // what the line's prefixes switched on, ended at the end of the
                // line
};

QString SectionWalker::designMessage(bool tag, bool field, bool inTag) const {
    static const char* names[] = {"Header", "Page Body", "Page Footer"};
    const QString name = QLatin1String(names[m_section]);
    if (tag)
        return m_section == 0 ? QStringLiteral(" Error in Header Codings,[ ]  ")
                              : QStringLiteral(" Error in %1 Codings [ ] ").arg(name);
    if (field)
        return QStringLiteral(" Error in %1 Codings [ ]").arg(name);
    if (!inTag)
        return QStringLiteral(" Error in %1 Codings { }").arg(name);
    return QStringLiteral(" Error in %1 Codings { }").arg(name) +
           (m_section == 0 ? QStringLiteral(" ") : QStringLiteral("  "));
}

void SectionWalker::run(const QString& text) {
    const int n = int(text.size());
    int p = 0;
    while (p < n) {
        const QChar c = text[p];
        if (c == QLatin1Char('[') || c == QLatin1Char('{')) {
            Token t;
            if (readToken(text, p, t)) {
                token(text, t, false);
                p = t.comma2 + 1;
            } else {
                ++p;
            }
            continue;
        }
        if (c != QLatin1Char('<')) {
            ++p;
            continue;
        }
        if (m_walk == Walk::EmptyLine && text.mid(p + 1, 2).compare(QLatin1String("BR"), Qt::CaseInsensitive) == 0)
            return;
        if (p + 1 < n && text[p + 1] == QLatin1Char('/')) {
            ++p;
            continue;
        }
        // The tag scan: the first '>', '[' or '{' after the '<'.
        int q = p + 1;
        int next = p + 1;
        for (; q < n; ++q) {
            const QChar s = text[q];
            if (s == QLatin1Char('>')) {
                const QString tag = text.mid(p + 1, q - p - 1).toUpper();
                if (m_walk == Walk::EmptyLine || tag == QLatin1String("[")) {
                    continue; // passed over: the scan goes on after this '>'
                }
                if (tag == QLatin1String("BR")) {
                    lineBreak();
                } else if (!QStringList{"PH", "PB", "PF", "/PH", "/PB", "/PF"}.contains(tag)) {
                    if (m_walk == Walk::DesignPrint)
                        continue;
                    if (m_walk == Walk::Design)
                        codingError(designMessage(true, false, true), false);
                    codingError(QStringLiteral(" Error in Codings "), false);
                }
                next = q + 1;
                break;
            }
            if (s == QLatin1Char('[') || s == QLatin1Char('{')) {
                Token t;
                if (readToken(text, q, t)) {
                    token(text, t, true);
                    next = t.comma2 + 1;
                    break;
                }
            }
        }
        p = q >= n ? p + 1 : next;
    }
    if (m_walk == Walk::EmptyLine)
        return;
    if (!m_line.trimmed().isEmpty())
        output(m_line);
    m_line.clear();
}

void SectionWalker::token(const QString& text, const Token& t, bool inTag) {
    const int code = alignmentCode(t.alignment);
    QString notes;
    int notesIndex = 0;
    if (t.field && (m_walk == Walk::Print || m_walk == Walk::Preview)) {
        const QString upper = t.name.toUpper();
        if (upper.startsWith(QLatin1String("ITEM NOTES LINE0")) && upper.size() == 17 &&
            upper.at(16) >= QLatin1Char('1') && upper.at(16) <= QLatin1Char('3'))
            notesIndex = upper.at(16).digitValue();
    }
    if (code < 0 && notesIndex == 0) {
        switch (m_walk) {
        case Walk::Print: codingError(t.field != inTag ? kOnCoding : kInCodings);
        case Walk::Preview:
        case Walk::DesignPrint:
        case Walk::EmptyLine: codingError(kInCodings);
        case Walk::Design: codingError(designMessage(false, t.field, inTag), false);
        }
    }
    QString value;
    switch (m_walk) {
    case Walk::Print:
    case Walk::Preview:
        if (!t.field) {
            value = t.name;
        } else {
            value = Get_DBField(t.name, m_values, 0);
            static const QStringList placeholders{"RUPEES IN WORDS LINE01", "RUPEES IN WORDS LINE02",
                                                  "PAYMENT TERMS LINE01",   "PAYMENT TERMS LINE02",
                                                  "NARRATION LINE01",       "NARRATION LINE02"};
            if (placeholders.contains(value))
                value = Get_DBField(value, m_values, short(t.width));
        }
        break;
    case Walk::Design:
    case Walk::DesignPrint: value = t.field ? QString(std::max(t.width, 0), QLatin1Char('X')) : t.name; break;
    case Walk::EmptyLine:
        value = !t.field && (t.name == QLatin1String("|") || t.name.isEmpty())
                    ? t.name
                    : QString(t.name.size(), QLatin1Char(' '));
        if (t.field)
            value = QString(std::max(t.width, 0), QLatin1Char(' '));
        break;
    }
    if (printing()) {
        // Style and size: the fixed places after the second comma in printer mode,
        // the style scanner in dot-matrix mode and for a text token standing alone.
        if (!dotMatrix() && (t.field || inTag)) {
            const QChar style = t.comma2 + 3 < text.size() ? text[t.comma2 + 3].toUpper() : QChar();
            m_bold = style == QLatin1Char('B');
            const int s = t.comma2 + 5;
            if (s < text.size() && text[s].isDigit())
                m_size = s + 1 < text.size() && text[s + 1].isDigit() ? text.mid(s, 2).toInt() : text[s].digitValue();
            else
                m_size = job.mintFontSize;
        } else {
            m_bold = Get_FontBold(text, t.comma2 + 2) == QLatin1String("B");
            m_size = job.mintFieldFontSize > 0 ? job.mintFieldFontSize : job.mintFontSize;
        }
        if (dotMatrix()) {
            m_line += controlPrefix(m_size, m_bold, m_lineStart);
            m_lineStart = false;
            m_opened.bold = m_opened.bold || m_bold;
            m_opened.sizes.insert(m_size);
        }
    }
    if (notesIndex > 0) {
        const int w = std::max(t.width, 0);
        const int from = (notesIndex - 1) * w;
        m_line += Arange(value.size() > from ? value.mid(from) : QString(), w, 0);
        return;
    }
    m_line += Arange(value, t.width, code);
}

void SectionWalker::lineBreak() {
    // A zero charge drops its own line only: the mark is cleared for the next
    // line.
    const bool drop = (m_walk == Walk::Print || m_walk == Walk::Preview) && job.mbooChargePrinted &&
                      Public_Dec::gZeroValueDisplay != 1 && job.mdblChargeValue <= 0;
    job.mbooChargePrinted = false;
    if (!drop)
        output(m_line);
    m_line.clear();
    m_lineStart = true;
}

void SectionWalker::output(const QString& line) {
    if (dotMatrix()) {
        QString closing = closingCodes(0, m_opened.bold);
        for (const int size : {1, 2, 4})
            if (m_opened.sizes.contains(size))
                closing += closingCodes(size, false);
        Print_PreFormatLine(line + closing, m_bold, short(m_size));
        m_opened = {};
    } else if (printing()) {
        Print_PreFormatLine(line, m_bold, short(m_size));
    } else {
        Print_PreFormatLine(line, false, 0);
    }
}

void renderSection(Walk walk, int formatNo, const QString& column, bool values) {
    if (!templateExists(formatNo))
        return;
    job.mbooChargePrinted = false;
    static const QStringList sections{"PHeaderText", "PBodyText", "PFooterText"};
    SectionWalker(walk, int(sections.indexOf(column)), values).run(templateColumn(formatNo, column));
}

} // namespace

void Print_Page(int formatNo, const QString& column, bool values, short fontSize) {
    job.mintFontSize = fontSize == 0 ? 10 : fontSize;
    renderSection(Walk::Print, formatNo, column, values);
}

void Print_Page_Dup(int formatNo, const QString& column, bool values) {
    renderSection(Walk::Preview, formatNo, column, values);
}

QString Get_EmptyLine(int formatNo, const QString& column) {
    try {
        if (!templateExists(formatNo))
            return {};
        SectionWalker walker(Walk::EmptyLine, 1, false);
        walker.run(templateColumn(formatNo, column));
        return walker.emptyLine();
    } catch (const CodingError&) {
        throw;
    } catch (const std::exception& e) {
        Public_Dec::Log_Error(kModule, QStringLiteral("Get_EmptyLine"), e);
        return {};
    }
}

// The template's layout, every field drawn as X: header, the body PBodyLines
// times, footer.
void drawDesign(int formatNo, bool preview) {
    const int bodyLines = std::max<int>(Get_BodyLines(formatNo), 1);
    const Walk walk = preview ? Walk::Design : Walk::DesignPrint;
    SectionWalker(walk, 0, true).run(templateColumn(formatNo, QStringLiteral("PHeaderText")));
    for (int i = 0; i < bodyLines; ++i)
        SectionWalker(walk, 1, true).run(templateColumn(formatNo, QStringLiteral("PBodyText")));
    SectionWalker(walk, 2, true).run(templateColumn(formatNo, QStringLiteral("PFooterText")));
}

} // namespace modPreFormat
