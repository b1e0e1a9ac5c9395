#include "masters/CodeMasterWindow.h"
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
#include <QStatusBar>
#include <QStyle>

using namespace Public_Dec;

namespace quillora::masters {

namespace {

const QString kNothingLoaded = QStringLiteral("Nothing is selected to update; nothing is saved");
const QString kGone = QStringLiteral("This entry is no longer stored (another user removed it); nothing is saved");
const QString kCodeMasterWindowNothingToRemove = QStringLiteral("Nothing To Remove");

// The list's cells after the serial number: the code (hidden), the ID, the name and the
// master's further columns.
void setCells(ui::ListItem* row, int code, const QString& id, const QString& name, const QStringList& more) {
    row->setSubItems(1, QString::number(code));
    row->setSubItems(2, id);
    row->setSubItems(3, name);
    for (qsizetype i = 0; i < more.size(); ++i)
        row->setSubItems(int(4 + i), more.at(i));
}

void renumber(ui::ListView* list) {
    for (int i = 1; i <= list->count(); ++i)
        list->ListItems(i)->setText(QString::number(i));
}

} // namespace

CodeMasterWindow::CodeMasterWindow(CodeMasterForm form, QWidget* parent)
    : MasterWindow(form.formName, form.caption, Options{.openRight = form.openRight}, parent),
      m_form(std::move(form)) {
    auto box = [this](const char* name, int length, const QString& tip) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(length);
        edit->setToolTip(tip);
        setTyping(edit, Typing::NoQuotes | Typing::UpperCase);
        return edit;
    };
    idBox = box(m_form.idBox, m_form.idLength, m_form.idTip);
    nameBox = box(m_form.nameBox, m_form.nameLength, m_form.nameTip);
    searchButton = makeButton(m_form.searchButton, QStringLiteral("..."), QStringLiteral("Search for ID and Name"));
    clearButton = makeButton(m_form.clearButton, QString(), QStringLiteral("Clear ID & Name"));
    clearButton->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    for (QPushButton* b : {searchButton, clearButton})
        b->setFocusPolicy(Qt::NoFocus);
    btnNew = makeButton("btnNew", QStringLiteral("&New"), m_form.newTip);
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), m_form.saveTip);
    btnRemove = makeButton("btnRemove", QStringLiteral("&Delete"), m_form.deleteTip);
    btnExit = makeButton("btnExit", QStringLiteral("&Close"), m_form.closeTip);
    list = new ui::ListView(this);
    list->setObjectName(QLatin1String(m_form.list));
    // Widths in twips: serial, code (hidden), ID, name, the further columns shown.
    for (int i = 0; i < int(m_form.headers.size()); ++i)
        list->addColumnHeader(m_form.headers.at(i), i == 0   ? 800
                                                   : i == 1 ? 0
                                                   : i == 2 ? 2000
                                                   : i == 3 ? 5000
                                                   : i < 4 + m_form.shownFurther ? 1500
                                                                                 : 0);
    list->header()->setSectionsClickable(true);
    // New is the opener's to disable (to take one new entry back); the mode leaves it alone.
    setModeButtons(nullptr, btnSave, btnRemove);
}

void CodeMasterWindow::finish() {
    auto* grid = new QGridLayout(this);
    int row = 0;
    // A label has no mnemonic, so the caption's doubled ampersand is shown as the one it means.
    grid->addWidget(new QLabel(QString(m_form.label).replace(QLatin1String("&&"), QLatin1String("&")), this), row, 0);
    grid->addWidget(idBox, row, 1);
    grid->addWidget(nameBox, row, 2);
    grid->addWidget(searchButton, row, 3);
    grid->addWidget(clearButton, row, 4);
    ++row;
    layFields(grid, row);
    grid->addWidget(list, row++, 0, 1, 5);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNew, btnRemove, btnSave, btnExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, row++, 0, 1, 5);
    // The key legend, as every master shows it.
    auto* legend = new QStatusBar(this);
    legend->setObjectName(QStringLiteral("StatusBar1"));
    legend->setSizeGripEnabled(false);
    for (const char* key : {"F1 - Help", "F2 - Search", "F3 - New", "F4 - Exit", "F10 - Save"})
        legend->addWidget(new QLabel(QLatin1String(key), legend));
    grid->addWidget(legend, row, 0, 1, 5);
    grid->setColumnStretch(2, 1);
    setTabOrder(idBox, nameBox);

    connect(btnNew, &QPushButton::clicked, this, &CodeMasterWindow::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &CodeMasterWindow::btnSave_Click);
    connect(btnRemove, &QPushButton::clicked, this, &CodeMasterWindow::btnRemove_Click);
    connect(btnExit, &QPushButton::clicked, this, &CodeMasterWindow::btnExit_Click);
    connect(clearButton, &QPushButton::clicked, this, &CodeMasterWindow::clear_Click);
    connect(searchButton, &QPushButton::clicked, this, [this] {
        search_Click();
        idBox->setFocus();
    });
    connect(list, &QTreeWidget::itemClicked, this, &CodeMasterWindow::list_Click);
    connect(list->header(), &QHeaderView::sectionClicked, this, &CodeMasterWindow::list_ColumnClick);
    bindKey(idBox, Qt::Key_F2, [this] { search_Click(); });
    whenLeft(idBox, [this] { idBox_LostFocus(); });
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    resize(640, 480);
    Form_Load();
}

