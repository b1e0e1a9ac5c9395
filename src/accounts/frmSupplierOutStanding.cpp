#include "accounts/frmSupplierOutStanding.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "core/SignInFlags.h"
#include "platform/ui/Prompts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <cmath>

namespace {

using quillora::formatNumber;
using quillora::leadingNumber;
using quillora::ui::ListItem;

const QString kSupplierOutStandingForm = QStringLiteral("frmSupplierOutStanding");
const QString k2 = QStringLiteral("0.00");
constexpr int kAmount = 8; // the amount this voucher sets against the bill
// Amounts are money: two of them agree when they differ by less than half a
// paisa.
constexpr double kHalfUnit = 0.005;

double cell(const ListItem& item, int column) {
    return leadingNumber(column == 0 ? item.Text() : item.SubItems(column));
}

QString plain(double value) { return quillora::db::Recordset::toString(value); }

} // namespace

frmSupplierOutStanding::frmSupplierOutStanding(QWidget* parent) : QDialog(parent) {
    setObjectName(kSupplierOutStandingForm);
    setWindowTitle(QStringLiteral("Supplier Out Standing"));
    lvwSupplier = new quillora::ui::ListView(this);
    lvwSupplier->setObjectName("lvwSupplier");
    lvwSupplier->setCheckboxes(true);
    lblCreditDebitAmount = new QLabel(k2, this);
    lblCreditDebitAmount->setObjectName("lblCreditDebitAmount");
    txtList = new QLineEdit(lvwSupplier->viewport());
    txtList->setObjectName("txtList");
    txtList->hide();
    btnOk = new QPushButton(QStringLiteral("&Ok"), this);
    btnOk->setObjectName("btnOk");
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(lblCreditDebitAmount);
    bottom->addStretch();
    bottom->addWidget(btnOk);
    auto* page = new QVBoxLayout(this);
    page->addWidget(lvwSupplier, 1);
    page->addLayout(bottom);
    resize(1000, 500);

    connect(lvwSupplier, &QTreeWidget::itemClicked, this, [this] { lvwSupplier_Click(); });
    connect(txtList, &QLineEdit::textChanged, this, &frmSupplierOutStanding::txtList_Change);
    connect(btnOk, &QPushButton::clicked, this, &frmSupplierOutStanding::btnOk_Click);
    // The dialog sees Up and Down whichever control has the focus.
    for (QWidget* w :
         {static_cast<QWidget*>(lvwSupplier), static_cast<QWidget*>(txtList), static_cast<QWidget*>(btnOk)})
        w->installEventFilter(this);
}

double frmSupplierOutStanding::voucherAmount() const { return leadingNumber(lblCreditDebitAmount->text()); }

void frmSupplierOutStanding::showEvent(QShowEvent* event) {
    mlngRow = 0;
    txtList->hide();
    QDialog::showEvent(event);
}

void frmSupplierOutStanding::hideEvent(QHideEvent* event) {
    lblCreditDebitAmount->setText(k2);
    mbooVoucherEdited = false;
    QDialog::hideEvent(event);
}

bool frmSupplierOutStanding::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            Form_KeyDown(key);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmSupplierOutStanding::openBox(ListItem& item, const QString& text) {
    lvwSupplier->setSelectedItem(&item);
    const QRect row = lvwSupplier->visualItemRect(&item);
    txtList->move(9800 / 15, row.top() + 90 / 15);
    txtList->setText(text);
    txtList->show();
    txtList->setEnabled(true);
    txtList->setFocus();
    txtList->selectAll();
}

void frmSupplierOutStanding::lvwSupplier_Click() {
    quillora::guarded(kSupplierOutStandingForm, QStringLiteral("lvwSupplier_Click"), [&] {
        if (voucherAmount() <= 0)
            return;
        ListItem* item = lvwSupplier->SelectedItem();
        if (!item)
            return;
        mlngRow = int(cell(*item, 0));
        openBox(*item, formatNumber(cell(*item, kAmount) > 0 ? cell(*item, kAmount) : cell(*item, 6), k2));
    });
}

