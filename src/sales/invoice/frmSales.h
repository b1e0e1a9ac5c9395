#pragma once
// The sales invoice window. One class split by concern: controls, start-up, new invoice and
// closing (frmSales.cpp), layout (frmSalesLayout.cpp), header choices and totals
// (frmSalesHeader.cpp), customer and the other header masters (frmSalesParties.cpp), the
// window's keys (frmSalesKeys.cpp), the item and the line fields (frmSalesItem.cpp), the
// lines of the grid (frmSalesLines.cpp), the lines over purchase lots (frmSalesLots.cpp), the
// save command (frmSalesSave.cpp, over the sales document store), printing (frmSalesPrint.cpp)
// and the opening of a saved invoice (frmSalesLoad.cpp, over the same store). Its computations
// are in modInvoice, modSales and modLotAllocation.
//
// Drafts, and billing from orders, quotations and challans, plug in through `plugins`, as do the
// save, printing, opening and lot allocation, which the window plugs in itself; while one is not
// plugged in, the window does without it (a line is then written as a plain line).
#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"
#include "sales/common/KeyedDocument.h"
#include "sales/common/SalesDocumentWindow.h"
#include "sales/common/SalesWindow.h"
#include "sales/common/modLotAllocation.h"
#include "sales/invoice/modInvoice.h"

#include <QDate>
#include <functional>

namespace quillora::sales {
struct SalesDocument;
struct SalesItemRow;
struct TaxRow;
} // namespace quillora::sales

class QComboBox;
class frmItemReturnList;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Public_Dec {
inline bool gbooSalesFormLoaded = false; // a sales window has been opened
inline bool gbooLotsPicked = false;      // the line's quantity came from lots ticked in the stock list
inline int gDoctorCode = 0;              // doctor of the bill, written by the save
} // namespace Public_Dec

class frmSales : public quillora::SalesDocumentWindow<frmSales> {
    Q_OBJECT
public:
    explicit frmSales(QWidget* parent = nullptr);

    // What the other parts of the invoice plug in.
    struct Plugins {
        std::function<bool()> save;                        // the save; true when the invoice was stored
        std::function<void()> print, preview;              // of the invoice whose number is shown
        std::function<void()> deleteDrafts, storeDraft;    // the signed-in counter's draft of the bill
        std::function<bool(const QString&)> loadSaved;     // loads a saved invoice; false when none
        std::function<bool(modInvoice::AddRoute)> allocate; // spreads the strip's line over lots
        std::function<void()> billOrders, billQuotations, billChallans, billChallanSales;
    } plugins;

