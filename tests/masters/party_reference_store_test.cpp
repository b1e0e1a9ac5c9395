// The statements of the small reference masters and of the tax master: codes drawn in the
// save, IDs kept unique, and rows that parties, documents or items still name kept.
#include "masters/PartyReferenceStore.h"
#include "masters/TaxStore.h"
#include "platform/db/DbError.h"
#include "support/TestDb.h"

using namespace quillora;
using namespace quillora::masters;

namespace {

class PartyReferenceStoreTest : public test::DbTest {
protected:
    int add(ReferenceKind kind, const QString& id, const QString& name) {
        db::Transaction tx(db());
        const int code = Insert_Reference(db(), kind, {0, id, name, {}}, 1, false);
        tx.commit();
        return code;
    }
    int count(const QString& sql, const db::Params& params = {}) { return db().scalar(sql, params).toInt(); }
};

constexpr ReferenceKind kAllKinds[] = {ReferenceKind::Country, ReferenceKind::Logistic, ReferenceKind::TaxForm,
                                       ReferenceKind::PriceList, ReferenceKind::Discount};

TEST_F(PartyReferenceStoreTest, CodesFollowTheHighestAndAreGivenAgainAfterTheHighestGoes) {
    for (ReferenceKind kind : kAllKinds) {
        SCOPED_TRACE(tableOf(kind).table);
        EXPECT_EQ(add(kind, "A", "ALPHA"), 1);
        EXPECT_EQ(add(kind, "B", "BETA"), 2);
        EXPECT_EQ(Remove_Reference(db(), kind, 2), Removal::Allowed);
        EXPECT_EQ(add(kind, "C", "GAMMA"), 2);
        const auto rows = Read_References(db(), kind);
        ASSERT_EQ(rows.size(), 2);
        EXPECT_EQ(rows[0].name, "ALPHA");
        EXPECT_EQ(rows[1].id, "C");
    }
}

TEST_F(PartyReferenceStoreTest, AuditColumnsOfInsertAndUpdate) {
    db::Transaction tx(db());
    const int code = Insert_Reference(db(), ReferenceKind::TaxForm, {0, "C", "FORM C", "C-FORM"}, 7, true);
    tx.commit();
    db::Recordset rs = db().query("SELECT * FROM TAXFORMMASTER WHERE TaxFormCode=?", {code});
    EXPECT_EQ(rs.getString("CustomerPrintName"), "C-FORM");
    EXPECT_EQ(rs.getInt("CreatedUserCode"), 7);
    EXPECT_EQ(rs.getInt("ModifiedUserCode"), 0);
    EXPECT_EQ(rs.getInt("Approved"), 0);
    EXPECT_EQ(rs.getInt("ApprovedBy"), 7);
    EXPECT_EQ(rs.getInt("ActiveStatus"), 1);
    EXPECT_EQ(rs.getInt("StatusDoneBy"), 7);

    EXPECT_TRUE(Update_Reference(db(), ReferenceKind::TaxForm, {code, "C1", "FORM C1", ""}, 9, false));
    rs = db().query("SELECT * FROM TAXFORMMASTER WHERE TaxFormCode=?", {code});
    EXPECT_EQ(rs.getString("TaxFormID"), "C1");
    EXPECT_EQ(rs.getString("CustomerPrintName"), "");
    EXPECT_EQ(rs.getInt("ModifiedUserCode"), 9);
    EXPECT_EQ(rs.getInt("Approved"), 1);
    EXPECT_EQ(rs.getInt("CreatedUserCode"), 7) << "an update keeps who created the row";
    EXPECT_FALSE(Update_Reference(db(), ReferenceKind::TaxForm, {0, "X", "X", ""}, 9, false))
        << "code 0 names no row";
}

TEST_F(PartyReferenceStoreTest, AnIdIsRefusedWhenAnotherRowHasItOnAddAndOnUpdate) {
    for (ReferenceKind kind : kAllKinds) {
        SCOPED_TRACE(tableOf(kind).table);
        add(kind, "IN", "INDIA");
        const int other = add(kind, "SL", "SRI LANKA");
        EXPECT_THROW(add(kind, "in", "ANOTHER"), db::DbError) << "IDs compare without regard to case";
        EXPECT_THROW(Update_Reference(db(), kind, {other, "IN", "SRI LANKA", ""}, 1, false), db::DbError);
    }
}

TEST_F(PartyReferenceStoreTest, ARowThatAPartyHoldsStays) {
    struct Case {
        ReferenceKind kind;
        const char* holder; // a statement that makes a party hold code 1
    };
    const Case cases[] = {
        {ReferenceKind::Country, "UPDATE CUSTOMER SET CustCountry=1 WHERE CustCode=20001"},
        {ReferenceKind::Country, "INSERT INTO SUPPLIER (SuppCode, SuppName, CountryCode) VALUES (5000001, 'S', 1)"},
        {ReferenceKind::Logistic, "UPDATE CUSTOMER SET LogisticCode=1 WHERE CustCode=20001"},
        {ReferenceKind::TaxForm, "UPDATE CUSTOMER SET TaxFormCode=1 WHERE CustCode=20001"},
        {ReferenceKind::TaxForm, "INSERT INTO SUPPLIER (SuppCode, SuppName, TaxFormCode) VALUES (5000001, 'S', 1)"},
        {ReferenceKind::PriceList, "UPDATE CUSTOMER SET PriceListCode=1 WHERE CustCode=20001"},
        {ReferenceKind::PriceList, "INSERT INTO SUPPLIER (SuppCode, SuppName, PriceListCode) VALUES (5000001, 'S', 1)"},
        {ReferenceKind::Discount, "UPDATE CUSTOMER SET DiscountCode=1 WHERE CustCode=20001"},
        {ReferenceKind::Discount, "INSERT INTO SUPPLIER (SuppCode, SuppName, DiscountCode) VALUES (5000001, 'S', 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        const ReferenceTable& t = tableOf(c.kind);
        ASSERT_EQ(add(c.kind, "X", "X"), 1);
        db().execute(c.holder);
        EXPECT_EQ(Remove_Reference(db(), c.kind, 1), Removal::InUse);
        EXPECT_EQ(count(QString("SELECT COUNT(*) FROM %1").arg(t.table)), 1);
        // Freed again, the row goes.
        db().execute("UPDATE CUSTOMER SET CustCountry=0, LogisticCode=0, TaxFormCode=0, PriceListCode=0, DiscountCode=0");
        db().execute("DELETE FROM SUPPLIER");
        EXPECT_EQ(Remove_Reference(db(), c.kind, 1), Removal::Allowed);
        EXPECT_EQ(Remove_Reference(db(), c.kind, 1), Removal::NotFound);
    }
}

// ---- the tax master ----

TaxRow tax(const QString& id, int type = 1, double percent = 5) {
    TaxRow t;
    t.TaxID = id;
    t.TaxName = id + " NAME";
    t.TaxType = type;
    t.TaxPercentage = percent;
    return t;
}

TEST_F(PartyReferenceStoreTest, TheInstalledExciseRowsComeFirstAndNewTaxesFollowThem) {
    const auto installed = Read_Taxes(db());
    ASSERT_EQ(installed.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(installed[i].TaxCode, i + 1);
        EXPECT_EQ(installed[i].TaxType, kExciseType);
    }
    db::Transaction tx(db());
    const int code = Insert_Tax(db(), tax("VAT5"), 1, 1, 1, false);
    tx.commit();
    EXPECT_EQ(code, 4);
    const auto row = Read_Tax(db(), code);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->SortOrder, 4);
    EXPECT_DOUBLE_EQ(row->TaxPercentage, 5);
}

TEST_F(PartyReferenceStoreTest, TaxIdsAreUniqueOnAddAndOnUpdate) {
    db::Transaction tx(db());
    Insert_Tax(db(), tax("VAT5"), 1, 1, 1, false);
    const int other = Insert_Tax(db(), tax("VAT12"), 1, 1, 1, false);
    tx.commit();
    EXPECT_THROW(Insert_Tax(db(), tax("vat5"), 1, 1, 1, false), db::DbError);
    TaxRow renamed = tax("VAT5");
    renamed.TaxCode = other;
    EXPECT_THROW(Update_Tax(db(), renamed, 1, false), db::DbError);
}

TEST_F(PartyReferenceStoreTest, ATaxThatADocumentOrItemNamesStays) {
    const char* users[] = {
        "INSERT INTO SALESTAXITEMS (SalesNo, FinYearCode, BranchCode, TaxCode) VALUES ('1', 1, 1, ?)",
        "INSERT INTO PURCHASETAXITEMS (PurchaseNo, FinYearCode, BranchCode, TaxCode) VALUES ('1', 1, 1, ?)",
        "INSERT INTO SALESRETURNTAXITEMS (SalesReturnNo, FinYearCode, BranchCode, TaxCode) VALUES ('1', 1, 1, ?)",
        "INSERT INTO PURCHASERETURNTAXITEMS (PurchaseReturnNo, FinYearCode, BranchCode, TaxCode) VALUES ('1', 1, 1, ?)",
        "INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, VATTaxCode) VALUES (1, 'I', 'I', ?)",
        "INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, CSTTaxCode) VALUES (1, 'I', 'I', ?)",
        "INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, CEDTaxCode) VALUES (1, 'I', 'I', ?)",
    };
    for (const char* user : users) {
        SCOPED_TRACE(user);
        db::Transaction tx(db());
        const int code = Insert_Tax(db(), tax("T"), 1, 1, 1, false);
        tx.commit();
        db().execute(user, {code});
        EXPECT_EQ(Remove_Tax(db(), code), TaxRemoval::InUse);
        EXPECT_TRUE(Read_Tax(db(), code));
        for (const char* table : {"SALESTAXITEMS", "PURCHASETAXITEMS", "SALESRETURNTAXITEMS", "PURCHASERETURNTAXITEMS",
                                  "ITEM"})
            db().execute(QString("DELETE FROM %1").arg(table));
        EXPECT_EQ(Remove_Tax(db(), code), TaxRemoval::Allowed);
    }
}

TEST_F(PartyReferenceStoreTest, TheExciseRowsCannotBeRemoved) {
    for (int code : {1, 2, 3})
        EXPECT_EQ(Remove_Tax(db(), code), TaxRemoval::Fixed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAXMASTER"), 3);
    EXPECT_EQ(Remove_Tax(db(), 99), TaxRemoval::NotFound);
}

} // namespace
