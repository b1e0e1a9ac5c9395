#pragma once
// The counter bill (point of sale) window. One class split by concern: start-up, settings, a new
// bill, the sales and entry types and closing (frmSalesPOS.cpp), controls and layout
// (frmSalesPOSLayout.cpp), the customer, salesman, totals and tender (frmSalesPOSHeader.cpp), the
// window's keys (frmSalesPOSKeys.cpp), the entry strip, item look-up and rate list
// (frmSalesPOSItem.cpp), the bill's lines (frmSalesPOSLines.cpp) and a saved bill reopened or
// deleted (frmSalesPOSLoad.cpp). Its computations are in modPOS, modInvoice and the sales modules.
//
// The lot allocation of lines and the save plug in through `plugins`; while one is not plugged in
// the window does without it (a line is then written as a plain line, and nothing is saved). The
// lines over lots (frmSalesPOSLots.cpp), the save (frmSalesPOSSave.cpp) and the reopening of a saved
// bill (frmSalesPOSLoad.cpp) are the window's own plug-ins; batch lines (frmSalesPOSBatch.cpp) and excise
// lines (frmSalesPOSExcise.cpp) come from the same lot engine; its stock pickers and line look-ups are in
// frmSalesPOSPickers.cpp.
#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"
#include "sales/common/KeyedDocument.h"
#include "sales/common/SalesDocumentWindow.h"
#include "sales/common/frmSalesReceipt.h"
#include "sales/common/modLotAllocation.h"
#include "sales/common/modSales.h"
#include "sales/counter/modPOS.h"

#include <QDate>
#include <QHash>
#include <functional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class frmItemReturnList;

namespace quillora::sales {
struct CounterBill;
struct ExchangeLine;
struct SalesDocument;
struct SalesItemRow;
struct TaxRow;
} // namespace quillora::sales

class frmSalesPOS : public quillora::SalesDocumentWindow<frmSalesPOS> {
    Q_OBJECT
public:
    explicit frmSalesPOS(QWidget* parent = nullptr);

    // What the other parts of the counter bill plug in.
    struct Plugins {
        // Spreads the strip's line over lots and godowns and writes it; false when nothing was added.
        std::function<bool()> allocate;
        // Writes a line taken back and changed; false when it was refused and left as it was.
        std::function<bool()> edit;
        // Saves the bill on screen; the number it was saved under, empty when it was not saved.
        std::function<QString()> save;
    } plugins;

    // ---- header ----
    QLabel *lblCompany, *lblTime, *lblPreviousBillAmount, *lblNextReminderDate, *lblCustOutStanding;
    QPushButton* cmdSaleSearch;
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
    PaymentSplit mPaymentSplit; // the tender of the bill over cash, card, cheque, coupon and other card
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
    // ---- a saved bill reopened: the customer's SMS details kept with the bill ----
    QString mMobileNo;
    QDate mBirthDate;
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
    // A line of its own, or (unless `mayMerge` is false) raised into the row Is_ExistBillableItem finds.
    void Add_Item(int groupCode, bool mayMerge = true);
    // The bill row of the strip's item, rate, batch and item type, which a new line joins; 0 when none.
    int Is_ExistBillableItem();
    void Edit_Item(bool clearAfter);
    // The free items of a changed line follow its quantity (in sub units for an item with a sub unit).
    void Edit_FreeItems(int itemCode, double oldQuantity, double oldRate, double newQuantity, short row, double rate);
    void grdItem_DblClick();
    void btnItemRemove_Click();
    void Remove_SeialNumberItems();
    void Arange_SerialNumber();
    // ---- a saved bill reopened, and deleted (frmSalesPOSLoad.cpp) ----
    void Wire_Load();
    void txtSalesNo_KeyDown(int key);
    void cmdSaleSearch_Click();
    void txtSalesNo_LostFocus();
    void Restore_Sales(const quillora::sales::CounterBill& bill);
    // The lines back into the grid and its lot and free-item lists; ends with the godown rows.
    void Restore_SalesItems(const quillora::sales::SalesDocument& d);
    // Every godown row under the group code of the grid line its saved line (and lot) came back as.
    void Restore_GoDownItems(const quillora::sales::SalesDocument& d, const QHash<QString, short>& groupOfLine);
    void RestoreTaxItems(const QList<quillora::sales::TaxRow>& rows);
    void Restore_SalesReturnItemsExchange(const QList<quillora::sales::ExchangeLine>& rows);
    void btnRemove_Click();
    // ---- lines over lots (frmSalesPOSLots.cpp) ----
    void Wire_LotAllocation();
    bool Allocate_Line();
    // One line at the strip's rate (an item sold at its master price, or a rate picked from the list).
    bool Add_MasterPriceItems(int itemCode);
    // One line per price of the lots drawn on, each at its lot's price.
    bool Add_RateItems_Without_Rate(int itemCode);
    // The taken-back line at its new quantity and rate, placed again over its lots; false when refused.
    bool Edit_MasterPriceItems();
    // A serial item's line from the serial numbers picked for it (a new line, or the line of `group`).
    bool Add_SerialItem(int itemCode, short group = 0);
    // ---- stock pickers and line look-ups (frmSalesPOSPickers.cpp) ----
    void Align_PurchaseNoWiseStock();
    void Align_ShowRateWiseStock();
    void Is_PriceListCustomer();
    double Get_SupplierStockGodown(int godownCode, int supplierCode, int itemCode);
    int mlngPriceListCode = 0, mlngDiscountListCode = 0;
    // The lots ticked in a stock picker for the strip's line: the only ones it draws on.
    std::vector<modLotAllocation::Lot> mPickedLots;
    // ---- save (frmSalesPOSSave.cpp) ----
    void Wire_Save();
    QString Save_Bill();
    bool Data_Check();
    int Get_TaxCode(int itemCode);
    quillora::sales::SalesDocument keyedBill();

