// The customer's outstanding from the invoice window: F9 tells the amount, Ctrl+F9 lists the bills.
#include "InvoiceShop.h"

#include "core/frmListOfBills.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace invoicetest {

namespace {

void pressKey(QWidget* control, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(control, &event);
    QCoreApplication::processEvents();
}

} // namespace

class InvoiceOutstandingTest : public InvoiceShop {};

// C1 owes on two bills: A1 1000.00 with 400.00 received, and A2 250.00: 850.00 in all. A bill of
// another customer is not C1's.
TEST_F(InvoiceOutstandingTest, CtrlF9ListsTheCustomersOpenBillsAndF9TellsTheirTotal) {
    db().execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcMlCo) VALUES (?, 'C1 TRADERS', 'C1', 20009)",
                 {kC1});
    for (const auto& [no, customer, amount] :
         {std::tuple{"A1", kC1, 1000.0}, std::tuple{"A2", kC1, 250.0}, std::tuple{"A3", kC3, 90.0}})
        db().execute("INSERT INTO SALES (SalesNo, SalesDate, Customer, NetAmount, FinYearCode, BranchCode) "
                     "VALUES (?, '2026-05-02', ?, ?, 1, 1)",
                     {no, customer, amount});
    db().execute("INSERT INTO ACCOUNTENTRYITEMS (VoucherNumber, PartyCode, ReferenceNumber, ReferenceFinYearCode, "
                 "ReferenceAmount, FinYearCode, BranchCode, VoucherType) VALUES ('R1', ?, 'A1', 1, 400, 1, 1, 1)",
                 {kC1});
    open();

    // No customer yet: the operator is told to choose one.
    pressKey(w->txtCustRefName, Qt::Key_F9, Qt::ControlModifier);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, " !!!  Select  Customer Name ");
    EXPECT_TRUE(prompts.dialogs.isEmpty());

    customer("C1");
    QStringList listed;
    prompts.onNextDialog([&](QDialog& d) {
        auto& bills = static_cast<frmListOfBills&>(d);
        EXPECT_TRUE(bills.cmdAccept->isHidden());
        for (int r = 1; r <= bills.lvwBillDetails->count(); ++r) {
            const auto* item = bills.lvwBillDetails->ListItems(r);
            listed << item->Text() + " " + item->SubItems(4);
        }
        EXPECT_EQ(bills.Panel(5), "850.00");
        return int(QDialog::Rejected);
    });
    pressKey(w->txtCustRefName, Qt::Key_F9, Qt::ControlModifier);
    EXPECT_EQ(prompts.dialogs, QStringList{"frmListOfBills"});
    EXPECT_EQ(listed, QStringList({"A1 600.00", "A2 250.00"}));

    pressKey(w->txtCustRefName, Qt::Key_F9, Qt::NoModifier);
    EXPECT_EQ(prompts.messages.last().title, "Current Outstanding");
    EXPECT_EQ(prompts.messages.last().text, "Outstanding Amount of M/s. C1 TRADERS is \n Rs. 850");
    EXPECT_EQ(prompts.dialogs.size(), 1) << "F9 alone opens no list";
}

} // namespace invoicetest
