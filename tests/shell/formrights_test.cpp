#include "shell/frmFormRights.h"
#include "shell/frmSearch.h"

#include "platform/ui/FlexGrid.h"
#include "support/TestDb.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace quillora;
using namespace Public_Dec;
using ui::Answer;

namespace {

const QColor kGreen(192, 255, 192);
const QColor kOrange(255, 128, 0);

// Two registered windows and a clerk (user code 2) whose rights are edited.
class FormRightsTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().execute(QStringLiteral("INSERT INTO FORMMASTER (FormCode, FormName, FormDescription) VALUES "
                                    "(1, 'frmProductNormal', 'Item Master'), (2, 'frmCustomer', 'Customer')"));
        db().execute(QStringLiteral("INSERT INTO USERMASTER (UserCode, UserName, LoginName, UserType) "
                                    "VALUES (2, 'Counter Clerk', 'clerk', 2)"));
        w = new frmFormRights;
        w->show();
    }
    void TearDown() override {
        delete w;
        DbTest::TearDown();
    }

    // F2 in the user box; the operator picks the user of that UserName.
    void chooseUser(const QString& userName) {
        prompts.onNextDialog([userName](QDialog& d) {
            auto& search = static_cast<frmSearch&>(d);
            search.txtId->setText(userName);
            search.txtID_KeyDown(Qt::Key_F2);
            search.cmdOk_Click();
            return d.result();
        });
        QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
        QCoreApplication::sendEvent(w->txtUserId, &f2);
    }

    // The operator moves onto a cell (a click or an arrow key).
    void enter(int row, int col) { w->grdAllForms->setCurrentCell(row - w->grdAllForms->FixedRows(), col); }

    QColor colour(int row, int col) {
        return w->grdAllForms->item(row - w->grdAllForms->FixedRows(), col)->background().color();
    }

    QStringList rights(int userCode) {
        QStringList rows;
        for (auto rs = db().query(QStringLiteral("SELECT DataFormName, DataAccess, DataSave, DataUpdate, DataDelete, "
                                                 "DataPreview, DataAuthorise FROM FORMRIGHTS WHERE UserCode=? "
                                                 "ORDER BY FormCode"),
                                  {userCode});
             !rs.eof(); rs.moveNext()) {
            QStringList values;
            for (int i = 0; i < rs.fieldCount(); ++i)
                values << rs.getString(i);
            rows << values.join(' ');
        }
        return rows;
    }

    frmFormRights* w = nullptr;
};

TEST_F(FormRightsTest, TheOperatorsMovesFlipCellsAndSaveWritesEveryWindow) {
    ASSERT_EQ(w->grdAllForms->Rows(), 3); // ordered by description
    EXPECT_EQ(w->grdAllForms->TextMatrix(1, 4), "Customer");
    EXPECT_EQ(w->grdAllForms->TextMatrix(2, 4), "Item Master");
    EXPECT_EQ(w->windowTitle(), "User Form  Rights");

    chooseUser(QStringLiteral("counter"));
    EXPECT_EQ(w->userCode(), 2);
    EXPECT_EQ(w->txtUserId->text(), "Counter Clerk");
    EXPECT_EQ(w->txtUserName->text(), "clerk");
    EXPECT_EQ(w->windowTitle(), "User Form  Rights"); // no saved rights: the mode stays

    enter(1, 5); // Customer: Access
    enter(1, 6); // Save
    enter(1, 5); // back onto Access: refused again
    EXPECT_EQ(w->grdAllForms->TextMatrix(1, 5), "0");
    EXPECT_EQ(colour(1, 5), kOrange);
    EXPECT_EQ(w->grdAllForms->TextMatrix(1, 6), "1");
    EXPECT_EQ(colour(1, 6), kGreen);
    enter(2, 4); // the description column flips nothing
    EXPECT_EQ(w->grdAllForms->TextMatrix(2, 4), "Item Master");

    w->cmdSave_Click();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, "Save Successfully");
    EXPECT_EQ(prompts.messages[0].title, "User Form  Rights");
    EXPECT_EQ(rights(2), (QStringList{"frmProductNormal 0 0 0 0 0 0", "frmCustomer 0 1 0 0 0 0"}));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmFormRights' AND "
                                         "UserAction=2 AND RefNumber='2'"))
                  .toInt(),
              1);
    // New mode, every cell empty, no user chosen.
    EXPECT_EQ(w->windowTitle(), "User Form  Rights-New Mode");
    EXPECT_EQ(w->userCode(), 0);
    EXPECT_EQ(w->txtUserId->text(), "");
    EXPECT_EQ(w->grdAllForms->TextMatrix(1, 6), "");

    // The saved rows are what the rights check of the clerk reads.
    gUserCode = 2;
    EXPECT_TRUE(Get_UserRights(QStringLiteral("frmCustomer"), 2));
    EXPECT_FALSE(Get_UserRights(QStringLiteral("frmCustomer"), 1));
}

