#include "masters/frmSalesPersonTarget.h"
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "masters/MasterList.h"
#include "platform/ui/ListView.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using namespace quillora;
using quillora::masters::MonthTarget;

namespace {

const QString kDate = QStringLiteral("dd/MM/yyyy");

QString targetAmount(double v) {
    return QString::number(v, 'f', 2);
}

} // namespace

frmSalesPersonTarget::frmSalesPersonTarget(QWidget* parent)
    : MasterWindow(QStringLiteral("frmSalesPersonTarget"), QStringLiteral("Sales Person Target Master"), Options{.openRight = 0},
                   parent) {
    dtpMonthAndYear = new QDateEdit(QDate::currentDate(), this);
    dtpMonthAndYear->setObjectName(QStringLiteral("dtpMonthAndYear"));
    dtpMonthAndYear->setDisplayFormat(QStringLiteral("MMM-yyyy"));
    dtpMonthAndYear->setToolTip(QStringLiteral("Select Target Month"));
    auto box = [this](const char* name, const QString& tip, const QString& text = {}) {
        auto* edit = new QLineEdit(text, this);
        edit->setObjectName(QLatin1String(name));
        edit->setToolTip(tip);
        return edit;
    };
    txtSalesManId = box("txtSalesManId", QStringLiteral("Enter or Select Sales Person Id"));
    txtSalesManName = box("txtSalesManName", QStringLiteral("Enter sales Person Name"));
    txtSalesManName->setReadOnly(true);
    const QString zero = QStringLiteral("0");
    txtSalesTargetAmount = box("txtSalesTargetAmount", QStringLiteral("Enter Target Amount"), zero);
    txtSalesIncentive = box("txtSalesIncentive", QStringLiteral("Enter Incentive Percentage"), zero);
    txtSalesIncentiveAmount = box("txtSalesIncentiveAmount", QStringLiteral("Enter Incentive Amount"), zero);
    txtCollectionTargetAmount = box("txtCollectionTargetAmount", QStringLiteral("Enter Target Amount"), zero);
    txtCollectionIncentive = box("txtCollectionIncentive", QStringLiteral("enter Incentive Percentage"), zero);
    txtCollectionIncentiveAmount = box("txtCollectionIncentiveAmount", QStringLiteral("Enter Incentive Amount"), zero);
    for (QLineEdit* b : amountBoxes()) {
        b->setAlignment(Qt::AlignRight);
        setTyping(b, Typing::Numeric);
        selectOnEntry(b);
    }
    cmdAdd = makeButton("cmdAdd", QStringLiteral("&ADD"), QStringLiteral("To add click here"));
    cmdRemove = makeButton("cmdRemove", QStringLiteral("Remove"), QStringLiteral("To Delete click here"));
    lvwSalesPersonTarget = new ui::ListView(this);
    lvwSalesPersonTarget->setObjectName(QStringLiteral("lvwSalesPersonTarget"));
    lvwSalesPersonTarget->addColumnHeader(QStringLiteral("Sl."), 600);
    lvwSalesPersonTarget->addColumnHeader(QStringLiteral("SalesManCode"), 0);
    lvwSalesPersonTarget->addColumnHeader(QStringLiteral("MonthAndYear"), 1440);
    for (const char* h : {"SalesTargetAmount", "SalesIncentivePercentage", "SalesIncentiveAmount",
                          "CollectionTargetAmount", "CollectionIncentivePercentage", "CollectionIncentiveAmount"})
        lvwSalesPersonTarget->addColumnHeader(QLatin1String(h), 2000, Qt::AlignRight);
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update"));
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QStringLiteral("Click here to Add new "));
    btnDelete = makeButton("btnDelete", QStringLiteral("&Delete"), QStringLiteral("Click here to Delete the Selected/Listed "));
    btnClose = makeButton("btnClose", QStringLiteral("&Close"), QStringLiteral("Click here to Close this window"));
    btnClearSalesMan = makeButton("btnClearSalesMan", QStringLiteral("X"), QStringLiteral("Clear ID & Name"));
    btnSearchSalesMan =
        makeButton("btnSearchSalesMan", QStringLiteral("..."), QStringLiteral("Search for Sales Person ID and Name"));
    for (QPushButton* b : {btnClearSalesMan, btnSearchSalesMan})
        b->setFocusPolicy(Qt::NoFocus);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Target Month"), this), 0, 0);
    grid->addWidget(dtpMonthAndYear, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Sales Person"), this), 1, 0);
    grid->addWidget(txtSalesManId, 1, 1);
    grid->addWidget(txtSalesManName, 1, 2, 1, 3);
    grid->addWidget(btnSearchSalesMan, 1, 5);
    grid->addWidget(btnClearSalesMan, 1, 6);
    const auto amountsLine = [&](int row, const QString& label, QLineEdit* target, QLineEdit* pct, QLineEdit* value,
                                 QPushButton* button) {
        grid->addWidget(new QLabel(label, this), row, 0);
        grid->addWidget(target, row, 1);
        grid->addWidget(new QLabel(QStringLiteral("Incentive %"), this), row, 2);
        grid->addWidget(pct, row, 3);
        grid->addWidget(new QLabel(QStringLiteral("Incentive Amount"), this), row, 4);
        grid->addWidget(value, row, 5);
        grid->addWidget(button, row, 6);
    };
    amountsLine(2, QStringLiteral("Sales Target Amount"), txtSalesTargetAmount, txtSalesIncentive,
                txtSalesIncentiveAmount, cmdAdd);
    amountsLine(3, QStringLiteral("Collection Target Amount"), txtCollectionTargetAmount, txtCollectionIncentive,
                txtCollectionIncentiveAmount, cmdRemove);
    grid->addWidget(lvwSalesPersonTarget, 4, 0, 1, 7);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNew, btnDelete, btnSave, btnClose})
        buttons->addWidget(b);
    grid->addLayout(buttons, 5, 0, 1, 7);
    resize(1000, 560);

    connect(cmdAdd, &QPushButton::clicked, this, &frmSalesPersonTarget::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmSalesPersonTarget::cmdRemove_Click);
    connect(lvwSalesPersonTarget, &QTreeWidget::itemClicked, this, &frmSalesPersonTarget::lvwSalesPersonTarget_Click);
    connect(lvwSalesPersonTarget->header(), &QHeaderView::sectionClicked, this,
            &frmSalesPersonTarget::lvwSalesPersonTarget_ColumnClick);
    connect(btnSave, &QPushButton::clicked, this, &frmSalesPersonTarget::btnSave_Click);
    connect(btnNew, &QPushButton::clicked, this, &frmSalesPersonTarget::btnNew_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmSalesPersonTarget::btnDelete_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmSalesPersonTarget::btnClose_Click);
    connect(btnClearSalesMan, &QPushButton::clicked, this, &frmSalesPersonTarget::btnClearSalesMan_Click);
    connect(btnSearchSalesMan, &QPushButton::clicked, this, &frmSalesPersonTarget::txtSalesManId_KeyDown);
    bindKey(txtSalesManId, Qt::Key_F2, [this] { txtSalesManId_KeyDown(); });
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });

    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        gbooSubFormOpen = false;
        btnDelete->setEnabled(false);
    });
}

