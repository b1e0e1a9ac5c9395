// The customer master driven as the operator does: add with its ledger account, look-ups of
// the referenced masters, load, change, refuse, delete, and the window that opens it to add
// a customer.
#include "customer_fixture.h"
#include "platform/ui/ListView.h"

#include <QCheckBox>
#include <QComboBox>
#include <functional>

using namespace quillora;
using namespace Public_Dec;
using test::CustomerWindowTest;

namespace {

TEST_F(CustomerWindowTest, OpeningShowsTheCompanyStateAndTheFirstEntryOfEveryList) {
    EXPECT_EQ(w->mlngCustCode, 4000001);
    EXPECT_EQ(w->txtStateID->text(), "TN");
    EXPECT_EQ(w->txtStateName->text(), "TAMIL NADU");
    EXPECT_EQ(glngStateCode, 33);
    for (const auto& [list, text] : std::vector<std::pair<const char*, const char*>>{
             {"cmbTaxType", "No Tax"}, {"cmbExciseType", "No Excise"}, {"cmbPriceOption", "Standard Price"},
             {"cmbPriceBasedOn", "[None]"}, {"cmbCreditLimitChecking", "Check"}, {"cmbBillingStatus", "Active"},
             {"cmbActiveStatus", "Acive"}})
        EXPECT_EQ(w->list(list)->currentText(), text) << list;
    EXPECT_EQ(w->box("txtNoOfOutStandingBillsAllowed")->text(), "0");
    EXPECT_FALSE(w->btnRemove->isEnabled());
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmCustomer' AND UserAction = 1"), 1);
    // Every Add button opens its master (customer_add_master_test.cpp).
    for (const char* add : {"btnAddCustomerGroup", "btnAddState", "btnCountryInsert", "btnAddArea", "btnTaxFormInsert",
                            "btnLogisticAdd", "cmbSalesPersonInsert", "btnAddSalesType", "btnAddPriceList",
                            "btnAddDiscountList", "cmdAddSalesAccount", "cmdCustomerAccount"})
        EXPECT_TRUE(w->button(add)->isEnabled()) << add;
}

TEST_F(CustomerWindowTest, AddingACustomerStoresItWithItsOwnLedgerAccount) {
    fill("RAVI");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Customer information Added");
    auto rs = db().query("SELECT * FROM CUSTOMER WHERE CustRefName = 'RAVI'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.getInt("CustCode"), 4000001);
    EXPECT_EQ(rs.getString("CustName"), "RAVI TRADERS");
    EXPECT_EQ(rs.getInt("CustState"), 33);
    EXPECT_EQ(rs.getInt("CustGrCode"), 1);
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
        {"a state ID no state has", [](auto*) { glngStateCode = 0; }, "Enter the State ID to Save"},
        {"no group", [](auto* f) { f->txtCustGrID->clear(); }, " Enter the Customer Group Id/Name to Save"},
        {"a group ID no group has", [](auto* f) { f->mlngCustGrCode = 0; }, " Enter the Customer Group Id/Name to Save"},
        {"a supplier's ID", [](auto* f) { f->txtRefName->setText("supp"); },
         " Given Customer Id Already Exists in Account Master . Please Choose Another Customer ID!!"},
    };
    for (const Case& c : cases) {
        w->btnNew_Click();
        fill("NEWONE");
        c.spoil(w);
        w->btnSave_Click();
        EXPECT_EQ(lastMessage(), QString(c.message)) << c.what;
        EXPECT_EQ(count("SELECT COUNT(*) FROM CUSTOMER"), 2) << c.what; // the two installed customers
    }
}

TEST_F(CustomerWindowTest, AFailedSaveLeavesNothingBehindAndSaysSo) {
    // An account already carries the next customer code: the account insert fails, and the
    // customer, its products and the action log go with it.
    db().execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, GrCode) VALUES (4000001, 'X', 'X', 5)");
    fill("LOST");
    pickInSearch("SP100");
    w->referenceSearch("txtItemID");
    w->txtCustomerItemID->setText("S1");
    w->txtCustomerItemName->setText("SOAP");
    w->cmdItemAdd_Click();
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Customer information not saved");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CUSTOMER WHERE CustRefName = 'LOST'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM CUSTOMERPRODUCTS"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmCustomer' AND UserAction = 2"), 0);
    EXPECT_EQ(w->txtName->text(), "LOST TRADERS") << "the typed customer stays on screen";
}

