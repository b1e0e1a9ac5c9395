#include "masters/ReferenceStore.h"
#include "core/MasterStore.h"
#include "numbering/MasterCounters.h"

#include <QDateTime>

namespace quillora::masters {

namespace {

// The first referring column that holds the code, as its place in `references` (1 onwards); 0 for none.
int firstUser(db::Connection& c, std::initializer_list<Reference> references, int code) {
    int place = 0;
    for (const Reference& r : references) {
        ++place;
        if (IsInUse(c, {r}, code))
            return place;
    }
    return 0;
}

} // namespace

// ---- States ----

namespace {
StateRow stateOf(const db::Recordset& rs) {
    return {rs.getInt("StateCode"), rs.getString("StateID"), rs.getString("StateName"),
            rs.getString("RegionalFontName")};
}
const QString kStateColumns = QStringLiteral("SELECT StateCode, StateID, StateName, RegionalFontName FROM STATEMASTER");
} // namespace

QList<StateRow> Read_States(db::Connection& c) {
    QList<StateRow> rows;
    for (db::Recordset rs = c.query(kStateColumns + QStringLiteral(" ORDER BY StateName")); !rs.eof(); rs.moveNext())
        rows.append(stateOf(rs));
    return rows;
}

std::optional<StateRow> Read_State(db::Connection& c, int stateCode) {
    const db::Recordset rs = c.query(kStateColumns + QStringLiteral(" WHERE StateCode=?"), {stateCode});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return stateOf(rs);
}

int State_Add(db::Connection& c, const StateRow& state, const Author& audit) {
    const int code = Insert_Master(c, "STATEMASTER", "StateCode", 0,
                                   {{"StateName", state.StateName.trimmed()},
                                    {"StateID", state.StateID.trimmed()},
                                    {"RegionalFontName", state.RegionalFontName.trimmed()}},
                                   audit);
    modGenCoding::Set_NewestCode(c, modGenCoding::NewestCode::StateCode, code);
    return code;
}

// An update of a state leaves ModifiedUserCode as it was.
bool State_Update(db::Connection& c, const StateRow& state, const Author& audit) {
    const QDateTime at = QDateTime::currentDateTime();
    return c.execute(QStringLiteral("UPDATE STATEMASTER SET StateName=?, StateID=?, RegionalFontName=?, "
                                    "ModifiedDateTime=?, Approved=? WHERE StateCode=?"),
                     {db::TextValue(state.StateName.trimmed()), db::TextValue(state.StateID.trimmed()),
                      db::TextValue(state.RegionalFontName.trimmed()), at.addMSecs(-at.time().msec()),
                      audit.approvalRequired ? 0 : 1, state.StateCode}) > 0;
}

StateUser State_User(db::Connection& c, int stateCode) {
    switch (firstUser(c,
                      {{"CUSTOMER", "CustState"},
                       {"SUPPLIER", "SuppState"},
                       {"COMPANY", "StateCode"},
                       {"BRANCHMASTER", "StateCode"},
                       {"SUPPLIER", "StateCode"},
                       {"CUSTOMER", "StateCode"}},
                      stateCode)) {
    case 0:
        return StateUser::None;
    case 1:
        return StateUser::Customer;
    case 2:
    case 5:
        return StateUser::Supplier;
    case 3:
        return StateUser::Company;
    case 4:
        return StateUser::Branch;
    default:
        return StateUser::Customer;
    }
}

// ---- Areas ----

QList<AreaRow> Read_Areas(db::Connection& c) {
    QList<AreaRow> rows;
    for (db::Recordset rs = c.query(QStringLiteral("SELECT AreaCode, AreaID, AreaName FROM AREAMASTER ORDER BY AreaName"));
         !rs.eof(); rs.moveNext())
        rows.append({rs.getInt(0), rs.getString(1), rs.getString(2)});
    return rows;
}

int Area_Add(db::Connection& c, const AreaRow& area, const Author& audit) {
    const int code = Insert_Master(c, "AREAMASTER", "AreaCode", 0,
                                   {{"AreaName", area.AreaName.trimmed()}, {"AreaID", area.AreaID.trimmed()}}, audit);
    modGenCoding::Set_NewestCode(c, modGenCoding::NewestCode::AreaCode, code);
    return code;
}

bool Area_Update(db::Connection& c, const AreaRow& area, const Author& audit) {
    return Update_Master(c, "AREAMASTER", "AreaCode", area.AreaCode,
                         {{"AreaName", area.AreaName.trimmed()}, {"AreaID", area.AreaID.trimmed()}}, audit);
}

AreaUser Area_User(db::Connection& c, int areaCode) {
    static constexpr AreaUser kUsers[] = {AreaUser::None,     AreaUser::CustomerArea, AreaUser::Supplier,
                                          AreaUser::Customer, AreaUser::Supplier,     AreaUser::Company,
                                          AreaUser::Branch};
    return kUsers[firstUser(c,
                            {{"CUSTOMER", "CustArea"},
                             {"SUPPLIER", "SuppArea"},
                             {"CUSTOMER", "AreaCode"},
                             {"SUPPLIER", "AreaCode"},
                             {"COMPANY", "AreaCode"},
                             {"BRANCHMASTER", "AreaCode"}},
                            areaCode)];
}

// ---- Sales types ----

namespace {
const QString kSalesTypeSelect = QStringLiteral(
    "SELECT T.SalesTypeCode, T.SalesTypeID, T.SalesTypeName, T.SalesPrintHeading, T.Sales, T.PrintFormatNo, "
    "COALESCE(P.FormatID, '') AS FormatID, COALESCE(P.FormatName, '') AS FormatName "
    "FROM SALESTYPEMASTER T LEFT JOIN PRINTINGPREFORMAT P ON P.FormatNo = T.PrintFormatNo");
SalesTypeRow salesTypeOf(const db::Recordset& rs) {
    return {rs.getInt(0), rs.getString(1), rs.getString(2), rs.getString(3),
            rs.getInt(4), rs.getInt(5), rs.getString(6), rs.getString(7)};
}
Columns salesTypeColumns(const SalesTypeRow& type) {
    return {{"SalesTypeName", type.SalesTypeName.trimmed()},
            {"SalesTypeID", type.SalesTypeID.trimmed()},
            {"Sales", type.Sales},
            {"SalesPrintHeading", type.SalesPrintHeading.trimmed()},
            {"PrintFormatNo", type.PrintFormatNo}};
}
} // namespace

QList<SalesTypeRow> Read_SalesTypes(db::Connection& c) {
    QList<SalesTypeRow> rows;
    for (db::Recordset rs = c.query(kSalesTypeSelect + QStringLiteral(" ORDER BY T.SalesTypeCode")); !rs.eof();
         rs.moveNext())
        rows.append(salesTypeOf(rs));
    return rows;
}

std::optional<SalesTypeRow> Read_SalesType(db::Connection& c, int salesTypeCode) {
    const db::Recordset rs = c.query(kSalesTypeSelect + QStringLiteral(" WHERE T.SalesTypeCode=?"), {salesTypeCode});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return salesTypeOf(rs);
}

int SalesType_Add(db::Connection& c, const SalesTypeRow& type, const Author& audit) {
    return Insert_Master(c, "SALESTYPEMASTER", "SalesTypeCode", 0, salesTypeColumns(type), audit);
}

bool SalesType_Update(db::Connection& c, const SalesTypeRow& type, const Author& audit) {
    return Update_Master(c, "SALESTYPEMASTER", "SalesTypeCode", type.SalesTypeCode, salesTypeColumns(type), audit);
}

bool SalesType_InUse(db::Connection& c, int salesTypeCode) {
    return IsInUse(c, {{"SALES", "SalesTypeCode"}, {"CUSTOMER", "SalesTypeCode"}}, salesTypeCode);
}

bool SalesType_Delete(db::Connection& c, int salesTypeCode) {
    c.execute(QStringLiteral("DELETE FROM SALESTYPENUMBER WHERE SalesTypeCode=?"), {salesTypeCode});
    return Delete_Master(c, "SALESTYPEMASTER", "SalesTypeCode", salesTypeCode);
}

// ---- VAT categories ----

namespace {
Columns vatColumns(const VatCategoryRow& category) {
    return {{"VATCategoryName", category.VATCategoryName.trimmed()},
            {"VATCategoryID", category.VATCategoryID.trimmed()},
            {"VATCategoryPrefix", category.VATCategoryPrefix.trimmed()},
            {"VATType", category.VATType}};
}
} // namespace

QList<VatCategoryRow> Read_VatCategories(db::Connection& c) {
    QList<VatCategoryRow> rows;
    for (db::Recordset rs = c.query(QStringLiteral("SELECT VATCategoryCode, VATCategoryID, VATCategoryName, "
                                                   "VATCategoryPrefix, VATType FROM VATCATEGORY ORDER BY VATCategoryName"));
         !rs.eof(); rs.moveNext())
        rows.append({rs.getInt(0), rs.getString(1), rs.getString(2), rs.getString(3), rs.getInt(4)});
    return rows;
}

int Insert_Vat(db::Connection& c, const VatCategoryRow& category, const Author& audit) {
    const int code = modGenCoding::Take_MasterCode(c, modGenCoding::MasterCounter::VAT);
    if (code == 0)
        return 0;
    return Insert_Master(c, "VATCATEGORY", "VATCategoryCode", code, vatColumns(category), audit);
}

bool Update_Vat(db::Connection& c, const VatCategoryRow& category, const Author& audit) {
    return Update_Master(c, "VATCATEGORY", "VATCategoryCode", category.VATCategoryCode, vatColumns(category), audit);
}

bool Verify_VatExists(db::Connection& c, const QString& name, int exceptCode) {
    return Value_Taken(c, "VATCATEGORY", "VATCategoryName", "VATCategoryCode", name.trimmed(), exceptCode);
}

bool VatCategory_InUse(db::Connection& c, int code) {
    return IsInUse(c,
                   {{"SALES", "VATCategoryCode"},
                    {"SALESRETURN", "VATCategoryCode"},
                    {"PURCHASE", "VATCategoryCode"},
                    {"POMASTER", "VATCategoryCode"},
                    {"PURCHASERETURN", "VATCategoryCode"}},
                   code);
}

bool Delete_Vat(db::Connection& c, int code) {
    return Delete_Master(c, "VATCATEGORY", "VATCategoryCode", code);
}

} // namespace quillora::masters
