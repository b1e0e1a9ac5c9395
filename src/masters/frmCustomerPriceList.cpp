#include "masters/frmCustomerPriceList.h"
#include "core/Public_Dec.h"
#include "platform/ui/ListView.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using namespace quillora;

frmCustomerPriceList::frmCustomerPriceList(QWidget* parent)
    : MasterWindow(QStringLiteral("frmCustomerPriceList"), QStringLiteral("Customer Price List"), Options{}, parent) {
    auto box = [this](const char* name, const QString& tip) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setToolTip(tip);
        edit->installEventFilter(this);
        return edit;
    };
    txtCustRefName = box("txtCustRefName", QStringLiteral("Customer ID"));
    txtCustomer = box("txtCustomer", QStringLiteral("Customer Name"));
    txtItemRefNo = box("txtItemRefNo", QStringLiteral("Item ID"));
    txtItemName = box("txtItemName", QStringLiteral("Product Name"));
    cmdCustomerSearch = makeButton("cmdCustomerSearch", QStringLiteral("..."), QStringLiteral("Search Customer"));
    cmdCustomerClear = makeButton("cmdCustomerClear", QStringLiteral("X"), QStringLiteral("Clear ID & Name"));
    cmdItemSearch = makeButton("cmdItemSearch", QStringLiteral("..."), QStringLiteral("Search for Item ID and Name"));
    cmdItemclear = makeButton("cmdItemclear", QStringLiteral("X"), QStringLiteral("Clear ID & Name"));
    for (QPushButton* b : {cmdCustomerSearch, cmdCustomerClear, cmdItemSearch, cmdItemclear})
        b->setFocusPolicy(Qt::NoFocus);
    dtpEffectDate = new QDateEdit(QDate::currentDate(), this);
    dtpEffectDate->setObjectName(QStringLiteral("dtpEffectDate"));
    dtpEffectDate->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    cmbRateType = new QComboBox(this);
    cmbRateType->setObjectName(QStringLiteral("cmbRateType"));
    lvwPriceList = new ui::ListView(this);
    lvwPriceList->setObjectName(QStringLiteral("lvwPriceList"));
    // The row's running number first, then the customer, the item and the effect date.
    for (const char* h : {"Sl.", "CustomerCode", "ItemCode", "Item ID", "Item Name", "Effect Date"})
        lvwPriceList->addColumnHeader(QLatin1String(h), 1600);
    cmdItemADD = makeButton("cmdItemADD", QStringLiteral("&ADD"), {});
    cmdItemRemove = makeButton("cmdItemRemove", QStringLiteral("&Remove"), {});
    cmdItemRemove->setEnabled(false);
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QStringLiteral("Click here to New"));
    btnNew->setEnabled(false);
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save"));
    btnDelete = makeButton("btnDelete", QStringLiteral("&Delete"), QStringLiteral("Click here to Delete"));
    btnClose = makeButton("btnClose", QStringLiteral("&Close"), QStringLiteral("Click here to Close the Form"));

    auto* grid = new QGridLayout(this);
    const auto pair = [&](int row, const QString& label, QLineEdit* id, QLineEdit* name, QPushButton* search,
                          QPushButton* clear) {
        auto* caption = new QLabel(label, this);
        caption->setBuddy(id);
        grid->addWidget(caption, row, 0);
        grid->addWidget(id, row, 1);
        grid->addWidget(name, row, 2);
        grid->addWidget(search, row, 3);
        grid->addWidget(clear, row, 4);
    };
    pair(0, QStringLiteral("Customer"), txtCustRefName, txtCustomer, cmdCustomerSearch, cmdCustomerClear);
    pair(1, QStringLiteral("&Item Name"), txtItemRefNo, txtItemName, cmdItemSearch, cmdItemclear);
    grid->addWidget(new QLabel(QStringLiteral("Effect Date"), this), 2, 0);
    grid->addWidget(dtpEffectDate, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Rate Type"), this), 3, 0);
    grid->addWidget(cmbRateType, 3, 1);
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(cmdItemADD);
    rowButtons->addWidget(cmdItemRemove);
    rowButtons->addStretch();
    grid->addLayout(rowButtons, 4, 0, 1, 5);
    grid->addWidget(lvwPriceList, 5, 0, 1, 5);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNew, btnSave, btnDelete, btnClose})
        buttons->addWidget(b);
    grid->addLayout(buttons, 6, 0, 1, 5);
    grid->setColumnStretch(2, 1);
    resize(900, 520);

    connect(cmdCustomerSearch, &QPushButton::clicked, this, &frmCustomerPriceList::cmdCustomerSearch_Click);
    connect(cmdItemSearch, &QPushButton::clicked, this, &frmCustomerPriceList::cmdItemSearch_Click);
    connect(cmdCustomerClear, &QPushButton::clicked, this, &frmCustomerPriceList::cmdCustomerClear_Click);
    connect(cmdItemclear, &QPushButton::clicked, this, &frmCustomerPriceList::cmdItemclear_Click);
    connect(cmdItemADD, &QPushButton::clicked, this, &frmCustomerPriceList::cmdItemADD_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmCustomerPriceList::btnSave_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmCustomerPriceList::btnDelete_Click);
    connect(btnClose, &QPushButton::clicked, this, [this] { closeAsking(); });
    bindKey(txtCustRefName, Qt::Key_F2, [this] { cmdCustomerSearch_Click(); });
    bindKey(txtItemRefNo, Qt::Key_F2, [this] { cmdItemSearch_Click(); });
    installKeys([] {}, [this] { btnSave_Click(); });

    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        FillRate_Type();
    });
}