void frmSupplierOutStanding::Form_KeyDown(int key) {
    quillora::guarded(kSupplierOutStandingForm, QStringLiteral("Form_KeyDown"), [&] {
        if (voucherAmount() <= 0 || (key != Qt::Key_Up && key != Qt::Key_Down) || lvwSupplier->count() == 0)
            return;
        const int rows = lvwSupplier->count();
        if (key == Qt::Key_Down) {
            mlngRow = std::max(mlngRow, 1) + 1;
        } else {
            mlngRow = std::max(mlngRow - 1, 1);
        }
        if (mlngRow > rows)
            mlngRow = 1;
        ListItem* item = lvwSupplier->ListItems(mlngRow);
        if (rows == 1) {
            item->setSubItems(kAmount, txtList->text());
            openBox(*item, txtList->text());
            return;
        }
        openBox(*item, formatNumber(cell(*item, kAmount) > 0 ? cell(*item, kAmount) : cell(*item, 6), k2));
    });
}

void frmSupplierOutStanding::txtList_Change() {
    if (m_storing)
        return;
    quillora::guarded(kSupplierOutStandingForm, QStringLiteral("txtList_Change"), [&] {
        ListItem* item = lvwSupplier->SelectedItem();
        if (voucherAmount() <= 0 || !item)
            return;
        const double typed = leadingNumber(txtList->text());
        item->setSubItems(kAmount, plain(typed));
        const double net = cell(*item, 4), settled = cell(*item, 5), balance = cell(*item, 6);
        double limit = net;
        QString message;
        switch (Public_Dec::gintCallingScreen) {
        case 18:
        case 19:
            // A note settles what is still open on the bill, never more.
            limit = std::max(balance, 0.0);
            message = (Public_Dec::gintCallingScreen == 18 ? QStringLiteral("Credit Note Allowed UpTo   ! ")
                                                           : QStringLiteral("DebitNote Note Allowed UpTo   ! ")) +
                      formatNumber(limit, k2);
            break;
        case 16:
        case 17:
            limit = std::fabs(mbooVoucherEdited ? settled + balance : net - settled);
            message = (Public_Dec::gintCallingScreen == 16 ? QStringLiteral("Recipt Allowed UpTo   ! ")
                                                           : QStringLiteral("Payment Allowed UpTo   ! ")) +
                      formatNumber(limit, k2);
            break;
        default: message = QStringLiteral("Receipt Amount Should Be Equal/Less To NetAmount"); break;
        }
        if (typed - limit < kHalfUnit)
            return;
        quillora::ui::MsgBox(message, quillora::ui::Buttons::OK, quillora::ui::Icon::Information, windowTitle());
        // An amount above its limit is refused: the limit takes its place.
        m_storing = true;
        item->setSubItems(kAmount, plain(limit));
        openBox(*item, plain(limit));
        m_storing = false;
    });
}

void frmSupplierOutStanding::btnOk_Click() {
    quillora::guarded(kSupplierOutStandingForm, QStringLiteral("btnOk_Click"), [&] {
        const double amount = voucherAmount();
        if (amount > 0) {
            double total = 0;
            for (int r = 1; r <= lvwSupplier->count(); ++r) {
                ListItem* item = lvwSupplier->ListItems(r);
                if (cell(*item, kAmount) == 0)
                    item->setChecked(false);
                if (item->Checked())
                    total += cell(*item, kAmount);
            }
            if (std::fabs(total - amount) >= kHalfUnit && lvwSupplier->count() > 0) {
                quillora::ui::MsgBox(QStringLiteral(" Amount Not Tally,Credit/Debit Amount Is ! ") + plain(amount),
                                     quillora::ui::Buttons::OK, quillora::ui::Icon::Critical, windowTitle());
                return;
            }
        }
        Public_Dec::gbooMasterAdded = true;
        Public_Dec::gstrDialogFlag = QStringLiteral("T");
        hide();
    });
}
