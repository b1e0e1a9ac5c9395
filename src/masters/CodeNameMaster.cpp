#include "masters/CodeNameMaster.h"
#include "masters/MasterList.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "platform/ui/ListView.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace Public_Dec;

namespace quillora::masters {

using ui::Icon;
using ui::ListItem;

namespace {
const QString kCodeNameMasterAccessDenied = QStringLiteral("Accesss Denied");
const QString kInUse = QStringLiteral("Cann't Be Removed Since Its Exists In Some Other Entries..!");
const QString kCodeNameMasterNothingToRemove = QStringLiteral("Nothing To Remove");
} // namespace

CodeNameMaster::CodeNameMaster(const Design& design, QWidget* parent)
    : MasterWindow(QLatin1String(design.formName), QLatin1String(design.caption), Options{}, parent), m_design(design) {
    buildControls();
    connect(btnNew, &QPushButton::clicked, this, &CodeNameMaster::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &CodeNameMaster::btnSave_Click);
    connect(btnDelete, &QPushButton::clicked, this, &CodeNameMaster::btnDelete_Click);
    connect(btnClose, &QPushButton::clicked, this, &CodeNameMaster::btnClose_Click);
    connect(btnClear, &QPushButton::clicked, this, &CodeNameMaster::btnClear_Click);
    connect(lvw, &QTreeWidget::itemClicked, this, &CodeNameMaster::lvw_Click);
    connect(lvw->header(), &QHeaderView::sectionClicked, this, &CodeNameMaster::lvw_ColumnClick);
    const CodeTable& t = *design.table;
    m_pair = &addLookupPair({.idBox = txtID,
                             .nameBox = txtName,
                             .code = &m_code,
                             .lookup = {QLatin1String(t.table), QLatin1String(t.codeColumn), QLatin1String(t.idColumn),
                                        QLatin1String(t.nameColumn), QString()},
                             .search = btnSearch,
                             .typed = LookupPair::Typed::None,
                             .leave = LookupPair::Leave::Keep,
                             .heldBySubForm = design.leaveWaitsForSubForm,
                             .found = [this] { showLoaded(); },
                             .leftOnRow = [this] { showLoaded(); },
                             .afterSearch = txtID});
    if (design.nameF2)
        bindKey(txtName, Qt::Key_F2, [this] { txtID_KeyDown(); });
    setTyping(txtID, Typing::NoQuotes | Typing::UpperCase);
    setTyping(txtName, Typing::NoQuotes | Typing::UpperCase);
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    Form_Load();
}

QString CodeNameMaster::named(const char* suffix) const {
    return QLatin1String(m_design.word) + QLatin1String(suffix);
}

QString CodeNameMaster::procedure(const char* control, const char* event) const {
    return QLatin1String(control) + QLatin1Char('_') + QLatin1String(event);
}

void CodeNameMaster::buildControls() {
    auto box = [this](const char* name, int length, const char* tip) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(length);
        edit->setToolTip(QLatin1String(tip));
        return edit;
    };
    const Design& d = m_design;
    txtID = box(d.idBox, d.idLength, d.tips[0]);
    txtName = box(d.nameBox, 50, d.tips[1]);
    if (d.printNameBox)
        txtPrintName = box(d.printNameBox, 15, d.tips[2]);
    btnSearch = makeButton(d.searchButton, QString(), QLatin1String(d.tips[3]));
    btnSearch->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnClear = makeButton(d.clearButton, QString(), QLatin1String(d.tips[4]));
    btnClear->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    for (QPushButton* b : {btnSearch, btnClear})
        b->setFocusPolicy(Qt::NoFocus);
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QLatin1String(d.tips[5]));
    btnDelete = makeButton(d.deleteButton, QStringLiteral("&Delete"), QLatin1String(d.tips[6]));
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QLatin1String(d.tips[7]));
    btnClose = makeButton(d.closeButton, QStringLiteral("&Close"), QStringLiteral("Click here to Close this Window"));
    lvw = new ui::ListView(this);
    lvw->setObjectName(QLatin1String(d.list));
    const int widths[] = {900, 0, 2000, 4000, 0};
    for (int i = 0; i < 5; ++i)
        if (d.headings[i])
            lvw->addColumnHeader(QLatin1String(d.headings[i]), widths[i]);
    lvw->header()->setSectionsClickable(true);
    setModeButtons(nullptr, btnSave, btnDelete);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QString(QLatin1String(d.label)).replace(QStringLiteral("&&"), QStringLiteral("&")), this),
                    0, 0);
    grid->addWidget(txtID, 0, 1);
    grid->addWidget(txtName, 0, 2);
    grid->addWidget(btnSearch, 0, 3);
    grid->addWidget(btnClear, 0, 4);
    int row = 1;
    if (txtPrintName) {
        grid->addWidget(new QLabel(QStringLiteral("Customer Print Name"), this), row, 0);
        grid->addWidget(txtPrintName, row++, 1);
    }
    grid->addWidget(lvw, row++, 0, 1, 5);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnSave, btnNew, btnDelete, btnClose})
        buttons->addWidget(b);
    grid->addLayout(buttons, row++, 0, 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("F2 - Search    F3 - New    F4 - Exit    F10 - Save"), this), row, 0, 1, 5);
    setTabOrder(txtID, txtName);
    if (txtPrintName)
        setTabOrder(txtName, txtPrintName);
    resize(560, 420);
}

