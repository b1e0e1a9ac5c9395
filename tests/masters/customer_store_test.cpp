// The customer row and the customer's own ledger account, written together.
#include "masters/CustomerAddressStore.h"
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

namespace {

using quillora::test::DbTest;

class CustomerRowsTest : public DbTest {};

TEST_F(CustomerRowsTest, RestoreGivesTheIdsAndNamesOfTheReferencedMastersOrEmptyText) {
    db().execute("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (33, 'TAMIL NADU', 'TN')");
    db().execute("INSERT INTO CUSTOMERGROUPMASTER (CustomerGroupCode, CustomerGroupID, CustomerGroupName) VALUES (1, 'RETAIL', 'RETAIL CUSTOMERS')");
    db().execute("INSERT INTO COUNTRYMASTER (CountryCode, CountryID, CountryName) VALUES (1, 'IN', 'INDIA')");
    CustomerRecord c;
    c.CustRefName = "RAVI";
    c.CustName = "RAVI TRADERS";
    c.values = {{"CustGrCode", 1}, {"CustState", 33}, {"CustCountry", 1}, {"AreaCode", 77}, {"SalesAccountCode", 20001}};
    db::Transaction tx(db());
    Customer_Save(db(), c, 1, false);
    tx.commit();

    const db::Recordset rs = Restore_Item(db(), c.CustCode);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.getString("CustomerGroupID"), "RETAIL");
    EXPECT_EQ(rs.getString("StateName"), "TAMIL NADU");
    EXPECT_EQ(rs.getString("CountryId"), "IN");
    EXPECT_EQ(rs.getString("CountryName"), "INDIA");
    EXPECT_EQ(rs.getInt("AreaCode"), 77);
    EXPECT_EQ(rs.getString("AreaId"), "") << "an area that does not exist";
    EXPECT_EQ(rs.getString("SalesAccountName"), "CASH");
    EXPECT_EQ(rs.getString("CustomerAccountID"), "RAVI");
    EXPECT_EQ(rs.getString("SalesManName"), "");
    EXPECT_EQ(Restore_Item(db(), 4999999).RecordCount(), 0);
}

TEST_F(CustomerRowsTest, ProductsAreReplacedAsAWhole) {
    Save_CustomerProducts(db(), 4000001, {{101, " S1 ", " SOAP "}, {102, "O1", "OIL"}}, 1);
    Save_CustomerProducts(db(), 4000002, {{101, "X", "X"}}, 1);
    Save_CustomerProducts(db(), 4000001, {{102, "O2", "OIL 2"}}, 3);
    const QList<CustomerProduct> kept = Load_CustomerProducts(db(), 4000001);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept[0].ItemCode, 102);
    EXPECT_EQ(kept[0].CustomerItemID, "O2");
    EXPECT_EQ(db().scalar("SELECT BranchCode FROM CUSTOMERPRODUCTS WHERE CustomerCode = 4000001").toInt(), 3);
    EXPECT_EQ(Load_CustomerProducts(db(), 4000002).size(), 1) << "another customer's list is untouched";
    Save_CustomerProducts(db(), 4000001, {}, 1);
    EXPECT_TRUE(Load_CustomerProducts(db(), 4000001).isEmpty());
}

TEST_F(CustomerRowsTest, EveryEntryNamingTheCustomerOrItsAccountKeepsItInUse) {
    const int code = 4000001;
    EXPECT_FALSE(CustomerInUse(db(), code));
    EXPECT_EQ(DocumentNamingCustomer(db(), code), nullptr);
    const char* const entries[] = {
        "INSERT INTO SALESRETURN (SalesReturnNo, SalesReturnDate, Customer, FinYearCode, BranchCode) VALUES ('1', '2024-05-01', 4000001, 1, 1)",
        "INSERT INTO ACCOUNTENTRY (VoucherNumber, VoucherDate, DebitCode, FinYearCode, BranchCode, VoucherType) VALUES ('P1', '2024-05-01', 4000001, 1, 1, 2)",
        "INSERT INTO ACCOUNTENTRYITEMS (VoucherNumber, PartyCode, FinYearCode, BranchCode) VALUES ('R1', 4000001, 1, 1)",
        "UPDATE CUSTOMER SET SalesAccountCode = 4000001 WHERE CustCode = 4000000",
    };
    for (const char* sql : entries) {
        db::Transaction tx(db());
        db().execute(sql);
        EXPECT_TRUE(CustomerInUse(db(), code)) << sql;
    }
    db::Transaction tx(db());
    db().execute("INSERT INTO DC (DCNo, DCDate, Customer, FinYearCode, BranchCode) VALUES ('1', '2024-05-01', 4000001, 1, 1)");
    db().execute("INSERT INTO ORDERENTRY (OrderNo, OrderDate, Customer, FinYearCode, BranchCode) VALUES ('1', '2024-05-01', 4000001, 1, 1)");
    EXPECT_STREQ(DocumentNamingCustomer(db(), code), "DC") << "the challans are looked at first";
}

