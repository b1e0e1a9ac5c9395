#include "core/DateChecks.h"
#include "support/TestDb.h"

#include <QDateEdit>

using namespace quillora;
using namespace Public_Dec;

namespace {

class DateChecksTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        gFinYearStartDate = QDate(2026, 4, 1);
        gFinYearEndDate = QDate(2027, 3, 31);
        gFinYearClosed = false;
    }
    void setDayOver(const QVariant& day) {
        db().execute(QStringLiteral("UPDATE CODINGTRANS SET DayOver = ?"), {day});
    }
};

TEST_F(DateChecksTest, FinancialYearRangeHasBothEndsInside) {
    const struct {
        QDate date;
        bool inside;
    } cases[] = {{{2026, 4, 1}, true}, {{2027, 3, 31}, true}, {{2026, 3, 31}, false}, {{2027, 4, 1}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(chkDateFinYearRange(c.date), c.inside) << c.date.toString().toStdString();
    QDateEdit field(QDate(2026, 9, 15));
    EXPECT_TRUE(chkDateFinYearRange(&field));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(DateChecksTest, AClosedYearSaysSoOnlyForItsOwnDates) {
    gFinYearClosed = true;
    EXPECT_FALSE(chkDateFinYearRange(QDate(2026, 3, 31)));
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_FALSE(chkDateFinYearRange(QDate(2026, 5, 1)));
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("This Financial Year already closed"));
    EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Financial Year Closed"));
    EXPECT_EQ(prompts.messages[0].icon, ui::Icon::Critical);
}

TEST_F(DateChecksTest, DayOverAllowsOnlyTheDayAfterTheLastClosedDay) {
    gDayOverProcessYN = true;
    ASSERT_GT(db().scalar(QStringLiteral("SELECT COUNT(*) FROM CODINGTRANS")).toInt(), 0);
    setDayOver(QDate(2027, 3, 10));
    const struct {
        QDate date;
        bool allowed;
        const char* message;
    } cases[] = {
        {{2027, 3, 11}, true, nullptr},
        {{2027, 3, 10}, false, "Day Over Process completed"},
        {{2027, 2, 1}, false, "Day Over Process completed"},
        {{2027, 3, 12}, false, "Day Over Process not completed"},
    };
    for (const auto& c : cases) {
        prompts.messages.clear();
        EXPECT_EQ(ChkDayOver(c.date), c.allowed) << c.date.toString().toStdString();
        if (c.message) {
            ASSERT_EQ(prompts.messages.size(), 1);
            EXPECT_EQ(prompts.messages[0].text, QString::fromLatin1(c.message));
            EXPECT_EQ(prompts.messages[0].title, QStringLiteral("Quillora_ZR"));
        } else {
            EXPECT_TRUE(prompts.messages.isEmpty());
        }
    }
}

// The day close is that of the branch and year signed in, not of another branch.
TEST_F(DateChecksTest, DayOverReadsTheSignedInBranchAndYear) {
    gDayOverProcessYN = true;
    setDayOver(QDate(2027, 3, 10));
    db().execute(QStringLiteral("INSERT INTO CODINGTRANS (BranchCode, FinYearCode, DayOver) VALUES (0, 1, ?)"),
                 {QDate(2027, 6, 30)});
    EXPECT_TRUE(ChkDayOver(QDate(2027, 3, 11)));
    gBranchCode = 0;
    EXPECT_FALSE(ChkDayOver(QDate(2027, 3, 11)));
    EXPECT_TRUE(ChkDayOver(QDate(2027, 7, 1)));
}

TEST_F(DateChecksTest, DayOverOffOrNoNumberingRow) {
    gDayOverProcessYN = false;
    db().execute(QStringLiteral("DELETE FROM CODINGTRANS"));
    EXPECT_TRUE(ChkDayOver(QDate(2000, 1, 1)));
    gDayOverProcessYN = true;
    EXPECT_FALSE(ChkDayOver(QDate(2027, 3, 11)));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

} // namespace
