#include "masters/frmVatCategory.h"
#include "core/Public_Dec.h"
#include "masters/MasterList.h"
#include "masters/ReferenceStore.h"
#include "platform/ui/ListView.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

using namespace Public_Dec;
using namespace quillora::masters;
using quillora::Tell;
using quillora::ui::Icon;

namespace {
const QString kVatCategoryForm = QStringLiteral("frmVatCategory");
const QString kVatCategoryTitle = QStringLiteral("VAT Category");
constexpr int kVatCategoryCodeColumn = 1;
const QString kInstalled = QStringLiteral(" Default Vat So Should not be Delete / Update this Info ");

QStringList cells(const VatCategoryRow& v) {
    return {QString::number(v.VATCategoryCode), v.VATCategoryID, v.VATCategoryName, v.VATCategoryPrefix,
            v.VATType == 1 ? QStringLiteral("PURCHASE") : QStringLiteral("SALES")};
}
} // namespace

frmVatCategory::frmVatCategory(QWidget* parent) : MasterWindow(kVatCategoryForm, kVatCategoryTitle, Options{}, parent) {
    buildControls();
    connect(btnNew, &QPushButton::clicked, this, &frmVatCategory::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmVatCategory::btnSave_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmVatCategory::btnDelete_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmVatCategory::btnExit_Click);
    connect(cmdVATCategoryInsert, &QPushButton::clicked, this, &frmVatCategory::cmdVATCategoryInsert_Click);
    connect(cmdVATCategoryClear, &QPushButton::clicked, this, &frmVatCategory::cmdVATCategoryClear_Click);
    connect(lvwVAT, &QTreeWidget::itemClicked, this, &frmVatCategory::lvwVAT_Click);
    connect(lvwVAT->header(), &QHeaderView::sectionClicked, this, &frmVatCategory::lvwVAT_ColumnClick);
    m_pair = &addLookupPair({.idBox = txtVATCategoryID,
                             .nameBox = txtVATCategoryName,
                             .code = &m_code,
                             .lookup = {QStringLiteral("VATCATEGORY"), QStringLiteral("VATCategoryCode"),
                                        QStringLiteral("VATCategoryID"), QStringLiteral("VATCategoryName"), QString()},
                             .typed = LookupPair::Typed::None,
                             .leave = LookupPair::Leave::Keep,
                             .found =
                                 [this] {
                                     txtVATCategoryID->setFocus();
                                     showFound();
                                 },
                             .leftOnRow = [this] { showFound(); }});
    for (QLineEdit* box : {txtVATCategoryID, txtVATCategoryName})
        quillora::setTyping(box, quillora::Typing::NoQuotes | quillora::Typing::UpperCase);
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    Form_Load();
}

void frmVatCategory::buildControls() {
    auto box = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(50);
        return edit;
    };
    txtVATCategoryID = box("txtVATCategoryID");
    txtVATCategoryName = box("txtVATCategoryName");
    txtPrefix = box("txtPrefix");
    optPurchase = new QRadioButton(QStringLiteral("Purchase"), this);
    optPurchase->setObjectName(QStringLiteral("optPurchase"));
    optPurchase->setChecked(true);
    optSales = new QRadioButton(QStringLiteral("Sales"), this);
    optSales->setObjectName(QStringLiteral("optSales"));
    cmdVATCategoryInsert = makeButton("cmdVATCategoryInsert", QStringLiteral("..."),
                                      QStringLiteral("Search for VAT Category ID and Name"));
    cmdVATCategoryClear = makeButton("cmdVATCategoryClear", QStringLiteral("Clear ID & Name"), QString());
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QString());
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QString());
    btnDelete = makeButton("btnDelete", QStringLiteral("&Delete"), QString());
    btnExit = makeButton("btnExit", QStringLiteral("&Close"), QString());
    lvwVAT = new quillora::ui::ListView(this);
    lvwVAT->setObjectName(QStringLiteral("lvwVAT"));
    const std::pair<const char*, int> columns[] = {{"Sl.", 700},       {"ComCode", 0},   {"VAT ID", 1500},
                                                   {"VAT Name", 4000}, {"Prefix", 1000}, {"Type", 1300}};
    for (const auto& [title, width] : columns)
        lvwVAT->addColumnHeader(QLatin1String(title), width);
    lvwVAT->header()->setSectionsClickable(true);
    setModeButtons(btnNew, btnSave, btnDelete);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Categorry ID"), this), 0, 0);
    grid->addWidget(txtVATCategoryID, 0, 1);
    grid->addWidget(txtVATCategoryName, 0, 2);
    grid->addWidget(cmdVATCategoryInsert, 0, 3);
    grid->addWidget(cmdVATCategoryClear, 0, 4);
    auto* type = new QGroupBox(QStringLiteral("VAT Type"), this);
    auto* typeRow = new QHBoxLayout(type);
    typeRow->addWidget(optPurchase);
    typeRow->addWidget(optSales);
    grid->addWidget(type, 1, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Prefix"), this), 2, 0);
    grid->addWidget(txtPrefix, 2, 1);
    grid->addWidget(lvwVAT, 3, 0, 1, 5);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnSave, btnNew, btnDelete, btnExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, 4, 0, 1, 5);
}

