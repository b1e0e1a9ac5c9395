// The customer master driven as the operator does: add with its ledger account, change,
// refuse, and the window that opens it to add a customer.
#include "masters/frmCustomer.h"
#include "platform/ui/WindowRegistry.h"
#include "support/TestDb.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

using namespace quillora;
using namespace Public_Dec;

namespace {

class CustomerWindowTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        w = &ui::WindowRegistry::single<frmCustomer>();
    }
    void TearDown() override {
        if (QWidget* open = ui::WindowRegistry::find("frmCustomer")) {
            ui::WindowRegistry::forget(open);
            delete open;
        }
        DbTest::TearDown();
    }
    // The group and state as their look-ups leave them.
    void pickGroupAndState() {
        w->txtCustGrID->setText("RETAIL");
        w->txtCustGrName->setText("RETAIL CUSTOMERS");
        w->mlngCustGrCode = 1;
        w->txtStateID->setText("TN");
        w->txtStateName->setText("TAMIL NADU");
        glngStateCode = 33;
    }
    void fill(const QString& id) {
        pickGroupAndState();
        w->txtRefName->setText(" " + id.toLower() + " ");
        w->txtName->setText(id + " traders");
        w->box("txtAdd1")->setText("1 MAIN ROAD");
        w->txtCustCreditLimit->setText("12500.50");
    }
    QString lastMessage() { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
    int count(const char* sql) { return db().scalar(sql).toInt(); }

    frmCustomer* w = nullptr;
};

TEST_F(CustomerWindowTest, AddingACustomerStoresItWithItsOwnLedgerAccount) {
    EXPECT_EQ(w->mlngCustCode, 4000001);
    fill("RAVI");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Customer information Added");
    auto rs = db().query("SELECT * FROM CUSTOMER WHERE CustRefName = 'RAVI'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.getInt("CustCode"), 4000001);
    EXPECT_EQ(rs.getString("CustName"), "RAVI TRADERS");
    EXPECT_EQ(rs.getInt("CustState"), 33);
    EXPECT_EQ(rs.getInt("CustomerAccountCode"), 4000001);
    EXPECT_DOUBLE_EQ(rs.getDouble("CustCreditLimit"), 12500.5);
    EXPECT_EQ(rs.getInt("PriceOption"), 1);
    auto ac = db().query("SELECT * FROM ACCMASTER WHERE AcCode = 4000001");
    ASSERT_EQ(ac.RecordCount(), 1);
    EXPECT_EQ(ac.getString("AcRefName"), "RAVI");
    EXPECT_EQ(ac.getInt("GrCode"), 20009);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmCustomer' AND UserAction = 2"), 1);
    EXPECT_EQ(w->txtRefName->text(), "RAVI") << "the window keeps the saved customer";

    // Saving the same entries again is refused: the ID is now a customer account's ID.
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), " Given Customer Id Already Exists in Account Master . Please Choose Another Customer ID!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CUSTOMER WHERE CustRefName = 'RAVI'"), 1);
}

TEST_F(CustomerWindowTest, BadInputIsRefusedWithItsMessageAndWritesNothing) {
    db().execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, GrCode, AcMlCo) VALUES (5000000, 'S', 'SUPP', 20010, 20010)");
    struct Case {
        const char* what;
        std::function<void(frmCustomer*)> spoil;
        const char* message;
    };
    const std::vector<Case> cases{
        {"no ID", [](auto* f) { f->txtRefName->setText("   "); }, "Enter the Customer ID to Save"},
        {"no name", [](auto* f) { f->txtName->clear(); }, "Enter the Customer Name to Save"},
        {"no state", [](auto* f) { f->txtStateID->clear(); }, "Enter the State ID to Save"},
        {"a state that did not resolve", [](auto*) { glngStateCode = 0; }, "Enter the State ID to Save"},
        {"no group", [](auto* f) { f->txtCustGrID->clear(); }, " Enter the Customer Group Id/Name to Save"},
        {"a supplier's ID", [](auto* f) { f->txtRefName->setText("supp"); },
         " Given Customer Id Already Exists in Account Master . Please Choose Another Customer ID!!"},
    };
    for (const Case& c : cases) {
        fill("NEWONE");
        c.spoil(w);
        w->btnSave_Click();
        EXPECT_EQ(lastMessage(), QString(c.message)) << c.what;
        EXPECT_EQ(count("SELECT COUNT(*) FROM CUSTOMER"), 2) << c.what; // the two installed customers
    }
}

