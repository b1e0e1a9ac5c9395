#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace quillora::db {

// A query result read wholly into memory, so RecordCount is exact and the cursor moves
// freely. Fields are found by name without regard to case, or by position (0 first).
// Typed getters read NULL as empty text, 0 or an invalid date.
class Recordset {
public:
    Recordset() = default;
    Recordset(QStringList names, QVector<QVector<QVariant>> rows);

    bool isOpen() const { return m_open; }
    void close();

    int RecordCount() const { return m_open ? int(m_rows.size()) : 0; }
    bool eof() const { return !m_open || m_pos >= m_rows.size(); }
    bool bof() const { return !m_open || m_pos < 0 || m_rows.isEmpty(); }
    int position() const { return int(m_pos); }
    void moveFirst() { m_pos = 0; }
    void moveLast() { m_pos = m_rows.isEmpty() ? 0 : m_rows.size() - 1; }
    void moveNext() { if (m_pos < m_rows.size()) ++m_pos; }
    void movePrevious() { if (m_pos >= 0) --m_pos; }
    void moveTo(int row) { m_pos = row; }

    int fieldCount() const { return int(m_names.size()); }
    QString fieldName(int i) const { return m_names.value(i); }
    int indexOf(const QString& name) const; // -1 when absent

    // Raw value of the current row; throws DbError when the field or the row is missing.
    QVariant value(const QString& name) const;
    QVariant value(int column) const;
    bool isNull(const QString& name) const { return value(name).isNull(); }
    bool isNull(int column) const { return value(column).isNull(); }

    QString getString(const QString& name) const { return toString(value(name)); }
    QString getString(int column) const { return toString(value(column)); }
    qint64 getLong(const QString& name) const { return toLong(value(name)); }
    qint64 getLong(int column) const { return toLong(value(column)); }
    int getInt(const QString& name) const { return int(getLong(name)); }
    int getInt(int column) const { return int(getLong(column)); }
    double getDouble(const QString& name) const { return toDouble(value(name)); }
    double getDouble(int column) const { return toDouble(value(column)); }
    QDate getDate(const QString& name) const { return toDate(value(name)); }
    QDate getDate(int column) const { return toDate(value(column)); }

    static QString toString(const QVariant& v);
    static qint64 toLong(const QVariant& v);
    static double toDouble(const QVariant& v);
    static QDate toDate(const QVariant& v);

private:
    const QVector<QVariant>& currentRow() const;

    bool m_open = false;
    QStringList m_names;
    QHash<QString, int> m_index; // lower-case name -> column
    QVector<QVector<QVariant>> m_rows;
    qsizetype m_pos = 0;
};

} // namespace quillora::db
