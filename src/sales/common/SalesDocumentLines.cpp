// A sales document's rows: its lines, godown rows, serial rows and tax rows.
#include "sales/common/SalesDocumentSave.h"

#include "core/Public_Dec.h"

#include <set>

namespace quillora::sales::docsave {

using namespace Public_Dec;
using db::Params;
using db::TextValue;

namespace {

const QDate& kSalesDocNoDate = doctables::kNoDate;

} // namespace

QVariant salesDocDate(const QDate& d) { return d.isValid() ? d : kSalesDocNoDate; }

// The rows that hang on the invoice are replaced, not patched.
void removeSalesDocRows(db::Connection& c, const QString& number) {
    const Params key{number, gFinYearCode, gBranchCode};
    for (const char* table : {"SALESITEMS", "SALESITEMSGODOWN", "SALESITEMSDETAILS", "SALESTAXITEMS"})
        c.execute(QStringLiteral("DELETE FROM %1 WHERE SalesNo").arg(QLatin1String(table)) + kSalesDocKey, key);
}

void Save_SalesItems(db::Connection& c, const SalesDocument& d, const QString& number, const SalesDocRowTables& to) {
    db::RowBatch lines(c);
    for (const SalesItemRow& r : d.items)
        db::insertColumns(lines, to.items,
                          {{"SalesNo", number},
                           {"SalesDate", d.header.SalesDate},
                           {"OrderNo", TextValue(r.OrderNo)},
                           {"DCNo", TextValue(r.DCNo)},
                           {"Salesman", r.Salesman},
                           {"ItemCode", r.ItemCode},
                           {"ItemNotes", TextValue(r.ItemNotes)},
                           {"BatchNo", TextValue(r.BatchNo)},
                           {"ExpiryDate", salesDocDate(r.ExpiryDate)},
                           {"ItemQuantity", r.ItemQuantity},
                           {"ItemRate", r.ItemRate},
                           {"DiscountPercent", r.DiscountPercent},
                           {"DiscountValue", r.DiscountValue},
                           {"TaxPercentage", r.TaxPercentage},
                           {"ItemValue", r.ItemValue},
                           {"UserCode", gUserCode},
                           {"SerialNo", r.SerialNo},
                           {"ItemRateBeforeTax", r.ItemRateBeforeTax},
                           {"PurchaseNo", TextValue(r.PurchaseNo.trimmed())},
                           {"PurchaseFinYearCode", r.PurchaseFinYearCode},
                           {"ItemAddMethod", r.ItemAddMethod},
                           {"PurchasePrice", r.PurchasePrice},
                           {"TaxCode", r.TaxCode},
                           {"FinYearCode", gFinYearCode},
                           {"BranchCode", gBranchCode},
                           {"WarrantyType", r.WarrantyType},
                           {"WarrantyinMonths", r.WarrantyinMonths},
                           {"ExciseDutyPercentage", r.ExciseDutyPercentage},
                           {"ExciseDutyAmount", r.ExciseDutyAmount},
                           {"CessPercentage", r.CessPercentage},
                           {"CessAmount", r.CessAmount},
                           {"SHEPercentage", r.SHEPercentage},
                           {"SHEAmount", r.SHEAmount},
                           {"Supplier", r.Supplier},
                           {"GodownCode", r.GodownCode},
                           {"ItemType", r.ItemType},
                           {"PurchaseItemType", r.PurchaseItemType},
                           {"ActualRate", r.ActualRate},
                           {"ArrivedRate", r.ArrivedRate},
                           {"ItemAssessableAmount", r.ItemAssessableAmount},
                           {"ItemAssessableRate", r.ItemAssessableRate},
                           {"ItemStockQuantity", r.ItemStockQuantity},
                           {"ItemStockEffect", d.itemStockEffect},
                           {"BasedOnNumber", TextValue(r.BasedOnNumber.trimmed())},
                           {"BasedOnFinYearCode", r.BasedOnFinYearCode},
                           {"BaseItemCode", r.BaseItemCode},
                           {"ItemFormatQuantity", r.ItemFormatQuantity}},
                          to.itemsMark);
    lines.write();
}

// The godown rows as keyed; a line the operator did not split takes its lots
// from the godowns its lot rows name, so that every line moves the stock it
// sold.
QList<GodownRow> salesDocGodownRows(const SalesDocument& d) {
    QList<GodownRow> rows = d.godownRows;
    std::set<int> split;
    for (const GodownRow& g : d.godownRows)
        split.insert(g.group);
    for (const SalesItemRow& r : d.items) {
        if (r.SerialNo == kFreeItemSerialNo || split.count(r.group) || r.GodownCode <= 0)
            continue;
        GodownRow g;
        g.group = r.group;
        g.ItemCode = r.ItemCode;
        g.GodownCode = r.GodownCode;
        g.ItemQuantity = r.ItemQuantity;
        g.BatchNo = r.BatchNo;
        g.ItemRate = r.ItemRate;
        g.PurchaseNo = r.PurchaseNo;
        g.PurchasePrice = r.PurchasePrice;
        g.Supplier = r.Supplier;
        g.PurchaseFinYearCode = r.PurchaseFinYearCode;
        g.ItemType = r.ItemType;
        g.PurchaseItemType = r.PurchaseItemType;
        g.ItemStockQuantity = r.ItemStockQuantity;
        rows << g;
    }
    return rows;
}

void Save_GodownItems(db::Connection& c, const SalesDocument& d, const QList<GodownRow>& rows, const QString& number,
                      const SalesDocRowTables& to) {
    db::RowBatch godowns(c);
    for (const GodownRow& g : rows)
        db::insertColumns(godowns, to.godown,
                          {{"SalesNo", number},
                           {"ItemCode", g.ItemCode},
                           {"GodownCode", g.GodownCode},
                           {"ItemQuantity", g.ItemQuantity},
                           {"BatchNo", TextValue(g.BatchNo)},
                           {"ItemRate", g.ItemRate},
                           {"PurchaseNo", TextValue(g.PurchaseNo.trimmed())},
                           {"PurchasePrice", g.PurchasePrice},
                           {"Supplier", g.Supplier},
                           {"FinYearCode", gFinYearCode},
                           {"BranchCode", gBranchCode},
                           {"PurchaseFinYearCode", g.PurchaseFinYearCode},
                           {"ItemType", g.ItemType},
                           {"PurchaseItemType", g.PurchaseItemType},
                           {"ItemStockQuantity", g.ItemStockQuantity},
                           {"ItemStockEffect", d.itemStockEffect}},
                          to.rowsMark);
    godowns.write();
}

void Save_ItemDetails(db::Connection& c, const SalesDocument& d, const QString& number, const SalesDocRowTables& to) {
    db::RowBatch serials(c);
    for (const SerialRow& s : d.serials)
        db::insertColumns(serials, to.serials,
                          {{"SalesNo", number},
                           {"ItemCode", s.ItemCode},
                           {"SerialNumber", TextValue(s.SerialNumber.trimmed())},
                           {"GodownCode", s.GodownCode},
                           {"ItemRate", s.ItemRate},
                           {"PurchaseNo", TextValue(s.PurchaseNo.trimmed())},
                           {"PurchaseRate", s.PurchaseRate},
                           {"PurchaseFinYearCode", s.PurchaseFinYearCode},
                           {"BranchCode", gBranchCode},
                           {"FinYearCode", gFinYearCode}},
                          to.rowsMark);
    serials.write();
}

// Deductions first, then taxes and charges; a row counts when it has an amount,
// a zero percentage, or (a tax) a text.
void Save_TaxItems(db::Connection& c, const SalesDocument& d, const QString& number) {
    auto write = [&](const TaxRow& t) {
        db::insertColumns(c, "SALESTAXITEMS",
                          {{"SalesNo", number},
                           {"TaxCode", t.TaxCode},
                           {"TaxPercentage", t.TaxPercentage},
                           {"TaxValue", t.TaxValue},
                           {"TaxText", TextValue(t.TaxText.trimmed())},
                           {"BranchCode", gBranchCode},
                           {"FinYearCode", gFinYearCode}});
    };
    for (const TaxRow& t : d.deductions)
        if (t.TaxValue > 0 || t.TaxPercentage == 0)
            write(t);
    for (const TaxRow& t : d.taxes)
        if (!t.TaxText.trimmed().isEmpty() || t.TaxValue > 0 || t.TaxPercentage == 0)
            write(t);
}

} // namespace quillora::sales::docsave
