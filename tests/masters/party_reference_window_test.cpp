// The code-and-name masters (country, logistic, tax form, price list, discount list) and the
// tax master driven as the operator does: add, change, refusals, and removals.
#include "masters/frmReferenceMasters.h"
#include "masters/frmTaxMaster.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/frmSearch.h"
#include "support/TestDb.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

using namespace quillora;
using namespace Public_Dec;
using masters::CodeNameMaster;
using ui::Answer;

namespace {

class ReferenceWindowTest : public test::DbTest {
protected:
    void TearDown() override {
        for (const char* name : {"frmCountryMaster", "frmLogisticMaster", "frmTaxFormMaster", "frmPriceListMaster",
                                 "frmDiscountMaster", "frmTaxMaster"})
            if (QWidget* open = ui::WindowRegistry::find(name)) {
                ui::WindowRegistry::forget(open);
                delete open;
            }
        DbTest::TearDown();
    }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
    QStringList texts() const {
        QStringList all;
        for (const auto& m : prompts.messages)
            all << m.text;
        return all;
    }
    int count(const QString& sql, const db::Params& params = {}) { return db().scalar(sql, params).toInt(); }
    static void add(CodeNameMaster* w, const QString& id, const QString& name) {
        w->btnNew_Click();
        w->txtID->setText(id);
        w->txtName->setText(name);
        w->btnSave_Click();
    }
    static void clickRow(CodeNameMaster* w, int index) {
        w->lvw->setSelectedItem(w->lvw->ListItems(index));
        w->lvw_Click();
    }
    static void leave(QWidget* box) {
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(box, &out);
    }
    void cancelSearch() {
        prompts.onNextDialog([](QDialog& d) {
            static_cast<frmSearch&>(d).cmdCancel_Click();
            return d.result();
        });
    }
};

struct Window {
    const masters::CodeTable& kind;
    const char* word;
    std::function<CodeNameMaster*()> open;
    const char* table;
    const char* holder; // a customer holding code 1
};
const Window kWindows[] = {
    {masters::kCountryTable, "Country", [] { return &ui::WindowRegistry::single<frmCountryMaster>(); }, "COUNTRYMASTER",
     "UPDATE CUSTOMER SET CustCountry=1 WHERE CustCode=20001"},
    {masters::kLogisticTable, "Logistic", [] { return &ui::WindowRegistry::single<frmLogisticMaster>(); }, "LOGISTICMASTER",
     "UPDATE CUSTOMER SET LogisticCode=1 WHERE CustCode=20001"},
    {masters::kTaxFormTable, "Tax Form", [] { return &ui::WindowRegistry::single<frmTaxFormMaster>(); }, "TAXFORMMASTER",
     "INSERT INTO SUPPLIER (SuppCode, SuppName, TaxFormCode) VALUES (5000001, 'S', 1)"},
    {masters::kPriceListTable, "PriceList", [] { return &ui::WindowRegistry::single<frmPriceListMaster>(); }, "PRICELISTMASTER",
     "INSERT INTO SUPPLIER (SuppCode, SuppName, PriceListCode) VALUES (5000001, 'S', 1)"},
    {masters::kDiscountTable, "Discount", [] { return &ui::WindowRegistry::single<frmDiscountMaster>(); }, "DISCOUNTMASTER",
     "UPDATE CUSTOMER SET DiscountCode=1 WHERE CustCode=20001"},
};

TEST_F(ReferenceWindowTest, AddChangeAndTheIdOfAnotherRowRefused) {
    for (const Window& win : kWindows) {
        SCOPED_TRACE(win.word);
        const QString word = win.word;
        CodeNameMaster* w = win.open();
        add(w, " in ", " india ");
        EXPECT_EQ(lastMessage(), "New " + word + " Name Added!");
        add(w, "LK", "LANKA");
        ASSERT_EQ(w->lvw->count(), 2);
        EXPECT_EQ(count(QString("SELECT COUNT(*) FROM %1").arg(win.table)), 2);

        // The second row takes the first one's ID: refused, nothing changes.
        clickRow(w, 2);
        EXPECT_EQ(w->btnSave->text(), "&Update");
        w->txtID->setText("IN");
        w->btnSave_Click();
        EXPECT_EQ(lastMessage(), word + " ID Already Exist");
        EXPECT_EQ(count(QString("SELECT COUNT(*) FROM %1 WHERE %2='LK'").arg(QLatin1String(win.table), QLatin1String(win.kind.idColumn))),
                  1);
        // A new row with a stored ID (saved with F10 before leaving the box) is refused too.
        add(w, "in", "ANOTHER");
        EXPECT_EQ(lastMessage(), word + " ID Already Exist");
        EXPECT_EQ(count(QString("SELECT COUNT(*) FROM %1").arg(win.table)), 2);

        clickRow(w, 2);
        w->txtName->setText("SRI LANKA");
        w->btnSave_Click();
        EXPECT_EQ(lastMessage(), word + " Details Modified!!");
        EXPECT_EQ(w->btnSave->text(), "&Save");
        prompts.messages.clear();
    }
}

TEST_F(ReferenceWindowTest, ChangeModeWithNoRowLoadedSavesNothing) {
    for (const Window& win : kWindows) {
        SCOPED_TRACE(win.word);
        CodeNameMaster* w = win.open();
        add(w, "IN", "INDIA");
        clickRow(w, 1);
        cancelSearch(); // the search closed without a choice keeps the row loaded
        w->txtID_KeyDown();
        ASSERT_EQ(w->loadedCode(), 1);
        // Another computer removes the row meanwhile.
        db().execute(QString("DELETE FROM %1").arg(win.table));
        w->txtName->setText("CHANGED");
        const int logged = count("SELECT COUNT(*) FROM USERACTIONS WHERE UserAction=3");
        w->btnSave_Click();
        EXPECT_EQ(lastMessage(), QString("No %1 is Loaded; Nothing is Saved").arg(win.word));
        EXPECT_EQ(count(QString("SELECT COUNT(*) FROM %1 WHERE %2='CHANGED'")
                            .arg(QLatin1String(win.table), QLatin1String(win.kind.nameColumn))),
                  0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE UserAction=3"), logged);
    }
}

TEST_F(ReferenceWindowTest, ARowThatAPartyHoldsIsRefusedBeforeTheQuestion) {
    for (const Window& win : kWindows) {
        SCOPED_TRACE(win.word);
        CodeNameMaster* w = win.open();
        add(w, "IN", "INDIA");
        db().execute(win.holder);
        clickRow(w, 1);
        prompts.messages.clear();
        w->btnDelete_Click();
        ASSERT_EQ(prompts.messages.size(), 1) << "no question is asked";
        EXPECT_EQ(lastMessage(), "Cann't Be Removed Since Its Exists In Some Other Entries..!");
        EXPECT_EQ(count(QString("SELECT COUNT(*) FROM %1").arg(win.table)), 1);

        db().execute("UPDATE CUSTOMER SET CustCountry=0, LogisticCode=0, DiscountCode=0");
        db().execute("DELETE FROM SUPPLIER");
        prompts.answerNext(Answer::Yes);
        w->btnDelete_Click();
        EXPECT_EQ(count(QString("SELECT COUNT(*) FROM %1").arg(win.table)), 0);
        EXPECT_EQ(w->lvw->count(), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE UserAction=4 AND RefNumber='1'"), 1);
        db().execute("DELETE FROM USERACTIONS");
    }
}

TEST_F(ReferenceWindowTest, TheTaxFormNameIsUniqueForANewFormAndThePrintNameIsKept) {
    auto* w = &ui::WindowRegistry::single<frmTaxFormMaster>();
    w->btnNew_Click();
    w->txtID->setText("C");
    w->txtName->setText("FORM C");
    w->txtPrintName->setText(" c form ");
    w->btnSave_Click();
    add(w, "C2", "FORM C");
    EXPECT_EQ(lastMessage(), " Tax Form Name Already Exist");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAXFORMMASTER"), 1);
    EXPECT_EQ(db().scalar("SELECT CustomerPrintName FROM TAXFORMMASTER").toString(), "c form");
    clickRow(w, 1);
    EXPECT_EQ(w->txtPrintName->text(), "c form");
    add(w, "D", "FORM D");
    EXPECT_EQ(db().scalar("SELECT TaxFormCode FROM TAXFORMMASTER WHERE TaxFormID='D'").toInt(), 2)
        << "the refused save drew no code";
}

TEST_F(ReferenceWindowTest, UpdateAndDeleteNeedUserTypeOne) {
    auto* w = &ui::WindowRegistry::single<frmCountryMaster>();
    add(w, "IN", "INDIA");
    gUserType = 2;
    clickRow(w, 1);
    w->txtName->setText("BHARAT");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Accesss Denied");
    w->btnDelete_Click();
    EXPECT_EQ(lastMessage(), "Accesss Denied");
    EXPECT_EQ(db().scalar("SELECT CountryName FROM COUNTRYMASTER").toString(), "INDIA");
}

// ---- the tax master ----

class TaxWindowTest : public ReferenceWindowTest {
protected:
    void SetUp() override {
        ReferenceWindowTest::SetUp();
        // The account the taxes below post to: a general ledger account of a group of its own.
        db().execute("INSERT INTO ACCGROUP (GrCode, GrName, GrID, GrType) VALUES (30101, 'DUTIES AND TAXES', 'DUTIES', 'L')");
        db().execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSlYN, AcMlCo, GrCode, AcDrCr) "
                     "VALUES (30101, 'VAT PAYABLE', 'VATPAY', 0, 0, 30101, 'C')");
        w = &ui::WindowRegistry::single<frmTaxMaster>();
    }
    void pickInSearch(const QString& id) {
        prompts.onNextDialog([id](QDialog& d) {
            auto& search = static_cast<frmSearch&>(d);
            search.txtName->clear();
            search.txtId->setText(id);
            search.txtID_KeyDown(Qt::Key_F2);
            search.cmdOk_Click();
            return d.result();
        });
    }
    void typeTax(const QString& id, const QString& percent) {
        w->cmdNew_Click();
        w->txtTaxID->setText(id);
        w->txtTaxName->setText(id + " NAME");
        w->txtTaxPercent->setText(percent);
        w->txtAccountID->setText("VATPAY");
        leave(w->txtAccountID);
    }
    void clickTax(int code) {
        for (int i = 1; i <= w->lvwTaxDetails->count(); ++i)
            if (w->lvwTaxDetails->ListItems(i)->SubItems(1).toInt() == code) {
                w->lvwTaxDetails->setSelectedItem(w->lvwTaxDetails->ListItems(i));
                w->lvwTaxDetails_Click();
            }
    }
    frmTaxMaster* w = nullptr;
};

TEST_F(TaxWindowTest, ANewTaxIsStoredWithItsChoicesAndListedAfterTheExciseRows) {
    EXPECT_EQ(w->lvwTaxDetails->count(), 3);
    typeTax("vat5", "5");
    EXPECT_EQ(w->accountCode(), 30101);
    w->cmbEffectedIn->setCurrentIndex(5); // Discount
    w->cmbRounded->setCurrentIndex(2);    // Nearest Fraction
    w->OptAll->setChecked(true);
    w->cmdSave_Click();
    EXPECT_EQ(lastMessage(), "Save Successfully");
    db::Recordset rs = db().query("SELECT * FROM TAXMASTER WHERE TaxCode=4");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.getString("TaxID"), "vat5");
    EXPECT_EQ(rs.getInt("TaxType"), 6);
    EXPECT_EQ(rs.getInt("RoundOff"), 2);
    EXPECT_EQ(rs.getInt("ApplicableTo"), 4);
    EXPECT_EQ(rs.getInt("AccountCode"), 30101);
    EXPECT_EQ(rs.getInt("SortOrder"), 4);
    ASSERT_EQ(w->lvwTaxDetails->count(), 4);
    EXPECT_EQ(w->lvwTaxDetails->ListItems(4)->SubItems(6), "6") << "the list holds the type as its code";

