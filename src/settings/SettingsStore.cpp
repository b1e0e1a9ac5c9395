#include "settings/SettingsStore.h"

#include "core/Public_Dec.h"

#include <QRegularExpression>

namespace quillora::settings {

namespace {

// The names are the program's own; anything else never reaches the statement text.
const QString& column(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        throw db::DbError(0, QStringLiteral("Not a settings column: ") + name);
    return name;
}

} // namespace

std::optional<QVariantMap> loadControls(const QStringList& columns) {
    QStringList names;
    for (const QString& c : columns)
        names << column(c);
    const auto rs = Public_Dec::gADOConnection.query(QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) +
                                                     QStringLiteral(" FROM CONTROLS LIMIT 1"));
    if (rs.RecordCount() == 0)
        return std::nullopt;
    QVariantMap values;
    for (const QString& c : columns)
        values.insert(c, rs.value(c));
    return values;
}

void saveControls(const QVariantMap& values, const QString& formName) {
    using namespace Public_Dec;
    QStringList sets, names, marks;
    db::Params params;
    for (auto it = values.begin(); it != values.end(); ++it) {
        sets << column(it.key()) + QStringLiteral(" = ?");
        names << it.key();
        marks << QStringLiteral("?");
        params << (it.value().typeId() == QMetaType::QString ? db::TextValue(it.value().toString()) : it.value());
    }
    db::Transaction tx(gADOConnection);
    if (gADOConnection.execute(QStringLiteral("UPDATE CONTROLS SET ") + sets.join(QStringLiteral(", ")), params) == 0)
        gADOConnection.execute(QStringLiteral("INSERT INTO CONTROLS (") + names.join(QStringLiteral(", ")) +
                                   QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
                               params);
    User_Action(gUserCode, formName, gNextNumber, gBranchCode, gFinYearCode, 3);
    tx.commit();
}

} // namespace quillora::settings
