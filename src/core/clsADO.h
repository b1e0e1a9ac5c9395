#pragma once
#include "platform/db/Connection.h"

#include <memory>

// A short-lived connection of its own, with the shared connection's settings: statements run
// through Execute commit at once on yet another connection, apart from any save in progress.
class clsADO {
public:
    clsADO();
    ~clsADO();
    clsADO(const clsADO&) = delete;
    clsADO& operator=(const clsADO&) = delete;

    QString SQL;
    quillora::db::Recordset Rs;
    quillora::db::Connection& Cn() { return *m_cn; }

    // Opens Rs for `sql` on Cn and returns its row count (0 after a failure).
    int GetRecordSet(const QString& sql, const quillora::db::Params& params = {});
    // Runs one changing statement on a new connection in a transaction of its own.
    void Execute(const QString& sql, const quillora::db::Params& params = {});

private:
    std::unique_ptr<quillora::db::Connection> m_cn;
};
