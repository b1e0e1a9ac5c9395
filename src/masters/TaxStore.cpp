#include "masters/TaxStore.h"

#include <QDateTime>

namespace quillora::masters {

using db::TextValue;

namespace {

const QString kTaxStoreColumns = QStringLiteral("TaxCode,TaxID,TaxName,TaxType,TaxPercentage,TaxFormula,ApplicableTo,"
                                        "AccountCode,RoundOff,IsActive,SortOrder");

// Every column that stores a tax code: the tax rows and lines of the documents and the
// item's VAT, CST and excise codes.
const CodeTable kTaxTable{"TAXMASTER",
                          "TaxCode",
                          "TaxID",
                          "TaxName",
                          CodeRule::HighestPlusOne,
                          nullptr,
                          true,
                          {{"SALESTAXITEMS", "TaxCode"},
                           {"SALESITEMS", "TaxCode"},
                           {"SALESRETURNTAXITEMS", "TaxCode"},
                           {"SALESRETURNITEMS", "TaxCode"},
                           {"PURCHASETAXITEMS", "TaxCode"},
                           {"PURCHASEITEMS", "TaxCode"},
                           {"PURCHASERETURNTAXITEMS", "TaxCode"},
                           {"PURCHASERETURNITEMS", "TaxCode"},
                           {"ITEM", "VATTaxCode"},
                           {"ITEM", "CSTTaxCode"},
                           {"ITEM", "CEDTaxCode"}}};

TaxRemoval removalOf(Removal removal) {
    switch (removal) {
    case Removal::Allowed:
        return TaxRemoval::Allowed;
    case Removal::NotFound:
        return TaxRemoval::NotFound;
    case Removal::InUse:
        break;
    }
    return TaxRemoval::InUse;
}

TaxRow rowOf(const db::Recordset& rs) {
    return {rs.getInt("TaxCode"),     rs.getString("TaxID"),     rs.getString("TaxName"),
            rs.getInt("TaxType"),     rs.getDouble("TaxPercentage"), rs.getString("TaxFormula"),
            rs.getInt("ApplicableTo"), rs.getInt("AccountCode"), rs.getInt("RoundOff"),
            rs.getInt("IsActive"),    rs.getInt("SortOrder")};
}

} // namespace

bool IsFixedTax(int taxCode) {
    return taxCode >= 1 && taxCode <= 3;
}

QList<TaxRow> Read_Taxes(db::Connection& c) {
    db::Recordset rs = c.query(QStringLiteral("SELECT ") + kTaxStoreColumns +
                               QStringLiteral(" FROM TAXMASTER ORDER BY SortOrder,TaxCode"));
    QList<TaxRow> taxes;
    for (; !rs.eof(); rs.moveNext())
        taxes.append(rowOf(rs));
    return taxes;
}

std::optional<TaxRow> Read_Tax(db::Connection& c, int taxCode) {
    const db::Recordset rs =
        c.query(QStringLiteral("SELECT ") + kTaxStoreColumns + QStringLiteral(" FROM TAXMASTER WHERE TaxCode=?"), {taxCode});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return rowOf(rs);
}

int NewTax_Add(db::Connection& c, const TaxRow& tax, int branchCode, int finYearCode, int userCode,
               bool approvalRequired) {
    LockCodes(c, QStringLiteral("TAXMASTER"));
    const QDateTime at = QDateTime::currentDateTime();
    return c.query(QStringLiteral(
                       "INSERT INTO TAXMASTER (TaxCode,SortOrder,TaxID,TaxName,TaxType,TaxPercentage,TaxFormula,"
                       "ApplicableTo,AccountCode,RoundOff,IsActive,BranchCode,FinYearCode,CreatedUserCode,"
                       "CreatedDateTime,ModifiedUserCode,ModifiedDateTime,Approved,ApprovedBy,ActiveStatus,"
                       "StatusDoneBy) VALUES ((SELECT COALESCE(MAX(TaxCode),0)+1 FROM TAXMASTER),"
                       "(SELECT COALESCE(MAX(SortOrder),0)+1 FROM TAXMASTER),?,?,?,?,?,?,?,?,?,?,?,?,?,0,?,?,?,1,?) "
                       "RETURNING TaxCode"),
                   {TextValue(tax.TaxID), TextValue(tax.TaxName), tax.TaxType, tax.TaxPercentage,
                    TextValue(tax.TaxFormula), tax.ApplicableTo, tax.AccountCode, tax.RoundOff, tax.IsActive,
                    branchCode, finYearCode, userCode, at, at, approvalRequired ? 0 : 1, userCode, userCode})
        .getInt(0);
}

bool Update_Tax(db::Connection& c, const TaxRow& tax, int userCode, bool approvalRequired) {
    return c.execute(QStringLiteral("UPDATE TAXMASTER SET TaxID=?,TaxName=?,TaxPercentage=?,TaxType=?,TaxFormula=?,"
                                    "ApplicableTo=?,AccountCode=?,RoundOff=?,IsActive=?,ModifiedUserCode=?,"
                                    "ModifiedDateTime=?,Approved=? WHERE TaxCode=?"),
                     {TextValue(tax.TaxID), TextValue(tax.TaxName), tax.TaxPercentage, tax.TaxType,
                      TextValue(tax.TaxFormula), tax.ApplicableTo, tax.AccountCode, tax.RoundOff, tax.IsActive,
                      userCode, QDateTime::currentDateTime(), approvalRequired ? 0 : 1, tax.TaxCode}) > 0;
}

TaxRemoval Check_TaxRemoval(db::Connection& c, int taxCode) {
    return IsFixedTax(taxCode) ? TaxRemoval::Fixed : removalOf(CheckRemoval(c, kTaxTable, taxCode));
}

TaxRemoval Remove_Tax(db::Connection& c, int taxCode) {
    return IsFixedTax(taxCode) ? TaxRemoval::Fixed : removalOf(RemoveRow(c, kTaxTable, taxCode));
}

} // namespace quillora::masters
