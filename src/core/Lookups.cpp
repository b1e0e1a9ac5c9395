#include "core/Lookups.h"

#include "core/Handler.h"
#include "core/Public_Dec.h"

#include <QRegularExpression>

namespace Public_Dec {

namespace {

// Table and column names go into the statement as text, so only plain names are accepted.
QString plainName(const QString& name) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Z_][A-Z0-9_]*$"));
    const QString upper = name.trimmed().toUpper();
    if (!identifier.match(upper).hasMatch())
        throw quillora::db::DbError(0, QStringLiteral("Not a table or column name: ") + name,
                                    QStringLiteral("GetData"));
    return upper;
}

} // namespace

bool GetData(const QString& table, const QString& field, int code, const QString& codeText, const QString& condition) {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("GetData"), [&] {
        QString sql = QStringLiteral(" Select * from ") + plainName(table) + QStringLiteral(" where ") +
                      plainName(field) + QStringLiteral(" = ?");
        if (!condition.trimmed().isEmpty())
            sql += condition;
        const quillora::db::Recordset rs =
            gADOConnection.query(sql, {code != 0 ? QVariant(code) : quillora::db::TextValue(codeText)});
        if (rs.RecordCount() == 0)
            return false;
        glngSearchCode = rs.getInt(0);
        if (rs.isNull(1))
            return false; // a row without a name is not a usable master row
        gstrSearchName = rs.getString(1);
        gstrSearchID = rs.isNull(2) ? QString() : rs.getString(2);
        return true;
    }, false);
}

} // namespace Public_Dec
