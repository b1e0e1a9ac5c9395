// Account groups and general ledger accounts: codes from the counters, taken inside the save.
#include "masters/AccountStore.h"
#include "masters/CustomerStore.h"
#include "numbering/MasterCounters.h"
#include "platform/db/DbError.h"
#include "support/TestDb.h"

using namespace quillora;
using namespace quillora::masters;

namespace {

class AccountStoreTest : public test::DbTest {
protected:
    int counter(const char* column) { return db().scalar(QStringLiteral("SELECT %1 FROM CODING").arg(column)).toInt(); }
    GeneralAccount account(const QString& id, const QString& name, int group = 30001) {
        GeneralAccount a;
        a.AcRefName = id;
        a.AcName = name;
        a.GrCode = group;
        a.AcOpBl = 1500;
        a.AcDrCr = "C";
        a.AsOnDate = QDate(2025, 4, 1);
        a.Address[4] = "LINE 5";
        return a;
    }
    int addAccount(const GeneralAccount& a) {
        db::Transaction tx(db());
        const int code = AccGeneral_Add(db(), a, {3, false});
        tx.commit();
        return code;
    }
};

TEST_F(AccountStoreTest, CountersAdvanceOnlyWithTheSaveThatTookThem) {
    db().execute("UPDATE CODING SET AccGroup = 30007");
    {
        db::Transaction tx(db());
        EXPECT_EQ(AccGroup_Add(db(), {0, "EXP", "EXPENSES", "E"}, {3, false}), 30008);
        EXPECT_EQ(counter("AccGroup"), 30008);
        // undone: the code is given back
    }
    EXPECT_EQ(counter("AccGroup"), 30007);
    EXPECT_EQ(Read_AccGroup(db(), 30008), std::nullopt);
    {
        db::Transaction tx(db());
        EXPECT_EQ(AccGroup_Add(db(), {0, "EXP", "  EXPENSES ", "E"}, {3, true}), 30008);
        tx.commit();
    }
    const auto group = Read_AccGroup(db(), 30008);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GrName, "  EXPENSES ") << "a new group keeps its name as typed";
    EXPECT_EQ(db().scalar("SELECT Approved FROM ACCGROUP WHERE GrCode = 30008").toInt(), 0);
}

TEST_F(AccountStoreTest, ACounterBehindTheTableSkipsCodesAlreadyTaken) {
    db().execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, GrCode) VALUES (20011, 'RENT', 'RENT', 30001)");
    EXPECT_EQ(addAccount(account("BANK1", "CITY BANK")), 20012);
    db().execute("DELETE FROM CODING");
    EXPECT_EQ(addAccount(account("BANK2", "TOWN BANK")), 0) << "no counter, no account";
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ACCMASTER WHERE AcRefName = 'BANK2'").toInt(), 0);
}

TEST_F(AccountStoreTest, AGeneralAccountStoresItsOpeningBalanceBySide) {
    const int code = addAccount(account("RENT", "RENT PAID"));
    EXPECT_EQ(code, 20011);
    auto a = Read_GeneralAccount(db(), code);
    ASSERT_TRUE(a);
    EXPECT_DOUBLE_EQ(a->AcOpBl, 1500);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT NaOpBl FROM ACCMASTER WHERE AcCode = ?", {code}).toDouble(), -1500);
    EXPECT_EQ(a->AcDrCr, "C");
    EXPECT_EQ(a->AsOnDate, QDate(2025, 4, 1));
    EXPECT_EQ(a->Address[4], "LINE 5");

    a->AcDrCr = "D";
    a->AcOpBl = 0;
    a->AcName = "RENT";
    EXPECT_TRUE(GeneralAccount_Update(db(), *a, {4, false}));
    auto rs = db().query("SELECT * FROM ACCMASTER WHERE AcCode = ?", {code});
    EXPECT_DOUBLE_EQ(rs.getDouble("NaOpBl"), 0);
    EXPECT_EQ(rs.getString("AcDrCr"), "D");
    EXPECT_EQ(rs.getInt("ModifiedUserCode"), 4);
    EXPECT_EQ(rs.getInt("CreatedUserCode"), 3);
    EXPECT_EQ(rs.getInt("AcMlCo"), 0);
}

