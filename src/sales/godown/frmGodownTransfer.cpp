// The godown transfer window: its controls, New, Save, Close, and the look-up, reload and removal of a
// saved transfer.
#include "sales/godown/frmGodownTransfer.h"

#include "core/DateChecks.h"
#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "numbering/modGenCoding.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/Prompts.h"
#include "sales/common/LineState.h"
#include "sales/godown/GodownTransferStore.h"
#include "sales/common/KeyHooks.h"
#include "shell/frmSearch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using quillora::ui::Buttons;
using quillora::ui::Icon;
using quillora::ui::MsgBox;
namespace godown = quillora::godown;

namespace {

const QString kGodownTransferForm = QStringLiteral("frmGodownTransfer");

template <class W>
W* named(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}
QLineEdit* box(QWidget* parent, const char* name, const QString& text = {}) {
    auto* b = named<QLineEdit>(parent, name);
    b->setText(text);
    return b;
}
QLabel* figure(QWidget* parent, const char* name) {
    auto* l = named<QLabel>(parent, name);
    l->setText(QStringLiteral("0.00"));
    l->setMinimumWidth(70);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}
QPushButton* button(QWidget* parent, const char* name, const QString& text, const QString& tip = {}) {
    auto* b = named<QPushButton>(parent, name);
    b->setText(text);
    b->setToolTip(tip);
    return b;
}
QDateEdit* datePicker(QWidget* parent, const char* name) {
    auto* d = named<QDateEdit>(parent, name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setDate(QDate::currentDate());
    return d;
}

} // namespace

frmGodownTransfer::frmGodownTransfer(QWidget* parent) : QWidget(parent) {
    setObjectName(kGodownTransferForm);
    setWindowTitle(QStringLiteral("Godown Transfer"));
    layOut();
    wire();
    quillora::guarded(kGodownTransferForm, QStringLiteral("Form_Load"), [&] {
        Grid_Align();
        dtpEntryDate->setDate(QDate::currentDate());
        Preview_EntryNo();
        cmbpriceType->addItems({QStringLiteral("Purchase Price"), QStringLiteral("Sale Price"),
                                QStringLiteral("Dealer Price"), QStringLiteral("MRP Price")});
        cmbpriceType->setCurrentIndex(1);
        gintCallingScreen = 20;
        mintPurchaseType = 1;
        txtItemRate->setEnabled(gPriceLookUpYN);
    });
}

void frmGodownTransfer::layOut() {
    txtEntryNo = box(this, "txtEntryNo");
    cmdEntrySearch = button(this, "cmdEntrySearch", QStringLiteral("..."));
    cmdEntryClear = button(this, "cmdEntryClear", QStringLiteral("X"));
    dtpEntryDate = datePicker(this, "dtpEntryDate");
    txtGodownId = box(this, "txtGodownId");
    txtGodownName = box(this, "txtGodownName");
    txtGodownIdTo = box(this, "txtGodownIdTo");
    txtGodownNameTo = box(this, "txtGodownNameTo");
    for (QLineEdit* b : {txtGodownId, txtGodownName, txtGodownIdTo, txtGodownNameTo})
        b->setToolTip(QStringLiteral("Enter or Select the Godown"));
    cmdGodownSearch = button(this, "cmdGodownSearch", QStringLiteral("..."), QStringLiteral("Search for Location ID and Name"));
    cmdGodownClear = button(this, "cmdGodownClear", QStringLiteral("X"), QStringLiteral("Clear ID & Name"));
    cmdGodownSearchTo = button(this, "cmdGodownSearchTo", QStringLiteral("..."), QStringLiteral("Search for Location ID and Name"));
    cmdGodownClearTo = button(this, "cmdGodownClearTo", QStringLiteral("X"), QStringLiteral("Clear ID & Name"));
    lblFromStock = figure(this, "lblFromStock");
    lblToStock = figure(this, "lblToStock");
    txtItemId = box(this, "txtItemId");
    txtItemName = box(this, "txtItemName");
    cmdItemSearch = button(this, "cmdItemSearch", QStringLiteral("..."));
    cmdItemSql = button(this, "cmdItemSql", QStringLiteral("X"));
    txtItemQuantity = box(this, "txtItemQuantity", QStringLiteral("0.00"));
    lblStock = figure(this, "lblStock");
    cmbpriceType = named<QComboBox>(this, "cmbpriceType");
    txtItemRate = box(this, "txtItemRate", QStringLiteral("0.00"));
    lblPrice = named<QLabel>(this, "lblPrice");
    lblPrice->setText(QStringLiteral("Price"));
    lvwRate = named<quillora::ui::ListView>(this, "lvwRate");
    for (const char* h : {"SalePrice", "Qty", "MRP", "Dealer"})
        lvwRate->addColumnHeader(QLatin1String(h), 1000);
    lvwRate->hide();
    txtPurchaseNo = box(this, "txtPurchaseNo");
    cmdPurchaseSearch = button(this, "cmdPurchaseSearch", QStringLiteral("..."), QStringLiteral("Search for Supplier ID and Name"));
    cmdPurchaseClear = button(this, "cmdPurchaseClear", QStringLiteral("X"), QStringLiteral("Clear ID & Name"));
    chkShowAllGodown = named<QCheckBox>(this, "chkShowAllGodown");
    chkShowAllGodown->setText(QStringLiteral("Show All Godown"));
    txtBatchNo = box(this, "txtBatchNo");
    dtpExpiryDate = datePicker(this, "dtpExpiryDate");
    cmdAdd = button(this, "cmdAdd", QStringLiteral("&Add"));
    cmdRemove = button(this, "cmdRemove", QStringLiteral("&Remove"));
    grdItem = named<quillora::ui::FlexGrid>(this, "grdItem");
    btnNew = button(this, "btnNew", QStringLiteral("&New"), QStringLiteral("Click here to create new bill"));
    btnSave = button(this, "btnSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update"));
    btnRemove = button(this, "btnRemove", QStringLiteral("&Delete"));
    btnExit = button(this, "btnExit", QStringLiteral("&Close"), QStringLiteral("Click here to close this form"));
    for (QPushButton* small : {cmdEntrySearch, cmdEntryClear, cmdGodownSearch, cmdGodownClear, cmdGodownSearchTo,
                               cmdGodownClearTo, cmdItemSearch, cmdItemSql, cmdPurchaseSearch, cmdPurchaseClear}) {
        small->setFixedWidth(28);
        small->setFocusPolicy(Qt::NoFocus);
    }

