#pragma once
// The purchase window on a small shop whose figures are worked out by hand. Purchase taxes (tax
// master rows for purchases): VAT 5 % (31), VAT 12.5 % (32), CST 2 % (33), freight of type 4 at 2 %
// (34), carriage of type 5 at 1 % (35), a cash discount (deduction) at 1 % (36).
// Items, all kept in stock:
//   PEN 301    bought at 10.00, sold at 15, VAT 31, CST 33
//   SOAP 302   a box of 12 pieces (two decimals) bought at 120.00 a box, VAT 31
//   SYRUP 303  by batch with an expiry date, bought at 30.00, VAT 32
//   PHONE 304  by serial number, bought at 1000.00, VAT 31
// Suppliers: S1 5000101 (VAT, in the company's state), S2 5000102 (CST, another state).
// VAT categories of purchases: 55 within the state (PWS), 54 from another (PAS).
// Godowns of branch 1: G1 (1) and G2 (2).
#include "purchase/frmPurchase.h"
#include "support/TestDb.h"

#include <QPointer>

namespace purchasetest {

constexpr int kPen = 301, kSoap = 302, kSyrup = 303, kPhone = 304;
constexpr int kS1 = 5000101, kS2 = 5000102;

class PurchaseShop : public quillora::test::DbTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Opens the window (a fresh one) after the test has set the shop up.
    frmPurchase& open();
    void closeWindow();
    // The operator types the supplier's ID and leaves the box.
    void supplier(const QString& id);
    // The operator keys a line: the item's ID, then the batch and expiry when given, the quantity
    // and, when given, the rate, leaving each box, then Add.
    void key(const QString& item, const QString& quantity, const QString& rate = {}, const QString& batch = {},
             const QDate& expiry = {});
    // The godown dialog of the next line: the quantities of G1 and G2.
    void splitNext(const char* g1, const char* g2);
    // The serial-number dialog of the next line: the serials, all in G2.
    void serialsNext(QStringList serials);
    // The operator clicks a line of the list.
    void takeBack(int row);
    // A cell of the line list (columns from 1, as frmPurchase::Column).
    QString cell(int row, int column) const;
    // The amount of a row of the tax grid by tax code.
    QString taxRow(int taxCode) const;
    // The godown rows of the bill: "item/godown/quantity/rate" each.
    QStringList godownRows() const;

    QPointer<frmPurchase> w;
};

} // namespace purchasetest
