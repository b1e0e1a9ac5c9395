#pragma once
// The statements of the state, area, sales type and VAT category masters. No widget here;
// writes run inside the caller's transaction.
#include "masters/CodeMasterStore.h"

#include <QList>
#include <QString>
#include <optional>

namespace quillora::masters {

// ---- States ----
struct StateRow {
    int StateCode = 0;
    QString StateID, StateName, RegionalFontName;
};
QList<StateRow> Read_States(db::Connection& c); // by name
std::optional<StateRow> Read_State(db::Connection& c, int stateCode);
// Adds the state under the highest code plus 1 and records that code in CODING.
int State_Add(db::Connection& c, const StateRow& state, const Author& audit);
bool State_Update(db::Connection& c, const StateRow& state, const Author& audit);
// Who holds the state, in the order the refusals are told; None when nobody does.
enum class StateUser { None, Customer, Supplier, Company, Branch };
StateUser State_User(db::Connection& c, int stateCode);

// ---- Areas ----
struct AreaRow {
    int AreaCode = 0;
    QString AreaID, AreaName;
};
QList<AreaRow> Read_Areas(db::Connection& c); // by name
int Area_Add(db::Connection& c, const AreaRow& area, const Author& audit);
bool Area_Update(db::Connection& c, const AreaRow& area, const Author& audit);
// CustomerArea: a customer's first area (CustArea); Customer: its area code (AreaCode).
enum class AreaUser { None, CustomerArea, Supplier, Customer, Company, Branch };
AreaUser Area_User(db::Connection& c, int areaCode);

// ---- Sales types ----
struct SalesTypeRow {
    int SalesTypeCode = 0;
    QString SalesTypeID, SalesTypeName, SalesPrintHeading;
    int Sales = 0;         // 1: the type has its own sales number series
    int PrintFormatNo = 0; // the pre-printed template; 0 none
    QString FormatID, FormatName; // of that template, read only
};
// Codes 1 to 4 are the system's own sales types: never removed.
inline bool SalesType_Reserved(int code) { return code >= 1 && code <= 4; }
QList<SalesTypeRow> Read_SalesTypes(db::Connection& c); // by code
std::optional<SalesTypeRow> Read_SalesType(db::Connection& c, int salesTypeCode);
int SalesType_Add(db::Connection& c, const SalesTypeRow& type, const Author& audit);
bool SalesType_Update(db::Connection& c, const SalesTypeRow& type, const Author& audit);
// A sale or a customer names the sales type.
bool SalesType_InUse(db::Connection& c, int salesTypeCode);
// Removes the sales type with its number series (numbers a later type given this code would
// otherwise carry on); false when there was no such sales type.
bool SalesType_Delete(db::Connection& c, int salesTypeCode);

// ---- VAT categories ----
struct VatCategoryRow {
    int VATCategoryCode = 0;
    QString VATCategoryID, VATCategoryName, VATCategoryPrefix;
    int VATType = 1; // 1 purchase, 2 sales
};
// Codes up to 100 are the installed categories: neither changed nor removed.
inline bool VatCategory_Installed(int code) { return code <= 100; }
QList<VatCategoryRow> Read_VatCategories(db::Connection& c); // by name
// Adds the category under the next code of the VAT counter, taken here; 0 (nothing written)
// when there is no counter.
int Insert_Vat(db::Connection& c, const VatCategoryRow& category, const Author& audit);
bool Update_Vat(db::Connection& c, const VatCategoryRow& category, const Author& audit);
// Another category has this name.
bool Verify_VatExists(db::Connection& c, const QString& name, int exceptCode);
// A sales or purchase-side document names the category.
bool VatCategory_InUse(db::Connection& c, int code);
// Removes the category; false when there was none.
bool Delete_Vat(db::Connection& c, int code);

} // namespace quillora::masters
