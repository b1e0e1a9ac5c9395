// The counter bill's save: the command's checks and the tender it completes,
// then the bill on screen handed to the sales document store, which saves it in
// one transaction with its journal, its cash or card receipt and the goods
// taken back in exchange. After a failed save nothing else runs (no print, no
// New) and the keyed bill stays on screen.
#include "sales/counter/frmSalesPOS.h"

#include "core/DateChecks.h"
#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "core/StockLookups.h"
#include "sales/common/KeyedDocument.h"
#include "sales/common/SalesDocumentStore.h"
#include "sales/common/modSales.h"
#include "sales/invoice/modInvoice.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace docstore = quillora::sales;
namespace line = modInvoice::line;
namespace ui = quillora::ui;

namespace {

const QString kSalesPOSSaveMoney = QStringLiteral("0.00");

// Columns of the exchange grid the save reads.
namespace exSave {
constexpr int ItemCode = 1, Quantity = 4, Rate = 5, Value = 6, PurchaseNo = 7, PurchaseFinYear = 8, Supplier = 9,
              PurchasePrice = 10, TaxCode = 11, Godown = 12;
}

double posSaveRound2(double v) {
    return std::round(v * 100) / 100;
}

} // namespace

void frmSalesPOS::Wire_Save() {
    plugins.save = [this] { return Save_Bill(); };
}

docstore::KeyedLines frmSalesPOS::keyedLines() const {
    return {grdItem,        lvwDupItem,     lvwFreeItemInfo,
            lvwGodownItems, lvwItemDetails, cmbSalesExciseType->currentIndex() == 1};
}

// The tax code of the item on this bill: its VAT code on a VAT sale, else its
// CST code; 0 when the item is not there.
int frmSalesPOS::Get_TaxCode(int itemCode) {
    return quillora::guarded(
        formName(), QStringLiteral("Get_TaxCode"),
        [&] {
            return gADOConnection
                .scalar(mVATSalesYN ? QStringLiteral("SELECT VATTaxCode FROM ITEM WHERE ItemCode = ?")
                                    : QStringLiteral("SELECT CSTTaxCode FROM ITEM WHERE ItemCode = ?"),
                        {itemCode})
                .toInt();
        },
        0);
}