QList<QLineEdit*> frmSalesPersonTarget::amountBoxes() const {
    return {txtSalesTargetAmount,      txtSalesIncentive,      txtSalesIncentiveAmount,
            txtCollectionTargetAmount, txtCollectionIncentive, txtCollectionIncentiveAmount};
}

void frmSalesPersonTarget::txtSalesManId_KeyDown() {
    run(QStringLiteral("txtSalesManId_KeyDown"), [this] {
        const Found found = search({QStringLiteral("SALESMAN"), QStringLiteral("SalesManCode"),
                                    QStringLiteral("SalesManRefName"), QStringLiteral("SalesManName"), QString()},
                                   txtSalesManId->text().trimmed(), txtSalesManName->text().trimmed());
        // Cancelled: the salesman chosen before stays with his list.
        if (found.code == 0)
            return;
        m_code = found.code;
        txtSalesManId->setText(found.id);
        txtSalesManName->setText(found.name);
        Load_ValuesInList();
        btnDelete->setEnabled(true);
    });
}

void frmSalesPersonTarget::lvwSalesPersonTarget_ColumnClick(int column) {
    run(QStringLiteral("lvwSalesPersonTarget_ColumnClick"), [&] {
        masters::SortListByColumn(lvwSalesPersonTarget, column, m_sortAscending);
        btnDelete->setEnabled(true);
    });
}