    // ---- header ----
    QLineEdit *txtSalesNo, *txtCustRefName, *txtCustomer, *txtCreditDays, *txtPaymentTerms, *txtDeliveryMode,
        *txtDocumentThrough, *txtCustomerOrderNo;
    QPushButton *cmdSaleSearch, *cmdCustomerSearch, *cmdCustomerClear, *cmdNewCustomerAdd;
    QDateEdit *dtpSalesDate, *dtpCustomerOrderDate;
    QComboBox *cmbSalesEntryType, *cmbSalesType, *cmbSalesTaxType, *cmbSalesExciseType, *cmbBranchName,
        *cmbItemType, *cmbTaxPercentage, *cmbDespatchAddressCode;
    QLabel *lblDespatchAddressLine01, *lblDespatchAddressLine02, *lblDespatchAddressLine03;
    QGroupBox* fraArea;
    QLineEdit *txtAreaId, *txtAreaName, *txtVATCategoryID, *txtVATCategoryName, *txtSalesManID, *txtSalesManName,
        *txtOfferCardID, *txtOfferCardName;
    QPushButton *cmdAreaOk, *cmdAreaClear, *cmdAreaSearch, *cmdArea, *cmdVATCategoryInsert, *cmdVATCategoryClear,
        *cmdAddVat, *cmdSalesManSearch, *cmdSalesManClear, *cmdNewSalesManAdd, *cmdSearchOfferCard,
        *cmdClearOfferCard;
    QComboBox *cmbBasedOn, *cmbBasedOnFinYear, *cmbOrderFinYear, *cmbQuotationFinYear, *cmbDCFinYear, *cmbDCBillable,
        *cmbDCReturnable;
    QLineEdit *txtBasedOnNumber, *txtOrderNo, *txtQuotationNo, *txtOurDCNumber;
    QPushButton *Command1, *Command2, *cmdOrderNoSearch, *cmdClearOrderNo, *cmdQuotationSearch, *cmdClearQuotation,
        *cmdDCSearch, *cmdDCClear;
    // ---- entry strip ----
    QLineEdit *txtItemRefNo, *txtItemName, *txtBatchNo, *txtItemQuantity, *txtItemRate, *txtDiscountPercent,
        *txtDiscountValue, *txtTaxPrecentage, *txtTaxValue, *txtItemValue, *txtItemNotes, *txtGuranateeInMonths;
    QPushButton *cmdItemSearch, *cmdItemclear, *cmdNewItemAdd, *btnItemAdd, *btnItemRemove, *btnItemNotes;
    QDateEdit* dtpExpiryDate;
    QComboBox* cmbWarrantyType;
    QLabel *lblUOM, *lblCurrentStk, *lblprice, *lblRateWise;
    QGroupBox *fraExiseDuty, *fraAssessabeDetails;
    QLineEdit *txtExiseDutyPercentage, *txtExiseDutyAmount, *txtCessPercentage, *txtCessAmount, *txtSHEPercentage,
        *txtSHEAmount, *txtItemAssessableAmount, *txtItemAssessableRate, *txtActualRate, *txtArrivedRate;
    QLabel* lblExiseSupplier;
    // ---- grids and lists ----
    quillora::ui::FlexGrid *grdItem, *grdRemovedItems, *grdBatch, *grdTax, *grdDeductions;
    QLineEdit* txtGrid;
    quillora::ui::ListView *lvwDupItem, *lvwRemovedDupItem, *lvwGodownItems, *lvwItemDetails, *lvwFreeItemInfo,
        *lvwRemovedFreeItemInfo, *lvwRate;
    // ---- totals and buttons ----
    QLabel *lblItemTotalValue, *lblTaxAmount, *lblChargesAmount, *lblDeductionAmount, *lblTotalAmount,
        *lblTotalNetAmount, *lblNetAmount, *lblPreviousBillNo, *lblBillAmount, *lblSalesTypeGodown, *lblRateMode;
    QLineEdit* txtReoundedOfDifferrenceAmount;
    QPushButton *btnNew, *btnSave, *btnRemove, *btnPrint, *cmdPreview, *btnExit;

    // "0" while a new invoice is keyed, "1" once a saved one was loaded.
    QString Tag = QStringLiteral("0");

    // ---- window state ----
    int mlngSalesTypeCode = 1, mlngDraftMode = 0, mlngCustCode = 0, mlngCoStateCode = 0, mlngVATCategoryCode = 2,
        mlngOfferCardCode = 0, mlngSalesManCode = 0, mlngItemCode = 0, mlngTaxCode = 0, mlngItemStockEffect = 1,
        mlngPriceBasedOn = 0, mlngPriceOption = 0, mlngPreFormatNo = 0, mlngPriceListCode = 0, mlngDiscountCode = 0,
        mlngSalesAccountCode = 0, mlngCustomerAccountCode = 0, mlngAreaCode = 0, mlngExciseSupplierCode = 0,
        mlngGodownRowsItemCode = 0, mlngSerialRowsItemCode = 0;
    int mlngGodownCode = 0; // read by the godown dialog
    QString mstrGodownCode, mstrExciseRegNo, mstrPurchaseNo;
    QString mstrItemTypes; // item types of the rows ticked in the rate-wise stock list
    short mintSalesNoSeries = 1, mintTaxGridEdit = 0, mintMultiGroupCode = 0;
    bool mbooItemEditMode = false, mbooVATSale = true, mbooNoTax = false, mbooCustTaxForm = false,
         mbooRetailRate = true, mbooDealerRate = false, mbooMRPRate = false, mbooAskBeforeSave = false,
         mbooPrintAfterSave = false, // F12: the save prints the invoice it stored
         mbooSubFormOpen = false, mbooMasterPriceMode = false, mbooRateTaxIncluded = false,
         mbooPriceListCustomer = false, mbooDiscountCustomer = false, mbooOrderBased = false,
         mbooQuotationBased = false, mbooDCListShown = false, mbooSearchFromName = false, mbooAllRateStock = false,
         mbooMasterPriceItem = false, mbooSerialItem = false, mbooBatchItem = false, mbooExpiryItem = false,
         mbooStockItem = false, mbooRateWise = false, mbooLotPopupUsed = false, mbooRateEntered = false,
         mbooLineWritten = false, mbooExciseLine = false;
    double mdblExciseDutyPercentage = 0, mdblCessPercentage = 0, mdblSHEPercentage = 0, mdblCreditLimit = 0,
           mdblQtyInSubUnits = 0, mdblValueWithTax = 0, mdblLotListStock = 0, mdblRateBeforeTax = 0,
           mdblRateShown = 0, mdblRateLeft = 0, mdblListPrice = 0, mdblLineRate = 0;
    // Settings and rights read at load.
    bool mbooAutoBillEntry = false, mbooLastCustomerSaleRate = false, mbooAutoRate = false, mbooAutoQuantity = false,
         mbooSalesManYN = false, mbooSalesManBillwise = false, mbooAfterSaveAutoPrint = false,
         mbooSalesEntryDelete = false, mbooSalesEntryUpdate = false;