// What the window holds, as the store saves it.
docstore::SalesDocument frmSalesPOS::keyedBill() {
    docstore::SalesDocument d;
    d.counterBill = true;
    d.saved = Tag == QLatin1String("1");
    d.autoNumber = !d.saved && mAutoBillEntryYN;
    d.salesNo = txtSalesNo->text().trimmed();
    docstore::SalesHeader& h = d.header;
    h.SalesDate = dtpSalesDate->date();
    h.CustomerOrderDate = QDate::currentDate();
    h.OurDCNumber = txtOurDCNumber->text();
    h.Customer = mCustomerCode;
    h.CustomerDisplayName = txtCustomer->text();
    h.DeliveryMode = txtDeliveryMode->text();
    h.PaymentTerms = txtPaymentTerms->text();
    h.CreditDays = leadingNumber(txtCreditDays->text());
    h.SalesMan = mLineSalesmanCode;
    h.SalesType = mSalesType;
    h.OfferCardCode = mOfferCardCode;
    h.VATCategoryCode = mVATCategoryCode;
    h.DespatchAddress01 = txtDespatchAddress01->text();
    h.DespatchAddress02 = txtDespatchAddress02->text();
    h.DespatchAddress03 = txtDespatchAddress03->text();
    h.DespatchAddress04 = txtDespatchAddress04->text();
    h.SalesTypeCode = mSalesTypeCode;
    h.SalesTaxType = cmbSalesTaxType->currentData().toInt();
    h.Supplier = int(leadingNumber(lblExiseSupplier->text()));
    h.SalesExciseType = cmbSalesExciseType->currentData().toInt();
    h.SalesEntryType = std::max(1, cmbSalesEntryType->currentData().toInt());
    h.TransferToBranchCode = cmbBranchName->currentData().toInt();
    h.EntryBasedOn = cmbBasedOn->currentData().toInt();
    h.OrderFinYearCode = h.DCFinYearCode = gFinYearCode;
    h.TotalPrice = posSaveRound2(leadingNumber(lblItemTotalValue->text()));
    h.DeductionAmount = leadingNumber(lblDeductionAmount->text());
    h.TotalAmount = leadingNumber(lblTotalAmount->text());
    h.TotalCharges = leadingNumber(lblChargesAmount->text());
    h.TaxAmount = leadingNumber(lblTaxAmount->text());
    h.TotalNetAmount = leadingNumber(lblTotalNetAmount->text());
    h.RoundOffAmount = posSaveRound2(leadingNumber(txtReoundedOfDifferrenceAmount->text()));
    h.NetAmount = posSaveRound2(leadingNumber(lblNetAmount->text()));
    // The card and the tender.
    h.BankCode = cmbSalesType->currentIndex() > modPOS::kCashSale ? cmbBankName->currentData().toInt() : 0;
    h.CreditCardNo = txtCreditCardNo->text();
    h.CardHolderName = txtCardHolderName->text();
    h.BankName = txtBankName->text();
    h.CreditCardAmount = leadingNumber(txtCreditCardAmount->text());
    h.ReceivedAmount = leadingNumber(txtReceivedAmount->text());
    h.CurrencyReceived = leadingNumber(txtCashReceived->text());
    h.BalanceToPay = leadingNumber(lblToPay->text());
    h.ExchangeAmount = leadingNumber(txtExchangeAmount->text());
    h.NextReminderDate = dtpNextReminderDate->date();
    h.CashAmount = mPaymentSplit.CashAmount;
    h.CardAmount = mPaymentSplit.CardAmount;
    h.ChequeAmount = mPaymentSplit.ChequeAmount;
    h.CoupenAmount = mPaymentSplit.CoupenAmount;
    h.OtherCardAmount = mPaymentSplit.OtherCardAmount;
    // A bill made from delivery challans moved its stock with the challans.
    const int entry = cmbSalesEntryType->currentIndex();
    mItemStockEffect = entry == 4 ? 1 : entry == 0 ? (cmbBasedOn->currentIndex() == 1 ? 0 : 1) : mItemStockEffect;
    d.itemStockEffect = mItemStockEffect;
    d.customerAccountCode = mCustomerAccountCode > 0 ? mCustomerAccountCode : mCustomerCode;
    d.salesAccountCode = mSalesAccountCode;
    d.bankAccountCode = mBankCode;

    docstore::Take_KeyedLines(keyedLines(), d);
    // With the included items on, a lot row carries its own item's tax.
    if (gIncludeItemYN)
        for (docstore::SalesItemRow& r : d.items)
            if (r.SerialNo != docstore::kFreeItemSerialNo && !r.PurchaseNo.isEmpty()) {
                r.TaxCode = Get_TaxCode(r.ItemCode);
                r.TaxPercentage = Get_TaxPercentage(r.TaxCode);
            }
    d.deductions = docstore::Keyed_TaxRows(*grdDeductions);
    d.taxes = docstore::Keyed_TaxRows(*grdTax);

    d.exchangeBillNo = txtSalesNumber->text().trimmed();
    d.exchangeBillYear = cmbBasedOnFinYear->currentData().toInt();
    for (int r = 1; r < grdExchange->Rows(); ++r) {
        const auto num = [&](int c) { return leadingNumber(grdExchange->TextMatrix(r, c)); };
        d.exchange << docstore::ExchangeRow{int(num(exSave::ItemCode)),
                                            num(exSave::Quantity),
                                            num(exSave::Rate),
                                            num(exSave::Value),
                                            grdExchange->TextMatrix(r, exSave::PurchaseNo).trimmed(),
                                            int(num(exSave::PurchaseFinYear)),
                                            int(num(exSave::Supplier)),
                                            num(exSave::PurchasePrice),
                                            int(num(exSave::TaxCode)),
                                            int(num(exSave::Godown))};
    }
    return d;
}

