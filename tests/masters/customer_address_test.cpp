// The extra addresses window opened from the customer window: for a saved customer the
// addresses are stored at once; for a customer still being entered they wait for its save
// and go under the code it gets then.
#include "customer_fixture.h"

#include <QComboBox>
#include <QLabel>

using namespace quillora;
using namespace Public_Dec;
using test::CustomerWindowTest;

namespace {

class CustomerAddressTest : public CustomerWindowTest {
protected:
    frmCustomerMoreAddress* openAddresses() {
        w->cmdMoreAddress_Click();
        return qobject_cast<frmCustomerMoreAddress*>(ui::WindowRegistry::find("frmCustomerMoreAddress"));
    }
    static void enter(frmCustomerMoreAddress* a, std::initializer_list<const char*> lines) {
        int i = 0;
        for (const char* line : lines)
            a->txtAddress[i++]->setText(QLatin1String(line));
    }
    static void choose(frmCustomerMoreAddress* a, const QString& number) {
        a->cmbCustAddCode->setEditText(number);
        leave(a->cmbCustAddCode);
    }
    QStringList stored(int custCode) {
        QStringList out;
        for (auto rs = db().query("SELECT CustomerAddressCode, Address1 FROM CUSTOMERADDRESSES WHERE CustomerCode = ? "
                                  "ORDER BY CustomerAddressCode",
                                  {custCode});
             !rs.eof(); rs.moveNext())
            out << QString::number(rs.getInt(0)) + ":" + rs.getString(1);
        return out;
    }
};

TEST_F(CustomerAddressTest, ASavedCustomersAddressesAreStoredAtOnce) {
    fill("RAVI");
    w->btnSave_Click();
    w->btnNew_Click();
    load("RAVI");
    frmCustomerMoreAddress* a = openAddresses();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->lblCustomerName->text(), "RAVI TRADERS");
    EXPECT_EQ(a->cmbCustAddCode->count(), 0);

    a->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Please Enter the Address !!");
    enter(a, {"", "", " 2 BEACH ROAD "});
    a->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Save Successfully");
    // An address may hold an apostrophe, which the other master windows refuse.
    a->txtAddress[0]->clear();
    type(a->txtAddress[0], "RAVI'S GODOWN");
    a->btnSave_Click();
    EXPECT_EQ(stored(4000001), (QStringList{"1:", "2:RAVI'S GODOWN"}));
    EXPECT_EQ(db().scalar("SELECT Address3 FROM CUSTOMERADDRESSES WHERE CustomerAddressCode = 1").toString(),
              "2 BEACH ROAD");
    EXPECT_EQ(a->cmbCustAddCode->count(), 2);

    // Address 2 loaded, the box then changed to a number without a row: nothing to update,
    // while Delete still removes the address on screen.
    choose(a, "2");
    EXPECT_EQ(a->btnSave->text(), "&Update");
    EXPECT_TRUE(a->btnDelete->isEnabled());
    choose(a, "7");
    EXPECT_EQ(a->txtAddress[0]->text(), "RAVI'S GODOWN");
    a->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Update Process Ignored");
    EXPECT_EQ(prompts.messages.last().title, "Quillora_ZR");
    prompts.answerNext(ui::Answer::Yes);
    a->btnDelete_Click();
    EXPECT_EQ(lastMessage(), "Remove Successfully");
    EXPECT_EQ(stored(4000001), QStringList{"1:"});
    EXPECT_EQ(a->btnSave->text(), "&Save");
}

TEST_F(CustomerAddressTest, ANewCustomersAddressesGoWithItsSaveUnderTheCodeItGets) {
    fill("KUMAR");
    frmCustomerMoreAddress* a = openAddresses();
    enter(a, {"SHOP 4"});
    a->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Save Successfully");
    enter(a, {"FARM HOUSE"});
    a->btnSave_Click();
    choose(a, "1");
    enter(a, {"SHOP 4A"});
    a->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Updated Successfully");
    a->close();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM CUSTOMERADDRESSES").toInt(), 0) << "nothing stored before the customer";

    // Another counter takes the code this window had drawn for the customer meanwhile.
    db().execute("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName) VALUES (4000001, 'ELSE', 'ELSE')");
    w->btnSave_Click();
    ASSERT_EQ(lastMessage(), "Customer information Added");
    EXPECT_EQ(w->mlngCustCode, 4000002);
    EXPECT_EQ(stored(4000002), (QStringList{"1:SHOP 4A", "2:FARM HOUSE"}));
    EXPECT_TRUE(stored(4000001).isEmpty());

    // Once saved, the customer's further addresses are stored at once.
    a = openAddresses();
    EXPECT_EQ(a->cmbCustAddCode->count(), 2);
    enter(a, {"THIRD"});
    a->btnSave_Click();
    EXPECT_EQ(stored(4000002).size(), 3);
}

TEST_F(CustomerAddressTest, AnAddressNeedsACustomerName) {
    frmCustomerMoreAddress* a = openAddresses();
    enter(a, {"X"});
    a->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Invalid Customer Name");
    prompts.answerNext(ui::Answer::No);
    a->btnDelete_Click();
    EXPECT_EQ(lastMessage(), "Invalid Customer Address Code");
}

} // namespace
