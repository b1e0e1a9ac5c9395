// The sales staff: salesmen and executives, their bulk assignment, the monthly targets, and the
// customer price list window that stores nothing.
#include "masters/SalesStaffMasters.h"
#include "masters/StaffAssignWindow.h"
#include "masters/TargetStore.h"
#include "masters/frmCustomerPriceList.h"
#include "masters/frmSalesPersonTarget.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/frmSearch.h"
#include "support/TestDb.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace quillora;
using namespace quillora::masters;
using namespace Public_Dec;
using ui::Answer;

namespace {

class SalesStaffTest : public test::DbTest {
protected:
    void TearDown() override {
        for (const char* name : {"frmSalesMan", "frmSalesExecutiveMaster", "frmSalesmanAssign",
                                 "frmSalesExecutiveAssign", "frmSalesPersonTarget", "frmCustomerPriceList"})
            if (QWidget* open = ui::WindowRegistry::find(QLatin1String(name))) {
                ui::WindowRegistry::forget(open);
                delete open;
            }
        DbTest::TearDown();
    }
    int count(const QString& sql, const db::Params& params = {}) { return db().scalar(sql, params).toInt(); }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
    void customers() {
        db().execute("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, Salesmancode) VALUES "
                     "(4000001, 'ANAND STORES', 'AN', 0), (4000002, 'BALA TRADERS', 'BA', 7), "
                     "(4000003, 'CHITRA MART', 'CH', 0)");
    }
    // Chooses the head by leaving its ID box, as the operator does after typing it.
    void choose(StaffAssignWindow& w, const QString& id) {
        w.idBox->setText(id);
        w.idBox_LostFocus();
    }
    // The rows of the customers above (the seeded cash and default parties left out).
    QStringList ticked(const StaffAssignWindow& w) const {
        QStringList rows;
        for (int i = 1; i <= w.list->count(); ++i)
            if (QStringList{"AN", "BA", "CH", "KAN", "MUR"}.contains(w.list->ListItems(i)->Text()))
                rows << w.list->ListItems(i)->Text() + (w.list->ListItems(i)->Checked() ? "+" : "-") + "|" +
                        w.list->ListItems(i)->SubItems(3);
        return rows;
    }
};

TEST_F(SalesStaffTest, SalesmanCommissionStaysBelowAHundredAndTheCodeComesFromTheCounter) {
    auto& w = ui::WindowRegistry::single<frmSalesMan>();
    w.idBox->setText("KAN");
    w.nameBox->setText("KANNAN");
    w.txtCommisionPercentage->setText("100");
    w.btnSave_Click();
    EXPECT_EQ(lastMessage(), "Percentage Value must Fall within 100!!!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESMAN"), 0);

    w.txtCommisionPercentage->setText("99.99");
    w.txtAddress->setPlainText("  12 MAIN ROAD\nTOWN  ");
    w.btnSave_Click();
    EXPECT_EQ(lastMessage(), "New Sales-Man Name Added!");
    auto rs = db().query("SELECT * FROM SALESMAN");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.getInt("SalesManCode"), 1);
    EXPECT_DOUBLE_EQ(rs.getDouble("CommisionPercentage"), 99.99);
    EXPECT_EQ(rs.getString("SalesManAddress"), "12 MAIN ROAD\nTOWN");
    EXPECT_EQ(count("SELECT SalesMan FROM CODING"), 1);
    EXPECT_EQ(w.list->ListItems(1)->SubItems(4), "99.99");
    EXPECT_GT(w.list->ColumnHeaderWidth(5), 0) << "the commission is shown (headers count from 1)";
    EXPECT_EQ(w.list->ColumnHeaderWidth(6), 0) << "the address only carried";

    // Named by a customer: it stays.
    db().execute("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, Salesmancode) VALUES (4000001, 'A', 'A', 1)");
    w.idBox->setText("KAN");
    w.idBox_LostFocus();
    EXPECT_EQ(w.txtCommisionPercentage->text(), "99.99");
    w.btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Cann't Be Removed Since Its Exists In Some Other Entries..!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESMAN"), 1);
}

