// The godown and loadman masters driven as the operator does.
#include "platform/ui/ListView.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/frmGodown.h"
#include "sales/common/frmLoadMan.h"
#include "support/TestDb.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace quillora;
using namespace Public_Dec;
using ui::Answer;

namespace {

class GodownLoadmanTest : public test::DbTest {
protected:
    void TearDown() override {
        for (const char* name : {"frmGodown", "frmLoadMan"})
            if (QWidget* open = ui::WindowRegistry::find(QLatin1String(name))) {
                ui::WindowRegistry::forget(open);
                delete open;
            }
        DbTest::TearDown();
    }
    int count(const QString& sql, const db::Params& params = {}) { return db().scalar(sql, params).toInt(); }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
};

TEST_F(GodownLoadmanTest, AGodownABranchWorksWithStays) {
    auto& w = ui::WindowRegistry::single<frmGodown>();
    gbooMasterAdded = false;
    for (auto [id, name] : {std::pair{"MAIN", "MAIN STORE"}, std::pair{"BACK", "BACK ROOM"}}) {
        w.idBox->setText(id);
        w.nameBox->setText(name);
        w.btnSave_Click();
        EXPECT_EQ(lastMessage(), "Successfully Saved");
    }
    EXPECT_TRUE(gbooMasterAdded) << "an opener gets the new godown back";
    EXPECT_EQ(glngNewMasterCode, 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM GODOWNMASTER WHERE UserCode=? AND Branchcode=?", {gUserCode, gBranchCode}),
              2);

    // The branch's default godown and a godown listed for a branch are in use, as a stock row is.
    db().execute("UPDATE BRANCHMASTER SET DefaultGodownCode = 1 WHERE BranchCode = 1");
    db().execute("INSERT INTO BRANCHGODOWNS (BranchCode, GodownCode) VALUES (1, 2)");
    for (const char* id : {"MAIN", "BACK"}) {
        SCOPED_TRACE(id);
        w.idBox->setText(id);
        w.idBox_LostFocus();
        ASSERT_NE(w.currentCode(), 0);
        w.btnRemove_Click();
        EXPECT_EQ(lastMessage(), "Cannot Remove This RsGodown. Because it contains one or more of your Entries!");
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM GODOWNMASTER"), 2);

    db().execute("DELETE FROM BRANCHGODOWNS");
    prompts.answerNext(Answer::Yes);
    w.btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Successfully Removed");
    EXPECT_EQ(count("SELECT COUNT(*) FROM GODOWNMASTER"), 1);
    EXPECT_EQ(w.list->count(), 1);
    EXPECT_EQ(w.list->ListItems(1)->Text(), "1");
}

TEST_F(GodownLoadmanTest, LoadmanNamesStayUniqueAndUsedLoadmenStay) {
    db().execute("INSERT INTO LOADMAN (LoadManCode, LoadManName) VALUES (0, 'DEFAULT')");
    auto& w = ui::WindowRegistry::single<frmLoadMan>();
    for (const char* name : {"RAJU", "SELVAM"}) {
        w.btnNew_Click();
        w.cmbLoadManName->setEditText(QLatin1String(name));
        w.btnSave_Click();
        EXPECT_EQ(lastMessage(), "Load Man Name Added!");
    }
    EXPECT_EQ(count("SELECT LoadMan FROM CODING"), 2);

    // SELVAM picked and renamed to RAJU: refused.
    const int at = w.cmbLoadManName->findText("SELVAM");
    w.cmbLoadManName->setCurrentIndex(at);
    w.cmbLoadManName_Click(at);
    EXPECT_EQ(w.currentCode(), 2);
    w.cmbLoadManName->setEditText("raju");
    w.btnSave_Click();
    EXPECT_EQ(lastMessage(), "Load Man Name Already Exist");
    EXPECT_EQ(db().scalar("SELECT LoadManName FROM LOADMAN WHERE LoadManCode=2").toString(), "SELVAM");

    w.cmbLoadManName->setEditText("DEFAULT");
    w.btnRemove_Click();
    EXPECT_EQ(lastMessage(), "This Is Default LoadMan And Cannot Be Remove");

    // Named on a delivery challan: it stays.
    db().execute("INSERT INTO DC (DCNo, DCDate, FinYearCode, BranchCode, LoadMan) VALUES ('1', ?, 1, 1, 1)",
                 {QDate::currentDate()});
    w.cmbLoadManName->setEditText("RAJU");
    w.btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Cann't Be Removed Since Its Exist In Some Entries");
    w.cmbLoadManName->setEditText("SELVAM");
    prompts.answerNext(Answer::Yes);
    w.btnRemove_Click();
    EXPECT_EQ(lastMessage(), "LoadMan Removed!!");
    EXPECT_EQ(count("SELECT COUNT(*) FROM LOADMAN"), 2);
}

} // namespace
