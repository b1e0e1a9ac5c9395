#include "sales/common/frmLoadMan.h"
#include "core/Public_Dec.h"
#include "masters/CodeMasterStore.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using namespace quillora;
using namespace quillora::masters;

namespace {
const QString kLoadManWarning = QStringLiteral("Warning");
const QString kTaken = QStringLiteral("Load Man Name Already Exist");
} // namespace

frmLoadMan::frmLoadMan(QWidget* parent)
    : MasterWindow(QStringLiteral("frmLoadMan"), QStringLiteral("Load Man"), Options{.openRight = 0}, parent) {
    cmbLoadManName = new QComboBox(this);
    cmbLoadManName->setObjectName(QStringLiteral("cmbLoadManName"));
    cmbLoadManName->setEditable(true);
    cmbLoadManName->setInsertPolicy(QComboBox::NoInsert);
    cmbLoadManName->setToolTip(QStringLiteral("Enter/Select the Loadman's name to Add/update"));
    setTyping(cmbLoadManName, Typing::UpperCase);
    txtLoadManRefName = new QLineEdit(this);
    txtLoadManRefName->setObjectName(QStringLiteral("txtLoadManRefName"));
    txtLoadManRefName->setToolTip(QStringLiteral("Enter the Code of the Loadman"));
    txtLoadManRefName->setMaxLength(15);
    setTyping(txtLoadManRefName, Typing::UpperCase);
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save"));
    btnRemove = makeButton("btnRemove", QStringLiteral("&Delete"),
                           QStringLiteral("Click here to Remove the selected/Listed Loadman permanently"));
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QStringLiteral("Click here to Add new Loadman"));
    btnExit = makeButton("btnExit", QStringLiteral("&Close"), QStringLiteral("Click here to Close this window"));
    setModeButtons(nullptr, btnSave, nullptr);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Load Man Name"), this), 0, 0);
    grid->addWidget(cmbLoadManName, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Load Man Code"), this), 1, 0);
    grid->addWidget(txtLoadManRefName, 1, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnSave, btnRemove, btnNew, btnExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, 2, 0, 1, 2);

    connect(cmbLoadManName, &QComboBox::activated, this, &frmLoadMan::cmbLoadManName_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmLoadMan::btnSave_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmLoadMan::btnRemove_Click);
    connect(btnNew, &QPushButton::clicked, this, &frmLoadMan::btnNew_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmLoadMan::btnExit_Click);
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    Form_Load();
}

void frmLoadMan::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        cmbLoadManName->clear();
        for (db::Recordset rs = ReadRows(gADOConnection, kLoadManTable); !rs.eof(); rs.moveNext())
            cmbLoadManName->addItem(rs.getString("LoadManName"), rs.getInt("LoadManCode"));
        cmbLoadManName->setCurrentIndex(-1);
        setMode(Mode::New);
    });
}

void frmLoadMan::focusNameWhenActive() {
    if (isActiveWindow())
        cmbLoadManName->setFocus();
}

void frmLoadMan::cmbLoadManName_Click(int index) {
    run(QStringLiteral("cmbLoadManName_Click"), [&] {
        if (cmbLoadManName->currentText().isEmpty())
            return;
        m_picked = index;
        const db::Recordset rs = ReadRow(gADOConnection, kLoadManTable, cmbLoadManName->itemData(index).toInt());
        if (rs.RecordCount() == 0) {
            setMode(Mode::New);
            m_code = 0;
            btnRemove->setEnabled(false);
            txtLoadManRefName->clear();
            return;
        }
        setMode(Mode::Edit);
        btnRemove->setEnabled(true);
        m_code = rs.getInt("LoadManCode");
        txtLoadManRefName->setText(rs.getString("LoadManRefName"));
    });
}

