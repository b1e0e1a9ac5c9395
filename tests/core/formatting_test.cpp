#include "core/Formatting.h"

#include <gtest/gtest.h>

using namespace quillora;

namespace {

TEST(Formatting, MakeDigitsBuildsThePatternOfACountOfDecimals) {
    const struct {
        short digits;
        const char* pattern;
    } cases[] = {{-3, "0"}, {0, "0"}, {1, "0.0"}, {2, "0.00"}, {4, "0.0000"}};
    for (const auto& c : cases)
        EXPECT_EQ(Public_Dec::Make_Digits(c.digits), QString(c.pattern)) << c.digits;
}

TEST(Formatting, ANumberTakesThePatternsDecimalsWithHalvesAwayFromZero) {
    const struct {
        double value;
        const char* pattern;
        const char* shown;
    } cases[] = {
        {5, "0.00", "5.00"},      {2.03, "0.00", "2.03"},    {2.5, "0", "3"},          {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},  {2.675, "0.00", "2.68"},   {1.005, "0.00", "1.01"},  {2.9999, "0.00", "3.00"},
        {-0.001, "0.00", "0.00"}, {1234567.891, "0.0", "1234567.9"}, {1.5, "0.000", "1.500"},
        {5.5, "", "5.5"},         {5, "", "5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern), QString(c.shown)) << c.value << " " << c.pattern;
}

TEST(Formatting, TheLeadingNumberOfAText) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5}, {"  3.15 ", 3.15}, {"1.2.3", 1.2}, {"7.", 7},     {"-0.05", -0.05}, {"+4", 4},
        {"12abc", 12},  {"abc", 0},        {"", 0},        {".", 0},      {"-", 0},         {"1e-05", 1e-05},
        {"2E3x", 2000}, {"1e", 1},         {"3e+", 3},     {"1,5", 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
}

} // namespace
