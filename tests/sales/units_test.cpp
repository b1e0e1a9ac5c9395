// Quantities in main.sub notation: whole main units, a point and a count of sub units.
#include "core/Formatting.h"
#include "sales/common/modSales.h"
#include "support/TestDb.h"

using namespace quillora;
using namespace Public_Dec;

namespace {

class UnitsTest : public test::DbTest {
protected:
    // The failures logged under the module for `procedure`.
    int logged(const char* procedure) {
        return db().scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'modSales' AND ModuleName = ?",
                           {QString(procedure)})
            .toInt();
    }
};

TEST_F(UnitsTest, ATypedQuantityIsNormalisedIntoMainAndSubUnits) {
    const struct {
        const char* in;
        short factor;
        const char* out;
        double value;
    } cases[] = {
        {"0.27", 12, "2.03", 2.03},   {"3.15", 12, "4.03", 4.03},      {"0.24", 12, "2", 2},
        {"0.5", 12, "0.05", 0.05},    {"3.5", 12, "3.05", 3.05},       {"2.9", 5, "3.4", 3.4},
        {"3.5", 100, "3.05", 3.05},   {"3.50", 100, "3.50", 3.5},      {"0.250", 100, "2.50", 2.5},
        {"0.25", 10, "2.5", 2.5},     {"0.1500", 1000, "1.500", 1.5},  {"5", 12, "5", 5},
        {"7.", 12, "7", 7},           {"0.11", 12, "0.11", 0.11},      {"0.10", 12, "0.10", 0.1},
        {"0.13", 60, "0.13", 0.13},   {"0.75", 60, "1.15", 1.15},      {"0.9", 500, "0.009", 0.009},
        // nothing to convert: the text stays as it was
        {"0", 12, "0", 0},            {"-3.15", 12, "-3.15", -3.15},   {"3.15", 1, "3.15", 3.15},
        {"3.15", 0, "3.15", 3.15},    {"abc", 12, "abc", 0},
    };
    for (const auto& c : cases) {
        QString text = c.in;
        EXPECT_DOUBLE_EQ(modSales::CONVERT_TO_UOM(text, c.factor), c.value) << c.in << " of " << c.factor;
        EXPECT_EQ(text, QString(c.out)) << c.in << " of " << c.factor;
    }
    EXPECT_EQ(logged("CONVERT_TO_UOM"), 0);
}

TEST_F(UnitsTest, SubDigitsThatAreNoCountAreLoggedAndLeaveTheText) {
    for (const char* in : {"3.5x", "3.5.2", "0.99999999999", "3.-5"}) {
        QString text = in;
        EXPECT_EQ(modSales::CONVERT_TO_UOM(text, 12), 0) << in;
        EXPECT_EQ(text, QString(in));
    }
    EXPECT_GE(logged("CONVERT_TO_UOM"), 1);
}

TEST_F(UnitsTest, AValueCountsItsSubUnitsThroughTheQuantityFormat) {
    const struct {
        double value;
        short factor;
        const char* format;
        double count;
    } cases[] = {
        {2.03, 12, "0.00", 27},   {4.1, 12, "0.00", 58},     {3, 12, "0.00", 36},      {3.15, 12, "0.00", 51},
        {2.5, 100, "0.00", 250},  {2.5, 10, "0.0", 25},      {1.5, 1000, "0.000", 1500}, {7.25, 0, "0.00", 7.25},
        {7.25, -1, "0.00", 7.25}, {3.5, 1, "0.00", 53}, // a factor of 1 still counts
        {-0.05, 12, "0.00", -5},  {-2.03, 12, "0.00", -27},
        // a value held just below what it shows counts as shown
        {2.9999999999999996, 12, "0.00", 36}, {3.0499999999999998, 12, "0.00", 41},
    };
    for (const auto& c : cases) {
        gstrQtyFormat = c.format;
        EXPECT_DOUBLE_EQ(modSales::CONVERT_TO_SUBUOM(c.value, c.factor), c.count)
            << c.value << " of " << c.factor << " as " << c.format;
    }
    gstrQtyFormat = "0.00000";
    EXPECT_EQ(modSales::CONVERT_TO_SUBUOM(1.99999, 12), 0) << "sub digits beyond a 16-bit count";
    EXPECT_EQ(logged("CONVERT_TO_SUBUOM"), 1);
}

// What the windows do with a count of sub units: written "0." and the count, normalised, shown
// in the item's format and counted again.
TEST_F(UnitsTest, ACountOfSubUnitsSurvivesTheRoundTrip) {
    for (short factor : {5, 10, 12, 60, 100, 1000}) {
        gstrQtyFormat = Make_Digits(short(QString::number(factor - 1).size()));
        for (int n = 0; n <= 3 * factor; ++n) {
            QString text = "0." + QString::number(n);
            const double value = modSales::CONVERT_TO_UOM(text, factor);
            ASSERT_EQ(modSales::CONVERT_TO_SUBUOM(value, factor), n)
                << n << " of " << factor << " via " << text.toStdString();
        }
    }
}

TEST_F(UnitsTest, PutZeroPadsWithZeros) {
    EXPECT_EQ(modSales::Put_Zero(0), "");
    EXPECT_EQ(modSales::Put_Zero(3), "000");
    EXPECT_EQ(modSales::Put_Zero(-1), "");
    EXPECT_EQ(logged("Put_Zero"), 1);
}

} // namespace
