#pragma once
// Statements of the tax master: TAXMASTER, every tax, charge and deduction a document can
// carry. No widget in here.
#include "masters/CodeMasterStore.h"
#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <optional>

namespace quillora::masters {

struct TaxRow {
    int TaxCode = 0;
    QString TaxID;
    QString TaxName;
    int TaxType = 1;        // 1 VAT, 2 CST, 3 excise, 4 service, 5 charges, 6 discount
    double TaxPercentage = 0;
    QString TaxFormula;
    int ApplicableTo = 2;   // 1 sales, 2 purchase, 3 service, 4 all
    int AccountCode = 0;
    int RoundOff = 0;       // 0 none, 1 whole number, 2 one decimal
    int IsActive = 1;
    int SortOrder = 0;
};

// The excise rows the documents' excise fields read by code (duty, cess, higher education
// cess): they stay, and stay excise rows.
bool IsFixedTax(int taxCode);
constexpr int kExciseType = 3;

// Every row, in list order.
QList<TaxRow> Read_Taxes(db::Connection& c);
std::optional<TaxRow> Read_Tax(db::Connection& c, int taxCode);

// Adds the tax under the next code and the next list position, both drawn by the insert
// inside the caller's transaction under the table's lock; returns the code.
int NewTax_Add(db::Connection& c, const TaxRow& tax, int branchCode, int finYearCode, int userCode,
               bool approvalRequired);
// Rewrites the tax of `tax.TaxCode` (never its code, list position or creation columns);
// false when there is no such row.
bool Update_Tax(db::Connection& c, const TaxRow& tax, int userCode, bool approvalRequired);

// Removes the tax unless it is a fixed row, or a document's tax row or line or an item names it.
enum class TaxRemoval { Allowed, NotFound, InUse, Fixed };
TaxRemoval Remove_Tax(db::Connection& c, int taxCode);
// What Remove_Tax would answer now, without removing anything.
TaxRemoval Check_TaxRemoval(db::Connection& c, int taxCode);

} // namespace quillora::masters
