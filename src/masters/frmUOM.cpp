#include "masters/frmUOM.h"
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

frmUOM::frmUOM(QWidget* parent)
    : MasterWindow(QStringLiteral("frmUOM"), QStringLiteral("Unit Of Messurement"), Options{.openRight = 0}, parent) {
    cmbUOM = new QComboBox(this);
    cmbUOM->setObjectName(QStringLiteral("cmbUOM"));
    cmbUOM->setEditable(true);
    cmbUOM->setInsertPolicy(QComboBox::NoInsert);
    cmbUOM->setToolTip(QStringLiteral("Select from the List to Add New Unit of measurement "));
    setTyping(cmbUOM, Typing::NoQuotes | Typing::UpperCase);
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QStringLiteral("Click here to Add New Item"));
    btnRemove = makeButton("btnRemove", QStringLiteral("&Delete"),
                           QStringLiteral("Click here to Remove the selected/Listed Item permanantely"));
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update"));
    btnExit = makeButton("btnExit", QStringLiteral("&Close"), QStringLiteral("Click here to Close this Window"));

    auto* grid = new QGridLayout(this);
    auto* label = new QLabel(QStringLiteral("UOM Name"), this);
    label->setObjectName(QStringLiteral("Label5"));
    grid->addWidget(label, 0, 0);
    grid->addWidget(cmbUOM, 0, 1);
    auto* fraButton = new QHBoxLayout;
    for (QPushButton* b : {btnNew, btnRemove, btnSave, btnExit})
        fraButton->addWidget(b);
    grid->addLayout(fraButton, 1, 0, 1, 2);
    setTabOrder(cmbUOM, btnSave);
    setTabOrder(btnSave, btnNew);
    setTabOrder(btnNew, btnRemove);
    setTabOrder(btnRemove, btnExit);

    connect(cmbUOM, &QComboBox::activated, this, &frmUOM::cmbUOM_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmUOM::btnSave_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmUOM::btnRemove_Click);
    connect(btnNew, &QPushButton::clicked, this, &frmUOM::btnNew_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmUOM::btnExit_Click);
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    Form_Load();
}

void frmUOM::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        cmbUOM->clear();
        for (db::Recordset rs = ReadRows(gADOConnection, kUnitTable); !rs.eof(); rs.moveNext())
            cmbUOM->addItem(rs.getString("UOMName"), rs.getInt("UOMCode"));
        cmbUOM->setCurrentIndex(-1);
        cmbUOM->setEditText(QString());
    });
}

void frmUOM::cmbUOM_Click(int index) {
    run(QStringLiteral("cmbUOM_Click"), [&] {
        m_code = cmbUOM->itemData(index).toInt();
        m_picked = index;
    });
}

void frmUOM::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        if (!checkRight(2))
            return;
        const QString name = cmbUOM->currentText().trimmed().toUpper();
        if (name.isEmpty()) {
            Tell(QStringLiteral("Nothing to save"), ui::Icon::Information, caption());
            return;
        }
        // A name that a unit has, a picked one among them: the window adds units, it renames none.
        bool taken = false;
        int code = 0;
        const bool saved = saveInTransaction(
            QStringLiteral("btnSave_Click"),
            [&]() -> std::optional<Saved> {
                const Result r = AddRow(gADOConnection, kUnitTable, {}, name, {}, {gUserCode, false});
                taken = r.outcome == Outcome::IdTaken;
                if (taken)
                    return std::nullopt;
                code = r.code;
                return Saved{code, name, true};
            },
            QStringLiteral("UOM Already Exist!"), cmbUOM, caption());
        if (taken) {
            Tell(QStringLiteral("UOM Already Exist!"), ui::Icon::Information, caption());
            return;
        }
        if (!saved)
            return;
        gNextNumber = code;
        Tell(QStringLiteral("Unit of Measurement Added!"), ui::Icon::Information, caption());
        Terminate(false, this);
    });
}

void frmUOM::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [this] {
        if (cmbUOM->currentText().isEmpty()) {
            Tell(QStringLiteral("Nothing to delete"), ui::Icon::Information, caption());
            return;
        }
        // Only a unit picked from the list is removed, and only while the box still shows it.
        if (m_code <= 0 || m_picked < 0 || m_picked >= cmbUOM->count() ||
            cmbUOM->itemText(m_picked) != cmbUOM->currentText())
            return;
        const QString title = caption();
        const bool removed = removeEntry(
            {.code = m_code,
             .adminOnly = true,
             .nothing = {QStringLiteral("Nothing to delete"), ui::Icon::Information, title},
             .inUse = [title](db::Connection& c, int code) -> std::optional<Refusal> {
                 const masters::Removal why = CheckRemoval(c, kUnitTable, code);
                 if (why == masters::Removal::Allowed)
                     return std::nullopt;
                 return Refusal{why == masters::Removal::InUse ? QStringLiteral("This UOM Already Used in Item ")
                                                               : QStringLiteral("Nothing to delete"),
                                ui::Icon::Information, title};
             },
             .question = QStringLiteral("Are you sure to remove"),
             .questionIcon = ui::Icon::None,
             .questionTitle = title,
             .remove = [](db::Connection& c, int code) { RemoveRow(c, kUnitTable, code); },
             .done = {QStringLiteral("Removed successfully"), ui::Icon::Information, title}});
        if (!removed)
            return;
        cmbUOM->removeItem(m_picked);
        m_picked = -1;
        m_code = 0;
        cmbUOM->setEditText(QString());
    });
}

void frmUOM::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        cmbUOM->setEditText(QString());
        cmbUOM->setFocus();
    });
}

void frmUOM::btnExit_Click() {
    closeAsking();
}
