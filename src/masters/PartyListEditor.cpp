#include "masters/PartyListEditor.h"
#include "core/Public_Dec.h"
#include "masters/GridCellEditor.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace Public_Dec;

namespace quillora::masters {

PartyListEditor::PartyListEditor(const Design& design, QWidget* parent)
    : MasterWindow(QLatin1String(design.formName), QLatin1String(design.caption), Options{}, parent),
      m_design(design) {
    buildControls();
    wireControls();
    installKeys([this] { cmdNew_Click(); }, [this] { cmdSave_Click(); });
    Form_Load();
}

void PartyListEditor::buildControls() {
    auto box = [this](const char* name, const char* tip) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setToolTip(QLatin1String(tip));
        return edit;
    };
    auto picture = [this](const char* name, QStyle::StandardPixmap icon, const char* tip) {
        QPushButton* b = makeButton(name, QString(), QLatin1String(tip));
        b->setIcon(style()->standardIcon(icon));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto partyTypes = [this](const char* name, const char* tip) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setToolTip(QLatin1String(tip));
        c->addItem(QStringLiteral("Supplier"), kSupplierParty);
        c->addItem(QStringLiteral("Customer"), kCustomerParty);
        return c;
    };
    const auto search = QStyle::SP_FileDialogContentsView;
    const auto clear = QStyle::SP_LineEditClearButton;
    const auto add = QStyle::SP_FileDialogNewFolder;

    cmbPartyType = partyTypes("cmbPartyType", "Select Party Type");
    txtPartyID = box("txtPartyID", "Select Party ID");
    txtPartyName = box("txtPartyName", "Select Party Name");
    cmdInsertParty = picture("cmdInsertParty", add, "Click here to Insert Party");
    cmdSearchParty = picture("cmdSearchParty", search, "Click here to Search Party Id And Name");
    cmdClearParty = picture("cmdClearParty", clear, "Click here to Clear Party");
    cmdPartyProcess = makeButton("cmdPartyProcess", QStringLiteral("Party Process"),
                                 QStringLiteral("Click Here To Party Process"));
    txtItemGroupId = box("txtItemGroupId", "Select Item Group  ID");
    txtItemGroupName = box("txtItemGroupName", "Select Item Group  Name");
    btnAddItemGroup = picture("btnAddItemGroup", add, "Click here to Add Item Group");
    cmdItemGroupSearch = picture("cmdItemGroupSearch", search, "Click here to Search Item Group");
    cmdItemGroupClear = picture("cmdItemGroupClear", clear, "Click here to Clear Item Group");
    txtItemMakeId = box("txtItemMakeId", "Enter Or Select Item Make Id");
    txtItemMakeName = box("txtItemMakeName", "Enter Item Make Name");
    btnAddItemMake = picture("btnAddItemMake", add, "Click here to Add Item Make");
    cmdItemMakeSearch = picture("cmdItemMakeSearch", search, "Click here to Search Item Make");
    cmdItemMakeClear = picture("cmdItemMakeClear", clear, "Click here to Clear Item Make");
    txtItemId = box("txtItemId", "Enter Or Select Item Id");
    txtItemName = box("txtItemName", "Enter Item Name");
    btnAddItem = picture("btnAddItem", add, "Click here to Add Items");
    cmdItemSearch = picture("cmdItemSearch", search, "Click here to Search Items");
    cmdItemClear = picture("cmdItemClear", clear, "Click here to Clear Items");
    // Parties are added in their own masters; this button has no action.
    cmdInsertParty->setEnabled(false);
    cmbProcessType = new QComboBox(this);
    cmbProcessType->setObjectName(QStringLiteral("cmbProcessType"));
    cmbProcessType->setToolTip(QStringLiteral("Select You Process Type"));
    cmbProcessType->addItem(QStringLiteral("Item Group"), 1);
    cmbProcessType->addItem(QStringLiteral("Item Wise"), 2);
    cmdProcess = makeButton("cmdProcess", QStringLiteral("Product Process"), QStringLiteral("Click Here To Product Process"));
    cmdAddItem = picture("cmdAddItem", QStyle::SP_ArrowDown, "Click here to Add On List");
    cmdRemoveItem = picture("cmdRemoveItem", QStyle::SP_TrashIcon, "Click here to Delete The Selected Details");
    cmdAddItem->setFocusPolicy(Qt::StrongFocus);
    cmdRemoveItem->setFocusPolicy(Qt::StrongFocus);

