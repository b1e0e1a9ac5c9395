// The purchase window's start-up, a new bill, the header's choices (entry type and its number, tax
// type, excise type, bill date), the plugged-in save, and closing.
#include "purchase/frmPurchase.h"

#include "core/DateChecks.h"
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "numbering/modGenCoding.h"
#include "sales/common/modTax.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Public_Dec;
namespace ui = quillora::ui;

namespace {

const QString kPurchaseForm = QStringLiteral("frmPurchase");
const QString kPurchaseZero = QStringLiteral("0.00");

// The counter each entry type numbers from (position 4, opening stock, keeps the number shown).
const char* purchaseEntryCounter(int position, int series) {
    switch (position) {
    case 0:
        return series == 2 ? "DPurchase" : "Purchase";
    case 1:
        return "PurchaseGoodsInwardNumber";
    case 2:
        return "PurchaseStockEntryNumber";
    case 3:
        return "PurchaseBranchTransferNumber";
    default:
        return nullptr;
    }
}

} // namespace

frmPurchase::frmPurchase(QWidget* parent)
    : DocumentWindow(kPurchaseForm, QStringLiteral("Purchase"), Options{false}, parent) {
    buildControls();
    layoutControls();
    wireEvents();
    installKeys();
    Form_Load();
    btnNew_Click();
    installSave();
    installLoad();
}

// The window is opened only by a user who holds its access right, however it is reached.
void frmPurchase::setVisible(bool visible) {
    if (visible && !isVisible() && !Get_UserRights(kPurchaseForm, 1)) {
        ui::MsgBox(RightDeniedMessage(1), ui::Buttons::OK, ui::Icon::Critical, windowTitle());
        Terminate(false, this);
        return;
    }
    DocumentWindow::setVisible(visible);
}

void frmPurchase::tell(const QString& text, ui::Icon icon) { ui::MsgBox(text, ui::Buttons::OK, icon, windowTitle()); }

bool frmPurchase::ask(const QString& text) {
    return ui::MsgBox(text, ui::Buttons::YesNo, ui::Icon::Question, windowTitle()) == ui::Answer::Yes;
}

void frmPurchase::focusAndSelect(QWidget* box) {
    if (!box->isEnabled() || box->isHidden())
        return;
    box->setFocus();
    selectAllLater(box);
}

void frmPurchase::Form_Load() {
    run(QStringLiteral("Form_Load"), [&] {
        cmbItemType->setEnabled(true);
        cmbPurchaseBasedOn->setEnabled(true);
        txtPurchaseBasedOnNumber->setEnabled(true);
        mbooAssessableKeyed = false;
        mstrExistingPurchaseNo.clear();
        gintCallingScreen = 4;
        mintPriceBasedOn = mintPriceOption = 0;
        mbooDealerSupplier = false;
        dtpSupplierInvoiceDate->setDate(QDate::currentDate());
        mstrEntryMode = QStringLiteral("A");
        mbooNoTax = false;
        mintPurchaseType = 1;
        dtpExpiryDate->setDate(gWorkingDate.addDays(1));
        dtpPurchaseDate->setDate(gWorkingDate);
        txtItemRate->setEnabled(true);
        mbooExciseInclusive = mbooVATInclusive = false;
        txtDiscountPercent->setEnabled(gDiscountPercentYN);
        txtDiscountValue->setEnabled(gDiscountValueYN);
        cmbPurchaseEntryType->setCurrentIndex(0);
        Set_SoftControl_Variables();
        grdItem_Align();
        modTax::Tax_Grid_Align(*grdTax, *grdDeductions);
        modTax::Load_Default_ChargesPercentage(*grdTax, *grdDeductions, 4);
        mbooItemWiseTax = gItemWiseTaxYN;
        for (QWidget* w : std::initializer_list<QWidget*>{lblTaxPercentage, txtTaxPrecentage, lblTaxValue, txtTaxValue})
            w->setVisible(mbooItemWiseTax);
        txtPurchaseNo->setText(Next_PurchaseNo());
        btnDelete->setEnabled(false);
        mbooVATPurchase = true;
        mbooSaved = false;
        cmbPurchaseTaxType->setCurrentIndex(0);
        cmbItemType->setCurrentIndex(0);
        cmbPurchaseExiseType->setCurrentIndex(0);
        mbooExciseSupplier = false;
        cmbPurchaseBasedOn->setCurrentIndex(0);
        Load_cmbFYear();
        Load_Branch();
    });
}

