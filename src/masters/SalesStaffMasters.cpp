#include "masters/SalesStaffMasters.h"
#include "core/Formatting.h"
#include "core/Public_Dec.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

using namespace quillora;
using namespace quillora::masters;

namespace {

QPlainTextEdit* addressBox(QWidget* parent, const QString& tip) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QStringLiteral("txtAddress"));
    box->setToolTip(tip);
    box->setTabChangesFocus(true);
    box->setMaximumHeight(80);
    return box;
}

// The address as stored: trimmed, at most 100 characters.
QString address(const QPlainTextEdit* box) {
    return box->toPlainText().trimmed().left(100);
}

QString plain(double v) {
    return QString::number(v, 'g', 15);
}

} // namespace

frmSalesMan::frmSalesMan(QWidget* parent)
    : CodeMasterWindow({.table = &kSalesManTable,
                        .formName = "frmSalesMan",
                        .caption = "Sales-Man Master",
                        .idBox = "txtSalesManRef",
                        .nameBox = "txtSalesManName",
                        .searchButton = "btnSearchSalesMan",
                        .clearButton = "btnSalesManID",
                        .list = "lstSalesman",
                        .label = "Sales-Man Id && Name",
                        .idTip = "Enter or Select  the SalesManID",
                        .nameTip = "Enter the SalesManName",
                        .headers = {"SI.No", "SalesManCode", "SalesManID", "SalesMan Name", "Commision (%)", "Address"},
                        .shownFurther = 1,
                        .newTip = "Click here to Add new SalesManEntry",
                        .saveTip = "Click here to Save/Update Infrmation",
                        .deleteTip = "Click here to Delete the Selected/Listed SalesManName",
                        .closeTip = "Click here to Close this window",
                        .idEmpty = "Sales Man ID Should not be Empty !!",
                        .nameEmpty = "Sales Man Name Should not be Empty !!",
                        .idTaken = "Sales-Man Name Already Exist",
                        .added = "New Sales-Man Name Added!",
                        .modified = "Sales-Man Details Modified!!",
                        .idEmptyOnDelete = "Nothing To Remove!!",
                        .nameEmptyOnDelete = "Nothing To Remove!!",
                        .inUse = "Cann't Be Removed Since Its Exists In Some Other Entries..!",
                        .ask = "Are you Sure want To Remove this SalesMan?",
                        .removed = "SalesMan Name Removed!!",
                        .ignored = "Deletion of SalesMan is Ignored"},
                       parent) {
    txtCommisionPercentage = new QLineEdit(QStringLiteral("0"), this);
    txtCommisionPercentage->setObjectName(QStringLiteral("txtCommisionPercentage"));
    txtCommisionPercentage->setToolTip(QStringLiteral("Enter the Commision for the SalesMan"));
    txtCommisionPercentage->setMaxLength(5);
    txtCommisionPercentage->setAlignment(Qt::AlignRight);
    setTyping(txtCommisionPercentage, Typing::Numeric);
    txtAddress = addressBox(this, QStringLiteral("Enter the Address for the SalesMan"));
    selectOnEntry(txtCommisionPercentage);
    finish();
    whenLeft(txtCommisionPercentage, [this] { txtCommisionPercentage_LostFocus(); });
}

void frmSalesMan::layFields(QGridLayout* grid, int& row) {
    grid->addWidget(new QLabel(QStringLiteral("Commision %"), this), row, 0);
    grid->addWidget(txtCommisionPercentage, row++, 1);
    grid->addWidget(new QLabel(QStringLiteral("Address"), this), row, 0);
    grid->addWidget(txtAddress, row++, 1, 1, 2);
}

bool frmSalesMan::commissionInRange() {
    if (leadingNumber(txtCommisionPercentage->text()) < 100)
        return true;
    Tell(QStringLiteral("Percentage Value must Fall within 100!!!!"), ui::Icon::Information);
    txtCommisionPercentage->setFocus();
    return false;
}

void frmSalesMan::txtCommisionPercentage_LostFocus() {
    run(QStringLiteral("txtCommisionPercentage_LostFocus"), [this] { commissionInRange(); });
}

bool frmSalesMan::checkFields() {
    return commissionInRange();
}

Columns frmSalesMan::typedColumns(bool) const {
    Columns more;
    more.append({"CommisionPercentage", leadingNumber(txtCommisionPercentage->text())});
    more.append({"SalesManAddress", db::TextValue(address(txtAddress))});
    return more;
}

void frmSalesMan::showStored(const db::Recordset& row) {
    txtCommisionPercentage->setText(plain(row.getDouble("CommisionPercentage")));
    txtAddress->setPlainText(row.getString("SalesManAddress"));
}

void frmSalesMan::clearFields() {
    txtCommisionPercentage->setText(QStringLiteral("0"));
    txtAddress->clear();
}

QStringList frmSalesMan::storedCells(const db::Recordset& row) const {
    return {plain(row.getDouble("CommisionPercentage")), row.getString("SalesManAddress")};
}

QStringList frmSalesMan::typedCells() const {
    return {plain(leadingNumber(txtCommisionPercentage->text())), address(txtAddress)};
}

