// The invoice window's start-up, a new invoice, the invoice number and date, the plugged-in
// save and print, and closing.
#include "sales/invoice/frmSales.h"

#include "core/DateChecks.h"
#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "numbering/modGenCoding.h"
#include "platform/ui/Prompts.h"
#include "sales/common/modTax.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace ui = quillora::ui;

frmSales::frmSales(QWidget* parent)
    : SalesDocumentWindow(QStringLiteral("frmSales"), QStringLiteral("Sales"), Options{false}, parent) {
    buildControls();
    layoutControls();
    wireEvents();
    installKeys();
    Form_Load();
    installSave();
    installPrint();
    installLoad();
    installDrafts();
}

bool frmSales::ask(const QString& text) {
    return ui::MsgBox(text, ui::Buttons::YesNo, ui::Icon::Question, windowTitle()) == ui::Answer::Yes;
}

void frmSales::focusAndSelect(QWidget* box) {
    if (!box->isEnabled())
        return;
    box->setFocus();
    selectAllLater(box);
}

void frmSales::Form_Load() {
    run(QStringLiteral("Form_Load"), [&] {
        if (plugins.deleteDrafts)
            plugins.deleteDrafts();
        mstrGodownCode.clear();
        mbooMasterPriceMode = false;
        mlngGodownCode = mlngDraftMode = 0;
        mbooRateWise = mbooLotPopupUsed = mbooRateEntered = false;
        gbooLotsPicked = false;
        mlngPriceBasedOn = mlngPriceOption = 0;
        mbooCustTaxForm = false;
        lblRateWise->clear();
        cmbDCBillable->setCurrentIndex(0);
        cmbDCReturnable->setCurrentIndex(0);
        cmbItemType->setCurrentIndex(0);
        Tag = QStringLiteral("0");
        cmbBasedOn->setCurrentIndex(0);
        gbooSalesFormLoaded = true;
        gintCallingScreen = 1;
        dtpSalesDate->setDate(gWorkingDate);
        dtpCustomerOrderDate->setDate(gWorkingDate);
        Set_SoftControls();
        mintSalesNoSeries = 1;
        lblSalesTypeGodown->setText(QStringLiteral("1"));
        mbooVATSale = true;
        mlngCustCode = 0;
        setRateMode(1);
        mlngVATCategoryCode = 2;
        if (GetData(QStringLiteral("VATCATEGORY"), QStringLiteral("VATCategoryCode"), 2)) {
            txtVATCategoryID->setText(gstrSearchID.trimmed());
            txtVATCategoryName->setText(gstrSearchName.trimmed());
        }
        lblExiseSupplier->setProperty("Tag", QString());
        Grid_Align();
        grdBatch_Align();
        cmbItemType->setCurrentIndex(0);
        {
            const QSignalBlocker quiet(cmbSalesType);
            cmbSalesType->clear();
            mlngSalesTypeCode = 1;
            for (auto rs = gADOConnection.query(QStringLiteral(
                     "SELECT SalesTypeCode, SalesTypeName FROM SALESTYPEMASTER ORDER BY SalesTypeCode"));
                 !rs.eof(); rs.moveNext())
                cmbSalesType->addItem(rs.getString("SalesTypeName"), rs.getInt("SalesTypeCode"));
            // The second type is the usual one; a shop with a single type takes that one.
            cmbSalesType->setCurrentIndex(cmbSalesType->count() > 1 ? 1 : cmbSalesType->count() - 1);
            if (cmbSalesType->currentIndex() >= 0)
                mlngSalesTypeCode = cmbSalesType->currentData().toInt();
        }
        txtSalesNo->setText(modGenCoding::Add_SalesNumber(false, mlngSalesTypeCode, false));
        modTax::Tax_Grid_Align(*grdTax, *grdDeductions);
        modTax::Load_Default_ChargesPercentage(*grdTax, *grdDeductions, 1);
        cmbWarrantyType->clear();
        cmbWarrantyType->addItems({QStringLiteral("None"), QStringLiteral("Guarantee"), QStringLiteral("Warrantee")});
        mlngCoStateCode = modGenCoding::Get_CoStateCode();
        Load_cmbFYear();
        Load_Branch();
        Get_ExiseCessSHE_Percentage();
        mbooNoTax = false;
        cmbSalesTaxType->setCurrentIndex(0);
        cmbSalesExciseType->setCurrentIndex(0);
        cmbSalesEntryType->setCurrentIndex(0);
        mintTaxTypeShown = 0;
        txtItemRate->setProperty("Tag", QString());
        txtPaymentTerms->setText(QStringLiteral("30 Days"));
        Restore_TaxPercentage(1);
        Clear_ItemDetails();
    });
}

