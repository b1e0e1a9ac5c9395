#include "masters/frmTaxMaster.h"
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "platform/ui/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

using namespace Public_Dec;
using namespace quillora::masters;
using quillora::Tell;
using quillora::ui::Icon;
using quillora::ui::ListItem;

namespace {
const QString kTaxMasterForm = QStringLiteral("frmTaxMaster");
const QString kTaxMasterCaption = QStringLiteral("Tax Master");
// The accounts a tax posts to: general ledger accounts, neither a customer's or supplier's own
// account, nor a sub-ledger control account, nor cash or bank.
const QString kTaxAccounts = QStringLiteral("AcSlYn = 0 AND AcMlCo = 0 AND GrCode <> 10001");

QString number(double value) {
    return QString::number(value, 'g', 15);
}
} // namespace

frmTaxMaster::frmTaxMaster(QWidget* parent) : MasterWindow(kTaxMasterForm, kTaxMasterCaption, Options{}, parent) {
    buildControls();
    connect(cmdNew, &QPushButton::clicked, this, &frmTaxMaster::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmTaxMaster::cmdSave_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmTaxMaster::cmdDelete_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmTaxMaster::cmdExit_Click);
    connect(lvwTaxDetails, &QTreeWidget::itemClicked, this, &frmTaxMaster::lvwTaxDetails_Click);
    connect(cmdSearchTax, &QPushButton::clicked, this, &frmTaxMaster::cmdSearchTax_Click);
    connect(cmdSearchAccount, &QPushButton::clicked, this, &frmTaxMaster::cmdSearchAccount_Click);
    connect(cmdClearTax, &QPushButton::clicked, this, &frmTaxMaster::cmdClearTax_Click);
    connect(cmdClearAccount, &QPushButton::clicked, this, &frmTaxMaster::cmdClearAccount_Click);
    // The tax's own ID: a stored ID or a chosen row loads that tax; an unknown ID stays, the ID
    // of a new tax (or the new ID of the loaded one).
    m_taxPair = &addLookupPair({.idBox = txtTaxID,
                                .nameBox = txtTaxName,
                                .code = &mlngTaxCode,
                                .lookup = {QStringLiteral("TAXMASTER"), QStringLiteral("TaxCode"),
                                           QStringLiteral("TaxID"), QStringLiteral("TaxName"), QString()},
                                .typed = LookupPair::Typed::None,
                                .leave = LookupPair::Leave::Keep,
                                .heldBySubForm = true,
                                .found = [this] { loadTax(mlngTaxCode); },
                                .leftOnRow = [this] { loadTax(mlngTaxCode); }});
    // The account the tax posts to: a typed character opens its search; an unknown ID, or one
    // of an account a tax cannot post to, empties the pair.
    m_accountPair = &addLookupPair({.idBox = txtAccountID,
                                    .nameBox = txtAccountName,
                                    .code = &mlngAccountCode,
                                    .lookup = {QStringLiteral("ACCMASTER"), QStringLiteral("AcCode"),
                                               QStringLiteral("AcRefName"), QStringLiteral("AcName"), kTaxAccounts},
                                    .kind = QStringLiteral(" AND ") + kTaxAccounts,
                                    .typed = LookupPair::Typed::IdOnly,
                                    .typingDropsControls = true,
                                    .leave = LookupPair::Leave::Empty,
                                    .heldBySubForm = true});
    using quillora::Typing;
    quillora::setTyping(txtTaxID, Typing::NoQuotes | Typing::UpperCase);
    quillora::setTyping(txtTaxName, Typing::NoQuotes | Typing::UpperCase);
    quillora::setTyping(txtTaxPercent, Typing::Numeric);
    quillora::setTyping(txtAccountID, Typing::NoQuotes | Typing::UpperCase);
    installKeys([this] { cmdNew_Click(); }, [this] { cmdSave_Click(); });
    Form_Load();
}

