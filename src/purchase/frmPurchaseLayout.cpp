// The purchase window's controls, created in their tab order, and their places on a 1366x768
// screen: the header (what the bill is, whose bill, its terms), the entry strip (the item, its lot,
// quantity and price, then its discount and tax, then its excise duties), the line list, the tax and
// deduction grids with the totals, and the buttons.
#include "purchase/frmPurchase.h"

#include "core/Public_Dec.h"
#include "sales/common/modSales.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QWidget* purchasePair(std::initializer_list<QWidget*> widgets) {
    auto* holder = new QWidget;
    auto* h = new QHBoxLayout(holder);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    for (QWidget* w : widgets)
        h->addWidget(w);
    return holder;
}

} // namespace

void frmPurchase::buildControls() {
    // ---- header, in the order the operator fills it ----
    cmbPurchaseEntryType = makeCombo("cmbPurchaseEntryType", {{"Purchase Entry", 1}, {"Goods Inward Entry", 2},
                                                              {"Stock Adjust Entry", 3}, {"Branch Transfer", 4},
                                                              {"Opening Stock Entry", 7}});
    cmbBranchName = makeCombo("cmbBranchName");
    cmbPurchaseTaxType = makeCombo("cmbPurchaseTaxType", {{"[None]", 0}, {"VAT Purchase", 1}, {"CST Purchase", 2},
                                                          {"100% EOU", 3}, {"Import", 4}});
    cmbPurchaseExiseType = makeCombo("cmbPurchaseExiseType", {{"[None]", 0}, {"Excise Duty", 1}});
    txtPurchaseNo = makeEdit("txtPurchaseNo", QStringLiteral("Purchase Number"));
    dtpPurchaseDate = makeDate("dtpPurchaseDate", QStringLiteral("Purchase Date"));
    cmbPurchaseBasedOn = makeCombo("cmbPurchaseBasedOn", {{"[None]", 0}, {"PO Based", 1}, {"Complaint Based", 2},
                                                          {"Purchase Return Based", 3}, {"Branch Transfer Sales", 0}});
    txtSuppRefName = makeEdit("txtSuppRefName", QStringLiteral("Supplier ID (F2 to search)"));
    txtSupplier = makeEdit("txtSupplier", QStringLiteral("Supplier Name"));
    btnSearchSupplier = makeButton("btnSearchSupplier", QStringLiteral("..."), QStringLiteral("Search for Supplier"));
    btnSupplierID = makeButton("btnSupplierID", QStringLiteral("X"), QStringLiteral("Clear the Supplier"));
    btnSupplierAdd = makeButton("btnSupplierAdd", QStringLiteral("+"), QStringLiteral("New Supplier (Insert)"));
    cmbBasedOnFinYear = makeCombo("cmbBasedOnFinYear");
    txtPurchaseBasedOnNumber = makeEdit("txtPurchaseBasedOnNumber", QStringLiteral("Based On Number"));
    cmdSupplierRefSearch = makeButton("cmdSupplierRefSearch", QStringLiteral("..."));
    cmdSupplierRefClear = makeButton("cmdSupplierRefClear", QStringLiteral("X"));
    txtSupplierInvoiceNo = makeEdit("txtSupplierInvoiceNo", QStringLiteral("Supplier's Bill Number"));
    cmdSuppBillNo = makeButton("cmdSuppBillNo", QStringLiteral("..."));
    btnSearchPNO = makeButton("btnSearchPNO", QStringLiteral("..."));
    dtpSupplierInvoiceDate = makeDate("dtpSupplierInvoiceDate", QStringLiteral("Supplier's Bill Date"));
    txtCreditDays = makeEdit("txtCreditDays", QStringLiteral("Credit Days"), QStringLiteral("0"));
    dtpFinalDate = makeDate("dtpFinalDate", QStringLiteral("Due Date"));
    txtVATCategoryID = makeEdit("txtVATCategoryID", QStringLiteral("VAT Category (F2 to search)"));
    txtVATCategoryName = makeEdit("txtVATCategoryName");
    cmdVATCategoryInsert = makeButton("cmdVATCategoryInsert", QStringLiteral("..."));
    cmdVATCategoryClear = makeButton("cmdVATCategoryClear", QStringLiteral("X"));

    // ---- entry strip: the item and its lot, quantity and price, discount and tax ----
    txtItemRefNo = makeEdit("txtItemRefNo", QStringLiteral("Item ID (F2 to search)"));
    cmbItemType = makeCombo("cmbItemType", {{"Billable", 1}, {"Free", 2}});
    txtBatchNo = makeEdit("txtBatchNo");
    dtpExpiryDate = makeDate("dtpExpiryDate", QStringLiteral("Expiry Date"));
    dtpExpiryDate->setDisplayFormat(QStringLiteral("MMM-yyyy"));
    txtItemQuantity = makeEdit("txtItemQuantity", QStringLiteral("Quantity"), QStringLiteral("1"));
    txtItemRate = makeEdit("txtItemRate", QStringLiteral("Purchase Rate"), QStringLiteral("0.00"));
    txtDiscountPercent = makeEdit("txtDiscountPercent", QStringLiteral("Discount %"), QStringLiteral("0.00"));
    txtDiscountValue = makeEdit("txtDiscountValue", QStringLiteral("Discount Value"), QStringLiteral("0.00"));
    cmbTaxPercentage = makeCombo("cmbTaxPercentage");
    txtTaxPrecentage = makeEdit("txtTaxPrecentage", QStringLiteral("Tax %"), QStringLiteral("0.00"));
    txtTaxValue = makeEdit("txtTaxValue", QStringLiteral("Tax Value"), QStringLiteral("0.00"));
    txtSaleRate = makeEdit("txtSaleRate", QStringLiteral("Sale Rate"), QStringLiteral("0.00"));
    txtMRPPrice = makeEdit("txtMRPPrice", QStringLiteral("MRP"), QStringLiteral("0.00"));
    txtDealerprice = makeEdit("txtDealerprice", QStringLiteral("Dealer Price"), QStringLiteral("0.00"));
    // the excise duties of the line, shown on an excise bill
    txtExiseDutyPercentage = makeEdit("txtExiseDutyPercentage", QStringLiteral("Excise Duty %"), QStringLiteral("0"));
    txtExiseDutyAmount = makeEdit("txtExiseDutyAmount", QStringLiteral("Excise Duty"), QStringLiteral("0"));
    txtCessPercentage = makeEdit("txtCessPercentage", QStringLiteral("Cess %"), QStringLiteral("0"));
    txtCessAmount = makeEdit("txtCessAmount", QStringLiteral("Cess"), QStringLiteral("0"));
    txtSHEPercentage = makeEdit("txtSHEPercentage", QStringLiteral("SHE Cess %"), QStringLiteral("0"));
    txtSHEAmount = makeEdit("txtSHEAmount", QStringLiteral("SHE Cess"), QStringLiteral("0"));
    txtItemAssessableRate = makeEdit("txtItemAssessableRate", QStringLiteral("Assessable Rate"), QStringLiteral("0"));
    txtItemAssessableAmount = makeEdit("txtItemAssessableAmount", QStringLiteral("Assessable Amount"), QStringLiteral("0"));
    txtSupplierRGRefNo = makeEdit("txtSupplierRGRefNo", QStringLiteral("Supplier RG Ref. No"));
    txtRGPageNo = makeEdit("txtRGPageNo", QStringLiteral("RG Page No"));
    btnItemAdd = makeButton("btnItemAdd", QStringLiteral("&Add"));
    txtItemName = makeEdit("txtItemName", QStringLiteral("Item Name"));
    btnItemRemove = makeButton("btnItemRemove", QStringLiteral("Re&move"));
    btnItemNotes = makeButton("btnItemNotes", QStringLiteral("N"), QStringLiteral("Notes about the Item"));
    cmdNewItemAdd = makeButton("cmdNewItemAdd", QStringLiteral("+"), QStringLiteral("New Item"));
    cmdItemSearch = makeButton("cmdItemSearch", QStringLiteral("..."));
    cmdItemclear = makeButton("cmdItemclear", QStringLiteral("X"));
    txtItemValue = makeEdit("txtItemValue", QStringLiteral("Value"), QStringLiteral("0.00"));
    txtActualRate = makeEdit("txtActualRate", QStringLiteral("Actual Rate"), QStringLiteral("0"));
    txtArrivedRate = makeEdit("txtArrivedRate", QStringLiteral("Arrived Rate"), QStringLiteral("0"));
    txtItemNotes = makeEdit("txtItemNotes");
    txtItemNotes->hide();
    // the manufacturer's excise details of a line bought from a dealer
    fraExiseDuty = new QGroupBox(QStringLiteral("Manufacturer Details"), body());
    fraExiseDuty->setObjectName(QStringLiteral("fraExiseDuty"));
    txtMFName = makeEdit("txtMFName", QStringLiteral("Manufacturer Name"));
    txtMFAddress = makeEdit("txtMFAddress", QStringLiteral("Manufacturer Address"));
    txtMFExiseRegisterNumber = makeEdit("txtMFExiseRegisterNumber", QStringLiteral("Excise Register Number"));
    txtMFExiseRange = makeEdit("txtMFExiseRange", QStringLiteral("Excise Range"));
    txtMFExiseDivisionNumber = makeEdit("txtMFExiseDivisionNumber", QStringLiteral("Excise Division"));
    txtMFExiseCollectRate = makeEdit("txtMFExiseCollectRate", QStringLiteral("Excise Collectrate"));
    txtMFEccNumber = makeEdit("txtMFEccNumber", QStringLiteral("ECC Number"));
    txtMFExiseRangeAddress = makeEdit("txtMFExiseRangeAddress", QStringLiteral("Excise Range Address"));
    txtMFInvoiceNo = makeEdit("txtMFInvoiceNo", QStringLiteral("Manufacturer's Invoice No"));
    dtpMFInvoiceDate = makeDate("dtpMFInvoiceDate", QStringLiteral("Manufacturer's Invoice Date"));

    // ---- lines, grids, totals, buttons ----
    lvwItem = new quillora::ui::ListView(body());
    lvwItem->setObjectName(QStringLiteral("lvwItem"));
    grdTax = makeGrid("grdTax");
    grdDeductions = makeGrid("grdDeductions");
    txtGrid = makeEdit("txtGrid");
    txtGrid->hide();
    txtReoundedOfDifferrenceAmount = makeEdit("txtReoundedOfDifferrenceAmount", QStringLiteral("Ctrl+R"),
                                              QStringLiteral("0.00"));
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QStringLiteral("F3"));
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("F10"));
    btnDelete = makeButton("btnDelete", QStringLiteral("&Delete"));
    btnPrint = makeButton("btnPrint", QStringLiteral("&Print"));
    cmdPreview = makeButton("cmdPreview", QStringLiteral("&Preview"));
    btnExit = makeButton("btnExit", QStringLiteral("&Close"));

    lblUOM = makeLabel("lblUOM");
    lblCurrentStk = makeLabel("lblCurrentStk", QStringLiteral("0.00"));
    lblBatchNo = makeLabel("lblBatchNo",
                           Public_Dec::gBatchNoLabel.isEmpty() ? QStringLiteral("Batch") : Public_Dec::gBatchNoLabel);
    lblExpiryDateLabel = makeLabel("lblExpiryDateLabel", QStringLiteral("Expiry"));
    lblTaxPercentage = makeLabel("lblTaxPercentage", QStringLiteral("Tax %"));
    lblTaxValue = makeLabel("lblTaxValue", QStringLiteral("Tax"));
    lblItemTotalValue = makeLabel("lblItemTotalValue", QStringLiteral("0.00"));
    lblDeductionAmount = makeLabel("lblDeductionAmount", QStringLiteral("0.00"));
    lblTotalAmount = makeLabel("lblTotalAmount", QStringLiteral("0.00"));
    lblChargesAmount = makeLabel("lblChargesAmount", QStringLiteral("0.00"));
    lblTaxAmount = makeLabel("lblTaxAmount", QStringLiteral("0.00"));
    lblTotalNetAmount = makeLabel("lblTotalNetAmount", QStringLiteral("0.00"));
    lblNetAmount = makeLabel("lblNetAmount", QStringLiteral("0.00"));

    const modSales::LineLists lists = modSales::Make_LineLists(body());
    lvwGodownItems = lists.lvwGodownItems;
    lvwItemDetails = lists.lvwItemDetails;
    for (QWidget* unused : std::initializer_list<QWidget*>{lists.lvwDupItem, lists.lvwRemovedDupItem,
                                                            lists.lvwFreeItemInfo, lists.lvwRemovedFreeItemInfo,
                                                            lists.lvwRate})
        delete unused;
    lvwRemovedItems = new quillora::ui::ListView(body());
    lvwRemovedItems->setObjectName(QStringLiteral("lvwRemovedItems"));
    for (const char* h : {"ItemCode", "BatchNo", "Qnty", "Exp.Date"})
        lvwRemovedItems->addColumnHeader(QLatin1String(h), 900);
    lvwRemovedItems->hide();

    // The small buttons beside the boxes are clicked, not stepped through with Enter.
    for (QPushButton* b : {btnSearchPNO, btnSearchSupplier, btnSupplierID, btnSupplierAdd, cmdSupplierRefSearch,
                           cmdSupplierRefClear, cmdSuppBillNo, cmdVATCategoryInsert, cmdVATCategoryClear, cmdNewItemAdd,
                           cmdItemSearch, cmdItemclear, btnItemNotes, btnItemRemove})
        b->setFocusPolicy(Qt::ClickFocus);
    // Filled from the master or computed: shown, not stepped through.
    for (QLineEdit* e : {txtSupplier, txtItemName, txtItemValue, txtActualRate, txtArrivedRate})
        e->setFocusPolicy(Qt::ClickFocus);
    txtSupplier->setReadOnly(true);
}

