// The counter bill window's controls, created in their tab order, and their places on a 1366x768
// screen: the header, the entry strip, the bill grid, the totals beside the tender, and the
// buttons. The fields the operator never sees are made hidden; the save and the line procedures
// read and write them.
#include "sales/counter/frmSalesPOS.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using quillora::captionRow;
using quillora::narrow;

void frmSalesPOS::buildControls() {
    lblCompany = makeLabel("lblCompany");
    lblTime = makeLabel("lblTime");
    tmrTime = new QTimer(this);
    tmrTime->setObjectName(QStringLiteral("tmrTime"));
    cmbSalesType = makeCombo("cmbSalesType");
    txtSalesNo = makeEdit("txtSalesNo", QStringLiteral("Bill Number"));
    cmdSaleSearch = makeButton("cmdSaleSearch", QStringLiteral("..."), QStringLiteral("Open a saved bill"));
    dtpSalesDate = makeDate("dtpSalesDate");
    txtCustRefName = makeEdit("txtCustRefName", QStringLiteral("Customer Reference"));
    txtCustomer = makeEdit("txtCustomer");
    cmdNewCustomerAdd = makeButton("cmdNewCustomerAdd", QStringLiteral("+"));
    cmdCustomerSearch = makeButton("cmdCustomerSearch", QStringLiteral("..."));
    cmdCustomerClear = makeButton("cmdCustomerClear", QStringLiteral("X"), QStringLiteral("Clear ID & Name"));
    // ---- strip ----
    txtItemRefNo = makeEdit("txtItemRefNo");
    txtItemName = makeEdit("txtItemName");
    cmdItemClear = makeButton("cmdItemClear", QStringLiteral("X"), QStringLiteral("Clear ID & Name"));
    txtItemQuantity = makeEdit("txtItemQuantity", {}, QStringLiteral("1"));
    txtItemRate = makeEdit("txtItemRate", {}, QStringLiteral("0.00"));
    txtTaxPrecentage = makeEdit("txtTaxPrecentage", {}, QStringLiteral("0.00"));
    txtDiscountPercent = makeEdit("txtDiscountPercent", {}, QStringLiteral("0.00"));
    txtDiscountValue = makeEdit("txtDiscountValue", {}, QStringLiteral("0.00"));
    txtItemValue = makeEdit("txtItemValue", {}, QStringLiteral("0.00"));
    btnItemAdd = makeButton("btnItemAdd", QStringLiteral("&Add"));
    btnItemRemove = makeButton("btnItemRemove", QStringLiteral("Re&move"));
    lblUOM = makeLabel("lblUOM");
    lblCurrentStk = makeLabel("lblCurrentStk", QStringLiteral("0.00"));
    // ---- salesman, reminder, despatch ----
    txtSalesManID = makeEdit("txtSalesManID");
    txtSalesmanName = makeEdit("txtSalesmanName");
    cmdSalesManSearch = makeButton("cmdSalesManSearch", QStringLiteral("..."));
    cmdSalesManClear = makeButton("cmdSalesManClear", QStringLiteral("X"), QStringLiteral("Clear ID & Name"));
    // ---- totals and tender ----
    txtSalesDiscountPercent = makeEdit("txtSalesDiscountPercent", QStringLiteral("Sales Discount Percent"),
                                       QStringLiteral("0"));
    txtSalesDiscount = makeEdit("txtSalesDiscount", QStringLiteral("Sales Discount Value"), QStringLiteral("0"));
    txtReceivedAmount = makeEdit("txtReceivedAmount", QStringLiteral("Received Amount"), QStringLiteral("0.00"));
    txtBalanceAmt = makeEdit("txtBalanceAmt", QStringLiteral("Balance Amount"), QStringLiteral("0.00"));
    cmbBankName = makeCombo("cmbBankName");
    txtCreditCardNo = makeEdit("txtCreditCardNo");
    txtCardHolderName = makeEdit("txtCardHolderName");
    txtBankName = makeEdit("txtBankName");
    txtCreditCardAmount = makeEdit("txtCreditCardAmount", {}, QStringLiteral("0.00"));
    txtCashReceived = makeEdit("txtCashReceived", {}, QStringLiteral("0.00"));
    lblToPay = makeLabel("lblToPay", QStringLiteral("0.00"));
    lblItemTotalValue = makeLabel("lblItemTotalValue");
    lblTotalNetAmount = makeLabel("lblTotalNetAmount");
    lblPreviousBillAmount = makeLabel("lblPreviousBillAmount", QStringLiteral("0.00"));
    lblNextReminderDate = makeLabel("lblNextReminderDate", QStringLiteral("Next Reminder Date"));
    dtpNextReminderDate = makeDate("dtpNextReminderDate");
    txtDespatchAddress01 = makeEdit("txtDespatchAddress01");
    txtDespatchAddress02 = makeEdit("txtDespatchAddress02");
    txtDespatchAddress03 = makeEdit("txtDespatchAddress03");
    txtDespatchAddress04 = makeEdit("txtDespatchAddress04");
    btnNew = makeButton("btnNew", QStringLiteral("&New"));
    btnSave = makeButton("btnSave", QStringLiteral("&Save"));
    btnRemove = makeButton("btnRemove", QStringLiteral("&Delete"));
    btnPrint = makeButton("btnPrint", QStringLiteral("&Print"), QStringLiteral("Click here to Print"));
    btnExit = makeButton("btnExit", QStringLiteral("&Close"));
    grdItem = makeGrid("grdItem");
    grdTax = makeGrid("grdTax");

    // ---- never shown: what the save stores and the line procedures carry ----
    txtOurDCNumber = makeEdit("txtOurDCNumber", QStringLiteral("DC Number"));
    cmbBasedOn = makeCombo("cmbBasedOn", {{"None", 0}, {"Delivery Challan", 1}, {"Complaint Entry", 2},
                                          {"Quotation Entry", 3}, {"Order Acceptance", 4}});
    txtBasedOnNumber = makeEdit("txtBasedOnNumber");
    txtPaymentTerms = makeEdit("txtPaymentTerms", QStringLiteral("Payment terms"));
    txtDeliveryMode = makeEdit("txtDeliveryMode", QStringLiteral("Mode of Delivery"));
    txtCreditDays = makeEdit("txtCreditDays", {}, QStringLiteral("0"));
    cmbSalesTaxType = makeCombo("cmbSalesTaxType", {{"[None]", 0}, {"VAT Sales", 1}, {"CST Sales", 2}, {"100% EOU", 3}});
    cmbSalesExciseType = makeCombo("cmbSalesExciseType", {{"No Excise", 0}, {"Excise Duty", 1}});
    cmbSalesEntryType = makeCombo("cmbSalesEntryType", {{"Sales Entry", 1}, {"Goods Issue Entry", 2},
                                                        {"Stock Adjust Entry", 3}, {"Branch Transfer", 4},
                                                        {"DC Entry", 5}});
    cmbItemType = makeCombo("cmbItemType", {{"Billable", 1}, {"Free", 2}});
    cmbBranchName = makeCombo("cmbBranchName");
    cmbWarrantyType = makeCombo("cmbWarrantyType");
    cmbDCBillable = makeCombo("cmbDCBillable", {{"Yes", 1}, {"No", 0}});
    cmbDCReturnable = makeCombo("cmbDCReturnable", {{"Yes", 1}, {"No", 0}});
    cmbBasedOnFinYear = makeCombo("cmbBasedOnFinYear");
    txtBatchNo = makeEdit("txtBatchNo");
    dtpExpiryDate = makeDate("dtpExpiryDate");
    dtpExpiryDate->setDisplayFormat(QStringLiteral("MMM-yyyy"));
    txtTaxValue = makeEdit("txtTaxValue", {}, QStringLiteral("0.00"));
    txtItemNotes = makeEdit("txtItemNotes");
    txtExiseDutyPercentage = makeEdit("txtExiseDutyPercentage", {}, QStringLiteral("0"));
    txtExiseDutyAmount = makeEdit("txtExiseDutyAmount", {}, QStringLiteral("0"));
    txtCessPercentage = makeEdit("txtCessPercentage", {}, QStringLiteral("0"));
    txtCessAmount = makeEdit("txtCessAmount", {}, QStringLiteral("0"));
    txtSHEPercentage = makeEdit("txtSHEPercentage", {}, QStringLiteral("0"));
    txtSHEAmount = makeEdit("txtSHEAmount", {}, QStringLiteral("0"));
    txtActualRate = makeEdit("txtActualRate", {}, QStringLiteral("0"));
    txtArrivedRate = makeEdit("txtArrivedRate", {}, QStringLiteral("0"));
    txtItemAssessableAmount = makeEdit("txtItemAssessableAmount", {}, QStringLiteral("0"));
    txtItemAssessableRate = makeEdit("txtItemAssessableRate", {}, QStringLiteral("0"));
    txtGrid = makeEdit("txtGrid");
    txtReoundedOfDifferrenceAmount = makeEdit("txtReoundedOfDifferrenceAmount", {}, QStringLiteral("0"));
    cmdPreview = makeButton("cmdPreview", QStringLiteral("&Preview"));
    lblRateWise = makeLabel("lblRateWise");
    lblPreviousBillNo = makeLabel("lblPreviousBillNo");
    lblExiseSupplier = makeLabel("lblExiseSupplier", QStringLiteral("0"));
    lblTotalAmount = makeLabel("lblTotalAmount");
    lblprice = makeLabel("lblprice");
    lblSalesTypeGodown = makeLabel("lblSalesTypeGodown", QStringLiteral("1"));
    lblRateMode = makeLabel("lblRateMode", QStringLiteral("1"));
    lblBillAmount = makeLabel("lblBillAmount");
    lblNetAmount = makeLabel("lblNetAmount", QStringLiteral("0.00"));
    lblTaxAmount = makeLabel("lblTaxAmount");
    lblChargesAmount = makeLabel("lblChargesAmount");
    lblDeductionAmount = makeLabel("lblDeductionAmount");
    lblCustOutStanding = makeLabel("lblCustOutStanding");
    grdDeductions = makeGrid("grdDeductions");
    grdRemovedItems = makeGrid("grdRemovedItems");
    grdBatch = makeGrid("grdBatch");
    for (QWidget* w : std::initializer_list<QWidget*>{
             txtOurDCNumber, cmbBasedOn, txtBasedOnNumber, txtPaymentTerms, txtDeliveryMode, txtCreditDays,
             cmbSalesTaxType, cmbSalesExciseType, cmbSalesEntryType, cmbItemType, cmbBranchName, cmbWarrantyType,
             cmbDCBillable, cmbDCReturnable, txtTaxValue, txtItemNotes,
             txtExiseDutyPercentage, txtExiseDutyAmount, txtCessPercentage, txtCessAmount, txtSHEPercentage,
             txtSHEAmount, txtActualRate, txtArrivedRate, txtItemAssessableAmount, txtItemAssessableRate, txtGrid,
             txtReoundedOfDifferrenceAmount, cmdPreview, lblRateWise, lblPreviousBillNo, lblExiseSupplier,
             lblTotalAmount, lblprice, lblSalesTypeGodown, lblRateMode, lblBillAmount, lblNetAmount, lblTaxAmount,
             lblChargesAmount, lblDeductionAmount, lblCustOutStanding, grdDeductions, grdRemovedItems, grdBatch})
        w->hide();

    const modSales::LineLists lists = modSales::Make_LineLists(body());
    lvwDupItem = lists.lvwDupItem;
    lvwRemovedDupItem = lists.lvwRemovedDupItem;
    lvwGodownItems = lists.lvwGodownItems;
    lvwItemDetails = lists.lvwItemDetails;
    lvwFreeItemInfo = lists.lvwFreeItemInfo;
    lvwRemovedFreeItemInfo = lists.lvwRemovedFreeItemInfo;
    lvwRate = lists.lvwRate;
    // ---- the exchange panel, hidden until Ctrl+E ----
    fraExchange = new QGroupBox(QStringLiteral("Exchange Details"), body());
    fraExchange->setObjectName(QStringLiteral("fraExchange"));
    txtSalesNumber = makeEdit("txtSalesNumber");
    cmdSearchExSalesNumber = makeButton("cmdSearchExSalesNumber", QStringLiteral("..."));
    lblSalesDate = makeLabel("lblSalesDate");
    txtExItemID = makeEdit("txtExItemID");
    txtExItemName = makeEdit("txtExItemName");
    txtExItemQuantity = makeEdit("txtExItemQuantity", {}, QStringLiteral("1"));
    txtExItemRate = makeEdit("txtExItemRate", {}, QStringLiteral("0.00"));
    txtExItemRate->setReadOnly(true); // goods come back at the rate they were sold at
    txtExItemValue = makeEdit("txtExItemValue", {}, QStringLiteral("0.00"));
    txtExItemValue->setReadOnly(true);
    cmdExAddItem = makeButton("cmdExAddItem", QStringLiteral("Add"));
    cmdExRemoveItem = makeButton("cmdExRemoveItem", QStringLiteral("Remove"));
    cmdExOk = makeButton("cmdExOk", QStringLiteral("&Ok"));
    lblExNetAmount = makeLabel("lblExNetAmount", QStringLiteral("0.00"));
    grdExchange = makeGrid("grdExchange");
    txtExchangeAmount = makeEdit("txtExchangeAmount", {}, QStringLiteral("0.00"));
    txtExchangeAmount->setReadOnly(true);
    // Enter walks the strip from the item to the quantity, the rate and Add; the other boxes are
    // reached with the mouse or the window's keys.
    for (QWidget* w : std::initializer_list<QWidget*>{cmdSaleSearch, txtItemName, cmdItemClear, txtTaxPrecentage,
                                                      txtDiscountPercent, txtDiscountValue, txtItemValue, btnItemRemove,
                                                      txtBalanceAmt, cmbBasedOnFinYear, cmdSearchExSalesNumber,
                                                      txtExItemName, txtExItemValue, cmdExRemoveItem,
                                                      txtExchangeAmount})
        w->setFocusPolicy(Qt::ClickFocus);
}