TEST_F(CustomerRowsTest, DeletingTakesTheOwnAccountAndTheCustomersRowsOnly) {
    CustomerRecord c;
    c.CustRefName = "GONE";
    c.CustName = "GONE";
    {
        db::Transaction tx(db());
        Customer_Save(db(), c, 1, false);
        tx.commit();
    }
    Save_CustomerProducts(db(), c.CustCode, {{101, "S", "S"}}, 1);
    Save_CustomerProducts(db(), 20001, {{101, "S", "S"}}, 1);
    SaveCustomerAddresses(db(), c.CustCode, {{1, {"A"}}});
    Customer_Delete(db(), c.CustCode);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ACCMASTER WHERE AcCode = ?", {c.CustCode}).toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM CUSTOMERADDRESSES").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM CUSTOMERPRODUCTS").toInt(), 1);
    // The default customer's code is also the cash account's: that account is no customer's own.
    Customer_Delete(db(), 20001);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ACCMASTER WHERE AcCode = 20001").toInt(), 1);
}

TEST_F(CustomerRowsTest, StoredAddressesAreNumberedWithinTheCustomer) {
    CustomerAddressBook book(db(), 4000001);
    CustomerAddressBook other(db(), 4000002);
    EXPECT_EQ(other.add({"ELSEWHERE"}), 1);
    EXPECT_TRUE(book.codes().isEmpty());
    EXPECT_EQ(book.add({" 1 MAIN ROAD ", "", "O'NEIL LANE"}), 1);
    EXPECT_EQ(book.add({"B"}), 2);
    EXPECT_EQ(book.add({"C"}), 3);
    ASSERT_TRUE(book.find(1).has_value());
    EXPECT_EQ((*book.find(1))[0], "1 MAIN ROAD");
    EXPECT_EQ((*book.find(1))[2], "O'NEIL LANE");
    EXPECT_EQ((*book.find(1))[4], "") << "an empty line is empty text";
    EXPECT_TRUE(book.remove(3));
    EXPECT_EQ(book.add({"D"}), 3) << "the highest number is taken again";
    EXPECT_TRUE(book.remove(2));
    EXPECT_EQ(book.add({"E"}), 4);
    EXPECT_EQ(book.codes(), (QList<int>{1, 3, 4}));
    EXPECT_FALSE(book.update(2, {"X"}));
    EXPECT_FALSE(book.remove(2));
    EXPECT_TRUE(book.update(4, {" F "}));
    EXPECT_EQ((*book.find(4))[0], "F");
    EXPECT_EQ(other.codes(), QList<int>{1});
}

TEST_F(CustomerRowsTest, AddressesOfANewCustomerWaitForItsCode) {
    QList<CustomerAddressRow> pending;
    CustomerAddressBook book(pending);
    EXPECT_EQ(book.add({"A"}), 1);
    EXPECT_EQ(book.add({" B "}), 2);
    EXPECT_TRUE(book.remove(1));
    EXPECT_EQ(book.add({"C"}), 3);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM CUSTOMERADDRESSES").toInt(), 0);
    SaveCustomerAddresses(db(), 4000009, pending);
    CustomerAddressBook stored(db(), 4000009);
    EXPECT_EQ(stored.codes(), (QList<int>{2, 3}));
    EXPECT_EQ((*stored.find(2))[0], "B");
}

} // namespace
