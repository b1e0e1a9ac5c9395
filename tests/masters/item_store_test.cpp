// The item rows as the item master writes them, and the busy mark of an item's stock rows.
#include "masters/ItemStore.h"
#include "platform/db/DbError.h"
#include "support/TestDb.h"

using namespace quillora;
using namespace quillora::masters;

namespace {

ItemRecord item(const QString& id) {
    ItemRecord i;
    i.ItemRefNo = id;
    i.ItemName = id + QStringLiteral(" NAME");
    i.ItemGrCode = 1;
    i.UOMCode = i.UOMSubCode = i.BaseUOMCode = 1;
    i.VATTaxCode = 1;
    i.CSTTaxCode = 2;
    i.ItemUnitPrice = 12.5;
    i.StockRequired = 1;
    return i;
}

class ItemStoreTest : public test::DbTest {
protected:
    int insert(const QString& id, int user = 1) {
        db::Transaction tx(db());
        const int code = Insert_Item(db(), item(id), user, false);
        tx.commit();
        return code;
    }
    db::Recordset row(int code) { return db().query("SELECT * FROM ITEM WHERE ItemCode = ?", {code}); }
};

TEST_F(ItemStoreTest, CodesAreTheHighestPlusOneAndADeletedTopCodeIsReused) {
    EXPECT_EQ(insert("A"), 1);
    EXPECT_EQ(Public_Dec::glngNewCode, 1);
    EXPECT_EQ(insert("B"), 2);
    db().execute("DELETE FROM ITEM WHERE ItemCode = 2");
    EXPECT_EQ(insert("C"), 2);
}

TEST_F(ItemStoreTest, InsertWritesThePurchasePriceThriceAndTheAuditOfAnAdd) {
    ItemRecord i = item("p1");
    i.ActiveStatus = 2; // a new item is active whatever the list shows
    db::Transaction tx(db());
    const int code = Insert_Item(db(), i, 7, true);
    tx.commit();
    auto rs = row(code);
    EXPECT_EQ(rs.getString("ItemRefNo"), "P1");
    for (const char* c : {"ItemUnitPrice", "AssesmentRate", "PurchaseRate"})
        EXPECT_DOUBLE_EQ(rs.getDouble(c), 12.5) << c;
    EXPECT_EQ(rs.getInt("CreatedUserCode"), 7);
    EXPECT_EQ(rs.getInt("ModifiedUserCode"), 0);
    EXPECT_EQ(rs.getInt("Approved"), 0);
    EXPECT_EQ(rs.getInt("ApprovedBy"), 7);
    EXPECT_EQ(rs.getInt("StatusDoneBy"), 7);
    EXPECT_EQ(rs.getInt("ActiveStatus"), 1);
    EXPECT_FALSE(rs.isNull("CreatedDateTime"));
}

TEST_F(ItemStoreTest, UpdateKeepsWhoCreatedAndApprovedAndStoresTheStatus) {
    const int code = insert("U1", 3);
    ItemRecord i = item("U1");
    i.ItemCode = code;
    i.ItemName = "RENAMED";
    i.ActiveStatus = 2;
    EXPECT_TRUE(Update_Item(db(), i, 9, false));
    auto rs = row(code);
    EXPECT_EQ(rs.getString("ItemName"), "RENAMED");
    EXPECT_EQ(rs.getInt("ActiveStatus"), 2);
    EXPECT_EQ(rs.getInt("ModifiedUserCode"), 9);
    EXPECT_EQ(rs.getInt("CreatedUserCode"), 3);
    EXPECT_EQ(rs.getInt("ApprovedBy"), 3);
    EXPECT_EQ(rs.getInt("StatusDoneBy"), 3);
    EXPECT_EQ(rs.getInt("Approved"), 1);

    i.ItemCode = 99; // deleted meanwhile: nothing to update, and the caller is told
    EXPECT_FALSE(Update_Item(db(), i, 9, false));
}

TEST_F(ItemStoreTest, AnItemIdNamesOneItemWhateverItsCase) {
    const int soap = insert("SOAP");
    EXPECT_TRUE(ItemIdTaken(db(), " soap "));
    EXPECT_FALSE(ItemIdTaken(db(), "soap", soap)) << "an item keeps its own ID";
    EXPECT_FALSE(ItemIdTaken(db(), "SOAP2"));
    // Two counters passing the check at the same moment: the key refuses the second.
    db::Transaction tx(db());
    try {
        Insert_Item(db(), item("soap"), 1, false);
        FAIL() << "a second SOAP was stored";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(db::isUniqueViolation(e)) << e.description().toStdString();
    }
}

TEST_F(ItemStoreTest, StockRowsHeldByAnotherWindowAreNotTaken) {
    for (int selected : {0, 0})
        db().execute("INSERT INTO ITEMSTOCK (ItemCode, BatchNo, Selected) VALUES (5, ?, ?)",
                     {QString::number(db().scalar("SELECT COUNT(*) FROM ITEMSTOCK").toInt()), selected});
    auto marks = [&] { return db().scalar("SELECT SUM(Selected) FROM ITEMSTOCK WHERE ItemCode = 5").toInt(); };

    EXPECT_TRUE(Lock_ItemStock(db(), 5));
    EXPECT_EQ(marks(), 2);
    Release_ItemStock(db(), 5);
    EXPECT_EQ(marks(), 0);

    db().execute("UPDATE ITEMSTOCK SET Selected = 1 WHERE BatchNo = '1'");
    {
        db::Transaction tx(db()); // the save that finds the item busy rolls back
        EXPECT_FALSE(Lock_ItemStock(db(), 5));
    }
    EXPECT_EQ(marks(), 1) << "the other window's mark stays, ours is not left behind";

    EXPECT_TRUE(Lock_ItemStock(db(), 6)) << "an item without stock rows is free";
}

TEST_F(ItemStoreTest, AnItemNamedByAnyDocumentLineIsInUse) {
    for (const char* doc : {"Sales", "SalesReturn", "Purchase", "PurchaseReturn", "DC"}) {
        const int code = insert(QStringLiteral("IN") + doc);
        EXPECT_FALSE(Item_InUse(db(), code)) << doc;
        db().execute(QStringLiteral("INSERT INTO %1ITEMS (%1No, %1Date, ItemCode, BranchCode, FinYearCode) "
                                    "VALUES ('1', ?, ?, 1, 1)")
                         .arg(QString::fromLatin1(doc).toUpper()),
                     {QDate(2025, 5, 1), code});
        EXPECT_TRUE(Item_InUse(db(), code)) << doc;
    }
}

TEST_F(ItemStoreTest, DeletingAnItemTakesItsStockRowsAlong) {
    const int keep = insert("KEEP");
    const int gone = insert("GONE");
    for (int code : {keep, gone})
        db().execute("INSERT INTO ITEMSTOCK (ItemCode) VALUES (?)", {code});
    Delete_Item(db(), gone);
    EXPECT_FALSE(Read_Item(db(), gone));
    EXPECT_TRUE(Read_Item(db(), keep));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ITEMSTOCK WHERE ItemCode = ?", {gone}).toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ITEMSTOCK WHERE ItemCode = ?", {keep}).toInt(), 1);
}

TEST_F(ItemStoreTest, ReadGivesBackWhatWasWritten) {
    ItemRecord i = item("R1");
    i.MinimumStock = 2;
    i.MaximumStock = 10;
    i.ItemBatchSerial = 2;
    i.ExpDateRequired = 1;
    db::Transaction tx(db());
    i.ItemCode = Insert_Item(db(), i, 1, false);
    tx.commit();
    const auto back = Read_Item(db(), i.ItemCode);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ItemRefNo, "R1");
    EXPECT_DOUBLE_EQ(back->MaximumStock, 10);
    EXPECT_EQ(back->ItemBatchSerial, 2);
    EXPECT_EQ(back->ExpDateRequired, 1);
    EXPECT_FALSE(Read_Item(db(), 4242));
}

} // namespace