    // ---- batch lines (frmSalesPOSBatch.cpp) ----
    // The batch box, its drop-down grid of the item's batches and the stock left of the batch typed.
    void Wire_BatchBox();
    void grdBatch_Align();
    void txtBatchNo_KeyDown(int key);
    void txtBatchNo_LostFocus();
    // A batch item keyed without a batch: the quantity spread over the batches it may be sold from,
    // the first to expire first, expired batches never; one line per batch and rate. False when
    // nothing could be placed (the operator was told).
    bool Add_Item_Without_BatchNo(int itemCode);
    // Writes one batch's share of such a line: raised into the row of the same item, batch, rate and
    // item type, or a new row; returns the row's group code, throws when the row was not written.
    short Add(int itemCode, const modLotAllocation::PlannedLine& l);
    // ---- excise lines and lines of items without master price (frmSalesPOSExcise.cpp) ----
    // The writer of each planned line of a line over lots, and what an excise bill changes in the
    // request: one line per lot carrying its lot's duty.
    modLotAllocation::LineWriter Lot_LineWriter(int itemCode, bool oneLine, modLotAllocation::Request& request);
    // A line of one lot on an excise bill: always a row of its own, with the duty, cess and SHE cess
    // its lot was bought with for its share.
    short Add_Item_ExiseDuty(const modLotAllocation::PlannedLine& l);
    // A line priced by its lots: raised into the row of the same item and rate or a new row, carrying
    // the purchase details of the last lot it drew on.
    short Add_Item_WithoutMasterPrice(int itemCode, const modLotAllocation::PlannedLine& l);
    // Ctrl+F12: the excise details of the bill to print (its customer's and supplier's excise
    // registrations and the duty paid on the purchases its lines came from), to ExciseDetails.Txt of
    // the data folder with dot-matrix printing on, else to the printer.
    void Excise_Sales_Print();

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
    std::vector<modLotAllocation::GodownShare> lineShares(double quantity) const;
    std::vector<modLotAllocation::GodownShare> askGodownSplit(int itemCode, double lacking);
    // The plan of a line over its lots; `freshWriter` receives the writer of a new line of its kind.
    modLotAllocation::Plan planLine(int itemCode, const std::vector<modLotAllocation::GodownShare>& shares,
                                    bool oneLine, short editedGroup, double onlyPrice,
                                    modLotAllocation::LineWriter* freshWriter = nullptr);
    // Books a plan: the lines through `fresh` (or the plain lot line writer), or into the edited group.
    short bookLine(int itemCode, const modLotAllocation::Plan& plan, short editedGroup,
                   const modLotAllocation::LineWriter& fresh = {});
    short writeLotLine(int itemCode, const modLotAllocation::PlannedLine& l);
    short rewriteLotLine(int itemCode, const modLotAllocation::PlannedLine& l, int row, short group);
    frmItemReturnList& freshPickList();
    quillora::sales::KeyedLines keyedLines() const;
    void Fill_LineSalesMan();
    bool Check_LineGodowns();
    bool m_discountTyped = false;
    // The lines and exchange as a reopened bill showed them, to tell whether they were changed since.
    QString billShown() const;
    QString m_billOpened;
    bool m_restoring = false; // a bill is being opened: the focus moving away from the number box opens nothing
    void forgetSavedBill();
    void restoreLine(const QList<quillora::sales::SalesItemRow>& rows, short group, bool wholeLine);
    // ---- batch and excise lines ----
    void refillBatchGrid();
    bool placeLines(int itemCode, const modLotAllocation::Plan& plan, const modLotAllocation::LineWriter& write);
    void putShare(double quantity, double rate);
    // A new row of a group of its own for a share at `rate`; returns the group, throws when not written.
    short addOwnRow(int itemCode, double quantity, double rate);
    short rowGroup(int row);
    void lotColumns(int row, const modLotAllocation::Portion& p, bool excise);
};
