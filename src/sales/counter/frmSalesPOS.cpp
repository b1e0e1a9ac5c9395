// The counter bill window's start-up, its settings and rights, a new bill, the sales and entry
// types with their number previews, the bill date, the clock and closing.
#include "sales/counter/frmSalesPOS.h"

#include "core/DateChecks.h"
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "numbering/modGenCoding.h"
#include "sales/common/LineState.h"
#include "sales/common/modSales.h"
#include "sales/common/modTax.h"
#include "sales/invoice/frmSales.h"
#include "sales/invoice/modInvoice.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QTimer>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace ui = quillora::ui;

namespace {
const QString kSalesPOSForm = QStringLiteral("frmSalesPOS");
const QString kSalesPOSMoney = QStringLiteral("0.00");
} // namespace

frmSalesPOS::frmSalesPOS(QWidget* parent)
    : SalesDocumentWindow(kSalesPOSForm, QStringLiteral("Point Of Sales"), Options{false}, parent) {
    setWindowFlag(Qt::Window);
    resize(1340, 700); // a counter's screen, below the desktop's panel
    buildControls();
    layoutControls();
    wireEvents();
    installKeys();
    Form_Load();
}

// The window is opened only by a user who holds its access right, however it is reached.
void frmSalesPOS::setVisible(bool visible) {
    if (visible && !isVisible() && !Get_UserRights(kSalesPOSForm, 1)) {
        ui::MsgBox(RightDeniedMessage(1), ui::Buttons::OK, ui::Icon::Critical, windowTitle());
        Terminate(false, this);
        return;
    }
    DocumentWindow::setVisible(visible);
}

void frmSalesPOS::focusAndSelect(QWidget* box) {
    if (!box->isEnabled() || box->isHidden())
        return;
    box->setFocus();
    selectAllLater(box);
}

void frmSalesPOS::setRateMode(bool dealer) {
    mDealerRateYN = dealer;
    mRetailRateYN = !dealer;
    mMRPRateYN = false;
    txtItemRate->setStyleSheet(dealer ? QStringLiteral("background-color: #C2C9E4;") : QString());
    setCaption(gCoShortName + (dealer ? QStringLiteral("- Dealer Price") : QStringLiteral("- Retail Price")));
    lblRateMode->setText(dealer ? QStringLiteral("2") : QStringLiteral("1"));
}

// The cash customer (or the card sale's customer) becomes the bill's customer.
void frmSalesPOS::takeCashCustomer(int custCode) {
    mCustomerCode = custCode;
    if (GetData(QStringLiteral("CUSTOMER"), QStringLiteral("CustCode"), custCode)) {
        txtCustRefName->setText(gstrSearchID);
        txtCustomer->setText(gstrSearchName);
        mSalesAccountCode = modPOS::Get_SalesAccountCode(custCode);
    }
    mCustomerAccountCode = custCode;
}

// The number the bill will get, shown without taking it; the save draws the real one.
void frmSalesPOS::previewNumber() {
    if (Tag != QLatin1String("0"))
        return;
    const int entryType = std::max(0, cmbSalesEntryType->currentIndex());
    txtSalesNo->setText(modInvoice::EntryTypeNumber(entryType, mSalesTypeCode));
    if (entryType == 4)
        mItemStockEffect = 1;
}

