#pragma once
#include <QString>

namespace quillora::db {

enum class Engine { SQLite, PostgreSQL };

// The few places where SQLite and PostgreSQL need different SQL text. Everything else
// is written once in the portable subset both accept.
class Dialect {
public:
    explicit Dialect(Engine engine = Engine::SQLite) : m_engine(engine) {}
    Engine engine() const { return m_engine; }
    bool isSQLite() const { return m_engine == Engine::SQLite; }

    // Year, month and day of a DATE expression, as integers.
    QString yearOf(const QString& expr) const;
    QString monthOf(const QString& expr) const;
    QString dayOf(const QString& expr) const;
    // Whole days from one DATE expression to another (later minus earlier).
    QString daysBetween(const QString& fromExpr, const QString& toExpr) const;
    // The server's current date.
    QString today() const;

    // Schema text written in the portable DDL of schema/ made ready for this engine:
    // CITEXT (case-insensitive text) and IDENTITY (an auto-numbered key).
    QString ddl(const QString& portable) const;

private:
    Engine m_engine;
};

} // namespace quillora::db