TEST_F(SalesStaffTest, AnExecutiveWithSalesmenStays) {
    auto& w = ui::WindowRegistry::single<frmSalesExecutiveMaster>();
    w.idBox->setText("EX1");
    w.nameBox->setText("RAVI");
    w.txtContactNo->setText("98400 12345");
    w.btnSave_Click();
    EXPECT_EQ(lastMessage(), "New SalesExecutive Name Added!");
    EXPECT_EQ(db().scalar("SELECT SalesExecutiveContact FROM SALESEXECUTIVEMASTER").toString(), "98400 12345");
    db().execute("INSERT INTO SALESMAN (SalesManCode, SalesManName, SalesManRefName, SalesExecutiveCode) "
                 "VALUES (7, 'KANNAN', 'KAN', 1)");
    w.idBox->setText("EX1");
    w.idBox_LostFocus();
    w.btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Cann't Be Removed Since Salesmen Are Assigned To This SalesExecutive..!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESEXECUTIVEMASTER"), 1);
}

TEST_F(SalesStaffTest, CustomersAreListedWithoutAnySalesmanAndAssignedInOneSave) {
    customers();
    auto& w = ui::WindowRegistry::single<frmSalesmanAssign>();
    w.btnProcess_Click();
    EXPECT_EQ(ticked(w), (QStringList{"AN-|", "BA-|", "CH-|"}))
        << "with no salesman stored every customer is still listed, the lost salesman's name empty";

    db().execute("INSERT INTO SALESMAN (SalesManCode, SalesManName, SalesManRefName) VALUES (7, 'KANNAN', 'KAN'), "
                 "(8, 'MURALI', 'MUR')");
    choose(w, "mur");
    EXPECT_EQ(w.chosenCode(), 8);
    w.btnProcess_Click();
    EXPECT_EQ(ticked(w), (QStringList{"AN-|", "BA-|KANNAN", "CH-|"}));
    for (int i = 1; i <= w.list->count(); ++i)
        w.list->ListItems(i)->setChecked(w.list->ListItems(i)->Text() == "AN" || w.list->ListItems(i)->Text() == "BA");
    w.btnSave_Click();
    EXPECT_EQ(lastMessage(), " Updated Successfully ");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CUSTOMER WHERE Salesmancode = 8"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmSalesmanAssign' AND UserAction=3"), 1);

    // Only MURALI's customers, one unticked: that one loses him, no one else changes.
    choose(w, "MUR");
    w.chkOnly->setChecked(true);
    w.btnProcess_Click();
    EXPECT_EQ(ticked(w), (QStringList{"AN+|MURALI", "BA+|MURALI"}));
    w.list->ListItems(2)->setChecked(false);
    w.btnSave_Click();
    EXPECT_EQ(db().scalar("SELECT Salesmancode FROM CUSTOMER WHERE CustCode=4000002").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT Salesmancode FROM CUSTOMER WHERE CustCode=4000001").toInt(), 8);

    // Nothing listed: nothing saved, and the window says so.
    choose(w, "KAN");
    w.list->Clear();
    w.btnSave_Click();
    EXPECT_EQ(lastMessage(), "Nothing is listed; nothing is saved");
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmSalesmanAssign' AND UserAction=3"), 2);
}

TEST_F(SalesStaffTest, SalesmenAreAssignedToAnExecutive) {
    db().execute("INSERT INTO SALESMAN (SalesManCode, SalesManName, SalesManRefName) VALUES (7, 'KANNAN', 'KAN'), "
                 "(8, 'MURALI', 'MUR')");
    auto& w = ui::WindowRegistry::single<frmSalesExecutiveAssign>();
    w.btnProcess_Click();
    EXPECT_EQ(w.list->count(), 2) << "listed although no executive is stored";
    db().execute("INSERT INTO SALESEXECUTIVEMASTER (SalesExecutiveCode, SalesExecutiveName, SalesExecutiveID) "
                 "VALUES (3, 'RAVI', 'EX1')");
    choose(w, "EX1");
    w.chkUnAssigned->setChecked(true);
    w.btnProcess_Click();
    w.list->ListItems(2)->setChecked(true);
    w.btnSave_Click();
    EXPECT_EQ(db().scalar("SELECT SalesExecutiveCode FROM SALESMAN WHERE SalesManCode=8").toInt(), 3);
    EXPECT_EQ(db().scalar("SELECT SalesExecutiveCode FROM SALESMAN WHERE SalesManCode=7").toInt(), 0);

    choose(w, "NOPE");
    EXPECT_EQ(prompts.messages.last().title, "Warning");
    EXPECT_EQ(w.chosenCode(), 0);
    w.btnSave_Click();
    EXPECT_EQ(lastMessage(), " SalesExecutive Should not be empty ");
}