void frmTaxMaster::buildControls() {
    auto box = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(50);
        return edit;
    };
    auto combo = [this](const char* name, std::initializer_list<std::pair<const char*, int>> items) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        for (const auto& [text, code] : items)
            c->addItem(QLatin1String(text), code);
        return c;
    };
    auto option = [this](const char* name, const char* text) {
        auto* o = new QRadioButton(QLatin1String(text), this);
        o->setObjectName(QLatin1String(name));
        return o;
    };
    cmdSearchTax = makeButton("cmdSearchTax", QString(), QStringLiteral("Search for Tax ID and Name"));
    txtTaxID = box("txtTaxID");
    txtTaxName = box("txtTaxName");
    txtTaxPercent = box("txtTaxPercent");
    txtAccountID = box("txtAccountID");
    txtAccountName = box("txtAccountName");
    cmbEffectedIn = combo("cmbEffectedIn", {{"VAT", 1}, {"CST", 2}, {"Excise", 3}, {"Service", 4}, {"Charges", 5},
                                            {"Discount", 6}});
    fraApplicable = new QGroupBox(QStringLiteral("Applicable To"), this);
    fraApplicable->setObjectName(QStringLiteral("fraApplicable"));
    OptPurchase = option("OptPurchase", "Purchase");
    OptSales = option("OptSales", "Sales");
    OptServiceApp = option("OptServiceApp", "Service");
    OptAll = option("OptAll", "All");
    OptPurchase->setChecked(true);
    txtFormula = box("txtFormula");
    cmbRounded = combo("cmbRounded", {{"None", 0}, {"Nearest No", 1}, {"Nearest Fraction", 2}});
    chkActive = new QCheckBox(QStringLiteral("Active"), this);
    chkActive->setObjectName(QStringLiteral("chkActive"));
    chkActive->setChecked(true);
    cmdSave = makeButton("cmdSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update Information"));
    cmdNew = makeButton("cmdNew", QStringLiteral("&New"), QStringLiteral("Click here to Add New Tax"));
    cmdDelete = makeButton("cmdDelete", QStringLiteral("&Delete"), QStringLiteral("Click here to Delete the Tax"));
    cmdExit = makeButton("cmdExit", QStringLiteral("&Close"), QStringLiteral("Click here to Close this Window"));
    cmdClearTax = makeButton("cmdClearTax", QString(), QStringLiteral("Clear Tax ID & Name"));
    cmdSearchAccount = makeButton("cmdSearchAccount", QString(), QStringLiteral("Search for Account ID and Name"));
    cmdClearAccount = makeButton("cmdClearAccount", QString(), QStringLiteral("Clear Account ID & Name"));
    for (QPushButton* b : {cmdSearchTax, cmdSearchAccount})
        b->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    for (QPushButton* b : {cmdClearTax, cmdClearAccount})
        b->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    for (QPushButton* b : {cmdSearchTax, cmdClearTax, cmdSearchAccount, cmdClearAccount})
        b->setFocusPolicy(Qt::NoFocus);
    lvwTaxDetails = new quillora::ui::ListView(this);
    lvwTaxDetails->setObjectName(QStringLiteral("lvwTaxDetails"));
    const std::pair<const char*, int> headings[] = {
        {"Sl.", 600},     {"TaxCode", 0},    {"Tax ID", 1500},     {"Tax Name", 2500},   {"Tax %", 900},  {"Formula", 1200},
        {"Tax Type", 900}, {"Applicableto", 0}, {"AccCode", 0}, {"Tax Active", 0}, {"Roundoff", 900}};
    for (const auto& [text, width] : headings)
        lvwTaxDetails->addColumnHeader(QLatin1String(text), width);
    setModeButtons(nullptr, cmdSave, cmdDelete);

    auto* applicable = new QHBoxLayout(fraApplicable);
    for (QRadioButton* o : {OptPurchase, OptSales, OptServiceApp, OptAll})
        applicable->addWidget(o);
    auto* grid = new QGridLayout(this);
    auto label = [this](const char* text) { return new QLabel(QLatin1String(text), this); };
    grid->addWidget(label("Tax ID"), 0, 0);
    grid->addWidget(txtTaxID, 0, 1);
    grid->addWidget(cmdSearchTax, 0, 2);
    grid->addWidget(cmdClearTax, 0, 3);
    grid->addWidget(label("Tax Name"), 1, 0);
    grid->addWidget(txtTaxName, 1, 1, 1, 3);
    grid->addWidget(label("Tax %"), 2, 0);
    grid->addWidget(txtTaxPercent, 2, 1);
    grid->addWidget(label("Account ID"), 3, 0);
    grid->addWidget(txtAccountID, 3, 1);
    grid->addWidget(cmdSearchAccount, 3, 2);
    grid->addWidget(cmdClearAccount, 3, 3);
    grid->addWidget(label("Account Name"), 4, 0);
    grid->addWidget(txtAccountName, 4, 1, 1, 3);
    grid->addWidget(label("Effected In"), 5, 0);
    grid->addWidget(cmbEffectedIn, 5, 1);
    grid->addWidget(fraApplicable, 6, 0, 1, 4);
    grid->addWidget(label("Formula"), 7, 0);
    grid->addWidget(txtFormula, 7, 1, 1, 3);
    grid->addWidget(label("Rounded"), 8, 0);
    grid->addWidget(cmbRounded, 8, 1);
    grid->addWidget(chkActive, 8, 2, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdSave, cmdNew, cmdDelete, cmdExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, 9, 0, 1, 4);
    grid->addWidget(lvwTaxDetails, 0, 4, 10, 1);
    grid->setColumnStretch(4, 1);
    QWidget* order[] = {txtTaxID, txtTaxName, txtTaxPercent, txtAccountID, txtAccountName, cmbEffectedIn,
                        OptPurchase, txtFormula, cmbRounded, chkActive, cmdSave, cmdNew, cmdDelete, cmdExit};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    resize(1100, 460);
}