void frmSalesPOS::layoutControls() {
    narrow({txtSalesNo, txtCustRefName, txtSalesManID, txtItemRefNo}, 120);
    narrow({txtBatchNo, dtpExpiryDate}, 90);
    narrow({cmdSaleSearch, cmdNewCustomerAdd, cmdCustomerSearch, cmdCustomerClear, cmdSalesManSearch,
              cmdSalesManClear, cmdItemClear},
             26);
    narrow({txtItemQuantity, txtItemRate, txtTaxPrecentage, txtDiscountPercent, txtDiscountValue, txtItemValue,
              txtSalesDiscountPercent, txtSalesDiscount},
             90);
    QFont big = lblCompany->font();
    big.setPointSize(big.pointSize() + 4);
    big.setBold(true);
    lblCompany->setFont(big);
    lblTime->setFont(big);

    auto* header = new QGroupBox(body());
    auto* h = new QGridLayout(header);
    h->setContentsMargins(4, 2, 4, 2);
    h->setVerticalSpacing(2);
    h->addWidget(captionRow({{nullptr, lblCompany}, {"Type", cmbSalesType}, {"Bill No", txtSalesNo},
                          {nullptr, cmdSaleSearch}, {"Date", dtpSalesDate}, {nullptr, lblTime}}),
                 0, 0);
    h->addWidget(captionRow({{"Customer", txtCustRefName}, {nullptr, txtCustomer}, {nullptr, cmdNewCustomerAdd},
                             {nullptr, cmdCustomerSearch}, {nullptr, cmdCustomerClear}, {"Salesman", txtSalesManID},
                             {nullptr, txtSalesmanName}, {nullptr, cmdSalesManSearch}, {nullptr, cmdSalesManClear},
                             {nullptr, lblNextReminderDate}, {nullptr, dtpNextReminderDate}}),
                 1, 0);
    h->addWidget(captionRow({{"Despatch Address", txtDespatchAddress01}, {nullptr, txtDespatchAddress02},
                             {nullptr, txtDespatchAddress03}, {nullptr, txtDespatchAddress04}}),
                 2, 0);

    auto* strip = new QGroupBox(body());
    auto* s = new QHBoxLayout(strip);
    s->setContentsMargins(4, 2, 4, 2);
    s->addWidget(captionRow({{"Item", txtItemRefNo}, {nullptr, txtItemName}, {nullptr, cmdItemClear},
                          {nullptr, lblUOM}, {nullptr, txtBatchNo}, {nullptr, dtpExpiryDate},
                          {"Qty", txtItemQuantity}, {"Rate", txtItemRate},
                          {"Tax%", txtTaxPrecentage}, {"Disc%", txtDiscountPercent}, {"Disc", txtDiscountValue},
                          {"Value", txtItemValue}, {nullptr, btnItemAdd}, {nullptr, btnItemRemove},
                          {"Stock", lblCurrentStk}}));
    auto* entry = new QWidget(body());
    auto* e = new QVBoxLayout(entry);
    e->setContentsMargins(0, 0, 0, 0);
    e->setSpacing(2);
    e->addWidget(strip);
    e->addWidget(fraExchange);
    auto* x = new QGridLayout(fraExchange);
    x->setContentsMargins(4, 2, 4, 2);
    x->setVerticalSpacing(2);
    x->addWidget(captionRow({{"Fin Year", cmbBasedOnFinYear}, {"Sales No", txtSalesNumber},
                             {nullptr, cmdSearchExSalesNumber}, {"Sales Date", lblSalesDate},
                             {"Value", lblExNetAmount}}),
                 0, 0);
    x->addWidget(captionRow({{"Product ID", txtExItemID}, {nullptr, txtExItemName}, {"Quantity", txtExItemQuantity},
                             {"Rate", txtExItemRate}, {"Value", txtExItemValue}, {nullptr, cmdExAddItem},
                             {nullptr, cmdExRemoveItem}, {nullptr, cmdExOk}}),
                 1, 0);
    grdExchange->setMaximumHeight(90);
    x->addWidget(grdExchange, 2, 0);
    narrow({txtSalesNumber, txtExItemID}, 120);
    narrow({txtExItemQuantity, txtExItemRate, txtExItemValue, txtExchangeAmount}, 90);
    narrow({cmdSearchExSalesNumber}, 26);
    fraExchange->hide();

    auto* totals = new QWidget(body());
    auto* t = new QHBoxLayout(totals);
    t->setContentsMargins(0, 0, 0, 0);
    grdTax->setMaximumHeight(110);
    grdTax->hide();
    t->addWidget(grdTax, 2);
    auto* figures = new QGroupBox(body());
    auto* f = new QGridLayout(figures);
    f->setContentsMargins(4, 2, 4, 2);
    f->setVerticalSpacing(2);
    f->addWidget(captionRow({{"Item Total", lblItemTotalValue}, {"Discount %", txtSalesDiscountPercent},
                             {"Discount", txtSalesDiscount}}),
                 0, 0);
    f->addWidget(captionRow({{"Exchange", txtExchangeAmount}}), 1, 0);
    f->addWidget(captionRow({{"Total", lblTotalNetAmount}, {"Previous Bill", lblPreviousBillAmount}}), 2, 0);
    QFont total = lblTotalNetAmount->font();
    total.setPointSize(total.pointSize() + 6);
    total.setBold(true);
    lblTotalNetAmount->setFont(total);
    for (QLabel* l : {lblItemTotalValue, lblTotalNetAmount, lblPreviousBillAmount, lblToPay})
        l->setMinimumWidth(90);
    t->addWidget(figures, 2);
    auto* tender = new QGroupBox(body());
    auto* g = new QGridLayout(tender);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(2);
    g->addWidget(captionRow({{"Received", txtReceivedAmount}, {"Balance", txtBalanceAmt}, {"Bank Name", cmbBankName}}),
                 0, 0);
    g->addWidget(captionRow({{"Card Number", txtCreditCardNo}, {"Holder Name", txtCardHolderName},
                             {"Bank Name", txtBankName}}),
                 1, 0);
    g->addWidget(captionRow({{"Card Amount", txtCreditCardAmount}, {"Currency Received", txtCashReceived},
                             {"Balance to pay", lblToPay}}),
                 2, 0);
    narrow({txtReceivedAmount, txtBalanceAmt, txtCreditCardAmount, txtCashReceived}, 100);
    narrow({txtCreditCardNo, txtCardHolderName, txtBankName, cmbBankName}, 140);
    t->addWidget(tender, 3);

    auto* buttons = captionRow({{nullptr, btnNew}, {nullptr, btnSave}, {nullptr, btnRemove}, {nullptr, btnPrint},
                                {nullptr, btnExit}});
    buttons->setParent(body());
    layoutDocument(header, entry, grdItem, totals, buttons);
    lvwRate->setParent(body());
    lvwRate->setGeometry(420, 150, 460, 160);
}
