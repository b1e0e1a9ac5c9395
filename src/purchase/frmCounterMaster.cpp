#include "purchase/frmCounterMaster.h"
#include "masters/MasterList.h"
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "platform/ui/ListView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

using namespace Public_Dec;
using namespace quillora::purchase;
using quillora::Tell;
using quillora::ui::Icon;
using quillora::ui::ListItem;

namespace {
const QString kCounterMasterForm = QStringLiteral("frmCounterMaster");
const QString kCounterMasterWarning = QStringLiteral("Warning");
const QString kCounterMasterAccessDenied = QStringLiteral("Access denied");
const QString kUpdate = QStringLiteral("&Update");

// The list's columns after the serial number: the code (hidden), ID, name and computer name.
void fillRow(ListItem* row, const CounterRow& counter) {
    row->setSubItems(1, QString::number(counter.CounterCode));
    row->setSubItems(2, counter.CounterID);
    row->setSubItems(3, counter.CounterName);
    row->setSubItems(4, counter.ComputerName);
}
} // namespace

frmCounterMaster::frmCounterMaster(QWidget* parent)
    : MasterWindow(kCounterMasterForm, QStringLiteral("Counter Master"), Options{}, parent) {
    buildControls();

    connect(btnNew, &QPushButton::clicked, this, &frmCounterMaster::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmCounterMaster::btnSave_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmCounterMaster::btnRemove_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmCounterMaster::btnExit_Click);
    connect(btnCounterID, &QPushButton::clicked, this, &frmCounterMaster::btnCounterID_Click);
    connect(btnSearchCounter, &QPushButton::clicked, this, &frmCounterMaster::btnSearchCounter_Click);
    connect(lvwCounter, &QTreeWidget::itemClicked, this, &frmCounterMaster::lvwCounter_Click);
    connect(lvwCounter->header(), &QHeaderView::sectionClicked, this, &frmCounterMaster::lvwCounter_ColumnClick);
    bindKey(txtCounterID, Qt::Key_F2, [this] { txtCounterID_KeyDown(); });
    whenLeft(txtCounterID, [this] { txtCounterID_LostFocus(); });
    whenLeft(txtComputerName, [this] { txtComputerName_LostFocus(); });
    quillora::setTyping(txtCounterID, quillora::Typing::NoQuotes | quillora::Typing::UpperCase);
    quillora::setTyping(txtCounterName, quillora::Typing::NoQuotes | quillora::Typing::UpperCase);
    quillora::setTyping(txtCashLimit, quillora::Typing::Numeric);
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });

    Form_Load();
}