void CodeNameMaster::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        const bool blankReference = m_design.table == &kCountryTable || m_design.table == &kLogisticTable;
        logAction(1, blankReference ? QStringLiteral(" ") : QStringLiteral(""));
        m_approvalRequired = Check_ApprovalRequired(formName());
        setMode(Mode::New);
        txtName->clear();
        Load_ValuesInList();
        gbooSubFormOpen = false;
        btnDelete->setEnabled(false);
    });
}

void CodeNameMaster::Load_ValuesInList() {
    run(QStringLiteral("Load_ValuesInList"), [this] {
        lvw->Clear();
        const CodeTable& t = *m_design.table;
        for (db::Recordset rs = ReadRows(gADOConnection, t); !rs.eof(); rs.moveNext())
            fillListRow(lvw->addListItem(QString::number(lvw->count() + 1)), rs.getInt(t.codeColumn),
                        rs.getString(t.idColumn), rs.getString(t.nameColumn),
                        txtPrintName ? rs.getString(m_design.printNameColumn) : QString());
    });
}

void CodeNameMaster::fillListRow(ListItem* row, int code, const QString& id, const QString& name,
                                 const QString& print) {
    row->setSubItems(1, QString::number(code));
    row->setSubItems(2, id);
    row->setSubItems(3, name);
    if (txtPrintName)
        row->setSubItems(4, print);
}

void CodeNameMaster::renumberList() {
    for (int i = 1; i <= lvw->count(); ++i)
        lvw->ListItems(i)->setText(QString::number(i));
}

void CodeNameMaster::selectListRows(int code) {
    lvw->clearSelection();
    for (int i = 1; i <= lvw->count(); ++i)
        if (lvw->ListItems(i)->SubItems(1).toInt() == code)
            lvw->setSelectedItem(lvw->ListItems(i));
}

QString CodeNameMaster::printName() const {
    return txtPrintName ? txtPrintName->text().trimmed() : QString();
}

Columns CodeNameMaster::printNameColumns() const {
    if (!txtPrintName)
        return {};
    return {{m_design.printNameColumn, printName()}};
}

void CodeNameMaster::showRow(int code, const QString& id, const QString& name, const QString& print) {
    m_code = code;
    txtID->setText(id.trimmed());
    txtName->setText(name.trimmed());
    if (txtPrintName)
        txtPrintName->setText(print.trimmed());
    setMode(Mode::Edit);
    selectListRows(code);
}

void CodeNameMaster::showLoaded() {
    QString print;
    if (txtPrintName)
        print = ReadRow(gADOConnection, *m_design.table, m_code).getString(m_design.printNameColumn);
    showRow(m_code, txtID->text(), txtName->text(), print);
    gbooSubFormOpen = false;
    btnDelete->setEnabled(true);
}

void CodeNameMaster::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        setMode(Mode::New);
        m_code = 0;
        txtName->clear();
        txtID->clear();
        if (txtPrintName)
            txtPrintName->clear();
        txtID->setFocus();
    });
}

void CodeNameMaster::btnClear_Click() {
    run(procedure(m_design.clearButton, "Click"), [this] {
        txtID->clear();
        txtName->clear();
        m_code = 0;
        if (m_design.clearRunsNew)
            btnNew_Click();
        else
            setMode(Mode::New); // the print name stays, as typed
        txtID->setFocus();
    });
}

void CodeNameMaster::lvw_Click() {
    run(procedure(m_design.list, "Click"), [this] {
        const ListItem* row = lvw->SelectedItem();
        if (!row)
            return;
        showRow(row->SubItems(1).toInt(), row->SubItems(2), row->SubItems(3),
                txtPrintName ? row->SubItems(4) : QString());
        btnDelete->setEnabled(true);
    });
}

void CodeNameMaster::lvw_ColumnClick(int column) {
    run(procedure(m_design.list, "ColumnClick"), [&] {
        quillora::masters::SortListByColumn(lvw, column, m_sortAscending);
    });
}

void CodeNameMaster::txtID_KeyDown() {
    lookUpPair(*m_pair);
}

