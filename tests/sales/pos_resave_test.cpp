// A counter bill keyed and saved with F10, reopened by its number, changed and saved again from the window, worked
// out by hand in every table (the shop in PosLotsShop.h; freight 2 % posted to account 31):
//   B41  TEA 1 (lot T1) 85.00, freight 1.70: 86.70, rounded to 87.00; cash, receipt CR10.
//   B42  TEA 4 (T1 3, T3 1) 340.00 and COFFEE 2 (C1) 200.00: 540.00; freight 10.80; 550.80; TEA 1 of B41 taken
//        back at 85.00: 465.80, rounded to 466.00 (+0.20); cash, receipt CR11; exchange return EX1.
//   B42 reopened: TEA made 6 (T1 4, T3 2) 510.00, COFFEE taken out, PEN 1 added 10.15: 520.15; freight 10.40;
//        530.55; less 85.00: 445.55, rounded to 446.00 (+0.45); paid by card into the bank instead.
#include "PosLotsShop.h"

#include "core/Formatting.h"
#include "sales/common/SalesDocumentStore.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>

namespace invoicetest {

namespace store = quillora::sales;

namespace {

constexpr int kPosResaveFreightAccount = 31, kPosResaveBank = 10002;

class PosResaveTest : public PosLotsTest {
protected:
    void SetUp() override {
        PosLotsTest::SetUp();
        auto& d = db();
        d.execute("UPDATE CONTROLS SET AutoBillEntry = 1");
        d.execute("UPDATE TAXMASTER SET AccountCode = ? WHERE TaxCode = 25", {kPosResaveFreightAccount});
        d.execute("UPDATE CODINGTRANS SET Sales = 40, SalesPrefix = 'B', SalesReceiptNumber = 9,"
                  " SalesReceiptNumberPrefix = 'CR', SalesReturn = 0, SalesReturnPrefix = 'EX'"
                  " WHERE BranchCode = 1 AND FinYearCode = 1");
        d.execute("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, GrCode) VALUES (?, 'CITY BANK', 'CITY', 10001)",
                  {kPosResaveBank});
        gSalesNumberGeneration = 1;
        gMultipleSalesTypeRequired = false;
        gCounterCode = 3;
    }

