#include "shell/frmFormMaster.h"
#include "masters/MasterList.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "platform/ui/ListView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace Public_Dec;
using namespace quillora::shell;
using quillora::Tell;
using quillora::ui::Icon;

namespace {
const QString kFormMasterForm = QStringLiteral("frmFormMaster");
const QString kFormMasterAccessDenied = QStringLiteral("Accesss Denied");
const QString kFormTable = QStringLiteral("FORMMASTER");
} // namespace

frmFormMaster::frmFormMaster(QWidget* parent)
    : MasterWindow(kFormMasterForm, QStringLiteral("Form Master"), Options{}, parent) {
    buildControls();
    connect(btnNew, &QPushButton::clicked, this, &frmFormMaster::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmFormMaster::btnSave_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmFormMaster::btnRemove_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmFormMaster::btnExit_Click);
    connect(btnClearForm, &QPushButton::clicked, this, &frmFormMaster::btnClearForm_Click);
    connect(btnSearchForm, &QPushButton::clicked, this, &frmFormMaster::btnSearchForm_Click);
    connect(lvwFormMaster, &QTreeWidget::itemClicked, this, &frmFormMaster::lvwFormMaster_Click);
    connect(lvwFormMaster->header(), &QHeaderView::sectionClicked, this, &frmFormMaster::lvwFormMaster_ColumnClick);
    bindKey(txtDescription, Qt::Key_F2, [this] { txtDescription_KeyDown(); });
    bindKey(txtFormName, Qt::Key_F2, [this] { txtFormName_KeyDown(); });
    whenLeft(txtDescription, [this] { txtDescription_LostFocus(); });
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    Form_Load();
}

void frmFormMaster::buildControls() {
    auto box = [this](const char* name, const QString& tip) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(50);
        e->setToolTip(tip);
        return e;
    };
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    txtDescription = box("txtDescription", QStringLiteral("Enter or Select The Display Name"));
    txtFormName = box("txtFormName", QStringLiteral("Enter or Select The Form Name"));
    cmbFormType = new QComboBox(this);
    cmbFormType->setObjectName(QStringLiteral("cmbFormType"));
    cmbFormType->setToolTip(QStringLiteral("Select Form Type"));
    cmbFormType->addItem(QStringLiteral("Master"), 1);
    cmbFormType->addItem(QStringLiteral("TranscationEntries"), 2);
    cmbFormType->addItem(QStringLiteral("Reports"), 3);
    Label1 = label("Label1", QStringLiteral("Display Name"));
    Label2 = label("Label2", QStringLiteral("Form Name"));
    Label3 = label("Label3", QStringLiteral("FormType"));
    btnSearchForm = makeButton("btnSearchForm", QStringLiteral("..."), QStringLiteral("Search for Form  Name"));
    btnClearForm = makeButton("btnClearForm", QString(), QStringLiteral("Clear Form Name"));
    btnClearForm->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    for (QPushButton* b : {btnSearchForm, btnClearForm})
        b->setFocusPolicy(Qt::NoFocus);
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QStringLiteral("Click Here To Add New Form"));
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("Click Here To Save/Update Information"));
    btnRemove = makeButton("btnRemove", QStringLiteral("&Delete"), QStringLiteral("Click Here To Delete The Selected Form"));
    btnExit = makeButton("btnExit", QStringLiteral("&Close"), QStringLiteral("Click Here To Close Windows"));
    setModeButtons(nullptr, btnSave, btnRemove);
    lvwFormMaster = new quillora::ui::ListView(this);
    lvwFormMaster->setObjectName(QStringLiteral("lvwFormMaster"));
    lvwFormMaster->addColumnHeader(QStringLiteral("SI.NO"), 800);
    lvwFormMaster->addColumnHeader(QStringLiteral("FormCode"), 0);
    lvwFormMaster->addColumnHeader(QStringLiteral("FormDescription"), 4000);
    lvwFormMaster->addColumnHeader(QStringLiteral("FormName"), 3500);
    lvwFormMaster->addColumnHeader(QStringLiteral("FormType"), 1200);
    lvwFormMaster->header()->setSectionsClickable(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(txtDescription, 0, 1);
    grid->addWidget(btnSearchForm, 0, 2);
    grid->addWidget(btnClearForm, 0, 3);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(txtFormName, 1, 1, 1, 3);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(cmbFormType, 2, 1);
    grid->addWidget(lvwFormMaster, 3, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNew, btnSave, btnRemove, btnExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, 4, 0, 1, 4);
}

