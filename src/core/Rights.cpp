#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "core/ActionLog.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WindowRegistry.h"

#include <QAbstractButton>
#include <QDateTime>
#include <array>

namespace Public_Dec {

namespace ui = quillora::ui;
using quillora::guarded;

namespace {

struct Right {
    const char* column;
    const char* deniedMessage;
};

// Right numbers 1 to 12, their FORMRIGHTS column and the message shown on refusal.
constexpr std::array<Right, 12> kRights{{
    {"DataAccess", "Access Deneid For Access"},
    {"DataSave", "Access Deneid For Save"},
    {"DataUpdate", "Access Deneid For Update"},
    {"DataDelete", "Access Deneid For Delete"},
    {"DataProcess", "Access Deneid For Process"},
    {"DataPrint", "Access Deneid For Print"},
    {"DataExport", "Access Deneid For Export"},
    {"DataPreview", "Access Deneid For Preview"},
    {"DataSMS", ""},
    {"DataEmail", ""},
    {"DataCancel", "Access Deneid For Cancel"},
    {"DataAuthorise", ""},
}};

} // namespace

QString RightDeniedMessage(int rightNumber) {
    if (rightNumber < 1 || rightNumber > int(kRights.size()))
        return {};
    return QString::fromLatin1(kRights[rightNumber - 1].deniedMessage);
}

bool Get_UserRights(const QString& formName, int rightNumber) {
    return guarded(QStringLiteral("Public_Dec"), QStringLiteral("Get_UserRights"), [&] {
        if (rightNumber < 1 || rightNumber > int(kRights.size()))
            throw quillora::db::DbError(5, QStringLiteral("Invalid right number %1").arg(rightNumber));
        const QString column = QString::fromLatin1(kRights[rightNumber - 1].column);
        auto rs = gADOConnection.query(
            QStringLiteral("SELECT %1 FROM FORMRIGHTS WHERE UserCode=? AND DataFormName=?").arg(column),
            {gUserCode, formName});
        // Nobody holds a right before a user has signed in.
        if (!gSignedIn)
            return false;
        if (gUserCode == gAdminUserCode)
            return true;
        return rs.RecordCount() > 0 && !rs.isNull(0) && rs.getLong(0) == 1;
    });
}

void User_Action(int userCode, const QString& formName, const QVariant& reference, int branchCode, int finYearCode,
                 int rightNumber) {
    User_Action(gADOConnection, userCode, formName, reference, branchCode, finYearCode, rightNumber);
}

void User_Action(Connection& c, int userCode, const QString& formName, const QVariant& reference, int branchCode,
                 int finYearCode, int rightNumber) {
    const auto insert = [&] {
        c.execute(
            QStringLiteral("INSERT INTO USERACTIONS (UserCode,UserAction,ActionDateTime,RefNumber,FormName,"
                           "FinYearCode,BranchCode) VALUES(?,?,?,?,?,?,?)"),
            {userCode, rightNumber, QDateTime::currentDateTime(), quillora::db::TextValue(reference.toString()), quillora::db::TextValue(formName),
             finYearCode, branchCode});
    };
    // Inside a save the action row belongs to the save: its failure fails the save.
    if (c.inTransaction())
        insert();
    else
        guarded(QString(), QStringLiteral("User_Action"), insert);
}

bool Check_ApprovalRequired(const QString& formName) {
    return guarded(QStringLiteral("Public_Dec"), QStringLiteral("Check_ApprovalRequired"), [&] {
        auto rs = gADOConnection.query(
            QStringLiteral("SELECT FormName,RequiredAuthorise FROM FORMAUTHORISEMASTER WHERE FormName=? AND "
                           "BranchCode=?"),
            {formName, gBranchCode});
        return rs.RecordCount() > 0 && rs.getLong(QStringLiteral("RequiredAuthorise")) == 1;
    });
}

bool Transaction_Completed(const QString& table, const QString& columns, const QString& condition,
                           const quillora::db::Params& params) {
    return guarded(QString(), QStringLiteral("Transaction_Completed"), [&] {
        quillora::db::Params all{gBranchCode, gFinYearCode};
        all += params;
        auto rs = gADOConnection.query(QStringLiteral("SELECT %1 FROM %2 WHERE 1=1 AND BranchCode=? AND "
                                                      "FinYearCode=? %3")
                                           .arg(columns, table, condition),
                                       all);
        return rs.RecordCount() > 0;
    });
}

void Form_ModeSettings(short mode, QWidget* form, const QString& caption) {
    guarded(QStringLiteral("modCommon"), QStringLiteral("Form_ModeSettings"), [&] {
        if (mode != 1 && mode != 2)
            return;
        auto button = [form](const char* name) { return form->findChild<QAbstractButton*>(QLatin1String(name)); };
        form->setProperty("Tag", mode == 1 ? QStringLiteral("1") : QStringLiteral("2"));
        if (auto* cmdDelete = button("cmdDelete"))
            cmdDelete->setEnabled(mode == 2);
        if (auto* cmdSave = button("cmdSave")) {
            cmdSave->setText(mode == 1 ? QStringLiteral("&Save") : QStringLiteral("&Update"));
            cmdSave->setEnabled(true);
        }
        if (auto* cmdNew = button("cmdNew"); cmdNew && mode == 2)
            cmdNew->setEnabled(true);
        form->setWindowTitle(caption + (mode == 1 ? QStringLiteral("-New Mode") : QStringLiteral("-Edit Mode")));
    });
}

bool Terminate(bool askFirst, QWidget* form) {
    return guarded(QStringLiteral("modGenRoutines"), QStringLiteral("Terminate"), [&] {
        if (!form)
            return true;
        if (askFirst && ui::MsgBox(QStringLiteral("Are you sure to Exit ?"), ui::Buttons::YesNo, ui::Icon::Question,
                                   form->windowTitle()) == ui::Answer::No)
            return false;
        // Closing the window ends its single instance, so the next use creates a fresh one.
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->close();
        ui::WindowRegistry::forget(form);
        return true;
    });
}

} // namespace Public_Dec
