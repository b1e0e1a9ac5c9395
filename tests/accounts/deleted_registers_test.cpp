// The deleted-bill registers: what the deletes keep, the two listings, and the
// purge.
#include "accounts/frmDeletedBills.h"
#include "accounts/modDeletedBills.h"
#include "support/TestDb.h"

#include <QDate>
#include <QLabel>
#include <QProgressBar>

namespace {

using quillora::ui::Answer;

class DeletedBills : public quillora::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        Public_Dec::gWorkingDate = QDate(2025, 6, 15);
        run("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName) VALUES (7201, "
            "'RAVI TRADERS', 'RAVI')");
        run("INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName) VALUES (7301, "
            "'KAVYA MILLS', 'KAVYA')");
        for (int code : {7201, 7202, 7203})
            run("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo) VALUES (?, ?, ?)",
                {code, QString("ITEM%1").arg(code), QString("R%1").arg(code)});
        // Bill D1 of one line and bill D2 of three lines in branch 1; a D1 of
        // branch 2 as well.
        bill("D1", 1, {7201});
        bill("D2", 1, {7201, 7202, 7203});
        bill("D1", 2, {7202});
    }
    void run(const QString& sql, const quillora::db::Params& params = {}) { db().execute(sql, params); }
    void bill(const QString& no, int branch, std::initializer_list<int> items) {
        run("INSERT INTO SALES (SalesNo, SalesDate, Customer, NetAmount, UserCode, "
            "BranchCode, FinYearCode)"
            " VALUES (?, ?, 7201, ?, 1, ?, 1)",
            {no, QDate(2025, 6, 1), 100.0 * items.size(), branch});
        int serial = 0;
        for (int item : items)
            run("INSERT INTO SALESITEMS (SalesNo, SalesDate, ItemCode, ItemQuantity, "
                "ItemRate, ItemValue, SerialNo,"
                " BranchCode, FinYearCode) VALUES (?, ?, ?, 1, 100, 100, ?, ?, 1)",
                {no, QDate(2025, 6, 1), item, ++serial, branch});
        quillora::db::Transaction tx(db());
        modDeletedBills::Save_DeletedSales(no, 1, branch);
        tx.commit();
    }
    int count(const QString& sql) { return db().scalar(sql).toInt(); }
};

TEST_F(DeletedBills, TheDeleteKeepsTheBillAndTheRegisterListsIt) {
    EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDSALES"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDSALESITEMS"), 5);
    EXPECT_THROW(modDeletedBills::Save_DeletedSales("NOSUCH", 1, 1), quillora::db::DbError);

    // The listing runs under the main window's progress bar.
    QWidget main;
    auto* bar = new QProgressBar(&main);
    bar->setObjectName("prbMain");
    auto* status = new QStatusBar(&main);
    status->setObjectName("stbMessage");
    Public_Dec::gMainForm = &main;

    frmDeletedSales window;
    const auto panel = [&](int i) { return window.sbarTotal->findChild<QLabel*>(QString("Panel%1").arg(i))->text(); };
    window.btnProcess_Click();
    auto& g = *window.grdSales;
    ASSERT_EQ(g.Rows(), 3); // the two bills of branch 1
    EXPECT_EQ(bar->maximum(), 2);
    EXPECT_TRUE(bar->isHidden());
    EXPECT_FALSE(status->isHidden());
    EXPECT_EQ(panel(1), "       Total ===>");
    EXPECT_EQ(panel(2), "400.00");
    EXPECT_EQ(g.TextMatrix(1, 1), "D1");
    EXPECT_EQ(g.TextMatrix(1, 5), "RAVI TRADERS");
    EXPECT_EQ(g.TextMatrix(2, 6), "300.00");
    EXPECT_EQ(g.TextMatrix(2, 7), "15/06/2025");
    EXPECT_FALSE(g.TextMatrix(2, 9).isEmpty()); // the administrator who deleted it

    window.chkAbstract->setChecked(false);
    window.btnProcess_Click();
    // D1: one line carrying the bill's amount; D2: three lines and an amount
    // line.
    ASSERT_EQ(g.Rows(), 6);
    EXPECT_EQ(g.TextMatrix(1, 12), "100.00");
    EXPECT_EQ(g.TextMatrix(2, 0), "2");
    EXPECT_EQ(g.TextMatrix(4, 0), "2");
    EXPECT_TRUE(g.TextMatrix(4, 12).isEmpty());
    EXPECT_EQ(g.TextMatrix(5, 5), "Net. Sales Value ===>");
    EXPECT_EQ(g.TextMatrix(5, 12), "300.00");
    g.setRow(5);
    g.setCol(3);
    EXPECT_EQ(g.CellBackColor(), QColor(218, 244, 245));
    EXPECT_EQ(g.rowSpan(1, 1), 3); // D2's number shows once over its three lines
    EXPECT_EQ(g.rowSpan(1, 5), 3);
    EXPECT_EQ(g.rowSpan(0, 1), 1);
    EXPECT_EQ(panel(2), "4.00"); // quantity
    EXPECT_EQ(panel(4), "400.00");
    EXPECT_TRUE(prompts.messages.isEmpty());
    Public_Dec::gMainForm = nullptr;
}