TEST_F(CustomerWindowTest, ASearchFillsBothBoxesAndACancelledOneChangesNothing) {
    pickInSearch("TWN");
    w->button("btnSearchArea")->click();
    EXPECT_EQ(w->box("txtAreaID")->text(), "TWN");
    EXPECT_EQ(w->box("txtAreaName")->text(), "TOWN HALL");
    EXPECT_EQ(w->mlngAreaCode, 4);

    QString idText, nameText;
    cancelSearch(&idText, &nameText);
    press(w->box("txtAreaID"), Qt::Key_F2);
    EXPECT_EQ(idText, "TWN");
    EXPECT_EQ(nameText, "TOWN HALL");
    EXPECT_EQ(w->box("txtAreaID")->text(), "TWN");
    EXPECT_EQ(w->mlngAreaCode, 4);

    // Country rows hold their ID before their name; the boxes show each in its place.
    pickInSearch("IN");
    w->referenceSearch("txtCountryId");
    EXPECT_EQ(w->box("txtCountryId")->text(), "IN");
    EXPECT_EQ(w->box("txtCountryName")->text(), "INDIA");
    EXPECT_EQ(w->mlngCountryCode, 1);

    w->button("btnAreaID")->click();
    EXPECT_EQ(w->box("txtAreaID")->text(), "");
    EXPECT_EQ(w->box("txtAreaName")->text(), "");
    EXPECT_EQ(w->mlngAreaCode, 0);
}

TEST_F(CustomerWindowTest, ALetterTypedIntoAReferenceBoxOpensTheSearch) {
    w->box("txtAreaID")->setText("TWN");
    QString idText, nameText;
    cancelSearch(&idText, &nameText);
    type(w->box("txtAreaName"), "'\"b");
    EXPECT_EQ(prompts.dialogs, QStringList{"frmSearch"}) << "the quotes open nothing";
    EXPECT_EQ(idText, "TWN");
    EXPECT_EQ(nameText, "B");
    EXPECT_EQ(w->box("txtAreaName")->text(), "B");

    // The customer account boxes take typed text freely and it chooses nothing.
    type(w->txtCustomerAccountID, "x");
    EXPECT_EQ(prompts.dialogs.size(), 1);
    EXPECT_EQ(w->txtCustomerAccountID->text(), "x");
}

TEST_F(CustomerWindowTest, LeavingAReferenceIdTakesItsRowOrWarns) {
    QLineEdit* area = w->box("txtAreaID");
    area->setText(" bch ");
    leave(area);
    EXPECT_EQ(area->text(), "BCH");
    EXPECT_EQ(w->box("txtAreaName")->text(), "BEACH ROAD");
    EXPECT_EQ(w->mlngAreaCode, 9);

    area->setText("XYZ");
    leave(area);
    EXPECT_EQ(lastMessage(), " ID Not Available in AreaMaster ! \rPlease Insert the ID Info in AreaMaster ");
    EXPECT_EQ(prompts.messages.last().title, "Warning");
    EXPECT_EQ(w->mlngAreaCode, 0);
    EXPECT_EQ(w->box("txtAreaName")->text(), "BEACH ROAD") << "the name box keeps its text";

    // An unknown group ID is passed over without a word.
    const int shown = prompts.messages.size();
    pickInSearch("RETAIL");
    w->referenceSearch("txtCustGrID");
    w->txtCustGrID->setText("NOSUCH");
    leave(w->txtCustGrID);
    EXPECT_EQ(prompts.messages.size(), shown);
    EXPECT_EQ(w->mlngCustGrCode, 1);
}