    // ---- start-up, new invoice, closing (frmSales.cpp) ----
    void Form_Load();
    void Set_SoftControls();
    void Grid_Align();
    void grdBatch_Align();
    void Load_cmbFYear();
    void Load_Branch();
    void Get_ExiseCessSHE_Percentage();
    void btnNew_Click();
    void Lost_Focus();
    void dtpSalesDate_LostFocus();
    void txtSalesNo_LostFocus();
    bool Is_ExistSalesNo();
    bool btnSave_Click();
    // ---- the save (frmSalesSave.cpp) ----
    bool Save_Invoice();
    bool Data_Check();
    void Fill_BillSalesMan();
    void btnRemove_Click();
    void btnPrint_Click();
    void cmdPreview_Click();
    // ---- printing (frmSalesPrint.cpp): both ways read the stored invoice under txtSalesNo ----
    void installPrint();
    // An excise invoice through its layout straight to the printer, any other through the default
    // sales template (nothing when there is none).
    void Print_SalesInvoice();
    // The invoice's layout (excise, cash or credit), straight to the printer or in the viewer.
    void Crystal_Report_Print(bool print);
    void btnExit_Click();
    // ---- opening a saved invoice (frmSalesLoad.cpp) ----
    // Opens the invoice of that number in the signed-in branch and year; false when there is none.
    // Lines keyed and not saved are only given up when the operator agrees.
    bool Open_SavedInvoice(const QString& number);
    void Restore_Sales(const quillora::sales::SalesDocument& d);
    void Restore_SalesItems(const quillora::sales::SalesDocument& d);
    void Restore_GoDownItems(const quillora::sales::SalesDocument& d);
    void RestoreTaxItems(const QList<quillora::sales::TaxRow>& rows);
    // ---- the draft of a new invoice (frmSalesDrafts.cpp), kept under the signed-in counter ----
    void installDrafts(); // plugs the draft in and brings back the counter's draft left behind
    void Delete_DraftMode_Data();
    void Save_DraftMode_Data();
    void Remove_DraftMode_Data();
    void Restore_DraftMode_Data();
    // ---- header choices and totals (frmSalesHeader.cpp) ----
    void cmbSalesEntryType_Click();
    void cmbSalesType_Click();
    void cmbSalesTaxType_Click();
    void cmbSalesTaxType_LostFocus();
    void cmbItemType_Click();
    void cmbTaxPercentage_Click();
    void Disable_Tax();
    void Restore_TaxPercentage(int taxType);
    void Cal_ItemTotalValue();
    void Cal_NetAmount();
    void txtReoundedOfDifferrenceAmount_Change();
    void txtReoundedOfDifferrenceAmount_GotFocus();
    void grdTax_Click();
    void grdDeductions_Click();
    void txtGrid_Change();
    // ---- customer and header masters (frmSalesParties.cpp) ----
    void Restore_Customer();
    void Is_PriceListCustomer();
    void Customer_Chosen();
    void txtCustRefName_LostFocus();
    void cmdCustomerClear_Click();
    void cmdNewCustomerAdd_Click();
    void Load_CustomerMoreAddress();
    void Restore_DespatchAddress();
    void cmbDespatchAddressCode_Click();
    void cmbDespatchAddressCode_LostFocus();
    void cmdAddVat_Click();
    void cmdNewSalesManAdd_Click();
    void txtVATCategoryID_LostFocus();
    void txtSalesManID_LostFocus();
    void txtAreaId_LostFocus();
    void cmdArea_Click();
    void txtBasedOnNumber_KeyDown(int key);
    // F2 in the number box looks a saved invoice up and opens it; the search button does the same.
    void txtSalesNo_KeyDown(int key);
    void cmdSaleSearch_Click();
    // F2 in the based-on number boxes looks the document up; their search buttons do the same.
    void txtOrderNo_KeyDown(int key);
    void txtQuotationNo_KeyDown(int key);
    void txtOurDCNumber_KeyDown(int key, bool ctrl = false); // Ctrl+F2: the challans of every customer
    void cmdOrderNoSearch_Click();
    void cmdQuotationSearch_Click();
    void cmdDCSearch_Click();
    void txtOrderNo_LostFocus();
    void txtQuotationNo_LostFocus();
    void txtOurDCNumber_LostFocus();
    // ---- keys (frmSalesKeys.cpp) ----
    bool keyPreview(int key, Qt::KeyboardModifiers modifiers, const QString& text) override;
    // ---- item and line fields (frmSalesItem.cpp) ----
    void txtItemRefNo_KeyDown(int key, Qt::KeyboardModifiers modifiers = {});
    void txtItemRefNo_LostFocus();
    void cmdItemSearch_Click();
    void cmdItemclear_Click();
    void cmdNewItemAdd_Click();
    void Restore_ItemInfo();
    void txtItemQuantity_KeyDown(int key);
    void txtItemQuantity_LostFocus();
    void txtItemRate_GotFocus();
    void txtItemRate_KeyDown(int key);
    void txtItemRate_LostFocus();
    void lvwRate_KeyDown(int key);
    void LvwRate_Process();
    void txtDiscountPercent_LostFocus();
    // ---- lines (frmSalesLines.cpp) ----
    void btnItemAdd_Click();
    bool Grid_Data_Check();
    // A row of the grid has the strip's item, rate, batch and item type.
    bool Is_ExistBillableItem();
    // The free items of a changed line: those the old quantity earned go, those the new one
    // earns come (quantities in sub units for an item with a sub unit).
    void Edit_FreeItems(int itemCode, double oldQuantity, double oldRate, double newQuantity, short row, double rate);
    // Add_Item and Edit_Item are false when the line could not be written (the failure is logged).
    bool Add_Item(bool addFlag, int multiGroupCode);
    // Writes the strip's line into grid row r: the columns a new line and a changed one share. The
    // batch and its expiry are written when `withBatch`, else left empty.
    void Write_StripRow(int r, bool withBatch, bool untaxed, double quantity, double rate, double tax);
    bool Edit_Item(bool clearAfter);
    void Clear_ItemDetails();
    void grdItem_DblClick();
    void btnItemRemove_Click();
    void Remove_SeialNumberItems();
    void Arange_SerialNumber();
    void btnItemNotes_Click();
    // ---- lines over purchase lots (frmSalesLots.cpp) ----
    // Plugs the lot allocation into the Add button.
    void Wire_LotAllocation();
    // The strip's stock line over lots: in the godown split of the default godown or the godown
    // dialog, or over every godown when godowns are not kept. False when nothing was placed.
    bool Allocate_Line();
    // One line at the strip's rate over the item's lots, oldest first (an item sold at its master
    // price, a rate picked from the list, or a line being changed).
    bool Add_MasterPriceItems(int itemCode);
    // One line per price of the lots drawn on (in the window's price mode), at that price.
    bool Add_RateItems_Without_Rate(int itemCode);
    // The line over the lots of each godown row of the godown dialog.
    bool Add_MasterPriceItems_Godown(int itemCode, bool lineEdit);
    // A serial-numbered item: the operator picks the line's serials in the serial-number dialog, and the
    // line is booked from them (SerialNo_GodownAdd).
    bool Add_SerialItem(int itemCode);
    // The line's serials, each one unit of the lot and godown it names, booked as one line at the
    // strip's rate; the serials then carry the line's group code as their tag.
    bool SerialNo_GodownAdd(int itemCode, const QString& tag);
    // A planned line at its rate: raised into the row of the same item, rate, batch and item type when
    // `merging`, else a new row; returns the row's group code. Throws when the row could not be written.
    short Add_Item_WithoutMasterPrice(const modLotAllocation::PlannedLine& l, bool merging);
    // A planned line of one lot on an excise bill: always a new row of its own group at the planned rate,
    // with the duty, cess and SHE cess the lot was bought with for its share. Throws when not written.
    short Add_Item_ExiseDuty(const modLotAllocation::PlannedLine& l);
    // Duty ("EXISE"), cess ("CESS") or SHE cess ("SHE", any case) of the strip's value at the window's
    // sales percentages.
    double Get_ExiseCessSHE_Amount(const QString& kind);
    // ---- stock pop-ups by purchase lot (frmSalesStock.cpp) ----
    // The lots of the default godown, and the lots of every godown (whose ticks become the godown
    // dialog's rows), offered to the line; the ticked ones become its quantity and its only lots.
    void Align_PurchaseNoWiseStock();
    void Align_ShowMultiGodownPurchaseNoWiseStock();
    // The stock per godown and rate (F2 in the rate box): the ticked rows give the rate, the quantity,
    // the godown rows and their lots. The stock per batch (F2 in the batch box): the first ticked row
    // gives the batch, its expiry, the quantity, the godown and its lots.
    void Align_ShowRateWiseStock();
    void Align_BatchNoWiseStock();
    // ---- the batch box (frmSalesBatch.cpp) ----
    // Down opens the batch grid, the arrows go round its batches, Enter takes one into the strip, F2
    // opens the batch-wise stock list. Leaving checks the batch and shows what it (or the item, with no
    // batch) still has for this bill.
    void txtBatchNo_KeyDown(int key);
    void txtBatchNo_LostFocus();
    // The customer's own rate ("PRICELIST") or discount ("DISCOUNT") for the strip's item in the
    // signed-in branch; 0 when none.
    double Get_PriceListRate_Discount(const QString& kind);
    // Stock of the item in the default godown, of one supplier's lots when the code is above 0.
    double Get_SupplierStockGodown(int supplierCode, int itemCode);

protected:
    void documentClosing() override;

private:
    void buildControls();
    void installSave();
    void installLoad();
    // A grid line of saved rows (the rows of one line, or an excise or plain line's one row).
    void restoreLine(const QList<quillora::sales::SalesItemRow>& rows);
    // The lines as shown, to tell whether any were keyed since the invoice was opened.
    QString linesShown() const;
    QString m_linesOpened;
    // What was keyed, as the sales document store saves it.
    quillora::sales::SalesDocument keyedDocument() const;
    // The bill grid and hidden lists, as the shared line builder reads them.
    quillora::sales::KeyedLines keyedLines() const;
    void layoutControls();
    void wireEvents();
    void wireParties();
    void wireStrip();
    // The shared sales procedures' view of this window.
    // The strip's boxes for the line computation, and back.
    void setStrip(const modSales::EntryStrip& e);
    void Cal_Line();
    // The strip holds other values than the line taken back.
    bool lineChanged() const;
    // The customer's values into the window (Restore_Customer without the boxes).
    void takeCustomer(const modInvoice::Customer& c);
    void forgetCustomer();
    // The lot allocation's steps: the godown dialog for the line, the plan booked, a planned line put
    // in the strip and written as a new or raised line or as the changed line, and a row's group code.
    void wireBatchBox();
    void refillBatchGrid(); // the batches beginning with the box's text, the first one current
    bool askGodownSplit();
    bool allocateLine(int itemCode, const std::vector<modLotAllocation::GodownShare>& shares, bool oneLine);
    // Books a plan's lines with their lot and godown rows; returns the group code of the last line.
    short bookPlan(int itemCode, const modLotAllocation::Plan& plan, bool oneLine);
    // The tag of the serial rows of grid line `row` (its group code).
    QString serialTag(int row);
    void putLineInStrip(double quantity, double rate);
    short rewriteLotLine(const modLotAllocation::PlannedLine& l);
    // The lot's columns of excise line r and its duties for the share, in the row and the tax grid.
    void exciseColumns(int r, const modLotAllocation::Portion& p);
    short lineGroup(int row);
    // The pick list emptied and told what the window is doing; the ticked lots of a stock pop-up taken
    // into the strip (the supplier read from sub-item `supplierColumn` on an excise bill).
    frmItemReturnList& freshPickList(short subQuantity);
    void takePickedLots(const std::vector<modLotAllocation::LotOffer>& offers, int supplierColumn);
    // The lots the operator ticked for the line in a stock pop-up; empty when none were picked.
    std::vector<modLotAllocation::Lot> m_pickedLots;
    void setRateMode(int mode);
    int rateMode() const;
    // Tells, with the window's caption as title.
    bool ask(const QString& text);
    void focusAndSelect(QWidget* box);
    // A look-up of a master pair through the search dialog; code 0 and empty boxes when none.
    int lookUp(const QString& table, const QString& code, const QString& id, const QString& name,
               const QString& where, QLineEdit* idBox, QLineEdit* nameBox);
    // Opens a master window modally for the operator to add an entry; nothing is read back.
    void openMaster(QWidget* master);
    // The tax type the lines were computed with, for taking a change back.
    int mintTaxTypeShown = 0;
    bool m_discountTyped = false, m_taxTyped = false;
    bool m_settingTaxType = false;
};
