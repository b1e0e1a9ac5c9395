#include "platform/db/Recordset.h"
#include "platform/db/DbError.h"

#include <QDateTime>
#include <cmath>

namespace quillora::db {

Recordset::Recordset(QStringList names, QVector<QVector<QVariant>> rows)
    : m_open(true), m_names(std::move(names)), m_rows(std::move(rows)) {
    for (int i = 0; i < m_names.size(); ++i) {
        const QString key = m_names[i].toLower();
        if (!m_index.contains(key))
            m_index.insert(key, i);
    }
}

void Recordset::close() {
    m_open = false;
    m_rows.clear();
    m_names.clear();
    m_index.clear();
    m_pos = 0;
}

int Recordset::indexOf(const QString& name) const {
    return m_index.value(name.toLower(), -1);
}

const QVector<QVariant>& Recordset::currentRow() const {
    if (!m_open)
        throw DbError(3704, QStringLiteral("Operation is not allowed when the object is closed."));
    if (m_pos < 0 || m_pos >= m_rows.size())
        throw DbError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    return m_rows[m_pos];
}

QVariant Recordset::value(const QString& name) const {
    const int i = indexOf(name);
    if (i < 0)
        throw DbError(3265, QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                                           "name or ordinal: %1").arg(name));
    return currentRow()[i];
}

QVariant Recordset::value(int column) const {
    const auto& row = currentRow();
    if (column < 0 || column >= row.size())
        throw DbError(3265, QStringLiteral("Item cannot be found in the collection corresponding to the requested "
                                           "name or ordinal: %1").arg(column));
    return row[column];
}

QString Recordset::toString(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::Double) {
        // Whole amounts read back from NUMERIC columns show without a trailing ".0".
        const double d = v.toDouble();
        if (std::floor(d) == d && std::fabs(d) < 1e15)
            return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(Qt::ISODate);
    return v.toString();
}

qint64 Recordset::toLong(const QVariant& v) {
    if (v.isNull())
        return 0;
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok ? qint64(std::llround(d)) : 0;
    }
    return v.toLongLong();
}

double Recordset::toDouble(const QVariant& v) {
    return v.isNull() ? 0.0 : v.toDouble();
}

QDate Recordset::toDate(const QVariant& v) {
    if (v.isNull())
        return {};
    if (v.typeId() == QMetaType::QDate)
        return v.toDate();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().date();
    const QString s = v.toString().left(10).replace(QLatin1Char('/'), QLatin1Char('-'));
    return QDate::fromString(s, Qt::ISODate);
}

} // namespace quillora::db