void frmTaxMaster::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QStringLiteral(""));
        mbooApprovalRequired = Check_ApprovalRequired(kTaxMasterForm);
        cmdNew_Click();
        Load_lvwTaxDetails();
    });
}

void frmTaxMaster::cmdNew_Click() {
    run(QStringLiteral("cmdNew_Click"), [this] {
        Clear_Fields();
        cmbEffectedIn->setCurrentIndex(0);
        cmbRounded->setCurrentIndex(0);
    });
}

void frmTaxMaster::Clear_Fields() {
    for (QLineEdit* b : {txtTaxID, txtTaxName, txtFormula, txtAccountID, txtAccountName})
        b->clear();
    txtTaxPercent->setText(QStringLiteral("0"));
    mlngTaxCode = 0;
    mlngAccountCode = 0;
    setMode(Mode::New);
}

void frmTaxMaster::fillListRow(ListItem* row, const TaxRow& t) {
    const QString cells[] = {QString::number(t.TaxCode), t.TaxID,          t.TaxName,
                             number(t.TaxPercentage),    t.TaxFormula,     QString::number(t.TaxType),
                             QString::number(t.ApplicableTo), QString::number(t.AccountCode),
                             QString::number(t.IsActive), QString::number(t.RoundOff)};
    for (int i = 0; i < 10; ++i)
        row->setSubItems(i + 1, cells[i]);
}

void frmTaxMaster::Load_lvwTaxDetails() {
    run(QStringLiteral("Load_lvwTaxDetails"), [this] {
        lvwTaxDetails->Clear();
        for (const TaxRow& t : Read_Taxes(gADOConnection))
            fillListRow(lvwTaxDetails->addListItem(QString::number(lvwTaxDetails->count() + 1)), t);
    });
}

int frmTaxMaster::applicableTo() const {
    return OptSales->isChecked() ? 1 : OptPurchase->isChecked() ? 2 : OptServiceApp->isChecked() ? 3 : 4;
}

void frmTaxMaster::setApplicableTo(int code) {
    QRadioButton* options[] = {OptSales, OptPurchase, OptServiceApp, OptAll};
    if (code >= 1 && code <= 4)
        options[code - 1]->setChecked(true);
}

TaxRow frmTaxMaster::typedTax() const {
    TaxRow t;
    t.TaxCode = mlngTaxCode;
    t.TaxID = txtTaxID->text().trimmed();
    t.TaxName = txtTaxName->text().trimmed();
    t.TaxType = cmbEffectedIn->currentData().toInt();
    t.TaxPercentage = quillora::leadingNumber(txtTaxPercent->text());
    t.TaxFormula = txtFormula->text().trimmed();
    t.ApplicableTo = applicableTo();
    t.AccountCode = mlngAccountCode;
    t.RoundOff = cmbRounded->currentData().toInt();
    t.IsActive = chkActive->isChecked() ? 1 : 0;
    return t;
}

// The fields of a tax; a type or rounding outside the lists leaves the list's choice.
void frmTaxMaster::showTax(const TaxRow& t) {
    mlngTaxCode = t.TaxCode;
    txtTaxID->setText(t.TaxID.trimmed());
    txtTaxName->setText(t.TaxName.trimmed());
    txtTaxPercent->setText(number(t.TaxPercentage));
    txtFormula->setText(t.TaxFormula);
    if (const int i = cmbEffectedIn->findData(t.TaxType); i >= 0)
        cmbEffectedIn->setCurrentIndex(i);
    if (const int i = cmbRounded->findData(t.RoundOff); i >= 0)
        cmbRounded->setCurrentIndex(i);
    setApplicableTo(t.ApplicableTo);
    if (t.IsActive == 0 || t.IsActive == 1)
        chkActive->setChecked(t.IsActive == 1);
    showAccount(t.AccountCode);
    setMode(Mode::Edit);
}

