#pragma once
// The bill-wise adjustment dialog the vouchers share: the caller lists a
// party's open bills in lvwSupplier (columns: Sl, Ref No, Ref Date, Ref
// FinYear, Net Amount, Paid/Received Amount, Balance Amount, party code and,
// for the vouchers with an amount, the amount set against the bill), writes the
// voucher amount into lblCreditDebitAmount and shows the dialog; the operator
// ticks bills and types amounts, each kept within the limit of the kind of
// voucher (gintCallingScreen: 16 receipt, 17 payment, 18 credit note, 19 debit
// note), and OK checks that the ticked amounts make the voucher amount. The
// caller reads the ticked rows back. Every use starts with no current row, and
// the amount label goes back to 0.00 when the dialog closes, so a caller that
// writes no amount gets a plain tick list.
#include "platform/ui/ListView.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class frmSupplierOutStanding : public QDialog {
    Q_OBJECT
public:
    explicit frmSupplierOutStanding(QWidget* parent = nullptr);

    quillora::ui::ListView* lvwSupplier;
    QLabel* lblCreditDebitAmount;
    QLineEdit* txtList;
    QPushButton* btnOk;
    int mlngRow = 0; // the current row, from 1; 0 until a row is chosen
    // Set by a receipt or payment window while it edits a saved voucher (its Tag
    // "2"): column 5 then holds what this voucher settled before, which the limit
    // gives back.
    bool mbooVoucherEdited = false;

    void lvwSupplier_Click();
    void Form_KeyDown(int key);
    void txtList_Change();
    void btnOk_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    double voucherAmount() const;
    void openBox(quillora::ui::ListItem& item, const QString& text);
    bool m_storing = false;
};
