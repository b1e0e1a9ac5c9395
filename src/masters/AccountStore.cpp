#include "masters/AccountStore.h"
#include "core/MasterStore.h"
#include "masters/CustomerStore.h"
#include "numbering/MasterCounters.h"

namespace quillora::masters {

bool AccGroup_Fixed(int grCode) {
    return grCode == kCashBankGroup || grCode == kCustomerGroup || grCode == kSupplierGroup;
}

bool Account_Fixed(int acCode) {
    return acCode == kCashAccount || acCode == kPurchaseAccount || acCode == kCustomerGroup || acCode == kSupplierGroup;
}

// ---- Account groups ----

namespace {
const QString kGroupSelect = QStringLiteral("SELECT GrCode, GrID, GrName, GrType FROM ACCGROUP");
AccGroupRow groupOf(const db::Recordset& rs) {
    return {rs.getInt(0), rs.getString(1), rs.getString(2), rs.getString(3)};
}
} // namespace

QList<AccGroupRow> Read_AccGroups(db::Connection& c) {
    QList<AccGroupRow> rows;
    for (db::Recordset rs = c.query(kGroupSelect + QStringLiteral(" ORDER BY GrName")); !rs.eof(); rs.moveNext())
        rows.append(groupOf(rs));
    return rows;
}

std::optional<AccGroupRow> Read_AccGroup(db::Connection& c, int grCode) {
    const db::Recordset rs = c.query(kGroupSelect + QStringLiteral(" WHERE GrCode=?"), {grCode});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return groupOf(rs);
}

int AccGroup_Add(db::Connection& c, const AccGroupRow& group, const Author& audit) {
    const int code = modGenCoding::Take_MasterCode(c, modGenCoding::MasterCounter::AccGroup);
    if (code == 0)
        return 0;
    return Insert_Master(c, "ACCGROUP", "GrCode", code,
                         {{"GrName", group.GrName}, {"GrID", group.GrID.trimmed()}, {"GrType", group.GrType}}, audit);
}

bool AccGroup_Update(db::Connection& c, const AccGroupRow& group, const Author& audit) {
    return Update_Master(c, "ACCGROUP", "GrCode", group.GrCode,
                         {{"GrID", group.GrID.trimmed()}, {"GrName", group.GrName.trimmed()}, {"GrType", group.GrType}},
                         audit);
}

bool AccGroup_InUse(db::Connection& c, int grCode) {
    return IsInUse(c, {{"ACCMASTER", "GrCode"}}, grCode);
}

// ---- General ledger and bank accounts ----

namespace {
Columns accountColumns(const GeneralAccount& a) {
    return {{"AcName", a.AcName},        {"AcRefName", a.AcRefName},   {"AcOPBl", a.AcOpBl},
            {"NaOpBl", a.NaOpBl()},      {"AcDrCr", a.AcDrCr},         {"AsOnDate", a.AsOnDate},
            {"GrCode", a.GrCode},        {"Address1", a.Address[0]},   {"Address2", a.Address[1]},
            {"Address3", a.Address[2]},  {"Address4", a.Address[3]},   {"Address5", a.Address[4]},
            {"Phone", a.Phone},          {"FaxNo", a.FaxNo},           {"MobileNo", a.MobileNo},
            {"EmailId", a.EmailId},      {"WebPage", a.WebPage}};
}
// Customers' and suppliers' own accounts belong to their parties' windows.
const QString kAccountStoreNotParty = QStringLiteral(" AND AcMlCo NOT IN (20009, 20010)");
} // namespace

std::optional<GeneralAccount> Read_GeneralAccount(db::Connection& c, int acCode) {
    const db::Recordset rs = c.query(QStringLiteral("SELECT * FROM ACCMASTER WHERE AcCode=?") + kAccountStoreNotParty, {acCode});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    GeneralAccount a;
    a.AcCode = rs.getInt("AcCode");
    a.AcName = rs.getString("AcName");
    a.AcRefName = rs.getString("AcRefName");
    for (int i = 0; i < 5; ++i)
        a.Address[i] = rs.getString(QStringLiteral("Address%1").arg(i + 1));
    a.Phone = rs.getString("Phone");
    a.FaxNo = rs.getString("FaxNo");
    a.MobileNo = rs.getString("MobileNo");
    a.EmailId = rs.getString("EmailId");
    a.WebPage = rs.getString("WebPage");
    a.AcOpBl = rs.getDouble("AcOPBl");
    a.AcDrCr = rs.getString("AcDrCr").toUpper();
    a.AsOnDate = rs.getDate("AsOnDate");
    a.GrCode = rs.getInt("GrCode");
    return a;
}

int AccGeneral_Add(db::Connection& c, const GeneralAccount& account, const Author& audit) {
    const int code = modGenCoding::Take_MasterCode(c, modGenCoding::MasterCounter::AccGeneral);
    if (code == 0)
        return 0;
    Columns columns = accountColumns(account);
    columns.append({"AcSlYN", 0});
    columns.append({"AcMlCo", 0});
    return Insert_Master(c, "ACCMASTER", "AcCode", code, columns, audit);
}

bool GeneralAccount_Update(db::Connection& c, const GeneralAccount& account, const Author& audit) {
    if (!Read_GeneralAccount(c, account.AcCode))
        return false;
    return Update_Master(c, "ACCMASTER", "AcCode", account.AcCode, accountColumns(account), audit);
}

bool AccountId_Taken(db::Connection& c, const QString& refName, int exceptCode) {
    return Value_Taken(c, "ACCMASTER", "AcRefName", "AcCode", refName.trimmed(), exceptCode);
}

bool Account_InUse(db::Connection& c, int acCode) {
    return IsInUse(c,
                   {{"ACCOUNTENTRY", "DebitCode"},
                    {"ACCOUNTENTRY", "CreditCode"},
                    {"ACCOUNTENTRYITEMS", "PartyCode"},
                    {"ACCOUNTOPENING", "AcCode"},
                    {"PDCENTRY", "DebitCode"},
                    {"PDCENTRY", "CreditCode"},
                    {"PDCENTRYITEMS", "PartyCode"},
                    {"CUSTOMER", "CustomerAccountCode"},
                    {"CUSTOMER", "SalesAccountCode"},
                    {"SUPPLIER", "SupplierAccountCode"},
                    {"SUPPLIER", "PurchaseAccountCode"},
                    {"TAXMASTER", "AccountCode"},
                    {"ACCMASTER", "AcMlCo"}},
                   acCode);
}

} // namespace quillora::masters
