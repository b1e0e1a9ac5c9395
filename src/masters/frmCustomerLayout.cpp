// The layout of the customer window: its controls, panels, Tab order and the wiring of their events.
#include "masters/frmCustomer.h"
#include "platform/ui/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

using namespace quillora;

namespace {

// The lines of each panel: a label, then its controls; "~text" is a further label on the line.
struct Line {
    const char* label;
    std::initializer_list<const char*> controls;
};
struct Panel {
    const char* heading; // nullptr: none
    int column;          // 0 to 2, left to right
    std::initializer_list<Line> lines;
};
// Three columns, so that the window fits a 1366x768 screen with its buttons in sight.
const Panel kCustomerLayoutPanels[] = {
    {nullptr, 0,
     {{"Group ", {"txtCustGrID", "txtCustGrName"}},
      {"ID && Name", {"txtRefName", "txtName", "btnSearchCustomer", "btnCustomerID"}},
      {"Print Name", {"txtCustomerPrintName"}},
      {"Address", {"txtAdd1"}}, {"", {"txtAdd2"}}, {"", {"txtAdd3"}}, {"", {"txtAdd4"}},
      {"Area ID", {"txtAreaID", "txtAreaName"}},
      {"State ID", {"txtStateID", "txtStateName"}},
      {"Country ID", {"txtCountryId", "txtCountryName"}},
      {"Phone", {"txtPhone", "~Mobile No", "txtMobile"}},
      {"Fax No", {"txtFax"}}, {"E-Mail ID", {"txtEMail"}}, {"Web Site", {"txtWebPage"}}}},
    {"Statutory Information", 1,
     {{"Kind Attn", {"txtKindAttn"}}, {"Designation", {"txtDesgn"}},
      {"Vendor Code", {"txtRange", "~Exise Reg No", "txtExiseRegisterNumber"}},
      {"TIN No", {"txtGST", "~Exise Range", "txtExiseRange"}},
      {"CST No", {"txtCST", "~Exise Div.No", "txtExiseDivisionNumber"}},
      {"PAN No", {"txtPermanentIncomeTaxNumber", "~Ex.Collect Rate", "txtExiseCollectRate"}},
      {"", {"~ECC No", "txtEccNumber"}},
      {"", {"chkRateIncludedTax", "~Exise Range Address", "txtExiseRangeAddress"}},
      {"Tax Type", {"cmbTaxType", "~Excise Type", "cmbExciseType"}},
      {"Tax Form ID", {"txtTaxFormID", "txtTaxFormName"}}}},
    {"Price List Information", 1,
     {{"Price Option", {"cmbPriceOption", "~Price Based On", "cmbPriceBasedOn"}},
      {"Price List", {"txtPriceListID", "txtPriceListName"}},
      {"Discount List", {"txtDiscountID", "txtDiscountName"}}}},
    {"Other Information", 2,
     {{"", {"chkPORequired"}},
      {"Sales Type", {"txtSalesTypeID", "txtSalesTypeName"}},
      {"Credit Limit", {"txtCustCreditLimit", "~Credit Days", "txtCustCreditDays"}},
      {"Cr Limit Msg", {"cmbCreditLimitChecking", "chkAboveCreditLimitCashBillRequired"}},
      {"Billing Status", {"cmbBillingStatus", "chkBillOverDueRequired"}},
      {"Status", {"cmbActiveStatus", "~Allowed Out Standing", "txtNoOfOutStandingBillsAllowed"}},
      {"Logistic ", {"txtLogisticId", "txtLogisticName"}},
      {"Sales Person", {"txtSalesPersonID", "txtSalesPersonName"}}}},
    {"Finance", 1,
     {{"Sales A/c.", {"txtSalesAccountCodeID", "txtSalesAccountName"}},
      {"Customer a/c", {"txtCustomerAccountID", "txtCustomerAccountName"}}}},
    {"Product Information", 2,
     {{"Product ID", {"txtItemID", "txtItemName"}},
      {"Display ID", {"txtCustomerItemID", "txtCustomerItemName", "cmdItemAdd", "cmdItemRemove"}},
      {"", {"lvwCustomerProducts"}}}},
};

// The order in which Tab and Enter move on.
const char* const kTabOrder[] = {
    "txtCustGrID", "txtCustGrName", "txtRefName", "txtName", "txtCustomerPrintName", "txtAdd1", "txtAdd2", "txtAdd3",
    "txtAdd4", "txtAreaID", "txtAreaName", "txtStateID", "txtStateName", "txtCountryId", "txtCountryName", "txtPhone",
    "txtMobile", "txtFax", "txtEMail", "txtWebPage", "txtKindAttn", "txtDesgn", "txtRange", "txtGST", "txtCST",
    "txtPermanentIncomeTaxNumber", "chkRateIncludedTax", "txtExiseRegisterNumber", "txtExiseRange",
    "txtExiseDivisionNumber", "txtExiseCollectRate", "txtEccNumber", "txtExiseRangeAddress", "cmbTaxType",
    "cmbExciseType", "txtTaxFormID", "txtTaxFormName", "cmbPriceOption", "cmbPriceBasedOn", "txtPriceListID",
    "txtPriceListName", "txtDiscountID", "txtDiscountName", "chkPORequired", "txtSalesTypeID", "txtSalesTypeName",
    "txtCustCreditLimit", "txtCustCreditDays", "cmbCreditLimitChecking", "chkAboveCreditLimitCashBillRequired",
    "cmbBillingStatus", "chkBillOverDueRequired", "cmbActiveStatus", "txtNoOfOutStandingBillsAllowed",
    "txtLogisticId", "txtLogisticName", "txtSalesPersonID", "txtSalesPersonName", "txtSalesAccountCodeID",
    "txtSalesAccountName", "txtCustomerAccountID", "txtCustomerAccountName", "txtItemID", "txtItemName",
    "txtCustomerItemID", "txtCustomerItemName", "cmdItemAdd", "lvwCustomerProducts", "btnSave", "btnNew",
    "btnRemove", "btnExit", "cmdMoreAddress"};

// The boxes that select their whole text when entered.
const char* const kSelectOnEntry[] = {
    "txtName", "txtCustomerPrintName", "txtAdd1", "txtAdd2", "txtAdd3", "txtAdd4", "txtPhone", "txtMobile",
    "txtFax", "txtEMail", "txtWebPage", "txtKindAttn", "txtDesgn", "txtRange", "txtGST", "txtCST",
    "txtCustCreditLimit", "txtCustCreditDays", "txtRefName"};

} // namespace

