#include "masters/StaffAssignWindow.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "platform/ui/ListView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace Public_Dec;

namespace quillora::masters {

StaffAssignWindow::StaffAssignWindow(AssignForm form, QWidget* parent)
    : MasterWindow(form.formName, form.caption, Options{.openRight = 0}, parent), m_form(std::move(form)) {
    auto box = [this](const char* name, const QString& tip) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setToolTip(tip);
        return edit;
    };
    idBox = box(m_form.idBox, m_form.idTip);
    nameBox = box(m_form.nameBox, m_form.nameTip);
    nameBox->setReadOnly(true);
    auto check = [this](const char* name, const QString& text) {
        auto* c = new QCheckBox(text, this);
        c->setObjectName(QLatin1String(name));
        c->setToolTip(QStringLiteral("Select Your Option"));
        return c;
    };
    chkOnly = check("chkOnly", QStringLiteral("Only"));
    chkUnAssigned = check("chkUnAssigned", QStringLiteral("Un-Assigned"));
    btnProcess = makeButton("btnProcess", QStringLiteral("P&rocess"), QStringLiteral("Click here to Process"));
    list = new ui::ListView(this);
    list->setObjectName(QLatin1String(m_form.list));
    list->setCheckboxes(true);
    const int widths[] = {2000, 4000, 0, 2000};
    for (int i = 0; i < m_form.headers.size() && i < 4; ++i)
        list->addColumnHeader(m_form.headers.at(i), widths[i]);
    btnNew = makeButton("btnNew", QStringLiteral("&Clear"), QStringLiteral("Click here to Add new Entry"));
    btnSave = makeButton("btnSave", QStringLiteral("&Update"), QStringLiteral("Click here to Save/Update Information"));
    btnExit = makeButton("btnExit", QStringLiteral("&Close"), QStringLiteral("Click here to Close this window"));
    searchButton = makeButton(m_form.searchButton, QStringLiteral("..."), QStringLiteral("Search for ID & Name"));
    clearButton = makeButton(m_form.clearButton, QString(), QStringLiteral("Clear ID & Name"));
    clearButton->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    for (QPushButton* b : {searchButton, clearButton})
        b->setFocusPolicy(Qt::NoFocus);

    auto* grid = new QGridLayout(this);
    // A label has no mnemonic, so the caption's doubled ampersand is shown as the one it means.
    grid->addWidget(new QLabel(QString(m_form.label).replace(QLatin1String("&&"), QLatin1String("&")), this), 0, 0);
    grid->addWidget(idBox, 0, 1);
    grid->addWidget(nameBox, 0, 2);
    grid->addWidget(searchButton, 0, 3);
    grid->addWidget(clearButton, 0, 4);
    auto* filters = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(chkOnly), static_cast<QWidget*>(chkUnAssigned),
                       static_cast<QWidget*>(btnProcess)})
        filters->addWidget(w);
    filters->addStretch();
    grid->addLayout(filters, 1, 0, 1, 5);
    grid->addWidget(list, 2, 0, 1, 5);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNew, btnSave, btnExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, 3, 0, 1, 5);
    grid->setColumnStretch(2, 1);
    resize(760, 520);

    connect(btnProcess, &QPushButton::clicked, this, &StaffAssignWindow::btnProcess_Click);
    connect(btnSave, &QPushButton::clicked, this, &StaffAssignWindow::btnSave_Click);
    connect(btnNew, &QPushButton::clicked, this, &StaffAssignWindow::btnNew_Click);
    connect(btnExit, &QPushButton::clicked, this, &StaffAssignWindow::btnExit_Click);
    connect(clearButton, &QPushButton::clicked, this, &StaffAssignWindow::clear_Click);
    connect(searchButton, &QPushButton::clicked, this, &StaffAssignWindow::search_Click);
    bindKey(idBox, Qt::Key_F2, [this] { search_Click(); });
    bindKey(nullptr, Qt::Key_F5, [this] { btnProcess_Click(); });
    whenLeft(idBox, [this] { idBox_LostFocus(); });
    idBox->installEventFilter(this);
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    Form_Load();
}

void StaffAssignWindow::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] { logAction(1, QString()); });
}

// A character typed into the ID box becomes the look-up's starting text; Enter, space and
// Backspace keep their meaning, other control characters and the quotes are dropped.
bool StaffAssignWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != idBox || event->type() != QEvent::KeyPress)
        return MasterWindow::eventFilter(watched, event);
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (text.size() != 1)
        return false;
    const char16_t c = text.at(0).unicode();
    if (c == 8 || c == 9 || c == 13 || c == 27 || c == 32)
        return false;
    event->accept();
    if (c < 32 || c == u'"' || c == u'\'' || !text.at(0).isPrint())
        return true;
    idBox->setText(text.toUpper());
    search_Click();
    return true;
}

void StaffAssignWindow::search_Click() {
    run(QString::fromLatin1(m_form.idBox) + QStringLiteral("_KeyDown"), [this] {
        const Found found = search(m_form.heads, idBox->text().trimmed(), nameBox->text().trimmed());
        m_chosen = found.code;
        if (m_chosen == 0)
            return;
        nameBox->setFocus();
        if (GetData(m_form.heads.table, m_form.heads.codeField, m_chosen)) {
            idBox->setText(gstrSearchID);
            nameBox->setText(gstrSearchName);
            m_chosen = glngSearchCode;
        } else {
            idBox->clear();
            nameBox->clear();
            m_chosen = 0;
        }
        gbooSubFormOpen = false;
    });
}

