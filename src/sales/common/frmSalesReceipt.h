#pragma once
// The payment split of a counter bill over five tenders: cash, credit card, cheque, coupon and other card.
// The counter-sales window calls Split_Payment while it saves a bill; the split is accepted only when the
// five amounts add up to the bill amount, and cancelling leaves the bill's split as it was.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The five amounts of a bill, as SALES stores them.
struct PaymentSplit {
    double CashAmount = 0, CardAmount = 0, ChequeAmount = 0, CoupenAmount = 0, OtherCardAmount = 0;
};

class frmSalesReceipt : public QDialog {
    Q_OBJECT
public:
    explicit frmSalesReceipt(QWidget* parent = nullptr);

    QLabel* lblSalesAmount;
    QLineEdit *txtCashAmount, *txtCardAmount, *txtChequeAmount, *txtCoupenAmount, *txtOtherCardAmount;
    QLabel* lblTotalAmount;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    void Cal_Total();
    void cmdOk_Click();
    PaymentSplit split() const;
};

// Shows the dialog for a bill of `billAmount`, starting from `split` (all 0 for a new bill, the stored
// amounts of a reopened one). True, with `split` replaced, when the cashier accepted a split that adds up.
bool Split_Payment(double billAmount, PaymentSplit& split);
