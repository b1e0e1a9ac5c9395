#pragma once
// A report layout: an HTML template whose fields and repeated sections are filled from
// queries with bound parameters, rendered by QTextDocument, printed or saved as PDF.
//
// In the template, [[Lines.ItemName]] is the ItemName column of the query named Lines:
// inside <!--begin:Lines--> ... <!--end:Lines--> the block is repeated for each of its rows,
// elsewhere the first row is used. [[@SalesNo]] is a parameter's value. Every value is
// escaped. A query names its parameters in the order of its ? marks.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class QPrinter;

namespace quillora::db {
class Connection;
}

namespace quillora::report {

struct Query {
    QString name;
    QString sql;
    QStringList parameters; // such as "@SalesNo", "@BranchCode", "@FinYearCode"
};

class Report {
public:
    Report(QString name, QString templateHtml, QList<Query> queries);

    const QString& name() const { return m_name; }
    void clearParameters() { m_parameters.clear(); }
    void setParameter(const QString& name, const QVariant& value) { m_parameters.insert(name, value); }
    QVariant parameter(const QString& name) const { return m_parameters.value(name); }
    // The connection every query of the layout runs on.
    void setConnection(db::Connection* connection) { m_connection = connection; }

    // The filled page; throws when a query fails or a parameter it names has no value.
    QString html() const;
    void print(QPrinter& printer) const;
    // Writes the report as a PDF file; throws when it cannot be written.
    void savePdf(const QString& path) const;

private:
    QString m_name;
    QString m_template;
    QList<Query> m_queries;
    QMap<QString, QVariant> m_parameters;
    db::Connection* m_connection = nullptr;
};

} // namespace quillora::report