void frmSales::Set_SoftControls() {
    run(QStringLiteral("Set_SoftControls"), [&] {
        const quillora::SalesSettings s = quillora::ReadSalesSettings();
        mbooAutoBillEntry = s.autoBillEntry;
        mbooLastCustomerSaleRate = s.lastCustomerSaleRate;
        mbooAutoRate = s.autoRate;
        mbooAutoQuantity = s.autoQuantity;
        mbooSalesManYN = s.salesMan;
        mbooSalesManBillwise = s.salesManBillwise;
        mbooAfterSaveAutoPrint = s.afterSaveAutoPrint;
        if (s.rightsRow) {
            mbooSalesEntryDelete = s.entryDelete;
            mbooSalesEntryUpdate = s.entryUpdate;
        }
        // The rate box follows the rate-change right; the administrator keeps it.
        txtItemRate->setEnabled(gUserType == 1 || modSales::Is_Allowed(1, gUserCode));
    });
}

void frmSales::Grid_Align() {
    run(QStringLiteral("Grid_Align"), [&] {
        const int batch = gBatchNumberYN ? 1300 : 0, expiry = gBatchNumberYN && gExpDateYN ? 1400 : 0;
        const std::array<int, 14> widths = {500, 0, 1800, gBatchNumberYN ? 4200 : 6800, 1200, 0, 0, 0, 0, batch, expiry,
                                            1500, 1500, 1500};
        // The removed lines show their item's name wider.
        std::array<int, 14> removed = widths;
        removed[3] = 6000;
        alignLineGrids(widths, removed);
    });
}

void frmSales::grdBatch_Align() {
    run(QStringLiteral("grdBatch_Align"), [&] {
        grdBatch->setRows(1);
        grdBatch->setCols(7);
        const char* const headings[] = {"BatchNo", "Exp.Date", "Quantity", "SalePrice", "MRP", "Dealer", "Serial"};
        for (int c = 0; c < 7; ++c)
            grdBatch->setTextMatrix(0, c, QLatin1String(headings[c]));
    });
}

void frmSales::Load_cmbFYear() {
    run(QStringLiteral("Load_cmbFYear"), [&] {
        for (QComboBox* c : {cmbDCFinYear, cmbQuotationFinYear, cmbOrderFinYear, cmbBasedOnFinYear})
            c->clear();
        for (auto rs = gADOConnection.query(QStringLiteral(
                 "SELECT FinYearCode, FinYearStartDate, FinYearEndDate, CurrentFinYear FROM FINYEARMASTER"));
             !rs.eof(); rs.moveNext()) {
            const QString start = QString::number(rs.getDate("FinYearStartDate").year());
            const QString end = QString::number(rs.getDate("FinYearEndDate").year());
            for (QComboBox* c : {cmbDCFinYear, cmbQuotationFinYear, cmbOrderFinYear, cmbBasedOnFinYear}) {
                c->addItem(start + (c == cmbBasedOnFinYear ? QStringLiteral("-") : QStringLiteral(" - ")) + end,
                           rs.getInt("FinYearCode"));
                if (rs.getInt("CurrentFinYear") == 1)
                    c->setCurrentIndex(c->count() - 1);
            }
        }
    });
}

