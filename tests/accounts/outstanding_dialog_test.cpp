// The bill-wise adjustment dialog: amounts kept within their limits, the tally
// at OK, and the dialog starting afresh at every use.
#include "accounts/frmSupplierOutStanding.h"
#include "core/SignInFlags.h"
#include "support/TestDb.h"

#include <QKeyEvent>

namespace {

using quillora::ui::ListItem;

class OutstandingDialog : public quillora::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Public_Dec::gintCallingScreen = 17;
        Public_Dec::gstrDialogFlag.clear();
        dialog = std::make_unique<frmSupplierOutStanding>();
        for (const char* heading : {"Sl", "Ref No", "Ref Date", "Ref FinYear", "Net Amount", "Paid Amount ",
                                    "Balance Amount", "SupplierCode", "Amount To Pay"})
            dialog->lvwSupplier->addColumnHeader(heading, 1200);
    }
    void TearDown() override {
        dialog.reset();
        Public_Dec::gintCallingScreen = 0;
        DbTest::TearDown();
    }
    ListItem* bill(double net, double paid, double balance, const QString& amount = "0.00", bool ticked = false) {
        auto* item = dialog->lvwSupplier->addListItem(QString::number(dialog->lvwSupplier->count() + 1));
        const QStringList cells{"B" + item->Text(),
                                "01/06/2025",
                                "1",
                                QString::number(net, 'f', 2),
                                QString::number(paid, 'f', 2),
                                QString::number(balance, 'f', 2),
                                "5001",
                                amount};
        for (int c = 0; c < cells.size(); ++c)
            item->setSubItems(c + 1, cells[c]);
        item->setChecked(ticked);
        return item;
    }
    void open(const QString& amount) {
        dialog->lblCreditDebitAmount->setText(amount);
        dialog->show();
    }
    // The operator clicks the bill's row and types an amount.
    void type(ListItem* item, const QString& text) {
        dialog->lvwSupplier->setSelectedItem(item);
        dialog->lvwSupplier_Click();
        dialog->txtList->setText(text);
    }
    std::unique_ptr<frmSupplierOutStanding> dialog;
};

TEST_F(OutstandingDialog, TypedAmountsStayWithinTheLimitOfTheVoucher) {
    struct {
        short screen;
        bool edited;
        double net, paid, balance;
        const char* typed;
        const char* message; // "" for none
        const char* stored;
    } cases[] = {
        {17, false, 1000, 400, 600, "700", "Payment Allowed UpTo   ! 600.00", "600"},
        {17, false, 1000, 400, 600, "600.00", "", "600"},
        {16, true, 1000, 300, 200, "600", "Recipt Allowed UpTo   ! 500.00", "500"},
        // A note is limited by what is still open on the bill, not by its net
        // amount.
        {18, false, 1000, 800, 200, "1000", "Credit Note Allowed UpTo   ! 200.00", "200"},
        {19, false, 1000, 850, 150, "150", "", "150"},
        {19, false, 1000, 1100, -100, "50", "DebitNote Note Allowed UpTo   ! 0.00", "0"},
        // Under the general rule an amount above the net amount is refused as
        // well.
        {3, false, 1000, 0, 1000, "1200", "Receipt Amount Should Be Equal/Less To NetAmount", "1000"},
        {17, false, 1000, 0, 1000, "12.50", "", "12.5"},
        {17, false, 1000, 0, 1000, "", "", "0"},
    };
    for (const auto& c : cases) {
        dialog->lvwSupplier->Clear();
        Public_Dec::gintCallingScreen = c.screen;
        open("5000");
        dialog->mbooVoucherEdited = c.edited;
        ListItem* item = bill(c.net, c.paid, c.balance);
        prompts.messages.clear();
        type(item, c.typed);
        EXPECT_EQ(item->SubItems(8), c.stored) << c.screen << " " << c.typed;
        if (*c.message) {
            ASSERT_EQ(prompts.messages.size(), 1) << c.screen << " " << c.typed;
            EXPECT_EQ(prompts.messages[0].text, c.message);
            EXPECT_EQ(dialog->txtList->text(), c.stored);
        } else {
            EXPECT_TRUE(prompts.messages.isEmpty()) << c.screen << " " << c.typed;
        }
        dialog->hide();
    }
}

TEST_F(OutstandingDialog, OkTalliesTheTickedAmountsToTheHalfPaisa) {
    open("300.30");
    bill(500, 0, 500, "100.10", true);
    bill(500, 0, 500, "200.20", true);
    ListItem* zero = bill(500, 0, 500, "0", true);
    bill(500, 0, 500, "75", false); // unticked: counts for nothing
    dialog->btnOk_Click();
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_FALSE(zero->Checked());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Public_Dec::gstrDialogFlag, "T");

    dialog->lvwSupplier->Clear();
    open("500");
    bill(500, 0, 500, "300", true);
    bill(500, 0, 500, "199.99", true);
    dialog->btnOk_Click();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, " Amount Not Tally,Credit/Debit Amount Is ! 500");
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(OutstandingDialog, ArrowKeysMoveTheBoxAndEveryUseStartsAfresh) {
    open("900");
    for (int i = 0; i < 3; ++i)
        bill(300, 0, 300);
    const auto press = [&](int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog->lvwSupplier, &event);
        return dialog->mlngRow;
    };
    EXPECT_EQ(press(Qt::Key_Down), 2);
    EXPECT_EQ(dialog->txtList->text(), "300.00");
    EXPECT_EQ(press(Qt::Key_Down), 3);
    EXPECT_EQ(press(Qt::Key_Down), 1);
    EXPECT_EQ(press(Qt::Key_Up), 1);
    dialog->txtList->setText("100");
    dialog->hide();

    // The next caller writes no amount (a journal voucher): a plain tick list
    // with no current row.
    dialog->show();
    EXPECT_EQ(dialog->mlngRow, 0);
    EXPECT_EQ(dialog->lblCreditDebitAmount->text(), "0.00");
    EXPECT_EQ(press(Qt::Key_Down), 0);
    ListItem* first = dialog->lvwSupplier->ListItems(1);
    first->setChecked(true);
    first->setSubItems(8, "0");
    dialog->btnOk_Click();
    EXPECT_TRUE(first->Checked());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

} // namespace
