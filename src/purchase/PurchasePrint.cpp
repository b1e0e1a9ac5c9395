#include "purchase/PurchasePrint.h"

#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "core/modReportDeclaration.h"
#include "platform/ui/Prompts.h"

#include <memory>

namespace quillora::purchase {

using namespace Public_Dec;

namespace {

const QStringList kPurchasePrintKeys{QStringLiteral("@PurchaseNo"), QStringLiteral("@BranchCode"),
                                     QStringLiteral("@FinYearCode")};

std::shared_ptr<report::Report> makePurchasePrintLayout() {
    const QString html = QStringLiteral(
        "<h2 align=center>[[Company.CoName]]</h2><p align=center>[[Company.CoAdd1]] [[Company.CoAdd2]] "
        "[[Company.CoAdd3]]</p><p align=center>[[Branch.BranchName]]</p><h3 align=center>Purchase</h3>"
        "<table width=100%><tr><td>No: [[Bill.PurchaseNo]]</td><td align=right>Date: [[Bill.PurchaseDate]]</td></tr>"
        "<tr><td>Supplier: [[Bill.SuppName]]</td><td align=right>Supplier Bill: [[Bill.SupplierInvoiceNo]] "
        "[[Bill.SupplierInvoiceDate]]</td></tr><tr><td colspan=2>Reference: [[Bill.PurchaseBasedOnNumber]]</td></tr>"
        "</table><table width=100% border=1 cellspacing=0 cellpadding=2><tr><th>S.No</th><th>Item</th>"
        "<th>Batch</th><th>Expiry</th><th>Qty</th><th>UOM</th><th>Rate</th><th>Disc %</th><th>Tax %</th>"
        "<th>Value</th></tr><!--begin:Lines--><tr><td>[[Lines.SerialNo]]</td><td>[[Lines.ItemName]]</td>"
        "<td>[[Lines.BatchNo]]</td><td>[[Lines.Expiry]]</td><td align=right>[[Lines.Qty]]</td>"
        "<td>[[Lines.UOMName]]</td><td align=right>[[Lines.ItemRate]]</td>"
        "<td align=right>[[Lines.DiscountPercent]]</td><td align=right>[[Lines.TaxPercentage]]</td>"
        "<td align=right>[[Lines.ItemValue]]</td></tr><!--end:Lines--></table>"
        "<table><!--begin:Taxes--><tr><td>[[Taxes.TaxName]] [[Taxes.TaxPercentage]] %</td>"
        "<td align=right>[[Taxes.TaxValue]]</td></tr><!--end:Taxes--></table>"
        "<table align=right><tr><td>Total</td><td align=right>[[Bill.TotalPrice]]</td></tr>"
        "<tr><td>Round Off</td><td align=right>[[Bill.RoundOffAmount]]</td></tr>"
        "<tr><td><b>Net Amount</b></td><td align=right><b>[[Bill.NetAmount]]</b></td></tr></table>");
    return std::make_shared<report::Report>(
        QStringLiteral("crpPurchase"), html,
        QList<report::Query>{
            {QStringLiteral("Company"), QStringLiteral("SELECT CoName, CoAdd1, CoAdd2, CoAdd3 FROM COMPANY"), {}},
            {QStringLiteral("Branch"), QStringLiteral("SELECT BranchName FROM BRANCHMASTER WHERE BranchCode = ?"),
             {QStringLiteral("@BranchCode1")}},
            {QStringLiteral("Bill"),
             QStringLiteral("SELECT p.PurchaseNo, p.PurchaseDate, s.SuppName, p.SupplierInvoiceNo, "
                            "p.SupplierInvoiceDate, p.PurchaseBasedOnNumber, p.TotalPrice, p.RoundOffAmount, "
                            "p.NetAmount FROM PURCHASE p LEFT JOIN SUPPLIER s ON s.SuppCode = p.Supplier "
                            "WHERE p.PurchaseNo = ? AND p.BranchCode = ? AND p.FinYearCode = ? AND p.EntryTypeIn = 0"),
             kPurchasePrintKeys},
            // The quantity as keyed (main.sub for an item with a sub unit); no expiry is left blank.
            {QStringLiteral("Lines"),
             QStringLiteral("SELECT i.SerialNo, t.ItemName, i.BatchNo, CASE WHEN i.ExpiryDate > '1900-01-01' "
                            "THEN i.ExpiryDate END AS Expiry, i.ItemFormatQuantity AS Qty, u.UOMName, i.ItemRate, "
                            "i.DiscountPercent, i.TaxPercentage, i.ItemValue FROM PURCHASEITEMS i "
                            "LEFT JOIN ITEM t ON t.ItemCode = i.ItemCode LEFT JOIN UOM u ON u.UOMCode = t.UOMCode "
                            "WHERE i.PurchaseNo = ? AND i.BranchCode = ? AND i.FinYearCode = ? ORDER BY i.SerialNo"),
             kPurchasePrintKeys},
            {QStringLiteral("Taxes"),
             QStringLiteral("SELECT m.TaxName, x.TaxPercentage, x.TaxValue FROM PURCHASETAXITEMS x "
                            "LEFT JOIN TAXMASTER m ON m.TaxCode = x.TaxCode WHERE x.PurchaseNo = ? AND "
                            "x.BranchCode = ? AND x.FinYearCode = ? AND x.TaxValue <> 0 ORDER BY x.TaxCode"),
             kPurchasePrintKeys}});
}

} // namespace

std::shared_ptr<report::Report> Purchase_ReportLayout() {
    static const std::shared_ptr<report::Report> layout = makePurchasePrintLayout();
    return layout;
}

bool Purchase_PrintAllowed(const QString& formName, bool printNow, const QString& caption) {
    const int right = printNow ? 6 : 8;
    if (Get_UserRights(formName, right))
        return true;
    ui::MsgBox(RightDeniedMessage(right), ui::Buttons::OK, ui::Icon::Critical, caption);
    return false;
}

bool Crystal_Report_Print(const QString& purchaseNo, bool printNow, const QString& formName,
                          const QString& caption) {
    return guarded(formName, QStringLiteral("Crystal_Report_Print"), [&] {
        modReportDeclaration::gReport = Purchase_ReportLayout();
        modReportDeclaration::Get_ReportConnectionString();
        const QString number = purchaseNo.trimmed();
        if (number.isEmpty()) {
            ui::MsgBox(QStringLiteral("Select PurchaseNo"), ui::Buttons::OK, ui::Icon::Information, caption);
            return false;
        }
        report::Report& layout = *modReportDeclaration::gReport;
        layout.clearParameters();
        layout.setParameter(QStringLiteral("@PurchaseNo"), number);
        layout.setParameter(QStringLiteral("@BranchCode"), gBranchCode);
        layout.setParameter(QStringLiteral("@FinYearCode"), gFinYearCode);
        layout.setParameter(QStringLiteral("@BranchCode1"), gBranchCode);
        return modReportDeclaration::PrintReport(printNow);
    }, false);
}

} // namespace quillora::purchase