void frmSales::Load_Branch() {
    run(QStringLiteral("Load_Branch"), [&] {
        cmbBranchName->clear();
        cmbBranchName->addItem(QStringLiteral("None"), 0);
        for (auto rs = gADOConnection.query(
                 QStringLiteral("SELECT BranchCode, BranchName FROM BRANCHMASTER WHERE ActiveStatus = 1"));
             !rs.eof(); rs.moveNext())
            cmbBranchName->addItem(rs.getString("BranchName"), rs.getInt("BranchCode"));
        cmbBranchName->setCurrentIndex(0);
    });
}

void frmSales::Get_ExiseCessSHE_Percentage() {
    run(QStringLiteral("Get_ExiseCessSHE_Percentage"), [&] {
        for (auto rs = gADOConnection.query(QStringLiteral(
                 "SELECT TaxCode, TaxPercentage FROM TAXMASTER WHERE TaxCode IN (1, 2, 3) AND TaxType = 3"));
             !rs.eof(); rs.moveNext()) {
            const int code = rs.getInt("TaxCode");
            (code == 1 ? mdblExciseDutyPercentage : code == 2 ? mdblCessPercentage : mdblSHEPercentage) =
                rs.getDouble("TaxPercentage");
        }
    });
}

void frmSales::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [&] {
        if (plugins.deleteDrafts)
            plugins.deleteDrafts();
        mbooMasterPriceMode = false;
        mstrGodownCode.clear();
        mlngGodownCode = mlngDraftMode = mlngTaxCode = 0;
        mbooCustTaxForm = false;
        mlngPriceBasedOn = mlngPriceOption = 0;
        mbooLotPopupUsed = mbooRateWise = false;
        mintMultiGroupCode = 0;
        mdblLineRate = 0;
        mlngGodownRowsItemCode = mlngSerialRowsItemCode = 0;
        lblRateWise->clear();
        cmbDCBillable->setCurrentIndex(0);
        cmbDCReturnable->setCurrentIndex(0);
        cmbItemType->setCurrentIndex(0);
        lblExiseSupplier->setProperty("Tag", QString());
        lblExiseSupplier->setText(QStringLiteral("0"));
        txtItemRate->setText(QStringLiteral("0.00"));
        txtItemRate->setProperty("Tag", QString());
        for (auto* l : {lvwGodownItems, lvwFreeItemInfo, lvwRemovedFreeItemInfo, lvwDupItem, lvwRemovedDupItem, lvwRate,
                        lvwItemDetails})
            l->Clear();
        lvwRate->hide();
        Grid_Align();
        Tag = QStringLiteral("0");
        setMode(Mode::New);
        btnRemove->setEnabled(false);
        btnPrint->setEnabled(false);
        cmdPreview->setEnabled(false);
        btnSave->setText(QStringLiteral("&Save"));
        lblPreviousBillNo->clear();
        lblBillAmount->setText(QStringLiteral("0.0"));
        mlngSalesManCode = mlngItemCode = gDoctorCode = 0;
        forgetCustomer();
        txtQuotationNo->clear();
        txtCustomer->clear();
        txtCustRefName->clear();
        mlngOfferCardCode = 0;
        txtOfferCardID->clear();
        txtOfferCardName->clear();
        lblNetAmount->setText(QStringLiteral("0.00"));
        mlngVATCategoryCode = 2;
        txtVATCategoryID->clear();
        txtVATCategoryName->clear();
        if (GetData(QStringLiteral("VATCATEGORY"), QStringLiteral("VATCategoryCode"), 2)) {
            txtVATCategoryID->setText(gstrSearchID.trimmed());
            txtVATCategoryName->setText(gstrSearchName.trimmed());
        }
        for (QLabel* l : {lblDespatchAddressLine01, lblDespatchAddressLine02, lblDespatchAddressLine03})
            l->clear();
        cmbDespatchAddressCode->clear();
        txtAreaId->clear();
        txtAreaName->clear();
        dtpSalesDate->setDate(gWorkingDate);
        txtOrderNo->clear();
        Clear_ItemDetails();
        Load_Branch();
        mbooSubFormOpen = false;
        txtSalesManID->clear();
        txtSalesManName->clear();
        txtCustomerOrderNo->clear();
        dtpCustomerOrderDate->setDate(QDate::currentDate());
        for (QLineEdit* e : {txtOurDCNumber, txtDeliveryMode, txtPaymentTerms, txtDocumentThrough})
            e->clear();
        txtCreditDays->setText(QStringLiteral("0"));
        modTax::Load_Default_ChargesPercentage(*grdTax, *grdDeductions, 1);
        for (QLabel* l : {lblItemTotalValue, lblDeductionAmount, lblTotalAmount, lblChargesAmount, lblTaxAmount,
                          lblTotalNetAmount})
            l->clear();
        txtReoundedOfDifferrenceAmount->clear();
        {
            const QSignalBlocker quiet(cmbSalesType);
            cmbSalesType->setCurrentIndex(cmbSalesType->count() > 1 ? 1 : cmbSalesType->count() - 1);
        }
        cmbSalesType_Click();
        cmbBasedOn->setCurrentIndex(0);
        cmbSalesTaxType->setCurrentIndex(0);
        mintTaxTypeShown = 0;
        cmbSalesExciseType->setCurrentIndex(0);
        {
            const QSignalBlocker quiet(cmbSalesEntryType);
            cmbSalesEntryType->setCurrentIndex(0);
        }
        cmbSalesEntryType_Click();
        mbooAskBeforeSave = true;
        txtCustRefName->setEnabled(true);
        txtCustRefName->setFocus();
    });
}