TEST_F(CustomerWindowTest, TypingAnIdLoadsTheWholeCustomerAndItsProducts) {
    db().execute("INSERT INTO SALESMAN (SalesManCode, SalesManName, SalesManRefName) VALUES (7, 'KANNAN', 'KAN')");
    fill("MANI");
    pickInSearch("BCH");
    w->referenceSearch("txtAreaID");
    pickInSearch("KAN");
    w->referenceSearch("txtSalesPersonID");
    w->list("cmbTaxType")->setCurrentIndex(1);
    w->check("chkPORequired")->setChecked(true);
    w->box("txtNoOfOutStandingBillsAllowed")->setText("3");
    pickInSearch("SP100");
    w->referenceSearch("txtItemID");
    w->txtCustomerItemID->setText("S1");
    w->txtCustomerItemName->setText("MANI SOAP");
    w->cmdItemAdd_Click();
    w->btnSave_Click();
    ASSERT_EQ(lastMessage(), "Customer information Added");

    w->btnNew_Click();
    EXPECT_EQ(w->mlngCustCode, 4000002);
    EXPECT_EQ(w->box("txtNoOfOutStandingBillsAllowed")->text(), "") << "New empties the allowed bills";
    EXPECT_EQ(w->lvwCustomerProducts->count(), 0);
    EXPECT_EQ(w->mlngSalesManCode, 0);

    load(" mani ");
    ASSERT_EQ(w->mstrMode, "C");
    EXPECT_EQ(w->mlngCustCode, 4000001);
    EXPECT_EQ(w->btnSave->text(), "&Update");
    EXPECT_TRUE(w->btnRemove->isEnabled());
    EXPECT_EQ(w->txtRefName->text(), "MANI");
    EXPECT_EQ(w->txtName->text(), "MANI TRADERS");
    EXPECT_EQ(w->txtCustGrID->text(), "RETAIL");
    EXPECT_EQ(w->mlngCustGrCode, 1);
    EXPECT_EQ(w->box("txtAreaID")->text(), "BCH");
    EXPECT_EQ(w->box("txtAreaName")->text(), "BEACH ROAD");
    EXPECT_EQ(w->box("txtSalesPersonID")->text(), "KAN");
    EXPECT_EQ(w->mlngSalesManCode, 7);
    EXPECT_EQ(w->txtCustomerAccountID->text(), "MANI");
    EXPECT_EQ(w->mlngCustomerAccountCode, 4000001);
    EXPECT_EQ(w->box("txtCountryId")->text(), "");
    EXPECT_EQ(w->list("cmbTaxType")->currentText(), "VAT");
    EXPECT_TRUE(w->check("chkPORequired")->isChecked());
    EXPECT_EQ(w->box("txtNoOfOutStandingBillsAllowed")->text(), "3");
    EXPECT_EQ(w->txtCustCreditLimit->text(), "12500.5");
    ASSERT_EQ(w->lvwCustomerProducts->count(), 1);
    EXPECT_EQ(w->lvwCustomerProducts->ListItems(1)->SubItems(1), "101");
    EXPECT_EQ(w->lvwCustomerProducts->ListItems(1)->SubItems(2), "S1");

    // Loading it again shows each product once; an unknown ID changes nothing.
    load("MANI");
    EXPECT_EQ(w->lvwCustomerProducts->count(), 1);
    load("NOBODY");
    EXPECT_EQ(w->mlngCustCode, 4000001);
    EXPECT_EQ(w->txtName->text(), "MANI TRADERS");
}

TEST_F(CustomerWindowTest, ChangingALoadedCustomerRewritesItAndItsAccount) {
    fill("MANI");
    w->btnSave_Click();
    w->btnNew_Click();
    load("MANI");
    ASSERT_EQ(w->mstrMode, "C");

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
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmCustomer' AND UserAction = 3"), 1);
    EXPECT_EQ(w->mstrMode, "A") << "reset for the next customer";
    EXPECT_TRUE(w->txtName->text().isEmpty());
    EXPECT_EQ(w->mlngCustCode, 4000002);
}

