// Printing the invoice: on pre-printed stationery through the default sales template, or through
// one of the three invoice layouts of the report layer, straight to the printer or in the viewer.
// Both read the stored invoice under the number shown, never what the window holds.
#include "sales/invoice/frmSales.h"

#include "core/Public_Dec.h"
#include "core/SignInFlags.h"
#include "core/modReportDeclaration.h"
#include "platform/db/DbError.h"
#include "printing/modPreFormat.h"
#include "sales/common/SalesDocumentStore.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>

using namespace Public_Dec;
namespace report = quillora::report;

namespace {

constexpr int kSalesPrintExciseDuty = 1; // position of "Excise Duty" in cmbSalesExciseType

// Every query of an invoice layout selects the invoice by number, branch and year.
const QStringList kSalesPrintKeys{QStringLiteral("@SalesNo"), QStringLiteral("@BranchCode"),
                                  QStringLiteral("@FinYearCode")};

// A layout of the invoice: company, header, lines (one per line of the bill, its lots summed; the
// excise layout adds the duties), tax rows and totals.
std::shared_ptr<report::Report> makeSalesPrintLayout(const QString& name, const QString& title, bool excise) {
    const QString dutyHeads = excise ? QStringLiteral("<th>Excise</th><th>Cess</th><th>SHE Cess</th>") : QString();
    const QString dutyCells =
        excise ? QStringLiteral("<td align=right>[[Lines.Excise]]</td><td align=right>[[Lines.Cess]]</td>"
                                "<td align=right>[[Lines.SHE]]</td>")
               : QString();
    const QString html =
        QStringLiteral("<h2 align=center>[[Company.CoName]]</h2><p align=center>[[Company.CoAdd1]] "
                       "[[Company.CoAdd2]] [[Company.CoAdd3]]</p><h3 align=center>") +
        title +
        QStringLiteral("</h3><table width=100%><tr><td>No: [[Sale.SalesNo]]</td><td align=right>Date: "
                       "[[Sale.SalesDate]]</td></tr><tr><td colspan=2>To: [[Sale.CustName]] "
                       "[[Sale.CustomerDisplayName]]</td></tr></table>"
                       "<table width=100% border=1 cellspacing=0 cellpadding=2><tr><th>S.No</th><th>Item</th>"
                       "<th>Qty</th><th>Rate</th><th>Discount</th><th>Tax %</th>") +
        dutyHeads +
        QStringLiteral("<th>Amount</th></tr><!--begin:Lines--><tr><td>[[Lines.SerialNo]]</td>"
                       "<td>[[Lines.ItemName]]</td><td align=right>[[Lines.Qty]]</td>"
                       "<td align=right>[[Lines.ItemRate]]</td><td align=right>[[Lines.Discount]]</td>"
                       "<td align=right>[[Lines.TaxPercentage]]</td>") +
        dutyCells +
        QStringLiteral("<td align=right>[[Lines.Amount]]</td></tr><!--end:Lines--></table>"
                       "<table><!--begin:Taxes--><tr><td>[[Taxes.TaxText]] [[Taxes.TaxPercentage]] %</td>"
                       "<td align=right>[[Taxes.TaxValue]]</td></tr><!--end:Taxes--></table>"
                       "<table align=right><tr><td>Total</td><td align=right>[[Sale.TotalAmount]]</td></tr>"
                       "<tr><td>Tax</td><td align=right>[[Sale.TaxAmount]]</td></tr>"
                       "<tr><td>Charges</td><td align=right>[[Sale.TotalCharges]]</td></tr>"
                       "<tr><td>Round Off</td><td align=right>[[Sale.RoundOffAmount]]</td></tr>"
                       "<tr><td><b>Net Amount</b></td><td align=right><b>[[Sale.NetAmount]]</b></td></tr></table>");
    return std::make_shared<report::Report>(
        name, html,
        QList<report::Query>{
            {QStringLiteral("Company"), QStringLiteral("SELECT CoName, CoAdd1, CoAdd2, CoAdd3 FROM COMPANY"), {}},
            {QStringLiteral("Sale"),
             QStringLiteral("SELECT s.SalesNo, s.SalesDate, c.CustName, s.CustomerDisplayName, s.TotalAmount, "
                            "s.TaxAmount, s.TotalCharges, s.RoundOffAmount, s.NetAmount FROM SALES s "
                            "LEFT JOIN CUSTOMER c ON c.CustCode = s.Customer "
                            "WHERE s.SalesNo = ? AND s.BranchCode = ? AND s.FinYearCode = ?"),
             kSalesPrintKeys},
            {QStringLiteral("Lines"),
             QStringLiteral("SELECT i.SerialNo, t.ItemName, SUM(i.ItemQuantity) AS Qty, i.ItemRate, "
                            "SUM(i.DiscountValue) AS Discount, i.TaxPercentage, SUM(i.ExciseDutyAmount) AS Excise, "
                            "SUM(i.CessAmount) AS Cess, SUM(i.SHEAmount) AS SHE, SUM(i.ItemValue) AS Amount "
                            "FROM SALESITEMS i LEFT JOIN ITEM t ON t.ItemCode = i.ItemCode "
                            "WHERE i.SalesNo = ? AND i.BranchCode = ? AND i.FinYearCode = ? "
                            "GROUP BY i.SerialNo, i.ItemCode, t.ItemName, i.ItemRate, i.TaxPercentage "
                            "ORDER BY i.SerialNo, i.ItemCode"),
             kSalesPrintKeys},
            {QStringLiteral("Taxes"),
             QStringLiteral("SELECT TaxText, TaxPercentage, TaxValue FROM SALESTAXITEMS "
                            "WHERE SalesNo = ? AND BranchCode = ? AND FinYearCode = ? ORDER BY TaxCode"),
             kSalesPrintKeys}});
}

// The invoice layouts, each made at its first use and kept.
std::shared_ptr<report::Report> salesPrintLayout(const QString& name) {
    static QMap<QString, std::shared_ptr<report::Report>> kept;
    auto& layout = kept[name];
    if (!layout) {
        if (name == QLatin1String("crpExciseInvoice"))
            layout = makeSalesPrintLayout(name, QStringLiteral("Excise Invoice"), true);
        else if (name == QLatin1String("crpCashInvoice"))
            layout = makeSalesPrintLayout(name, QStringLiteral("Cash Invoice"), false);
        else
            layout = makeSalesPrintLayout(name, QStringLiteral("Credit Invoice"), false);
    }
    return layout;
}

} // namespace