    // Fields as a person reads the transfer: which entry, from where to where, what, how much, at which price.
    auto* g = new QGridLayout;
    const auto label = [&](const char* text, int row, int col) { g->addWidget(new QLabel(QLatin1String(text), this), row, col); };
    const auto pair = [&](QWidget* a, QWidget* b, QWidget* search, QWidget* clear) {
        auto* h = new QHBoxLayout;
        h->addWidget(a, 1);
        if (b)
            h->addWidget(b, 3);
        h->addWidget(search);
        h->addWidget(clear);
        return h;
    };
    label("Entry No", 0, 0);
    g->addLayout(pair(txtEntryNo, nullptr, cmdEntrySearch, cmdEntryClear), 0, 1);
    label("Date", 0, 2);
    g->addWidget(dtpEntryDate, 0, 3);
    label("Godown From", 1, 0);
    g->addLayout(pair(txtGodownId, txtGodownName, cmdGodownSearch, cmdGodownClear), 1, 1);
    label("From Stock", 1, 2);
    g->addWidget(lblFromStock, 1, 3);
    label("Godown To", 2, 0);
    g->addLayout(pair(txtGodownIdTo, txtGodownNameTo, cmdGodownSearchTo, cmdGodownClearTo), 2, 1);
    label("To Stock", 2, 2);
    g->addWidget(lblToStock, 2, 3);
    label("Item", 3, 0);
    g->addLayout(pair(txtItemId, txtItemName, cmdItemSearch, cmdItemSql), 3, 1);
    label("Stock", 3, 2);
    g->addWidget(lblStock, 3, 3);
    label("Price Type", 4, 0);
    auto* price = new QHBoxLayout;
    price->addWidget(cmbpriceType);
    price->addWidget(lblPrice);
    price->addWidget(txtItemRate);
    price->addWidget(new QLabel(QStringLiteral("PurchaseNo"), this));
    price->addWidget(txtPurchaseNo);
    price->addWidget(cmdPurchaseSearch);
    price->addWidget(cmdPurchaseClear);
    price->addWidget(chkShowAllGodown);
    g->addLayout(price, 4, 1);
    label("Quantity", 4, 2);
    g->addWidget(txtItemQuantity, 4, 3);
    label("Batch No", 5, 0);
    auto* batch = new QHBoxLayout;
    batch->addWidget(txtBatchNo);
    batch->addWidget(new QLabel(QStringLiteral("Expiry"), this));
    batch->addWidget(dtpExpiryDate);
    batch->addStretch();
    batch->addWidget(cmdAdd);
    batch->addWidget(cmdRemove);
    g->addLayout(batch, 5, 1, 1, 3);

