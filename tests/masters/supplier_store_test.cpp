// The supplier row and the supplier's own ledger account, written together.
#include "masters/CustomerStore.h"
#include "masters/SupplierStore.h"
#include "platform/db/DbError.h"
#include "support/TestDb.h"

using namespace quillora;
using namespace quillora::masters;

namespace {

SupplierRecord supplier(const QString& id, int account = 0) {
    SupplierRecord s;
    s.SuppRefName = id;
    s.SuppName = id + QStringLiteral(" AGENCIES");
    s.SupplierAccountCode = account;
    s.values = {{"StateCode", 33},         {"AreaCode", 4},          {"SuppOffAdd1", "2 MILL ROAD"},
                {"SuppCreditLimit", 2500.5}, {"SuppCreditDays", 30}, {"PurchaseAccountCode", 3},
                {"ActiveStatus", 2},       {"TaxType", 1}};
    return s;
}

class SupplierStoreTest : public test::DbTest {
protected:
    SupplierRecord add(SupplierRecord s, bool approval = false) {
        db::Transaction tx(db());
        Supplier_Save(db(), s, {7, approval});
        tx.commit();
        return s;
    }
    db::Recordset account(int code) { return db().query("SELECT * FROM ACCMASTER WHERE AcCode = ?", {code}); }
    db::Recordset row(int code) { return db().query("SELECT * FROM SUPPLIER WHERE SuppCode = ?", {code}); }
};

TEST_F(SupplierStoreTest, TheFirstSupplierIs5000000AndOwnsItsAccount) {
    EXPECT_EQ(Supplier_Add(db()), 5000000);
    const auto s = add(supplier("ACME"));
    EXPECT_EQ(s.SuppCode, 5000000);
    auto rs = row(s.SuppCode);
    EXPECT_EQ(rs.getInt("SupplierAccountCode"), 5000000);
    EXPECT_EQ(rs.getInt("SuppState"), 33);
    EXPECT_EQ(rs.getInt("StateCode"), 33);
    EXPECT_EQ(rs.getInt("SuppArea"), 4);
    EXPECT_EQ(rs.getInt("ActiveStatus"), 2) << "the status chosen in the window, not the audit default";
    EXPECT_DOUBLE_EQ(rs.getDouble("SuppCreditLimit"), 2500.5);
    EXPECT_EQ(rs.getString("OpeningSign"), "");
    EXPECT_EQ(rs.getInt("Approved"), 1);
    EXPECT_EQ(rs.getInt("CreatedUserCode"), 7);
    auto ac = account(s.SuppCode);
    ASSERT_EQ(ac.RecordCount(), 1);
    EXPECT_EQ(ac.getString("AcRefName"), "ACME");
    EXPECT_EQ(ac.getString("AcName"), "ACME AGENCIES");
    EXPECT_EQ(ac.getInt("GrCode"), kSupplierGroup);
    EXPECT_EQ(ac.getInt("AcMlCo"), kSupplierGroup);
    EXPECT_EQ(ac.getString("AcDrCr"), "");
    EXPECT_EQ(ac.getString("Address1"), "2 MILL ROAD");
    EXPECT_EQ(add(supplier("BETA"), true).SuppCode, 5000001);
    EXPECT_EQ(row(5000001).getInt("Approved"), 0);
}

TEST_F(SupplierStoreTest, ASupplierPostingToAnotherAccountGetsNoAccountOfItsOwn) {
    const auto s = add(supplier("SHARED", 20001));
    EXPECT_EQ(row(s.SuppCode).getInt("SupplierAccountCode"), 20001);
    EXPECT_EQ(account(s.SuppCode).RecordCount(), 0);
}

TEST_F(SupplierStoreTest, UpdateKeepsTheCarriedForwardBalanceAndRebuildsAMissingAccount) {
    auto s = add(supplier("ACME"));
    db().execute("UPDATE SUPPLIER SET OpeningBalance = 900, OpeningSign = 'C' WHERE SuppCode = ?", {s.SuppCode});
    db().execute("UPDATE ACCMASTER SET AcOPBl = 900, NaOpBl = -900, AcDrCr = 'C', AsOnDate = '2025-04-01' "
                 "WHERE AcCode = ?", {s.SuppCode});
    s.SuppName = "ACME SUPPLIES";
    EXPECT_TRUE(Supplier_Update(db(), s, {8, true}));
    auto rs = row(s.SuppCode);
    EXPECT_EQ(rs.getString("SuppName"), "ACME SUPPLIES");
    EXPECT_DOUBLE_EQ(rs.getDouble("OpeningBalance"), 900);
    EXPECT_EQ(rs.getString("OpeningSign"), "C");
    EXPECT_EQ(rs.getInt("ModifiedUserCode"), 8);
    EXPECT_EQ(rs.getInt("CreatedUserCode"), 7);
    EXPECT_EQ(rs.getInt("Approved"), 0);
    auto ac = account(s.SuppCode);
    EXPECT_EQ(ac.getString("AcName"), "ACME SUPPLIES");
    EXPECT_DOUBLE_EQ(ac.getDouble("NaOpBl"), -900);
    EXPECT_EQ(ac.getString("AcDrCr"), "C");
    EXPECT_EQ(ac.getDate("AsOnDate"), QDate(2025, 4, 1));

    db().execute("DELETE FROM ACCMASTER WHERE AcCode = ?", {s.SuppCode});
    EXPECT_TRUE(Supplier_Update(db(), s, {8, false}));
    EXPECT_EQ(account(s.SuppCode).getInt("GrCode"), kSupplierGroup);

    s.SuppCode = 5999999; // removed meanwhile at another counter
    EXPECT_FALSE(Supplier_Update(db(), s, {8, false}));
}

TEST_F(SupplierStoreTest, TheIdIsCheckedAgainstEveryPartyButTheSupplierItself) {
    const auto s = add(supplier("ACME"));
    db().execute("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName) VALUES (4000001, 'RAVI', 'RAVI')");
    add(supplier("SHARED", 20001));
    EXPECT_FALSE(SupplierId_Taken(db(), "ACME", s.SuppCode)) << "its own ID, on update";
    EXPECT_TRUE(SupplierId_Taken(db(), " acme ", 0));
    EXPECT_TRUE(SupplierId_Taken(db(), "RAVI", s.SuppCode));
    EXPECT_TRUE(SupplierId_Taken(db(), "SHARED", s.SuppCode)) << "a supplier without an account of its own";
    EXPECT_FALSE(SupplierId_Taken(db(), "PURCHASE", 0)) << "a general account's ID is free";
    // Two counters that both passed the check: the second write fails instead of storing the ID twice.
    SupplierRecord twin = supplier("ACME", 20001);
    EXPECT_THROW(add(twin), db::DbError);
}

TEST_F(SupplierStoreTest, AnythingThatNamesTheSupplierKeepsIt) {
    struct Case {
        const char* statement;
        SupplierUse use;
    } cases[] = {
        {"INSERT INTO POMASTER (PONumber, FinYearCode, BranchCode, Supplier) VALUES ('PO1', 1, 1, %1)",
         SupplierUse::PurchaseDocument},
        {"INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, FinYearCode, BranchCode, Supplier) VALUES ('1', '2025-05-01', 1, 1, %1)",
         SupplierUse::PurchaseDocument},
        {"INSERT INTO PURCHASERETURN (PurchaseReturnNo, PurchaseReturnDate, FinYearCode, BranchCode, Supplier) "
         "VALUES ('1', '2025-05-01', 1, 1, %1)",
         SupplierUse::PurchaseReturn},
        {"INSERT INTO ACCOUNTENTRY (VoucherNumber, VoucherDate, VoucherType, FinYearCode, BranchCode, CreditCode) "
         "VALUES ('1', '2025-05-01', 2, 1, 1, %1)",
         SupplierUse::Voucher},
        {"INSERT INTO ACCOUNTENTRYITEMS (VoucherNumber, VoucherType, FinYearCode, BranchCode, PartyCode) "
         "VALUES ('1', 2, 1, 1, %1)",
         SupplierUse::Voucher},
        {"INSERT INTO ACCOUNTOPENING (AcCode, OpeningBalance, FinYearCode, BranchCode) VALUES (%1, -500, 1, 1)",
         SupplierUse::Voucher},
        {"INSERT INTO PDCENTRY (PDCVoucherNumber, PDCVoucherDate, FinYearCode, BranchCode, PDCVoucherType, DebitCode) "
         "VALUES ('P1', '2025-05-01', 1, 1, 9, %1)",
         SupplierUse::Voucher},
        {"INSERT INTO PDCENTRYITEMS (PDCVoucherNumber, FinYearCode, BranchCode, PDCVoucherType, PartyCode) "
         "VALUES ('P1', 1, 1, 9, %1)",
         SupplierUse::Voucher},
        {"INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, CustomerAccountCode) VALUES (4000009, 'X', 'X', %1)",
         SupplierUse::OtherParty},
    };
    for (const Case& c : cases) {
        const auto s = add(supplier(QStringLiteral("S%1").arg(int(&c - cases))));
        EXPECT_EQ(Supplier_Use(db(), s.SuppCode), SupplierUse::None);
        db().execute(QString::fromLatin1(c.statement).arg(s.SuppCode));
        EXPECT_EQ(Supplier_Use(db(), s.SuppCode), c.use) << c.statement;
    }
}

TEST_F(SupplierStoreTest, DeleteTakesOnlyTheSuppliersOwnAccount) {
    const auto own = add(supplier("ACME"));
    const auto shared = add(supplier("SHARED", 20001));
    {
        db::Transaction tx(db());
        EXPECT_TRUE(Supplier_Delete(db(), own.SuppCode));
        EXPECT_TRUE(Supplier_Delete(db(), shared.SuppCode)) << "a supplier posting to another account can go";
        EXPECT_FALSE(Supplier_Delete(db(), 5999999));
        tx.commit();
    }
    EXPECT_EQ(account(own.SuppCode).RecordCount(), 0);
    EXPECT_EQ(account(20001).RecordCount(), 1) << "the cash account stays";
    EXPECT_EQ(row(shared.SuppCode).RecordCount(), 0);
}

TEST_F(SupplierStoreTest, RestoreGivesTheIdsAndNamesOfTheReferencedMastersOrEmptyText) {
    db().execute("INSERT INTO STATEMASTER (StateCode, StateName, StateID) VALUES (33, 'TAMIL NADU', 'TN')");
    db().execute("INSERT INTO COUNTRYMASTER (CountryCode, CountryID, CountryName) VALUES (1, 'IN', 'INDIA')");
    auto s = supplier("ACME");
    s.values.append({"CountryCode", 1});
    s = add(s);
    const db::Recordset rs = RestoreItem(db(), s.SuppCode);
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.getString("StateId"), "TN");
    EXPECT_EQ(rs.getString("CountryName"), "INDIA");
    EXPECT_EQ(rs.getString("AreaId"), "") << "area 4 has no row";
    EXPECT_EQ(rs.getString("AcRefNameOfPurchase"), "PURCHASE");
    EXPECT_EQ(rs.getString("SupplierAccountID"), "ACME");
    EXPECT_EQ(RestoreItem(db(), 5999999).RecordCount(), 0);
}

TEST_F(SupplierStoreTest, AFailedAccountWriteTakesTheSupplierBackWithIt) {
    // A customer's account already has the ID (another counter saved it after the check): the
    // account cannot be written, and the supplier goes back with it.
    db().execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, GrCode, AcMlCo) VALUES (4000001, 'A', 'ACME', 20009, 20009)");
    EXPECT_THROW(add(supplier("ACME")), db::DbError);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SUPPLIER").toInt(), 0);
}

TEST_F(SupplierStoreTest, AColumnOutsideTheWindowIsRefused) {
    SupplierRecord s = supplier("BAD");
    s.values.append({"SuppCode; DROP TABLE SUPPLIER", 1});
    db::Transaction tx(db());
    EXPECT_THROW(Supplier_Save(db(), s, {1, false}), db::DbError);
}

} // namespace
