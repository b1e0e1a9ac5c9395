// The counter bill window's save, keyed as a cashier would on the invoice's
// small shop (InvoiceShop.h): a cash bill saved with F10 and worked out by hand
// in every table; a failure at each step of the save leaves the bill on screen
// and nothing in the database; the command's refusals; a card bill and the
// payment split.
#include "InvoiceShop.h"

#include "core/Formatting.h"
#include "core/StockLookups.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/SalesDocumentStore.h"
#include "sales/counter/frmSalesPOS.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

namespace invoicetest {

using namespace Public_Dec;
using quillora::ui::Answer;
namespace line = modInvoice::line;
namespace store = quillora::sales;
namespace ui = quillora::ui;

namespace {

constexpr int kPosFreightAccount = 31, kPosBankAccount = 10002;

class PosWindowSaveTest : public InvoiceShop {
protected:
    void SetUp() override {
        InvoiceShop::SetUp();
        db().execute("UPDATE CONTROLS SET AutoQuantityYN = 0, AutoRateYN = 0, "
                     "AutoBillEntry = 1");
        db().execute("UPDATE TAXMASTER SET AccountCode = ? WHERE TaxCode = 25", {kPosFreightAccount});
        db().execute("UPDATE CODINGTRANS SET Sales = 40, SalesPrefix = 'B', "
                     "SalesReceiptNumber = 9,"
                     " SalesReceiptNumberPrefix = 'CR' WHERE BranchCode = 1 AND "
                     "FinYearCode = 1");
        db().execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, GrCode) "
                     "VALUES (?, 'CITY BANK', 'CITY', 10001)",
                     {kPosBankAccount});
        gSalesNumberGeneration = 1;
        gDefaultGodownCode = 1;
        gMultipleSalesTypeRequired = false;
        gCounterCode = 3;
    }
    void TearDown() override {
        store::Fail_SaveAtStep(0);
        if (p) {
            ui::WindowRegistry::forget(p);
            delete p.data();
        }
        InvoiceShop::TearDown();
    }

    void openPos() { p = &ui::WindowRegistry::single<frmSalesPOS>(); }
    void keyLine(const QString& item, const QString& quantity) {
        p->txtItemRefNo->setText(item);
        p->txtItemRefNo_LostFocus();
        p->txtItemQuantity->setText(quantity);
        p->txtItemQuantity_LostFocus();
        p->btnItemAdd_Click();
    }
    // PEN 1 x 10.15 and RICE 2.5 bags x 100 = 250.00: item total 260.15; freight
    // 2 % 5.20; total 265.35, rounded to 265.00 (-0.35); 300 handed over, 35.00
    // back.
    void keyHandWorkedBill() {
        openPos();
        keyLine("PEN", "1");
        keyLine("RICE", "2.5");
        p->txtCashReceived->setText("300");
        ASSERT_EQ((QStringList{p->lblItemTotalValue->text(), p->lblChargesAmount->text(), p->lblTotalNetAmount->text(),
                               p->txtReoundedOfDifferrenceAmount->text(), p->lblNetAmount->text(),
                               p->txtReceivedAmount->text(), p->lblToPay->text()}),
                  (QStringList{"260.15", "5.20", "265.35", "-0.35", "265.00", "265.00", "35.00"}));
    }
    // F10 saves without asking first.
    void pressF10() {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
        QCoreApplication::sendEvent(p->txtItemRefNo, &event);
        QCoreApplication::processEvents();
    }
    int count(const QString& sql, const quillora::db::Params& params = {}) { return db().scalar(sql, params).toInt(); }
    bool told(const QString& text) const {
        for (const auto& m : prompts.messages)
            if (m.text == text)
                return true;
        return false;
    }

    QPointer<frmSalesPOS> p;
};