void CodeNameMaster::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        const bool adding = mode() == Mode::New;
        if (m_design.rightFirst && !checkRight(adding ? 2 : 3))
            return;
        if (!checkFilled(txtID, named(" ID is Empty")) || !checkFilled(txtName, named(" Name is Empty")))
            return;
        if (!m_design.rightFirst && !checkRight(adding ? 2 : 3))
            return;
        if (!adding && !checkAdminType(kCodeNameMasterAccessDenied, windowTitle()))
            return;
        const QString nothingSaved = QStringLiteral("No %1 is Loaded; Nothing is Saved").arg(QLatin1String(m_design.word));
        if (!adding && m_code == 0) {
            Tell(nothingSaved, Icon::Information);
            return;
        }
        const QString id = txtID->text().trimmed(), name = txtName->text().trimmed();
        const CodeTable& t = *m_design.table;
        Outcome outcome = Outcome::Done;
        bool nameTaken = false;
        int code = m_code;
        const bool saved = saveInTransaction(
            QStringLiteral("btnSave_Click"),
            [&]() -> std::optional<Saved> {
                const Author author{gUserCode, m_approvalRequired};
                if (adding && m_design.uniqueNameOnAdd &&
                    Value_Taken(gADOConnection, t.table, t.nameColumn, t.codeColumn, name, 0)) {
                    nameTaken = true;
                    return std::nullopt;
                }
                const Result r = adding ? m_design.add(gADOConnection, id, name, printNameColumns(), author)
                                        : UpdateRow(gADOConnection, t, m_code, id, name, printNameColumns(), author);
                outcome = r.outcome;
                if (outcome != Outcome::Done)
                    return std::nullopt;
                code = r.code;
                return Saved{code, name, adding, id};
            },
            named(" ID Already Exist"), txtID);
        // The messages wait until the transaction has ended, so that no other computer waits on a box.
        if (nameTaken) {
            Tell(QStringLiteral(" %1 Name Already Exist").arg(QLatin1String(m_design.word)), Icon::Information,
                 windowTitle());
            txtName->setFocus();
        }
        if (outcome == Outcome::IdTaken) {
            Tell(named(" ID Already Exist"), Icon::Information);
            txtID->setFocus();
        }
        if (outcome == Outcome::NotFound)
            Tell(nothingSaved, Icon::Information);
        if (!saved)
            return;
        if (adding) {
            gNextNumber = code;
            Tell(QStringLiteral("New %1 Name Added!").arg(QLatin1String(m_design.word)), Icon::Information);
            ListItem* added = lvw->addListItem(QString::number(lvw->count() + 1));
            fillListRow(added, code, id, name, printName());
            if (m_design.iconOnAddedRows)
                added->setIcon(0, style()->standardIcon(QStyle::SP_FileIcon));
        } else {
            Tell(named(" Details Modified!!"), Icon::Information);
            for (int i = 1; i <= lvw->count(); ++i)
                if (lvw->ListItems(i)->SubItems(1).toInt() == code)
                    fillListRow(lvw->ListItems(i), code, id, name, printName());
        }
        btnDelete->setEnabled(false);
        btnNew_Click();
    });
}

void CodeNameMaster::btnDelete_Click() {
    run(procedure(m_design.deleteButton, "Click"), [this] {
        const int code = m_code;
        const CodeTable& table = *m_design.table;
        const QString title = windowTitle();
        // A row that parties hold is refused before the question; one removed meanwhile by
        // another computer is no longer there to remove.
        const auto refusal = [&table, title](db::Connection& c, int rowCode) -> std::optional<Refusal> {
            switch (CheckRemoval(c, table, rowCode)) {
            case masters::Removal::Allowed:
                return std::nullopt;
            case masters::Removal::NotFound:
                return Refusal{kCodeNameMasterNothingToRemove, Icon::Information, title};
            case masters::Removal::InUse:
                break;
            }
            return Refusal{kInUse, Icon::Information, title};
        };
        const QString question = m_design.confirmQuestion ? QLatin1String(m_design.confirmQuestion)
                                                          : named("!!").prepend(QStringLiteral("Are you sure to Remove this "));
        const bool removed = removeEntry(
            {.code = code,
             .filled = {{txtID, {named(" ID is Empty!!"), Icon::None}}, {txtName, {named(" Name is Empty!!"), Icon::None}}},
             .adminOnly = true,
             .notAdmin = {kCodeNameMasterAccessDenied, Icon::Critical, title},
             .nothing = {kCodeNameMasterNothingToRemove, Icon::Information, title, txtID},
             .inUse = refusal,
             .question = question,
             .ignored = {QStringLiteral("Deletion Ignored!"), Icon::Information, {}, txtID},
             .remove = [&table](db::Connection& c, int rowCode) { RemoveRow(c, table, rowCode); },
             .done = {m_design.removedMessage ? QLatin1String(m_design.removedMessage) : named(" Master Removed!!"),
                      Icon::Critical}});
        if (!removed)
            return;
        for (int i = lvw->count(); i >= 1; --i)
            if (lvw->ListItems(i)->SubItems(1).toInt() == code)
                lvw->removeListItem(i);
        renumberList();
        btnNew_Click();
    });
}

void CodeNameMaster::btnClose_Click() {
    closeAsking();
}

} // namespace quillora::masters