TEST_F(CustomerWindowTest, TheProductsListIsEditedOnScreenAndStoredWithTheCustomer) {
    auto addItem = [&](const QString& item, const QString& id, const QString& name) {
        pickInSearch(item);
        w->referenceSearch("txtItemID");
        w->txtCustomerItemID->setText(id);
        w->txtCustomerItemName->setText(name);
        w->cmdItemAdd_Click();
    };
    // An item ID that no item has leaves no item to add.
    w->txtItemID->setText("NOPE");
    leave(w->txtItemID);
    EXPECT_EQ(lastMessage(), " ID Not Available in ItemMaster ! \rPlease Insert the ID Info in ItemMaster ");
    w->txtItemName->setText("ANY");
    w->txtCustomerItemID->setText("X");
    w->txtCustomerItemName->setText("X");
    w->cmdItemAdd_Click();
    EXPECT_EQ(lastMessage(), "Enter the Item ID ");
    EXPECT_EQ(w->lvwCustomerProducts->count(), 0);

    addItem("SP100", "S1", "SOAP");
    addItem("OIL1", "O1", "OIL");
    addItem("SP100", "S2", "SOAP SMALL");
    ASSERT_EQ(w->lvwCustomerProducts->count(), 3);

    // A click takes a row into the entry boxes; Add then rewrites that row.
    w->lvwCustomerProducts->setSelectedItem(w->lvwCustomerProducts->ListItems(2));
    w->lvwCustomerProducts_Click();
    EXPECT_EQ(w->cmdItemAdd->text(), "&Edit");
    EXPECT_EQ(w->txtCustomerItemID->text(), "O1");
    w->txtItemID->setText("OIL1");
    w->txtItemName->setText("OIL 1L");
    w->txtCustomerItemName->setText("  GROUNDNUT OIL ");
    w->cmdItemAdd_Click();
    EXPECT_EQ(w->cmdItemAdd->text(), "&ADD");
    EXPECT_EQ(w->lvwCustomerProducts->ListItems(2)->Text(), "2");
    EXPECT_EQ(w->lvwCustomerProducts->ListItems(2)->SubItems(3), "  GROUNDNUT OIL ");

    // Remove takes every row of the display ID and numbers the rest again.
    w->txtCustomerItemID->setText("S1");
    w->cmdItemRemove_Click();
    ASSERT_EQ(w->lvwCustomerProducts->count(), 2);
    EXPECT_EQ(w->lvwCustomerProducts->ListItems(1)->Text(), "1");
    EXPECT_EQ(w->lvwCustomerProducts->ListItems(1)->SubItems(2), "O1");
    EXPECT_EQ(w->lvwCustomerProducts->ListItems(2)->Text(), "2");
    EXPECT_EQ(w->txtCustomerItemID->text(), " ");
    EXPECT_EQ(w->mlngItemCode, 0);

    fill("PRODS");
    w->btnSave_Click();
    ASSERT_EQ(lastMessage(), "Customer information Added");
    auto rs = db().query("SELECT ItemCode, CustomerItemID, CustomerItemName, BranchCode FROM CUSTOMERPRODUCTS "
                         "WHERE CustomerCode = 4000001 ORDER BY CustomerItemID");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.getInt(0), 102);
    EXPECT_EQ(rs.getString(2), "GROUNDNUT OIL") << "stored trimmed";
    EXPECT_EQ(rs.getInt(3), 1);

    // Emptying the list and saving the change removes the stored rows.
    w->btnNew_Click();
    load("PRODS");
    for (const char* id : {"O1", "S2"}) {
        w->txtCustomerItemID->setText(id);
        w->cmdItemRemove_Click();
    }
    w->btnSave_Click();
    ASSERT_EQ(lastMessage(), "Customer Details are Updated!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CUSTOMERPRODUCTS"), 0);
}