TEST_F(PosWindowSaveTest, ACashBillSavedWithF10IsWrittenWholeAndTheWindowStartsANewBill) {
    keyHandWorkedBill();
    prompts.answerNext(Answer::No); // "Want to Print"
    pressF10();
    EXPECT_FALSE(told(" Are you wish to Save this Informations ?...")) << "F10 does not ask";
    EXPECT_TRUE(told("Want to Print"));
    EXPECT_EQ(p->mLastSavedNo, "B41");
    EXPECT_EQ(p->grdItem->Rows(), 1) << "the window starts the next bill";
    EXPECT_EQ(p->lblPreviousBillAmount->text(), "265.00");

    auto h = db().query("SELECT * FROM SALES WHERE SalesNo = 'B41' AND "
                        "FinYearCode = 1 AND BranchCode = 1");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.getInt("Customer"), 4000000);
    EXPECT_EQ(h.getInt("Counter"), 3) << "the counter signed in";
    EXPECT_EQ(h.getInt("ActualNo"), 41);
    EXPECT_DOUBLE_EQ(h.getDouble("TotalPrice"), 260.15);
    EXPECT_DOUBLE_EQ(h.getDouble("TotalCharges"), 5.20);
    EXPECT_DOUBLE_EQ(h.getDouble("RoundOffAmount"), -0.35);
    EXPECT_DOUBLE_EQ(h.getDouble("NetAmount"), 265);
    EXPECT_DOUBLE_EQ(h.getDouble("ReceivedAmount"), 265);
    EXPECT_DOUBLE_EQ(h.getDouble("CashAmount"), 265);
    EXPECT_DOUBLE_EQ(h.getDouble("CurrencyReceived"), 300);
    EXPECT_DOUBLE_EQ(h.getDouble("BalanceToPay"), 35);
    // Rice is kept in kilograms: 2.5 bags are 25.
    QStringList rows;
    for (auto rs = db().query("SELECT ItemCode, ItemQuantity, ItemValue, SerialNo FROM SALESITEMS"
                              " WHERE SalesNo = 'B41' ORDER BY SerialNo");
         !rs.eof(); rs.moveNext())
        rows << QStringLiteral("%1 %2 %3 %4")
                    .arg(rs.getInt(0))
                    .arg(rs.getDouble(1))
                    .arg(rs.getDouble(2))
                    .arg(rs.getInt(3));
    EXPECT_EQ(rows, (QStringList{"201 1 10.15 1", "202 25 250 2"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMSGODOWN WHERE SalesNo = 'B41' "
                    "AND GodownCode = 1"),
              2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESTAXITEMS WHERE SalesNo = 'B41' "
                    "AND TaxCode = 25"),
              1);
    QList<QVariantList> journal;
    for (auto rs = db().query("SELECT DebitCode, CreditCode, DebitAmount, "
                              "CreditAmount FROM ACCOUNTENTRY"
                              " WHERE VoucherNumber = 'B41' AND VoucherType = 5 "
                              "ORDER BY DebitAmount DESC,"
                              " CreditAmount DESC");
         !rs.eof(); rs.moveNext())
        journal << QVariantList{rs.getInt(0), rs.getInt(1), rs.getDouble(2), rs.getDouble(3)};
    EXPECT_EQ(journal, (QList<QVariantList>{{4000000, 0, 265.0, 0.0},
                                            {4000000, 2, 0.0, 260.15},
                                            {4000000, kPosFreightAccount, 0.0, 5.20},
                                            {4000000, 11, 0.0, -0.35}}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRY WHERE VoucherNumber = "
                    "'CR10' AND VoucherType = ?",
                    {store::kCashSaleReceiptVoucher}),
              2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT ReferenceAmount FROM ACCOUNTENTRYITEMS "
                                 "WHERE ReferenceNumber = 'B41'")
                         .toDouble(),
                     265);
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << prompts.unexpected.join('\n').toStdString();
}

