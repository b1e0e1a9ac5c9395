#include "sales/common/frmItemReturnList.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "platform/ui/Prompts.h"
#include "sales/common/KeyHooks.h"
#include "sales/common/LineState.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Public_Dec;
using quillora::leadingNumber;
using quillora::ui::ListItem;

namespace {

const QString kItemReturnListForm = QStringLiteral("frmItemReturnList");
constexpr int kPreviousTick = Qt::UserRole + 1; // the tick as it stood before the operator's click
frmItemReturnList* instance = nullptr;

QString twoDecimals(double v) { return quillora::formatNumber(v, QStringLiteral("0.00")); }

} // namespace

namespace modItemReturnList {
frmItemReturnList& PickList() {
    if (!instance)
        instance = new frmItemReturnList;
    return *instance;
}
void Unload_PickList() {
    delete instance;
    instance = nullptr;
}
void Lay_Out(quillora::ui::ListView& list, std::initializer_list<PickColumn> columns) {
    list.Clear();
    list.clearColumnHeaders();
    for (const PickColumn& c : columns)
        list.addColumnHeader(QLatin1String(c.caption), c.width, c.right ? Qt::AlignRight : Qt::AlignLeft);
}
} // namespace modItemReturnList

frmItemReturnList::frmItemReturnList(QWidget* parent) : QDialog(parent) {
    setObjectName(kItemReturnListForm);
    setWindowTitle(QStringLiteral("Sales Items List"));
    txtList = new QLineEdit(this);
    txtList->setObjectName(QStringLiteral("txtList"));
    txtList->hide();
    cmdDeSelectAll = new QPushButton(QStringLiteral("De Select All"), this);
    cmdDeSelectAll->setObjectName(QStringLiteral("cmdDeSelectAll"));
    cmdSelectAll = new QPushButton(QStringLiteral("Select All"), this);
    cmdSelectAll->setObjectName(QStringLiteral("cmdSelectAll"));
    btnOk = new QPushButton(QStringLiteral("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    lvwItems = new quillora::ui::ListView(this);
    lvwItems->setObjectName(QStringLiteral("lvwItems"));
    lvwItems->setCheckboxes(true);
    lblItemStock = new QLabel(QStringLiteral("0"), this);
    lblItemStock->setObjectName(QStringLiteral("lblItemStock"));
    lblItemStock->hide();

    auto* top = new QHBoxLayout;
    top->addWidget(txtList);
    top->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdDeSelectAll);
    buttons->addWidget(cmdSelectAll);
    buttons->addStretch();
    buttons->addWidget(btnOk);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lvwItems, 1);
    layout->addLayout(buttons);
    resize(1000, 480);

    connect(btnOk, &QPushButton::clicked, this, &frmItemReturnList::btnOk_Click);
    connect(cmdSelectAll, &QPushButton::clicked, this, &frmItemReturnList::cmdSelectAll_Click);
    connect(cmdDeSelectAll, &QPushButton::clicked, this, &frmItemReturnList::cmdDeSelectAll_Click);
    connect(lvwItems, &QTreeWidget::itemClicked, this, &frmItemReturnList::lvwItems_Click);
    connect(lvwItems, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        auto* row = static_cast<ListItem*>(item);
        if (column != 0 || m_applying || row->data(0, kPreviousTick).toBool() == row->Checked())
            return;
        row->setData(0, kPreviousTick, row->Checked());
        if (isVisible())
            lvwItems_ItemCheck(row);
    });
    connect(txtList, &QLineEdit::textChanged, this, &frmItemReturnList::txtList_Change);
    quillora::onKey(txtList, Qt::Key_Down, [this] { txtList_KeyDown(Qt::Key_Down); });
}

QString frmItemReturnList::cell(const ListItem* row, int column) const {
    if (column < 1 || column > lvwItems->columnHeaderCount())
        return {};
    return column == 1 ? row->Text() : row->SubItems(column - 1);
}

double frmItemReturnList::value(const ListItem* row, int column) const { return leadingNumber(cell(row, column)); }

double frmItemReturnList::counted(const QString& quantity) const {
    return subQuantity > 1 ? Counted_Quantity(quantity) : leadingNumber(quantity);
}

