#include "support/TestDb.h"

#include <QPushButton>

using namespace quillora;
using namespace Public_Dec;

namespace {

class RightsTest : public test::DbTest {
protected:
    void grant(int user, const QString& form, int access, int save) {
        db().execute(QStringLiteral("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName, DataAccess, DataSave) "
                                    "VALUES (?,?,?,?,?)"),
                     {user, int(qHash(form) % 100000), form, access, save});
    }
};

TEST_F(RightsTest, RightsComeFromTheUsersRowOfThatWindow) {
    grant(7, QStringLiteral("frmSales"), 1, 2);
    gUserCode = 7;
    EXPECT_TRUE(Get_UserRights(QStringLiteral("frmSales"), 1));
    EXPECT_FALSE(Get_UserRights(QStringLiteral("frmSales"), 2)) << "only 1 grants a right";
    EXPECT_FALSE(Get_UserRights(QStringLiteral("frmSales"), 4)) << "default 0";
    EXPECT_FALSE(Get_UserRights(QStringLiteral("frmPurchase"), 1)) << "no row for that window";
    EXPECT_FALSE(Get_UserRights(QStringLiteral("frmSales"), 13)) << "no such right";
}

TEST_F(RightsTest, AdministratorHoldsEveryRightOnlyOnceSignedIn) {
    EXPECT_TRUE(Get_UserRights(QStringLiteral("frmAnything"), 4));
    gSignedIn = false; // the start-up default user code 1 is for logging, not for rights
    EXPECT_FALSE(Get_UserRights(QStringLiteral("frmAnything"), 1));
}

TEST_F(RightsTest, WindowNameIsABoundValue) {
    grant(7, QStringLiteral("frmSales"), 1, 1);
    gUserCode = 7;
    EXPECT_FALSE(Get_UserRights(QStringLiteral("x' OR '1'='1"), 1));
}

TEST_F(RightsTest, UserActionJoinsTheSaveAndIsRolledBackWithIt) {
    User_Action(1, QStringLiteral("frmItem"), QStringLiteral("S/0013"), 1, 1, 2);
    {
        db::Transaction tx(db());
        User_Action(1, QStringLiteral("frmItem"), 99, 1, 1, 4);
    }
    auto rs = db().query(QStringLiteral("SELECT UserCode, UserAction, RefNumber, FormName, FinYearCode, BranchCode, "
                                        "ActionDateTime FROM USERACTIONS"));
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.getInt(QStringLiteral("UserAction")), 2);
    EXPECT_EQ(rs.getString(QStringLiteral("RefNumber")), QStringLiteral("S/0013"));
    EXPECT_EQ(rs.getString(QStringLiteral("FormName")), QStringLiteral("frmItem"));
    EXPECT_EQ(rs.getDate(QStringLiteral("ActionDateTime")), QDate::currentDate());
}

TEST_F(RightsTest, ApprovalIsPerBranch) {
    db().execute(QStringLiteral("INSERT INTO FORMAUTHORISEMASTER (FormCode, FormName, RequiredAuthorise, BranchCode) "
                                "VALUES (1, 'frmCustomer', 1, 1), (1, 'frmCustomer', 0, 2)"));
    EXPECT_TRUE(Check_ApprovalRequired(QStringLiteral("frmCustomer")));
    EXPECT_FALSE(Check_ApprovalRequired(QStringLiteral("frmSupplier")));
    gBranchCode = 2;
    EXPECT_FALSE(Check_ApprovalRequired(QStringLiteral("frmCustomer")));
}

TEST_F(RightsTest, TransactionCompletedSeesTheCurrentBranchAndYear) {
    db().execute(QStringLiteral("INSERT INTO USERACTIONS (UserCode, UserAction, ActionDateTime, RefNumber, FormName, "
                                "FinYearCode, BranchCode) VALUES (1, 2, ?, 'P1', 'x', 1, 1)"),
                 {QDateTime::currentDateTime()});
    EXPECT_TRUE(Transaction_Completed(QStringLiteral("USERACTIONS"), QStringLiteral("RefNumber"),
                                      QStringLiteral(" AND RefNumber = ?"), {QStringLiteral("P1")}));
    EXPECT_FALSE(Transaction_Completed(QStringLiteral("USERACTIONS"), QStringLiteral("RefNumber"),
                                       QStringLiteral(" AND RefNumber = ?"), {QStringLiteral("P2")}));
    gFinYearCode = 2;
    EXPECT_FALSE(Transaction_Completed(QStringLiteral("USERACTIONS"), QStringLiteral("RefNumber"),
                                       QStringLiteral(" AND RefNumber = ?"), {QStringLiteral("P1")}));
}

TEST_F(RightsTest, FormModeSettingsAndTerminate) {
    auto* form = new QWidget;
    auto* cmdSave = new QPushButton(form);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    auto* cmdDelete = new QPushButton(form);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    Form_ModeSettings(1, form, QStringLiteral("Users"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Users-New Mode"));
    EXPECT_FALSE(cmdDelete->isEnabled());
    Form_ModeSettings(2, form, QStringLiteral("Users"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Users-Edit Mode"));
    EXPECT_TRUE(cmdDelete->isEnabled());
    EXPECT_EQ(cmdSave->text(), QStringLiteral("&Update"));
    EXPECT_EQ(form->property("Tag").toString(), QStringLiteral("2"));

    QPointer<QWidget> alive(form);
    form->show();
    prompts.answerNext(ui::Answer::No);
    EXPECT_FALSE(Terminate(true, form));
    EXPECT_EQ(prompts.messages.last().text, QStringLiteral("Are you sure to Exit ?"));
    EXPECT_EQ(prompts.messages.last().title, QStringLiteral("Users-Edit Mode"));
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(Terminate(false, form));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
}

} // namespace