void frmCounterMaster::buildControls() {
    auto box = [this](const char* name, int maxLength = 32767, const QString& tip = {}) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(maxLength);
        edit->setToolTip(tip);
        return edit;
    };
    txtCounterID = box("txtCounterID", 10, QStringLiteral("Enter or Select Counter ID"));
    txtCounterName = box("txtCounterName", 50, QStringLiteral("Enter Counter Name"));
    txtComputerName = box("txtComputerName", 50);
    txtCashLimit = box("txtCashLimit");
    chkCounterWiseSalesNo = new QCheckBox(QStringLiteral("Counter Wise Sales No Required"), this);
    chkCounterWiseSalesNo->setObjectName(QStringLiteral("chkCounterWiseSalesNo"));
    btnCounterID = makeButton("btnCounterID", QString(), QStringLiteral("Clear ID & Name"));
    btnCounterID->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    btnSearchCounter =
        makeButton("btnSearchCounter", QStringLiteral("..."), QStringLiteral("Search for Counter ID and Name"));
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QStringLiteral("Click here to Add new Counter Name"));
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update"));
    btnRemove = makeButton("btnRemove", QStringLiteral("&Delete"),
                           QStringLiteral("Click here to Delete the Selected/Listed Counter Name"));
    btnExit = makeButton("btnExit", QStringLiteral("&Close"), QStringLiteral("Click here to Close this window"));
    for (QPushButton* b : {btnCounterID, btnSearchCounter})
        b->setFocusPolicy(Qt::NoFocus);
    lvwCounter = new quillora::ui::ListView(this);
    lvwCounter->setObjectName(QStringLiteral("lvwCounter"));
    lvwCounter->addColumnHeader(QStringLiteral("Sl."), 1235);
    lvwCounter->addColumnHeader(QStringLiteral("CounterCode"), 0);
    lvwCounter->addColumnHeader(QStringLiteral("CounterID"), 2822);
    lvwCounter->addColumnHeader(QStringLiteral("Counter Name"), 5292);
    lvwCounter->addColumnHeader(QStringLiteral("Computer Name"), 4410);
    lvwCounter->header()->setSectionsClickable(true);
    // New is left to this window alone: the counter choice keeps it disabled while it has the window open.
    setModeButtons(nullptr, btnSave, btnRemove);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Counter ID"), this), 0, 0);
    grid->addWidget(txtCounterID, 0, 1);
    grid->addWidget(btnSearchCounter, 0, 2);
    grid->addWidget(btnCounterID, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Counter Name"), this), 1, 0);
    grid->addWidget(txtCounterName, 1, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Computer Name"), this), 2, 0);
    grid->addWidget(txtComputerName, 2, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Cash Limit"), this), 3, 0);
    grid->addWidget(txtCashLimit, 3, 1);
    grid->addWidget(chkCounterWiseSalesNo, 4, 1, 1, 3);
    grid->addWidget(lvwCounter, 5, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNew, btnSave, btnRemove, btnExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, 6, 0, 1, 4);
}

void frmCounterMaster::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        setMode(Mode::New);
        gbooSearchOpen = false;
        txtCounterName->clear();
        Load_ValuesInList();
        btnRemove->setEnabled(false);
    });
}

void frmCounterMaster::Load_ValuesInList() {
    run(QStringLiteral("Load_ValuesInList"), [this] {
        lvwCounter->Clear();
        int serial = 0;
        for (const CounterRow& counter : Read_Counters(gADOConnection))
            fillRow(lvwCounter->addListItem(QString::number(++serial)), counter);
    });
}

void frmCounterMaster::Restore_CounterValues(int counterCode) {
    run(QStringLiteral("Restore_CounterValues"), [&] {
        const std::optional<CounterRow> counter = Read_Counter(gADOConnection, counterCode);
        if (!counter) {
            txtCounterID->clear();
            txtCounterName->clear();
            txtComputerName->clear();
            txtCashLimit->setText(QStringLiteral("0"));
            return;
        }
        m_counterCode = counter->CounterCode;
        setMode(Mode::Edit);
        txtCounterID->setText(counter->CounterID.trimmed());
        txtCounterName->setText(counter->CounterName.trimmed());
        txtComputerName->setText(counter->ComputerName);
        txtCashLimit->setText(QString::number(counter->CashLimit, 'g', 15));
        chkCounterWiseSalesNo->setChecked(counter->CounterWiseNoYN == 1);
        for (int i = 1; i <= lvwCounter->count(); ++i)
            if (lvwCounter->ListItems(i)->SubItems(1).toInt() == m_counterCode)
                lvwCounter->setSelectedItem(lvwCounter->ListItems(i));
    });
}

CounterRow frmCounterMaster::typedCounter() const {
    return {m_counterCode,
            txtCounterID->text().trimmed(),
            txtCounterName->text().trimmed(),
            txtComputerName->text().trimmed(),
            quillora::leadingNumber(txtCashLimit->text()),
            chkCounterWiseSalesNo->isChecked() ? 1 : 0};
}

// The code is drawn by the insert itself inside the save's transaction, so that two computers
// adding a counter at once never store the same code.
int frmCounterMaster::CounterMaster_Add(const CounterRow& counter) {
    gNextNumber = Insert_Counter(gADOConnection, counter);
    return gNextNumber;
}