QString frmPurchase::Next_PurchaseNo() const {
    const char* counter = purchaseEntryCounter(cmbPurchaseEntryType->currentIndex(), mintPurchaseType);
    return counter ? modGenCoding::Gen_Code(QLatin1String(counter), QStringLiteral("CODINGTRANS"), false)
                   : txtPurchaseNo->text();
}

void frmPurchase::Load_cmbFYear() {
    run(QStringLiteral("Load_cmbFYear"), [&] {
        cmbBasedOnFinYear->clear();
        for (auto rs = gADOConnection.query(QStringLiteral(
                 "SELECT FinYearCode, FinYearStartDate, FinYearEndDate, CurrentFinYear FROM FINYEARMASTER"));
             !rs.eof(); rs.moveNext()) {
            cmbBasedOnFinYear->addItem(QString::number(rs.getDate("FinYearStartDate").year()) + QStringLiteral(" - ") +
                                           QString::number(rs.getDate("FinYearEndDate").year()),
                                       rs.getInt("FinYearCode"));
            if (rs.getInt("CurrentFinYear") == 1)
                cmbBasedOnFinYear->setCurrentIndex(cmbBasedOnFinYear->count() - 1);
        }
    });
}

void frmPurchase::Load_Branch() {
    run(QStringLiteral("Load_Branch"), [&] {
        cmbBranchName->clear();
        cmbBranchName->addItem(QStringLiteral("[None]"), 0);
        for (auto rs = gADOConnection.query(QStringLiteral(
                 "SELECT BranchCode, BranchName FROM BRANCHMASTER WHERE ActiveStatus = 1 ORDER BY BranchCode"));
             !rs.eof(); rs.moveNext())
            cmbBranchName->addItem(rs.getString("BranchName").trimmed(), rs.getInt("BranchCode"));
    });
}

void frmPurchase::grdItem_Align() {
    run(QStringLiteral("grdItem_Align"), [&] {
        struct Heading {
            const char* text;
            int width;
            bool right = false;
        };
        static const Heading headings[] = {
            {"Sl.", 500},           {"Item Code", 0},         {"Item ID", 2200},         {"Item Name", 3800},
            {"", 1200},             {"Exp.Date", 1400},       {"Quantity", 1400, true},  {"UOM", 1000},
            {"Rate", 1400, true},   {"Value", 1400, true},    {"Sale Rate", 0, true},    {"DiffQty", 0},
            {"DBQty", 0},           {"Tax % ", 0},            {"Disc %", 1000},          {"DiscountValue", 0},
            {"PONo", 0},            {"ItemRateBeforeTax", 0}, {"TableLockUpdated", 0},   {"ItemSubUOM", 0},
            {"FormatString", 0},    {"SubQnty", 0},           {"MRPRate", 0},            {"DealerRate", 0},
            {"TaxCode", 0},         {"ExiseDuty%", 0},        {"ExiseDutyAmount", 0},    {"Cess%", 0},
            {"CessAmount", 0},      {"SHE%", 0},              {"SHE Amount", 0},         {"Item Type", 0},
            {"AssessabeAmount", 0}, {"AssessabeRate", 0},     {"SupplierRGRefNo", 0},    {"RGPageNo", 0},
            {"Actual Rate", 0},     {"Arrived Rate", 0},      {"MF Excise RegNo", 1500}, {"MF Excise RangeNo", 1500},
            {"MF Excise Division", 1500}, {"MF Excise CollectRate", 1500}, {"MF ECCNo", 1000},
            {"MF ExciseRangeAddRess", 1000}, {"MF InV.No", 1000}, {"MF InV.Date", 1000}, {"MF Name", 1000},
            {"MF Address", 1000},   {"Item Notes", 1000}};
        lvwItem->Clear();
        lvwItem->clearColumnHeaders();
        for (const Heading& h : headings) {
            const bool batch = lvwItem->columnHeaderCount() + 1 == colBatch;
            lvwItem->addColumnHeader(batch ? gBatchNoLabel : QLatin1String(h.text), batch && !gBatchNumberYN ? 0 : h.width,
                                     h.right ? Qt::AlignRight : Qt::AlignLeft);
        }
        if (!gBatchNumberYN)
            lvwItem->setColumnHeaderWidth(colItemName, 3800 + 1000 + 200);
    });
}

