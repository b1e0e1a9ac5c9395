#include "shell/modSearch.h"

#include <stdexcept>

namespace modSearch {

namespace {

bool blank(const QString& s) { return s.trimmed().isEmpty(); }

// The typed text as a LIKE pattern; a percent sign or underscore the operator types keeps its wildcard meaning.
QString likePattern(const QString& text, Method method) {
    const QString t = text.trimmed();
    return method == Method::Standard ? t + QLatin1Char('%') : QLatin1Char('%') + t + QLatin1Char('%');
}

} // namespace

std::optional<SearchQry> Make_SearchQry(const Lookup& l, const Search& s) {
    if (blank(l.codeField) || blank(l.idField) || blank(l.nameField) || blank(l.table))
        return std::nullopt;

    SearchQry q;
    q.sql = QStringLiteral("SELECT %1, %2, %3 FROM %4").arg(l.codeField, l.idField, l.nameField, l.table);

    QStringList conditions;
    // Bracketed, so that an OR in the caller's condition cannot escape the typed-text condition.
    if (!blank(l.where)) {
        conditions << QLatin1Char('(') + l.where + QLatin1Char(')');
        q.params << l.whereParams;
    }
    if (!blank(s.text)) {
        // Both sides upper-cased: a column given as an expression is not case-insensitive text on every engine, and a
        // number column needs the cast to be compared with a pattern at all.
        conditions << QStringLiteral("UPPER(CAST(%1 AS TEXT)) LIKE UPPER(CAST(? AS TEXT))").arg(s.column);
        q.params << likePattern(s.text, s.method);
    }
    if (!conditions.isEmpty())
        q.sql += QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));

    QStringList order;
    const bool hasSort = !blank(l.sortField);
    if (s.nameOrdered || l.docMode) {
        if (hasSort && s.boxesBlank)
            order << l.sortField + QStringLiteral(" DESC");
        else if (hasSort)
            order << l.nameField << l.sortField + QStringLiteral(" DESC");
        else
            order << l.nameField;
    } else {
        order << l.idField;
    }
    // Rows equal in the order above still come in one fixed order, so that the pages of a long list follow one another
    // without a row missed or repeated.
    for (const QString& tie : {l.idField, l.codeField})
        if (!order.contains(tie))
            order << tie;
    q.sql += QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", "));
    return q;
}

quillora::db::Recordset FetchRows(quillora::db::Connection& c, const SearchQry& query, qint64 first, qint64 count) {
    quillora::db::Params params = query.params;
    params << count << first;
    return c.query(query.sql + QStringLiteral(" LIMIT ? OFFSET ?"), params);
}

int CodeValue(const QString& cell) {
    const QString s = cell.trimmed();
    qsizetype end = s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+')) ? 1 : 0;
    const qsizetype digitsFrom = end;
    while (end < s.size() && s[end] >= QLatin1Char('0') && s[end] <= QLatin1Char('9'))
        ++end;
    if (end == digitsFrom)
        return 0;
    bool ok = false;
    const int value = s.left(end).toInt(&ok);
    if (!ok)
        throw std::out_of_range("Overflow: code " + s.toStdString());
    return value;
}

SearchLine MakeSearchLine(const QString& reference, const QString& description) {
    SearchLine line;
    line.reference = reference.trimmed();
    const QString padded = line.reference.leftJustified(15, QLatin1Char(' '));
    line.text = padded + QStringLiteral("- ") + description;
    line.descriptionAt = padded.size() + 1;
    return line;
}

bool DescriptionMatches(const SearchLine& line, const QString& typed) {
    return QStringView(line.text).mid(line.descriptionAt).contains(typed, Qt::CaseInsensitive);
}

bool ReferenceMatches(const SearchLine& line, const QString& typed) {
    return line.text.startsWith(typed, Qt::CaseInsensitive);
}

} // namespace modSearch