frmSalesExecutiveMaster::frmSalesExecutiveMaster(QWidget* parent)
    : CodeMasterWindow({.table = &kSalesExecutiveTable,
                        .formName = "frmSalesExecutiveMaster",
                        .caption = "Sales Executive Master",
                        .idBox = "txtSalesExecutiveId",
                        .nameBox = "txtSalesExecutiveName",
                        .searchButton = "btnSearchSalesExecutive",
                        .clearButton = "btnClearSalesExecutive",
                        .list = "lvwSalesExecutiveMaster",
                        .label = "Sales Executive",
                        .idTip = "Enter or Select Sales Executive Id",
                        .nameTip = "Enter  or Select Sales Executive Name",
                        .idLength = 15,
                        .headers = {"SI.", "SalesExecutiveCode", "Executive ID", "Executive Name", "Address",
                                    "Contact Number"},
                        .newTip = "Click here to Add New Sales Executive Master",
                        .saveTip = "Click here to Save/Update Information",
                        .deleteTip = "Click here to Delete the Selected Sales Executive",
                        .closeTip = "Click here to Close this window",
                        .idEmpty = "SalesExecutive ID is Empty",
                        .nameEmpty = "SalesExecutive Name is Empty",
                        .idTaken = "SalesExecutive ID Already Exist",
                        .added = "New SalesExecutive Name Added!",
                        .modified = "SalesExecutive Details Modified!!",
                        .idEmptyOnDelete = "SalesExecutive ID is Empty!!",
                        .nameEmptyOnDelete = "SalesExecutive Name is Empty!!",
                        .inUse = "Cann't Be Removed Since Salesmen Are Assigned To This SalesExecutive..!",
                        .ask = "Are you sure to Remove this SalesExecutive!!",
                        .removed = "SalesExecutive Master Removed!!",
                        .ignored = "Deletion Ignored!",
                        .openRight = 0},
                       parent) {
    txtAddress = addressBox(this, QStringLiteral("Enter the Address for the SalesMan"));
    setTyping(txtAddress, Typing::NoQuotes | Typing::UpperCase);
    txtContactNo = new QLineEdit(this);
    txtContactNo->setObjectName(QStringLiteral("txtContactNo"));
    txtContactNo->setToolTip(QStringLiteral("Enter Contact Number"));
    txtContactNo->setMaxLength(30);
    finish();
}

