// The invoice's save command: the window's checks, then what was keyed handed
// to the sales document store, which saves it in one transaction. After a
// failed save nothing else runs and the keyed bill stays on screen.
#include "sales/invoice/frmSales.h"

#include "core/DateChecks.h"
#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "core/StockLookups.h"
#include "sales/common/KeyedDocument.h"
#include "sales/common/SalesDocumentStore.h"
#include "sales/common/modSales.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace Public_Dec;
using quillora::leadingNumber;
namespace ui = quillora::ui;
namespace docstore = quillora::sales;

namespace {

constexpr int kCashCustomerOfSave = 4000000;

double saveRound2(double v) { return std::round(v * 100) / 100; }

} // namespace

void frmSales::installSave() {
    plugins.save = [this] { return Save_Invoice(); };
    connect(btnRemove, &QPushButton::clicked, this, &frmSales::btnRemove_Click);
}

quillora::sales::KeyedLines frmSales::keyedLines() const {
    return {grdItem,        lvwDupItem,     lvwFreeItemInfo,
            lvwGodownItems, lvwItemDetails, cmbSalesExciseType->currentIndex() == 1};
}

// What the window holds, as the store saves it: the header from the window's
// boxes, the lines, lots, godown and serial rows through the line builder the
// counter bill shares.
docstore::SalesDocument frmSales::keyedDocument() const {
    docstore::SalesDocument d;
    d.saved = Tag == QLatin1String("1");
    d.autoNumber = !d.saved && mbooAutoBillEntry;
    d.salesNo = txtSalesNo->text().trimmed();
    docstore::SalesHeader& h = d.header;
    h.SalesDate = dtpSalesDate->date();
    h.CustomerOrderNo = txtCustomerOrderNo->text();
    h.CustomerOrderDate = dtpCustomerOrderDate->date();
    h.OurDCNumber = txtOurDCNumber->text();
    h.Customer = mlngCustCode;
    h.CustomerDisplayName = txtCustomer->text();
    h.DeliveryMode = txtDeliveryMode->text();
    h.PaymentTerms = txtPaymentTerms->text();
    h.DocumentThrough = txtDocumentThrough->text();
    h.CreditDays = leadingNumber(txtCreditDays->text());
    h.SalesMan = mlngSalesManCode;
    h.DoctorCode = gDoctorCode;
    h.SalesType = mintSalesNoSeries;
    h.OfferCardCode = mlngOfferCardCode;
    h.VATCategoryCode = mlngVATCategoryCode;
    h.DespatchAddress01 = lblDespatchAddressLine01->text();
    h.DespatchAddress02 = lblDespatchAddressLine02->text();
    h.DespatchAddress03 = lblDespatchAddressLine03->text();
    h.DespatchAddress04 = h.DespatchAddress03; // the window has three lines; the fourth column repeats the third
    h.SalesTypeCode = mlngSalesTypeCode;
    h.OrderFinYearCode = cmbOrderFinYear->currentData().toInt();
    h.DCFinYearCode = cmbDCFinYear->currentData().toInt();
    h.DespatchAddressCode = cmbDespatchAddressCode->currentData().toInt();
    h.SalesTaxType = cmbSalesTaxType->currentData().toInt();
    h.Supplier = int(leadingNumber(lblExiseSupplier->text()));
    h.SalesExciseType = cmbSalesExciseType->currentData().toInt();
    h.SalesEntryType = std::max(1, cmbSalesEntryType->currentData().toInt());
    h.TransferToBranchCode = cmbBranchName->currentData().toInt();
    h.EntryBasedOn = cmbBasedOn->currentData().toInt();
    h.DCBillable = cmbDCBillable->currentData().toInt();
    h.DcReturnable = cmbDCReturnable->currentData().toInt();
    h.TotalPrice = saveRound2(leadingNumber(lblItemTotalValue->text()));
    h.DeductionAmount = leadingNumber(lblDeductionAmount->text());
    h.TotalAmount = leadingNumber(lblTotalAmount->text());
    h.TotalCharges = leadingNumber(lblChargesAmount->text());
    h.TaxAmount = leadingNumber(lblTaxAmount->text());
    h.TotalNetAmount = leadingNumber(lblTotalNetAmount->text());
    h.RoundOffAmount = saveRound2(leadingNumber(txtReoundedOfDifferrenceAmount->text()));
    h.NetAmount = saveRound2(leadingNumber(lblNetAmount->text()));
    // A sale billed from delivery challans moved its stock with the challans.
    const int entry = cmbSalesEntryType->currentIndex();
    d.itemStockEffect = entry == 4 ? 1 : entry == 0 ? (cmbBasedOn->currentIndex() == 1 ? 0 : 1) : mlngItemStockEffect;
    d.customerAccountCode = mlngCustomerAccountCode > 0 ? mlngCustomerAccountCode : mlngCustCode;
    d.salesAccountCode = mlngSalesAccountCode;

    docstore::Take_KeyedLines(keyedLines(), d);
    d.deductions = docstore::Keyed_TaxRows(*grdDeductions);
    d.taxes = docstore::Keyed_TaxRows(*grdTax);
    return d;
}