void frmVatCategory::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        m_approvalRequired = Check_ApprovalRequired(kVatCategoryForm);
        Clear_Fields();
        for (const VatCategoryRow& category : Read_VatCategories(gADOConnection))
            AppendListRow(lvwVAT, cells(category));
    });
}

void frmVatCategory::Clear_Fields() {
    run(QStringLiteral("Clear_Fields"), [this] {
        setMode(Mode::New);
        m_code = -1;
        txtVATCategoryID->clear();
        txtVATCategoryName->clear();
        txtPrefix->clear();
    });
}

void frmVatCategory::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        Clear_Fields();
        m_code = 0;
        txtVATCategoryID->setFocus();
    });
}

void frmVatCategory::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        if (!checkFilled(txtVATCategoryID, QStringLiteral(" Vat Id Should not be Empty "), kVatCategoryTitle) ||
            !checkFilled(txtVATCategoryName, QStringLiteral("Vat Name Should not be Empty"), kVatCategoryTitle) ||
            !checkFilled(txtPrefix, QStringLiteral("Prefix Should not be Empty"), kVatCategoryTitle))
            return;
        const bool adding = mode() == Mode::New;
        if (!adding && m_code <= 0) {
            Tell(QStringLiteral("The VAT Category is not Found; Nothing is Saved"), Icon::Information, kVatCategoryTitle);
            return;
        }
        if (!checkRight(adding ? 2 : 3))
            return;
        if (!adding) {
            if (!checkAdminType(QStringLiteral("Accesss Denied"), kVatCategoryTitle))
                return;
            if (VatCategory_Installed(m_code)) {
                Tell(kInstalled, Icon::Information, kVatCategoryTitle);
                return;
            }
            if (Verify_VatExists(gADOConnection, txtVATCategoryName->text(), m_code)) {
                Tell(QStringLiteral("Vat Name Already Exists.."), Icon::Exclamation, kVatCategoryTitle);
                txtVATCategoryID->setFocus();
                return;
            }
        }
        VatCategoryRow category{adding ? 0 : m_code, txtVATCategoryID->text().trimmed(),
                                txtVATCategoryName->text().trimmed(), txtPrefix->text().trimmed(),
                                optPurchase->isChecked() ? 1 : 2};
        const Author audit{gUserCode, m_approvalRequired};
        category.VATCategoryCode =
            saveEntry({.code = category.VATCategoryCode,
                       .id = category.VATCategoryID,
                       .name = category.VATCategoryName,
                       .add = [&] { return Insert_Vat(gADOConnection, category, audit); },
                       .update = [&] { return Update_Vat(gADOConnection, category, audit); },
                       .duplicate = QStringLiteral("Save Process Ignored"),
                       .duplicateBox = txtVATCategoryID,
                       .duplicateTitle = kVatCategoryTitle,
                       .notAdded = {QStringLiteral("Save Process Ignored"), Icon::Information, kVatCategoryTitle},
                       .gone = {QStringLiteral("Update Process Ignored"), Icon::Information, kVatCategoryTitle}});
        if (category.VATCategoryCode == 0)
            return;
        if (adding) {
            Tell(QStringLiteral("Save Successfully"), Icon::Information, kVatCategoryTitle);
            ShowSavedRow(lvwVAT, cells(category));
            Tell(QStringLiteral("New Vat Added"), Icon::Information, kVatCategoryTitle);
        } else {
            Tell(QStringLiteral("Updated Successfully"), Icon::Information);
            ShowSavedRow(lvwVAT, cells(category));
            Tell(QStringLiteral("Vat Name Updated !!"), Icon::Information, kVatCategoryTitle);
        }
        btnNew_Click();
    });
}

