// States, areas, sales types and VAT categories: codes drawn in the save, and the rows that
// keep a master from being removed.
#include "masters/ReferenceStore.h"
#include "platform/db/DbError.h"
#include "support/TestDb.h"

using namespace quillora;
using namespace quillora::masters;

namespace {

class ReferenceStoreTest : public test::DbTest {
protected:
    template <class F>
    auto inTransaction(F&& write) {
        db::Transaction tx(db());
        auto result = write();
        tx.commit();
        return result;
    }
};

TEST_F(ReferenceStoreTest, StatesAndAreasTakeTheHighestCodePlusOneAndRecordIt) {
    EXPECT_EQ(inTransaction([&] { return State_Add(db(), {0, " TN ", " TAMIL NADU ", "Latha"}, {2, false}); }), 1);
    EXPECT_EQ(inTransaction([&] { return State_Add(db(), {0, "KA", "KARNATAKA", ""}, {2, false}); }), 2);
    EXPECT_EQ(db().scalar("SELECT StateCode FROM CODING").toInt(), 2);
    const auto tn = Read_State(db(), 1);
    ASSERT_TRUE(tn);
    EXPECT_EQ(tn->StateID, "TN");
    EXPECT_EQ(tn->RegionalFontName, "Latha");
    EXPECT_EQ(Read_States(db()).first().StateName, "KARNATAKA") << "by name";

    EXPECT_EQ(inTransaction([&] { return Area_Add(db(), {0, "TWN", "Town Hall"}, {2, false}); }), 1);
    EXPECT_EQ(db().scalar("SELECT AreaCode FROM CODING").toInt(), 1);
    EXPECT_TRUE(Area_Update(db(), {1, "TWN", "Town Hall Road"}, {5, true}));
    EXPECT_EQ(Read_Areas(db()).first().AreaName, "Town Hall Road");
    EXPECT_EQ(db().scalar("SELECT ModifiedUserCode FROM AREAMASTER").toInt(), 5);
    EXPECT_FALSE(Area_Update(db(), {9, "X", "X"}, {5, true})) << "nothing to change";
}

TEST_F(ReferenceStoreTest, AnIdNamesOneStateOrArea) {
    inTransaction([&] { return State_Add(db(), {0, "TN", "TAMIL NADU", ""}, {1, false}); });
    inTransaction([&] { return State_Add(db(), {0, "KA", "KARNATAKA", ""}, {1, false}); });
    EXPECT_THROW(State_Update(db(), {2, "tn", "KARNATAKA", ""}, {1, false}), db::DbError) << "on update too";
    inTransaction([&] { return Area_Add(db(), {0, "TWN", "TOWN"}, {1, false}); });
    db::Transaction tx(db());
    EXPECT_THROW(Area_Add(db(), {0, "TWN", "OTHER"}, {1, false}), db::DbError);
}

TEST_F(ReferenceStoreTest, WhoHoldsAStateOrAnArea) {
    struct Case {
        const char* statement;
        StateUser state;
        AreaUser area;
    } cases[] = {
        {"INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, CustState, CustArea) VALUES (4000001, 'A', 'A', %1, %1)",
         StateUser::Customer, AreaUser::CustomerArea},
        {"INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, CustState, AreaCode) VALUES (4000002, 'B', 'B', 0, %1)",
         StateUser::None, AreaUser::Customer},
        {"INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, StateCode) VALUES (4000003, 'E', 'E', %1)",
         StateUser::Customer, AreaUser::None},
        {"INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName, SuppState, SuppArea) VALUES (5000000, 'C', 'C', %1, %1)",
         StateUser::Supplier, AreaUser::Supplier},
        {"INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName, StateCode, AreaCode) VALUES (5000001, 'D', 'D', %1, %1)",
         StateUser::Supplier, AreaUser::Supplier},
        {"UPDATE COMPANY SET StateCode = %1, AreaCode = %1", StateUser::Company, AreaUser::Company},
        {"UPDATE BRANCHMASTER SET StateCode = %1, AreaCode = %1", StateUser::Branch, AreaUser::Branch},
    };
    int code = 100;
    for (const Case& c : cases) {
        ++code;
        EXPECT_EQ(State_User(db(), code), StateUser::None);
        EXPECT_EQ(Area_User(db(), code), AreaUser::None);
        db().execute(QString::fromLatin1(c.statement).arg(code));
        if (c.state != StateUser::None)
            EXPECT_EQ(State_User(db(), code), c.state) << c.statement;
        EXPECT_EQ(Area_User(db(), code), c.area) << c.statement;
    }
}

TEST_F(ReferenceStoreTest, ASalesTypeGoesWithItsNumberSeriesUnlessSalesOrCustomersNameIt) {
    const int code = inTransaction([&] {
        return SalesType_Add(db(), {0, "WHOLE", "WHOLESALE", "TAX INVOICE", 1, 0}, {1, false});
    });
    EXPECT_EQ(code, 5) << "after the four reserved types";
    for (int reserved : {1, 2, 3, 4})
        EXPECT_TRUE(SalesType_Reserved(reserved));
    EXPECT_FALSE(SalesType_Reserved(code));
    db().execute("INSERT INTO SALESTYPENUMBER (SalesTypeCode, BranchCode, FinYearCode) VALUES (?, 1, 1)", {code});
    EXPECT_FALSE(SalesType_InUse(db(), code));
    db().execute("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, SalesTypeCode) VALUES (4000001, 'A', 'A', ?)",
                 {code});
    EXPECT_TRUE(SalesType_InUse(db(), code));
    db().execute("DELETE FROM CUSTOMER WHERE CustCode = 4000001");
    EXPECT_TRUE(inTransaction([&] { return SalesType_Delete(db(), code); }));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SALESTYPENUMBER WHERE SalesTypeCode = ?", {code}).toInt(), 0);
    EXPECT_FALSE(inTransaction([&] { return SalesType_Delete(db(), code); }));
}

TEST_F(ReferenceStoreTest, ASalesTypeShowsItsTemplate) {
    db().execute("INSERT INTO PRINTINGPREFORMAT (FormatNo, FormatID, FormatName) VALUES (7, 'A4', 'A4 INVOICE')");
    const int code = inTransaction([&] {
        return SalesType_Add(db(), {0, " WHOLE ", "WHOLESALE", " TAX INVOICE ", 1, 7}, {1, false});
    });
    const auto type = Read_SalesType(db(), code);
    ASSERT_TRUE(type);
    EXPECT_EQ(type->SalesTypeID, "WHOLE");
    EXPECT_EQ(type->SalesPrintHeading, "TAX INVOICE");
    EXPECT_EQ(type->FormatName, "A4 INVOICE");
    EXPECT_EQ(Read_SalesType(db(), 1)->FormatID, "") << "no template";
}

TEST_F(ReferenceStoreTest, VatCategoriesNumberAfterTheInstalledOnesAndAreKeptByAnyDocument) {
    const int code = inTransaction([&] {
        return Insert_Vat(db(), {0, "LSX", "LOCAL SALES EXEMPT", "lx", 2}, {1, false});
    });
    EXPECT_EQ(code, 101);
    EXPECT_FALSE(VatCategory_Installed(code));
    EXPECT_TRUE(VatCategory_Installed(100));
    {
        db::Transaction undone(db());
        Insert_Vat(db(), {0, "GONE", "GONE", "G", 1}, {1, false});
    }
    EXPECT_EQ(db().scalar("SELECT VAT FROM CODING").toInt(), 101) << "an undone save gives its code back";
    EXPECT_TRUE(Verify_VatExists(db(), "local sales exempt", 5));
    EXPECT_FALSE(Verify_VatExists(db(), "LOCAL SALES EXEMPT", code));
    const char* documents[] = {
        "INSERT INTO SALES (SalesNo, SalesDate, FinYearCode, BranchCode, VATCategoryCode) VALUES ('1', '2025-05-01', 1, 1, %1)",
        "INSERT INTO SALESRETURN (SalesReturnNo, SalesReturnDate, FinYearCode, BranchCode, VATCategoryCode) VALUES ('1', '2025-05-01', 1, 1, %1)",
        "INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, FinYearCode, BranchCode, VATCategoryCode) VALUES ('1', '2025-05-01', 1, 1, %1)",
        "INSERT INTO POMASTER (PONumber, FinYearCode, BranchCode, VATCategoryCode) VALUES ('PO1', 1, 1, %1)",
        "INSERT INTO PURCHASERETURN (PurchaseReturnNo, PurchaseReturnDate, FinYearCode, BranchCode, VATCategoryCode) VALUES ('1', '2025-05-01', 1, 1, %1)",
    };
    for (const char* document : documents) {
        db().execute("DELETE FROM SALES");
        db().execute("DELETE FROM SALESRETURN");
        db().execute("DELETE FROM PURCHASE");
        db().execute("DELETE FROM PURCHASERETURN");
        db().execute("DELETE FROM POMASTER");
        EXPECT_FALSE(VatCategory_InUse(db(), code));
        db().execute(QString::fromLatin1(document).arg(code));
        EXPECT_TRUE(VatCategory_InUse(db(), code)) << document;
    }
}

} // namespace
