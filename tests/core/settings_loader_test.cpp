#include "support/TestDb.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

using namespace quillora;
using namespace Public_Dec;

namespace {

class SettingsLoaderTest : public test::DbTest {
protected:
    void set(const QString& assignments) {
        db().execute(QStringLiteral("UPDATE CONTROLS SET ") + assignments);
    }
};

TEST_F(SettingsLoaderTest, ConversionsOfTheRow) {
    set(QStringLiteral("ProcessType = 2, BillEntryQuickMode = 1, CounterYN = 1, PurchaseOrderEntryYN = 1, "
                       "PageLength = 0, EjectLength = -3, SlNoColWidth = 7, RefNo = '', InvoiceHeading = 'TAX INVOICE', "
                       "EntryPrintType = 0, DoubleColumnPrint = 1, SalesNumberGeneration = 3, InvoiceYN = 1"));
    Initial_Settings();
    EXPECT_FALSE(gSingleUserYN) << "2 is a multi-user installation";
    EXPECT_TRUE(gPOSModeYN);
    EXPECT_TRUE(gCounterYN);
    EXPECT_TRUE(gNegativeStockYN);
    EXPECT_EQ(gPageLength, 50);
    EXPECT_EQ(gEjectLength, 0);
    EXPECT_EQ(gSlNoColWidth, 7);
    EXPECT_EQ(gBatchNoLabel, QStringLiteral("Batch No"));
    EXPECT_EQ(gInvoiceHeading, QStringLiteral("TAX INVOICE"));
    EXPECT_EQ(gEntryPrintType, 0);
    EXPECT_EQ(gPrintWidth, 128);
    EXPECT_EQ(gSalesNumberGeneration, 3);
    EXPECT_EQ(gSalesPrintType, 1);
    EXPECT_TRUE(gStockCheckingYN);
    EXPECT_TRUE(gGodownYN);

    set(QStringLiteral("CounterYN = 2, RefNo = '   ', DoubleColumnPrint = 0"));
    Initial_Settings();
    EXPECT_FALSE(gCounterYN) << "only 1 is on";
    EXPECT_EQ(gBatchNoLabel, QStringLiteral("   "));
    EXPECT_EQ(gPrintWidth, 78);
}

TEST_F(SettingsLoaderTest, UnreadableColumnLeavesEverySettingAsItWas) {
    set(QStringLiteral("CounterYN = 1, PageLength = 40"));
    Initial_Settings();
    set(QStringLiteral("CounterYN = 0, PageLength = 30, LinesBetweenBills = 70000"));
    Initial_Settings();
    EXPECT_TRUE(gCounterYN);
    EXPECT_EQ(gPageLength, 40);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ModuleName FROM ERRENTRY WHERE FormName = 'Public_Dec'")).toString(),
              QStringLiteral("Initial_Settings"));
}

TEST_F(SettingsLoaderTest, NoRowKeepsTheFieldsAndStillSetsTheConstants) {
    set(QStringLiteral("CounterYN = 1"));
    Initial_Settings();
    db().execute(QStringLiteral("DELETE FROM CONTROLS"));
    gPrintWidth = 0;
    Initial_Settings();
    EXPECT_TRUE(gCounterYN);
    EXPECT_EQ(gPrintWidth, 78);
}

TEST_F(SettingsLoaderTest, DefaultGodownOfTheCurrentBranch) {
    db().execute(QStringLiteral("UPDATE BRANCHMASTER SET DefaultGodownCode = 4 WHERE BranchCode = 1"));
    Initial_Settings();
    EXPECT_EQ(gDefaultGodownCode, 4);
    gBranchCode = 99; // a branch without a row
    Initial_Settings();
    EXPECT_EQ(gDefaultGodownCode, 0);
}

TEST_F(SettingsLoaderTest, RestrictedUserLosesTheMainMenus) {
    QMainWindow main;
    auto* masters = main.menuBar()->addMenu(QStringLiteral("Masters"));
    masters->setObjectName(QStringLiteral("mnuMasters"));
    auto* tb = main.addToolBar(QStringLiteral("Transactions"));
    tb->setObjectName(QStringLiteral("tbTransaction"));
    for (int i = 1; i <= 6; ++i)
        tb->addAction(QString::number(i));
    gMainForm = &main;
    gUserType = 3;
    Initial_Settings();
    EXPECT_FALSE(masters->isEnabled());
    EXPECT_FALSE(tb->actions()[0]->isEnabled());
    EXPECT_TRUE(tb->actions()[1]->isEnabled()) << "button 2 keeps its state";
    EXPECT_FALSE(tb->actions()[5]->isEnabled());
    gMainForm = nullptr;
}

} // namespace