void frmVatCategory::btnDelete_Click() {
    run(QStringLiteral("btnDelete_Click"), [this] {
        const int code = m_code > 0 ? m_code : 0;
        if (!removeEntry(
                {.code = code,
                 .adminOnly = true,
                 .nothing = {QStringLiteral("Nothing To Remove"), Icon::Information, kVatCategoryTitle},
                 // The installed categories are refused before any question.
                 .fixed = [](int category) -> std::optional<Refusal> {
                     if (!VatCategory_Installed(category))
                         return std::nullopt;
                     return Refusal{kInstalled, Icon::Information, kVatCategoryTitle};
                 },
                 .inUse = [](quillora::db::Connection& c, int category) -> std::optional<Refusal> {
                     if (!VatCategory_InUse(c, category))
                         return std::nullopt;
                     return Refusal{
                         QStringLiteral("Cannot Remove This Vat. Because it contains one or more of your Entries!"),
                         Icon::Information, kVatCategoryTitle};
                 },
                 .question = QStringLiteral("Are U Sure To Delete This Item Vat !!"),
                 .questionIcon = Icon::None,
                 .questionTitle = kVatCategoryTitle,
                 .ignored = {QStringLiteral("Vat Deletion Ignored"), Icon::Information, kVatCategoryTitle},
                 .remove = [](quillora::db::Connection& c, int category) { Delete_Vat(c, category); },
                 .done = {QStringLiteral(" Vat Deleted Successfully "), Icon::Information, kVatCategoryTitle}}))
            return;
        RemoveListRows(lvwVAT, kVatCategoryCodeColumn, code);
        btnNew_Click();
    });
}

void frmVatCategory::btnExit_Click() {
    closeAsking();
}

void frmVatCategory::cmdVATCategoryInsert_Click() {
    txtVATCategoryID_KeyDown();
}

void frmVatCategory::cmdVATCategoryClear_Click() {
    clearPair(*m_pair);
}

// The category read into the pair (or clicked in the list): the loaded mode, with its prefix
// and type from its list row.
void frmVatCategory::showFound() {
    setMode(Mode::Edit);
    if (SelectListRow(lvwVAT, kVatCategoryCodeColumn, m_code)) {
        const quillora::ui::ListItem* row = lvwVAT->SelectedItem();
        txtPrefix->setText(row->SubItems(4).trimmed());
        (row->SubItems(5) == QLatin1String("SALES") ? optSales : optPurchase)->setChecked(true);
    }
}

void frmVatCategory::txtVATCategoryID_KeyDown() {
    lookUpPair(*m_pair);
}

void frmVatCategory::lvwVAT_Click() {
    run(QStringLiteral("lvwVat_Click"), [this] {
        const quillora::ui::ListItem* row = lvwVAT->SelectedItem();
        if (!row)
            return;
        m_code = row->SubItems(kVatCategoryCodeColumn).toInt();
        txtVATCategoryID->setText(row->SubItems(2).trimmed());
        txtVATCategoryName->setText(row->SubItems(3).trimmed());
        showFound();
    });
}

void frmVatCategory::lvwVAT_ColumnClick(int column) {
    SortListByColumn(lvwVAT, column, m_sortAscending);
}