void frmCustomerPriceList::FillRate_Type() {
    cmbRateType->clear();
    cmbRateType->addItems({QStringLiteral("UOMRate"), QStringLiteral("SUBUOMRate"), QStringLiteral("BASEUOMRate")});
}

// A character typed into a box of a pair opens that pair's look-up with it as the filter.
bool frmCustomerPriceList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return MasterWindow::eventFilter(watched, event);
    auto* box = qobject_cast<QLineEdit*>(watched);
    const QString text = static_cast<QKeyEvent*>(event)->text();
    if (!box || text.size() != 1)
        return false;
    const char16_t c = text.at(0).unicode();
    if (c == 8 || c == 9 || c == 13 || c == 27 || c == 32)
        return false;
    event->accept();
    if (c < 32 || c == u'"' || c == u'\'' || !text.at(0).isPrint())
        return true;
    if (box == txtCustRefName)
        txtCustomer->clear();
    box->setText(text);
    if (box == txtCustRefName || box == txtCustomer)
        cmdCustomerSearch_Click();
    else
        cmdItemSearch_Click();
    return true;
}

void frmCustomerPriceList::cmdCustomerSearch_Click() {
    run(QStringLiteral("cmdCustomerSearch_Click"), [this] {
        const Found f = search({QStringLiteral("CUSTOMER"), QStringLiteral("CustCode"), QStringLiteral("CustRefName"),
                                QStringLiteral("CustName"), QString()},
                               txtCustRefName->text().trimmed(), txtCustomer->text().trimmed());
        txtCustRefName->setText(f.id);
        txtCustomer->setText(f.name);
        m_customerCode = f.code;
    });
}

void frmCustomerPriceList::cmdItemSearch_Click() {
    run(QStringLiteral("cmdItemSearch_Click"), [this] {
        const Found f = search({QStringLiteral("ITEM"), QStringLiteral("ItemCode"), QStringLiteral("ItemRefNo"),
                                QStringLiteral("ItemName"), QString()},
                               txtItemRefNo->text().trimmed(), txtItemName->text().trimmed());
        m_itemCode = f.code;
        txtItemRefNo->setProperty("Tag", QString::number(f.code));
        txtItemRefNo->setText(f.id);
        txtItemName->setText(f.name);
    });
}

void frmCustomerPriceList::cmdCustomerClear_Click() {
    txtCustomer->clear();
    txtCustRefName->clear();
    m_customerCode = 0;
    txtCustRefName->setFocus();
}

void frmCustomerPriceList::cmdItemclear_Click() {
    txtItemRefNo->clear();
    txtItemName->clear();
    m_itemCode = 0;
    txtItemRefNo->setFocus();
}

void frmCustomerPriceList::cmdItemADD_Click() {
    run(QStringLiteral("cmdItemADD_Click"), [this] {
        ui::ListItem* row = lvwPriceList->addListItem(QString::number(lvwPriceList->count() + 1));
        row->setSubItems(1, QString::number(m_customerCode));
        row->setSubItems(2, QString::number(m_itemCode));
        row->setSubItems(3, txtItemRefNo->text().trimmed());
        row->setSubItems(4, txtItemName->text());
        row->setSubItems(5, dtpEffectDate->date().toString(QStringLiteral("yyyy-MM-dd")));
    });
}

void frmCustomerPriceList::nothingStored(int rightNumber) {
    if (!checkRight(rightNumber))
        return;
    Tell(QStringLiteral("The customer price list is kept on screen only; nothing is saved or removed"),
         ui::Icon::Information, caption());
}

void frmCustomerPriceList::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] { nothingStored(2); });
}

void frmCustomerPriceList::btnDelete_Click() {
    run(QStringLiteral("btnDelete_Click"), [this] { nothingStored(4); });
}