TEST_F(FormRightsTest, SavedRightsComeBackInEditModeAndADoubleClickSetsAColumn) {
    db().execute(QStringLiteral("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName, DataAccess, DataSave, "
                                "DataAuthorise) VALUES (2, 1, 'frmProductNormal', 1, 0, 1), "
                                "(2, 2, 'frmCustomer', 0, 0, 0)"));
    chooseUser(QStringLiteral("Counter Clerk"));
    EXPECT_EQ(w->windowTitle(), "User Form  Rights-Edit Mode");
    EXPECT_EQ(w->cmdSave->text(), "&Update");
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    // Row 2 is the item master; loading flips nothing.
    EXPECT_EQ(w->grdAllForms->TextMatrix(2, 5), "1");
    EXPECT_EQ(colour(2, 5), kGreen);
    EXPECT_EQ(w->grdAllForms->TextMatrix(2, 6), "0");
    EXPECT_EQ(colour(2, 6), kOrange);
    EXPECT_EQ(w->grdAllForms->TextMatrix(2, 16), "1");
    EXPECT_EQ(w->grdAllForms->TextMatrix(1, 16), "0");

    // The first click flips row 1's cell to "1"; the double-click then refuses the whole column.
    enter(1, 7);
    w->grdAllForms_DblClick();
    EXPECT_EQ(w->grdAllForms->TextMatrix(1, 7), "0");
    EXPECT_EQ(w->grdAllForms->TextMatrix(2, 7), "0");
    EXPECT_EQ(colour(2, 7), kOrange);
    w->grdAllForms_DblClick();
    EXPECT_EQ(w->grdAllForms->TextMatrix(2, 7), "1");
    EXPECT_EQ(colour(2, 7), kGreen);

    w->cmdSave_Click();
    EXPECT_EQ(rights(2), (QStringList{"frmProductNormal 1 0 1 0 0 1", "frmCustomer 0 0 1 0 0 0"}));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmFormRights' AND "
                                         "UserAction=3"))
                  .toInt(),
              1);

    chooseUser(QStringLiteral("Counter Clerk"));
    prompts.answerNext(Answer::Yes);
    w->cmdDelete_Click();
    EXPECT_EQ(prompts.messages.last().text, "Delete sucessfully");
    EXPECT_TRUE(rights(2).isEmpty());
    EXPECT_EQ(w->windowTitle(), "User Form  Rights-New Mode");
    EXPECT_FALSE(w->cmdDelete->isEnabled());
}

TEST_F(FormRightsTest, OnlyTheAdministratorChangesRights) {
    db().execute(QStringLiteral("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName, DataAccess) "
                                "VALUES (2, 2, 'frmCustomer', 1)"));
    chooseUser(QStringLiteral("Counter Clerk"));
    // A user of type 1 who is not the administrator.
    gUserCode = 2;
    gUserType = 1;
    enter(1, 5);
    w->cmdSave_Click();
    w->cmdDelete_Click();
    ASSERT_EQ(prompts.messages.size(), 2);
    EXPECT_EQ(prompts.messages[0].text, "Only the Administrator can change User Rights");
    EXPECT_EQ(prompts.messages[1].text, "Only the Administrator can change User Rights");
    EXPECT_EQ(rights(2), QStringList{"frmCustomer 1 0 0 0 0 0"});
}

TEST_F(FormRightsTest, ASaveThatWritesNothingOrFailsKeepsTheOldRights) {
    db().execute(QStringLiteral("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName, DataAccess) "
                                "VALUES (2, 2, 'frmCustomer', 1)"));
    const QStringList before = rights(2);

    // Nothing chosen.
    w->cmdSave_Click();
    EXPECT_EQ(prompts.messages.last().text, "Enter the User Name to Save");

    // An empty register.
    chooseUser(QStringLiteral("Counter Clerk"));
    db().execute(QStringLiteral("DELETE FROM FORMMASTER"));
    w->cmdProcess_Click();
    EXPECT_EQ(w->grdAllForms->Rows(), 1);
    w->cmdSave_Click();
    EXPECT_EQ(prompts.messages.last().text, "Save Process Ignored");
    EXPECT_EQ(rights(2), before);

    // A failing statement half-way: the delete of the old rows is undone too.
    db().execute(QStringLiteral("INSERT INTO FORMMASTER (FormCode, FormName, FormDescription) VALUES "
                                "(1, 'frmProductNormal', 'Item Master'), (2, 'frmCustomer', 'Customer')"));
    chooseUser(QStringLiteral("Counter Clerk"));
    db().executeScript(QStringLiteral("DROP TABLE USERACTIONS;"));
    prompts.messages.clear();
    w->cmdSave_Click();
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(rights(2), before);
    EXPECT_EQ(w->userCode(), 2); // the window keeps the operator's work
}

TEST_F(FormRightsTest, ACharacterTypedIntoAUserBoxStartsTheLookUp) {
    QString seen;
    prompts.onNextDialog([&seen](QDialog& d) {
        auto& search = static_cast<frmSearch&>(d);
        seen = search.txtName->text();
        search.txtID_KeyDown(Qt::Key_F2);
        search.cmdCancel_Click();
        return d.result();
    });
    w->txtUserName->setText(QStringLiteral("old"));
    for (const QString& c : {QStringLiteral("'"), QStringLiteral("\""), QStringLiteral("c")}) {
        QKeyEvent key(QEvent::KeyPress, c.at(0).toUpper().unicode(), Qt::NoModifier, c);
        QCoreApplication::sendEvent(w->txtUserName, &key);
    }
    EXPECT_EQ(prompts.dialogs, QStringList{"frmSearch"}); // the quotes open nothing
    EXPECT_EQ(seen, "c");
    // A cancelled look-up: no user, both boxes empty.
    EXPECT_EQ(w->userCode(), 0);
    EXPECT_EQ(w->txtUserId->text(), "");
    EXPECT_EQ(w->txtUserName->text(), "");
}

} // namespace