TEST_F(CustomerWindowTest, DeleteRefusesACustomerInUseAndOtherwiseTakesItsRowsWithIt) {
    fill("GONE");
    w->btnSave_Click();
    ASSERT_EQ(lastMessage(), "Customer information Added");
    db().execute("INSERT INTO CUSTOMERADDRESSES (CustomerCode, CustomerAddressCode, Address1) VALUES (4000001, 1, 'X')");
    db().execute("INSERT INTO CUSTOMERPRODUCTS (CustomerCode, ItemCode, CustomerItemID) VALUES (4000001, 101, 'S')");

    struct Case {
        const char* what;
        const char* setUp;
        const char* message;
    };
    const std::vector<Case> refused{
        {"a challan", "INSERT INTO DC (DCNo, DCDate, Customer, FinYearCode, BranchCode) VALUES ('1', '2024-05-01', 4000001, 1, 1)",
         "The Customer Already Exist in Delivery Chellan \r\n Cannot be Delete "},
        {"an order", "INSERT INTO ORDERENTRY (OrderNo, OrderDate, Customer, FinYearCode, BranchCode) VALUES ('1', '2024-05-01', 4000001, 1, 1)",
         "The Customer Already Exist in Sales Order \r\n Cannot be Delete "},
        {"a receipt on its account", "INSERT INTO ACCOUNTENTRY (VoucherNumber, VoucherDate, CreditCode, FinYearCode, BranchCode, VoucherType) VALUES ('R1', '2024-05-01', 4000001, 1, 1, 1)",
         "Cannot Remove This Customer. Because it contains one or more of your Entries!"},
        {"another customer posting to its account", "UPDATE CUSTOMER SET CustomerAccountCode = 4000001 WHERE CustCode = 20001",
         "Cannot Remove This Customer. Because it contains one or more of your Entries!"},
    };
    for (const Case& c : refused) {
        db::Transaction tx(db()); // undone after the case
        db().execute(c.setUp);
        load("GONE");
        w->btnRemove_Click();
        EXPECT_EQ(lastMessage(), QString(c.message)) << c.what;
        EXPECT_EQ(count("SELECT COUNT(*) FROM CUSTOMER WHERE CustCode = 4000001"), 1) << c.what;
    }

    load("GONE");
    gUserType = 2;
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Access denied");
    EXPECT_EQ(prompts.messages.last().title, "Warning");
    gUserType = 1;

    prompts.answerNext(ui::Answer::No);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Deletion of Customer Ignored!");

    prompts.answerNext(ui::Answer::Yes);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Existing Customer Removed!");
    for (const char* sql : {"SELECT COUNT(*) FROM CUSTOMER WHERE CustCode = 4000001",
                            "SELECT COUNT(*) FROM ACCMASTER WHERE AcCode = 4000001",
                            "SELECT COUNT(*) FROM CUSTOMERADDRESSES", "SELECT COUNT(*) FROM CUSTOMERPRODUCTS"})
        EXPECT_EQ(count(sql), 0) << sql;
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmCustomer' AND UserAction = 4"), 1);
    EXPECT_EQ(w->mstrMode, "A");
    EXPECT_FALSE(w->btnRemove->isEnabled());
}

TEST_F(CustomerWindowTest, TheBuiltInCustomersAreNeverDeleted) {
    load("DEFAULT");
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "This Is Default Customer And Cannot be Remove");
    load("CASH");
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Customer Name Cannot be Deleted!!!\rThis Name is Default to the Setting!!!!");
    EXPECT_EQ(prompts.messages.last().title, "Warning....");
    EXPECT_EQ(count("SELECT COUNT(*) FROM CUSTOMER"), 2);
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
    load("KUMAR");
    EXPECT_FALSE(w->btnNew->isEnabled());
    w->txtName->setText("OTHER");
    w->btnSave_Click();
    EXPECT_EQ(db().scalar("SELECT CustName FROM CUSTOMER WHERE CustCode = 4000001").toString(), "KUMAR TRADERS");
    EXPECT_FALSE(w->btnRemove->isEnabled());
}

TEST_F(CustomerWindowTest, ANegativeCreditIsReplacedByZero) {
    w->txtCustCreditDays->setText("-5");
    leave(w->txtCustCreditDays);
    EXPECT_EQ(lastMessage(), "Invalid Entry - Credit Days");
    EXPECT_EQ(prompts.messages.last().title, "frmCustomer");
    EXPECT_EQ(w->txtCustCreditDays->text(), "0");
    w->txtCustCreditLimit->setText("-1.5");
    leave(w->txtCustCreditLimit);
    EXPECT_EQ(lastMessage(), "Invalid value");
    EXPECT_EQ(prompts.messages.last().title, "Customer");
    EXPECT_EQ(w->txtCustCreditLimit->text(), "0");
}

} // namespace