void CodeMasterWindow::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        m_approvalRequired = Check_ApprovalRequired(formName());
        gbooSubFormOpen = false;
        setMode(Mode::New);
        Load_ValuesInList();
    });
}

void CodeMasterWindow::Load_ValuesInList() {
    run(QStringLiteral("Load_ValuesInList"), [this] {
        list->Clear();
        const CodeTable& t = *m_form.table;
        for (db::Recordset rs = ReadRows(gADOConnection, t); !rs.eof(); rs.moveNext())
            setCells(list->addListItem(QString::number(list->count() + 1)), rs.getInt(t.codeColumn),
                     rs.getString(t.idColumn), rs.getString(t.nameColumn), storedCells(rs));
    });
}

void CodeMasterWindow::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        setMode(Mode::New);
        idBox->clear();
        nameBox->clear();
        clearFields();
        m_code = 0;
        idBox->setFocus();
    });
}

void CodeMasterWindow::clear_Click() {
    run(QString::fromLatin1(m_form.clearButton) + QStringLiteral("_Click"), [this] { btnNew_Click(); });
}

void CodeMasterWindow::load(int code) {
    const CodeTable& t = *m_form.table;
    const db::Recordset rs = ReadRow(gADOConnection, t, code);
    if (rs.RecordCount() == 0) {
        idBox->clear();
        nameBox->clear();
        m_code = 0;
        return;
    }
    m_code = code;
    idBox->setText(rs.getString(t.idColumn).trimmed());
    nameBox->setText(rs.getString(t.nameColumn).trimmed());
    showStored(rs);
    setMode(Mode::Edit);
    selectRow(code);
}

void CodeMasterWindow::selectRow(int code) {
    for (int i = 1; i <= list->count(); ++i)
        if (list->ListItems(i)->SubItems(1).toInt() == code)
            list->setSelectedItem(list->ListItems(i));
}

void CodeMasterWindow::search_Click() {
    run(QString::fromLatin1(m_form.idBox) + QStringLiteral("_KeyDown"), [this] {
        const CodeTable& t = *m_form.table;
        const Found found = search({QLatin1String(t.table), QLatin1String(t.codeColumn), QLatin1String(t.idColumn),
                                    QLatin1String(t.nameColumn), QString()},
                                   idBox->text().trimmed(), nameBox->text().trimmed());
        // Cancelled: the window stays as it was.
        if (found.code == 0)
            return;
        load(found.code);
        gbooSubFormOpen = false;
    });
}

void CodeMasterWindow::idBox_LostFocus() {
    run(QString::fromLatin1(m_form.idBox) + QStringLiteral("_LostFocus"), [this] {
        const QString id = idBox->text().trimmed();
        if (id.isEmpty() || gbooSubFormOpen || gbooSearchOpen)
            return;
        const CodeTable& t = *m_form.table;
        if (GetData(QLatin1String(t.table), QLatin1String(t.idColumn), 0, id))
            load(glngSearchCode);
    });
}

void CodeMasterWindow::list_Click() {
    run(QString::fromLatin1(m_form.list) + QStringLiteral("_Click"), [this] {
        if (const ui::ListItem* row = list->SelectedItem())
            load(row->SubItems(1).toInt());
    });
}

void CodeMasterWindow::list_ColumnClick(int column) {
    run(QString::fromLatin1(m_form.list) + QStringLiteral("_ColumnClick"), [&] {
        quillora::masters::SortListByColumn(list, column, m_sortAscending);
    });
}