frmCustomer::frmCustomer(QWidget* parent)
    : MasterWindow(QStringLiteral("frmCustomer"), QStringLiteral("Customer"), Options{}, parent) {
    buildControls();
    setModeButtons(btnNew, btnSave, btnRemove);
    connect(btnSave, &QPushButton::clicked, this, &frmCustomer::btnSave_Click);
    connect(btnNew, &QPushButton::clicked, this, &frmCustomer::btnNew_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmCustomer::btnExit_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmCustomer::btnRemove_Click);
    connect(cmdMoreAddress, &QPushButton::clicked, this, &frmCustomer::cmdMoreAddress_Click);
    connect(button("btnSearchCustomer"), &QPushButton::clicked, this, [this] {
        run("btnSearchCustomer_Click", [this] {
            txtRefName_KeyDown();
            txtRefName->setFocus();
        });
    });
    connect(button("btnCustomerID"), &QPushButton::clicked, this, [this] {
        run("btnCustomerID_Click", [this] {
            txtRefName->clear();
            txtName->clear();
            mlngCustCode = 0;
            btnNew_Click();
            txtRefName->setFocus();
        });
    });
    onLostFocus(txtRefName, "txtRefName_LostFocus", [this] { txtRefName_LostFocus(); });
    onLostFocus(txtCustCreditDays, "txtCustCreditDays_LostFocus",
                [this] { creditCheck(txtCustCreditDays, "Invalid Entry - Credit Days", formName()); });
    onLostFocus(txtCustCreditLimit, "txtCustCreditLimit_LostFocus",
                [this] { creditCheck(txtCustCreditLimit, "Invalid value", caption()); });
    for (int i = 1; i <= 4; ++i) {
        QLineEdit* line = box(QStringLiteral("txtAdd%1").arg(i));
        onLostFocus(line, QStringLiteral("txtAdd%1_LostFocus").arg(i), [line] {
            if (!line->text().isEmpty())
                line->setText(line->text().toUpper());
        });
    }
    connect(cmdItemAdd, &QPushButton::clicked, this, &frmCustomer::cmdItemAdd_Click);
    connect(cmdItemRemove, &QPushButton::clicked, this, &frmCustomer::cmdItemRemove_Click);
    connect(lvwCustomerProducts, &QTreeWidget::itemClicked, this, &frmCustomer::lvwCustomerProducts_Click);
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    bindKey(txtRefName, Qt::Key_F2, [this] { txtRefName_KeyDown(); });
    wireReferences();
    Form_Load();
}

void frmCustomer::onLostFocus(QWidget* box, const QString& procedure, std::function<void()> handler) {
    whenLeft(box, [this, procedure, handler = std::move(handler)] { run(procedure, handler); });
}

QPushButton* frmCustomer::pictureButton(const char* name, QStyle::StandardPixmap icon, const QString& tip) {
    QPushButton* b = makeButton(name, QString(), tip);
    b->setIcon(style()->standardIcon(icon));
    b->setFocusPolicy(Qt::NoFocus);
    m_buttons.insert(QLatin1String(name), b);
    return b;
}

