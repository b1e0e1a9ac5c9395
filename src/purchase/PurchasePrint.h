#pragma once
// Printing a purchase bill through its report layout "crpPurchase": straight to the printer of the
// settings (or into its PDF file) or in the report viewer. The layout reads the bill as it was last
// saved, by number, branch and year, never what a window holds.
#include <QString>
#include <memory>

namespace quillora::report {
class Report;
}

namespace quillora::purchase {

// The purchase bill layout: company and branch, supplier and bill header, the lines with their
// batch, expiry and quantity as keyed, the tax, charge and deduction rows and the totals. Its
// parameters are "@PurchaseNo", "@BranchCode", "@FinYearCode" and "@BranchCode1" (the branch block).
std::shared_ptr<report::Report> Purchase_ReportLayout();

// True when the signed-in user may print (right 6) or preview (right 8) on the window `formName`;
// otherwise the operator is told so, under `caption`.
bool Purchase_PrintAllowed(const QString& formName, bool printNow, const QString& caption);

// Prints (printNow) or previews the saved bill `purchaseNo` of the signed-in branch and year. A
// blank number tells "Select PurchaseNo" and gives false, so that the window puts the focus in its
// number box. A failure of the report or the printer is logged under `formName` and gives false.
bool Crystal_Report_Print(const QString& purchaseNo, bool printNow, const QString& formName,
                          const QString& caption);

} // namespace quillora::purchase
