#include "settings/frmCommonControls.h"
#include "settings/frmReportPrintControls.h"
#include "settings/frmSalesEntryControls.h"
#include "settings/frmSalesPrintControls.h"
#include "support/TestDb.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QKeyEvent>

using namespace quillora;
using namespace Public_Dec;

namespace {

void press(QWidget* target, int key, const QString& text = {}) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &down);
}

void type(QWidget* target, const QString& text) {
    for (QChar c : text)
        press(target, c.unicode() == '\'' ? Qt::Key_Apostrophe : Qt::Key_A, QString(c));
}

class SettingsWindowsTest : public test::DbTest {
protected:
    QVariant stored(const char* column) {
        return db().scalar(QStringLiteral("SELECT %1 FROM CONTROLS").arg(QLatin1String(column)));
    }
    void store(const char* column, const QVariant& value) {
        db().execute(QStringLiteral("UPDATE CONTROLS SET %1 = ?").arg(QLatin1String(column)), {value});
    }
    int actions(const QString& form, int action) {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = ? AND UserAction = ?"),
                           {form, action}).toInt();
    }
    // A user of type 2 with the given rights on the window.
    void signInClerk(const QString& form, int access, int update) {
        db().execute(QStringLiteral("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName, DataAccess, DataUpdate) "
                                    "VALUES (7, 1, ?, ?, ?)"),
                     {form, access, update});
        gUserCode = 7;
        gUserType = 2;
    }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
};

TEST_F(SettingsWindowsTest, SalesEntrySavesItsColumnsAndTheyApplyAtOnce) {
    store("SalesNumberGeneration", 0);
    store("BillEntryQuickMode", 1);
    store("RefNo", QStringLiteral("Part No"));
    frmSalesEntryControls w;
    EXPECT_EQ(actions(QStringLiteral("frmSalesEntryControls"), 1), 1);
    EXPECT_EQ(w.txtRefNo->text(), QStringLiteral("Part No"));
    EXPECT_TRUE(w.optCommonNumber->isChecked());
    EXPECT_TRUE(w.optBillEntryNormalMode->isChecked());
    EXPECT_FALSE(w.fraSalesBillEntryScreen->isEnabled());

    w.chkBatchNumberYN->setChecked(true);
    w.chkExpiryDateYN->setChecked(true);
    w.chkBatchNumberYN->setChecked(false); // clears and locks the expiry box
    EXPECT_FALSE(w.chkExpiryDateYN->isChecked());
    EXPECT_FALSE(w.chkExpiryDateYN->isEnabled());
    w.chkBatchNumberYN->setChecked(true);
    EXPECT_TRUE(w.chkExpiryDateYN->isEnabled());
    EXPECT_FALSE(w.chkExpiryDateYN->isChecked());
    w.chkAutoRateYN->setChecked(true);
    w.optCounterWise->setChecked(true);
    type(w.txtRefNo, QStringLiteral("Lot'Number12345"));
    w.btnUpdate_Click();

    EXPECT_EQ(lastMessage(), QStringLiteral("Sucessfully Updated"));
    EXPECT_EQ(prompts.messages.last().title, QStringLiteral("Sales Entry Controls"));
    EXPECT_EQ(stored("AutoRateYN").toInt(), 1);
    EXPECT_EQ(stored("ExpDateYN").toInt(), 0);
    EXPECT_EQ(stored("BillEntryQuickMode").toInt(), 2);
    EXPECT_EQ(stored("SalesNumberGeneration").toInt(), 2);
    EXPECT_EQ(stored("RefNo").toString(), QStringLiteral("Part NoLotNu")); // apostrophe dropped, 12 at most
    EXPECT_EQ(actions(QStringLiteral("frmSalesEntryControls"), 3), 1);
    // Reloaded at once: the settings record carries the new values.
    EXPECT_TRUE(gAutoRateYN);
    EXPECT_EQ(gSalesNumberGeneration, 2);
    EXPECT_EQ(gBatchNoLabel, QStringLiteral("Part NoLotNu"));
}