void StaffAssignWindow::idBox_LostFocus() {
    run(QString::fromLatin1(m_form.idBox) + QStringLiteral("_LostFocus"), [this] {
        const QString id = idBox->text().trimmed();
        if (id.isEmpty() || gbooSubFormOpen || !gbooSearchCodeText)
            return;
        if (GetData(m_form.heads.table, m_form.heads.idField, 0, id)) {
            idBox->setText(gstrSearchID);
            nameBox->setText(gstrSearchName);
            m_chosen = glngSearchCode;
            return;
        }
        m_chosen = 0;
        Tell(m_form.missing, ui::Icon::Critical, QStringLiteral("Warning"));
        idBox->selectAll();
        idBox->setFocus();
    });
}

void StaffAssignWindow::clear_Click() {
    run(QString::fromLatin1(m_form.clearButton) + QStringLiteral("_Click"), [this] {
        idBox->clear();
        nameBox->clear();
        m_chosen = 0;
    });
}

void StaffAssignWindow::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        clear_Click();
        list->Clear();
        idBox->setFocus();
    });
}

void StaffAssignWindow::btnProcess_Click() {
    run(QStringLiteral("btnProcess_Click"), [this] {
        if (!checkRight(5) || (m_form.processRight2 && !checkRight(m_form.processRight2)))
            return;
        list->Clear();
        for (const Member& m : ListMembers(gADOConnection, *m_form.assignment, chkOnly->isChecked(),
                                           chkUnAssigned->isChecked(), m_chosen)) {
            ui::ListItem* row = list->addListItem(m.ref);
            row->setSubItems(1, m.name);
            row->setSubItems(2, QString::number(m.code));
            row->setSubItems(3, m.headCode > 0 ? m.headName : QString());
            row->setChecked(m_chosen > 0 && m.headCode == m_chosen);
        }
        logAction(5, gNextNumber);
        btnSave->setFocus();
    });
}

void StaffAssignWindow::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        if (!checkRight(3) || (m_form.updateRight2 && !checkRight(m_form.updateRight2)))
            return;
        if (idBox->text().trimmed().isEmpty() || m_chosen == 0) {
            Tell(m_form.noHead, ui::Icon::Information, caption());
            idBox->setFocus();
            return;
        }
        if (list->count() == 0) {
            Tell(QStringLiteral("Nothing is listed; nothing is saved"), ui::Icon::Information, caption());
            return;
        }
        QList<Ticked> rows;
        for (int i = 1; i <= list->count(); ++i)
            rows.append({list->ListItems(i)->SubItems(2).toInt(), list->ListItems(i)->Checked()});
        // The whole assignment or nothing of it: a failure part-way leaves every member as it was.
        {
            db::Transaction tx(gADOConnection);
            SaveAssignment(gADOConnection, *m_form.assignment, m_chosen, rows);
            logAction(3, gNextNumber);
            tx.commit();
        }
        Tell(QStringLiteral(" Updated Successfully "), ui::Icon::Information, caption());
        btnNew_Click();
    });
}

void StaffAssignWindow::btnExit_Click() {
    closeAsking();
}

} // namespace quillora::masters

using namespace quillora::masters;

frmSalesmanAssign::frmSalesmanAssign(QWidget* parent)
    : StaffAssignWindow({.assignment = &kCustomersToSalesman,
                         .formName = "frmSalesmanAssign",
                         .caption = "Sales Man Assign",
                         .idBox = "txtSalesManRef",
                         .nameBox = "txtSalesManName",
                         .searchButton = "btnSearchSalesMan",
                         .clearButton = "btnSalesManID",
                         .list = "lvwSalesman",
                         .label = "Sales-Man ID && Name",
                         .idTip = "Enter or Select  the SalesManID",
                         .nameTip = "Enter the SalesManName",
                         .heads = {"SALESMAN", "SalesManCode", "SalesManRefName", "SalesManName", {}},
                         .headers = {"Customer ID", "Customer Name", "CustomerCode", "Sales Man Name"},
                         .missing = " ID Not Available in SalesManMaster ! \rPlease Insert the ID Info in "
                                    "SalesManMaster ",
                         .noHead = " Salesman Should not be empty "},
                        parent) {}

frmSalesExecutiveAssign::frmSalesExecutiveAssign(QWidget* parent)
    : StaffAssignWindow({.assignment = &kSalesmenToExecutive,
                         .formName = "frmSalesExecutiveAssign",
                         .caption = "Sales Executive Assign",
                         .idBox = "txtSalesExecutiveId",
                         .nameBox = "txtSalesExecutiveName",
                         .searchButton = "btnSearchSalesExecutive",
                         .clearButton = "btnClearSalesExecutive",
                         .list = "lvwSalesExecutive",
                         .label = "Sales Executive",
                         .idTip = "Enter or Select  the SalesExecutiveID",
                         .nameTip = "Enter the SalesExecutiveName",
                         .heads = {"SALESEXECUTIVEMASTER", "SalesExecutiveCode", "SalesExecutiveID",
                                   "SalesExecutiveName", {}},
                         .headers = {"SalesManID", "SalesManName", "SalesManCode", "SalesExecutiveName"},
                         .missing = " ID Not Available in SalesExecutiveMaster ! \rPlease Insert the ID Info in "
                                    "SalesExecutiveMaster ",
                         .noHead = " SalesExecutive Should not be empty ",
                         .processRight2 = 1,
                         .updateRight2 = 2},
                        parent) {}