void frmSalesPersonTarget::Load_ValuesInList() {
    run(QStringLiteral("Load_ValuesInList"), [this] {
        lvwSalesPersonTarget->Clear();
        const QList<MonthTarget> targets = masters::Read_Targets(gADOConnection, m_code);
        for (const MonthTarget& t : targets) {
            ui::ListItem* row = lvwSalesPersonTarget->addListItem(QString::number(lvwSalesPersonTarget->count() + 1));
            row->setSubItems(1, QString::number(m_code));
            row->setSubItems(2, t.month.toString(kDate));
            const double values[] = {t.salesTarget,      t.salesIncentivePercentage,      t.salesIncentiveAmount,
                                     t.collectionTarget, t.collectionIncentivePercentage, t.collectionIncentiveAmount};
            for (int i = 0; i < 6; ++i)
                row->setSubItems(3 + i, targetAmount(values[i]));
        }
        if (!targets.isEmpty())
            btnSave->setText(QStringLiteral("&UpDate"));
    });
}

void frmSalesPersonTarget::cmdAdd_Click() {
    run(QStringLiteral("cmdAdd_Click"), [this] {
        if (leadingNumber(txtSalesTargetAmount->text()) == 0) {
            Tell(QStringLiteral("Sales Target Amount  Is Required"), ui::Icon::Information, caption());
            txtSalesTargetAmount->setFocus();
            return;
        }
        if (leadingNumber(txtCollectionTargetAmount->text()) == 0) {
            Tell(QStringLiteral("Collection Target Amount Is Required"), ui::Icon::Information, caption());
            txtCollectionTargetAmount->setFocus();
            return;
        }
        ui::ListItem* row = m_rowEdit ? lvwSalesPersonTarget->SelectedItem() : nullptr;
        if (!row)
            row = lvwSalesPersonTarget->addListItem(QString::number(lvwSalesPersonTarget->count() + 1));
        row->setSubItems(1, QString::number(m_code));
        row->setSubItems(2, dtpMonthAndYear->date().toString(kDate));
        const QList<QLineEdit*> boxes = amountBoxes();
        for (int i = 0; i < 6; ++i)
            row->setSubItems(3 + i, targetAmount(leadingNumber(boxes.at(i)->text())));
        setRowEditing(false);
        Clear_Account();
        txtSalesTargetAmount->setFocus();
    });
}

void frmSalesPersonTarget::Clear_Account() {
    for (QLineEdit* b : amountBoxes())
        b->setText(QStringLiteral("0"));
    setRowEditing(false);
    dtpMonthAndYear->setDate(QDate::currentDate());
}

// While a listed row is changed its salesman and targets stay: they find the stored row.
void frmSalesPersonTarget::setRowEditing(bool editing) {
    m_rowEdit = editing;
    cmdAdd->setText(editing ? QStringLiteral("&Edit") : QStringLiteral("&ADD"));
    for (QWidget* w : {static_cast<QWidget*>(txtSalesManId), static_cast<QWidget*>(txtSalesManName),
                       static_cast<QWidget*>(btnSearchSalesMan), static_cast<QWidget*>(btnClearSalesMan),
                       static_cast<QWidget*>(txtSalesTargetAmount), static_cast<QWidget*>(txtCollectionTargetAmount)})
        w->setEnabled(!editing);
}

