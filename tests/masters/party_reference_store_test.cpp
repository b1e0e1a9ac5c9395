// The statements of the small reference masters and of the tax master: codes drawn in the
// save, IDs kept unique, and rows that parties, documents or items still name kept.
#include "masters/CodeMasterStore.h"
#include "masters/TaxStore.h"
#include "platform/db/DbError.h"
#include "support/TestDb.h"

using namespace quillora;
using namespace quillora::masters;

namespace {

class PartyReferenceStoreTest : public test::DbTest {
protected:
    Result tryAdd(const CodeTable& t, const QString& id, const QString& name) {
        db::Transaction tx(db());
        const Result r = AddRow(db(), t, id, name, {}, {1, false});
        tx.commit();
        return r;
    }
    int add(const CodeTable& t, const QString& id, const QString& name) { return tryAdd(t, id, name).code; }
    int count(const QString& sql, const db::Params& params = {}) { return db().scalar(sql, params).toInt(); }
};

const CodeTable* const kAllKinds[] = {&kCountryTable, &kLogisticTable, &kTaxFormTable, &kPriceListTable,
                                      &kDiscountTable};

TEST_F(PartyReferenceStoreTest, CodesFollowTheHighestAndAreGivenAgainAfterTheHighestGoes) {
    for (const CodeTable* kind : kAllKinds) {
        SCOPED_TRACE(kind->table);
        EXPECT_EQ(add(*kind, "A", "ALPHA"), 1);
        EXPECT_EQ(add(*kind, "B", "BETA"), 2);
        EXPECT_EQ(RemoveRow(db(), *kind, 2), Removal::Allowed);
        EXPECT_EQ(add(*kind, "C", "GAMMA"), 2);
        db::Recordset rows = ReadRows(db(), *kind);
        ASSERT_EQ(rows.RecordCount(), 2);
        EXPECT_EQ(rows.getString(kind->nameColumn), "ALPHA");
        rows.moveNext();
        EXPECT_EQ(rows.getString(kind->idColumn), "C");
    }
}

TEST_F(PartyReferenceStoreTest, AuditColumnsOfInsertAndUpdate) {
    db::Transaction tx(db());
    const int code = TaxForm_Add(db(), "C", "FORM C", {{"CustomerPrintName", "C-FORM"}}, {7, true}).code;
    tx.commit();
    db::Recordset rs = db().query("SELECT * FROM TAXFORMMASTER WHERE TaxFormCode=?", {code});
    EXPECT_EQ(rs.getString("CustomerPrintName"), "C-FORM");
    EXPECT_EQ(rs.getInt("CreatedUserCode"), 7);
    EXPECT_EQ(rs.getInt("ModifiedUserCode"), 0);
    EXPECT_EQ(rs.getInt("Approved"), 0);
    EXPECT_EQ(rs.getInt("ApprovedBy"), 7);
    EXPECT_EQ(rs.getInt("ActiveStatus"), 1);
    EXPECT_EQ(rs.getInt("StatusDoneBy"), 7);

    EXPECT_EQ(UpdateRow(db(), kTaxFormTable, code, "C1", "FORM C1", {{"CustomerPrintName", ""}}, {9, false}).outcome,
              Outcome::Done);
    rs = db().query("SELECT * FROM TAXFORMMASTER WHERE TaxFormCode=?", {code});
    EXPECT_EQ(rs.getString("TaxFormID"), "C1");
    EXPECT_EQ(rs.getString("CustomerPrintName"), "");
    EXPECT_EQ(rs.getInt("ModifiedUserCode"), 9);
    EXPECT_EQ(rs.getInt("Approved"), 1);
    EXPECT_EQ(rs.getInt("CreatedUserCode"), 7) << "an update keeps who created the row";
    EXPECT_EQ(UpdateRow(db(), kTaxFormTable, 0, "X", "X", {}, {9, false}).outcome, Outcome::NotFound)
        << "code 0 names no row";
}

TEST_F(PartyReferenceStoreTest, AnIdIsRefusedWhenAnotherRowHasItOnAddAndOnUpdate) {
    for (const CodeTable* kind : kAllKinds) {
        SCOPED_TRACE(kind->table);
        add(*kind, "IN", "INDIA");
        const int other = add(*kind, "SL", "SRI LANKA");
        EXPECT_EQ(tryAdd(*kind, "in", "ANOTHER").outcome, Outcome::IdTaken) << "IDs compare without regard to case";
        EXPECT_EQ(UpdateRow(db(), *kind, other, "IN", "SRI LANKA", {}, {1, false}).outcome, Outcome::IdTaken);
    }
}

TEST_F(PartyReferenceStoreTest, ARowThatAPartyHoldsStays) {
    struct Case {
        const CodeTable& kind;
        const char* holder; // a statement that makes a party hold code 1
    };
    const Case cases[] = {
        {kCountryTable, "UPDATE CUSTOMER SET CustCountry=1 WHERE CustCode=20001"},
        {kCountryTable, "INSERT INTO SUPPLIER (SuppCode, SuppName, CountryCode) VALUES (5000001, 'S', 1)"},
        {kLogisticTable, "UPDATE CUSTOMER SET LogisticCode=1 WHERE CustCode=20001"},
        {kTaxFormTable, "UPDATE CUSTOMER SET TaxFormCode=1 WHERE CustCode=20001"},
        {kTaxFormTable, "INSERT INTO SUPPLIER (SuppCode, SuppName, TaxFormCode) VALUES (5000001, 'S', 1)"},
        {kPriceListTable, "UPDATE CUSTOMER SET PriceListCode=1 WHERE CustCode=20001"},
        {kPriceListTable, "INSERT INTO SUPPLIER (SuppCode, SuppName, PriceListCode) VALUES (5000001, 'S', 1)"},
        {kDiscountTable, "UPDATE CUSTOMER SET DiscountCode=1 WHERE CustCode=20001"},
        {kDiscountTable, "INSERT INTO SUPPLIER (SuppCode, SuppName, DiscountCode) VALUES (5000001, 'S', 1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.holder);
        const CodeTable& t = c.kind;
        ASSERT_EQ(add(c.kind, "X", "X"), 1);
        db().execute(c.holder);
        EXPECT_EQ(RemoveRow(db(), c.kind, 1), Removal::InUse);
        EXPECT_EQ(count(QString("SELECT COUNT(*) FROM %1").arg(t.table)), 1);
        // Freed again, the row goes.
        db().execute("UPDATE CUSTOMER SET CustCountry=0, LogisticCode=0, TaxFormCode=0, PriceListCode=0, DiscountCode=0");
        db().execute("DELETE FROM SUPPLIER");
        EXPECT_EQ(RemoveRow(db(), c.kind, 1), Removal::Allowed);
        EXPECT_EQ(RemoveRow(db(), c.kind, 1), Removal::NotFound);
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
    const int code = NewTax_Add(db(), tax("VAT5"), 1, 1, 1, false);
    tx.commit();
    EXPECT_EQ(code, 4);
    const auto row = Read_Tax(db(), code);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->SortOrder, 4);
    EXPECT_DOUBLE_EQ(row->TaxPercentage, 5);
}

TEST_F(PartyReferenceStoreTest, TaxIdsAreUniqueOnAddAndOnUpdate) {
    db::Transaction tx(db());
    NewTax_Add(db(), tax("VAT5"), 1, 1, 1, false);
    const int other = NewTax_Add(db(), tax("VAT12"), 1, 1, 1, false);
    tx.commit();
    EXPECT_THROW(NewTax_Add(db(), tax("vat5"), 1, 1, 1, false), db::DbError);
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
        const int code = NewTax_Add(db(), tax("T"), 1, 1, 1, false);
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