    typeTax("VAT5", "12");
    w->cmdSave_Click();
    EXPECT_EQ(lastMessage(), "Tax ID Already Exist");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAXMASTER"), 4);
}

TEST_F(TaxWindowTest, TheExciseRowsKeepTheirTypeAndCannotBeRemoved) {
    clickTax(1);
    w->txtAccountID->setText("VATPAY");
    leave(w->txtAccountID);
    w->txtTaxPercent->setText("12.5");
    w->cmdSave_Click();
    EXPECT_EQ(lastMessage(), "Updated Successfully") << "the percentage of an excise row may change";
    EXPECT_DOUBLE_EQ(db().scalar("SELECT TaxPercentage FROM TAXMASTER WHERE TaxCode=1").toDouble(), 12.5);

    clickTax(2);
    w->txtAccountID->setText("VATPAY");
    leave(w->txtAccountID);
    w->cmbEffectedIn->setCurrentIndex(0);
    w->cmdSave_Click();
    EXPECT_EQ(lastMessage(), "This Tax is used by the Excise Fields; its Type must stay Excise");
    EXPECT_EQ(db().scalar("SELECT TaxType FROM TAXMASTER WHERE TaxCode=2").toInt(), 3);

    clickTax(3);
    w->txtAccountID->setText("VATPAY");
    leave(w->txtAccountID);
    prompts.messages.clear();
    w->cmdDelete_Click();
    ASSERT_EQ(prompts.messages.size(), 1) << "refused before the question";
    EXPECT_EQ(lastMessage(), "This Tax is used by the Excise Fields; it cannot be Removed");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAXMASTER"), 3);
}