void frmPurchase::layoutControls() {
    quillora::narrow({txtPurchaseNo, txtSuppRefName, txtPurchaseBasedOnNumber, txtSupplierInvoiceNo, txtVATCategoryID,
                   txtItemRefNo, txtBatchNo},
                  110);
    quillora::narrow({btnSearchPNO, btnSearchSupplier, btnSupplierID, btnSupplierAdd, cmdSupplierRefSearch,
                   cmdSupplierRefClear, cmdSuppBillNo, cmdVATCategoryInsert, cmdVATCategoryClear, cmdNewItemAdd,
                   cmdItemSearch, cmdItemclear, btnItemNotes},
                  26);
    quillora::narrow({txtSupplier, txtVATCategoryName, txtItemName}, 230);
    txtVATCategoryName->setMinimumWidth(200);
    quillora::narrow({txtCreditDays, txtItemQuantity, txtItemRate, txtDiscountPercent, txtDiscountValue, txtTaxPrecentage,
                   txtTaxValue, txtSaleRate, txtMRPPrice, txtDealerprice, txtItemValue, txtExiseDutyPercentage,
                   txtExiseDutyAmount, txtCessPercentage, txtCessAmount, txtSHEPercentage, txtSHEAmount,
                   txtItemAssessableRate, txtItemAssessableAmount, txtActualRate, txtArrivedRate, txtSupplierRGRefNo,
                   txtRGPageNo},
                  80);
    quillora::narrow({cmbTaxPercentage, cmbBranchName, cmbBasedOnFinYear}, 130);

    auto* header = new QGroupBox(body());
    auto* h = new QGridLayout(header);
    h->setContentsMargins(4, 2, 4, 2);
    h->setVerticalSpacing(2);
    h->addWidget(quillora::captionRow({{"Entry", cmbPurchaseEntryType}, {"From Branch", cmbBranchName},
                              {"Tax", cmbPurchaseTaxType}, {"Excise", cmbPurchaseExiseType},
                              {"Purchase No", purchasePair({txtPurchaseNo, btnSearchPNO})}, {"Date", dtpPurchaseDate}}),
                 0, 0);
    h->addWidget(quillora::captionRow({{"Based On", cmbPurchaseBasedOn},
                              {"Supplier", purchasePair({txtSuppRefName, txtSupplier, btnSearchSupplier, btnSupplierID,
                                                         btnSupplierAdd})},
                              {"Year", cmbBasedOnFinYear},
                              {"Number", purchasePair({txtPurchaseBasedOnNumber, cmdSupplierRefSearch,
                                                       cmdSupplierRefClear})}}),
                 1, 0);
    h->addWidget(quillora::captionRow({{"Supplier Bill No", purchasePair({txtSupplierInvoiceNo, cmdSuppBillNo})},
                              {"Bill Date", dtpSupplierInvoiceDate}, {"Credit Days", txtCreditDays},
                              {"Due Date", dtpFinalDate},
                              {"VAT Category", purchasePair({txtVATCategoryID, txtVATCategoryName, cmdVATCategoryInsert,
                                                             cmdVATCategoryClear})}}),
                 2, 0);

    auto* strip = new QGroupBox(body());
    auto* s = new QGridLayout(strip);
    s->setContentsMargins(4, 2, 4, 2);
    s->setVerticalSpacing(2);
    s->addWidget(quillora::captionRow({{"Item", purchasePair({txtItemRefNo, txtItemName, cmdNewItemAdd, cmdItemSearch,
                                                     cmdItemclear, btnItemNotes})},
                              {"Type", cmbItemType}, {nullptr, lblBatchNo}, {nullptr, txtBatchNo},
                              {nullptr, lblExpiryDateLabel}, {nullptr, dtpExpiryDate}, {"Stock", lblCurrentStk}}),
                 0, 0);
    s->addWidget(quillora::captionRow({{"Qty", purchasePair({txtItemQuantity, lblUOM})}, {"Rate", txtItemRate},
                              {"Disc %", txtDiscountPercent}, {"Disc", txtDiscountValue}, {nullptr, cmbTaxPercentage},
                              {nullptr, lblTaxPercentage}, {nullptr, txtTaxPrecentage}, {nullptr, lblTaxValue},
                              {nullptr, txtTaxValue}, {"Value", txtItemValue}}),
                 1, 0);
    s->addWidget(quillora::captionRow({{"Sale Rate", txtSaleRate}, {"MRP", txtMRPPrice}, {"Dealer", txtDealerprice},
                              {"Actual", txtActualRate}, {"Arrived", txtArrivedRate},
                              {nullptr, purchasePair({btnItemAdd, btnItemRemove})}}),
                 2, 0);
    auto* duties = quillora::captionRow({{"Excise %", txtExiseDutyPercentage}, {nullptr, txtExiseDutyAmount},
                                {"Cess %", txtCessPercentage}, {nullptr, txtCessAmount}, {"SHE %", txtSHEPercentage},
                                {nullptr, txtSHEAmount}, {"Assessable", txtItemAssessableRate},
                                {nullptr, txtItemAssessableAmount}, {"RG Ref", txtSupplierRGRefNo},
                                {"Page", txtRGPageNo}});
    duties->setObjectName(QStringLiteral("fraDuties"));
    duties->hide();
    s->addWidget(duties, 3, 0);
    auto* mf = new QGridLayout(fraExiseDuty);
    mf->setContentsMargins(4, 0, 4, 0);
    mf->setVerticalSpacing(1);
    mf->addWidget(quillora::captionRow({{"Name", txtMFName}, {"Address", txtMFAddress}, {"Regn No", txtMFExiseRegisterNumber},
                               {"Range", txtMFExiseRange}, {"Division", txtMFExiseDivisionNumber}}),
                  0, 0);
    mf->addWidget(quillora::captionRow({{"Collectrate", txtMFExiseCollectRate}, {"ECC No", txtMFEccNumber},
                               {"Range Address", txtMFExiseRangeAddress}, {"Invoice No", txtMFInvoiceNo},
                               {"Date", dtpMFInvoiceDate}}),
                  1, 0);
    s->addWidget(fraExiseDuty, 4, 0);
    fraExiseDuty->hide();

    auto* totals = new QWidget(body());
    auto* t = new QHBoxLayout(totals);
    t->setContentsMargins(0, 0, 0, 0);
    grdTax->setMaximumHeight(110);
    grdDeductions->setMaximumHeight(110);
    t->addWidget(grdTax, 3);
    t->addWidget(grdDeductions, 2);
    auto* figures = new QGridLayout;
    const auto figure = [&](int row, int column, const char* caption, QWidget* w) {
        figures->addWidget(new QLabel(QLatin1String(caption)), row, column * 2);
        figures->addWidget(w, row, column * 2 + 1);
    };
    figure(0, 0, "Product Total Value", lblItemTotalValue);
    figure(1, 0, "Deductions", lblDeductionAmount);
    figure(2, 0, "Total Amount", lblTotalAmount);
    figure(3, 0, "Charges", lblChargesAmount);
    figure(0, 1, "Tax", lblTaxAmount);
    figure(1, 1, "Total Net Amount", lblTotalNetAmount);
    figure(2, 1, "Rounded off", txtReoundedOfDifferrenceAmount);
    figure(3, 1, "Net Amount", lblNetAmount);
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

    auto* buttons = purchasePair({btnNew, btnSave, btnDelete, btnPrint, cmdPreview, btnExit});
    buttons->setParent(body());
    layoutDocument(header, strip, lvwItem, totals, buttons);
    lvwGodownItems->setParent(body());
    lvwItemDetails->setParent(body());
    lvwGodownItems->setGeometry(20, 330, 600, 150);
    lvwItemDetails->setGeometry(640, 330, 600, 150);
}
