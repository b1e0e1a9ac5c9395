#pragma once
// The purchase window: supplier bills, goods inward, stock adjustments, branch transfers received
// and opening stock. One class split by concern: start-up, a new bill, header choices and closing
// (frmPurchase.cpp), layout (frmPurchaseLayout.cpp), the window's keys (frmPurchaseKeys.cpp), the
// supplier and the VAT category (frmPurchaseParties.cpp), the item and the strip's fields
// (frmPurchaseItem.cpp), the line list (frmPurchaseLines.cpp), the line's figures and the bill's
// totals (frmPurchaseTotals.cpp), the tax and deduction grids (frmPurchaseTax.cpp), the save
// (frmPurchaseSave.cpp, over the purchase document store) and the saved bills' opening, deletion and
// printing (frmPurchaseLoad.cpp).
// The computations and statements are in modPurchase.
//
// The window plugs its save, printing and saved bills into `plugins`; while one is not plugged in,
// its button does nothing.
#include "core/DocumentWindow.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"
#include "purchase/modPurchase.h"

#include <functional>

namespace quillora::purchase {
struct PurchaseDocument;
struct PurchaseTaxRow;
}

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmPurchase : public quillora::DocumentWindow {
    Q_OBJECT
public:
    explicit frmPurchase(QWidget* parent = nullptr);

    struct Plugins {
        std::function<bool()> save;                    // true when the bill was stored
        std::function<bool(const QString&)> loadSaved; // opens a saved bill; false when none
        std::function<void()> remove, print, preview;
    } plugins;

    // Columns of lvwItem, numbered from 1 (1 the row's text, n its sub-item n - 1).
    enum Column {
        colSl = 1, colItemCode, colItemId, colItemName, colBatch, colExpDate, colQuantity, colUOM, colRate, colValue,
        colSaleRate, colDiffQty, colDBQty, colTaxPercent, colDiscPercent, colDiscountValue, colPONo,
        colRateBeforeTax, colTableLockUpdated, colItemSubUOM, colFormatString, colSubQnty, colMRPRate, colDealerRate,
        colTaxCode, colExcisePercent, colExciseAmount, colCessPercent, colCessAmount, colSHEPercent, colSHEAmount,
        colItemType, colAssessableAmount, colAssessableRate, colSupplierRGRefNo, colRGPageNo, colActualRate,
        colArrivedRate, colMFExciseRegNo, colMFExciseRangeNo, colMFExciseDivision, colMFExciseCollectRate,
        colMFECCNo, colMFExciseRangeAddress, colMFInvNo, colMFInvDate, colMFName, colMFAddress, colItemNotes
    };

    // ---- header ----
    QComboBox *cmbPurchaseEntryType, *cmbBranchName, *cmbPurchaseTaxType, *cmbPurchaseExiseType, *cmbPurchaseBasedOn,
        *cmbBasedOnFinYear;
    QLineEdit *txtPurchaseNo, *txtSuppRefName, *txtSupplier, *txtPurchaseBasedOnNumber, *txtSupplierInvoiceNo,
        *txtCreditDays, *txtVATCategoryID, *txtVATCategoryName;
    QDateEdit *dtpPurchaseDate, *dtpSupplierInvoiceDate, *dtpFinalDate;
    QPushButton *btnSearchPNO, *cmdSuppBillNo, *cmdVATCategoryInsert, *cmdVATCategoryClear;
    QPushButton *btnSearchSupplier, *btnSupplierID, *btnSupplierAdd, *cmdSupplierRefSearch, *cmdSupplierRefClear;
    // ---- entry strip ----
    QComboBox *cmbItemType, *cmbTaxPercentage;
    QLineEdit *txtItemRefNo, *txtItemName, *txtBatchNo, *txtItemQuantity, *txtItemRate, *txtItemValue,
        *txtDiscountPercent, *txtDiscountValue, *txtTaxPrecentage, *txtTaxValue, *txtSaleRate, *txtMRPPrice,
        *txtDealerprice, *txtItemNotes;
    QLineEdit *txtExiseDutyPercentage, *txtExiseDutyAmount, *txtCessPercentage, *txtCessAmount, *txtSHEPercentage,
        *txtSHEAmount, *txtItemAssessableRate, *txtItemAssessableAmount, *txtActualRate, *txtArrivedRate,
        *txtSupplierRGRefNo, *txtRGPageNo;
    QDateEdit* dtpExpiryDate;
    QLabel *lblUOM, *lblCurrentStk, *lblBatchNo, *lblExpiryDateLabel, *lblTaxPercentage, *lblTaxValue;
    QPushButton *cmdItemSearch, *cmdItemclear, *cmdNewItemAdd, *btnItemAdd, *btnItemRemove, *btnItemNotes;
    QGroupBox* fraExiseDuty; // "Manufacturer Details"
    QLineEdit *txtMFName, *txtMFAddress, *txtMFInvoiceNo, *txtMFEccNumber, *txtMFExiseRegisterNumber,
        *txtMFExiseCollectRate, *txtMFExiseDivisionNumber, *txtMFExiseRangeAddress, *txtMFExiseRange;
    QDateEdit* dtpMFInvoiceDate;
    // ---- lines, grids, totals and buttons ----
    quillora::ui::ListView *lvwItem, *lvwGodownItems, *lvwItemDetails, *lvwRemovedItems;
    quillora::ui::FlexGrid *grdTax, *grdDeductions;
    QLineEdit *txtGrid, *txtReoundedOfDifferrenceAmount;
    QLabel *lblItemTotalValue, *lblDeductionAmount, *lblTotalAmount, *lblChargesAmount, *lblTaxAmount,
        *lblTotalNetAmount, *lblNetAmount;
    QPushButton *btnNew, *btnSave, *btnDelete, *btnPrint, *cmdPreview, *btnExit;

    // "0" after New, "1" while a saved bill is shown; empty until the first New.
    QString Tag;

    // ---- bill state ----
    QString mstrEntryMode = QStringLiteral("A"), mstrExistingPurchaseNo;
    QString mstrExciseRegNo; // the supplier's excise registration, when it charges excise
    int mintPurchaseType = 1; // number series: 1 "Purchase", 2 "DPurchase"
    int mlngSupplierCode = 0, mlngVATCategoryCode = 0, mlngPurchaseAccountCode = 0, mlngSupplierAccountCode = 0;
    int mintPriceBasedOn = 0, mintPriceOption = 0;
    int mlngPOFinYearCode = 0; // the year of the purchase order last pulled or of the bill opened
    bool mbooNoTax = false, mbooVATPurchase = true, mbooExciseSupplier = false, mbooExciseInclusive = false,
         mbooVATInclusive = false, mbooDealerSupplier = false, mbooItemWiseTax = false, mbooSaved = false,
         mbooSupplierRateTaxIncluded = false, mbooSubFormShown = false;
    // ---- line state ----
    int mlngItemCode = 0, mlngTaxCode = 0, mlngEditRow = 0;
    bool mbooBatchItem = false, mbooExpiryItem = false, mbooSerialItem = false, mbooStockItem = false,
         mbooLineEdit = false, mbooAssessableKeyed = false;
    double mdblItemRateBeforeTax = 0, mdblRateAtFocus = 0, mdblOldExciseAmount = 0, mdblOldCessAmount = 0,
           mdblOldSHEAmount = 0, mdblProfitPercentage = 0, mdblExcisePercentage = 0, mdblCessPercentage = 0,
           mdblSHEPercentage = 0, mdblQtyDifference = 0, mdblLastPurchaseDiscount = 0;
    // Switches of the settings row, read when the window opens.
    bool mbooLastPurchaseRateYN = false, mbooDiscountPercentYN = false;

    // ---- start-up, new bill, header choices, closing (frmPurchase.cpp) ----
    void Form_Load();
    void Load_cmbFYear();
    void Load_Branch();
    void btnNew_Click();
    void Clear_Fields();
    void Clear_ItemDetails();
    void grdItem_Align();
    void btnExit_Click();
    void cmbPurchaseEntryType_Click();
    void cmbPurchaseTaxType_Click();
    void cmbPurchaseTaxType_GotFocus();
    void cmbPurchaseTaxType_LostFocus();
    void cmbPurchaseExiseType_LostFocus();
    // Opening the list of the tax type or the excise type warns while lines are in the list.
    void cmbPurchaseTaxType_DropDown();
    void cmbPurchaseExiseType_DropDown();
    void cmbTaxPercentage_Click();
    void dtpPurchaseDate_LostFocus();
    void btnSave_Click();
    // ---- the save (frmPurchaseSave.cpp) ----
    // The window's header checks (false after their message), and the save of what was keyed.
    bool Data_Check();
    bool Save_Purchase();
    // The number the entry type and series would take next, not reserved.
    QString Next_PurchaseNo() const;
    // ---- saved bills (frmPurchaseLoad.cpp) ----
    // F2 in the number box picks a purchase of the window's series; leaving the box opens the bill.
    void txtPurchaseNo_KeyDown(int key);
    void btnSearchPNO_Click();
    void txtPurchaseNo_LostFocus();
    // Opens the saved bill of the number box; false when there is none (the window stays as it is).
    bool Value_ReAssign();
    // The document's lines and their godown and serial rows added to the lists; false when none was.
    bool Restore_PurchaseItems(const quillora::purchase::PurchaseDocument& d);
    // Deletes the bill shown, after asking, and starts a new one.
    void btnDelete_Click();
    // Prints (printNow) or previews the saved bill of the number box, when the user holds the right.
    void Crystal_Report_Print(bool printNow);
    // ---- a bill based on a purchase order or a branch transfer (frmPurchaseBasedOn.cpp) ----
    // F2 in the based-on number box: the look-up of an order still awaiting goods, or of a transfer
    // sent to this branch, and the pull of its lines.
    void txtPurchaseBasedOnNumber_KeyDown(int key);
    // The ticked lines of the order in the box replace the bill's lines, godown rows and grids; the
    // header takes the order's supplier and VAT category. Nothing ticked keeps the bill as it was.
    void Restore_POItems();
    // The ticked lines of the transfer in the box join the bill's lines, once per bill.
    void Restore_BranchTransferSalesItems();
    // ---- keys (frmPurchaseKeys.cpp) ----
    bool keyPreview(int key, Qt::KeyboardModifiers modifiers, const QString& text) override;
    // Ctrl+R with an item in the strip: its rates into the item master.
    void Update_ItemRates();
    // ---- supplier and VAT category (frmPurchaseParties.cpp) ----
    void txtSuppRefName_LostFocus();
    // F2 looks the supplier up, Insert adds one, Ctrl+Enter goes to the name; nothing on a saved bill.
    void txtSuppRefName_KeyDown(int key, Qt::KeyboardModifiers modifiers = {});
    void Get_SupplierExiseRegNo(const QString& kind);
    void Set_VAT();
    void Restore_TaxPercentage(int taxType);
    void txtVATCategoryID_KeyDown(int key, Qt::KeyboardModifiers modifiers = {});
    void txtVATCategoryID_LostFocus();
    void cmdVATCategoryInsert_Click();
    void cmdVATCategoryClear_Click();
    // ---- the supplier's buttons, the supplier's bill number, the based-on number's buttons and the
    // strip's selling prices (frmPurchaseSupplier.cpp) ----
    // Search and clear refuse once the bill has lines; the new-supplier button opens the master.
    void btnSearchSupplier_Click();
    void btnSupplierID_Click();
    void btnSupplierAdd_Click();
    void txtSupplier_KeyDown(int key, Qt::KeyboardModifiers modifiers = {});
    int Get_SupplierCreditDays(int supplierCode);
    // The manufacturer's details of the excise frame from the supplier, who makes what it sells.
    void Is_Supplier_As_Manfacturer(int supplierCode);
    // F2 in the supplier's bill number box (or its button) picks a saved bill by that number and opens it.
    void cmdSuppBillNo_Click();
    void txtSupplierInvoiceNo_KeyDown(int key);
    // Warns, and keeps the focus in the box, when another bill of the supplier carries the number.
    void txtSupplierInvoiceNo_LostFocus();
    // The number of a saved bill of the supplier in this year, of any branch, that carries the
    // supplier's bill number keyed; empty when none, and always while a saved bill is shown.
    QString IsExist_SupplierInvoiceNo();
    // The bill of this branch, year and series that carries the supplier's bill number keyed, of that
    // supplier, into the number box (the latest when several do); the box stays when none does.
    void Get_PurchaseNo(int supplierCode);
    void cmdSupplierRefSearch_Click();
    void cmdSupplierRefClear_Click();
    void txtSaleRate_LostFocus();
    void txtMRPPrice_LostFocus();
    // ---- item and strip fields (frmPurchaseItem.cpp) ----
    void Set_SoftControl_Variables();
    void Restore_Item();
    double Last_PurchaseRate(int supplierCode, int itemCode);
    void Is_Supplier_As_ExistDealer(int supplierCode, int itemCode);
    // True when a document of any year draws on the lot of the saved bill's line of that item and
    // batch, so that the line may not go.
    bool Check_Stock(int itemCode, const QString& batchNo);
    // The item boxes' own keys; true when the key goes no further.
    bool txtItemRefNo_KeyDown(int key, Qt::KeyboardModifiers modifiers = {});
    void txtItemRefNo_LostFocus();
    void txtItemRefNo_Click();
    bool txtItemName_KeyDown(int key, Qt::KeyboardModifiers modifiers = {});
    void txtBatchNo_LostFocus();
    void txtItemQuantity_LostFocus();
    void txtItemRate_GotFocus();
    void txtItemRate_LostFocus();
    void txtDiscountPercent_LostFocus();
    void txtDiscountValue_LostFocus();
    void txtDealerprice_LostFocus();
    void txtExiseDutyPercentage_LostFocus();
    void txtExiseDutyAmount_LostFocus();
    void txtItemAssessableRate_KeyDown(int key);
    void txtTaxPrecentage_GotFocus();
    void txtTaxPrecentage_LostFocus();
    void txtTaxValue_LostFocus();
    void txtCreditDays_LostFocus();
    void cmdItemSearch_Click();
    void cmdItemclear_Click();
    void cmdNewItemAdd_Click();
    // ---- lines (frmPurchaseLines.cpp) ----
    void btnItemAdd_Click();
    bool Is_ExistBillableItem();
    bool Item_Check();
    bool IsMaximumStock(int itemCode);
    void Add_PurchaseItem();
    void lvwItem_Click();
    // The godown rows of a serial-numbered line, counted again from its serial rows: one per godown its
    // serial numbers lie in, one unit per serial number.
    void SerialNo_GodownAdd(int itemCode, double rate, int itemType);
    // The item's stock in the signed-in branch, every year's lots together.
    double Find_Stock(int itemCode) const;
    void btnItemRemove_Click();
    void btnItemNotes_Click();
    // ---- the line's figures and the bill's totals (frmPurchaseTotals.cpp) ----
    void Cal_ItemValue();
    void Get_ExiseCessSHE_Percentage();
    double Get_ExiseCessSHE_Amount(const QString& kind);
    double Get_AssesableAmount();
    void Get_AssessableAmount_To_ExciseDutyAmount();
    void Cal_NetAmount();
    void Cal_NetAmountOnLoad();
    void Cal_ItemTotalValue();
    void Cal_Total();
    void Cal_SumDeductions();
    void Cal_SumCharges();
    void Cal_SumTax();
    void txtReoundedOfDifferrenceAmount_Change();
    // ---- the tax and deduction grids (frmPurchaseTax.cpp) ----
    void grdTax_Click();
    void grdDeductions_Click();
    void txtGrid_Change();
    // True when the key moved the cell box (it goes no further).
    bool txtGrid_KeyDown(int key);
    // The grid whose cell the floating box edits: 1 taxes and charges, 2 deductions, 0 before any click.
    int mintActiveTaxGrid = 0;

protected:
    void setVisible(bool visible) override;

private:
    void buildControls();
    void installSave();
    void installLoad();
    // The look-up of the purchase bills of the window's series in this branch and year (of the
    // supplier chosen), listed by `idField`, narrowed by `extra` with its bound values; `idText`
    // starts the search.
    void searchPurchaseBills(const QString& idField, const QString& extra, const QVariantList& values,
                             const QString& idText);
    // The percentages and amounts of a bill's tax rows into the grid rows of their tax codes.
    void putTaxRows(const QList<quillora::purchase::PurchaseTaxRow>& rows);
    // What was keyed, as the purchase document store keeps it; a godown or serial row goes with the
    // line of its item, rate and item type (and batch), `lineOf` that line's position (0 for none).
    quillora::purchase::PurchaseDocument keyedDocument() const;
    int lineOf(int itemCode, double rate, int type, const QString* batch) const;
    void layoutControls();
    void wireEvents();
    void wireStrip();
    void wireSupplier();
    // The supplier found takes its place on the bill with what the bill takes from it; or none is.
    void chooseSupplier(const modPurchase::Supplier& s);
    void dropSupplier();
    // The strip's boxes for the line computation, and back.
    modPurchase::Strip strip() const;
    void setStrip(const modPurchase::Strip& s);
    modPurchase::Terms terms() const;
    // Positions of the header combos the line procedures test.
    bool branchTransfer() const;
    bool taxApplies() const;
    bool exciseApplies() const;
    bool billable() const;
    int itemType() const;
    // The selected row of the line list, nullptr when none.
    quillora::ui::ListItem* selectedRow() const;
    QString cell(const quillora::ui::ListItem* row, int column) const;
    void setCell(quillora::ui::ListItem* row, int column, const QString& text);
    // Writes the strip into a row; `edited` follows the edited-line rules of the columns.
    void writeRow(quillora::ui::ListItem* row, bool edited);
    // The tax value of a row as it stands, the share it holds in the tax grid.
    double rowTaxValue(const quillora::ui::ListItem* row) const;
    // The godown split of the strip's line; false when the operator gave up.
    bool splitOverGodowns();
    void putGodownRows(double rate);
    void leaveEditState();
    void renumberRows();
    void tell(const QString& text, quillora::ui::Icon icon);
    bool ask(const QString& text);
    void focusAndSelect(QWidget* box);
    void selectTaxCode();
    void warnLinesInList(const QString& procedure);
    void netAmount(bool recompute);
    void wireTaxGrids();
};
