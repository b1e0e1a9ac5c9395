#include "core/Handler.h"
#include "core/Public_Dec.h"

#include <QSysInfo>

namespace Public_Dec {

using quillora::guarded;

void Assign_memVariables() {
    guarded(QStringLiteral("Public_Dec"), QStringLiteral("Assign_memVariables"), [] {
        gConnectionSettings = quillora::db::ConnectionSettings::load();
        gDatabaseName = gConnectionSettings.database;
        gDBUserID = gConnectionSettings.login;
        gDBPassword = gConnectionSettings.password;
        gDBServer = gConnectionSettings.server;
        gConnectionString = gConnectionSettings.describe();
        gWorkingDate = QDate::currentDate();
        gUserCode = 1;
        gBillFooterText = QStringLiteral("THANK U, VISIT AGAIN");
        gAdminUserCode = 1;
    });
}

QString Get_SysName() {
    return guarded(QStringLiteral("Public_Dec"), QStringLiteral("Get_SysName"),
                   [] { return QSysInfo::machineHostName(); });
}

int Get_DefaultGodownCode(int branchCode) {
    return guarded(QString(), QStringLiteral("Get_DefaultGodownCode"), [&] {
        auto rs = gADOConnection.query(QStringLiteral("SELECT DefaultGodownCode FROM BRANCHMASTER WHERE BranchCode=?"),
                                       {branchCode});
        return rs.RecordCount() > 0 ? rs.getInt(0) : 0;
    });
}

} // namespace Public_Dec