// Whatever step of the save fails, the operator is told, the database holds
// nothing of the bill and the window still holds it all, ready to be saved
// again.
TEST_F(PosWindowSaveTest, AFailedSaveLeavesTheBillOnScreenAndNothingInTheDatabase) {
    keyHandWorkedBill();
    const QString shownNumber = p->txtSalesNo->text();
    for (int step = 1; step <= 8; ++step) {
        SCOPED_TRACE(step);
        store::Fail_SaveAtStep(step);
        prompts.messages.clear();
        EXPECT_EQ(p->btnSave_Click(), "");
        EXPECT_TRUE(told(" Save Process Ignored "));
        EXPECT_FALSE(told("Want to Print")) << "nothing runs after a failed save";
        EXPECT_EQ(count("SELECT COUNT(*) FROM SALES WHERE SalesNo LIKE 'B%'"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRY"), 0);
        EXPECT_EQ(count("SELECT Sales FROM CODINGTRANS WHERE BranchCode = 1 AND "
                        "FinYearCode = 1"),
                  40);
        EXPECT_EQ(p->grdItem->Rows(), 3);
        EXPECT_EQ(p->txtSalesNo->text(), shownNumber);
        EXPECT_EQ(p->lblNetAmount->text(), "265.00");
        EXPECT_EQ(p->txtCashReceived->text(), "300");
        EXPECT_EQ(p->mLastSavedNo, "");
    }
    store::Fail_SaveAtStep(0);
    prompts.answerNext(Answer::No); // print? (a window just opened does not ask before saving)
    EXPECT_EQ(p->btnSave_Click(), "B41");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = 'B41'"), 2);
}

// The command refuses before anything is written, saying why.
TEST_F(PosWindowSaveTest, TheCommandRefusesWhatCannotBeSaved) {
    openPos();
    p->btnNew_Click(); // as after a bill: the save asks first
    EXPECT_EQ(p->btnSave_Click(), "");
    EXPECT_TRUE(told("* Net Amount Should Be Greater Than Zero"));

    keyLine("PEN", "1");
    // Answering No to the question keeps the bill.
    prompts.answerNext(Answer::No);
    EXPECT_EQ(p->btnSave_Click(), "");
    EXPECT_TRUE(told(" Are you wish to Save this Informations ?..."));
    // A bill dated outside the year is refused and the operator told why.
    p->dtpSalesDate->setDate(gFinYearStartDate.addDays(-1));
    prompts.answerNext(Answer::Yes);
    EXPECT_EQ(p->btnSave_Click(), "");
    EXPECT_TRUE(told("Please enter the date in this financial year range"));
    p->dtpSalesDate->setDate(gWorkingDate);
    // A card sale without a bank.
    p->cmbBankName->clear();
    p->cmbSalesType->setCurrentIndex(modPOS::kCardSale);
    p->cmbSalesType_Click();
    prompts.answerNext(Answer::Yes);
    EXPECT_EQ(p->btnSave_Click(), "");
    EXPECT_TRUE(told("Please Select the Bank Name"));
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALES WHERE SalesNo LIKE 'B%'"), 0);
    EXPECT_EQ(p->grdItem->Rows(), 2);
}

// A card sale is paid by card into the bank chosen; with the payment split on,
// the split is asked over the rounded net amount, and a split the cashier
// cancels saves nothing.
TEST_F(PosWindowSaveTest, ACardBillAndThePaymentSplit) {
    gMultipleSalesTypeRequired = true;
    openPos();
    keyLine("PEN", "2"); // 20.30, freight 0.41: 20.71, rounded to 21.00
    p->cmbSalesType->setCurrentIndex(modPOS::kCardSale);
    p->cmbSalesType_Click();
    p->cmbBankName->setCurrentIndex(p->cmbBankName->findData(kPosBankAccount));
    prompts.onNextDialog([](QDialog&) { return int(QDialog::Rejected); });
    EXPECT_EQ(p->btnSave_Click(), "");
    EXPECT_EQ(prompts.dialogs.value(0), "frmSalesReceipt");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALES WHERE SalesNo LIKE 'B%'"), 0);

    prompts.answerNext(Answer::No); // print?
    prompts.onNextDialog([](QDialog& d) {
        auto& split = static_cast<frmSalesReceipt&>(d);
        EXPECT_EQ(split.lblSalesAmount->text(), "21.00");
        split.txtCashAmount->setText("1.00");
        split.txtCardAmount->setText("20.00");
        split.Cal_Total();
        return int(QDialog::Accepted);
    });
    ASSERT_EQ(p->btnSave_Click(), "B41");
    auto h = db().query("SELECT BankCode, CreditCardAmount, CashAmount, "
                        "CardAmount, SalesTypeCode FROM SALES"
                        " WHERE SalesNo = 'B41'");
    EXPECT_EQ(h.getInt(0), kPosBankAccount);
    EXPECT_DOUBLE_EQ(h.getDouble(1), 21);
    EXPECT_DOUBLE_EQ(h.getDouble(2), 1);
    EXPECT_DOUBLE_EQ(h.getDouble(3), 20);
    EXPECT_EQ(h.getInt(4), 4);
    auto receipt = db().query("SELECT DebitCode, DebitAmount FROM ACCOUNTENTRY "
                              "WHERE VoucherType = ? AND DebitAmount > 0",
                              {store::kCardSaleReceiptVoucher});
    ASSERT_EQ(receipt.RecordCount(), 1);
    EXPECT_EQ(receipt.getInt(0), kPosBankAccount);
    EXPECT_DOUBLE_EQ(receipt.getDouble(1), 21);
}

// Goods of an earlier bill taken back in the exchange panel are saved with the bill as its exchange
// return, against the earlier bill and its year.
TEST_F(PosWindowSaveTest, TheExchangeIsSavedWithTheBill) {
    db().execute("UPDATE TAXMASTER SET IsActive = 0 WHERE TaxCode = 25");
    db().execute("UPDATE CODINGTRANS SET SalesReturn = 0, SalesReturnPrefix = 'EX' WHERE BranchCode = 1");
    openPos();
    keyLine("PEN", "3"); // 30.45, rounded to 30.00
    prompts.answerNext(Answer::No);
    ASSERT_EQ(p->btnSave_Click(), "B41");

    p->txtSalesNumber->setText("B41");
    p->txtSalesNumber_LostFocus();
    p->txtExItemID->setText("PEN");
    p->txtExItemID_LostFocus();
    p->txtExItemQuantity->setText("1");
    p->txtExItemQuantity_LostFocus();
    p->cmdExAddItem_Click();
    ASSERT_EQ(p->txtExchangeAmount->text(), "10.15");
    keyLine("OIL", "1"); // 40.00 less 10.15: 29.85, rounded to 30.00
    prompts.answerNext(Answer::Yes).answerNext(Answer::No);
    ASSERT_EQ(p->btnSave_Click(), "B42");

    auto r = db().query("SELECT * FROM SALESRETURN WHERE SalesNo = 'B42'");
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.getString("SalesReturnNo"), "EX1");
    EXPECT_EQ(r.getString("SalesReturnBasedOnNo"), "B41");
    EXPECT_EQ(r.getInt("SalesReturnBasedOnFinYear"), gFinYearCode);
    EXPECT_DOUBLE_EQ(r.getDouble("NetAmount"), 10.15);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT ItemQuantity FROM SALESRETURNITEMSGODOWN WHERE SalesReturnNo = 'EX1'"
                                 " AND SalesNo = 'B41' AND ItemCode = ?",
                                 {kPen})
                         .toDouble(),
                     1);
    auto h = db().query("SELECT ExchangeAmount, NetAmount FROM SALES WHERE SalesNo = 'B42'");
    EXPECT_DOUBLE_EQ(h.getDouble(0), 10.15);
    EXPECT_DOUBLE_EQ(h.getDouble(1), 30);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT CreditAmount FROM ACCOUNTENTRY WHERE VoucherNumber = 'B42' AND VoucherType = 5"
                                 " AND CreditCode = 2")
                         .toDouble(),
                     29.85);
    // What the earlier bill can still give back counts the pen taken back.
    p->txtSalesNumber->setText("B41");
    p->txtExItemID->setText("PEN");
    p->txtExItemID_LostFocus();
    EXPECT_EQ(p->txtExItemQuantity->text(), "2");
}

