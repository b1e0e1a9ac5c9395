// The invoice window's controls, created in their tab order, and their places on a 1366x768
// screen: the header, the entry strip, the line grid, the tax and deduction grids with the
// totals, and the buttons.
#include "sales/invoice/frmSales.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using quillora::narrow;
using quillora::ui::FlexGrid;

namespace {

// A row of captions and controls in a row of the grid.
void addRow(QGridLayout* g, int row, std::initializer_list<std::pair<const char*, QWidget*>> cells) {
    g->addWidget(quillora::captionRow(cells), row, 0);
}

QWidget* rowOf(std::initializer_list<QWidget*> widgets) {
    auto* holder = new QWidget;
    auto* h = new QHBoxLayout(holder);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    for (QWidget* w : widgets)
        h->addWidget(w);
    return holder;
}

} // namespace

void frmSales::buildControls() {
    cmbSalesEntryType = makeCombo("cmbSalesEntryType", {{"Sales Entry", 1}, {"Goods Issue Entry", 2},
                                                        {"Stock Adjust Entry", 3}, {"Branch Transfer", 4},
                                                        {"DC Entry", 5}});
    cmbBranchName = makeCombo("cmbBranchName");
    cmbSalesType = makeCombo("cmbSalesType");
    cmbSalesTaxType = makeCombo("cmbSalesTaxType", {{"[None]", 0}, {"VAT Sales", 1}, {"CST Sales", 2},
                                                    {"100% EOU", 3}, {"Export", 4}});
    cmbSalesExciseType = makeCombo("cmbSalesExciseType", {{"No Excise", 0}, {"Excise Duty", 1}});
    txtSalesNo = makeEdit("txtSalesNo", QStringLiteral("Invoice Number"), QStringLiteral("0"));
    cmdSaleSearch = makeButton("cmdSaleSearch", QStringLiteral("..."));
    dtpSalesDate = makeDate("dtpSalesDate", QStringLiteral("Invoice Date"));
    txtCustRefName = makeEdit("txtCustRefName", QStringLiteral("Customer ID"));
    txtCustomer = makeEdit("txtCustomer", QStringLiteral("Customer Name"));
    cmdNewCustomerAdd = makeButton("cmdNewCustomerAdd", QStringLiteral("+"), QStringLiteral("New Customer"));
    cmdCustomerSearch = makeButton("cmdCustomerSearch", QStringLiteral("..."));
    cmdCustomerClear = makeButton("cmdCustomerClear", QStringLiteral("X"));
    cmdArea = makeButton("cmdArea", QStringLiteral("Area"));
    cmbDespatchAddressCode = makeCombo("cmbDespatchAddressCode");
    txtSalesManID = makeEdit("txtSalesManID", QStringLiteral("Salesman ID"));
    txtSalesManName = makeEdit("txtSalesManName", QStringLiteral("Salesman Name"));
    cmdNewSalesManAdd = makeButton("cmdNewSalesManAdd", QStringLiteral("+"));
    cmdSalesManSearch = makeButton("cmdSalesManSearch", QStringLiteral("..."));
    cmdSalesManClear = makeButton("cmdSalesManClear", QStringLiteral("X"));
    cmbBasedOn = makeCombo("cmbBasedOn", {{"None", 0}, {"Delivery Challan", 1}, {"Complaint Entry", 2},
                                          {"Quotation Entry", 3}, {"Order Acceptance", 4}});
    cmbBasedOnFinYear = makeCombo("cmbBasedOnFinYear");
    txtBasedOnNumber = makeEdit("txtBasedOnNumber");
    Command1 = makeButton("Command1", QStringLiteral("..."));
    Command2 = makeButton("Command2", QStringLiteral("X"));
    txtCustomerOrderNo = makeEdit("txtCustomerOrderNo");
    dtpCustomerOrderDate = makeDate("dtpCustomerOrderDate");
    txtDeliveryMode = makeEdit("txtDeliveryMode");
    txtPaymentTerms = makeEdit("txtPaymentTerms");
    txtCreditDays = makeEdit("txtCreditDays", {}, QStringLiteral("0"));

    cmbItemType = makeCombo("cmbItemType", {{"Billable", 1}, {"Free", 2}});
    txtItemRefNo = makeEdit("txtItemRefNo", QStringLiteral("Item ID"));
    txtItemName = makeEdit("txtItemName", QStringLiteral("Product Name"));
    cmdNewItemAdd = makeButton("cmdNewItemAdd", QStringLiteral("+"));
    cmdItemSearch = makeButton("cmdItemSearch", QStringLiteral("..."));
    cmdItemclear = makeButton("cmdItemclear", QStringLiteral("X"));
    btnItemNotes = makeButton("btnItemNotes", QStringLiteral("N"), QStringLiteral("Notes about the Product (or) Item"));
    // The batch (and its expiry) is chosen before the quantity; Enter passes over them for an item
    // that has none, whose boxes are disabled.
    txtBatchNo = makeEdit("txtBatchNo");
    dtpExpiryDate = makeDate("dtpExpiryDate");
    dtpExpiryDate->setDisplayFormat(QStringLiteral("MMM-yyyy"));
    txtItemQuantity = makeEdit("txtItemQuantity", {}, QStringLiteral("0"));
    txtItemRate = makeEdit("txtItemRate", {}, QStringLiteral("0.00"));
    txtTaxPrecentage = makeEdit("txtTaxPrecentage", {}, QStringLiteral("0.00"));
    txtTaxValue = makeEdit("txtTaxValue", {}, QStringLiteral("0.00"));
    txtDiscountPercent = makeEdit("txtDiscountPercent", {}, QStringLiteral("0.00"));
    txtDiscountValue = makeEdit("txtDiscountValue", {}, QStringLiteral("0.00"));
    fraExiseDuty = new QGroupBox(QStringLiteral("Excise"), body());
    fraExiseDuty->setObjectName(QStringLiteral("fraExiseDuty"));
    txtExiseDutyPercentage = makeEdit("txtExiseDutyPercentage", {}, QStringLiteral("0"));
    txtExiseDutyAmount = makeEdit("txtExiseDutyAmount", {}, QStringLiteral("0"));
    txtCessPercentage = makeEdit("txtCessPercentage", {}, QStringLiteral("0"));
    txtCessAmount = makeEdit("txtCessAmount", {}, QStringLiteral("0"));
    txtSHEPercentage = makeEdit("txtSHEPercentage", {}, QStringLiteral("0"));
    txtSHEAmount = makeEdit("txtSHEAmount", {}, QStringLiteral("0"));
    txtItemValue = makeEdit("txtItemValue", {}, QStringLiteral("0.00"));
    btnItemAdd = makeButton("btnItemAdd", QStringLiteral("&Add"));
    btnItemRemove = makeButton("btnItemRemove", QStringLiteral("R&emove"));
    txtReoundedOfDifferrenceAmount = makeEdit("txtReoundedOfDifferrenceAmount", {}, QStringLiteral("0"));
    btnSave = makeButton("btnSave", QStringLiteral("&Save"));
    btnNew = makeButton("btnNew", QStringLiteral("&New"));
    btnRemove = makeButton("btnRemove", QStringLiteral("&Delete"));
    btnPrint = makeButton("btnPrint", QStringLiteral("&Print"));
    cmdPreview = makeButton("cmdPreview", QStringLiteral("&Preview"));
    btnExit = makeButton("btnExit", QStringLiteral("&Close"));

    grdItem = makeGrid("grdItem");
    grdTax = makeGrid("grdTax");
    grdDeductions = makeGrid("grdDeductions");
    grdRemovedItems = makeGrid("grdRemovedItems");
    grdRemovedItems->hide();
    grdBatch = makeGrid("grdBatch");
    grdBatch->hide();
    txtGrid = makeEdit("txtGrid");
    txtGrid->hide();

    fraArea = new QGroupBox(QStringLiteral("Area"), body());
    fraArea->setObjectName(QStringLiteral("fraArea"));
    txtAreaId = makeEdit("txtAreaId");
    txtAreaName = makeEdit("txtAreaName");
    cmdAreaSearch = makeButton("cmdAreaSearch", QStringLiteral("..."));
    cmdAreaClear = makeButton("cmdAreaClear", QStringLiteral("X"));
    cmdAreaOk = makeButton("cmdAreaOk", QStringLiteral("Ok"));
    txtOfferCardID = makeEdit("txtOfferCardID");
    txtOfferCardName = makeEdit("txtOfferCardName");
    cmdSearchOfferCard = makeButton("cmdSearchOfferCard", QStringLiteral("..."));
    cmdClearOfferCard = makeButton("cmdClearOfferCard", QStringLiteral("X"));
    txtDocumentThrough = makeEdit("txtDocumentThrough");
    cmbWarrantyType = makeCombo("cmbWarrantyType");
    txtGuranateeInMonths = makeEdit("txtGuranateeInMonths", {}, QStringLiteral("0"));
    txtItemNotes = makeEdit("txtItemNotes");
    txtQuotationNo = makeEdit("txtQuotationNo");
    cmbQuotationFinYear = makeCombo("cmbQuotationFinYear");
    cmdQuotationSearch = makeButton("cmdQuotationSearch", QStringLiteral("..."));
    cmdClearQuotation = makeButton("cmdClearQuotation", QStringLiteral("X"));
    txtOrderNo = makeEdit("txtOrderNo");
    cmbOrderFinYear = makeCombo("cmbOrderFinYear");
    cmdOrderNoSearch = makeButton("cmdOrderNoSearch", QStringLiteral("..."));
    cmdClearOrderNo = makeButton("cmdClearOrderNo", QStringLiteral("X"));
    txtOurDCNumber = makeEdit("txtOurDCNumber");
    cmbDCFinYear = makeCombo("cmbDCFinYear");
    cmdDCSearch = makeButton("cmdDCSearch", QStringLiteral("..."));
    cmdDCClear = makeButton("cmdDCClear", QStringLiteral("X"));
    txtVATCategoryID = makeEdit("txtVATCategoryID");
    txtVATCategoryName = makeEdit("txtVATCategoryName");
    cmdVATCategoryInsert = makeButton("cmdVATCategoryInsert", QStringLiteral("..."));
    cmdVATCategoryClear = makeButton("cmdVATCategoryClear", QStringLiteral("X"));
    cmdAddVat = makeButton("cmdAddVat", QStringLiteral("+"));
    fraAssessabeDetails = new QGroupBox(QStringLiteral("Assessable Value"), body());
    fraAssessabeDetails->setObjectName(QStringLiteral("fraAssessabeDetails"));
    txtItemAssessableAmount = makeEdit("txtItemAssessableAmount", {}, QStringLiteral("0"));
    txtItemAssessableRate = makeEdit("txtItemAssessableRate", {}, QStringLiteral("0"));
    txtActualRate = makeEdit("txtActualRate", {}, QStringLiteral("0"));
    txtArrivedRate = makeEdit("txtArrivedRate", {}, QStringLiteral("0"));
    cmbDCBillable = makeCombo("cmbDCBillable", {{"Yes", 1}, {"No", 0}});
    cmbDCReturnable = makeCombo("cmbDCReturnable", {{"Yes", 1}, {"No", 0}});
    cmbTaxPercentage = makeCombo("cmbTaxPercentage");

    lblDespatchAddressLine01 = makeLabel("lblDespatchAddressLine01");
    lblDespatchAddressLine02 = makeLabel("lblDespatchAddressLine02");
    lblDespatchAddressLine03 = makeLabel("lblDespatchAddressLine03");
    lblUOM = makeLabel("lblUOM");
    lblCurrentStk = makeLabel("lblCurrentStk", QStringLiteral("0"));
    lblprice = makeLabel("lblprice");
    lblRateWise = makeLabel("lblRateWise");
    lblExiseSupplier = makeLabel("lblExiseSupplier", QStringLiteral("0"));
    lblExiseSupplier->hide();
    for (QLabel** l : {&lblItemTotalValue, &lblTaxAmount, &lblChargesAmount, &lblDeductionAmount, &lblTotalAmount,
                       &lblTotalNetAmount})
        *l = new QLabel(body());
    lblItemTotalValue->setObjectName(QStringLiteral("lblItemTotalValue"));
    lblTaxAmount->setObjectName(QStringLiteral("lblTaxAmount"));
    lblChargesAmount->setObjectName(QStringLiteral("lblChargesAmount"));
    lblDeductionAmount->setObjectName(QStringLiteral("lblDeductionAmount"));
    lblTotalAmount->setObjectName(QStringLiteral("lblTotalAmount"));
    lblTotalNetAmount->setObjectName(QStringLiteral("lblTotalNetAmount"));
    lblNetAmount = makeLabel("lblNetAmount", QStringLiteral("0.00"));
    lblPreviousBillNo = makeLabel("lblPreviousBillNo");
    lblBillAmount = makeLabel("lblBillAmount");
    lblSalesTypeGodown = makeLabel("lblSalesTypeGodown", QStringLiteral("1"));
    lblSalesTypeGodown->hide();
    lblRateMode = makeLabel("lblRateMode", QStringLiteral("1"));
    lblRateMode->hide();

    const modSales::LineLists lists = modSales::Make_LineLists(body());
    lvwDupItem = lists.lvwDupItem;
    lvwRemovedDupItem = lists.lvwRemovedDupItem;
    lvwGodownItems = lists.lvwGodownItems;
    lvwItemDetails = lists.lvwItemDetails;
    lvwFreeItemInfo = lists.lvwFreeItemInfo;
    lvwRemovedFreeItemInfo = lists.lvwRemovedFreeItemInfo;
    lvwRate = lists.lvwRate;
}

