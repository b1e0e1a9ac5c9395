#include "shell/FormAuthoriseStore.h"
#include "core/Public_Dec.h"

namespace quillora::shell {

using namespace Public_Dec;

QHash<int, int> Read_Authorisations(db::Connection& c, int branchCode) {
    QHash<int, int> marks;
    db::Recordset rs = c.query(
        QStringLiteral("SELECT FormCode, RequiredAuthorise FROM FORMAUTHORISEMASTER WHERE BranchCode = ?"), {branchCode});
    for (; !rs.eof(); rs.moveNext())
        marks.insert(rs.getInt(0), rs.getInt(1));
    return marks;
}

bool Save_Authorisations(db::Connection& c, int branchCode, const QList<AuthoriseRow>& rows, const QString& formName) {
    if (rows.isEmpty())
        return false;
    db::Transaction tx(c);
    c.execute(QStringLiteral("DELETE FROM FORMAUTHORISEMASTER WHERE BranchCode = ?"), {branchCode});
    User_Action(gUserCode, formName, branchCode, gBranchCode, gFinYearCode, 4);
    for (const AuthoriseRow& row : rows)
        c.execute(QStringLiteral("INSERT INTO FORMAUTHORISEMASTER (FormCode, FormName, RequiredAuthorise, BranchCode) "
                                 "VALUES (?, ?, ?, ?)"),
                  {row.FormCode, db::TextValue(row.FormName), row.RequiredAuthorise, branchCode});
    User_Action(gUserCode, formName, QStringLiteral(""), gBranchCode, gFinYearCode, 2);
    tx.commit();
    return true;
}

void Delete_Authorisations(db::Connection& c, int branchCode, const QString& formName) {
    db::Transaction tx(c);
    c.execute(QStringLiteral("DELETE FROM FORMAUTHORISEMASTER WHERE BranchCode = ?"), {branchCode});
    User_Action(gUserCode, formName, branchCode, gBranchCode, gFinYearCode, 4);
    tx.commit();
}

} // namespace quillora::shell
