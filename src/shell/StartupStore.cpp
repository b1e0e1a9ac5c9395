#include "shell/StartupStore.h"
#include "core/Passwords.h"
#include "core/Public_Dec.h"

namespace quillora::shell {

using Public_Dec::gADOConnection;

namespace {

QList<ListEntry> entries(db::Recordset rs) {
    QList<ListEntry> list;
    for (; !rs.eof(); rs.moveNext())
        list.append({rs.getInt(0), rs.getString(1)});
    return list;
}

} // namespace

std::optional<int> CurrentFinYearCode() {
    auto rs = gADOConnection.query(QStringLiteral("SELECT FinYearCode FROM FINYEARMASTER WHERE CurrentFinYear=1"));
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return rs.getInt(QStringLiteral("FinYearCode"));
}

void LoadCompanyDetails() {
    using namespace Public_Dec;
    auto rs = gADOConnection.query(
        QStringLiteral("SELECT CoName, CoShortName, CoAdd1, CoAdd2, CoAdd3, CoAdd4, CoAdd5, CoGST FROM COMPANY"));
    if (rs.RecordCount() == 0)
        return;
    gCoName = rs.getString(QStringLiteral("CoName"));
    gCoShortName = rs.getString(QStringLiteral("CoShortName"));
    gCoAdd1 = rs.getString(QStringLiteral("CoAdd1"));
    gCoAdd2 = rs.getString(QStringLiteral("CoAdd2"));
    gCoAdd3 = rs.getString(QStringLiteral("CoAdd3"));
    gCoAdd4 = rs.getString(QStringLiteral("CoAdd4"));
    gCoAdd5 = rs.getString(QStringLiteral("CoAdd5"));
    gCoGST = rs.getString(QStringLiteral("CoGST"));
}

SignInCheck CheckSignIn(const QString& loginName, const QString& password) {
    auto rs = gADOConnection.query(
        QStringLiteral("SELECT UserCode, UserName, UserType, LoginPassword FROM USERMASTER WHERE LoginName=?"),
        {loginName});
    SignInCheck check;
    if (rs.RecordCount() == 0)
        return check;
    if (!VerifyPassword(rs.getString(QStringLiteral("LoginPassword")), password)) {
        check.result = SignInCheck::WrongPassword;
        return check;
    }
    check.result = SignInCheck::Accepted;
    check.userCode = rs.getInt(QStringLiteral("UserCode"));
    check.userName = rs.getString(QStringLiteral("UserName"));
    check.userType = short(rs.getInt(QStringLiteral("UserType")));
    return check;
}

QList<int> UserBranchCodes(int userCode) {
    QList<int> codes;
    for (auto rs =
             gADOConnection.query(QStringLiteral("SELECT BranchCode FROM BRANCHUSERS WHERE UserCode=?"), {userCode});
         !rs.eof(); rs.moveNext())
        codes.append(rs.getInt(0));
    return codes;
}

QList<ListEntry> UserBranches(int userCode) {
    return entries(gADOConnection.query(
        QStringLiteral("SELECT BranchCode, BranchName FROM BRANCHMASTER WHERE BranchCode IN "
                       "(SELECT BranchCode FROM BRANCHUSERS WHERE UserCode=?) ORDER BY BranchName"),
        {userCode}));
}

QList<int> FinYearCodes() {
    QList<int> codes;
    for (auto rs = gADOConnection.query(
             QStringLiteral("SELECT FinYearCode FROM FINYEARMASTER ORDER BY CurrentFinYear DESC, FinYearCode"));
         !rs.eof(); rs.moveNext())
        codes.append(rs.getInt(0));
    return codes;
}

std::optional<FinYear> FinYearOf(int finYearCode) {
    auto rs = gADOConnection.query(
        QStringLiteral("SELECT FinYearStartDate, FinYearEndDate, FinYearClosed FROM FINYEARMASTER WHERE FinYearCode=?"),
        {finYearCode});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return FinYear{rs.getDate(QStringLiteral("FinYearStartDate")), rs.getDate(QStringLiteral("FinYearEndDate")),
                   rs.getLong(QStringLiteral("FinYearClosed")) == 1};
}

QList<BranchGodown> BranchGodowns(int branchCode) {
    QList<BranchGodown> godowns;
    for (auto rs = gADOConnection.query(
             QStringLiteral("SELECT BG.GodownCode, G.GodownID, G.GodownName FROM BRANCHGODOWNS BG "
                            "LEFT JOIN GODOWNMASTER G ON G.GodownCode=BG.GodownCode WHERE BG.BranchCode=?"),
             {branchCode});
         !rs.eof(); rs.moveNext())
        godowns.append({rs.getInt(0), rs.getString(1), rs.getString(2)});
    return godowns;
}

std::optional<int> CounterOfComputer(const QString& computerName) {
    auto rs = gADOConnection.query(
        QStringLiteral("SELECT CounterCode FROM COUNTERMASTER WHERE UPPER(ComputerName)=? ORDER BY CounterCode"),
        {computerName.trimmed().toUpper()});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return rs.getInt(0);
}

QList<ListEntry> Counters() {
    return entries(gADOConnection.query(
        QStringLiteral("SELECT CounterCode, CounterName FROM COUNTERMASTER ORDER BY CounterName")));
}

} // namespace quillora::shell