void frmItemReturnList::tick(ListItem* row, bool on) {
    m_applying = true;
    row->setChecked(on);
    row->setData(0, kPreviousTick, on);
    m_applying = false;
}

void frmItemReturnList::untickAll() {
    for (int i = 1; i <= lvwItems->count(); ++i)
        tick(lvwItems->ListItems(i), false);
}

void frmItemReturnList::btnOk_Click() {
    quillora::guarded(kItemReturnListForm, QStringLiteral("btnOk_Click"), [&] {
        const double required = counted(lblItemStock->text());
        if (required > 0) {
            double ticked = 0;
            for (int i = 1; i <= lvwItems->count(); ++i)
                if (lvwItems->ListItems(i)->Checked())
                    ticked += counted(cell(lvwItems->ListItems(i), coverColumn));
            if (required > ticked + 1e-6) {
                quillora::ui::MsgBox(QStringLiteral(" Quantity Not Match"), quillora::ui::Buttons::OK,
                                     quillora::ui::Icon::Critical, windowTitle());
                return;
            }
        }
        lblItemStock->setText(QStringLiteral("0"));
        accept();
    });
}

void frmItemReturnList::done(int result) {
    // Closed without OK (the close box): nothing is picked.
    if (result != QDialog::Accepted) {
        lvwItems->Clear();
        lvwItems->clearColumnHeaders();
        lblItemStock->setText(QStringLiteral("0"));
    }
    QDialog::done(result);
}

void frmItemReturnList::cmdDeSelectAll_Click() {
    quillora::guarded(kItemReturnListForm, QStringLiteral("cmdDeSelectAll_Click"), [&] { untickAll(); });
}

void frmItemReturnList::cmdSelectAll_Click() {
    quillora::guarded(kItemReturnListForm, QStringLiteral("cmdSelectAll_Click"), [&] {
        const auto tickWhere = [&](int column) {
            for (int i = 1; i <= lvwItems->count(); ++i)
                if (value(lvwItems->ListItems(i), column) > 0)
                    tick(lvwItems->ListItems(i), true);
        };
        switch (gintCallingScreen) {
        case 1:
            if (sales.cmbSalesEntryType == 4 || sales.exciseBill)
                return;
            if (sales.lvwDupItemRows == 0) {
                if (salesColumns.stock)
                    tickWhere(salesColumns.stock);
            } else if (salesColumns.balance) {
                for (int i = 1; i <= lvwItems->count(); ++i)
                    tick(lvwItems->ListItems(i), value(lvwItems->ListItems(i), salesColumns.balance) > 0);
            }
            return;
        case 2:
        case 4:
        case 5: return tickWhere(9);
        case 3:
        case 7:
        case 14:
            for (int i = 1; i <= lvwItems->count(); ++i) {
                ListItem* row = lvwItems->ListItems(i);
                if (value(row, 8) > 0) {
                    Check_SelectedItems(value(row, 2));
                    tick(row, true);
                }
            }
            return;
        case 6: return tickWhere(10);
        case 11: return tickWhere(7);
        default:
            for (int i = 1; i <= lvwItems->count(); ++i)
                tick(lvwItems->ListItems(i), true);
        }
    });
}

void frmItemReturnList::Check_SelectedItems(double number) {
    for (int i = 1; i <= lvwItems->count(); ++i)
        if (value(lvwItems->ListItems(i), 2) == number)
            tick(lvwItems->ListItems(i), true);
}

void frmItemReturnList::lvwItems_Click() {
    quillora::guarded(kItemReturnListForm, QStringLiteral("lvwItems_Click"), [&] {
        const bool quantityMode = (gintCallingScreen == 1 && sales.cmbBasedOn == 1) ||
                                  (gintCallingScreen == 3 && sales.cmbBasedOn == 4) ||
                                  (gintCallingScreen == 7 && sales.cmbBasedOn == 3);
        ListItem* row = lvwItems->SelectedItem();
        if (!quantityMode || !row || lvwItems->columnHeaderCount() < 12)
            return;
        if (value(row, 12) > 0)
            txtList->setText(twoDecimals(value(row, 12)));
        else
            row->setSubItems(11, twoDecimals(leadingNumber(txtList->text())));
        txtList->show();
        txtList->setEnabled(true);
        txtList->setFocus();
        txtList->selectAll();
    });
}

