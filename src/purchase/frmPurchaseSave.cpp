// The purchase window's save: the header checks of the window and the rights, then what was keyed,
// as the purchase document store keeps it, saved in one transaction. After a failure nothing else runs
// and what was keyed stays on screen; after a save the window starts the next bill.
#include "purchase/frmPurchase.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "purchase/PurchaseDocumentStore.h"
#include "sales/common/modSales.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <cmath>

using namespace Public_Dec;
using quillora::leadingNumber;
using quillora::ui::ListItem;
namespace pstore = quillora::purchase;
namespace ui = quillora::ui;

namespace {

double purchaseSaveRound2(double v) { return std::round(v * 100) / 100; }

// A quantity of the item as the store keeps it: sub units for an item with a sub unit.
double purchaseStoredQuantity(int itemCode, double shown) {
    return Is_SubQty(itemCode) ? modSales::CONVERT_TO_SUBUOM(shown, gintSubQuantity) : shown;
}

QList<pstore::PurchaseTaxRow> purchaseTaxRows(const quillora::ui::FlexGrid& grid) {
    QList<pstore::PurchaseTaxRow> rows;
    for (int r = 1; r < grid.Rows(); ++r)
        rows << pstore::PurchaseTaxRow{int(leadingNumber(grid.TextMatrix(r, 1))), leadingNumber(grid.TextMatrix(r, 5)),
                                       leadingNumber(grid.TextMatrix(r, 6))};
    return rows;
}

} // namespace

void frmPurchase::installSave() {
    plugins.save = [this] { return Save_Purchase(); };
}

// The line of the list that a godown or serial row belongs to: the same item, rate and item type
// (and batch, for a godown row); 0 when none.
int frmPurchase::lineOf(int itemCode, double rate, int type, const QString* batch) const {
    for (int r = 1; r <= lvwItem->count(); ++r) {
        const ListItem* row = lvwItem->ListItems(r);
        if (leadingNumber(cell(row, colItemCode)) == itemCode && leadingNumber(cell(row, colRate)) == rate &&
            leadingNumber(cell(row, colItemType)) == type && (!batch || cell(row, colBatch).trimmed() == batch->trimmed()))
            return r;
    }
    return 0;
}