void frmPurchase::Clear_ItemDetails() {
    run(QStringLiteral("Clear_ItemDetails"), [&] {
        mbooAssessableKeyed = false;
        mdblRateAtFocus = mdblItemRateBeforeTax = 0;
        txtItemName->clear();
        txtBatchNo->clear();
        lblUOM->clear();
        if (fraExiseDuty->isVisible()) {
            for (QLineEdit* e : {txtMFEccNumber, txtMFExiseCollectRate, txtMFExiseDivisionNumber, txtMFExiseRange,
                                 txtMFExiseRangeAddress, txtMFExiseRegisterNumber, txtMFInvoiceNo, txtMFName,
                                 txtMFAddress})
                e->clear();
            dtpMFInvoiceDate->setDate(QDate::currentDate());
        }
        dtpExpiryDate->setDate(gWorkingDate);
        txtItemRefNo->clear();
        txtItemNotes->clear();
        txtItemQuantity->setText(QStringLiteral("1"));
        txtItemRate->setEnabled(true);
        for (QLineEdit* e : {txtItemRate, txtItemValue, txtSaleRate, txtTaxPrecentage, txtTaxValue, txtDiscountPercent,
                             txtDiscountValue, txtMRPPrice, txtDealerprice})
            e->setText(kPurchaseZero);
        for (QLineEdit* e : {txtExiseDutyPercentage, txtExiseDutyAmount, txtCessPercentage, txtCessAmount,
                             txtSHEPercentage, txtSHEAmount})
            e->setText(QStringLiteral("0"));
        txtSupplierRGRefNo->clear();
        txtRGPageNo->clear();
        mlngEditRow = 0;
        mdblOldExciseAmount = mdblOldCessAmount = mdblOldSHEAmount = 0;
        for (QLineEdit* e : {txtItemAssessableAmount, txtItemAssessableRate, txtActualRate, txtArrivedRate})
            e->setText(QStringLiteral("0"));
        txtItemQuantity->setEnabled(true);
        btnItemAdd->setText(QStringLiteral("&Add"));
        btnItemRemove->setEnabled(false);
        cmbItemType->setCurrentIndex(0);
        cmbItemType->setEnabled(true);
    });
}

void frmPurchase::Clear_Fields() {
    run(QStringLiteral("Clear_Fields"), [&] {
        txtPurchaseNo->setText(Next_PurchaseNo());
        dtpPurchaseDate->setDate(gWorkingDate);
        txtCreditDays->setText(QStringLiteral("0"));
        for (QLineEdit* e : {txtPurchaseBasedOnNumber, txtSuppRefName, txtSupplier, txtSupplierInvoiceNo,
                             txtVATCategoryID, txtVATCategoryName})
            e->clear();
        mlngVATCategoryCode = 0;
        for (QLabel* l : {lblNetAmount, lblTotalNetAmount, lblCurrentStk, lblItemTotalValue, lblTaxAmount, lblTotalAmount,
                          lblChargesAmount, lblDeductionAmount})
            l->setText(kPurchaseZero);
        txtReoundedOfDifferrenceAmount->setText(kPurchaseZero);
        Clear_ItemDetails();
        btnSave->setEnabled(true);
        btnSave->setText(QStringLiteral("&Save"));
        btnDelete->setEnabled(false);
        lvwItem->Clear();
        lvwRemovedItems->Clear();
    });
}

