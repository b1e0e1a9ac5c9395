#include "shell/BranchStore.h"

#include "core/Clock.h"
#include "core/MasterStore.h"
#include "core/Public_Dec.h"
#include "numbering/NumberSeriesStore.h"

#include <QDateTime>

namespace quillora::shell {

using db::Connection;
using db::TextValue;

const QStringList& BranchTextColumns() {
    static const QStringList columns{
        QStringLiteral("BranchID"),        QStringLiteral("BranchName"),       QStringLiteral("BranchMessage"),
        QStringLiteral("BranchShortName"), QStringLiteral("AuthorisedDesignation"),
        QStringLiteral("AuthorisedPersonName"), QStringLiteral("BranchAddress01"), QStringLiteral("BranchAddress02"),
        QStringLiteral("BranchAddress03"), QStringLiteral("BranchAddress04"),  QStringLiteral("BranchAddress05"),
        QStringLiteral("BranchPhone1"),    QStringLiteral("BranchPhone2"),     QStringLiteral("BranchFaxNumber"),
        QStringLiteral("BranchEMailID"),   QStringLiteral("BranchPAN"),        QStringLiteral("BranchTIN"),
        QStringLiteral("BranchCST"),       QStringLiteral("BranchLicense"),    QStringLiteral("BranchCEN"),
        QStringLiteral("BranchRange")};
    return columns;
}

namespace {

// The columns a save writes whether it adds or changes the branch, and their values.
void commonValues(const BranchValues& branch, QStringList& columns, db::Params& values) {
    for (const QString& column : BranchTextColumns()) {
        columns << column;
        values << TextValue(branch.texts.value(column).toString());
    }
    columns << QStringLiteral("BranchWebPage") << QStringLiteral("AreaCode") << QStringLiteral("StateCode")
            << QStringLiteral("DefaultGodownCode") << QStringLiteral("GodownSelectionRequiredOnSales")
            << QStringLiteral("Approved") << QStringLiteral("ModifiedDateTime");
    values << QStringLiteral("") << branch.AreaCode << branch.StateCode << branch.DefaultGodownCode
           << branch.GodownSelectionRequiredOnSales << (branch.approved ? 1 : 0) << quillora::nowToTheSecond();
}

// The tables whose rows name a branch: documents and number series. A branch they name stays.
constexpr masters::Reference kBranchUsers[] = {
    {"SALES", "BranchCode"},         {"SALESRETURN", "BranchCode"},    {"PURCHASE", "BranchCode"},
    {"PURCHASERETURN", "BranchCode"}, {"ORDERENTRY", "BranchCode"},     {"DC", "BranchCode"},
    {"ACCOUNTENTRY", "BranchCode"},  {"CODINGTRANS", "BranchCode"},    {"SALESTYPENUMBER", "BranchCode"},
    {"COUNTERNUMBER", "BranchCode"},
};

} // namespace

std::optional<QVariantMap> Read_Branch(Connection& c, int branchCode) {
    return numbering::Read_Row(c, QStringLiteral("SELECT * FROM BRANCHMASTER WHERE BranchCode = ?"), {branchCode});
}

QList<BranchComputer> Read_BranchComputers(Connection& c, int branchCode) {
    QList<BranchComputer> computers;
    db::Recordset rs = c.query(
        QStringLiteral("SELECT ComputerName, ComputerIP, ComputerID, AutoLoad FROM BRANCHCOMPUTERS WHERE BranchCode = ?"),
        {branchCode});
    for (; !rs.eof(); rs.moveNext())
        computers.append({rs.getString(0), rs.getString(1), rs.getString(2), rs.getInt(3)});
    return computers;
}

QList<BranchUser> Read_BranchUsers(Connection& c, int branchCode) {
    QList<BranchUser> users;
    db::Recordset rs = c.query(QStringLiteral("SELECT u.UserCode, u.UserName, u.LoginName FROM BRANCHUSERS b "
                                              "JOIN USERMASTER u ON u.UserCode = b.UserCode WHERE b.BranchCode = ?"),
                               {branchCode});
    for (; !rs.eof(); rs.moveNext())
        users.append({rs.getInt(0), rs.getString(1), rs.getString(2)});
    return users;
}

QList<BranchListGodown> Read_BranchGodowns(Connection& c, int branchCode) {
    QList<BranchListGodown> godowns;
    db::Recordset rs = c.query(QStringLiteral("SELECT b.GodownCode, g.GodownID, g.GodownName, b.IsActive FROM BRANCHGODOWNS b "
                                              "LEFT JOIN GODOWNMASTER g ON g.GodownCode = b.GodownCode "
                                              "WHERE b.BranchCode = ?"),
                               {branchCode});
    for (; !rs.eof(); rs.moveNext())
        godowns.append({rs.getInt(0), rs.getString(1), rs.getString(2), rs.getInt(3)});
    return godowns;
}

int Gen_BranchCode(Connection& c) {
    masters::LockCodes(c, QStringLiteral("BRANCHMASTER"));
    return masters::NextCode(c, QStringLiteral("BRANCHMASTER"), QStringLiteral("BranchCode"));
}

int INSERT_DATA(Connection& c, const BranchValues& branch) {
    QStringList columns;
    db::Params values;
    commonValues(branch, columns, values);
    const int code = Gen_BranchCode(c);
    const int user = Public_Dec::gUserCode;
    columns << QStringLiteral("BranchCode") << QStringLiteral("BranchGreeting") << QStringLiteral("CreatedUserCode")
            << QStringLiteral("CreatedDateTime") << QStringLiteral("ModifiedUserCode") << QStringLiteral("ApprovedBy")
            << QStringLiteral("ActiveStatus") << QStringLiteral("StatusDoneBy");
    values << code << QStringLiteral("0") << user << quillora::nowToTheSecond() << 0 << user << 1 << user;
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    c.execute(QStringLiteral("INSERT INTO BRANCHMASTER (%1) VALUES (%2)").arg(columns.join(','), marks.join(',')), values);
    return code;
}

bool UPDATE_DATA(Connection& c, int branchCode, const BranchValues& branch) {
    QStringList columns;
    db::Params values;
    commonValues(branch, columns, values);
    columns << QStringLiteral("ModifiedUserCode");
    values << Public_Dec::gUserCode << branchCode;
    QStringList sets;
    for (const QString& column : columns)
        sets << column + QStringLiteral(" = ?");
    return c.execute(QStringLiteral("UPDATE BRANCHMASTER SET %1 WHERE BranchCode = ?").arg(sets.join(',')), values) > 0;
}

void Save_BranchComputer(Connection& c, int branchCode, const QList<BranchComputer>& computers) {
    c.execute(QStringLiteral("DELETE FROM BRANCHCOMPUTERS WHERE BranchCode = ?"), {branchCode});
    for (const BranchComputer& pc : computers)
        c.execute(QStringLiteral("INSERT INTO BRANCHCOMPUTERS (BranchCode, ComputerName, ComputerIP, ComputerID, AutoLoad) "
                                 "VALUES (?, ?, ?, ?, ?)"),
                  {branchCode, TextValue(pc.ComputerName), TextValue(pc.ComputerIP), TextValue(pc.ComputerID), pc.AutoLoad});
}

void Save_BranchUsers(Connection& c, int branchCode, const QList<BranchUser>& users) {
    c.execute(QStringLiteral("DELETE FROM BRANCHUSERS WHERE BranchCode = ?"), {branchCode});
    for (const BranchUser& user : users)
        c.execute(QStringLiteral("INSERT INTO BRANCHUSERS (BranchCode, UserCode, IsActive) VALUES (?, ?, 1)"),
                  {branchCode, user.UserCode});
}

void Save_BranchGodowns(Connection& c, int branchCode, const QList<BranchListGodown>& godowns) {
    c.execute(QStringLiteral("DELETE FROM BRANCHGODOWNS WHERE BranchCode = ?"), {branchCode});
    for (const BranchListGodown& godown : godowns)
        c.execute(QStringLiteral("INSERT INTO BRANCHGODOWNS (BranchCode, GodownCode, IsActive) VALUES (?, ?, ?)"),
                  {branchCode, godown.GodownCode, godown.IsActive});
}

BranchRemoval Remove_Branch(Connection& c, int branchCode) {
    if (branchCode == Public_Dec::gBranchCode)
        return BranchRemoval::SignedIn;
    if (!Read_Branch(c, branchCode))
        return BranchRemoval::NotFound;
    for (const masters::Reference& r : kBranchUsers)
        if (masters::IsInUse(c, {r}, branchCode))
            return BranchRemoval::InUse;
    for (const char* table : {"BRANCHCOMPUTERS", "BRANCHUSERS", "BRANCHGODOWNS", "FORMAUTHORISEMASTER", "BRANCHMASTER"})
        c.execute(QStringLiteral("DELETE FROM %1 WHERE BranchCode = ?").arg(QLatin1String(table)), {branchCode});
    return BranchRemoval::Removed;
}

} // namespace quillora::shell