    lvwCustomer = new ui::ListView(this);
    lvwCustomer->setObjectName(QStringLiteral("lvwCustomer"));
    lvwCustomer->setCheckboxes(true);
    lvwCustomer->addColumnHeader(QStringLiteral("Sl."), 600);
    lvwCustomer->addColumnHeader(QStringLiteral("PartyCode"), 0);
    lvwCustomer->addColumnHeader(QStringLiteral("Party ID"), 1440);
    lvwCustomer->addColumnHeader(QStringLiteral("Party Name"), 2500);
    grdItems = new ui::FlexGrid(this);
    grdItems->setObjectName(QLatin1String(m_design.grid));
    txtValueGrid = new GridCellEditor(grdItems, m_design.valueBox);
    txtValueGrid->setStyleSheet(QStringLiteral("background-color: rgb(231, 216, 231)"));

    cmbRestorePartyType = partyTypes("cmbRestorePartyType", "Select You Option");
    txtRestorePartyId = box("txtRestorePartyId", "Select Or Enter Party ID");
    txtRestorePartyName = box("txtRestorePartyName", "Select Or Enter Party Name");
    cmdSearchRestoreParty = picture("cmdSearchRestoreParty", search, "Click here to Search Party Id And Name");
    cmdClearRestoreParty = picture("cmdClearRestoreParty", clear, "Click here to Clear Party");
    cmdRestore = makeButton(m_design.restoreButton, QLatin1String(m_design.restoreCaption),
                            QStringLiteral("Click Here To Resstore Party Discount"));
    cmdNew = makeButton("cmdNew", QStringLiteral("&New"), QStringLiteral("Click here to New"));
    cmdDelete = makeButton("cmdDelete", QStringLiteral("&Delete"),
                           QStringLiteral("Click here to Delete the Selected/Listed  Name"));
    cmdDelete->setEnabled(false);
    cmdSave = makeButton("cmdSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update Information"));
    cmdClose = makeButton("cmdClose", QStringLiteral("&Close"), QStringLiteral("Click here to Close this Window"));

    // ---- layout: parties and items on top, the two lists, the restore area and commands ----
    auto pairRow = [this](QGridLayout* g, int row, const char* label, std::initializer_list<QWidget*> widgets) {
        g->addWidget(new QLabel(QLatin1String(label), this), row, 0);
        int col = 1;
        for (QWidget* w : widgets)
            g->addWidget(w, row, col++);
    };
    auto* parties = new QGroupBox(this);
    auto* pg = new QGridLayout(parties);
    pairRow(pg, 0, "Party Type", {cmbPartyType});
    pairRow(pg, 1, "Party Name", {txtPartyID, txtPartyName, cmdInsertParty, cmdSearchParty, cmdClearParty});
    pg->addWidget(cmdPartyProcess, 2, 1);
    auto* items = new QGroupBox(this);
    auto* ig = new QGridLayout(items);
    pairRow(ig, 0, "Item Group", {txtItemGroupId, txtItemGroupName, btnAddItemGroup, cmdItemGroupSearch, cmdItemGroupClear});
    pairRow(ig, 1, "Item Make", {txtItemMakeId, txtItemMakeName, btnAddItemMake, cmdItemMakeSearch, cmdItemMakeClear});
    pairRow(ig, 2, "Item ID", {txtItemId, txtItemName, btnAddItem, cmdItemSearch, cmdItemClear});
    pairRow(ig, 3, "Process Type", {cmbProcessType, cmdProcess, cmdAddItem, cmdRemoveItem});
    auto* lists = new QGridLayout;
    lists->addWidget(new QLabel(QStringLiteral("Available Party List"), this), 0, 0);
    lists->addWidget(new QLabel(QStringLiteral("Available Product List"), this), 0, 1);
    lists->addWidget(lvwCustomer, 1, 0);
    lists->addWidget(grdItems, 1, 1);
    lists->setColumnStretch(1, 2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(new QLabel(QStringLiteral("Party Type"), this));
    bottom->addWidget(cmbRestorePartyType);
    bottom->addWidget(new QLabel(QStringLiteral("Party Name"), this));
    for (QWidget* w : {static_cast<QWidget*>(txtRestorePartyId), static_cast<QWidget*>(txtRestorePartyName),
                       static_cast<QWidget*>(cmdSearchRestoreParty), static_cast<QWidget*>(cmdClearRestoreParty),
                       static_cast<QWidget*>(cmdRestore)})
        bottom->addWidget(w);
    bottom->addStretch();
    for (QPushButton* b : {cmdNew, cmdDelete, cmdSave, cmdClose})
        bottom->addWidget(b);
    auto* top = new QHBoxLayout;
    top->addWidget(parties);
    top->addWidget(items);
    auto* page = new QVBoxLayout(this);
    page->addLayout(top);
    page->addLayout(lists, 1);
    page->addLayout(bottom);
    QWidget* order[] = {cmbPartyType,      txtPartyID,          txtPartyName,  cmdPartyProcess, lvwCustomer,
                        cmbRestorePartyType, txtRestorePartyId, txtRestorePartyName, txtItemGroupId,
                        txtItemGroupName,  txtItemMakeId,       txtItemMakeName, txtItemId,     txtItemName,
                        cmbProcessType,    cmdProcess,          cmdAddItem,    cmdRemoveItem,   grdItems,
                        cmdSave,           cmdRestore,          cmdNew,        cmdDelete,       cmdClose};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    resize(1280, 700);
}