void frmSalesPOS::Form_Load() {
    run(QStringLiteral("Form_Load"), [&] {
        mRateChosenYN = mLotPickedYN = false;
        gbooManualLotPick = false;
        lblCompany->setText(gCoName);
        cmbDCBillable->setCurrentIndex(0);
        cmbDCReturnable->setCurrentIndex(0);
        cmbItemType->setCurrentIndex(0);
        mReceiptVoucherNo.clear();
        Tag = QStringLiteral("0");
        mPriceBasedOn = mPriceOption = 0;
        cmbBasedOn->setCurrentIndex(0);
        mExciseBillYN = mTaxFormYN = false;
        gbooSalesFormLoaded = true;
        gintCallingScreen = 1;
        dtpSalesDate->setDate(gWorkingDate);
        dtpNextReminderDate->setDate(gWorkingDate);
        Set_SoftControls();
        mSalesType = 1;
        lblSalesTypeGodown->setText(QStringLiteral("1"));
        mVATSalesYN = true;
        takeCashCustomer(modPOS::kCashCustomer);
        setRateMode(false);
        mVATCategoryCode = 2;
        lblExiseSupplier->setProperty("Tag", QString());
        Grid_Align();
        cmbItemType->setCurrentIndex(0);
        {
            const QSignalBlocker quiet(cmbSalesType);
            cmbSalesType->clear();
            mSalesTypeCode = 1;
            for (auto rs = gADOConnection.query(QStringLiteral(
                     "SELECT SalesTypeCode, SalesTypeName FROM SALESTYPEMASTER ORDER BY SalesTypeCode"));
                 !rs.eof(); rs.moveNext())
                cmbSalesType->addItem(rs.getString("SalesTypeName"), rs.getInt("SalesTypeCode"));
        }
        if (cmbSalesType->count()) {
            {
                const QSignalBlocker quiet(cmbSalesType);
                cmbSalesType->setCurrentIndex(0);
            }
            cmbSalesType_Click();
        }
        previewNumber();
        modTax::Tax_Grid_Align(*grdTax, *grdDeductions);
        modTax::Load_Default_ChargesPercentage(*grdTax, *grdDeductions, 1);
        cmbWarrantyType->clear();
        cmbWarrantyType->addItems({QStringLiteral("None"), QStringLiteral("Guarantee"), QStringLiteral("Warrantee")});
        Load_Branch();
        mTaxTypeFixedYN = false;
        cmbSalesTaxType->setCurrentIndex(0);
        cmbSalesExciseType->setCurrentIndex(0);
        {
            const QSignalBlocker quiet(cmbSalesEntryType);
            cmbSalesEntryType->setCurrentIndex(0);
        }
        cmbSalesEntryType_Click();
        txtItemRate->setProperty("Tag", QString());
        txtPaymentTerms->setText(QStringLiteral("30 Days"));
        {
            const QSignalBlocker quiet(cmbBankName);
            cmbBankName->clear();
            for (auto rs = gADOConnection.query(QStringLiteral(
                     "SELECT AcCode, AcName FROM ACCMASTER WHERE GrCode = 10001 AND AcCode <> 1 ORDER BY AcCode"));
                 !rs.eof(); rs.moveNext())
                cmbBankName->addItem(rs.getString("AcName"), rs.getInt("AcCode"));
        }
        if (cmbBankName->count()) {
            cmbBankName->setCurrentIndex(0);
            cmbBankName_Click();
        }
        Load_cmbFYear();
        Grid_Exchange();
        Clear_ExItemDetail();
        lblNextReminderDate->setVisible(gSalesBaseReminderRequired);
        dtpNextReminderDate->setVisible(gSalesBaseReminderRequired);
        Clear_ItemDetails();
        tmrTime_Timer();
        tmrTime->start(1000);
    });
}

void frmSalesPOS::Set_SoftControls() {
    run(QStringLiteral("Set_SoftControls"), [&] {
        const quillora::SalesSettings s = quillora::ReadSalesSettings();
        mAfterSaveMessageYN = s.afterSaveMessage;
        mAutoBillEntryYN = s.autoBillEntry;
        mLastCustomerSaleRateYN = s.lastCustomerSaleRate;
        mAutoRateYN = s.autoRate;
        mAutoQuantityYN = s.autoQuantity;
        mSalesManYN = s.salesMan;
        mSalesManBillwiseYN = s.salesManBillwise;
        mAfterSaveAutoPrintYN = s.afterSaveAutoPrint;
        if (s.rightsRow)
            mSalesEntryDeleteYN = s.entryDelete;
        // The administrator's rate box follows the automatic rate setting; anybody else's the
        // rate-change right.
        txtItemRate->setEnabled(gUserType == 1 ? !mAutoRateYN : modSales::Is_Allowed(1, gUserCode));
    });
}

