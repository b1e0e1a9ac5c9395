#include "sales/common/frmSalesReceipt.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/Prompts.h"
#include "sales/common/KeyHooks.h"

#include <QFormLayout>
#include <cmath>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using quillora::leadingNumber;

namespace {

const QString kSalesReceiptForm = QStringLiteral("frmSalesReceipt");

QString receiptAmount(double v) { return quillora::formatNumber(v, QStringLiteral("0.00")); }

} // namespace

frmSalesReceipt::frmSalesReceipt(QWidget* parent) : QDialog(parent) {
    setObjectName(kSalesReceiptForm);
    setWindowTitle(QStringLiteral("Sales Receipt"));
    const auto box = [this](const char* name) {
        auto* b = new QLineEdit(QStringLiteral("0.00"), this);
        b->setObjectName(QLatin1String(name));
        b->setAlignment(Qt::AlignRight);
        return b;
    };
    lblSalesAmount = new QLabel(QStringLiteral("0.00"), this);
    lblSalesAmount->setObjectName(QStringLiteral("lblSalesAmount"));
    txtCashAmount = box("txtCashAmount");
    txtCardAmount = box("txtCardAmount");
    txtChequeAmount = box("txtChequeAmount");
    txtCoupenAmount = box("txtCoupenAmount");
    txtOtherCardAmount = box("txtOtherCardAmount");
    lblTotalAmount = new QLabel(QStringLiteral("0.00"), this);
    lblTotalAmount->setObjectName(QStringLiteral("lblTotalAmount"));
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Bill Amount"), lblSalesAmount);
    fields->addRow(QStringLiteral("Cash"), txtCashAmount);
    fields->addRow(QStringLiteral("Credit Card"), txtCardAmount);
    fields->addRow(QStringLiteral("Cheque"), txtChequeAmount);
    fields->addRow(QStringLiteral("Coupen"), txtCoupenAmount);
    fields->addRow(QStringLiteral("Other Card"), txtOtherCardAmount);
    fields->addRow(QStringLiteral("Total Amount"), lblTotalAmount);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    for (QLineEdit* b : {txtCashAmount, txtCardAmount, txtChequeAmount, txtCoupenAmount, txtOtherCardAmount})
        connect(b, &QLineEdit::textChanged, this, &frmSalesReceipt::Cal_Total);
    connect(cmdOk, &QPushButton::clicked, this, &frmSalesReceipt::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter moves on; on the last amount it is the OK.
    quillora::ui::EnterAsTab::install(this);
    quillora::onKey(txtOtherCardAmount, Qt::Key_Return, [this] { cmdOk_Click(); });
}

void frmSalesReceipt::Cal_Total() {
    quillora::guarded(kSalesReceiptForm, QStringLiteral("Cal_Total"), [&] {
        const PaymentSplit s = split();
        lblTotalAmount->setText(
            receiptAmount(s.CashAmount + s.CardAmount + s.ChequeAmount + s.CoupenAmount + s.OtherCardAmount));
    });
}

PaymentSplit frmSalesReceipt::split() const {
    return {leadingNumber(txtCashAmount->text()), leadingNumber(txtCardAmount->text()),
            leadingNumber(txtChequeAmount->text()), leadingNumber(txtCoupenAmount->text()),
            leadingNumber(txtOtherCardAmount->text())};
}

void frmSalesReceipt::cmdOk_Click() {
    quillora::guarded(kSalesReceiptForm, QStringLiteral("cmdOk_Click"), [&] {
        // The shown total against the bill amount, to the paisa.
        if (std::abs(leadingNumber(lblTotalAmount->text()) - leadingNumber(lblSalesAmount->text())) >= 0.005) {
            quillora::ui::MsgBox(QStringLiteral("Please check the amount total"), quillora::ui::Buttons::OK,
                                 quillora::ui::Icon::Exclamation, windowTitle());
            txtCashAmount->setFocus();
            txtCashAmount->selectAll();
            return;
        }
        accept();
    });
}

bool Split_Payment(double billAmount, PaymentSplit& split) {
    frmSalesReceipt dialog;
    dialog.lblSalesAmount->setText(receiptAmount(billAmount));
    dialog.txtCashAmount->setText(receiptAmount(split.CashAmount));
    dialog.txtCardAmount->setText(receiptAmount(split.CardAmount));
    dialog.txtChequeAmount->setText(receiptAmount(split.ChequeAmount));
    dialog.txtCoupenAmount->setText(receiptAmount(split.CoupenAmount));
    dialog.txtOtherCardAmount->setText(receiptAmount(split.OtherCardAmount));
    dialog.txtCashAmount->selectAll();
    if (quillora::ui::ShowModal(dialog) != QDialog::Accepted)
        return false;
    split = dialog.split();
    return true;
}