void frmLoadMan::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        const bool adding = mode() == Mode::New;
        if (!checkRight(adding ? 2 : 3))
            return;
        if (!adding && !checkAdminType(QStringLiteral("Access denied"), kLoadManWarning))
            return;
        const QString name = cmbLoadManName->currentText().trimmed().toUpper();
        if (name.isEmpty()) {
            Tell(QStringLiteral("Nothing to Save!!"), ui::Icon::Information);
            focusNameWhenActive();
            return;
        }
        Columns more;
        more.append({"LoadManRefName", db::TextValue(txtLoadManRefName->text().trimmed().toUpper())});
        more.append({"UserCode", gUserCode});
        Outcome outcome = Outcome::Done;
        int code = m_code;
        const bool saved = saveInTransaction(
            QStringLiteral("btnSave_Click"),
            [&]() -> std::optional<Saved> {
                const Result r = adding ? AddRow(gADOConnection, kLoadManTable, {}, name, more, {gUserCode, false})
                                        : UpdateRow(gADOConnection, kLoadManTable, m_code, {}, name, more,
                                                    {gUserCode, false});
                outcome = r.outcome;
                if (outcome != Outcome::Done)
                    return std::nullopt;
                code = r.code;
                return Saved{code, name, adding};
            },
            kTaken, cmbLoadManName);
        if (outcome == Outcome::IdTaken) {
            Tell(kTaken, ui::Icon::Information);
            focusNameWhenActive();
            return;
        }
        if (outcome == Outcome::NotFound) {
            Tell(QStringLiteral("This loadman is no longer stored (another user removed it); nothing is saved"),
                 ui::Icon::Information);
            return;
        }
        if (!saved)
            return;
        if (adding) {
            gNextNumber = code;
            cmbLoadManName->addItem(name, code);
            Tell(QStringLiteral("Load Man Name Added!"), ui::Icon::Information);
            return;
        }
        if (m_picked >= 0 && m_picked < cmbLoadManName->count()) {
            cmbLoadManName->setItemText(m_picked, name);
            cmbLoadManName->setItemData(m_picked, code);
        }
        Tell(QStringLiteral("Load Man Details Modified!!"), ui::Icon::Information);
        btnNew_Click();
    });
}

void frmLoadMan::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [this] {
        const QString name = cmbLoadManName->currentText().trimmed();
        if (name.isEmpty()) {
            Tell(QStringLiteral("Nothing To Remove!!"), ui::Icon::Information);
            focusNameWhenActive();
            return;
        }
        const db::Recordset rs = gADOConnection.query(
            QStringLiteral("SELECT LoadManCode FROM LOADMAN WHERE LoadManName=?"), {db::TextValue(name)});
        if (rs.RecordCount() == 0)
            return;
        const int code = rs.getInt(0);
        const QString title = caption();
        // Code 0 is the default loadman: the documents fall back on it.
        const bool removed = removeEntry(
            {.code = code,
             .adminOnly = true,
             .nothing = {QStringLiteral("This Is Default LoadMan And Cannot Be Remove"), ui::Icon::Information, title,
                         cmbLoadManName},
             .inUse = [title](db::Connection& c, int rowCode) -> std::optional<Refusal> {
                 if (CheckRemoval(c, kLoadManTable, rowCode) == masters::Removal::Allowed)
                     return std::nullopt;
                 return Refusal{QStringLiteral("Cann't Be Removed Since Its Exist In Some Entries"), ui::Icon::Critical,
                                title};
             },
             .question = QStringLiteral("Are You Sure Want To Delete This!!"),
             .questionIcon = ui::Icon::None,
             .ignored = {QStringLiteral("Ignoring LoadMan Remove")},
             .remove = [](db::Connection& c, int rowCode) { RemoveRow(c, kLoadManTable, rowCode); },
             .done = {QStringLiteral("LoadMan Removed!!"), ui::Icon::Information, title}});
        if (!removed)
            return;
        if (const int at = cmbLoadManName->findData(code); at >= 0)
            cmbLoadManName->removeItem(at);
        btnNew_Click();
    });
}

void frmLoadMan::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        setMode(Mode::New);
        m_code = 0;
        m_picked = -1;
        cmbLoadManName->setCurrentIndex(-1);
        cmbLoadManName->setEditText(QString());
        txtLoadManRefName->clear();
        focusNameWhenActive();
    });
}

void frmLoadMan::btnExit_Click() {
    closeAsking();
}
