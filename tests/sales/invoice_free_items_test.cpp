// The free lines of an invoice line that is changed follow the offers in force (InvoiceShop.h: 2 SOAP earn
// 1 FREEBIE), not those blocked, ended or asking for no quantity.
#include "InvoiceShop.h"

#include <QLineEdit>
#include <QPushButton>

namespace invoicetest {

namespace line = modInvoice::line;

class InvoiceFreeItemsTest : public InvoiceShop {};

TEST_F(InvoiceFreeItemsTest, AChangedLineEarnsOnlyWhatTheOffersInForceGive) {
    const QDate today = QDate::currentDate();
    const auto offer = [&](int freeItem, int per, QDate from, QDate to, int blocked) {
        db().execute("INSERT INTO ITEMFREEOFFER (SalesItemCode, SalesItemQuantity, FreeItemCode, FreeItemQuantity,"
                     " EffectiveDateFrom, EffectiveDateTo, Blocked) VALUES (?, ?, ?, 1, ?, ?, ?)",
                     {kSoap, per, freeItem, from, to, blocked});
    };
    offer(kOil, 2, today.addYears(-1), today.addYears(1), 1);        // blocked
    offer(kPen, 2, today.addYears(-1), today.addDays(-1), 0);        // ended yesterday
    offer(kRice, 0, today.addYears(-1), today.addYears(1), 0);       // asks for no quantity
    offer(kPen, 2, today.addDays(1), today.addYears(1), 0);          // starts tomorrow
    open();
    customer("C1");
    key("SOAP", "4");
    takeBack(1);
    w->txtItemQuantity->setText("6");
    w->txtItemQuantity_LostFocus();
    w->btnItemAdd_Click();
    QStringList rows;
    for (int r = 1; r < w->grdItem->Rows(); ++r)
        rows << cell(r, line::ItemId) + " " + cell(r, line::Quantity);
    EXPECT_EQ(rows.join(QStringLiteral(", ")).toStdString(), "SOAP 6, FREEBIE 3");
}

} // namespace invoicetest