void frmSalesExecutiveMaster::layFields(QGridLayout* grid, int& row) {
    grid->addWidget(new QLabel(QStringLiteral("Address"), this), row, 0);
    grid->addWidget(txtAddress, row++, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Contact No"), this), row, 0);
    grid->addWidget(txtContactNo, row++, 1);
}

Columns frmSalesExecutiveMaster::typedColumns(bool) const {
    Columns more;
    more.append({"SalesManAddress", db::TextValue(address(txtAddress))});
    more.append({"SalesExecutiveContact", db::TextValue(txtContactNo->text().trimmed())});
    return more;
}

void frmSalesExecutiveMaster::showStored(const db::Recordset& row) {
    txtAddress->setPlainText(row.getString("SalesManAddress"));
    txtContactNo->setText(row.getString("SalesExecutiveContact"));
}

void frmSalesExecutiveMaster::clearFields() {
    txtAddress->clear();
    txtContactNo->clear();
}

QStringList frmSalesExecutiveMaster::storedCells(const db::Recordset& row) const {
    return {row.getString("SalesManAddress"), row.getString("SalesExecutiveContact")};
}

QStringList frmSalesExecutiveMaster::typedCells() const {
    return {address(txtAddress), txtContactNo->text().trimmed()};
}

frmSalesManComissionAsignEntry::frmSalesManComissionAsignEntry(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmSalesManComissionAsignEntry"));
    setWindowTitle(QStringLiteral("Salesman Commission"));

    // Created in the order Enter moves through them.
    txtSalesManID = newBox("txtSalesManID");
    txtSalesManName = newBox("txtSalesManName");
    txtItemID = newBox("txtItemID");
    txtItemName = newBox("txtItemName");
    txtCommisionPercentage = newBox("txtCommisionPercentage");
    txtCommisionAmount = newBox("txtCommisionAmount");
    for (QLineEdit* b : {txtCommisionPercentage, txtCommisionAmount}) {
        b->setText(QStringLiteral("0.00"));
        b->setAlignment(Qt::AlignRight);
        b->setMaximumWidth(b->fontMetrics().horizontalAdvance(QStringLiteral("9999999.99")) + 12);
    }
    cmdAdd = newButton("cmdAdd", QStringLiteral("&Add"));
    cmdRemove = newButton("cmdRemove", QStringLiteral("&Remove"));
    grdCommision = new ui::FlexGrid(this);
    grdCommision->setObjectName(QStringLiteral("grdCommision"));
    txtAssignSalesManID = newBox("txtAssignSalesManID");
    txtAssignSalesManName = newBox("txtAssignSalesManName");
    chkRefresh = new QCheckBox(QStringLiteral("Refresh"), this);
    chkRefresh->setObjectName(QStringLiteral("chkRefresh"));
    chkSelectAll = new QCheckBox(QStringLiteral("Select All"), this);
    chkSelectAll->setObjectName(QStringLiteral("chkSelectAll"));
    lvwSalesMan = new ui::ListView(this);
    lvwSalesMan->setObjectName(QStringLiteral("lvwSalesMan"));
    lvwSalesMan->setCheckboxes(true);
    cmdAssign = newButton("cmdAssign", QStringLiteral("Assign"));
    grdAssign = new ui::FlexGrid(this);
    grdAssign->setObjectName(QStringLiteral("grdAssign"));
    // The lists keep Enter for their rows: Enter passes them by, a click enters them.
    for (QWidget* list : std::initializer_list<QWidget*>{grdCommision, lvwSalesMan, grdAssign})
        list->setFocusPolicy(Qt::ClickFocus);
    btnNew = newButton("btnNew", QStringLiteral("&New"));
    btnSave = newButton("btnSave", QStringLiteral("&Save"));
    btnRemove = newButton("btnRemove", QStringLiteral("&Delete"));
    btnExit = newButton("btnExit", QStringLiteral("&Close"), QStringLiteral("Click here to Close this window"));

    // Left: the commission of a salesman on an item and the entries made; right: the salesmen
    // it is assigned to.
    auto* entry = new QGroupBox(QStringLiteral("Item Commission"), this);
    auto* entryLines = new QGridLayout(entry);
    entryLines->addWidget(new QLabel(QStringLiteral("Sales Man"), entry), 0, 0);
    entryLines->addLayout(pairLine(txtSalesManID, txtSalesManName, "SalesMan"), 0, 1, 1, 4);
    entryLines->addWidget(new QLabel(QStringLiteral("Item"), entry), 1, 0);
    entryLines->addLayout(pairLine(txtItemID, txtItemName, "Item"), 1, 1, 1, 4);
    entryLines->addWidget(new QLabel(QStringLiteral("Commision %"), entry), 2, 0);
    entryLines->addWidget(txtCommisionPercentage, 2, 1);
    entryLines->addWidget(new QLabel(QStringLiteral("Commision Amount"), entry), 2, 2);
    entryLines->addWidget(txtCommisionAmount, 2, 3);
    auto* listButtons = new QHBoxLayout;
    listButtons->addWidget(cmdAdd);
    listButtons->addWidget(cmdRemove);
    entryLines->addLayout(listButtons, 2, 4);
    entryLines->addWidget(grdCommision, 3, 0, 1, 5);

    auto* assign = new QGroupBox(QStringLiteral("Assign"), this);
    auto* assignLines = new QGridLayout(assign);
    assignLines->addWidget(new QLabel(QStringLiteral("Sales Man"), assign), 0, 0);
    assignLines->addLayout(pairLine(txtAssignSalesManID, txtAssignSalesManName, "AssignSalesMan"), 0, 1, 1, 3);
    assignLines->addWidget(chkRefresh, 1, 0);
    assignLines->addWidget(chkSelectAll, 1, 1);
    assignLines->addWidget(cmdAssign, 1, 3);
    assignLines->addWidget(lvwSalesMan, 2, 0, 1, 4);
    assignLines->addWidget(grdAssign, 3, 0, 1, 4);

    auto* across = new QHBoxLayout;
    across->addWidget(entry, 3);
    across->addWidget(assign, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnNew, btnSave, btnRemove, btnExit})
        buttons->addWidget(b);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(across);
    outer->addLayout(buttons);
    resize(1100, 600);

    // Nothing the window shows is stored yet: only Close acts.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setEnabled(b == btnExit);
    connect(btnExit, &QPushButton::clicked, this, &frmSalesManComissionAsignEntry::btnExit_Click);
    ui::EnterAsTab::install(this);
}

void frmSalesManComissionAsignEntry::btnExit_Click() {
    Public_Dec::Terminate(false, this);
}

QLineEdit* frmSalesManComissionAsignEntry::newBox(const char* name, const QString& tip) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(tip);
    return box;
}

QPushButton* frmSalesManComissionAsignEntry::newButton(const char* name, const QString& caption, const QString& tip) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(tip);
    return b;
}

QLayout* frmSalesManComissionAsignEntry::pairLine(QLineEdit* id, QLineEdit* name, const char* prefix) {
    auto* line = new QHBoxLayout;
    id->setMaximumWidth(id->fontMetrics().horizontalAdvance(QStringLiteral("WWWWWWW")));
    line->addWidget(id);
    line->addWidget(name, 1);
    for (const auto& [kind, icon] : {std::pair{"Search", QStyle::SP_FileDialogContentsView},
                                     std::pair{"Clear", QStyle::SP_LineEditClearButton},
                                     std::pair{"New", QStyle::SP_FileDialogNewFolder}}) {
        QPushButton* b = newButton(qPrintable(QStringLiteral("btn%1%2").arg(QLatin1String(kind), QLatin1String(prefix))),
                                   QString());
        b->setIcon(style()->standardIcon(icon));
        b->setFocusPolicy(Qt::NoFocus);
        line->addWidget(b);
    }
    return line;
}