    auto* lines = new QHBoxLayout;
    lines->addWidget(grdItem, 1);
    lines->addWidget(lvwRate);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnNew, btnSave, btnRemove, btnExit})
        buttons->addWidget(b);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(g);
    outer->addLayout(lines, 1);
    outer->addLayout(buttons);
    resize(1000, 600);

    quillora::tabOrder({txtEntryNo, dtpEntryDate, txtGodownId, txtGodownName, txtGodownIdTo, txtGodownNameTo, txtItemId,
                 txtItemName, cmbpriceType, txtItemRate, txtPurchaseNo, chkShowAllGodown, txtItemQuantity, txtBatchNo,
                 dtpExpiryDate, cmdAdd, cmdRemove, grdItem, btnNew, btnSave, btnRemove, btnExit});
}

void frmGodownTransfer::wire() {
    using quillora::onKey;
    using quillora::onLeave;
    using quillora::typeToSearch;
    // Enter moves on; the keys a field handles itself are hooked after, so they come first.
    quillora::ui::EnterAsTab::install(this);
    connect(btnNew, &QPushButton::clicked, this, &frmGodownTransfer::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmGodownTransfer::btnSave_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmGodownTransfer::btnRemove_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmGodownTransfer::btnExit_Click);
    connect(cmdEntrySearch, &QPushButton::clicked, this, &frmGodownTransfer::txtEntryNo_KeyDown);
    connect(cmdEntryClear, &QPushButton::clicked, this, &frmGodownTransfer::cmdEntryClear_Click);
    connect(cmdGodownSearch, &QPushButton::clicked, this, &frmGodownTransfer::txtGodownId_KeyDown);
    connect(cmdGodownClear, &QPushButton::clicked, this, &frmGodownTransfer::cmdGodownClear_Click);
    connect(cmdGodownSearchTo, &QPushButton::clicked, this, &frmGodownTransfer::txtGodownIdTo_KeyDown);
    connect(cmdGodownClearTo, &QPushButton::clicked, this, &frmGodownTransfer::cmdGodownClearTo_Click);
    connect(cmdItemSearch, &QPushButton::clicked, this, &frmGodownTransfer::txtItemId_KeyDown);
    connect(cmdItemSql, &QPushButton::clicked, this, &frmGodownTransfer::cmdItemSql_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmGodownTransfer::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmGodownTransfer::cmdRemove_Click);
    connect(grdItem, &QTableWidget::cellClicked, this, &frmGodownTransfer::grdItem_Click);
    connect(cmdPurchaseSearch, &QPushButton::clicked, this, &frmGodownTransfer::txtPurchaseNo_KeyDown);
    connect(cmdPurchaseClear, &QPushButton::clicked, this, &frmGodownTransfer::cmdPurchaseClear_Click);
    connect(lvwRate, &QTreeWidget::itemClicked, this, &frmGodownTransfer::lvwRate_Click);

    onKey(txtEntryNo, Qt::Key_F2, [this] { txtEntryNo_KeyDown(); });
    onKey(txtGodownId, Qt::Key_F2, [this] { txtGodownId_KeyDown(); });
    onKey(txtGodownIdTo, Qt::Key_F2, [this] { txtGodownIdTo_KeyDown(); });
    onKey(txtItemId, Qt::Key_F2, [this] { txtItemId_KeyDown(); });
    onKey(txtPurchaseNo, Qt::Key_F2, [this] { txtPurchaseNo_KeyDown(); });
    onKey(txtItemRate, Qt::Key_F2, [this] { Align_ShowRateWiseStock(); });
    onKey(txtItemRate, Qt::Key_Down, [this] { Fill_Rate_New(); });
    onKey(txtGodownIdTo, Qt::Key_Return, [this] {
        if (!txtGodownIdTo_Enter())
            focusNextChild();
    });
    onKey(txtItemQuantity, 0, [this](int key) { txtItemQuantity_KeyDown(key); });
    onKey(lvwRate, Qt::Key_Return, [this] {
        lvwRate_Click();
        txtItemRate->setFocus();
    });
    for (QLineEdit* b : {txtGodownId, txtGodownName})
        typeToSearch(b, [this] { txtGodownId_KeyDown(); });
    for (QLineEdit* b : {txtGodownIdTo, txtGodownNameTo})
        typeToSearch(b, [this] { txtGodownIdTo_KeyDown(); });
    for (QLineEdit* b : {txtItemId, txtItemName})
        typeToSearch(b, [this] { txtItemId_KeyDown(); });
    onLeave(txtGodownId, [this] { txtGodownId_LostFocus(); });
    onLeave(txtGodownName, [this] {
        if (!txtGodownName->text().trimmed().isEmpty() && !gbooSearchOpen)
            Show_FromStock();
    });
    onLeave(txtGodownIdTo, [this] { txtGodownIdTo_LostFocus(); });
    onLeave(txtItemId, [this] { txtItemId_LostFocus(); });
    onLeave(txtItemQuantity, [this] { txtItemQuantity_LostFocus(); });
    onLeave(txtItemRate, [this] { txtItemRate_LostFocus(); });
}