void frmTaxMaster::showAccount(int accountCode) {
    if (accountCode <= 0 || !fetchPair(*m_accountPair, accountCode))
        emptyPair(*m_accountPair);
}

void frmTaxMaster::lvwTaxDetails_Click() {
    run(QStringLiteral("lvwTaxDetails_Click"), [this] {
        const ListItem* row = lvwTaxDetails->SelectedItem();
        if (!row)
            return;
        TaxRow t;
        t.TaxCode = row->SubItems(1).toInt();
        t.TaxID = row->SubItems(2);
        t.TaxName = row->SubItems(3);
        t.TaxPercentage = quillora::leadingNumber(row->SubItems(4));
        t.TaxFormula = row->SubItems(5);
        t.TaxType = row->SubItems(6).toInt();
        t.ApplicableTo = row->SubItems(7).toInt();
        t.AccountCode = row->SubItems(8).toInt();
        t.IsActive = row->SubItems(9).toInt();
        t.RoundOff = row->SubItems(10).toInt();
        showTax(t);
    });
}

void frmTaxMaster::ReStore_TaxDetail() {
    run(QStringLiteral("ReStore_TaxDetail"), [this] {
        if (const std::optional<TaxRow> t = Read_Tax(gADOConnection, mlngTaxCode))
            showTax(*t);
    });
}

void frmTaxMaster::loadTax(int taxCode) {
    if (!GetData(QStringLiteral("TAXMASTER"), QStringLiteral("TaxCode"), taxCode))
        return;
    mlngTaxCode = taxCode;
    for (int i = 1; i <= lvwTaxDetails->count(); ++i)
        if (lvwTaxDetails->ListItems(i)->SubItems(1).toInt() == taxCode) {
            lvwTaxDetails->setSelectedItem(lvwTaxDetails->ListItems(i));
            break;
        }
    ReStore_TaxDetail();
}

void frmTaxMaster::txtTaxID_KeyDown() {
    lookUpPair(*m_taxPair);
}

void frmTaxMaster::txtAccountID_KeyDown() {
    lookUpPair(*m_accountPair);
}

void frmTaxMaster::cmdSearchTax_Click() {
    txtTaxID_KeyDown();
}

void frmTaxMaster::cmdSearchAccount_Click() {
    txtAccountID_KeyDown();
    txtAccountID->setFocus();
}

void frmTaxMaster::cmdClearTax_Click() {
    clearPair(*m_taxPair);
}

void frmTaxMaster::cmdClearAccount_Click() {
    clearPair(*m_accountPair);
}

bool frmTaxMaster::Check_Save() {
    return checkFilled(txtAccountID, QStringLiteral("Please Select the Correct Account ID"), kTaxMasterCaption) &&
           checkFilled(txtAccountName, QStringLiteral("Please Select the Correct Account Name"), kTaxMasterCaption) &&
           checkFilled(txtTaxID, QStringLiteral("Please Select the Correct Tax ID"), kTaxMasterCaption) &&
           checkFilled(txtTaxName, QStringLiteral("Please Select the Correct Tax Name"), kTaxMasterCaption) &&
           checkFilled(txtTaxPercent, QStringLiteral("Please Enter the Tax Percentage"), kTaxMasterCaption);
}