void frmPurchase::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [&] {
        cmbItemType->setEnabled(true);
        cmbPurchaseBasedOn->setEnabled(true);
        txtPurchaseBasedOnNumber->setEnabled(true);
        txtGrid->clear();
        cmbTaxPercentage->clear();
        txtItemNotes->clear();
        mstrEntryMode = QStringLiteral("A");
        Tag = QStringLiteral("0");
        mlngSupplierCode = 0;
        mbooNoTax = mbooDealerSupplier = mbooAssessableKeyed = mbooSupplierRateTaxIncluded = false;
        mstrExistingPurchaseNo.clear();
        mintPriceBasedOn = mintPriceOption = 0;
        mlngTaxCode = 0;
        mlngPurchaseAccountCode = mlngSupplierAccountCode = 0;
        dtpSupplierInvoiceDate->setDate(QDate::currentDate());
        for (QLineEdit* e : {txtExiseDutyPercentage, txtExiseDutyAmount, txtCessPercentage, txtCessAmount,
                             txtSHEPercentage, txtSHEAmount})
            e->setText(QStringLiteral("0"));
        {
            // The entry type goes back to a purchase; its number is taken once, below.
            const QSignalBlocker quiet(cmbPurchaseEntryType);
            cmbPurchaseEntryType->setCurrentIndex(0);
        }
        cmbBranchName->setEnabled(false);
        mbooExciseInclusive = mbooVATInclusive = false;
        cmbPurchaseBasedOn->setCurrentIndex(0);
        // The stock rows of a bill are locked only inside its save, so an abandoned bill holds none.
        mlngItemCode = 0;
        lvwGodownItems->Clear();
        mbooSaved = false;
        dtpExpiryDate->setDate(QDate::currentDate());
        Clear_Fields();
        lvwItemDetails->Clear();
        modTax::Tax_Grid_Align(*grdTax, *grdDeductions);
        modTax::Load_Default_ChargesPercentage(*grdTax, *grdDeductions, 4);
        Load_cmbFYear();
        Load_Branch();
        dtpPurchaseDate->setFocus();
        mlngVATCategoryCode = 55;
        if (GetData(QStringLiteral("VATCATEGORY"), QStringLiteral("VATCategoryCode"), 55)) {
            txtVATCategoryName->setText(gstrSearchName.trimmed());
            txtVATCategoryID->setText(gstrSearchID.trimmed());
            mlngVATCategoryCode = glngSearchCode;
        }
        {
            const QSignalBlocker quiet(cmbPurchaseTaxType);
            cmbPurchaseTaxType->setCurrentIndex(0);
        }
        cmbItemType->setCurrentIndex(0);
        cmbPurchaseExiseType->setCurrentIndex(0);
        mbooLineEdit = false;
        txtItemRefNo->setEnabled(true);
        txtItemName->setEnabled(true);
        btnItemAdd->setText(QStringLiteral("&Add"));
        btnItemRemove->setEnabled(false);
        mbooVATPurchase = true;
        mbooExciseSupplier = false;
        setMode(Mode::New);
    });
}

void frmPurchase::btnExit_Click() {
    run(QStringLiteral("btnExit_Click"), [&] { closeDocument(true, QStringLiteral("Are you sure to Exit ?")); });
}

void frmPurchase::cmbPurchaseEntryType_Click() {
    run(QStringLiteral("cmbPurchaseEntryType_Click"), [&] {
        const bool transfer = branchTransfer();
        cmbBranchName->setEnabled(transfer);
        if (Tag != QLatin1String("0"))
            return;
        txtPurchaseNo->setText(Next_PurchaseNo());
        if (transfer) {
            cmbBranchName->setFocusPolicy(Qt::StrongFocus);
            cmbPurchaseBasedOn->setCurrentIndex(4);
        }
    });
}

