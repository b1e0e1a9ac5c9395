// The customer row and the customer's own ledger account, written together.
#include "masters/CustomerStore.h"
#include "platform/db/DbError.h"
#include "support/TestDb.h"

using namespace quillora;
using namespace quillora::masters;

namespace {

CustomerRecord customer(const QString& id, int account = 0) {
    CustomerRecord c;
    c.CustRefName = id;
    c.CustName = id + QStringLiteral(" TRADERS");
    c.CustomerAccountCode = account;
    c.values = {{"CustGrCode", 1}, {"CustState", 33}, {"CustArea", 4}, {"CustOffArea", 4}, {"AreaCode", 4},
                {"CustOffAdd1", "1 MAIN ROAD"}, {"CustOffPhone", "0431 22"}, {"CustCreditLimit", 12500.5}};
    return c;
}

class CustomerStoreTest : public test::DbTest {
protected:
    CustomerRecord add(CustomerRecord c) {
        db::Transaction tx(db());
        Customer_Save(db(), c, 1, false);
        tx.commit();
        return c;
    }
    db::Recordset account(int code) { return db().query("SELECT * FROM ACCMASTER WHERE AcCode = ?", {code}); }
    db::Recordset row(int code) { return db().query("SELECT * FROM CUSTOMER WHERE CustCode = ?", {code}); }
};

TEST_F(CustomerStoreTest, ANewCustomerFollowsTheCashCustomerAndOwnsItsAccount) {
    EXPECT_EQ(Customer_Add(db()), 4000001);
    const auto c = add(customer("RAVI"));
    EXPECT_EQ(c.CustCode, 4000001);
    EXPECT_EQ(c.CustomerAccountCode, 4000001);
    auto rs = row(c.CustCode);
    EXPECT_EQ(rs.getInt("CustomerAccountCode"), 4000001);
    EXPECT_DOUBLE_EQ(rs.getDouble("CustCreditLimit"), 12500.5);
    auto ac = account(c.CustCode);
    ASSERT_EQ(ac.RecordCount(), 1);
    EXPECT_EQ(ac.getString("AcRefName"), "RAVI");
    EXPECT_EQ(ac.getString("AcName"), "RAVI TRADERS");
    EXPECT_EQ(ac.getInt("GrCode"), kCustomerGroup);
    EXPECT_EQ(ac.getInt("AcMlCo"), kCustomerGroup);
    EXPECT_DOUBLE_EQ(ac.getDouble("AcOPBl"), 0);
    EXPECT_EQ(ac.getString("Address1"), "1 MAIN ROAD");
    EXPECT_EQ(Customer_Add(db()), 4000002);
}

TEST_F(CustomerStoreTest, ACustomerPostingToAnotherAccountGetsNoAccountOfItsOwn) {
    const auto c = add(customer("SHARED", 20001));
    EXPECT_EQ(row(c.CustCode).getInt("CustomerAccountCode"), 20001);
    EXPECT_EQ(account(c.CustCode).RecordCount(), 0);
}

TEST_F(CustomerStoreTest, IdsOfPartyAccountsAndCustomersAreTaken) {
    db().execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, GrCode, AcMlCo) VALUES (5000000, 'S', 'SUPP', 20010, 20010)");
    db().execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, GrCode) VALUES (30, 'RENT', 'RENT', 5)");
    add(customer("SHARED", 20001));
    EXPECT_TRUE(PartyIdExists(db(), " supp "));
    EXPECT_TRUE(PartyIdExists(db(), "shared")) << "a customer without an account of its own";
    EXPECT_FALSE(PartyIdExists(db(), "RENT")) << "a general ledger account's ID is free";
}

TEST_F(CustomerStoreTest, UpdateKeepsTheAddedAreaAndRebuildsAMissingAccount) {
    auto c = add(customer("MANI"));
    db().execute("DELETE FROM ACCMASTER WHERE AcCode = ?", {c.CustCode});
    c.CustName = "MANI STORES";
    c.values["CustArea"] = 9;
    c.values["AreaCode"] = 9;
    c.values["CustECC"] = "ECC1";
    EXPECT_TRUE(Customer_Update(db(), c, 5, false));
    auto rs = row(c.CustCode);
    EXPECT_EQ(rs.getInt("CustArea"), 4);
    EXPECT_EQ(rs.getInt("AreaCode"), 9);
    EXPECT_EQ(rs.getString("CustECC"), "ECC1");
    EXPECT_EQ(rs.getInt("UserCode"), 5);
    EXPECT_EQ(rs.getInt("CreatedUserCode"), 1);
    auto ac = account(c.CustCode);
    ASSERT_EQ(ac.RecordCount(), 1);
    EXPECT_EQ(ac.getString("AcName"), "MANI STORES");
    EXPECT_EQ(ac.getString("Phone"), "0431 22");

    c.CustCode = 4999999; // deleted meanwhile
    EXPECT_FALSE(Customer_Update(db(), c, 5, false));
}

TEST_F(CustomerStoreTest, UpdatingTheDefaultCustomerLeavesTheCashAccountAlone) {
    CustomerRecord c = customer("DEFAULT", 20001);
    c.CustCode = 20001;
    c.CustName = "WALK IN";
    EXPECT_TRUE(Customer_Update(db(), c, 1, false));
    auto ac = account(20001);
    EXPECT_EQ(ac.getString("AcName"), "CASH");
    EXPECT_EQ(ac.getInt("GrCode"), 10001);
}

TEST_F(CustomerStoreTest, AFailedAccountWriteTakesTheCustomerBackWithIt) {
    // An account already carries the next customer code: the account insert fails, and with
    // it the whole save.
    db().execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, GrCode) VALUES (4000001, 'X', 'X', 5)");
    EXPECT_THROW(add(customer("LOST")), db::DbError);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM CUSTOMER WHERE CustRefName = 'LOST'").toInt(), 0);
}

TEST_F(CustomerStoreTest, AColumnOutsideTheWindowIsRefused) {
    CustomerRecord c = customer("BAD");
    c.values["CustCode; DROP TABLE CUSTOMER"] = 1;
    db::Transaction tx(db());
    EXPECT_THROW(Customer_Save(db(), c, 1, false), db::DbError);
}

} // namespace