    // F10, wherever the cursor is, saves without asking first; the print question is declined.
    void saveWithF10() {
        prompts.answerNext(ui::Answer::No);
        QKeyEvent event(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
        QCoreApplication::sendEvent(p->focusWidget() ? p->focusWidget() : p.data(), &event);
        QCoreApplication::processEvents();
    }
    void reopen(const QString& number) {
        p->txtSalesNo->setText(number);
        p->txtSalesNo_LostFocus();
        ASSERT_EQ(p->Tag, "1");
    }
    void salesType(int index) {
        p->cmbSalesType->setCurrentIndex(index);
        p->cmbSalesType_Click();
    }
    QStringList rows(const QString& sql, const quillora::db::Params& params = {}) {
        QStringList out;
        for (auto rs = db().query(sql, params); !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c)
                cells << QString::number(rs.getDouble(c), 'g', 10);
            out << cells.join(QLatin1Char(' '));
        }
        return out;
    }
    QString text(const QString& sql, const quillora::db::Params& params = {}) {
        return db().scalar(sql, params).toString().trimmed();
    }
    double number(const QString& sql, const quillora::db::Params& params = {}) {
        return quillora::db::Recordset::toDouble(db().scalar(sql, params));
    }
    double lotStock(const char* lot, int item) {
        return number("SELECT COALESCE(SUM(Stock), 0) FROM VW_StockLotGodown WHERE ItemCode = ? AND BranchCode = 1"
                      " AND GodownCode = 1 AND PurchaseNo = ?",
                      {item, lot});
    }
    // Debit account, credit account, debit, credit of a voucher, largest first.
    QStringList voucher(const QString& number, int type) {
        return rows("SELECT DebitCode, CreditCode, DebitAmount, CreditAmount FROM ACCOUNTENTRY WHERE VoucherNumber = ?"
                    " AND VoucherType = ? AND FinYearCode = 1 AND BranchCode = 1"
                    " ORDER BY DebitAmount DESC, CreditAmount DESC, CreditCode",
                    {number, type});
    }
};

TEST_F(PosResaveTest, ABillReopenedChangedAndSavedAgainIsRewrittenKeepingItsNumbers) {
    openPos();
    keyLine("TEA", "1");
    p->txtCashReceived->setText("100");
    saveWithF10();
    ASSERT_EQ(p->mLastSavedNo, "B41");

    keyLine("TEA", "4");
    keyLine("COFFEE", "2");
    p->txtSalesNumber->setText("B41");
    p->txtSalesNumber_LostFocus();
    p->txtExItemID->setText("TEA");
    p->txtExItemID_LostFocus();
    p->txtExItemQuantity->setText("1");
    p->txtExItemQuantity_LostFocus();
    p->cmdExAddItem_Click();
    p->txtCashReceived->setText("500");
    ASSERT_EQ((QStringList{p->lblItemTotalValue->text(), p->lblChargesAmount->text(), p->txtExchangeAmount->text(),
                           p->lblNetAmount->text(), p->lblToPay->text()}),
              (QStringList{"540.00", "10.80", "85.00", "466.00", "34.00"}));
    saveWithF10();
    ASSERT_EQ(p->mLastSavedNo, "B42") << messages().join('\n').toStdString();
    ASSERT_EQ(voucher("CR11", store::kCashSaleReceiptVoucher),
              (QStringList{QStringLiteral("1 0 466 0"), QStringLiteral("1 %1 0 466").arg(modPOS::kCashCustomer)}));
    // Who saved it first and when, as another cashier's bill would show them.
    db().execute("UPDATE SALES SET UserCode = 7, SalesTime = '08:15:00' WHERE SalesNo = 'B42'");
    prompts.messages.clear();

    reopen("B42");
    EXPECT_EQ(p->lblNetAmount->text(), "466.00");
    ASSERT_EQ(lines(), "TEA 4 x 85.00 #1 | COFFEE 2 x 100.00 #2");
    // TEA made 6: the oldest lot first, T1 holding this bill's 3 and the 1 taken back.
    p->grdItem->setRow(1);
    p->grdItem_DblClick();
    p->txtItemQuantity->setText("6");
    p->txtItemQuantity_LostFocus();
    p->btnItemAdd_Click();
    // COFFEE taken out, PEN added.
    p->grdItem->setRow(2);
    p->grdItem_DblClick();
    p->btnItemRemove_Click();
    p->txtItemRefNo->setText("PEN");
    p->txtItemRefNo_LostFocus();
    p->txtItemQuantity->setText("1");
    p->txtItemQuantity_LostFocus();
    p->txtItemRate->setText("10.15"); // a pen has no lot to price it
    p->btnItemAdd_Click();
    ASSERT_EQ(lines(), "TEA 6 x 85.00 #1 | PEN 1 x 10.15 #2") << messages().join('\n').toStdString();
    EXPECT_TRUE(lotRows().startsWith("T1:4@85#1 T3:2@85#1")) << lotRows().toStdString();
    salesType(modPOS::kCardSale);
    p->cmbBankName->setCurrentIndex(p->cmbBankName->findData(kPosResaveBank));
    ASSERT_EQ((QStringList{p->lblItemTotalValue->text(), p->lblChargesAmount->text(), p->txtExchangeAmount->text(),
                           p->lblNetAmount->text()}),
              (QStringList{"520.15", "10.40", "85.00", "446.00"}));
    prompts.messages.clear();
    saveWithF10();
    ASSERT_EQ(messages(), QStringList{"Want to Print"});
    EXPECT_EQ(p->Tag, "0") << "the window starts the next bill";

    // The header: rewritten from the window, its numbers, counter, creator and time kept.
    auto h = db().query("SELECT * FROM SALES WHERE SalesNo = 'B42' AND FinYearCode = 1 AND BranchCode = 1");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ((QList<int>{h.getInt("ActualNo"), h.getInt("SortSalesNo"), h.getInt("Counter"), h.getInt("UserCode"),
                          h.getInt("SalesTypeCode"), h.getInt("BankCode")}),
              (QList<int>{42, 42, 3, 7, store::kCardSalesType, kPosResaveBank}));
    EXPECT_EQ(h.getString("SalesTime").trimmed(), "08:15:00");
    EXPECT_EQ((QList<double>{h.getDouble("TotalPrice"), h.getDouble("TotalCharges"), h.getDouble("ExchangeAmount"),
                             h.getDouble("RoundOffAmount"), h.getDouble("NetAmount"), h.getDouble("CreditCardAmount")}),
              (QList<double>{520.15, 10.40, 85, 0.45, 446, 446}));
    EXPECT_EQ(number("SELECT COUNT(*) FROM SALES"), 2);
    // The lines, their godown rows and the charge as now keyed; nothing of COFFEE is left.
    EXPECT_EQ(rows("SELECT ItemCode, ItemQuantity, ItemValue FROM SALESITEMS WHERE SalesNo = 'B42'"
                   " ORDER BY ItemCode, PurchaseNo"),
              (QStringList{"201 1 10.15", "306 4 340", "306 2 170"}));
    EXPECT_EQ(rows("SELECT ItemCode, GodownCode, ItemQuantity FROM SALESITEMSGODOWN WHERE SalesNo = 'B42'"
                   " ORDER BY ItemCode, PurchaseNo"),
              (QStringList{"201 1 1", "306 1 4", "306 1 2"}));
    EXPECT_EQ(rows("SELECT TaxCode, TaxValue FROM SALESTAXITEMS WHERE SalesNo = 'B42' AND TaxValue <> 0"),
              QStringList{"25 10.4"});
    // The journal balances at the new amounts; the receipt keeps its number, now a card receipt into the bank.
    EXPECT_EQ(voucher("B42", store::kSalesBillVoucher),
              (QStringList{QStringLiteral("%1 0 446 0").arg(modPOS::kCashCustomer),
                           QStringLiteral("%1 2 0 435.15").arg(modPOS::kCashCustomer),
                           QStringLiteral("%1 %2 0 10.4").arg(modPOS::kCashCustomer).arg(kPosResaveFreightAccount),
                           QStringLiteral("%1 11 0 0.45").arg(modPOS::kCashCustomer)}));
    EXPECT_TRUE(voucher("CR11", store::kCashSaleReceiptVoucher).isEmpty());
    EXPECT_EQ(voucher("CR11", store::kCardSaleReceiptVoucher),
              (QStringList{QStringLiteral("%1 0 446 0").arg(kPosResaveBank),
                           QStringLiteral("%1 %2 0 446").arg(kPosResaveBank).arg(modPOS::kCashCustomer)}));
    EXPECT_EQ(rows("SELECT ReferenceAmount, VoucherType FROM ACCOUNTENTRYITEMS WHERE ReferenceNumber = 'B42'"),
              QStringList{QStringLiteral("446 %1").arg(store::kCardSaleReceiptVoucher)});
    EXPECT_EQ(text("SELECT VoucherNumber FROM ACCOUNTENTRYITEMS WHERE ReferenceNumber = 'B42'"), "CR11");
    // The exchange return keeps its number and is written once.
    EXPECT_EQ(rows("SELECT SortSalesReturnNo, NetAmount FROM SALESRETURN WHERE SalesNo = 'B42'"),
              QStringList{"1 85"});
    EXPECT_EQ(text("SELECT SalesReturnNo FROM SALESRETURN WHERE SalesNo = 'B42'"), "EX1");
    EXPECT_EQ(rows("SELECT ItemCode, ItemQuantity FROM SALESRETURNITEMS WHERE SalesReturnNo = 'EX1'"),
              QStringList{"306 1"});
    EXPECT_EQ(rows("SELECT Sales, SalesReceiptNumber, SalesReturn FROM CODINGTRANS WHERE BranchCode = 1"
                   " AND FinYearCode = 1"),
              QStringList{"42 11 1"})
        << "no number drawn again";
    // Stock: T1 4 less 1 (B41) plus the 1 taken back less 4; T3 6 less 2; COFFEE all back.
    EXPECT_EQ((QList<double>{lotStock("T1", kPosTea), lotStock("T3", kPosTea), lotStock("C1", kPosCoffee)}),
              (QList<double>{0, 4, 3}));
}

// A credit bill has no receipt; opened again and made a cash bill, it is given the next receipt number.
TEST_F(PosResaveTest, AReopenedCreditBillTurnedCashGetsItsReceiptNumber) {
    db().execute("UPDATE TAXMASTER SET IsActive = 0 WHERE TaxCode = 25");
    openPos();
    salesType(modPOS::kCreditSale);
    p->txtCustRefName->setText("NT");
    p->txtCustRefName_LostFocus();
    keyLine("TEA", "2"); // 170.00
    saveWithF10();
    ASSERT_EQ(p->mLastSavedNo, "B41") << messages().join('\n').toStdString();
    EXPECT_EQ(number("SELECT COUNT(*) FROM ACCOUNTENTRYITEMS"), 0);

    reopen("B41");
    salesType(modPOS::kCashSale);
    saveWithF10();
    ASSERT_EQ(p->mLastSavedNo, "B41") << messages().join('\n').toStdString();
    EXPECT_EQ(text("SELECT VoucherNumber FROM ACCOUNTENTRYITEMS WHERE ReferenceNumber = 'B41'"), "CR10");
    EXPECT_EQ(number("SELECT SalesReceiptNumber FROM CODINGTRANS WHERE BranchCode = 1 AND FinYearCode = 1"), 10);
    const QStringList receipt = voucher("CR10", store::kCashSaleReceiptVoucher);
    ASSERT_EQ(receipt.size(), 2);
    EXPECT_TRUE(receipt[0].startsWith("1 0 170 0")) << receipt.join('|').toStdString();
    EXPECT_TRUE(receipt[1].endsWith(" 0 170")) << receipt.join('|').toStdString();

    // Saved once more, it keeps that number.
    reopen("B41");
    saveWithF10();
    EXPECT_EQ(text("SELECT VoucherNumber FROM ACCOUNTENTRYITEMS WHERE ReferenceNumber = 'B41'"), "CR10");
    EXPECT_EQ(number("SELECT SalesReceiptNumber FROM CODINGTRANS WHERE BranchCode = 1 AND FinYearCode = 1"), 10);
}

} // namespace
} // namespace invoicetest