void PartyListEditor::wireControls() {
    connect(cmdNew, &QPushButton::clicked, this, &PartyListEditor::cmdNew_Click);
    connect(cmdSave, &QPushButton::clicked, this, &PartyListEditor::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &PartyListEditor::cmdClose_Click);
    connect(cmdProcess, &QPushButton::clicked, this, &PartyListEditor::cmdProcess_Click);
    connect(cmdAddItem, &QPushButton::clicked, this, &PartyListEditor::cmdAddItem_Click);
    connect(cmdRemoveItem, &QPushButton::clicked, this, &PartyListEditor::cmdRemoveItem_Click);
    connect(cmdPartyProcess, &QPushButton::clicked, this, &PartyListEditor::cmdPartyProcess_Click);
    connect(cmdRestore, &QPushButton::clicked, this, &PartyListEditor::cmdRestore_Click);
    connect(cmdClearParty, &QPushButton::clicked, this, &PartyListEditor::cmdClearParty_Click);
    connect(cmdClearRestoreParty, &QPushButton::clicked, this, &PartyListEditor::cmdClearRestoreParty_Click);
    connect(grdItems, &QTableWidget::cellClicked, this, [this](int row, int col) {
        grdItems->setRow(row + grdItems->FixedRows());
        grdItems->setCol(col);
        grdItems_Click();
    });
    connect(grdItems, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        grdItems->setRow(row + grdItems->FixedRows());
        grdItems_DblClick();
    });
    // A list gathered for one party type or process type is not saved under the other: a
    // change of either drops the list it no longer matches.
    connect(cmbPartyType, &QComboBox::currentIndexChanged, this, [this] { lvwCustomer->Clear(); });
    connect(cmbProcessType, &QComboBox::currentIndexChanged, this, [this] { Grid_Design(); });
    for (int key : {Qt::Key_Return, Qt::Key_Enter})
        bindKey(txtValueGrid, Qt::Key(key), [this, key] { txtValueGrid_KeyDown(key); });
    if (m_design.arrowsMoveRows)
        for (int key : {Qt::Key_Up, Qt::Key_Down})
            for (QWidget* field : {static_cast<QWidget*>(txtValueGrid), static_cast<QWidget*>(grdItems)})
                bindKey(field, Qt::Key(key), [this, key] { txtValueGrid_KeyDown(key); });
    wirePairs();
}

void PartyListEditor::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QStringLiteral(""));
        m_restoreMode = false;
        Grid_Design();
        cmbPartyType->setCurrentIndex(0);
        cmbRestorePartyType->setCurrentIndex(0);
        m_removedItems.clear();
    });
}

void PartyListEditor::cmdNew_Click() {
    run(QStringLiteral("cmdNew_Click"), [this] {
        m_restoreMode = false;
        m_removedItems.clear();
        txtValueGrid->hide();
        Grid_Design();
        lngItemCode = lngItemGroupCode = lngItemMakeCode = lngPartyCode = lngRestorePartyCode = 0;
        for (QLineEdit* b : {txtItemId, txtItemName, txtPartyID, txtPartyName, txtItemGroupId, txtItemGroupName,
                             txtItemMakeId, txtItemMakeName, txtRestorePartyId, txtRestorePartyName})
            b->clear();
        lvwCustomer->Clear();
        cmbPartyType->setCurrentIndex(0);
        cmbProcessType->setCurrentIndex(0);
        cmbRestorePartyType->setCurrentIndex(0);
    });
}

void PartyListEditor::cmdClose_Click() {
    closeAsking();
}

} // namespace quillora::masters