void frmSalesPOS::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [&] {
        mRateChosenYN = mLotPickedYN = false;
        grdTax->hide();
        Clear_ExItemDetail();
        txtSalesDiscount->setText(QStringLiteral("0"));
        txtSalesDiscountPercent->setText(QStringLiteral("0"));
        cmbDCBillable->setCurrentIndex(0);
        cmbDCReturnable->setCurrentIndex(0);
        cmbItemType->setCurrentIndex(0);
        lblExiseSupplier->setProperty("Tag", QString());
        mReceiptVoucherNo.clear();
        mPaymentSplit = {};
        mLotSupplierCode = mGodownClearedItem = mLotClearedItem = 0;
        mTaxFormYN = false;
        mPriceBasedOn = mPriceOption = 0;
        txtItemRate->setProperty("Tag", QString());
        txtItemRate->setText(kSalesPOSMoney);
        lblExiseSupplier->setText(QStringLiteral("0"));
        for (auto* l : {lvwGodownItems, lvwFreeItemInfo, lvwRemovedFreeItemInfo, lvwDupItem, lvwRemovedDupItem, lvwRate,
                        lvwItemDetails})
            l->Clear();
        lvwRate->hide();
        mGroupCode = 0;
        Grid_Align();
        Tag = QStringLiteral("0");
        setMode(Mode::New);
        btnRemove->setEnabled(false);
        btnPrint->setEnabled(false);
        cmdPreview->setEnabled(false);
        btnSave->setText(QStringLiteral("&Save"));
        lblPreviousBillNo->clear();
        lblBillAmount->setText(QStringLiteral("0.0"));
        mLineSalesmanCode = mItemCode = gDoctorCode = 0;
        mOfferCardCode = 0;
        const double finished = leadingNumber(lblNetAmount->text());
        lblPreviousBillAmount->setText(formatNumber(finished > 0 ? finished : 0, kSalesPOSMoney));
        lblNetAmount->setText(kSalesPOSMoney);
        mVATCategoryCode = 2;
        for (QLineEdit* e : {txtDespatchAddress01, txtDespatchAddress02, txtDespatchAddress03, txtDespatchAddress04})
            e->clear();
        forgetSavedBill();
        // The card of the last customer never stays on the next bill.
        for (QLineEdit* e : {txtCreditCardNo, txtCardHolderName, txtBankName})
            e->clear();
        for (QLineEdit* e : {txtCreditCardAmount, txtCashReceived})
            e->setText(kSalesPOSMoney);
        lblToPay->setText(kSalesPOSMoney);
        dtpSalesDate->setDate(gWorkingDate);
        Clear_ItemDetails();
        Load_Branch();
        mSubFormOpenYN = mTaxTypeFixedYN = false;
        txtSalesManID->clear();
        txtSalesmanName->clear();
        txtDeliveryMode->clear();
        txtPaymentTerms->clear();
        txtCreditDays->setText(QStringLiteral("0"));
        modTax::Load_Default_ChargesPercentage(*grdTax, *grdDeductions, 1);
        for (QLabel* l : {lblItemTotalValue, lblDeductionAmount, lblTotalAmount, lblChargesAmount, lblTaxAmount,
                          lblTotalNetAmount})
            l->clear();
        txtReoundedOfDifferrenceAmount->clear();
        txtReceivedAmount->setText(QStringLiteral("0"));
        txtBalanceAmt->setText(QStringLiteral("0"));
        cmbSalesTaxType->setCurrentIndex(0);
        cmbSalesExciseType->setCurrentIndex(0);
        {
            const QSignalBlocker quiet(cmbSalesEntryType);
            cmbSalesEntryType->setCurrentIndex(0);
        }
        cmbSalesEntryType_Click();
        mConfirmSaveYN = true;
        txtExchangeAmount->setText(QStringLiteral("0"));
        grdExchange->setRows(1);
        lblExNetAmount->setText(QStringLiteral("0"));
        txtSalesNumber->clear();
        lblSalesDate->clear();
        if (cmbSalesType->count()) {
            {
                const QSignalBlocker quiet(cmbSalesType);
                cmbSalesType->setCurrentIndex(0);
            }
            cmbSalesType_Click();
        }
        mSalesTypeCode = cmbSalesType->count() ? cmbSalesType->currentData().toInt() : 1;
        // Every bill begins as the cash customer's, on the cash customer's terms.
        forgetCustomer();
        takeCashCustomer(modPOS::kCashCustomer);
        dtpNextReminderDate->setDate(gWorkingDate);
        txtItemRefNo->setFocus();
    });
}