void frmGodownTransfer::Preview_EntryNo() {
    txtEntryNo->setText(modGenCoding::Gen_Code(QStringLiteral("GodownTransferNumber"), QStringLiteral("CODINGTRANS"),
                                               false));
}

void frmGodownTransfer::btnNew_Click() {
    quillora::guarded(kGodownTransferForm, QStringLiteral("btnNew_Click"), [&] {
        dtpEntryDate->setDate(QDate::currentDate());
        Grid_Align();
        for (QLineEdit* b : {txtGodownId, txtGodownName, txtGodownIdTo, txtGodownNameTo})
            b->clear();
        mlngFromGodownCode = 0;
        mlngToGodownCode = 0;
        Clear_ItemDetails();
        Preview_EntryNo();
        btnRemove->setEnabled(false);
        btnSave->setEnabled(true);
    });
}

bool frmGodownTransfer::btnSave_Click() {
    return quillora::guarded(kGodownTransferForm, QStringLiteral("btnSave_Click"), [&] {
        const QString title = windowTitle();
        if (!Get_UserRights(kGodownTransferForm, 2)) {
            MsgBox(QStringLiteral(" Access Denied "), Buttons::OK, Icon::Critical, title);
            return false;
        }
        const QString entryNo = txtEntryNo->text().trimmed();
        bool numeric = false;
        const double value = entryNo.toDouble(&numeric);
        if (entryNo.isEmpty() || (numeric && value <= 0)) {
            MsgBox(QStringLiteral(" Entry no should not be empty "), Buttons::OK, Icon::Critical, title);
            txtEntryNo->setFocus();
            return false;
        }
        if (grdItem->Rows() <= 1) {
            MsgBox(QStringLiteral(" Atleast one Item should be select "), Buttons::OK, Icon::Critical, title);
            return false;
        }
        const QDate date = dtpEntryDate->date();
        if (!chkDateFinYearRange(date) || !ChkDayOver(date)) {
            dtpEntryDate->setFocus();
            return false;
        }
        godown::Transfer t{date, mlngFromGodownCode, mlngToGodownCode, {}};
        for (int r = 1; r < grdItem->Rows(); ++r) {
            godown::TransferLine line;
            line.itemCode = int(quillora::leadingNumber(grdItem->TextMatrix(r, ItemCode)));
            Is_SubQty(line.itemCode);
            line.quantity = Counted_Quantity(grdItem->TextMatrix(r, ItemQuantity));
            line.fromGodown = int(quillora::leadingNumber(grdItem->TextMatrix(r, FromCode)));
            line.toGodown = int(quillora::leadingNumber(grdItem->TextMatrix(r, ToCode)));
            line.lots.purchaseNo = grdItem->TextMatrix(r, PurcNo).trimmed();
            line.lots.lotRate = quillora::leadingNumber(grdItem->TextMatrix(r, PurcPrice));
            t.lines << line;
        }
        godown::Outcome saved;
        try {
            saved = godown::Save_Transfer(gADOConnection, t, kGodownTransferForm);
        } catch (const std::exception& e) {
            Log_Error(kGodownTransferForm, QStringLiteral("btnSave_Click"), e);
            MsgBox(QStringLiteral("The transfer was not saved: ") + QString::fromUtf8(e.what()), Buttons::OK,
                   Icon::Critical, title);
            return false;
        }
        if (!saved.done) {
            MsgBox(saved.message, Buttons::OK, Icon::Critical, title);
            return false;
        }
        txtEntryNo->setText(saved.number);
        MsgBox(QStringLiteral(" Saved successfully "), Buttons::OK, Icon::Information, title);
        btnNew_Click();
        return true;
    }, false);
}

void frmGodownTransfer::btnExit_Click() {
    quillora::guarded(kGodownTransferForm, QStringLiteral("btnExit_Click"), [&] { Terminate(true, this); });
}

// ---- The entry-number look-up, reload and removal ----

