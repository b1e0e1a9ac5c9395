#pragma once
#include <QString>
#include <stdexcept>

namespace quillora::db {

// The one failure type of the layers: a number (the engine's own error number where
// there is one) and a description, as the error log stores them.
class DbError : public std::runtime_error {
public:
    DbError(long number, const QString& description, const QString& source = QStringLiteral("Quillora"))
        : std::runtime_error(description.toStdString()), m_number(number), m_description(description),
          m_source(source) {}
    long number() const { return m_number; }
    const QString& description() const { return m_description; }
    const QString& source() const { return m_source; }

private:
    long m_number;
    QString m_description;
    QString m_source;
};

} // namespace quillora::db
