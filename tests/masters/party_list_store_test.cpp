// The statements of the party price list and discount list editors: what they list, and the
// save of the ticked parties' rows.
#include "masters/PartyListStore.h"
#include "platform/db/DbError.h"
#include "support/TestDb.h"

using namespace quillora;
using namespace quillora::masters;

namespace {

class PartyListStoreTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().execute("INSERT INTO ITEMGROUP (ItemGrCode, ItemGrName, ItemGrRefName) VALUES (1, 'SOAPS', 'SP'), "
                     "(2, 'OILS', 'OL')");
        db().execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, ItemGrCode, ItemMakeCode, ActiveStatus) VALUES "
                     "(1, 'BATH SOAP', 'BS', 1, 1, 1), (2, 'ALOE SOAP', 'AS', 1, 2, 1), (3, 'OLD SOAP', 'OS', 1, 1, 0), "
                     "(4, 'COCONUT OIL', 'CO', 2, 1, 1)");
        db().execute("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, ActiveStatus) VALUES "
                     "(4000001, 'RAVI STORES', 'RAVI', 1), (4000002, 'GONE STORES', 'GONE', 0)");
        db().execute("INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName) VALUES (5000001, 'MILLS', 'MILLS')");
    }
    void save(PartyListKind kind, PartyListSave s) {
        db::Transaction tx(db());
        Save_PartyList(db(), kind, s, gBranch);
        tx.commit();
    }
    // "item=value" of the party's rows, by item.
    QStringList stored(PartyListKind kind, int type, int party) {
        const QString sql = kind == PartyListKind::PriceList
                                ? "SELECT ItemCode, ItemRate FROM ITEMPRICELIST WHERE PartyType=? AND PartyCode=? ORDER BY ItemCode"
                                : "SELECT ItemCode, DiscountPercentage FROM ITEMDISCOUNT WHERE PartyType=? AND PartyCode=? "
                                  "ORDER BY ItemCode";
        QStringList rows;
        for (db::Recordset rs = db().query(sql, {type, party}); !rs.eof(); rs.moveNext())
            rows << QString("%1=%2").arg(rs.getInt(0)).arg(rs.getDouble(1));
        return rows;
    }
    static QStringList codes(const QList<Listed>& rows) {
        QStringList out;
        for (const Listed& r : rows)
            out << QString::number(r.code);
        return out;
    }
    int gBranch = 1;
};

TEST_F(PartyListStoreTest, ListsActiveItemsGroupsAndPartiesNarrowedByTheChoices) {
    EXPECT_EQ(codes(Read_Items(db(), {})), QStringList({"2", "1", "4"})) << "active items by name";
    EXPECT_EQ(codes(Read_Items(db(), {0, 1, 0})), QStringList({"1", "4"})) << "by make";
    EXPECT_EQ(codes(Read_Items(db(), {0, 1, 1})), QStringList({"1"})) << "by make and group";
    EXPECT_EQ(codes(Read_Items(db(), {2, 0, 0})), QStringList({"2"})) << "one item";
    EXPECT_EQ(codes(Read_Groups(db(), 0)), QStringList({"2", "1"}));
    EXPECT_EQ(codes(Read_Groups(db(), 1)), QStringList({"1"}));
    EXPECT_TRUE(codes(Read_Parties(db(), kCustomerParty, 0)).contains("4000001"));
    EXPECT_FALSE(codes(Read_Parties(db(), kCustomerParty, 0)).contains("4000002")) << "inactive parties are not listed";
    EXPECT_EQ(codes(Read_Parties(db(), kCustomerParty, 4000001)), QStringList({"4000001"}));
    EXPECT_TRUE(Read_Parties(db(), kCustomerParty, 4000002).isEmpty());
    EXPECT_EQ(codes(Read_Parties(db(), kSupplierParty, 0)), QStringList({"5000001"}));
}