TEST_F(DeletedBills, PurgeRemovesTheMarkedBillsOfTheBranchInOneStep) {
    frmDeletedSales window;
    window.chkAbstract->setChecked(false);
    window.btnProcess_Click();
    auto& g = *window.grdSales;
    for (int row : {2, 3}) { // two lines of D2: purged once
        g.setRow(row);
        g.setCol(1);
        window.grdSales_Click();
    }
    g.setRow(5); // the amount line cannot be marked
    window.grdSales_Click();
    EXPECT_FALSE(window.isMarked(5));

    prompts.answerNext(Answer::No);
    window.mnuPurge_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDSALES"), 3);

    prompts.answerNext(Answer::Yes);
    window.mnuPurge_Click();
    EXPECT_EQ(prompts.messages.last().text, "Selected Bills Removed Successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDSALES WHERE SalesNo = 'D2'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDSALESITEMS WHERE SalesNo = 'D2'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDSALES WHERE SalesNo = 'D1'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = "
                    "'frmDeletedSales' AND UserAction = 4"
                    " AND RefNumber = 'D2'"),
              1);
    EXPECT_EQ(g.Rows(), 2); // listed again: only D1 is left
}

TEST_F(DeletedBills, APurgeThatFailsOrIsNotAllowedRemovesNothing) {
    frmDeletedSales window;
    window.btnProcess_Click();
    window.grdSales->setRow(1);
    window.grdSales->setCol(1);
    window.grdSales_Click();
    // The header delete fails after the lines were deleted: the lines come back
    // with the rollback.
    db().executeScript("ALTER TABLE DELETEDSALES RENAME TO DELETEDSALES_AWAY;");
    prompts.answerNext(Answer::Yes);
    window.mnuPurge_Click();
    db().executeScript("ALTER TABLE DELETEDSALES_AWAY RENAME TO DELETEDSALES;");
    EXPECT_EQ(prompts.messages.last().text, "The selected bills could not be removed; nothing was removed.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDSALESITEMS"), 5);

    // A user without the delete right of the register.
    run("INSERT INTO USERMASTER (UserCode, UserName, LoginName, UserType) VALUES "
        "(72, 'CLERK', 'clerk', 1)");
    Public_Dec::gUserCode = 72;
    window.mnuPurge_Click();
    Public_Dec::gUserCode = 1;
    EXPECT_EQ(prompts.messages.last().text, "Access Deneid For Delete");
    EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDSALES"), 3);
}

TEST_F(DeletedBills, DeletedPurchaseBillsAreKeptWithTheirLines) {
    run("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, Supplier, NetAmount, "
        "PurchaseType, BranchCode, FinYearCode)"
        " VALUES ('P9', ?, 7301, 450, 1, 1, 1)",
        {QDate(2025, 6, 2)});
    for (int serial : {1, 2})
        run("INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, ItemCode, "
            "ItemQuantity, ItemRate, ItemValue, SerialNo,"
            " ItemType, BranchCode, FinYearCode) VALUES ('P9', ?, 7201, 3, 75, "
            "225, ?, 1, 1, 1)",
            {QDate(2025, 6, 2), serial});
    {
        quillora::db::Transaction tx(db());
        modDeletedBills::Save_DeletedPurchase("P9", 1, 1);
        tx.commit();
    }
    frmDeletedPurchase window;
    window.chkAbstract->setChecked(false);
    window.btnProcess_Click();
    auto& g = *window.grdPurchase;
    ASSERT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(1, 5), "KAVYA MILLS");
    EXPECT_EQ(g.TextMatrix(2, 11), "225.00");
    EXPECT_EQ(g.TextMatrix(3, 5), "Net. Purchase Value ===>");
    EXPECT_EQ(g.TextMatrix(3, 12), "450.00");
}

} // namespace