void frmSales::installPrint() {
    plugins.print = [this] { Print_SalesInvoice(); };
    plugins.preview = [this] { Crystal_Report_Print(false); };
}

void frmSales::Print_SalesInvoice() {
    if (cmbSalesExciseType->currentIndex() == kSalesPrintExciseDuty) {
        Crystal_Report_Print(true);
        return;
    }
    const auto rs = gADOConnection.query(QStringLiteral(
        "SELECT FormatNo, PBodyText FROM PRINTINGPREFORMAT WHERE DefaultNumber = 1 AND FormatCode = 1"));
    if (!rs.RecordCount())
        return;
    gbooFreeQtyField = false;
    if (!modPreFormat::Data_Check_Preformat(formName(), rs.getString("PBodyText")))
        return;
    short fontSize = 0;
    modPreFormat::Make_PrintPreFormat(txtSalesNo->text().trimmed(), rs.getInt("FormatNo"), QStringLiteral("SALES"),
                                      fontSize);
}

void frmSales::Crystal_Report_Print(bool print) {
    run(QStringLiteral("Crystal_Report_Print"), [&] {
        if (cmbSalesExciseType->currentIndex() < 0 || cmbSalesType->currentIndex() < 0)
            throw quillora::db::DbError(5, QStringLiteral("Invalid procedure call or argument"));
        const bool excise = cmbSalesExciseType->currentIndex() == kSalesPrintExciseDuty;
        const bool cash = cmbSalesType->currentData().toInt() == quillora::sales::kCashSalesType;
        const QString name = excise ? QStringLiteral("crpExciseInvoice")
                             : cash ? QStringLiteral("crpCashInvoice")
                                    : QStringLiteral("crpCreditInvoice");
        modReportDeclaration::gReport = salesPrintLayout(name);
        modReportDeclaration::Get_ReportConnectionString();
        const QString number = txtSalesNo->text().trimmed();
        if (number.isEmpty()) {
            tell(QStringLiteral("Select SalesNo"), quillora::ui::Icon::Information);
            txtSalesNo->setEnabled(true);
            txtSalesNo->setFocus();
            return;
        }
        auto& layout = *modReportDeclaration::gReport;
        layout.clearParameters();
        layout.setParameter(QStringLiteral("@SalesNo"), number);
        layout.setParameter(QStringLiteral("@BranchCode"), gBranchCode);
        layout.setParameter(QStringLiteral("@FinYearCode"), gFinYearCode);
        modReportDeclaration::PrintReport(print);
    });
}