TEST_F(TaxWindowTest, TheAccountIsAGeneralLedgerAccountNeitherCashNorBankNorAParty) {
    db().execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcSlYN, AcMlCo, GrCode, AcDrCr) VALUES "
                 "(30102, 'A CUSTOMER', 'CUST1', 0, 20009, 20009, 'D'), (30103, 'CITY BANK', 'BANK1', 0, 0, 10001, 'D')");
    // Typed: the cash account, a bank, a customer's own account and a sub-ledger control account
    // are refused (the pair is emptied); the general account is taken.
    for (const char* refused : {"CASH", "BANK1", "CUST1", "SUNDRY DEBTORS"}) {
        w->txtAccountID->setText("VATPAY");
        leave(w->txtAccountID);
        ASSERT_EQ(w->accountCode(), 30101);
        w->txtAccountID->setText(refused);
        leave(w->txtAccountID);
        EXPECT_EQ(w->accountCode(), 0) << refused;
        EXPECT_EQ(w->txtAccountName->text(), "") << refused;
    }
    // Searched: the cash account is not listed, so nothing is chosen; the general account is.
    pickInSearch("CASH");
    w->cmdSearchAccount_Click();
    EXPECT_EQ(w->accountCode(), 0);
    pickInSearch("VATPAY");
    w->cmdSearchAccount_Click();
    EXPECT_EQ(w->accountCode(), 30101);
    EXPECT_EQ(w->txtAccountName->text(), "VAT PAYABLE");
}