void frmFormMaster::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        m_approvalRequired = Check_ApprovalRequired(kFormMasterForm);
        setMode(Mode::New);
        Load_ValuesInList();
        gbooSubFormOpen = false;
        btnRemove->setEnabled(false);
        cmbFormType->setCurrentIndex(0);
    });
}

void frmFormMaster::Load_ValuesInList() {
    run(QStringLiteral("Load_ValuesInList"), [this] {
        lvwFormMaster->Clear();
        int serial = 0;
        for (const FormRow& form : Read_Forms(gADOConnection)) {
            quillora::ui::ListItem* row = lvwFormMaster->addListItem(QString::number(++serial));
            row->setSubItems(1, QString::number(form.FormCode));
            row->setSubItems(2, form.FormDescription);
            row->setSubItems(3, form.FormName);
            row->setSubItems(4, QString::number(form.FormType));
        }
    });
}

void frmFormMaster::FormRestore() {
    run(QStringLiteral("FormRestore"), [this] {
        const std::optional<FormRow> form = Read_Form(gADOConnection, m_formCode);
        if (!form)
            return;
        txtFormName->setText(form->FormName);
        txtDescription->setText(form->FormDescription);
        const int type = cmbFormType->findData(form->FormType);
        if (type >= 0)
            cmbFormType->setCurrentIndex(type);
    });
}

void frmFormMaster::selectInList() {
    for (int i = 1; i <= lvwFormMaster->count(); ++i)
        if (lvwFormMaster->ListItems(i)->SubItems(1).toInt() == m_formCode)
            lvwFormMaster->setSelectedItem(lvwFormMaster->ListItems(i));
}

// FORMMASTER lists code, name, description: the look-up's third value is the description.
void frmFormMaster::showFound() {
    txtDescription->setText(gstrSearchID);
    txtFormName->setText(gstrSearchName);
    m_formCode = glngSearchCode;
    setMode(Mode::Edit);
    selectInList();
}

void frmFormMaster::txtDescription_KeyDown() {
    run(QStringLiteral("txtDescription_KeyDown"), [this] {
        const Found found = search({kFormTable, QStringLiteral("FormCode"), QStringLiteral("FormDescription"),
                                    QStringLiteral("FormName"), QString()},
                                   txtDescription->text().trimmed(), txtFormName->text().trimmed());
        // A look-up closed without a choice keeps the window shown before it.
        if (found.code == 0)
            return;
        m_formCode = found.code;
        txtFormName->setFocus();
        if (GetData(kFormTable, QStringLiteral("FormCode"), m_formCode)) {
            showFound();
        } else {
            txtDescription->clear();
            txtFormName->clear();
            m_formCode = 0;
        }
        gbooSubFormOpen = false;
    });
}

void frmFormMaster::txtDescription_LostFocus() {
    run(QStringLiteral("txtDescription_LostFocus"), [this] {
        if (!GetData(kFormTable, QStringLiteral("FormDescription"), 0, txtDescription->text().trimmed()))
            return;
        showFound();
        FormRestore();
        btnRemove->setEnabled(true);
    });
}

void frmFormMaster::btnSearchForm_Click() {
    txtDescription_KeyDown();
    txtDescription->setFocus();
    btnRemove->setEnabled(m_formCode != 0);
}