TEST_F(SettingsWindowsTest, OpeningWithoutTheAccessRightIsRefused) {
    signInClerk(QStringLiteral("frmCommonControls"), 0, 1);
    store("DMPYN", 1);
    QPointer<frmCommonControls> w = new frmCommonControls;
    EXPECT_EQ(lastMessage(), QStringLiteral("Access Deneid For Access"));
    EXPECT_EQ(prompts.messages.last().title, QStringLiteral("Common Controls"));
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(actions(QStringLiteral("frmCommonControls"), 1), 0);
    w->setAttribute(Qt::WA_DeleteOnClose);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.isNull()) << "the refused window closes";
}

TEST_F(SettingsWindowsTest, UpdateNeedsTheUpdateRight) {
    signInClerk(QStringLiteral("frmReportPrintControls"), 1, 0);
    frmReportPrintControls w;
    w.txtPageLength->setText(QStringLiteral("66"));
    w.btnUpdate_Click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Access Deneid For Update"));
    EXPECT_EQ(prompts.messages.last().icon, ui::Icon::Critical);
    EXPECT_NE(stored("PageLength").toInt(), 66);
}

TEST_F(SettingsWindowsTest, ASaveWithoutASettingsRowCreatesIt) {
    db().execute(QStringLiteral("DELETE FROM CONTROLS"));
    frmReportPrintControls w;
    EXPECT_EQ(w.txtPageLength->text(), QStringLiteral("0")); // nothing to load
    w.chkDoubleColumnPrint->setChecked(true);
    w.txtPageLength->setText(QStringLiteral("6x"));
    w.txtEjectLength->setText(QStringLiteral("-1"));
    w.txtColumnSpace->setText(QStringLiteral("ab"));
    w.txtReminderLetterText->setPlainText(QStringLiteral("  Dear Sir,\n  please pay. \n  "));
    w.btnUpdate_Click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Sucessfully Updated"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM CONTROLS")).toInt(), 1);
    EXPECT_EQ(stored("PageLength").toInt(), 6);
    EXPECT_EQ(stored("EjectLength").toInt(), -1);
    EXPECT_EQ(stored("ColumnSpace").toInt(), 0);
    EXPECT_EQ(stored("ReminderLetterText").toString(), QStringLiteral("Dear Sir,\n  please pay. \n"));
    EXPECT_EQ(gPageLength, 6);
    EXPECT_EQ(gPrintWidth, 128);
}

TEST_F(SettingsWindowsTest, AFailedSaveSaysSoAndKeepsWhatWasTyped) {
    frmReportPrintControls w;
    w.txtPageLength->setText(QStringLiteral("44"));
    db().executeScript(QStringLiteral("ALTER TABLE USERACTIONS RENAME TO USERACTIONS_AWAY;"));
    w.btnUpdate_Click();
    db().executeScript(QStringLiteral("ALTER TABLE USERACTIONS_AWAY RENAME TO USERACTIONS;"));
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("The settings could not be saved."))) << lastMessage().toStdString();
    EXPECT_NE(stored("PageLength").toInt(), 44) << "the update is rolled back with the failed action row";
    EXPECT_EQ(w.txtPageLength->text(), QStringLiteral("44"));
    EXPECT_FALSE(db().inTransaction());
}