void frmSales::Lost_Focus() {
    run(QStringLiteral("Lost_Focus"), [&] {
        if (txtItemRefNo->text().trimmed().isEmpty())
            txtItemRefNo_LostFocus();
        txtItemQuantity_LostFocus();
        txtItemRate_LostFocus();
    });
}

void frmSales::dtpSalesDate_LostFocus() {
    run(QStringLiteral("dtpSalesDate_LostFocus"), [&] {
        if (chkDateFinYearRange(dtpSalesDate))
            return;
        tell(QStringLiteral("Please enter the date in this financial year range"), ui::Icon::Critical);
        dtpSalesDate->setFocus();
    });
}

bool frmSales::Is_ExistSalesNo() {
    return quillora::guarded(formName(), QStringLiteral("Is_ExistSalesNo"), [&] {
        return gADOConnection
                   .scalar(QStringLiteral("SELECT COUNT(*) FROM SALES WHERE SalesNo = ? AND BranchCode = ?"
                                          " AND FinYearCode = ?"),
                           {txtSalesNo->text().trimmed(), gBranchCode, gFinYearCode})
                   .toInt() > 0;
    }, false);
}

// Leaving the number checks a new invoice's number once, rather than at every key of the item box.
void frmSales::txtSalesNo_LostFocus() {
    run(QStringLiteral("txtSalesNo_LostFocus"), [&] {
        if (mbooSubFormOpen)
            return;
        Lost_Focus();
        if (plugins.loadSaved && plugins.loadSaved(txtSalesNo->text().trimmed()))
            return;
        if (Tag == QLatin1String("0") && Is_ExistSalesNo()) {
            tell(QStringLiteral("This Sales Number Already Exist In Sales"), ui::Icon::Information);
            focusAndSelect(txtSalesNo);
        }
    });
}

bool frmSales::btnSave_Click() {
    return quillora::guarded(formName(), QStringLiteral("btnSave_Click"), [&] {
        mlngDraftMode = 0;
        return plugins.save && plugins.save();
    }, false);
}

void frmSales::btnPrint_Click() {
    run(QStringLiteral("btnPrint_Click"), [&] {
        if (plugins.print)
            plugins.print();
    });
}

void frmSales::cmdPreview_Click() {
    run(QStringLiteral("cmdPreview_Click"), [&] {
        if (plugins.preview)
            plugins.preview();
    });
}

void frmSales::btnExit_Click() {
    run(QStringLiteral("btnExit_Click"), [&] {
        if (plugins.deleteDrafts)
            plugins.deleteDrafts();
        closeDocument(true, QStringLiteral("Are you sure to Exit ?"));
    });
}

void frmSales::documentClosing() {
    if (plugins.deleteDrafts)
        plugins.deleteDrafts();
}