bool frmCounterMaster::openedForChoice() const {
    return !btnNew->isEnabled();
}

void frmCounterMaster::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        setMode(Mode::New);
        txtCounterID->clear();
        txtCounterName->clear();
        txtComputerName->clear();
        txtCashLimit->setText(QStringLiteral("0"));
        txtCounterID->setFocus();
        m_counterCode = 0;
    });
}

void frmCounterMaster::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        const bool adding = mode() == Mode::New;
        if (!checkRight(adding ? 2 : 3))
            return;
        if (btnSave->text() == kUpdate && !checkAdminType(kCounterMasterAccessDenied, kCounterMasterWarning))
            return;
        // An ID of blanks is an ID: it is stored trimmed, as empty text.
        if (txtCounterID->text().isEmpty()) {
            Tell(QStringLiteral("Counter ID Should not be Empty !!"), Icon::Information);
            txtCounterID->setFocus();
            return;
        }
        if (!checkFilled(txtCounterName, QStringLiteral("Counter Name Should not be Empty !!")))
            return;

        CounterRow counter = typedCounter();
        bool nameTaken = false;
        bool gone = false;
        const bool saved = saveInTransaction(
            QStringLiteral("btnSave_Click"),
            [&]() -> std::optional<Saved> {
                if (adding) {
                    if (CounterName_Exists(gADOConnection, counter.CounterName)) {
                        nameTaken = true;
                        return std::nullopt;
                    }
                    counter.CounterCode = CounterMaster_Add(counter);
                    return Saved{counter.CounterCode, counter.CounterName, true, counter.CounterID};
                }
                if (!Update_Counter(gADOConnection, counter)) {
                    gone = true;
                    return std::nullopt;
                }
                return Saved{counter.CounterCode, counter.CounterName, false};
            },
            QStringLiteral("Counter Name Already Exist"), txtCounterName);
        // The messages wait until the transaction has ended, so that no computer waits on a box.
        if (nameTaken)
            Tell(QStringLiteral("Counter Name Already Exist"), Icon::Information);
        if (gone)
            Tell(QStringLiteral("The Counter is not Found; Nothing is Saved"), Icon::Information);
        if (!saved)
            return;

        if (adding) {
            m_counterCode = counter.CounterCode;
            Tell(QStringLiteral("New Counter Name Added!"), Icon::Information);
            btnRemove->setEnabled(false);
            fillRow(lvwCounter->addListItem(QString::number(lvwCounter->count() + 1)), counter);
            if (openedForChoice())
                hide();
            return;
        }
        Tell(QStringLiteral("Counter Details Modified!!"), Icon::Information);
        btnSave->setText(QStringLiteral("&Save"));
        if (ListItem* row = lvwCounter->SelectedItem())
            fillRow(row, counter);
        btnRemove->setEnabled(false);
        if (openedForChoice())
            hide();
        else
            btnNew_Click();
    });
}