void CodeMasterWindow::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        const bool adding = mode() == Mode::New;
        const QString& title = caption();
        if (m_form.nameFirst ? !checkFilled(nameBox, m_form.nameEmpty, title) || !checkFilled(idBox, m_form.idEmpty, title)
                             : !checkFilled(idBox, m_form.idEmpty, title) || !checkFilled(nameBox, m_form.nameEmpty, title))
            return;
        if (!checkFields() || !checkRight(adding ? 2 : 3))
            return;
        if (!adding && m_form.updateAdmin && !checkAdminType(QStringLiteral("Accesss Denied"), title))
            return;
        if (!adding && m_code == 0) {
            Tell(kNothingLoaded, ui::Icon::Information, title);
            return;
        }
        const QString id = idBox->text().trimmed(), name = nameBox->text().trimmed();
        Outcome outcome = Outcome::Done;
        int code = m_code;
        const bool saved = saveInTransaction(
            QStringLiteral("btnSave_Click"),
            [&]() -> std::optional<Saved> {
                const Author author{gUserCode, m_approvalRequired};
                const Result r = adding ? AddRow(gADOConnection, *m_form.table, id, name, typedColumns(true), author)
                                        : UpdateRow(gADOConnection, *m_form.table, m_code, id, name,
                                                    typedColumns(false), author);
                outcome = r.outcome;
                if (outcome != Outcome::Done)
                    return std::nullopt;
                code = r.code;
                return Saved{code, name, adding, id};
            },
            m_form.idTaken, idBox, title);
        // The messages wait until the transaction has ended, so that no computer waits on a box.
        if (outcome == Outcome::IdTaken) {
            Tell(m_form.idTaken, ui::Icon::Information, title);
            idBox->setFocus();
            return;
        }
        if (outcome == Outcome::NotFound) {
            Tell(kGone, ui::Icon::Information, title);
            return;
        }
        if (!saved)
            return;
        m_code = code;
        if (adding) {
            gNextNumber = code;
            Tell(m_form.added, ui::Icon::Information, title);
            setCells(list->addListItem(QString::number(list->count() + 1)), code, id, name, typedCells());
        } else {
            Tell(m_form.modified, ui::Icon::Information, title);
            for (int i = 1; i <= list->count(); ++i)
                if (list->ListItems(i)->SubItems(1).toInt() == code)
                    setCells(list->ListItems(i), code, id, name, typedCells());
        }
        btnRemove->setEnabled(false);
        // An opener that disabled New waits for this one entry: the window hides with it shown.
        if (btnNew->isEnabled())
            btnNew_Click();
        else
            hide();
    });
}

void CodeMasterWindow::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [this] {
        const QString& title = caption();
        const int code = m_code;
        const CodeTable& table = *m_form.table;
        // A row removed meanwhile by another computer is no longer there to remove.
        const auto refusal = [this, &table, title](db::Connection& c, int rowCode) -> std::optional<Refusal> {
            switch (CheckRemoval(c, table, rowCode)) {
            case masters::Removal::Allowed:
                return std::nullopt;
            case masters::Removal::NotFound:
                return Refusal{kCodeMasterWindowNothingToRemove, ui::Icon::Information, title};
            case masters::Removal::InUse:
                break;
            }
            return Refusal{m_form.inUse, ui::Icon::Information, title};
        };
        const bool removed = removeEntry(
            {.code = code,
             .filled = {{idBox, {m_form.idEmptyOnDelete, ui::Icon::Information, title, idBox}},
                        {nameBox, {m_form.nameEmptyOnDelete, ui::Icon::Information, title, idBox}}},
             .adminOnly = m_form.deleteAdmin,
             .nothing = {kCodeMasterWindowNothingToRemove, ui::Icon::Information, title, idBox},
             .inUse = refusal,
             .question = m_form.ask,
             .questionTitle = m_form.askTitle.isEmpty() ? title : m_form.askTitle,
             .ignored = {m_form.ignored, ui::Icon::Information,
                         m_form.ignoredTitle.isEmpty() ? title : m_form.ignoredTitle},
             .remove = [&table](db::Connection& c, int rowCode) { RemoveRow(c, table, rowCode); },
             .done = {m_form.removed, m_form.removedIcon, title}});
        if (!removed)
            return;
        for (int i = list->count(); i >= 1; --i)
            if (list->ListItems(i)->SubItems(1).toInt() == code)
                list->removeListItem(i);
        renumber(list);
        btnNew_Click();
    });
}

void CodeMasterWindow::btnExit_Click() {
    closeAsking();
}

} // namespace quillora::masters
