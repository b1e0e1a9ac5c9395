#include "masters/StaffAssignStore.h"

namespace quillora::masters {

const Assignment kCustomersToSalesman{"CUSTOMER",  "CustCode",     "CustRefName", "CustName",
                                      "Salesmancode", "SALESMAN", "SalesManCode", "SalesManName"};
const Assignment kSalesmenToExecutive{"SALESMAN",           "SalesManCode",         "SalesManRefName",
                                      "SalesManName",       "SalesExecutiveCode",   "SALESEXECUTIVEMASTER",
                                      "SalesExecutiveCode", "SalesExecutiveName"};

QList<Member> ListMembers(db::Connection& c, const Assignment& a, bool only, bool unassigned, int chosen) {
    const QString m = QLatin1String(a.memberTable), h = QLatin1String(a.headTable);
    QString sql = QStringLiteral("SELECT m.%1, m.%2, m.%3, m.%4, h.%5 FROM %6 m LEFT JOIN %7 h ON h.%8 = m.%4 WHERE 1=1")
                      .arg(QLatin1String(a.memberCode), QLatin1String(a.memberRef), QLatin1String(a.memberName),
                           QLatin1String(a.memberHead), QLatin1String(a.headName), m, h, QLatin1String(a.headCode));
    db::Params params;
    if (only) {
        sql += QStringLiteral(" AND m.%1 = ?").arg(QLatin1String(a.memberHead));
        params << chosen;
    }
    if (unassigned)
        sql += QStringLiteral(" AND m.%1 = 0").arg(QLatin1String(a.memberHead));
    sql += QStringLiteral(" ORDER BY m.%1, m.%2").arg(QLatin1String(a.memberName), QLatin1String(a.memberCode));
    QList<Member> members;
    for (db::Recordset rs = c.query(sql, params); !rs.eof(); rs.moveNext())
        members.append({rs.getInt(0), rs.getString(1), rs.getString(2), rs.getInt(3), rs.getString(4)});
    return members;
}

int SaveAssignment(db::Connection& c, const Assignment& a, int chosen, const QList<Ticked>& rows) {
    const QString m = QLatin1String(a.memberTable), head = QLatin1String(a.memberHead),
                  code = QLatin1String(a.memberCode);
    const QString give = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(m, head, code);
    const QString take = QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %3 = ? AND %2 = ?").arg(m, head, code);
    int changed = 0;
    for (const Ticked& row : rows)
        changed += int(row.ticked ? c.execute(give, {chosen, row.code}) : c.execute(take, {row.code, chosen}));
    return changed;
}

} // namespace quillora::masters
