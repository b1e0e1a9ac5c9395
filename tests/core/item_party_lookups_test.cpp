#include "core/Lookups.h"
#include "support/TestDb.h"

#include <optional>

using namespace quillora;
using namespace Public_Dec;

namespace {

class ItemPartyLookupsTest : public test::DbTest {};

TEST_F(ItemPartyLookupsTest, ItemFlagsByBatchSerialAndFlags) {
    db().execute(QStringLiteral(
        "INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, ItemBatchSerial, ExpDateRequired, StockRequired, "
        "FormatDigits, SubQuantity) VALUES (1, 'A', 'A', 2, 0, 1, 3, 12), (2, 'B', 'B', 1, 1, 0, 0, 1), "
        "(3, 'C', 'C', 3, 2, 2, 2, 0)"));
    const struct {
        int item;
        bool serial, batch, expiry, stock;
        short digits;
    } cases[] = {
        {1, true, false, false, true, 3},
        {2, false, true, true, false, 0},
        {3, false, false, false, false, 2},
        {99, false, false, false, false, 0}, // no such item
    };
    // The same answers whether each look-up reads its column or the item's row is read once.
    for (const bool once : {false, true}) {
        std::optional<ItemFactsOnce> scope;
        if (once)
            scope.emplace();
        for (const auto& c : cases) {
            EXPECT_EQ(IsSerialNoRequired(c.item), c.serial) << c.item << " once " << once;
            EXPECT_EQ(IsBatchNoRequired(c.item), c.batch) << c.item << " once " << once;
            EXPECT_EQ(IsExpiryDateRequired(c.item), c.expiry) << c.item << " once " << once;
            EXPECT_EQ(IsStockRequired(c.item), c.stock) << c.item << " once " << once;
            EXPECT_EQ(Get_FormatDigits(c.item), c.digits) << c.item;
            EXPECT_FALSE(IsRateTax(c.item, true));
        }

        EXPECT_TRUE(Is_SubQty(1));
        EXPECT_EQ(gintSubQuantity, 12);
        EXPECT_EQ(gstrQtyFormat, QStringLiteral("0.000"));
        EXPECT_TRUE(gbooSubQty);
        EXPECT_FALSE(Is_SubQty(2));
        EXPECT_EQ(gintSubQuantity, 1);
        EXPECT_FALSE(gbooSubQty);
        EXPECT_FALSE(Is_SubQty(99));
        EXPECT_EQ(gintFormatDigits, 0);
        EXPECT_EQ(gstrQtyFormat, QStringLiteral("0"));
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ERRENTRY")).toInt(), 0);
}

// A keyed line's handling reads its item once; once it is over, a changed item master is read anew.
TEST_F(ItemPartyLookupsTest, ItemReadOnceUntilTheOutermostScopeEnds) {
    db().execute(QStringLiteral("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, StockRequired, SubQuantity)"
                                " VALUES (1, 'A', 'A', 1, 12)"));
    {
        const ItemFactsOnce line;
        EXPECT_TRUE(Is_SubQty(1));
        {
            const ItemFactsOnce step;
            db().execute(QStringLiteral("UPDATE ITEM SET SubQuantity = 1, StockRequired = 0 WHERE ItemCode = 1"));
            EXPECT_TRUE(Is_SubQty(1));
            EXPECT_TRUE(IsStockRequired(1));
        }
        EXPECT_TRUE(IsStockRequired(1));
    }
    EXPECT_FALSE(Is_SubQty(1));
    EXPECT_FALSE(IsStockRequired(1));
}

TEST_F(ItemPartyLookupsTest, TaxRateNetOfTax) {
    EXPECT_NEAR(Get_TaxRate(105, 5, 10, 2, 1, false), 100, 1e-9);
    EXPECT_NEAR(Get_TaxRate(115.3, 5, 10, 2, 1, true), 100, 1e-9);
    EXPECT_DOUBLE_EQ(Get_TaxRate(42.5, 0, 0, 0, 0, false), 42.5);
    db().execute(QStringLiteral("INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, TaxPercentage) VALUES (4, 'V5', 'VAT 5', 5.5)"));
    EXPECT_DOUBLE_EQ(Get_TaxPercentage(4), 5.5);
    EXPECT_DOUBLE_EQ(Get_TaxPercentage(44), 0);
}

TEST_F(ItemPartyLookupsTest, CustomerCompanyStateAndFont) {
    db().execute(QStringLiteral("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, TaxType, CustState) "
                                "VALUES (4000009, 'X', 'X', 2, 33)"));
    EXPECT_EQ(Get_CustomerTax(4000009), 2);
    EXPECT_EQ(modGenCoding::Get_CustStateCode(4000009), 33);
    EXPECT_EQ(Get_CustomerTax(4999999), 0);
    EXPECT_EQ(modGenCoding::Get_CustStateCode(4999999), 0);

    db().execute(QStringLiteral("UPDATE COMPANY SET StateCode = 33"));
    EXPECT_EQ(modGenCoding::Get_CoStateCode(), 33);
    EXPECT_EQ(Get_RegionalFontName(), QStringLiteral("Verdana")); // no state row
    db().execute(QStringLiteral("INSERT INTO STATEMASTER (StateCode, StateName, RegionalFontName) VALUES (33, 'S', '  ')"));
    EXPECT_EQ(Get_RegionalFontName(), QStringLiteral("Verdana")); // blank name
    db().execute(QStringLiteral("UPDATE STATEMASTER SET RegionalFontName = 'Latha'"));
    EXPECT_EQ(Get_RegionalFontName(), QStringLiteral("Latha"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ERRENTRY")).toInt(), 0);
}

TEST_F(ItemPartyLookupsTest, NextGodownCode) {
    db().execute(QStringLiteral("DELETE FROM GODOWNMASTER"));
    EXPECT_EQ(Godown_Add(), 1);
    EXPECT_EQ(glngNewCode, 1);
    for (int code = 1; code <= 7; ++code)
        db().execute(QStringLiteral("INSERT INTO GODOWNMASTER (GodownCode, GodownName) VALUES (?, 'G')"), {code});
    EXPECT_EQ(Godown_Add(), 8);
    EXPECT_EQ(glngNewCode, 8);
}

} // namespace