void frmCounterMaster::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [this] {
        QWidget* idBox = isActiveWindow() ? txtCounterID : nullptr;
        const bool loaded = !txtCounterName->text().trimmed().isEmpty();
        const int code = m_counterCode;
        if (!removeEntry({.code = loaded ? code : 0,
                          .adminOnly = true,
                          .nothing = {QStringLiteral("Nothing To Remove!!"), Icon::None, {}, idBox},
                          .inUse = [idBox](quillora::db::Connection& c, int counter) -> std::optional<Refusal> {
                              switch (Check_Removal(c, counter)) {
                              case quillora::purchase::Removal::Allowed:
                                  return std::nullopt;
                              case quillora::purchase::Removal::NotFound:
                                  return Refusal{QStringLiteral("Nothing To Remove"), Icon::Information, {}, idBox};
                              case quillora::purchase::Removal::InUse:
                                  break;
                              }
                              return Refusal{QStringLiteral("Cann't Be Removed Since Its Exists In Some Other Entries..!"),
                                             Icon::Critical, {}, idBox};
                          },
                          .question = QStringLiteral("Are you sure to Remove this Counter!!"),
                          .ignored = {QStringLiteral("Deletion Ignored!"), Icon::Information},
                          .remove =
                              [](quillora::db::Connection& c, int counter) {
                                  // The delete decides again in its own statement: a sale stored
                                  // this instant by another counter keeps the counter.
                                  if (Remove_Counter(c, counter) != quillora::purchase::Removal::Allowed)
                                      throw quillora::db::DbError(0, QStringLiteral("The counter is in use"));
                              },
                          .done = {QStringLiteral("Counter Removed!!"), Icon::Critical}}))
            return;
        for (int i = lvwCounter->count(); i >= 1; --i)
            if (lvwCounter->ListItems(i)->SubItems(1).toInt() == code)
                lvwCounter->removeListItem(i);
        for (int i = 1; i <= lvwCounter->count(); ++i)
            lvwCounter->ListItems(i)->setText(QString::number(i));
        btnNew_Click();
    });
}

void frmCounterMaster::btnExit_Click() {
    closeAsking();
}

void frmCounterMaster::btnCounterID_Click() {
    run(QStringLiteral("btnCounterID_Click"), [this] {
        txtCounterID->clear();
        txtCounterName->clear();
        m_counterCode = 0;
        btnNew_Click();
        txtCounterID->setFocus();
    });
}

void frmCounterMaster::btnSearchCounter_Click() {
    run(QStringLiteral("btnSearchCounter_Click"), [this] {
        txtCounterID_KeyDown();
        txtCounterID->setFocus();
    });
}

void frmCounterMaster::txtCounterID_KeyDown() {
    run(QStringLiteral("txtCounterID_KeyDown"), [this] {
        const Found found = search({QStringLiteral("COUNTERMASTER"), QStringLiteral("CounterCode"),
                                    QStringLiteral("CounterID"), QStringLiteral("CounterName"), QString()},
                                   txtCounterID->text().trimmed(), QString());
        m_counterCode = found.code;
        if (m_counterCode >= 1)
            Restore_CounterValues(m_counterCode);
    });
}

// An ID that names a counter loads it; an unknown ID is the ID of a new counter.
void frmCounterMaster::txtCounterID_LostFocus() {
    run(QStringLiteral("txtCounterID_LostFocus"), [this] {
        const QString id = txtCounterID->text().trimmed();
        if (id.isEmpty() || gbooSearchOpen)
            return;
        if (!GetData(QStringLiteral("COUNTERMASTER"), QStringLiteral("CounterID"), 0, id))
            return;
        txtCounterID->setText(gstrSearchID.trimmed());
        txtCounterName->setText(gstrSearchName.trimmed());
        m_counterCode = glngSearchCode;
        setMode(Mode::Edit);
        Restore_CounterValues(m_counterCode);
        btnRemove->setEnabled(true);
    });
}

void frmCounterMaster::txtComputerName_LostFocus() {
    run(QStringLiteral("txtComputerName_LostFocus"),
        [this] { txtComputerName->setText(txtComputerName->text().toUpper().trimmed()); });
}

void frmCounterMaster::lvwCounter_Click() {
    run(QStringLiteral("lvwCounter_Click"), [this] {
        const ListItem* row = lvwCounter->SelectedItem();
        if (lvwCounter->count() == 0 || !row)
            return;
        m_counterCode = row->SubItems(1).toInt();
        Restore_CounterValues(m_counterCode);
        setMode(Mode::Edit);
        btnRemove->setEnabled(true);
    });
}

void frmCounterMaster::lvwCounter_ColumnClick(int column) {
    run(QStringLiteral("lvwCounter_ColumnClick"), [&] {
        quillora::masters::SortListByColumn(lvwCounter, column, m_sortAscending);
    });
}