TEST_F(PartyListStoreTest, ItemWiseSaveKeepsOneRowPerPartyAndItemAndTheFirstBranch) {
    for (PartyListKind kind : {PartyListKind::PriceList, PartyListKind::Discount}) {
        SCOPED_TRACE(kind == PartyListKind::PriceList ? "price list" : "discount");
        gBranch = 1;
        save(kind, {kCustomerParty, true, {{1, {}, {}, 10}, {2, {}, {}, 0}, {4, {}, {}, 12.5}}, {4000001, 20001}, {}});
        EXPECT_EQ(stored(kind, kCustomerParty, 4000001), QStringList({"1=10", "2=0", "4=12.5"}));
        EXPECT_EQ(stored(kind, kCustomerParty, 20001), QStringList({"1=10", "2=0", "4=12.5"}));

        gBranch = 2;
        save(kind, {kCustomerParty, true, {{1, {}, {}, 11}}, {4000001}, {}});
        EXPECT_EQ(stored(kind, kCustomerParty, 4000001), QStringList({"1=11", "2=0", "4=12.5"}))
            << "items the save does not list keep their values";
        const QString table = kind == PartyListKind::PriceList ? "ITEMPRICELIST" : "ITEMDISCOUNT";
        EXPECT_EQ(db().scalar(QString("SELECT BranchCode FROM %1 WHERE PartyCode=4000001 AND ItemCode=1").arg(table))
                      .toInt(),
                  1);
        EXPECT_TRUE(stored(kind, kSupplierParty, 4000001).isEmpty()) << "the same code as a supplier is apart";
    }
}

TEST_F(PartyListStoreTest, RemovedItemsGoAndAReAddedItemIsStoredWithItsNewRate) {
    save(PartyListKind::PriceList, {kCustomerParty, true, {{1, {}, {}, 10}, {2, {}, {}, 20}}, {4000001, 20001}, {}});
    db().execute("DELETE FROM ITEMPRICELIST WHERE PartyCode=20001 AND ItemCode=2");
    save(PartyListKind::PriceList, {kCustomerParty, true, {{1, {}, {}, 15}}, {4000001, 20001}, {2, 1}});
    EXPECT_EQ(stored(PartyListKind::PriceList, kCustomerParty, 4000001), QStringList({"1=15"}));
    EXPECT_EQ(stored(PartyListKind::PriceList, kCustomerParty, 20001), QStringList({"1=15"}));
}

TEST_F(PartyListStoreTest, AGroupLineGivesItsValueToEveryItemOfTheGroup) {
    save(PartyListKind::Discount, {kSupplierParty, true, {{4, {}, {}, 3}}, {5000001}, {}});
    save(PartyListKind::Discount, {kSupplierParty, false, {{1, {}, {}, 10}}, {5000001}, {4}});
    EXPECT_EQ(stored(PartyListKind::Discount, kSupplierParty, 5000001), QStringList({"1=10", "2=10", "3=10", "4=3"}))
        << "inactive items of the group too; nothing is deleted in group mode";
}

TEST_F(PartyListStoreTest, RefusedValues) {
    const QList<Listed> lines{{1, {}, {}, 0}, {2, {}, {}, 100}, {3, {}, {}, 150}, {4, {}, {}, -5}};
    EXPECT_EQ(FirstRefusedLine(PartyListKind::Discount, lines), 2);
    EXPECT_EQ(FirstRefusedLine(PartyListKind::PriceList, lines), 3) << "a rate may be above 100";
    EXPECT_EQ(FirstRefusedLine(PartyListKind::Discount, lines.mid(0, 2)), std::nullopt);
}

TEST_F(PartyListStoreTest, TheRestorePartyAndItsStoredItems) {
    save(PartyListKind::PriceList, {kCustomerParty, true, {{1, {}, {}, 12.5}, {3, {}, {}, 9}}, {4000001}, {}});
    const auto party = Read_RestoreParty(db(), PartyListKind::PriceList, kCustomerParty, 4000001);
    ASSERT_EQ(party.size(), 1);
    EXPECT_EQ(party[0].id, "RAVI");
    EXPECT_EQ(party[0].name, "RAVI STORES");
    EXPECT_TRUE(Read_RestoreParty(db(), PartyListKind::PriceList, kSupplierParty, 4000001).isEmpty());
    EXPECT_TRUE(Read_RestoreParty(db(), PartyListKind::Discount, kCustomerParty, 4000001).isEmpty());
    const auto items = Read_StoredItems(db(), PartyListKind::PriceList, kCustomerParty, 4000001, {});
    ASSERT_EQ(items.size(), 1) << "the inactive item is not listed";
    EXPECT_EQ(items[0].code, 1);
    EXPECT_DOUBLE_EQ(items[0].value, 12.5);
    EXPECT_TRUE(Read_StoredItems(db(), PartyListKind::PriceList, kCustomerParty, 4000001, {0, 2, 0}).isEmpty());
}

} // namespace