// True when a check failed; the operator has been told why.
bool frmSales::Data_Check() {
    return quillora::guarded(
        formName(), QStringLiteral("Data_Check"),
        [&] {
            const auto refuse = [&](const QString& text, ui::Icon icon, QWidget* focus) {
                tell(text, icon);
                if (focus)
                    focusAndSelect(focus);
                return true;
            };
            if (txtSalesNo->text().trimmed().isEmpty() && !(Tag == QLatin1String("0") && mbooAutoBillEntry))
                return refuse(QStringLiteral(" Sales No Should Not be Empty "), ui::Icon::Exclamation, txtSalesNo);
            if (txtCustRefName->text().trimmed().isEmpty())
                return refuse(QStringLiteral(" Customer ID Should Not be Empty "), ui::Icon::Exclamation,
                              txtCustRefName);
            if (mlngCustCode <= 0)
                return refuse(QStringLiteral(" Choose the Customer ID  "), ui::Icon::Exclamation, txtCustRefName);
            const double net = leadingNumber(lblNetAmount->text());
            if (net > 0) {
                if (leadingNumber(lblItemTotalValue->text()) <= 0)
                    return refuse(QStringLiteral(" Item Total Amount Should Not be Zero "), ui::Icon::Exclamation,
                                  nullptr);
                if (Tag == QLatin1String("1") && gUserType != 1)
                    return refuse(QStringLiteral("Accesss Denied"), ui::Icon::Critical, nullptr);
            }
            if (gCustCreditLimitYN && mlngCustCode != kCashCustomerOfSave && mdblCreditLimit > 0 &&
                modGenCoding::Customer_Outstanding(mlngCustCode) + net > mdblCreditLimit)
                return refuse(QStringLiteral("Credit Limit Exceeds! Can't be save"), ui::Icon::Critical, nullptr);
            if (!chkDateFinYearRange(dtpSalesDate->date())) {
                // A closed year has told the operator already.
                if (!gFinYearClosed)
                    tell(QStringLiteral("Please enter the date in this financial year range"), ui::Icon::Critical);
                return true;
            }
            if (gDayOverProcessYN && !ChkDayOver(dtpSalesDate->date()))
                return true;
            if (Tag == QLatin1String("1") &&
                modSales::Get_SalesReturn({txtSalesNo->text().trimmed(), gFinYearCode, gBranchCode}))
                return refuse(QStringLiteral("Can't Update,This Sales Used In Other Transaction Entry"),
                              ui::Icon::Critical, nullptr);
            // The serial check tells the operator itself.
            return !Check_SerialItems();
        },
        true);
}

// The bill's salesman on every line: the one keyed in the header, or else the
// customer's.
void frmSales::Fill_BillSalesMan() { fillLinesSalesMan(mlngSalesManCode, mlngCustCode); }

bool frmSales::Save_Invoice() {
    Lost_Focus();
    if (grdItem->Rows() <= 1) {
        tell(QStringLiteral("Atleast One Item Required For Save"), ui::Icon::Critical);
        return false;
    }
    if (cmbSalesEntryType->currentIndex() == 3 && cmbBranchName->currentIndex() <= 0) {
        tell(QStringLiteral("Transfer Branch Is Required For BranchTransfer Entry"), ui::Icon::Information);
        cmbBranchName->setFocus();
        return false;
    }
    if (mbooAskBeforeSave && !ask(QStringLiteral(" Are you wish to Save this Informations"))) {
        if (txtItemRefNo->isEnabled())
            txtItemRefNo->setFocus();
        return false;
    }
    const bool saved = Tag == QLatin1String("1");
    if (!Get_UserRights(formName(), saved ? 3 : 2)) {
        tell(QStringLiteral(" Access Denied "), ui::Icon::Critical);
        return false;
    }
    if (Data_Check())
        return false;
    if (saved && gUserCode != 1 && !mbooSalesEntryUpdate) {
        tell(QStringLiteral("Access Denied, Contact Administrator"), ui::Icon::Critical);
        return false;
    }
    if (mbooSalesManYN && mbooSalesManBillwise)
        Fill_BillSalesMan();
    const docstore::SaveOutcome out = docstore::Save_SalesDocument(gADOConnection, keyedDocument(), formName());
    if (!out.saved) {
        if (!out.failure.isEmpty())
            Log_Error(formName(), QStringLiteral("Save_Sales"), 0, out.failure);
        tell(out.message, ui::Icon::Critical);
        if (out.message == QLatin1String(" This Sales No Already Exist"))
            focusAndSelect(txtSalesNo);
        return false;
    }
    txtSalesNo->setText(out.number);
    tell(QStringLiteral(" Saved Successfully "), ui::Icon::Information);
    if (plugins.deleteDrafts)
        plugins.deleteDrafts();
    // What was just stored is printed while its number is still shown, before New clears the window.
    if (mbooAfterSaveAutoPrint ||
        ui::MsgBox(QStringLiteral("Want to Print"), ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes)
        Crystal_Report_Print(true);
    if (mbooPrintAfterSave && !mbooAfterSaveAutoPrint)
        btnPrint_Click();
    btnNew_Click();
    return true;
}

// Deletes the invoice shown, with everything its save wrote; the checks run inside the delete's transaction.
void frmSales::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [&] {
        bool notFound = false;
        if (removeShownBill(mbooSalesEntryDelete,
                            QStringLiteral("Are You Wish To Delete This Sales Informations ? ..."), ui::Icon::None,
                            notFound))
            btnNew_Click();
        else if (notFound)
            focusAndSelect(txtSalesNo);
    });
}
