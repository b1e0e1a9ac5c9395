#include "sales/common/modSales.h"
#include "support/TestDb.h"

using namespace quillora;

namespace {

class SalesRightsTest : public test::DbTest {};

TEST_F(SalesRightsTest, EachKindReadsItsOwnColumn) {
    db().execute(QStringLiteral("INSERT INTO SALESENTRYRIGHTS (UserCode, RateChange, SalesDiscount, CreditSales, "
                                "ItemDiscount, SalesEntryDelete, SalesEntryUpdate) VALUES (5, 1, 0, 2, 0, 1, 0)"));
    const bool expected[] = {true, false, true, false, true, false};
    for (int kind = 1; kind <= 6; ++kind)
        EXPECT_EQ(modSales::Is_Allowed(kind, 5), expected[kind - 1]) << kind;
    // no rights row, or a kind that names no right
    EXPECT_FALSE(modSales::Is_Allowed(1, 6));
    EXPECT_FALSE(modSales::Is_Allowed(0, 5));
    EXPECT_FALSE(modSales::Is_Allowed(7, 5));
}

} // namespace