TEST_F(CustomerWindowTest, AFailedAccountWriteLeavesNoCustomerAndSaysSo) {
    db().execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, GrCode) VALUES (4000001, 'X', 'X', 5)");
    fill("LOST");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Customer information not saved");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CUSTOMER WHERE CustRefName = 'LOST'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmCustomer' AND UserAction = 2"), 0);
}

TEST_F(CustomerWindowTest, ChangingALoadedCustomerRewritesItAndItsAccount) {
    fill("MANI");
    w->btnSave_Click();
    w->btnNew_Click();
    w->txtRefName->setText("MANI");
    emit w->txtRefName->editingFinished();
    ASSERT_EQ(w->mstrMode, "C");
    EXPECT_EQ(w->btnSave->text(), "&Update");
    EXPECT_EQ(w->txtName->text(), "MANI TRADERS");
    EXPECT_EQ(w->mlngCustGrCode, 1);
    pickGroupAndState();

    gUserType = 2;
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Accesss Denied");
    gUserType = 1;

    w->txtName->setText("mani stores");
    w->box("txtPhone")->setText("0431 22");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Customer Details are Updated!!");
    EXPECT_EQ(db().scalar("SELECT CustName FROM CUSTOMER WHERE CustCode = 4000001").toString(), "MANI STORES");
    auto ac = db().query("SELECT AcName, Phone FROM ACCMASTER WHERE AcCode = 4000001");
    EXPECT_EQ(ac.getString("AcName"), "MANI STORES");
    EXPECT_EQ(ac.getString("Phone"), "0431 22");
    EXPECT_EQ(w->mstrMode, "A") << "reset for the next customer";
    EXPECT_TRUE(w->txtName->text().isEmpty());
    EXPECT_EQ(w->mlngCustCode, 4000002);
}

TEST_F(CustomerWindowTest, AnOrderWindowThatWaitsGetsTheNewCustomerBack) {
    gbooMasterAdded = false;
    w->btnNew->setEnabled(false);
    w->btnRemove->setEnabled(false);
    w->show();
    fill("KUMAR");
    w->btnSave_Click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(gbooMasterAdded);
    EXPECT_EQ(glngNewMasterCode, 4000001);
    EXPECT_EQ(w->txtRefName->text(), "KUMAR");
    EXPECT_EQ(w->txtName->text(), "KUMAR TRADERS");

    // Loading a saved customer there and saving stores nothing and disables Delete.
    w->txtRefName->setText("KUMAR");
    emit w->txtRefName->editingFinished();
    pickGroupAndState();
    w->txtName->setText("OTHER");
    w->btnSave_Click();
    EXPECT_EQ(db().scalar("SELECT CustName FROM CUSTOMER WHERE CustCode = 4000001").toString(), "KUMAR TRADERS");
    EXPECT_FALSE(w->btnRemove->isEnabled());
}

TEST_F(CustomerWindowTest, ANegativeCreditDaysIsReplacedByZero) {
    w->txtCustCreditDays->setText("-5");
    emit w->txtCustCreditDays->editingFinished();
    EXPECT_EQ(lastMessage(), "Invalid Entry - Credit Days");
    EXPECT_EQ(prompts.messages.last().title, "frmCustomer");
    EXPECT_EQ(w->txtCustCreditDays->text(), "0");
}

} // namespace
