// The number series windows driven as the operator does: the document counters of a branch and
// year, and the sales series per sales type and per counter.
#include "numbering/frmNumberInitialize.h"
#include "numbering/frmSalesTypeNumber.h"
#include "platform/ui/WindowRegistry.h"
#include "support/TestDb.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace quillora;
using namespace Public_Dec;
using ui::Answer;

namespace {

template <class W>
void closeWindow() {
    if (QWidget* open = ui::WindowRegistry::find(ui::windowName(W::staticMetaObject))) {
        ui::WindowRegistry::forget(open);
        delete open;
    }
}

class SeriesWindowTest : public test::DbTest {
protected:
    void TearDown() override {
        closeWindow<frmNumberInitialize>();
        closeWindow<frmSalesTypeNumber>();
        closeWindow<frmCounterNumber>();
        DbTest::TearDown();
    }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
    int count(const QString& sql, const db::Params& params = {}) { return db().scalar(sql, params).toInt(); }
    static void pick(QComboBox* list, int code) { list->setCurrentIndex(list->findData(code)); }
    void denyAll(const QString& form) {
        gUserCode = 2;
        db().execute("INSERT INTO USERMASTER (UserCode, UserName, LoginName, UserType) VALUES (2, 'CLERK', 'CLERK', 1)");
        db().execute("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName) VALUES (2, 1, ?)", {form});
    }
};

// ---- the document counters of a branch and year ----

class NumberInitializeTest : public SeriesWindowTest {
protected:
    void SetUp() override {
        SeriesWindowTest::SetUp();
        db().execute("INSERT INTO BRANCHMASTER (BranchCode, BranchID, BranchName) VALUES (2, 'B2', 'ANNEX')");
        w = &ui::WindowRegistry::single<frmNumberInitialize>();
    }
    void fillPrefixes() {
        for (const char* name : {"txtSalesPrefix", "txtPOPrefix", "txtPurchasePrefix", "txtOrderPrefix", "txtReceiptPrefix",
                                 "txtPaymentPrefix", "txtSalesReturnPrefix", "txtPurchaseReturnPrefix", "txtDCPrefix",
                                 "txtAccJournalPrefix", "txtDebitPrefix", "txtCreditPrefix", "txtContraPrefix"})
            w->box(QLatin1String(name))->setText(QStringLiteral(" %1 ").arg(QLatin1String(name).mid(3, 2)));
    }
    QVariant stored(const QString& column, int branch = 1) {
        return db().scalar(QStringLiteral("SELECT %1 FROM CODINGTRANS WHERE BranchCode = ? AND FinYearCode = 1").arg(column),
                           {branch});
    }
    frmNumberInitialize* w = nullptr;
};

TEST_F(NumberInitializeTest, NewBranchGetsItsRowThenUpdatesIt) {
    EXPECT_EQ(w->cmbBranchName->currentData().toInt(), 1) << "the signed-in branch is picked";
    pick(w->cmbBranchName, 2);
    w->cmdRetrieve_Click();
    EXPECT_TRUE(prompts.messages.isEmpty()) << "a branch without numbers says nothing";
    fillPrefixes();
    w->box("txtSales")->setText("120abc");
    w->txtSalesFormatDigits->setText("5");
    w->btnUpdate_Click();
    EXPECT_EQ(lastMessage(), "Saved Sucessfully");
    EXPECT_EQ(stored("Sales", 2).toInt(), 120) << "the number the text begins with";
    EXPECT_EQ(stored("SalesPrefix", 2).toString(), "Sa") << "trimmed";
    EXPECT_EQ(stored("SalesFormatDigits", 2).toInt(), 5);
    EXPECT_EQ(stored("CashBill", 2).toInt(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmNumberInitialize' AND UserAction = 2"), 1);

    w->box("txtSales")->setText("130");
    w->btnUpdate_Click();
    EXPECT_EQ(lastMessage(), "Updated Successfully");
    EXPECT_EQ(stored("Sales", 2).toInt(), 130);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmNumberInitialize' AND UserAction = 3"), 1);
}

TEST_F(NumberInitializeTest, PrefixesAreRequiredOnlyWithASalesPrefix) {
    w->cmdRetrieve_Click();
    w->box("txtSalesPrefix")->setText("S");
    w->btnUpdate_Click();
    EXPECT_EQ(lastMessage(), " PO Preifix Should not be Empty ");
    EXPECT_EQ(prompts.messages.last().title, "Number Initialization");
    EXPECT_EQ(stored("SalesPrefix").toString(), "") << "nothing saved";
    w->box("txtSalesPrefix")->setText("  ");
    w->btnUpdate_Click();
    EXPECT_EQ(lastMessage(), "Updated Successfully");
}

TEST_F(NumberInitializeTest, UpdateNeverWritesTheBoxesOfAnotherBranchOrYear) {
    db().execute("INSERT INTO CODINGTRANS (BranchCode, FinYearCode, DSales, DSalesPrefix, Sales) VALUES (2, 1, 77, 'D', 5)");
    w->cmdRetrieve_Click(); // branch 1
    pick(w->cmbBranchName, 2);
    w->btnUpdate_Click();
    EXPECT_TRUE(lastMessage().startsWith("Press Retreive")) << qPrintable(lastMessage());
    EXPECT_EQ(stored("DSales", 2).toInt(), 77) << "the hidden second series of branch 2 stays";
    EXPECT_EQ(stored("DSalesPrefix", 2).toString(), "D");

    w->cmdRetrieve_Click();
    EXPECT_EQ(w->box("txtDSales")->text(), "77");
    w->box("txtAccJournal")->setText("3");
    w->btnUpdate_Click();
    EXPECT_EQ(lastMessage(), "Updated Successfully");
    EXPECT_EQ(stored("DSales", 2).toInt(), 77) << "written back as retrieved";
    EXPECT_EQ(stored("AccJournal", 2).toInt(), 3);
}

TEST_F(NumberInitializeTest, CounterCannotGoBelowANumberIssued) {
    db().execute("UPDATE CODINGTRANS SET Purchase = 40, DSales = 9 WHERE BranchCode = 1");
    struct Case {
        const char* box;
        const char* value;
        const char* label;
        qint64 issued;
    } cases[] = {{"txtPurchase", "39", "Purchase No", 40}, {"txtDSales", "8", "D Sales No", 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        w->cmdRetrieve_Click();
        w->box(QLatin1String(c.box))->setText(QLatin1String(c.value));
        w->box("txtQuotationNumber")->setText("4");
        w->btnUpdate_Click();
        EXPECT_EQ(lastMessage(), QStringLiteral("%1 cannot be set below %2, the last number issued in this branch and year.")
                                     .arg(QLatin1String(c.label))
                                     .arg(c.issued));
        EXPECT_EQ(stored("QuotationNumber").toInt(), 0) << "nothing of the update is written";
        EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmNumberInitialize' AND UserAction = 3"), 0);
    }
    w->cmdRetrieve_Click();
    w->box("txtPurchase")->setText("40");
    w->btnUpdate_Click();
    EXPECT_EQ(lastMessage(), "Updated Successfully") << "the same number may stay";
}

TEST_F(NumberInitializeTest, RetrieveShowsNullsAndKeepsTheRightColumn) {
    db().execute("UPDATE CODINGTRANS SET Sales = NULL, QuotationNumber = NULL, SalesPrefix = NULL WHERE BranchCode = 1");
    w->box("txtBankReceiptNumber")->setText("keep");
    w->box("txtSales")->setText("x");
    pick(w->cmbBranchName, 2);
    w->cmdRetrieve_Click();
    EXPECT_EQ(w->box("txtSales")->text(), "") << "cleared, and branch 2 has no row";
    EXPECT_EQ(w->box("txtBankReceiptNumber")->text(), "keep");
    pick(w->cmbBranchName, 1);
    w->cmdRetrieve_Click();
    EXPECT_EQ(w->box("txtSales")->text(), "0");
    EXPECT_EQ(w->box("txtQuotationNumber")->text(), "");
    EXPECT_EQ(w->box("txtSalesPrefix")->text(), "");
}

TEST_F(NumberInitializeTest, UpdateNeedsTheRight) {
    denyAll("frmNumberInitialize");
    w->cmdRetrieve_Click();
    w->box("txtSales")->setText("9");
    w->btnUpdate_Click();
    EXPECT_EQ(lastMessage(), "Access Deneid For Update");
    EXPECT_EQ(stored("Sales").toInt(), 0);
}

// ---- the sales series per sales type and per counter ----

class SalesSeriesTest : public SeriesWindowTest {
protected:
    void SetUp() override {
        SeriesWindowTest::SetUp();
        db().execute("DELETE FROM SALESTYPEMASTER");
        db().execute("INSERT INTO SALESTYPEMASTER (SalesTypeCode, SalesTypeName) VALUES (1, 'CASH'), (2, 'CREDIT')");
        db().execute("INSERT INTO COUNTERMASTER (CounterCode, CounterName) VALUES (1, 'FRONT'), (2, 'BACK')");
        db().execute("INSERT INTO BRANCHMASTER (BranchCode, BranchID, BranchName) VALUES (2, 'B2', 'ANNEX')");
    }
    // Saves a series as the operator does: pick, leave the key list, type and save.
    void save(frmSalesTypeNumber* w, int key, const QString& prefix, const QString& number, const QString& digits) {
        pick(w->cmbBranchName, 1);
        pick(w->cmbSalesType, key);
        w->Restore_salesTypeNumber();
        w->txtSalesPrefix->setText(prefix);
        w->txtSalesNo->setText(number);
        w->txtFormatDigits->setText(digits);
        w->btnSave_Click();
    }
    QVariant stored(const char* table, const char* keyColumn, int key, const char* column) {
        return db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND BranchCode = 1 AND FinYearCode = 1")
                               .arg(QLatin1String(column), QLatin1String(table), QLatin1String(keyColumn)),
                           {key});
    }
};

TEST_F(SalesSeriesTest, SalesTypeSeriesIsSavedRestoredUpdatedAndLogged) {
    auto* w = &ui::WindowRegistry::single<frmSalesTypeNumber>();
    EXPECT_EQ(w->windowTitle(), "Sales Type Number Initialization");
    EXPECT_FALSE(w->fraDSales->isVisible());
    pick(w->cmbBranchName, 1);
    save(w, 2, " CR/ ", "1 000", "4");
    EXPECT_EQ(lastMessage(), "Record Saved Successfully");
    EXPECT_EQ(stored("SALESTYPENUMBER", "SalesTypeCode", 2, "Sales").toInt(), 1000) << "blanks skipped";
    EXPECT_EQ(stored("SALESTYPENUMBER", "SalesTypeCode", 2, "SalesPrefix").toString(), "CR/");
    EXPECT_EQ(w->txtSalesNo->text(), "0") << "reset after the save";
    EXPECT_EQ(w->btnSave->text(), "&Save");

    pick(w->cmbSalesType, 2);
    w->Restore_salesTypeNumber();
    EXPECT_EQ(w->btnSave->text(), "&Update");
    EXPECT_TRUE(w->btnRemove->isEnabled());
    EXPECT_EQ(w->txtSalesNo->text(), "1000");
    w->txtSalesPrefix->setText("C2/");
    w->txtSalesNo->setText("1005");
    pick(w->cmbSalesType, 1); // the lists move on, the loaded series is still the one updated
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Record Updated Successfully");
    EXPECT_EQ(stored("SALESTYPENUMBER", "SalesTypeCode", 2, "SalesPrefix").toString(), "C2/");
    EXPECT_EQ(stored("SALESTYPENUMBER", "SalesTypeCode", 2, "Sales").toInt(), 1005);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESTYPENUMBER"), 1) << "no row for the type picked afterwards";
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmSalesTypeNumber' AND UserAction IN (2, 3)"), 2);

    pick(w->cmbSalesType, 2);
    w->Restore_salesTypeNumber();
    w->txtSalesNo->setText("1004");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Sales No cannot be set below 1005, the last number issued in this series.");
    EXPECT_EQ(w->txtSalesNo->text(), "1004") << "what was typed stays";
    EXPECT_EQ(stored("SALESTYPENUMBER", "SalesTypeCode", 2, "Sales").toInt(), 1005);
}

TEST_F(SalesSeriesTest, RequiredFieldsAndRefusedRights) {
    auto* w = &ui::WindowRegistry::single<frmSalesTypeNumber>();
    save(w, 1, "", "5", "2");
    EXPECT_EQ(lastMessage(), "Sales Prefix Is Required");
    save(w, 1, "A", "5", " ");
    EXPECT_EQ(lastMessage(), "FormatDigit Is Required");
    denyAll("frmSalesTypeNumber");
    save(w, 1, "A", "5", "2");
    EXPECT_EQ(lastMessage(), "Access Deneid For Save");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESTYPENUMBER"), 0);
    EXPECT_EQ(w->txtSalesPrefix->text(), "A") << "a refused right keeps the fields";
}

TEST_F(SalesSeriesTest, CounterSeriesDeleteRemovesExactlyItsRow) {
    auto* w = &ui::WindowRegistry::single<frmCounterNumber>();
    EXPECT_EQ(w->windowTitle(), "Counter Number");
    EXPECT_EQ(w->cmbCounter()->objectName(), "cmbCounter");
    save(w, 1, "F", "10", "3");
    save(w, 2, "B", "20", "3");
    db().execute("INSERT INTO COUNTERNUMBER (CounterCode, BranchCode, FinYearCode, Sales, SalesPrefix) VALUES (1, 2, 1, 5, 'F')");

    pick(w->cmbBranchName, 1);
    pick(w->cmbCounter(), 1);
    w->Restore_CounterNumber();
    prompts.answerNext(Answer::No);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Delete Process Ignored");
    EXPECT_EQ(w->btnSave->text(), "&Save") << "reset all the same";

    pick(w->cmbBranchName, 1);
    pick(w->cmbCounter(), 1);
    w->Restore_CounterNumber();
    prompts.answerNext(Answer::Yes);
    w->btnRemove_Click();
    EXPECT_EQ(prompts.messages[prompts.messages.size() - 2].text, "Are you sure to Delete");
    EXPECT_EQ(prompts.messages[prompts.messages.size() - 2].icon, ui::Icon::Question);
    EXPECT_EQ(lastMessage(), "Record Deleted Successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM COUNTERNUMBER WHERE CounterCode = 1 AND BranchCode = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM COUNTERNUMBER"), 2) << "other counters and branches stay";
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmCounterNumber' AND UserAction = 4"), 1);
}

} // namespace