void frmPurchase::cmbPurchaseTaxType_Click() {
    run(QStringLiteral("cmbPurchaseTaxType_Click"), [&] {
        if (mlngSupplierCode == 0) {
            const QSignalBlocker quiet(cmbPurchaseTaxType);
            cmbPurchaseTaxType->setCurrentIndex(0);
            return;
        }
        const int position = cmbPurchaseTaxType->currentIndex();
        mbooNoTax = position == 0 || position == 3;
        if (mbooNoTax) {
            const QSignalBlocker quiet(cmbTaxPercentage);
            cmbTaxPercentage->clear();
            cmbTaxPercentage->addItem(QStringLiteral("No Tax"), 0);
            cmbTaxPercentage->setCurrentIndex(0);
        } else {
            Restore_TaxPercentage(mbooVATPurchase ? 1 : 2);
        }
    });
}

void frmPurchase::cmbPurchaseTaxType_GotFocus() {
    if (mlngSupplierCode == 0) {
        const QSignalBlocker quiet(cmbPurchaseTaxType);
        cmbPurchaseTaxType->setCurrentIndex(0);
    }
    warnLinesInList(QStringLiteral("cmbPurchaseTaxType_GotFocus"));
}

void frmPurchase::cmbPurchaseTaxType_LostFocus() {
    run(QStringLiteral("cmbPurchaseTaxType_LostFocus"), [&] {
        const int position = cmbPurchaseTaxType->currentIndex();
        const bool toCst = mbooVATPurchase && position >= 2;
        const bool toVat = !mbooVATPurchase && position == 1;
        if (!toCst && !toVat)
            return;
        mbooVATPurchase = toVat;
        Restore_TaxPercentage(mbooVATPurchase ? 1 : 2);
        if (mlngItemCode > 0 && !mbooLineEdit)
            Restore_Item();
    });
}

// The tax and excise of the lines follow the types they were keyed under: a change is only warned of.
void frmPurchase::warnLinesInList(const QString& procedure) {
    run(procedure, [&] {
        if (lvwItem->count() > 0)
            tell(QStringLiteral("Can't Change,Item Are In List"), ui::Icon::Information);
    });
}

void frmPurchase::cmbPurchaseExiseType_LostFocus() { warnLinesInList(QStringLiteral("cmbPurchaseExiseType_LostFocus")); }
void frmPurchase::cmbPurchaseTaxType_DropDown() { warnLinesInList(QStringLiteral("cmbPurchaseTaxType_DropDown")); }
void frmPurchase::cmbPurchaseExiseType_DropDown() { warnLinesInList(QStringLiteral("cmbPurchaseExiseType_DropDown")); }

void frmPurchase::cmbTaxPercentage_Click() {
    run(QStringLiteral("cmbTaxPercentage_Click"), [&] {
        const QString text = cmbTaxPercentage->currentText();
        if (cmbTaxPercentage->currentIndex() < 0 || text.trimmed() == QLatin1String("No Tax"))
            return;
        mlngTaxCode = cmbTaxPercentage->currentData().toInt();
        // The line's own percentage only under item-wise tax; without it the bill's tax grid carries the tax.
        if (mbooItemWiseTax)
            txtTaxPrecentage->setText(text.mid(text.indexOf(QLatin1Char('-')) + 1));
    });
}

void frmPurchase::dtpPurchaseDate_LostFocus() {
    run(QStringLiteral("dtpPurchaseDate_LostFocus"), [&] {
        if (mstrEntryMode == QLatin1String("A"))
            btnDelete->setEnabled(false);
        if (chkDateFinYearRange(dtpPurchaseDate))
            return;
        tell(QStringLiteral("Please enter the date in this financial year range"), ui::Icon::Critical);
        dtpPurchaseDate->setFocus();
    });
}

void frmPurchase::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [&] {
        if (!plugins.save)
            return;
        mbooSaved = false;
        if (!plugins.save())
            return;
        // The save has cleared the window for the next bill, a new one: it stays in mode "A", so that
        // it takes a number of its own and overwrites no bill.
        mbooSaved = true;
    });
}