pstore::PurchaseDocument frmPurchase::keyedDocument() const {
    pstore::PurchaseDocument d;
    d.saved = mstrEntryMode == QLatin1String("C");
    d.purchaseNo = txtPurchaseNo->text().trimmed();
    auto& h = d.header;
    h.PurchaseDate = dtpPurchaseDate->date();
    h.Supplier = mlngSupplierCode;
    h.SupplierInvoiceNo = txtSupplierInvoiceNo->text().trimmed().toUpper();
    h.SupplierInvoiceDate = dtpSupplierInvoiceDate->date();
    h.TotalPrice = leadingNumber(lblItemTotalValue->text());
    h.TotalCharges = leadingNumber(lblChargesAmount->text());
    h.PurchaseDiscount = leadingNumber(lblDeductionAmount->text());
    h.RoundOffAmount = leadingNumber(txtReoundedOfDifferrenceAmount->text());
    h.NetAmount = leadingNumber(lblNetAmount->text());
    h.VATCategoryCode = mlngVATCategoryCode;
    h.PurchaseType = mintPurchaseType;
    h.SuppDueDays = leadingNumber(txtCreditDays->text());
    h.PurchaseTaxType = cmbPurchaseTaxType->currentData().toInt();
    h.PurchaseExciseType = cmbPurchaseExiseType->currentData().toInt();
    h.PurchaseEntryType = cmbPurchaseEntryType->currentData().toInt();
    h.PurchaseBasedOn = cmbPurchaseBasedOn->currentData().toInt();
    h.PurchaseBasedOnNumber = txtPurchaseBasedOnNumber->text().trimmed();
    h.PurchaseBasedOnFinYear = cmbBasedOnFinYear->currentData().toInt();
    h.PONumber = h.PurchaseBasedOn == pstore::kBasedOnPO ? h.PurchaseBasedOnNumber : QString();
    h.POFinYearCode = h.PurchaseBasedOn == pstore::kBasedOnPO ? mlngPOFinYearCode : 0;
    h.TransferFromBranchCode = cmbBranchName->currentData().toInt();
    for (int r = 1; r <= lvwItem->count(); ++r) {
        const ListItem* row = lvwItem->ListItems(r);
        const auto num = [&](int c) { return leadingNumber(cell(row, c)); };
        pstore::PurchaseLine l;
        l.line = r;
        l.ItemCode = int(num(colItemCode));
        l.BatchNo = cell(row, colBatch).trimmed();
        if (const QDate month = QLocale::c().toDate(cell(row, colExpDate).trimmed(), QStringLiteral("MMM-yyyy"));
            month.isValid())
            l.ExpiryDate = month.addMonths(1).addDays(-1);
        l.ItemFormatQuantity = num(colQuantity);
        l.ItemQuantity = purchaseStoredQuantity(l.ItemCode, l.ItemFormatQuantity);
        l.ItemRate = purchaseSaveRound2(num(colRate));
        l.TaxPercentage = num(colTaxPercent);
        l.ItemValue = purchaseSaveRound2(num(colValue));
        l.SaleRate = num(colSaleRate);
        l.DiscountPercent = num(colDiscPercent);
        l.DiscountValue = num(colDiscountValue);
        l.ItemRateBeforeTax = num(colRateBeforeTax);
        l.MRPPrice = num(colMRPRate);
        l.DealerPrice = num(colDealerRate);
        l.TaxCode = int(num(colTaxCode));
        l.ExciseDutyPercentage = num(colExcisePercent);
        l.ExciseDutyAmount = num(colExciseAmount);
        l.CessPercentage = num(colCessPercent);
        l.CessAmount = num(colCessAmount);
        l.SHEPercentage = num(colSHEPercent);
        l.SHEAmount = num(colSHEAmount);
        l.ItemType = int(num(colItemType));
        l.ItemAssessableAmount = num(colAssessableAmount);
        l.ItemAssessableRate = num(colAssessableRate);
        l.SupplierRGRefNo = cell(row, colSupplierRGRefNo);
        l.RGPageNo = cell(row, colRGPageNo);
        l.ActualRate = num(colActualRate);
        l.ArrivedRate = num(colArrivedRate);
        l.MFExiseRegisterNumber = cell(row, colMFExciseRegNo);
        l.MFECCNumber = cell(row, colMFECCNo);
        l.MFExiseRange = cell(row, colMFExciseRangeNo);
        l.MFExiseRangeAddress = cell(row, colMFExciseRangeAddress);
        l.MFExiseDivision = cell(row, colMFExciseDivision);
        l.MFExiseCollectrate = cell(row, colMFExciseCollectRate);
        l.MFInvoiceNumber = cell(row, colMFInvNo);
        if (!l.MFInvoiceNumber.isEmpty())
            l.MFInvoiceDate = QDate::fromString(cell(row, colMFInvDate).trimmed(), QStringLiteral("yyyy-MM-dd"));
        l.ManufacturerName = cell(row, colMFName);
        l.ManufacturerAddress = cell(row, colMFAddress);
        l.ItemNotes = cell(row, colItemNotes);
        d.lines << l;
    }
    for (int r = 1; r <= lvwGodownItems->count(); ++r) {
        const ListItem* g = lvwGodownItems->ListItems(r);
        const int item = int(leadingNumber(g->SubItems(1)));
        const QString batch = g->SubItems(4);
        const int line = lineOf(item, leadingNumber(g->SubItems(5)), int(leadingNumber(g->SubItems(8))), &batch);
        if (line > 0)
            d.godownRows << pstore::PurchaseGodownRow{line, int(leadingNumber(g->SubItems(2))),
                                                      IsSerialNoRequired(item)
                                                          ? leadingNumber(g->SubItems(3))
                                                          : purchaseStoredQuantity(item, leadingNumber(g->SubItems(3)))};
    }
    for (int r = 1; r <= lvwItemDetails->count(); ++r) {
        const ListItem* s = lvwItemDetails->ListItems(r);
        const int line = lineOf(int(leadingNumber(s->SubItems(2))), leadingNumber(s->SubItems(5)),
                                int(leadingNumber(s->Tag())), nullptr);
        if (line > 0)
            d.serials << pstore::PurchaseSerialRow{line, s->SubItems(3).trimmed(), int(leadingNumber(s->SubItems(4)))};
    }
    d.taxes = purchaseTaxRows(*grdTax);
    d.deductions = purchaseTaxRows(*grdDeductions);
    return d;
}