void frmItemReturnList::txtList_Change() {
    quillora::guarded(kItemReturnListForm, QStringLiteral("txtList_Change"), [&] {
        const ListItem* row = lvwItems->SelectedItem();
        if (gintCallingScreen == 3 && row && leadingNumber(txtList->text()) > value(row, 10))
            quillora::ui::MsgBox(QStringLiteral("Allowed Upto Sales Order Quantity"), quillora::ui::Buttons::OK,
                                 quillora::ui::Icon::Information, windowTitle());
    });
}

void frmItemReturnList::txtList_KeyDown(int key) {
    quillora::guarded(kItemReturnListForm, QStringLiteral("txtList_KeyDown"), [&] {
        ListItem* row = lvwItems->SelectedItem();
        if (key != Qt::Key_Down || !row || lvwItems->columnHeaderCount() < 12)
            return;
        const double typed = leadingNumber(txtList->text());
        const bool plain = gintCallingScreen == 3 || gintCallingScreen == 7;
        row->setSubItems(11, plain ? QString::number(typed) : twoDecimals(typed));
    });
}

void frmItemReturnList::lvwItems_ItemCheck(ListItem* row) {
    quillora::guarded(kItemReturnListForm, QStringLiteral("lvwItems_ItemCheck"), [&] {
        const double rate = row->Checked() && salesColumns.saleRate ? value(row, salesColumns.saleRate) : 0;
        if (gintCallingScreen == 20 && sourceGodownCode > 0 && value(row, 2) != sourceGodownCode)
            tick(row, false);
        const auto keepIf = [&](int column) {
            if (value(row, column) <= 0)
                tick(row, false);
        };
        switch (gintCallingScreen) {
        case 2:
        case 4:
        case 5: return keepIf(9);
        case 3:
        case 7: return keepIf(8);
        case 6: return keepIf(10);
        case 11:
        case 13: return keepIf(7);
        case 14:
            if (value(row, 8) > 0)
                Check_SelectedItems(value(row, 2));
            else
                tick(row, false);
            return;
        case 20: return;
        case 1: return salesRules(row, rate);
        default: return keepIf(10);
        }
    });
}

void frmItemReturnList::salesRules(ListItem* row, double rate) {
    if (sales.cmbBasedOn == 1 || sales.cmbSalesEntryType == 4)
        return;
    const bool batchWise = sales.lblRateWise == QLatin1String("BATCHWISE");
    const bool rateWise = sales.lblRateWise == QLatin1String("RATEWISE");
    if (!batchWise && sales.mbooMasterPriceMode) {
        if (row->Checked())
            untickAll();
        return;
    }
    if (!gbooManualLotPick) {
        if (batchWise || (rateWise && gDefaultGodownCode != 0)) {
            if (row->Checked() || rateWise)
                untickAll();
            tick(row, true);
        } else if (rateWise) {
            if (row->Checked() && salesColumns.saleRate)
                for (int i = 1; i <= lvwItems->count(); ++i)
                    if (value(lvwItems->ListItems(i), salesColumns.saleRate) != rate)
                        tick(lvwItems->ListItems(i), false);
        } else if (gDefaultGodownCode != 0) {
            tick(row, true);
        }
    }
    if (sales.exciseBill) {
        if (!salesColumns.balance || !salesColumns.supplier)
            return;
        if (value(row, salesColumns.balance) <= 0) {
            tick(row, false);
            return;
        }
        const double supplier = value(row, salesColumns.supplier);
        for (int i = 1; i <= lvwItems->count(); ++i) {
            ListItem* other = lvwItems->ListItems(i);
            if (!other->Checked())
                continue;
            const double theirs = value(other, salesColumns.supplier);
            if (sales.lblExiseSupplier > 0 && !(theirs == supplier && theirs == sales.lblExiseSupplier)) {
                quillora::ui::MsgBox(QStringLiteral("The previous item which are selected the supplier is different"),
                                     quillora::ui::Buttons::OK, quillora::ui::Icon::Critical, windowTitle());
                tick(other, false);
            } else if (sales.lblExiseSupplier <= 0 && theirs != supplier) {
                tick(other, false);
            }
        }
        return;
    }
    if (gbooManualLotPick && salesColumns.balance)
        tick(row, value(row, salesColumns.balance) > 0);
}