// True when a check failed; the operator has been told why.
bool frmSalesPOS::Data_Check() {
    return quillora::guarded(
        formName(), QStringLiteral("Data_Check"),
        [&] {
            const auto refuse = [&](const QString& text, ui::Icon icon, QWidget* focus) {
                tell(text, icon);
                if (focus)
                    focusAndSelect(focus);
                return true;
            };
            const bool reopened = Tag == QLatin1String("1");
            if (txtSalesNo->text().trimmed().isEmpty())
                return refuse(QStringLiteral(" Sales No Should Not be Empty "), ui::Icon::Exclamation, nullptr);
            if (txtCustRefName->text().trimmed().isEmpty())
                return refuse(QStringLiteral(" Customer ID Should Not be Empty "), ui::Icon::Exclamation,
                              txtCustRefName);
            if (mCustomerCode <= 0)
                return refuse(QStringLiteral(" Choose the Customer ID  "), ui::Icon::Exclamation, txtCustRefName);
            const double net = leadingNumber(lblNetAmount->text());
            if (net <= 0 && leadingNumber(txtExchangeAmount->text()) == 0)
                return refuse(QStringLiteral(" Net Amount Should Not be Zero "), ui::Icon::Exclamation, nullptr);
            if (leadingNumber(lblItemTotalValue->text()) <= 0)
                return refuse(QStringLiteral(" Item Total Amount Should Not be Zero "), ui::Icon::Exclamation, nullptr);
            if (grdItem->Rows() <= 1)
                return refuse(QStringLiteral(" Atleast One Item Should be Select "), ui::Icon::Exclamation, nullptr);
            if (reopened && gUserType != 1)
                return refuse(QStringLiteral("Accesss Denied"), ui::Icon::Critical, nullptr);
            if (gCustCreditLimitYN && mCustomerCode != modPOS::kCashCustomer) {
                const auto customer = modInvoice::Read_Customer(mCustomerCode);
                // A reopened bill is in the outstanding already: it counts once, at
                // its new amount.
                const double own = reopened
                                       ? quillora::db::Recordset::toDouble(gADOConnection.scalar(
                                             QStringLiteral("SELECT COALESCE(SUM(BalanceAmount), 0) "
                                                            "FROM VW_CustomerOutStanding"
                                                            " WHERE SalesNo = ? AND FinYearCode = ? "
                                                            "AND BranchCode = ?"
                                                            " AND Customer = ?"),
                                             {txtSalesNo->text().trimmed(), gFinYearCode, gBranchCode, mCustomerCode}))
                                       : 0;
                if (customer && customer->creditLimit > 0 &&
                    modGenCoding::Customer_Outstanding(mCustomerCode) - own + net > customer->creditLimit)
                    return refuse(QStringLiteral("Credit Limit Exceeds! Can't be save"), ui::Icon::Critical, nullptr);
            }
            if (!chkDateFinYearRange(dtpSalesDate->date())) {
                // A closed year has told the operator already.
                if (!gFinYearClosed)
                    tell(QStringLiteral("Please enter the date in this financial year range"), ui::Icon::Critical);
                return true;
            }
            if (gDayOverProcessYN && !ChkDayOver(dtpSalesDate->date()))
                return true;
            if (reopened && modSales::Get_SalesReturn({txtSalesNo->text().trimmed(), gFinYearCode, gBranchCode}))
                return refuse(QStringLiteral("Can't Update,This Sales Used In Other Transaction Entry"),
                              ui::Icon::Critical, nullptr);
            // The serial check tells the operator itself what does not match.
            return !Check_SerialItems();
        },
        true);
}

// Every line of a bill whose salesman is entered bill-wise: the header's
// salesman, or else the customer's.
void frmSalesPOS::Fill_LineSalesMan() { fillLinesSalesMan(mLineSalesmanCode, mCustomerCode); }