void frmCustomer::buildControls() {
    createFields();
    pictureButton("btnSearchCustomer", QStyle::SP_FileDialogContentsView, "Search for Customer ID and Name");
    pictureButton("btnCustomerID", QStyle::SP_LineEditClearButton, "Clear ID & Name");
    cmdItemAdd = pictureButton("cmdItemAdd", QStyle::SP_ArrowDown, "Click Here To Add Item On List");
    cmdItemAdd->setFocusPolicy(Qt::StrongFocus);
    cmdItemRemove = pictureButton("cmdItemRemove", QStyle::SP_TrashIcon, "Clich Here To Remove Item On List");
    lvwCustomerProducts = new ui::ListView(this);
    lvwCustomerProducts->setObjectName("lvwCustomerProducts");
    lvwCustomerProducts->addColumnHeader("Sl.", 500);
    lvwCustomerProducts->addColumnHeader("ItemCode", 0);
    lvwCustomerProducts->addColumnHeader("Customer Item ID", 1800);
    lvwCustomerProducts->addColumnHeader("Customer Item Name", 3500);

    txtCustGrID = box("txtCustGrID");
    txtCustGrName = box("txtCustGrName");
    txtRefName = box("txtRefName");
    txtName = box("txtName");
    txtStateID = box("txtStateID");
    txtStateName = box("txtStateName");
    txtCustCreditLimit = box("txtCustCreditLimit");
    txtCustCreditDays = box("txtCustCreditDays");
    txtCustomerAccountID = box("txtCustomerAccountID");
    txtCustomerAccountName = box("txtCustomerAccountName");
    txtSalesAccountCodeID = box("txtSalesAccountCodeID");
    txtSalesAccountName = box("txtSalesAccountName");
    txtItemID = box("txtItemID");
    txtItemName = box("txtItemName");
    txtCustomerItemID = box("txtCustomerItemID");
    txtCustomerItemName = box("txtCustomerItemName");
    for (QLineEdit* b : {txtCustCreditLimit, txtCustCreditDays, box("txtNoOfOutStandingBillsAllowed")}) {
        b->setAlignment(Qt::AlignRight);
        b->setText("0");
    }
    for (const char* name : kSelectOnEntry)
        selectOnEntry(box(name));

    // The panels in their columns, then the buttons row and the status bar.
    auto* outer = new QVBoxLayout(this);
    auto* across = new QHBoxLayout;
    QVBoxLayout* columns[3];
    for (QVBoxLayout*& column : columns) {
        column = new QVBoxLayout;
        across->addLayout(column);
    }
    outer->addLayout(across);
    auto control = [this](const QString& name) -> QWidget* {
        if (QWidget* w = box(name))
            return w;
        if (QWidget* w = list(name))
            return w;
        if (QWidget* w = check(name))
            return w;
        if (QWidget* w = button(name))
            return w;
        return name == QLatin1String("lvwCustomerProducts") ? lvwCustomerProducts : nullptr;
    };
    for (const Panel& p : kCustomerLayoutPanels) {
        auto* frame = new QGroupBox(p.heading ? QLatin1String(p.heading) : QString(), this);
        auto* lines = new QVBoxLayout(frame);
        for (const Line& line : p.lines) {
            auto* row = new QHBoxLayout;
            auto* label = new QLabel(QString(QLatin1String(line.label)).replace("&&", "&"), frame);
            label->setFixedWidth(76);
            row->addWidget(label);
            // A line of two fields keeps each narrow enough for the three columns to fit the screen.
            const bool paired = std::any_of(line.controls.begin(), line.controls.end(),
                                            [](const char* name) { return name[0] == '~'; });
            for (const char* name : line.controls) {
                if (name[0] == '~') {
                    row->addWidget(new QLabel(QLatin1String(name + 1), frame));
                    continue;
                }
                QWidget* field = control(QLatin1String(name));
                if (paired)
                    field->setMaximumWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWWW")));
                row->addWidget(field);
                if (QWidget* buttons = referenceButtons(QLatin1String(name)))
                    row->addWidget(buttons);
            }
            lines->addLayout(row);
        }
        columns[p.column]->addWidget(frame);
    }
    for (QVBoxLayout* column : columns)
        column->addStretch();

    btnNew = makeButton("btnNew", "&New", "Click here to Add New Customer");
    btnRemove = makeButton("btnRemove", "&Delete", "Click here to Remove the selected/Listed customer permanently");
    btnSave = makeButton("btnSave", "&Save", "Click here to Save/Update Information");
    btnExit = makeButton("btnExit", "&Close", "Click here to Close this window");
    cmdMoreAddress = makeButton("cmdMoreAddress", "More Address Details", "Click here to Add More Address Details");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnNew, btnRemove, btnSave, btnExit, cmdMoreAddress}) {
        m_buttons.insert(b->objectName(), b);
        buttons->addWidget(b);
    }
    outer->addLayout(buttons);
    outer->addWidget(new QStatusBar(this));

    for (size_t i = 1; i < std::size(kTabOrder); ++i)
        setTabOrder(control(QLatin1String(kTabOrder[i - 1])), control(QLatin1String(kTabOrder[i])));

    for (QLineEdit* b : {txtRefName, txtName, box("txtCustomerPrintName")})
        setTyping(b, Typing::NoQuotes | Typing::UpperCase);
    setTyping(txtCustCreditDays, Typing::Numeric);
    setTyping(txtCustCreditLimit, Typing::Numeric);
}