// The credit limit (NT: 5,000; a dealer, who buys OIL at 39) counts what the customer owes with the
// bill; a saved bill opened again is in what the customer owes already, and counts once.
TEST_F(PosWindowSaveTest, TheCreditLimitCountsAReopenedBillOnce) {
    db().execute("UPDATE TAXMASTER SET IsActive = 0 WHERE TaxCode = 25");
    gCustCreditLimitYN = true;
    openPos();
    const auto creditBillOfNT = [&](const char* oil) {
        p->cmbSalesType->setCurrentIndex(modPOS::kCreditSale);
        p->cmbSalesType_Click();
        p->txtCustRefName->setText("NT");
        p->txtCustRefName_LostFocus();
        keyLine("OIL", QLatin1String(oil));
    };
    creditBillOfNT("75"); // 2,925.00 owed
    prompts.answerNext(Answer::No);
    ASSERT_EQ(p->btnSave_Click(), "B41");
    ASSERT_DOUBLE_EQ(modGenCoding::Customer_Outstanding(kNoTax), 2925);

    creditBillOfNT("75"); // B41 again, as opened for change: 2,925 - 2,925 + 2,925, not 5,850
    p->Tag = QStringLiteral("1");
    p->txtSalesNo->setText("B41");
    EXPECT_FALSE(p->Data_Check());
    p->btnNew_Click();
    creditBillOfNT("55"); // a new bill of 2,145.00: 5,070 owed
    EXPECT_TRUE(p->Data_Check());
    EXPECT_TRUE(told("Credit Limit Exceeds! Can't be save"));
}

} // namespace
} // namespace invoicetest