TEST_F(SettingsWindowsTest, CommonControlsEncodings) {
    store("GodownRequired", 5);
    store("BarCodeYN", 1);
    store("EntryPrintType", 2);
    store("ProcessType", 0);
    store("DMPYN", 1);
    frmCommonControls w;
    EXPECT_TRUE(w.chkGodownRequired->isChecked());
    EXPECT_FALSE(w.chkBarCodeYN->isChecked());
    EXPECT_FALSE(w.chkBarCodeYN->isEnabled());
    EXPECT_TRUE(w.optEntryPrintTypeJet->isChecked());
    EXPECT_TRUE(w.optSingleUser->isChecked());
    EXPECT_TRUE(w.optDMP->isChecked());
    w.optCrystalReport->setChecked(true);
    w.optMultiUser->setChecked(true);
    press(&w, Qt::Key_F10);
    EXPECT_EQ(lastMessage(), QStringLiteral("Sucessfully Updated"));
    EXPECT_EQ(stored("GodownRequired").toInt(), 1);
    EXPECT_EQ(stored("BarCodeYN").toInt(), 0);
    EXPECT_EQ(stored("EntryPrintType").toInt(), 2);
    EXPECT_EQ(stored("ProcessType").toInt(), 2);
    EXPECT_EQ(stored("DMPYN").toInt(), 0);
    EXPECT_FALSE(gSingleUserYN);
    EXPECT_FALSE(gDMPYN);

    frmCommonControls again;
    EXPECT_TRUE(again.optOthers->isChecked()); // a crystal-report printer is stored as not dot matrix
    prompts.answerNext(ui::Answer::No);
    press(&again, Qt::Key_Escape);
    EXPECT_EQ(lastMessage(), QStringLiteral("Are you sure to Exit ?"));
}

TEST_F(SettingsWindowsTest, SalesPrintLoadsForcesAndDefaults) {
    store("BatchNumberPrint", 0);
    store("ItemNamePrint", 0);
    store("BillEntryQuickMode", 0);
    store("InvoiceYN", 0);
    store("PreFormatBillYN", 1);
    store("DiscountPercentColWidth", 3);
    frmSalesPrintControls w;
    EXPECT_TRUE(w.chkBatchNumberPrint->isChecked());
    EXPECT_FALSE(w.chkItemNamePrint->isChecked());
    EXPECT_FALSE(w.chkItemNamePrint->isEnabled());
    EXPECT_FALSE(w.optBillEntry->isChecked());
    EXPECT_FALSE(w.optInvoiceEntry->isChecked());
    EXPECT_TRUE(w.fraPrintType->isEnabled());
    EXPECT_FALSE(w.fraColumnSpace->isEnabled());
    w.chkPreformatBillYN->setChecked(false);
    EXPECT_TRUE(w.fraColumnSpace->isEnabled());

    const QString taxWidth = w.txtItemWiseTaxPercentColWidth->text();
    prompts.answerNext(ui::Answer::Yes);
    w.btnDefault->click();
    EXPECT_EQ(prompts.messages.last().title, QStringLiteral("Confirmation"));
    EXPECT_EQ(w.txtItemNameColWidth->text(), QStringLiteral("15"));
    EXPECT_EQ(w.txtItemWiseTaxPercentColWidth->text(), taxWidth); // left as it was
    w.txtDiscountValueColWidth->setText(QStringLiteral("7"));
    w.optInvoiceEntry->setChecked(true);
    w.chkInvoiceHeadingYN->setChecked(true);
    EXPECT_TRUE(w.txtInvoiceHeading->isEnabled());
    w.txtInvoiceHeading->setText(QStringLiteral("  TAX INVOICE  "));
    w.btnUpdate_Click();
    EXPECT_EQ(lastMessage(), QStringLiteral("Sucessfully Updated"));
    EXPECT_EQ(stored("BatchNumberPrint").toInt(), 1);
    EXPECT_EQ(stored("ItemNamePrint").toInt(), 0);
    EXPECT_EQ(stored("DiscountValueColWidth").toInt(), 7);
    EXPECT_EQ(stored("DiscountPercentColWidth").toInt(), 5);
    EXPECT_EQ(stored("InvoiceYN").toInt(), 1);
    EXPECT_EQ(stored("BillEntryQuickMode").toInt(), 0) << "shown here, never saved";
    EXPECT_EQ(stored("InvoiceHeading").toString(), QStringLiteral("TAX INVOICE"));
    EXPECT_EQ(gInvoiceHeading, QStringLiteral("TAX INVOICE"));
    EXPECT_EQ(gDiscountValueColWidth, 7);
}

} // namespace