TEST_F(AccountStoreTest, PartyAccountsAreNotGeneralAccounts) {
    db().execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, GrCode, AcMlCo) VALUES (5000000, 'S', 'SUPP', 20010, 20010)");
    EXPECT_EQ(Read_GeneralAccount(db(), 5000000), std::nullopt);
    GeneralAccount a = account("SUPP", "HIJACK");
    a.AcCode = 5000000;
    EXPECT_FALSE(GeneralAccount_Update(db(), a, {1, false}));
    EXPECT_EQ(db().scalar("SELECT AcName FROM ACCMASTER WHERE AcCode = 5000000").toString(), "S");
    EXPECT_TRUE(AccountId_Taken(db(), "supp", 20001)) << "every account's ID counts";
    EXPECT_FALSE(AccountId_Taken(db(), "CASH", 20001)) << "the account's own ID";
}

TEST_F(AccountStoreTest, EverythingPostingToAnAccountKeepsIt) {
    const char* users[] = {
        "INSERT INTO ACCOUNTENTRY (VoucherNumber, VoucherDate, VoucherType, FinYearCode, BranchCode, DebitCode) VALUES ('1', '2025-05-01', 3, 1, 1, %1)",
        "INSERT INTO ACCOUNTENTRY (VoucherNumber, VoucherDate, VoucherType, FinYearCode, BranchCode, CreditCode) VALUES ('2', '2025-05-01', 3, 1, 1, %1)",
        "INSERT INTO ACCOUNTENTRYITEMS (VoucherNumber, VoucherType, FinYearCode, BranchCode, PartyCode) VALUES ('3', 1, 1, 1, %1)",
        "INSERT INTO ACCOUNTOPENING (AcCode, OpeningBalance, FinYearCode, BranchCode) VALUES (%1, 250, 1, 1)",
        "INSERT INTO PDCENTRY (PDCVoucherNumber, PDCVoucherDate, FinYearCode, BranchCode, PDCVoucherType, DebitCode) VALUES ('P1', '2025-05-01', 1, 1, 8, %1)",
        "INSERT INTO PDCENTRY (PDCVoucherNumber, PDCVoucherDate, FinYearCode, BranchCode, PDCVoucherType, CreditCode) VALUES ('P2', '2025-05-01', 1, 1, 9, %1)",
        "INSERT INTO PDCENTRYITEMS (PDCVoucherNumber, FinYearCode, BranchCode, PDCVoucherType, PartyCode) VALUES ('P3', 1, 1, 8, %1)",
        "INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, SalesAccountCode) VALUES (4000010, 'A', 'A', %1)",
        "INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, CustomerAccountCode) VALUES (4000011, 'B', 'B', %1)",
        "INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName, PurchaseAccountCode) VALUES (5000010, 'C', 'C', %1)",
        "INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName, SupplierAccountCode) VALUES (5000011, 'D', 'D', %1)",
        "INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, AccountCode) VALUES (11, 'V5', 'VAT 5', %1)",
        "INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcMlCo) VALUES (90000, 'SUB', 'SUB', %1)",
    };
    int n = 0;
    for (const char* user : users) {
        const int code = addAccount(account(QStringLiteral("A%1").arg(++n), "X"));
        EXPECT_FALSE(Account_InUse(db(), code));
        db().execute(QString::fromLatin1(user).arg(code));
        EXPECT_TRUE(Account_InUse(db(), code)) << user;
    }
}

TEST_F(AccountStoreTest, GroupsInUseAndTheFixedGroupsAndAccounts) {
    EXPECT_TRUE(AccGroup_InUse(db(), 30001)) << "the purchase account is in it";
    EXPECT_FALSE(AccGroup_InUse(db(), 30002));
    for (int fixed : {10001, 20009, 20010})
        EXPECT_TRUE(AccGroup_Fixed(fixed));
    EXPECT_FALSE(AccGroup_Fixed(30001));
    for (int fixed : {20001, 3, 20009, 20010})
        EXPECT_TRUE(Account_Fixed(fixed));
    EXPECT_FALSE(Account_Fixed(20011));
}

TEST_F(AccountStoreTest, AGroupIdNamesOneGroup) {
    db::Transaction tx(db());
    EXPECT_THROW(AccGroup_Add(db(), {0, "cashbank", "ANOTHER", "A"}, {1, false}), db::DbError);
}

} // namespace
