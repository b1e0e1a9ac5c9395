#include "core/clsADO.h"
#include "core/Handler.h"

using quillora::guarded;
using quillora::db::Connection;

clsADO::clsADO() : m_cn(std::make_unique<Connection>()) {
    guarded(QStringLiteral("clsADO"), QStringLiteral("Class_Initialize"),
            [this] { m_cn->open(Public_Dec::gConnectionSettings); });
}

clsADO::~clsADO() {
    guarded(QStringLiteral("clsADO"), QStringLiteral("Class_Terminate"), [this] {
        SQL.clear();
        Rs.close();
        m_cn->close();
    });
}

int clsADO::GetRecordSet(const QString& sql, const quillora::db::Params& params) {
    Rs.close();
    return guarded(QStringLiteral("clsADO"), QStringLiteral("GetRecordSet"), [&] {
        Rs = m_cn->query(sql, params);
        return Rs.RecordCount();
    });
}

void clsADO::Execute(const QString& sql, const quillora::db::Params& params) {
    guarded(QStringLiteral("clsADO"), QStringLiteral("Execute"), [&] {
        Connection own;
        own.open(Public_Dec::gConnectionSettings);
        quillora::db::Transaction tx(own);
        own.execute(sql, params);
        tx.commit();
    });
}
