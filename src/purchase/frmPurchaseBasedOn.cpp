// A purchase bill based on another document: F2 in the based-on number box looks up a purchase
// order of this branch and year still awaiting goods, or, on a branch-transfer entry, a transfer
// another branch sent here, and pulls the lines ticked in its pick list. The order's lines replace
// the bill's, with their godown rows and the tax grids; a transfer's lines join the bill's, once per
// bill. Nothing is written until the bill is saved.
#include "purchase/frmPurchase.h"

#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "purchase/PurchaseBasedOn.h"
#include "purchase/PurchasePickLists.h"
#include "sales/common/modTax.h"
#include "shell/frmSearch.h"

#include <QComboBox>
#include <QLineEdit>

#include <algorithm>

using namespace Public_Dec;
namespace pstore = quillora::purchase;
namespace ui = quillora::ui;

namespace {

// The mark of a line list row that came from a branch transfer.
const QString kBasedOnTransferRow = QStringLiteral("BranchTransfer");

// The shared look-up over what the caller describes; the number chosen (the ID column), empty when
// none was.
QString basedOnLookUp(const QString& table, const QString& code, const QString& id, const QString& name,
                      const QString& where, const QString& sort) {
    ShowLookUp({table, code, id, name, where, sort, true}, false);
    return gstrSearchID.trimmed();
}

} // namespace

void frmPurchase::txtPurchaseBasedOnNumber_KeyDown(int key) {
    run(QStringLiteral("txtPurchaseBasedOnNumber_KeyDown"), [&] {
        if (key != Qt::Key_F2)
            return;
        if (branchTransfer()) {
            // The transfers the chosen branch sent here in the chosen year.
            const QString where = QStringLiteral("SALES.Customer = CUSTOMER.CustCode AND SALES.SalesEntryType = 4"
                                                 " AND SALES.FinYearCode = %1 AND SALES.BranchCode = %2"
                                                 " AND SALES.TransferToBranchCode = %3")
                                      .arg(cmbBasedOnFinYear->currentData().toInt())
                                      .arg(cmbBranchName->currentData().toInt())
                                      .arg(gBranchCode);
            txtPurchaseBasedOnNumber->setText(basedOnLookUp(QStringLiteral("SALES, CUSTOMER"),
                                                            QStringLiteral("SALES.Customer"),
                                                            QStringLiteral("SALES.SalesNo"),
                                                            QStringLiteral("CUSTOMER.CustName"), where,
                                                            QStringLiteral("SALES.SortSalesNo")));
            if (!txtPurchaseBasedOnNumber->text().isEmpty())
                Restore_BranchTransferSalesItems();
            return;
        }
        if (cmbPurchaseBasedOn->currentIndex() != 1)
            return;
        // The orders of this branch and year with a line still awaiting goods; the supplier's alone once
        // one is chosen.
        QString where = QStringLiteral("M.Supplier = S.SuppCode AND M.BranchCode = %1 AND M.FinYearCode = %2 AND ")
                            .arg(gBranchCode)
                            .arg(gFinYearCode) +
                        pstore::POrder_AwaitingGoods();
        if (mlngSupplierCode > 0)
            where += QStringLiteral(" AND M.Supplier = %1").arg(mlngSupplierCode);
        txtPurchaseBasedOnNumber->setText(basedOnLookUp(QStringLiteral("POMASTER M, SUPPLIER S"),
                                                        QStringLiteral("M.Supplier"), QStringLiteral("M.PONumber"),
                                                        QStringLiteral("S.SuppName"), where,
                                                        QStringLiteral("M.SortPONumber")));
        if (!txtPurchaseBasedOnNumber->text().isEmpty())
            Restore_POItems();
    });
}

void frmPurchase::Restore_POItems() {
    run(QStringLiteral("Restore_POItems"), [&] {
        const QString number = txtPurchaseBasedOnNumber->text().trimmed();
        const QList<pstore::POrderLine> ticked = pstore::Align_POrderLvw(number);
        gintCallingScreen = 4;
        const std::optional<pstore::PurchaseDocument> d =
            pstore::Restore_POItems(gADOConnection, number, ticked, mintPurchaseType);
        if (!d)
            return; // nothing ticked, or nothing left of it: the bill stays as it was
        // The order's lines replace the bill's, and with them everything the bill's lines had put in the
        // godown and serial lists and in the grids.
        Clear_ItemDetails();
        leaveEditState();
        lvwItem->Clear();
        lvwGodownItems->Clear();
        lvwItemDetails->Clear();
        modTax::Tax_Grid_Align(*grdTax, *grdDeductions);
        modTax::Load_Default_ChargesPercentage(*grdTax, *grdDeductions, 4);
        // The order's supplier, with all that choosing it brings; then the order's own VAT category.
        const pstore::PurchaseHeader& h = d->header;
        if (GetData(QStringLiteral("SUPPLIER"), QStringLiteral("SuppCode"), h.Supplier)) {
            txtSuppRefName->setText(gstrSearchID.trimmed());
            txtSuppRefName_LostFocus();
        }
        if (h.VATCategoryCode > 0 &&
            GetData(QStringLiteral("VATCATEGORY"), QStringLiteral("VATCategoryCode"), h.VATCategoryCode)) {
            mlngVATCategoryCode = h.VATCategoryCode;
            txtVATCategoryID->setText(gstrSearchID.trimmed());
            txtVATCategoryName->setText(gstrSearchName.trimmed());
        }
        mlngPOFinYearCode = h.POFinYearCode;
        Restore_PurchaseItems(*d);
        for (int r = 1; r <= lvwItem->count(); ++r)
            setCell(lvwItem->ListItems(r), colPONo, h.PONumber);
        // The lines' tax, on a bill that carries tax, and the order's deductions.
        putTaxRows(taxApplies() ? d->taxes + d->deductions : d->deductions);
        Cal_NetAmount();
    });
}

void frmPurchase::Restore_BranchTransferSalesItems() {
    run(QStringLiteral("Restore_BranchTransferSalesItems"), [&] {
        const QString number = txtPurchaseBasedOnNumber->text().trimmed();
        const int fromBranch = cmbBranchName->currentData().toInt();
        const int year = cmbBasedOnFinYear->currentData().toInt();
        // A bill takes one transfer in, once: its number, year and branch are what the save records.
        for (int r = 1; r <= lvwItem->count(); ++r)
            if (lvwItem->ListItems(r)->Tag() == kBasedOnTransferRow) {
                tell(QStringLiteral("Branch Transfer Items Are Already In The List"), ui::Icon::Information);
                return;
            }
        const QList<pstore::TransferLine> lines =
            pstore::BranchTransfer_Lines(gADOConnection, number, fromBranch, year);
        if (!lines.isEmpty() &&
            std::none_of(lines.begin(), lines.end(), [](const pstore::TransferLine& l) { return l.BalanceQty > 0; })) {
            tell(QStringLiteral("This Branch Transfer Already Received"), ui::Icon::Information);
            return;
        }
        const QList<pstore::TransferLine> ticked = pstore::Align_BranchTransferLvw(number, fromBranch, year);
        const std::optional<pstore::PurchaseDocument> d =
            pstore::Restore_BranchTransferSalesItems(gADOConnection, number, fromBranch, year, ticked);
        if (!d)
            return;
        const int before = lvwItem->count();
        Restore_PurchaseItems(*d);
        for (int r = before + 1; r <= lvwItem->count(); ++r)
            lvwItem->ListItems(r)->setTag(kBasedOnTransferRow);
        Cal_NetAmount();
    });
}