void frmFormMaster::lvwFormMaster_Click() {
    run(QStringLiteral("lvwFormMaster_Click"), [this] {
        const quillora::ui::ListItem* row = lvwFormMaster->SelectedItem();
        if (!row)
            return;
        setMode(Mode::Edit);
        m_formCode = row->SubItems(1).toInt();
        txtDescription->setText(row->SubItems(2));
        txtFormName->setText(row->SubItems(3));
        cmbFormType->setCurrentIndex(row->SubItems(4).toInt() - 1);
    });
}

void frmFormMaster::lvwFormMaster_ColumnClick(int column) {
    run(QStringLiteral("lvwFormMaster_ColumnClick"), [&] {
        quillora::masters::SortListByColumn(lvwFormMaster, column, m_sortAscending);
    });
}

FormRow frmFormMaster::typedForm() const {
    return {m_formCode, txtFormName->text().trimmed(), txtDescription->text().trimmed(),
            cmbFormType->currentData().toInt()};
}

void frmFormMaster::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        if (!checkFilled(txtDescription, QStringLiteral("Description is Empty")) ||
            !checkFilled(txtFormName, QStringLiteral("Form Name is Empty")))
            return;
        const bool adding = mode() == Mode::New;
        if (!checkRight(adding ? 2 : 3))
            return;
        if (!adding && !checkAdminType(kFormMasterAccessDenied, windowTitle()))
            return;
        // A change whose window is no longer registered (a look-up closed without a choice) stores nothing.
        if (!adding && m_formCode == 0)
            return;
        const FormRow form = typedForm();
        const bool saved = saveInTransaction(
            QStringLiteral("btnSave_Click"),
            [&]() -> std::optional<Saved> {
                if (adding)
                    return Saved{Insert_Form(gADOConnection, form, !m_approvalRequired), form.FormName, true};
                if (!Update_Form(gADOConnection, form, !m_approvalRequired))
                    return std::nullopt;
                return Saved{form.FormCode, form.FormName, false};
            },
            QStringLiteral("This Form Name is already registered"), txtFormName);
        if (!saved)
            return;
        Tell(adding ? QStringLiteral("New Form Name Added!") : QStringLiteral("Form Details Modified!!"),
             Icon::Information);
        btnRemove->setEnabled(false);
        btnNew_Click();
    });
}

void frmFormMaster::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [this] {
        const bool active = isActiveWindow();
        if (txtDescription->text().isEmpty() || txtFormName->text().isEmpty()) {
            const bool noDescription = txtDescription->text().isEmpty();
            quillora::ui::MsgBox(noDescription ? QStringLiteral("Description is Empty!!")
                                               : QStringLiteral("Form Name is Empty!!"));
            if (active)
                (noDescription ? txtDescription : txtFormName)->setFocus();
            return;
        }
        // Only an administrator changes the register; the right comes next, with the rest of the delete.
        if (!checkAdminType(kFormMasterAccessDenied, windowTitle()))
            return;
        QWidget* focus = active ? txtDescription : nullptr;
        if (!removeEntry({.code = m_formCode,
                          .nothing = {QStringLiteral("This Form is not registered"), Icon::Information, {}, focus},
                          .question = QStringLiteral("Are you sure to Remove this Form!!"),
                          .ignored = {QStringLiteral("Deletion Ignored!"), Icon::Information, {}, focus},
                          .remove = [](quillora::db::Connection& c, int code) { Remove_Form(c, code); },
                          .done = {QStringLiteral("Form Master Removed!!"), Icon::Critical}}))
            return;
        btnNew_Click();
    });
}

void frmFormMaster::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        setMode(Mode::New);
        m_formCode = 0;
        txtDescription->clear();
        txtFormName->clear();
        txtDescription->setFocus();
        cmbFormType->setCurrentIndex(0);
        Load_ValuesInList();
    });
}

void frmFormMaster::btnClearForm_Click() {
    run(QStringLiteral("btnClearForm_Click"), [this] {
        txtDescription->clear();
        txtFormName->clear();
        m_formCode = 0;
        btnNew_Click();
        txtDescription->setFocus();
    });
}

void frmFormMaster::btnExit_Click() {
    run(QStringLiteral("btnExit_Click"), [this] { closeAsking(); });
}