// Every line moves its stock from a godown: without a default godown a line
// that has none is taken back into the strip, whose Add asks for it. True when
// every line has one.
bool frmSalesPOS::Check_LineGodowns() {
    if (!gGodownYN || !gStockCheckingYN || gDefaultGodownCode >= 1)
        return true;
    for (int i = 1; i < grdItem->Rows(); ++i) {
        const int item = int(leadingNumber(grdItem->TextMatrix(i, line::ItemCode)));
        const double rate = leadingNumber(grdItem->TextMatrix(i, line::Rate));
        bool found = false;
        for (int g = 1; g <= lvwGodownItems->count() && !found; ++g) {
            const auto* l = lvwGodownItems->ListItems(g);
            found = int(leadingNumber(l->SubItems(1))) == item && leadingNumber(l->SubItems(5)) == rate;
        }
        if (found)
            continue;
        tell(QStringLiteral(" Godown Details Required For This Item  * ") + grdItem->TextMatrix(i, line::ItemName),
             ui::Icon::Information);
        grdItem->setRow(i);
        grdItem_DblClick();
        btnItemAdd_Click();
        return false;
    }
    return true;
}

// The save command, after the line being keyed was settled; the number the bill
// was saved under, empty when it was not saved.
QString frmSalesPOS::Save_Bill() {
    if (leadingNumber(lblTotalNetAmount->text()) <= 0) {
        tell(QStringLiteral("* Net Amount Should Be Greater Than Zero"), ui::Icon::Information);
        return {};
    }
    const bool reopened = Tag == QLatin1String("1");
    if (!Get_UserRights(formName(), reopened ? 3 : 2)) {
        tell(QStringLiteral(" Access Denied "), ui::Icon::Critical);
        return {};
    }
    if (cmbSalesEntryType->currentIndex() == 3 && cmbBranchName->currentIndex() <= 0) {
        tell(QStringLiteral("Trasfer Branch Is Required For BranchTransfer Entry"), ui::Icon::Information);
        cmbBranchName->setFocus();
        return {};
    }
    if (!Check_LineGodowns())
        return {};
    if (mConfirmSaveYN && ui::MsgBox(QStringLiteral(" Are you wish to Save this Informations ?..."), ui::Buttons::YesNo,
                                     ui::Icon::Question, windowTitle()) != ui::Answer::Yes) {
        if (txtItemRefNo->isEnabled())
            txtItemRefNo->setFocus();
        return {};
    }
    if (Data_Check())
        return {};
    if (mSalesManYN && mSalesManBillwiseYN)
        Fill_LineSalesMan();
    const double net = leadingNumber(lblNetAmount->text());
    if (cmbSalesType->currentIndex() == modPOS::kCardSale) {
        txtCreditCardAmount->setText(formatNumber(net, kSalesPOSSaveMoney));
        mBankCode = cmbBankName->currentData().toInt();
        if (mBankCode < 1) {
            tell(QStringLiteral("Please Select the Bank Name"), ui::Icon::Information);
            cmbBankName->setFocus();
            return {};
        }
    }
    // The tender is split over the amount the customer pays: the rounded net
    // amount. A split the cashier cancels saves nothing.
    if (gMultipleSalesTypeRequired) {
        if (!Split_Payment(net, mPaymentSplit))
            return {};
    } else {
        mPaymentSplit = {leadingNumber(txtReceivedAmount->text()), leadingNumber(txtCreditCardAmount->text()), 0, 0, 0};
    }
    const docstore::SaveOutcome out = docstore::Save_SalesDocument(gADOConnection, keyedBill(), formName());
    if (!out.saved) {
        if (!out.failure.isEmpty())
            Log_Error(formName(), QStringLiteral("Save_Sales"), 0, out.failure);
        tell(out.message, ui::Icon::Critical);
        return {};
    }
    // What was just stored is printed while its number is shown, before New
    // clears the window.
    txtSalesNo->setText(out.number);
    mLastSavedNo = out.number;
    if (mAfterSaveAutoPrintYN ||
        ui::MsgBox(QStringLiteral("Want to Print"), ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes)
        btnPrint_Click();
    btnNew_Click();
    return out.number;
}
