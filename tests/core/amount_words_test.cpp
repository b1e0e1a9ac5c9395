#include "core/Formatting.h"
#include "platform/ui/ScriptedPrompts.h"

#include <gtest/gtest.h>

using namespace Public_Dec;

namespace {

TEST(AmountInWords, WorkedAmounts) {
    const struct {
        double amount;
        const char* words;
    } cases[] = {
        {0, " Only"},
        {0.75, "& Ps. Seventy Five Only"},
        {1, "One Only"},
        {15.50, "Fifteen & Ps. Fifty Only"},
        {105, "One  Hundred Five Only"},
        {1234.56, "One Thousand Two  Hundred Thirty Four & Ps. Fifty Six Only"},
        {100000, "One Lac Only"},
        {250000, "Two Lacs Fifty Thousand Only"},
        {10000000, "One Crore Only"},
        {20000000, "Two Crores Only"},
        {11019, "Eleven Thousand Nineteen Only"},
        {30, "Thirty Only"},
        {2.675, "Two & Ps. Sixty Eight Only"}, // rounded to paise first
        {999999999.99,
         "Ninety Nine Crores Ninety Nine Lacs Ninety Nine Thousand Nine  Hundred Ninety Nine & Ps. Ninety Nine Only"},
    };
    quillora::ui::ScriptedPrompts prompts;
    for (const auto& c : cases)
        EXPECT_EQ(NtoW(c.amount), QString::fromLatin1(c.words)) << c.amount;
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST(AmountInWords, ANegativeAmountKeepsItsSign) {
    quillora::ui::ScriptedPrompts prompts;
    EXPECT_EQ(NtoW(-1234.56), QStringLiteral("Minus One Thousand Two  Hundred Thirty Four & Ps. Fifty Six Only"));
    EXPECT_EQ(NtoW(-0.75), QStringLiteral("Minus & Ps. Seventy Five Only"));
    EXPECT_EQ(NtoW(-0.001), QStringLiteral(" Only")); // rounds to nothing: no sign to keep
}

TEST(AmountInWords, TooLargeAnAmountIsRefusedWithAMessage) {
    quillora::ui::ScriptedPrompts prompts;
    for (double amount : {999999999.995, 1000000000.0, -1000000000.0}) {
        EXPECT_EQ(NtoW(amount), QString()) << amount;
    }
    ASSERT_EQ(prompts.messages.size(), 3);
    EXPECT_EQ(prompts.messages[0].text,
              QStringLiteral("Helo the Computer is not able to understand what number you are giving!"));
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Quillora_ZR"));
    EXPECT_EQ(prompts.messages[0].icon, quillora::ui::Icon::None);
}

} // namespace