TEST_F(TaxWindowTest, ATaxThatADocumentUsesStaysAndAnUnusedOneGoesAfterYes) {
    typeTax("VAT5", "5");
    w->cmdSave_Click();
    db().execute("INSERT INTO SALESTAXITEMS (SalesNo, FinYearCode, BranchCode, TaxCode) VALUES ('1', 1, 1, 4)");
    clickTax(4);
    prompts.messages.clear();
    w->cmdDelete_Click();
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(lastMessage(), "This Tax Have Transaction Entry");

    db().execute("DELETE FROM SALESTAXITEMS");
    prompts.answerNext(Answer::No);
    w->cmdDelete_Click();
    EXPECT_EQ(lastMessage(), "Remove Process Ignored");
    prompts.answerNext(Answer::Yes);
    w->cmdDelete_Click();
    EXPECT_EQ(lastMessage(), "Removed Successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAXMASTER"), 3);
    EXPECT_EQ(w->lvwTaxDetails->count(), 3);
}

TEST_F(TaxWindowTest, UpdateOfARowGoneMeanwhileSavesNothing) {
    typeTax("VAT5", "5");
    w->cmdSave_Click();
    clickTax(4);
    w->txtAccountID->setText("VATPAY");
    leave(w->txtAccountID);
    db().execute("DELETE FROM TAXMASTER WHERE TaxCode=4");
    w->cmdSave_Click();
    EXPECT_EQ(lastMessage(), "Update Process Ignored");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TAXMASTER"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE UserAction=3"), 0);
}

} // namespace
