#pragma once
// The counter bill (point of sale) window. One class split by concern: start-up, settings, a new
// bill, the sales and entry types and closing (frmSalesPOS.cpp), controls and layout
// (frmSalesPOSLayout.cpp), the customer, salesman, totals and tender (frmSalesPOSHeader.cpp), the
// window's keys (frmSalesPOSKeys.cpp), the entry strip, item look-up and rate list
// (frmSalesPOSItem.cpp) and the bill's lines (frmSalesPOSLines.cpp). Its computations are in
// modPOS, modInvoice and the sales modules.
//
// The lot allocation of lines and the save plug in through `plugins`; while one is not plugged in
// the window does without it (a line is then written as a plain line, and nothing is saved). The
// lines over lots (frmSalesPOSLots.cpp) are the window's own plug-in.
#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"
#include "sales/common/SalesDocumentWindow.h"
#include "sales/common/modLotAllocation.h"
#include "sales/common/modSales.h"
#include "sales/counter/modPOS.h"

#include <functional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class frmSalesPOS : public quillora::SalesDocumentWindow<frmSalesPOS> {
    Q_OBJECT
public:
    explicit frmSalesPOS(QWidget* parent = nullptr);

    // What the other parts of the counter bill plug in.
    struct Plugins {
        // Spreads the strip's line over lots and godowns and writes it; false when nothing was added.
        std::function<bool()> allocate;
        // Saves the bill on screen; the number it was saved under, empty when it was not saved.
        std::function<QString()> save;
    } plugins;

    // ---- header ----
    QLabel *lblCompany, *lblTime, *lblPreviousBillAmount, *lblNextReminderDate, *lblCustOutStanding;
    QLineEdit *txtSalesNo, *txtCustRefName, *txtCustomer, *txtSalesManID, *txtSalesmanName, *txtDespatchAddress01,
        *txtDespatchAddress02, *txtDespatchAddress03, *txtDespatchAddress04;
    QPushButton *cmdNewCustomerAdd, *cmdCustomerSearch, *cmdCustomerClear, *cmdSalesManSearch, *cmdSalesManClear;
    QDateEdit *dtpSalesDate, *dtpNextReminderDate;
    QComboBox* cmbSalesType;
    // ---- fields the operator never sees (the save stores them) ----
    QLineEdit *txtOurDCNumber, *txtBasedOnNumber, *txtPaymentTerms, *txtDeliveryMode, *txtCreditDays, *txtBatchNo,
        *txtTaxValue, *txtItemNotes, *txtExiseDutyPercentage, *txtExiseDutyAmount, *txtCessPercentage, *txtCessAmount,
        *txtSHEPercentage, *txtSHEAmount, *txtActualRate, *txtArrivedRate, *txtItemAssessableAmount,
        *txtItemAssessableRate, *txtGrid, *txtReoundedOfDifferrenceAmount;
    QComboBox *cmbBasedOn, *cmbSalesTaxType, *cmbSalesExciseType, *cmbSalesEntryType, *cmbItemType, *cmbBranchName,
        *cmbWarrantyType, *cmbDCBillable, *cmbDCReturnable, *cmbBasedOnFinYear;
    QDateEdit* dtpExpiryDate;
    QLabel *lblRateWise, *lblPreviousBillNo, *lblExiseSupplier, *lblTotalAmount, *lblprice, *lblSalesTypeGodown,
        *lblRateMode, *lblBillAmount, *lblNetAmount, *lblTaxAmount, *lblChargesAmount, *lblDeductionAmount;
    QPushButton* cmdPreview;
    // ---- entry strip ----
    QLineEdit *txtItemRefNo, *txtItemName, *txtItemQuantity, *txtItemRate, *txtTaxPrecentage, *txtDiscountPercent,
        *txtDiscountValue, *txtItemValue;
    QPushButton *cmdItemClear, *btnItemAdd, *btnItemRemove;
    QLabel *lblUOM, *lblCurrentStk;
    // ---- grids and lists ----
    quillora::ui::FlexGrid *grdItem, *grdRemovedItems, *grdBatch, *grdTax, *grdDeductions;
    quillora::ui::ListView *lvwDupItem, *lvwRemovedDupItem, *lvwGodownItems, *lvwItemDetails, *lvwFreeItemInfo,
        *lvwRemovedFreeItemInfo, *lvwRate;
    // ---- totals and tender ----
    QLabel *lblItemTotalValue, *lblTotalNetAmount, *lblToPay;
    QLineEdit *txtSalesDiscountPercent, *txtSalesDiscount, *txtReceivedAmount, *txtBalanceAmt, *txtCreditCardNo,
        *txtCardHolderName, *txtBankName, *txtCreditCardAmount, *txtCashReceived;
    QComboBox* cmbBankName;
    QPushButton *btnNew, *btnSave, *btnRemove, *btnPrint, *btnExit;
    QTimer* tmrTime;
    // ---- exchange: goods of an earlier bill taken back ----
    QGroupBox* fraExchange;
    QLineEdit *txtSalesNumber, *txtExItemID, *txtExItemName, *txtExItemQuantity, *txtExItemRate, *txtExItemValue,
        *txtExchangeAmount;
    QPushButton *cmdSearchExSalesNumber, *cmdExAddItem, *cmdExRemoveItem, *cmdExOk;
    QLabel *lblSalesDate, *lblExNetAmount;
    quillora::ui::FlexGrid* grdExchange;

    // "0" while a new bill is keyed, "1" while a saved bill is open for change.
    QString Tag = QStringLiteral("0");

    // ---- bill state ----
    int mCustomerCode = modPOS::kCashCustomer, mCustomerAccountCode = modPOS::kCashCustomer, mSalesAccountCode = 0,
        mSalesTypeCode = 1, mSalesType = 1, mVATCategoryCode = 2, mPriceBasedOn = 0, mPriceOption = 0,
        mItemStockEffect = 0, mOfferCardCode = 0, mBankCode = 0, mLineSalesmanCode = 0, mLotSupplierCode = 0,
        mGodownClearedItem = 0, mLotClearedItem = 0;
    QString mReceiptVoucherNo, mExciseRegNo;
    QString mLastSavedNo; // the last bill this window saved, which the print keys print
    int mPrintFormatNo = 0; // the template chosen with Ctrl+F11
    bool mVATSalesYN = true, mRetailRateYN = true, mMRPRateYN = false, mDealerRateYN = false, mTaxFormYN = false,
         mTaxTypeFixedYN = false, mExciseBillYN = false, mConfirmSaveYN = false, mSubFormOpenYN = false,
         mRateWithTaxYN = false;
    // ---- strip state ----
    int mItemCode = 0, mTaxCode = 0;
    short mGroupCode = 0, mTaxGridInEdit = 0;
    QString mPurchaseNo;
    double mRateBeforeTax = 0, mLookupRate = 0, mLastRate = 0, mChosenListRate = 0, mPickedLotStock = 0,
           mStockSubUnits = 0, mQtySubUnits = 0;
    bool mEditLineYN = false, mMasterPriceYN = false, mRateChosenYN = false, mLotPickedYN = false,
         mBatchItemYN = false, mExpiryItemYN = false, mSerialItemYN = false, mStockItemYN = false,
         mNameSearchYN = false;
    // ---- exchange strip ----
    int mExItemCode = 0, mExPurchaseFinYearCode = 0, mExSupplierCode = 0, mExTaxCode = 0, mExGodownCode = 0;
    QString mExPurchaseNo;
    double mExPurchasePrice = 0, mExRate = 0, mExReturnable = 0;
    bool mExEditLineYN = false;
    // ---- settings and rights read at opening ----
    bool mAfterSaveMessageYN = false, mAutoBillEntryYN = false, mLastCustomerSaleRateYN = false, mAutoRateYN = false,
         mAutoQuantityYN = false, mSalesManYN = false, mSalesManBillwiseYN = false, mAfterSaveAutoPrintYN = false,
         mSalesEntryDeleteYN = false;

    // ---- opening, new bill, closing (frmSalesPOS.cpp) ----
    void Form_Load();
    void Set_SoftControls();
    void btnNew_Click();
    void btnExit_Click();
    void cmbSalesType_Click();
    void cmbSalesEntryType_Click();
    void dtpSalesDate_LostFocus();
    void tmrTime_Timer();
    void Lost_Focus();
    void Load_Branch();
    void Load_cmbFYear();
    // ---- header, totals and tender (frmSalesPOSHeader.cpp) ----
    void Restore_Customer();
    void cmdCustomerSearch_Click();
    void cmdCustomerClear_Click();
    void cmdNewCustomerAdd_Click();
    void txtCustRefName_LostFocus();
    void cmdSalesManSearch_Click();
    void cmdSalesManClear_Click();
    void cmdNewSalesManAdd_Click();
    void txtSalesManID_LostFocus();
    void Cal_NetAmount();
    void txtSalesDiscountPercent_LostFocus();
    void txtSalesDiscount_LostFocus();
    void grdTax_Click();
    void txtGrid_Change();
    void cmbBankName_Click();
    void txtCashReceived_Change();
    void txtCreditCardNo_LostFocus();
    void txtBalanceAmt_LostFocus();
    // ---- keys (frmSalesPOSKeys.cpp) ----
    bool keyPreview(int key, Qt::KeyboardModifiers modifiers, const QString& text) override;
    // The number the bill was saved under; empty when it was not saved.
    QString btnSave_Click();
    void btnPrint_Click();
    // ---- strip, look-up and rate list (frmSalesPOSItem.cpp) ----
    void txtItemRefNo_KeyDown(int key, Qt::KeyboardModifiers modifiers = {});
    void txtItemRefNo_LostFocus();
    void Restore_ItemInfo();
    void txtItemQuantity_KeyDown(int key);
    void txtItemQuantity_LostFocus();
    void txtItemRate_KeyDown(int key);
    void txtItemRate_LostFocus();
    void txtDiscountPercent_LostFocus();
    void cmdItemclear_Click();
    void lvwRate_KeyDown(int key);
    void lvwRate_DblClick();
    void LvwRate_Process();
    // ---- exchange (frmSalesPOSExchange.cpp) ----
    void Grid_Exchange();
    void Clear_ExItemDetail();
    void Calc_ExchangeAmount();
    int Get_ExItemCode();
    void fraExchange_Toggle();
    void txtSalesNumber_LostFocus();
    void cmdSearchExSalesNumber_Click();
    void txtExItemID_KeyDown(int key);
    void txtExItemID_LostFocus();
    void txtExItemQuantity_LostFocus();
    void cmdExAddItem_Click();
    void cmdExRemoveItem_Click();
    void grdExchange_DblClick();
    void cmdExOk_Click();
    // ---- lines (frmSalesPOSLines.cpp) ----
    void Grid_Align();
    void Clear_ItemDetails();
    void btnItemAdd_Click();
    bool Grid_Data_Check();
    void Add_Item(int groupCode);
    void Edit_Item(bool clearAfter);
    // The free items of a changed line follow its quantity (in sub units for an item with a sub unit).
    void Edit_FreeItems(int itemCode, double oldQuantity, double oldRate, double newQuantity, short row, double rate);
    void grdItem_DblClick();
    void btnItemRemove_Click();
    void Remove_SeialNumberItems();
    void Arange_SerialNumber();
    // ---- lines over lots (frmSalesPOSLots.cpp) ----
    void Wire_LotAllocation();
    bool Allocate_Line();
    // One line at the strip's rate (an item sold at its master price, or a rate picked from the list).
    bool Add_MasterPriceItems(int itemCode);
    // One line per price of the lots drawn on, each at its lot's price.
    bool Add_RateItems_Without_Rate(int itemCode);

protected:
    void setVisible(bool visible) override;

private:
    void buildControls();
    void layoutControls();
    void wireEvents();
    void wireExchange();
    void Cal_Line();
    void takeCashCustomer(int custCode);
    QString billToPrint();
    void printWithChosenTemplate();
    void forgetCustomer();
    void setRateMode(bool dealer);
    void previewNumber();
    void focusAndSelect(QWidget* box);
    bool discountAllowed() const;
    bool lineChanged() const;
    void writeLine(int row);
    bool taxBooked() const;
    bool allocateLine(int itemCode, bool oneLine);
    short writeLotLine(int itemCode, const modLotAllocation::PlannedLine& l);
    bool m_discountTyped = false;
};