void frmSales::layoutControls() {
    narrow({txtSalesNo, txtCustRefName, txtSalesManID, txtVATCategoryID, txtOfferCardID, txtAreaId, txtBasedOnNumber,
            txtOrderNo, txtQuotationNo, txtOurDCNumber, txtCustomerOrderNo, txtCreditDays, txtItemRefNo},
           110);
    narrow({cmdSaleSearch, cmdCustomerSearch, cmdCustomerClear, cmdNewCustomerAdd, cmdSalesManSearch, cmdSalesManClear,
            cmdNewSalesManAdd, cmdVATCategoryInsert, cmdVATCategoryClear, cmdAddVat, cmdSearchOfferCard,
            cmdClearOfferCard, Command1, Command2, cmdOrderNoSearch, cmdClearOrderNo, cmdQuotationSearch,
            cmdClearQuotation, cmdDCSearch, cmdDCClear, cmdNewItemAdd, cmdItemSearch, cmdItemclear, btnItemNotes,
            cmdAreaSearch, cmdAreaClear},
           26);
    narrow({txtCustomer, txtSalesManName, txtVATCategoryName, txtOfferCardName, txtAreaName, txtItemName}, 220);
    narrow({lblDespatchAddressLine01, lblDespatchAddressLine02, lblDespatchAddressLine03, txtDeliveryMode,
            txtPaymentTerms, txtDocumentThrough, txtItemNotes, cmbDespatchAddressCode, cmbBranchName, cmbSalesType},
           140);
    narrow({txtItemQuantity, txtItemRate, txtTaxPrecentage, txtTaxValue, txtDiscountPercent, txtDiscountValue,
            txtItemValue, txtGuranateeInMonths, txtExiseDutyPercentage, txtExiseDutyAmount, txtCessPercentage,
            txtCessAmount, txtSHEPercentage, txtSHEAmount, txtItemAssessableAmount, txtItemAssessableRate,
            txtActualRate, txtArrivedRate, cmbDCBillable, cmbDCReturnable, cmbOrderFinYear, cmbQuotationFinYear,
            cmbDCFinYear, cmbBasedOnFinYear},
           90);

    auto* header = new QGroupBox(body());
    auto* h = new QGridLayout(header);
    h->setContentsMargins(4, 2, 4, 2);
    h->setVerticalSpacing(2);
    addRow(h, 0, {{"Entry", cmbSalesEntryType}, {"Branch", cmbBranchName}, {"Type", cmbSalesType},
                  {"Tax", cmbSalesTaxType}, {"Excise", cmbSalesExciseType},
                  {"Invoice No", rowOf({txtSalesNo, cmdSaleSearch})}, {"Date", dtpSalesDate}});
    addRow(h, 1, {{"Customer", rowOf({txtCustRefName, txtCustomer, cmdNewCustomerAdd, cmdCustomerSearch,
                                      cmdCustomerClear, cmdArea})},
                  {"Despatch", cmbDespatchAddressCode},
                  {nullptr, rowOf({lblDespatchAddressLine01, lblDespatchAddressLine02, lblDespatchAddressLine03})},
                  {nullptr, fraArea}});
    auto* area = new QHBoxLayout(fraArea);
    area->setContentsMargins(2, 0, 2, 0);
    for (QWidget* w : {static_cast<QWidget*>(txtAreaId), static_cast<QWidget*>(txtAreaName),
                       static_cast<QWidget*>(cmdAreaSearch), static_cast<QWidget*>(cmdAreaClear),
                       static_cast<QWidget*>(cmdAreaOk)})
        area->addWidget(w);
    fraArea->hide();
    addRow(h, 2, {{"Salesman", rowOf({txtSalesManID, txtSalesManName, cmdNewSalesManAdd, cmdSalesManSearch,
                                      cmdSalesManClear})},
                  {"VAT Cat.", rowOf({txtVATCategoryID, txtVATCategoryName, cmdVATCategoryInsert, cmdVATCategoryClear,
                                      cmdAddVat})},
                  {"Offer Card", rowOf({txtOfferCardID, txtOfferCardName, cmdSearchOfferCard, cmdClearOfferCard})}});
    addRow(h, 3, {{"Based On", rowOf({cmbBasedOn, cmbBasedOnFinYear, txtBasedOnNumber, Command1, Command2})},
                  {"Order", rowOf({txtOrderNo, cmbOrderFinYear, cmdOrderNoSearch, cmdClearOrderNo})},
                  {"Quotation", rowOf({txtQuotationNo, cmbQuotationFinYear, cmdQuotationSearch, cmdClearQuotation})},
                  {"Our DC", rowOf({txtOurDCNumber, cmbDCFinYear, cmdDCSearch, cmdDCClear})}});
    addRow(h, 4, {{"Cust. Order", rowOf({txtCustomerOrderNo, dtpCustomerOrderDate})},
                  {"Delivery", txtDeliveryMode}, {"Payment", rowOf({txtPaymentTerms, new QLabel(QStringLiteral("Days")),
                                                                    txtCreditDays})},
                  {"Through", txtDocumentThrough},
                  {"DC Billable", rowOf({cmbDCBillable, new QLabel(QStringLiteral("Returnable")), cmbDCReturnable})}});

    auto* strip = new QGroupBox(body());
    auto* s = new QGridLayout(strip);
    s->setContentsMargins(4, 2, 4, 2);
    s->setVerticalSpacing(2);
    addRow(s, 0, {{"Type", cmbItemType},
                  {"Item", rowOf({txtItemRefNo, txtItemName, cmdNewItemAdd, cmdItemSearch, cmdItemclear, btnItemNotes,
                                  lblUOM})},
                  {"Batch", rowOf({txtBatchNo, dtpExpiryDate})}, {"Notes", txtItemNotes},
                  {"Warranty", rowOf({cmbWarrantyType, txtGuranateeInMonths})}});
    addRow(s, 1, {{"Qty", txtItemQuantity}, {"Rate", rowOf({txtItemRate, lblRateWise})},
                  {"Tax", rowOf({cmbTaxPercentage, txtTaxPrecentage, txtTaxValue})},
                  {"Disc.", rowOf({txtDiscountPercent, txtDiscountValue})}, {"Value", txtItemValue},
                  {nullptr, rowOf({btnItemAdd, btnItemRemove, new QLabel(QStringLiteral("Stock")), lblCurrentStk,
                                   lblprice})}});
    auto* excise = new QHBoxLayout(fraExiseDuty);
    excise->setContentsMargins(2, 0, 2, 0);
    for (QWidget* w : {txtExiseDutyPercentage, txtExiseDutyAmount, txtCessPercentage, txtCessAmount, txtSHEPercentage,
                       txtSHEAmount})
        excise->addWidget(w);
    auto* assessable = new QHBoxLayout(fraAssessabeDetails);
    assessable->setContentsMargins(2, 0, 2, 0);
    for (QWidget* w : {txtItemAssessableAmount, txtItemAssessableRate, txtActualRate, txtArrivedRate})
        assessable->addWidget(w);
    s->addWidget(fraExiseDuty, 2, 0, 1, 6);
    s->addWidget(fraAssessabeDetails, 2, 6, 1, 6);
    fraExiseDuty->hide();
    fraAssessabeDetails->hide();

    auto* totals = new QWidget(body());
    auto* t = new QHBoxLayout(totals);
    t->setContentsMargins(0, 0, 0, 0);
    grdTax->setMaximumHeight(110);
    grdDeductions->setMaximumHeight(110);
    t->addWidget(grdTax, 3);
    t->addWidget(grdDeductions, 1);
    auto* figures = new QGridLayout;
    addRow(figures, 0, {{"Product Total Value", lblItemTotalValue}, {"Charges Amount", lblChargesAmount}});
    addRow(figures, 1, {{"Deductions", lblDeductionAmount}, {"Tax", lblTaxAmount}});
    addRow(figures, 2, {{"Sales Amount", lblTotalAmount}, {"Total Amount", lblTotalNetAmount}});
    addRow(figures, 3, {{"Rounded off", txtReoundedOfDifferrenceAmount}, {"Net", lblNetAmount}});
    txtReoundedOfDifferrenceAmount->setMaximumWidth(90);
    for (QLabel* l : {lblItemTotalValue, lblChargesAmount, lblDeductionAmount, lblTaxAmount, lblTotalAmount,
                      lblTotalNetAmount, lblNetAmount}) {
        l->setMinimumWidth(90);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    QFont big = lblNetAmount->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    lblNetAmount->setFont(big);
    t->addLayout(figures, 3);

    auto* buttons = rowOf({lblPreviousBillNo, lblBillAmount, btnNew, btnSave, btnRemove, btnPrint, cmdPreview, btnExit});
    buttons->setParent(body());
    layoutDocument(header, strip, grdItem, totals, buttons);
    lvwRate->setParent(body());
    lvwRate->setGeometry(420, 260, 460, 160);
    grdBatch->setGeometry(300, 260, 600, 160);
}