bool frmPurchase::Data_Check() {
    return quillora::guarded(formName(), QStringLiteral("Data_Check"), [&] {
        const auto refuse = [&](const QString& message, ui::Icon icon, QWidget* box) {
            tell(message, icon);
            focusAndSelect(box);
            return false;
        };
        if (txtPurchaseNo->text().trimmed().isEmpty())
            return refuse(QStringLiteral("Please Give Proper Purchase Number"), ui::Icon::Exclamation, txtPurchaseNo);
        if (txtSuppRefName->text().isEmpty())
            return refuse(QStringLiteral("Please Select Supplier Id  Correctly "), ui::Icon::Exclamation, txtSuppRefName);
        if (mlngSupplierCode <= 0)
            return refuse(QStringLiteral("Supplier Code Should not be Zero "), ui::Icon::Information, txtSuppRefName);
        if (lvwItem->count() == 0)
            return refuse(QStringLiteral("Atleast One Item To Need For Creating Purchase '''"), ui::Icon::Exclamation,
                          txtItemRefNo);
        if (txtVATCategoryID->text().trimmed().isEmpty()) {
            mlngVATCategoryCode = 55;
            if (GetData(QStringLiteral("VATCATEGORY"), QStringLiteral("VATCategoryCode"), 55)) {
                txtVATCategoryName->setText(gstrSearchName.trimmed());
                txtVATCategoryID->setText(gstrSearchID.trimmed());
                mlngVATCategoryCode = glngSearchCode;
            }
        }
        return true;
    }, false);
}

bool frmPurchase::Save_Purchase() {
    const bool saved = mstrEntryMode == QLatin1String("C");
    if (!Get_UserRights(formName(), saved ? 3 : 2)) {
        tell(QStringLiteral(" Access Denied "), ui::Icon::Critical);
        return false;
    }
    if (branchTransfer() && cmbBranchName->currentIndex() <= 0) {
        tell(QStringLiteral("Transfer Branch Is Required For Branch Transfer Entry"), ui::Icon::Information);
        cmbBranchName->setEnabled(true);
        cmbBranchName->setFocus();
        return false;
    }
    if (!btnSave->isEnabled() || !Data_Check())
        return false;
    const pstore::PurchaseOutcome out = pstore::Save_PurchaseDocument(gADOConnection, keyedDocument(), formName());
    if (!out.saved) {
        if (!out.failure.isEmpty())
            Log_Error(formName(), QStringLiteral("btnSave_Click"), 0, out.failure);
        tell(out.message, ui::Icon::Exclamation);
        return false;
    }
    txtPurchaseNo->setText(out.number);
    tell(saved ? QStringLiteral("Given Purchase Details Are Updated Successfully")
               : QStringLiteral("New Purchase Details Added Successfully"),
         ui::Icon::Information);
    if (plugins.print && ask(QStringLiteral("Want To Print")))
        plugins.print();
    btnNew_Click();
    return true;
}