void frmSalesPOS::btnExit_Click() {
    run(QStringLiteral("btnExit_Click"), [&] { closeDocument(true, QStringLiteral("Are you sure to Exit ?")); });
}

void frmSalesPOS::cmbSalesType_Click() {
    run(QStringLiteral("cmbSalesType_Click"), [&] {
        mSalesTypeCode = cmbSalesType->currentData().toInt();
        const int position = cmbSalesType->currentIndex();
        if (position == modPOS::kCashSale) {
            takeCashCustomer(modPOS::kCashCustomer);
            previewNumber();
        } else if (position == modPOS::kCreditSale) {
            mCustomerCode = 0;
            txtCustRefName->clear();
            txtCustomer->clear();
            previewNumber();
        } else if (position == modPOS::kCardSale && Tag == QLatin1String("0")) {
            previewNumber();
            mCustomerCode = modPOS::kCardCustomer;
            if (GetData(QStringLiteral("CUSTOMER"), QStringLiteral("CustCode"), modPOS::kCardCustomer)) {
                txtCustRefName->setText(gstrSearchID);
                txtCustomer->setText(gstrSearchName);
                mSalesAccountCode = modPOS::Get_SalesAccountCode(modPOS::kCardCustomer);
                txtItemRefNo->setFocus();
            }
        }
        if (position == modPOS::kCashSale)
            txtPaymentTerms->setText(QStringLiteral("Immediate"));
        else
            cmbSalesExciseType->setCurrentIndex(position == 2 ? 1 : 0);
        cmbBankName_Click();
    });
}

void frmSalesPOS::cmbSalesEntryType_Click() {
    run(QStringLiteral("cmbSalesEntryType_Click"), [&] {
        const int position = cmbSalesEntryType->currentIndex();
        if (position == 3) {
            cmbBranchName->setEnabled(true);
        } else {
            cmbBranchName->setCurrentIndex(0);
            cmbBranchName->setEnabled(false);
        }
        previewNumber();
        if (position > 0 && cmbSalesType->count() > modPOS::kCardSale) {
            {
                const QSignalBlocker quiet(cmbSalesType);
                cmbSalesType->setCurrentIndex(modPOS::kCardSale);
            }
            cmbSalesType_Click();
        }
    });
}

void frmSalesPOS::dtpSalesDate_LostFocus() {
    run(QStringLiteral("dtpSalesDate_LostFocus"), [&] {
        if (chkDateFinYearRange(dtpSalesDate))
            return;
        tell(QStringLiteral("Please enter the date in this financial year range"), ui::Icon::Critical);
        dtpSalesDate->setFocus();
    });
}

void frmSalesPOS::tmrTime_Timer() { lblTime->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss"))); }

void frmSalesPOS::Lost_Focus() {
    run(QStringLiteral("Lost_Focus"), [&] {
        if (txtItemRefNo->text().trimmed().isEmpty())
            txtItemRefNo_LostFocus();
        txtItemQuantity_LostFocus();
        txtItemRate_LostFocus();
    });
}

void frmSalesPOS::Load_Branch() {
    run(QStringLiteral("Load_Branch"), [&] {
        cmbBranchName->clear();
        cmbBranchName->addItem(QStringLiteral("[None]"), 0);
        for (auto rs = gADOConnection.query(
                 QStringLiteral("SELECT BranchCode, BranchName FROM BRANCHMASTER WHERE ActiveStatus = 1"));
             !rs.eof(); rs.moveNext())
            cmbBranchName->addItem(rs.getString("BranchName"), rs.getInt("BranchCode"));
        cmbBranchName->setCurrentIndex(0);
    });
}

void frmSalesPOS::Load_cmbFYear() {
    run(QStringLiteral("Load_cmbFYear"), [&] { modSales::Load_cmbFYear(*cmbBasedOnFinYear); });
}