TEST_F(SalesStaffTest, TargetsReplaceTheirMonthAndKeepTheBranchAndYear) {
    db().execute("INSERT INTO SALESMAN (SalesManCode, SalesManName, SalesManRefName) VALUES (7, 'KANNAN', 'KAN')");
    gBranchCode = 1;
    gFinYearCode = 1;
    {
        db::Transaction tx(db());
        Save_Targets(db(), 7, {{QDate(2026, 12, 16), 5000, 1, 50, 3000, 2, 60}, {QDate(2027, 1, 3), 6000, 0, 0, 4000, 0, 0}},
                     1, 1);
        tx.commit();
    }
    // The same month and targets on another day: the stored row is replaced, not doubled.
    {
        db::Transaction tx(db());
        Save_Targets(db(), 7, {{QDate(2026, 12, 1), 5000, 2, 100, 3000, 2, 60}}, 4, 2);
        tx.commit();
    }
    const QList<MonthTarget> stored = Read_Targets(db(), 7);
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.at(0).month, QDate(2026, 12, 1));
    EXPECT_DOUBLE_EQ(stored.at(0).salesIncentiveAmount, 100);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESPERSONTARGETSETTING WHERE BranchCode=4 AND FinYearCode=2"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESPERSONTARGETSETTING WHERE BranchCode=1 AND FinYearCode=1"), 1);

    // Through the window: a salesman without targets saved with an empty list stores nothing.
    auto& w = ui::WindowRegistry::single<frmSalesPersonTarget>();
    db().execute("INSERT INTO SALESMAN (SalesManCode, SalesManName, SalesManRefName) VALUES (8, 'MURALI', 'MUR')");
    w.txtSalesManId->setText("MUR");
    prompts.onNextDialog([](QDialog& d) {
        auto& search = static_cast<frmSearch&>(d);
        search.txtID_KeyDown(Qt::Key_F2);
        search.cmdOk_Click();
        return d.result();
    });
    w.txtSalesManId_KeyDown();
    ASSERT_EQ(w.salesManCode(), 8);
    EXPECT_EQ(w.txtSalesManName->text(), "MURALI");
    w.btnSave_Click();
    EXPECT_EQ(lastMessage(), "No target is listed; nothing is saved");
    for (const char* amount : {"1000", "2500"}) {
        w.txtSalesTargetAmount->setText(amount);
        w.txtCollectionTargetAmount->setText("800");
        w.cmdAdd_Click();
        w.dtpMonthAndYear->setDate(w.dtpMonthAndYear->date().addMonths(-1));
    }
    // A heading click sorts by that column, the order turning with each click, and allows Delete.
    w.btnDelete->setEnabled(false);
    const auto target = [&](int row) { return w.lvwSalesPersonTarget->ListItems(row)->SubItems(3); };
    const QString small = target(1), large = target(2);
    w.lvwSalesPersonTarget_ColumnClick(3);
    EXPECT_EQ(target(1), large);
    w.lvwSalesPersonTarget_ColumnClick(3);
    EXPECT_EQ(target(1), small);
    EXPECT_TRUE(w.btnDelete->isEnabled());
    w.btnSave_Click();
    EXPECT_EQ(lastMessage(), "New Salesperson Name Added!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESPERSONTARGETSETTING WHERE SalesManCode=8 AND BranchCode=? AND "
                    "FinYearCode=?",
                    {gBranchCode, gFinYearCode}),
              2);
}

TEST_F(SalesStaffTest, ThePriceListWindowLogsNoSaveThatStoresNothing) {
    auto& w = ui::WindowRegistry::single<frmCustomerPriceList>();
    w.cmdItemADD_Click();
    EXPECT_EQ(w.lvwPriceList->count(), 1);
    const int before = count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmCustomerPriceList'");
    w.btnSave_Click();
    w.btnDelete_Click();
    EXPECT_EQ(lastMessage(), "The customer price list is kept on screen only; nothing is saved or removed");
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmCustomerPriceList'"), before);
}

} // namespace
