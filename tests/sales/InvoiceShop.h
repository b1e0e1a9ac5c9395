#pragma once
// The invoice window on a small shop whose figures are worked out by hand. Taxes: VAT 5 % (21),
// VAT 12.5 % (22), CST 2 % (23), an inactive VAT 4 % (24), a charge of type 4 at 2 % (25).
// Items, none kept in stock unless a test says so:
//   PEN 201   10.15 a piece, purchase 7, VAT 21, CST 23
//   RICE 202  100 a bag of 10 kg (sub unit kg, one decimal), VAT 21
//   SOAP 203  20, VAT 21; 2 bought earn 1 FREEBIE
//   FREEBIE 204, OIL 205 40 at VAT 22
// Customers: C1 4000101 (VAT), NT 4000102 (no tax, dealer, credit limit 5000, price lists), C3
// 4000103 (CST).
#include "sales/invoice/frmSales.h"
#include "support/TestDb.h"

#include <QPointer>

namespace invoicetest {

constexpr int kPen = 201, kRice = 202, kSoap = 203, kFreebie = 204, kOil = 205;
constexpr int kC1 = 4000101, kNoTax = 4000102, kC3 = 4000103;

class InvoiceShop : public quillora::test::DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the window (a fresh one) after the test has set the shop up.
    frmSales& open();
    // The operator picks a customer by typing the ID and leaving the box.
    void customer(const QString& id);
    // The operator keys a line: item, quantity and, when given, the rate, then Add.
    void key(const QString& item, const QString& quantity, const QString& rate = {});
    // The operator double-clicks a line of the grid.
    void takeBack(int row);
    // A cell of the line grid.
    QString cell(int row, int col) const;
    // The amount of a row of the tax grid by tax code.
    QString taxRow(int taxCode) const;
    // A user of type 2 with a sales rights row, signed in.
    void signInClerk(int rateChange, int itemDiscount);

    QPointer<frmSales> w;
};

} // namespace invoicetest