void frmTaxMaster::cmdSave_Click() {
    run(QStringLiteral("cmdSave_Click"), [this] {
        if (!Check_Save())
            return;
        const bool adding = mode() == Mode::New;
        if (!checkRight(adding ? 2 : 3))
            return;
        TaxRow tax = typedTax();
        // The excise fields of the documents read these rows by code as excise rows.
        if (!adding && IsFixedTax(tax.TaxCode) && tax.TaxType != kExciseType) {
            Tell(QStringLiteral("This Tax is used by the Excise Fields; its Type must stay Excise"),
                 Icon::Information, kTaxMasterCaption);
            cmbEffectedIn->setFocus();
            return;
        }
        const QString ignored = adding ? QStringLiteral("Save Process Ignored") : QStringLiteral("Update Process Ignored");
        bool touchedNothing = !adding && tax.TaxCode == 0;
        const bool saved = !touchedNothing && saveInTransaction(
            QStringLiteral("cmdSave_Click"),
            [&]() -> std::optional<Saved> {
                if (adding) {
                    tax.TaxCode = NewTax_Add(gADOConnection, tax, gBranchCode, gFinYearCode, gUserCode,
                                             mbooApprovalRequired);
                    return Saved{tax.TaxCode, tax.TaxName, true};
                }
                if (!Update_Tax(gADOConnection, tax, gUserCode, mbooApprovalRequired)) {
                    touchedNothing = true;
                    return std::nullopt;
                }
                return Saved{tax.TaxCode, tax.TaxName, false};
            },
            QStringLiteral("Tax ID Already Exist"), txtTaxID, kTaxMasterCaption);
        if (touchedNothing)
            Tell(ignored, Icon::Information, kTaxMasterCaption);
        if (!saved)
            return;
        mlngTaxCode = tax.TaxCode;
        if (adding) {
            Tell(QStringLiteral("Save Successfully"), Icon::Information, kTaxMasterCaption);
            if (const std::optional<TaxRow> stored = Read_Tax(gADOConnection, tax.TaxCode))
                fillListRow(lvwTaxDetails->addListItem(QString::number(lvwTaxDetails->count() + 1)), *stored);
        } else {
            Tell(QStringLiteral("Updated Successfully"), Icon::Information, kTaxMasterCaption);
            for (int i = 1; i <= lvwTaxDetails->count(); ++i)
                if (lvwTaxDetails->ListItems(i)->SubItems(1).toInt() == tax.TaxCode)
                    if (const std::optional<TaxRow> stored = Read_Tax(gADOConnection, tax.TaxCode))
                        fillListRow(lvwTaxDetails->ListItems(i), *stored);
        }
        cmdNew_Click();
    });
}

bool frmTaxMaster::Check_Delete() {
    return checkFilled(txtTaxID, QStringLiteral("Please Check the Tax ID"), kTaxMasterCaption) &&
           checkFilled(txtTaxName, QStringLiteral("Please Check the Tax Name"), kTaxMasterCaption) &&
           checkFilled(txtAccountID, QStringLiteral("Please Check the Account ID"), kTaxMasterCaption) &&
           checkFilled(txtAccountName, QStringLiteral("Please Check the Account Name"), kTaxMasterCaption) &&
           checkFilled(txtTaxPercent, QStringLiteral("Please Check the Tax Percentage"), kTaxMasterCaption);
}

void frmTaxMaster::cmdDelete_Click() {
    run(QStringLiteral("cmdDelete_Click"), [this] {
        if (!Check_Delete())
            return;
        const auto refusal = [](TaxRemoval why) -> std::optional<Refusal> {
            switch (why) {
            case TaxRemoval::Allowed:
                return std::nullopt;
            case TaxRemoval::Fixed:
                return Refusal{QStringLiteral("This Tax is used by the Excise Fields; it cannot be Removed"),
                               Icon::Information, kTaxMasterCaption};
            case TaxRemoval::InUse:
                return Refusal{QStringLiteral("This Tax Have Transaction Entry"), Icon::Information, kTaxMasterCaption};
            case TaxRemoval::NotFound:
                break;
            }
            return Refusal{QStringLiteral("Nothing To Remove"), Icon::Information, kTaxMasterCaption};
        };
        if (!removeEntry({.code = mlngTaxCode,
                          .nothing = {QStringLiteral("Nothing To Remove"), Icon::Information, kTaxMasterCaption},
                          .fixed = [&](int code) { return IsFixedTax(code) ? refusal(TaxRemoval::Fixed) : std::nullopt; },
                          .inUse = [&](quillora::db::Connection& c, int code) { return refusal(Check_TaxRemoval(c, code)); },
                          .question = QStringLiteral("Are you sure to delete"),
                          .questionTitle = kTaxMasterCaption,
                          .ignored = {QStringLiteral("Remove Process Ignored"), Icon::Information, kTaxMasterCaption},
                          .remove = [](quillora::db::Connection& c, int code) { Remove_Tax(c, code); },
                          .done = {QStringLiteral("Removed Successfully"), Icon::Information, kTaxMasterCaption}}))
            return;
        cmdNew_Click();
        Load_lvwTaxDetails();
    });
}

void frmTaxMaster::cmdExit_Click() {
    closeAsking();
}