void frmSalesPersonTarget::lvwSalesPersonTarget_Click() {
    run(QStringLiteral("lvwSalesPersonTarget_Click"), [this] {
        const ui::ListItem* row = lvwSalesPersonTarget->SelectedItem();
        if (!row)
            return;
        dtpMonthAndYear->setDate(QDate::fromString(row->SubItems(2), kDate));
        const QList<QLineEdit*> boxes = amountBoxes();
        for (int i = 0; i < 6; ++i)
            boxes.at(i)->setText(row->SubItems(3 + i));
        setRowEditing(true);
        btnSave->setText(QStringLiteral("&Update"));
        btnDelete->setEnabled(true);
    });
}

// The selected row leaves the working list; a stored month stays stored until Delete.
void frmSalesPersonTarget::cmdRemove_Click() {
    run(QStringLiteral("cmdRemove_Click"), [this] {
        const ui::ListItem* row = lvwSalesPersonTarget->SelectedItem();
        if (!row)
            return;
        lvwSalesPersonTarget->removeListItem(row->Index());
        for (int i = 1; i <= lvwSalesPersonTarget->count(); ++i)
            lvwSalesPersonTarget->ListItems(i)->setText(QString::number(i));
        Clear_Account();
    });
}

void frmSalesPersonTarget::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        if (txtSalesManId->text().trimmed().isEmpty() || m_code == 0) {
            Tell(QStringLiteral("SalesPerson ID is Empty"), ui::Icon::Information);
            txtSalesManId->setFocus();
            return;
        }
        if (!checkRight(2))
            return;
        if (lvwSalesPersonTarget->count() == 0) {
            Tell(QStringLiteral("No target is listed; nothing is saved"), ui::Icon::Information, caption());
            return;
        }
        QList<MonthTarget> targets;
        for (int i = 1; i <= lvwSalesPersonTarget->count(); ++i) {
            const ui::ListItem* row = lvwSalesPersonTarget->ListItems(i);
            double v[6];
            for (int k = 0; k < 6; ++k)
                v[k] = leadingNumber(row->SubItems(3 + k));
            targets.append({QDate::fromString(row->SubItems(2), kDate), v[0], v[1], v[2], v[3], v[4], v[5]});
        }
        {
            db::Transaction tx(gADOConnection);
            masters::Save_Targets(gADOConnection, m_code, targets, gBranchCode, gFinYearCode);
            logAction(2, m_code);
            tx.commit();
        }
        Tell(QStringLiteral("New Salesperson Name Added!"), ui::Icon::Information);
        btnNew_Click();
    });
}

void frmSalesPersonTarget::btnDelete_Click() {
    run(QStringLiteral("btnDelete_Click"), [this] {
        if (!checkRight(4)) {
            btnNew_Click();
            return;
        }
        if (txtSalesManId->text().trimmed().isEmpty() || m_code == 0) {
            Tell(QStringLiteral("Sales Man ID is Empty!!"), ui::Icon::None);
            return;
        }
        if (!checkAdminType(QStringLiteral("Accesss Denied"), caption()))
            return;
        if (ui::MsgBox(QStringLiteral("Are you sure to Remove this SalesMan!!"), ui::Buttons::YesNo,
                       ui::Icon::Question) != ui::Answer::Yes) {
            Tell(QStringLiteral("Deletion Ignored!"), ui::Icon::Information);
            return;
        }
        {
            db::Transaction tx(gADOConnection);
            masters::Delete_Targets(gADOConnection, m_code);
            logAction(4, m_code);
            tx.commit();
        }
        Tell(QStringLiteral("Sales Person Target Master Removed!!"), ui::Icon::Critical);
        btnNew_Click();
    });
}

void frmSalesPersonTarget::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        btnDelete->setEnabled(false);
        txtSalesManId->clear();
        txtSalesManName->clear();
        lvwSalesPersonTarget->Clear();
        m_code = 0;
        Clear_Account();
        btnSave->setText(QStringLiteral("&Save"));
        dtpMonthAndYear->setFocus();
    });
}

void frmSalesPersonTarget::btnClearSalesMan_Click() {
    run(QStringLiteral("btnClearSalesMan_Click"), [this] {
        m_code = 0;
        txtSalesManId->clear();
        txtSalesManName->clear();
        lvwSalesPersonTarget->Clear();
        Clear_Account();
    });
}

void frmSalesPersonTarget::btnClose_Click() {
    closeAsking();
}
