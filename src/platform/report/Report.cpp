#include "platform/report/Report.h"

#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QTextDocument>

namespace quillora::report {

namespace {

using Rows = QList<QVariantMap>;

QString shown(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    return v.toString();
}

// Replaces [[Query.Column]] and [[@Parameter]] in `text`; `row` answers for `only` (the
// repeated query) and `first` for every other query.
QString fill(const QString& text, const QString& only, const QVariantMap& row, const QMap<QString, Rows>& data,
             const QMap<QString, QVariant>& parameters) {
    static const QRegularExpression field(QStringLiteral(R"(\[\[(@?[A-Za-z0-9_]+)(?:\.([A-Za-z0-9_]+))?\]\])"));
    QString out;
    qsizetype from = 0;
    for (auto it = field.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
        const QString first = m.captured(1), column = m.captured(2).toLower();
        QVariant value;
        if (first.startsWith(QLatin1Char('@'))) {
            value = parameters.value(first);
        } else if (first == only) {
            value = row.value(column);
        } else if (const Rows rows = data.value(first); !rows.isEmpty()) {
            value = rows.first().value(column);
        }
        out += shown(value).toHtmlEscaped();
    }
    return out + text.mid(from);
}

} // namespace

Report::Report(QString name, QString templateHtml, QList<Query> queries)
    : m_name(std::move(name)), m_template(std::move(templateHtml)), m_queries(std::move(queries)) {}

QString Report::html() const {
    if (!m_connection)
        throw db::DbError(0, QStringLiteral("The report ") + m_name + QStringLiteral(" has no connection"));
    QMap<QString, Rows> data;
    for (const Query& q : m_queries) {
        db::Params params;
        for (const QString& p : q.parameters) {
            if (!m_parameters.contains(p))
                throw db::DbError(0, QStringLiteral("The report ") + m_name + QStringLiteral(" has no value for ") + p);
            params << m_parameters.value(p);
        }
        db::Recordset rs = m_connection->query(q.sql, params);
        Rows rows;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
            QVariantMap row;
            for (int c = 0; c < rs.fieldCount(); ++c)
                row.insert(rs.fieldName(c).toLower(), rs.value(c));
            rows << row;
        }
        data.insert(q.name, rows);
    }
    // Repeated blocks first, each row filled on its own; then the rest of the page.
    static const QRegularExpression block(QStringLiteral(R"(<!--begin:([A-Za-z0-9_]+)-->(.*?)<!--end:\1-->)"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QString page;
    qsizetype from = 0;
    for (auto it = block.globalMatch(m_template); it.hasNext();) {
        const auto m = it.next();
        page += fill(m_template.mid(from, m.capturedStart() - from), {}, {}, data, m_parameters);
        from = m.capturedEnd();
        for (const QVariantMap& row : data.value(m.captured(1)))
            page += fill(m.captured(2), m.captured(1), row, data, m_parameters);
    }
    return page + fill(m_template.mid(from), {}, {}, data, m_parameters);
}

void Report::print(QPrinter& printer) const {
    QTextDocument document;
    document.setHtml(html());
    document.print(&printer);
}

void Report::savePdf(const QString& path) const {
    if (!QFileInfo(path).absoluteDir().exists())
        throw db::DbError(75, QStringLiteral("Path/File access error: ") + path);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    print(printer);
    if (!QFileInfo(path).exists())
        throw db::DbError(75, QStringLiteral("Cannot write ") + path);
}

} // namespace quillora::report