void frmGodownTransfer::txtEntryNo_KeyDown() {
    quillora::guarded(kGodownTransferForm, QStringLiteral("txtEntryNo_KeyDown"), [&] {
        // The transfers of the signed-in branch and year, newest first.
        ShowLookUp({QStringLiteral("SALES"), QStringLiteral("SalesNo"), QStringLiteral("SalesNo"),
                    QStringLiteral("SalesDate"),
                    QStringLiteral("SALES.SalesEntryType = 6 AND SALES.EntryTypeOut = 2 AND SALES.BranchCode = ?"
                                   " AND SALES.FinYearCode = ?"),
                    QStringLiteral("SALES.SortSalesNo"), true, {gBranchCode, gFinYearCode}},
                   true);
        txtEntryNo->setText(gstrSearchID.trimmed());
        if (!txtEntryNo->text().isEmpty())
            Restore_EntryItems();
    });
}

void frmGodownTransfer::cmdEntryClear_Click() {
    txtEntryNo->clear();
    txtEntryNo->setFocus();
}

void frmGodownTransfer::Restore_EntryItems() {
    quillora::guarded(kGodownTransferForm, QStringLiteral("Restore_EntryItems"), [&] {
        Grid_Align();
        const QString number = txtEntryNo->text().trimmed();
        if (number.isEmpty())
            return;
        const godown::SavedTransfer saved = godown::Load_Transfer(gADOConnection, number);
        if (!saved.found) {
            btnSave->setEnabled(true);
            return;
        }
        btnRemove->setEnabled(true);
        btnSave->setEnabled(false);
        dtpEntryDate->setDate(saved.date);
        mlngFromGodownCode = saved.fromGodown;
        mlngToGodownCode = saved.toGodown;
        fromGodown().show(saved.fromGodown);
        toGodown().show(saved.toGodown);
        for (const godown::SavedLine& line : saved.lines) {
            const int r = grdItem->Rows();
            grdItem->setRows(r + 1);
            grdItem->setTextMatrix(r, SlNo, QString::number(r));
            grdItem->setTextMatrix(r, ItemCode, QString::number(line.itemCode));
            if (GetData(QStringLiteral("ITEM"), QStringLiteral("ItemCode"), line.itemCode)) {
                grdItem->setTextMatrix(r, ItemId, gstrSearchID);
                grdItem->setTextMatrix(r, ItemName, gstrSearchName);
            }
            grdItem->setTextMatrix(r, ItemQuantity, godown::Shown_Quantity(gADOConnection, line.itemCode, line.quantity));
            for (auto [col, code] : {std::pair{int(FromCode), line.fromGodown}, std::pair{int(ToCode), line.toGodown}}) {
                grdItem->setTextMatrix(r, col, QString::number(code));
                if (GetData(QStringLiteral("GODOWNMASTER"), QStringLiteral("GodownCode"), code)) {
                    grdItem->setTextMatrix(r, col + 1, gstrSearchName);
                    grdItem->setTextMatrix(r, col + 2, gstrSearchID);
                }
            }
            grdItem->setTextMatrix(r, PurcNo, line.purchaseNo);
            grdItem->setTextMatrix(r, PurcPrice, QString::number(line.purchasePrice));
        }
    });
}

void frmGodownTransfer::btnRemove_Click() {
    quillora::guarded(kGodownTransferForm, QStringLiteral("btnRemove_Click"), [&] {
        const QString title = windowTitle();
        if (!Get_UserRights(kGodownTransferForm, 4)) {
            MsgBox(QStringLiteral("Access Denied "), Buttons::OK, Icon::Critical, title);
            return;
        }
        const QString number = txtEntryNo->text().trimmed();
        if (number.isEmpty())
            return;
        if (MsgBox(QStringLiteral("Are you sure to delete"), Buttons::YesNo, Icon::Question) != quillora::ui::Answer::Yes) {
            MsgBox(QStringLiteral("Deleted ignored"), Buttons::OK, Icon::Information, title);
            return;
        }
        godown::Outcome removed;
        try {
            removed = godown::Remove_Transfer(gADOConnection, number, kGodownTransferForm);
        } catch (const std::exception& e) {
            Log_Error(kGodownTransferForm, QStringLiteral("btnRemove_Click"), e);
            MsgBox(QStringLiteral("The transfer was not deleted: ") + QString::fromUtf8(e.what()), Buttons::OK,
                   Icon::Critical, title);
            return;
        }
        if (!removed.done) {
            MsgBox(removed.message, Buttons::OK, Icon::Critical, title);
            return;
        }
        MsgBox(QStringLiteral(" Deleted Successfully "), Buttons::OK, Icon::Information, title);
        btnNew_Click();
    });
}
