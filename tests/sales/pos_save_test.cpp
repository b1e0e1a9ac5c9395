// A counter bill saved through the sales document store (PosBills.h): a cash
// bill, a card bill and a bill with goods taken back in exchange, each worked
// out by hand in every table; saving again; the numbers of the chosen series;
// refusals; and a failure at each step of the save in turn.
#include "PosBills.h"

#include "core/Public_Dec.h"

namespace salestest {
namespace {

using namespace quillora::sales;
using namespace Public_Dec;

const QString kPosForm = QStringLiteral("frmSalesPOS");

class PosSaveTest : public PosBills {
protected:
    // By hand: 1.06 box of soap (18 pieces) at 120 a box = 180.00 and 2 pens at 3
    // = 6.00; item total 186.00; VAT 5 % 9.30; an excise row of 3.72 the net
    // amount leaves out; total 195.30; round-off -0.30; net 195.00, paid in cash:
    // 200 handed over, 5 back.
    static SalesDocument handWorked() {
        SalesDocument d = bill(186, 9.30, -0.30);
        d.items << lotRow(1, kSoap, "P1", 80, 18, 120, 180, 1.06) << lotRow(2, kPen, "P2", 2, 2, 3, 6, 2);
        TaxRow excise{22, 2, 3.72, QString(), 31};
        excise.posted = false;
        d.taxes << excise;
        d.deductions << TaxRow{26, 0, 0, QString(), 0};
        d.header.CurrencyReceived = 200;
        d.header.BalanceToPay = 5;
        d.header.DespatchAddress04 = QStringLiteral("NEAR THE MARKET");
        d.header.NextReminderDate = QDate(2025, 10, 2);
        return d;
    }
};

TEST_F(PosSaveTest, HandWorkedCashBillWritesEveryTable) {
    const SaveOutcome out = Save_SalesDocument(db(), handWorked(), kPosForm);
    ASSERT_TRUE(out.saved) << out.message.toStdString() << out.failure.toStdString();
    EXPECT_EQ(out.number, "CB7");
    EXPECT_EQ(out.receiptNo, "R/42");
    EXPECT_EQ(out.returnNo, "");

    auto h = db().query("SELECT * FROM SALES WHERE SalesNo = 'CB7' AND "
                        "FinYearCode = 1 AND BranchCode = 1");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.getInt("Counter"), kPosCounter);
    EXPECT_EQ(h.getInt("ActualNo"), 7);
    EXPECT_EQ(h.getInt("SalesTypeCode"), 1);
    EXPECT_DOUBLE_EQ(h.getDouble("TotalPrice"), 186);
    EXPECT_DOUBLE_EQ(h.getDouble("TaxAmount"), 9.30);
    EXPECT_DOUBLE_EQ(h.getDouble("TotalNetAmount"), 195.30);
    EXPECT_DOUBLE_EQ(h.getDouble("RoundOffAmount"), -0.30);
    EXPECT_DOUBLE_EQ(h.getDouble("NetAmount"), 195);
    EXPECT_DOUBLE_EQ(h.getDouble("CashAmount"), 195);
    EXPECT_DOUBLE_EQ(h.getDouble("ReceivedAmount"), 195);
    EXPECT_DOUBLE_EQ(h.getDouble("CurrencyReceived"), 200);
    EXPECT_DOUBLE_EQ(h.getDouble("BalanceToPay"), 5);
    EXPECT_DOUBLE_EQ(h.getDouble("CardAmount"), 0);
    EXPECT_DOUBLE_EQ(h.getDouble("ExchangeAmount"), 0);
    EXPECT_EQ(h.getInt("BankCode"), 0);
    EXPECT_EQ(h.getString("DespatchAddress04"), "NEAR THE MARKET");
    EXPECT_EQ(h.getDate("NextReminderDate"), QDate(2025, 10, 2));

    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = 'CB7'"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMSGODOWN WHERE SalesNo = 'CB7' "
                    "AND GodownCode = 1"),
              2);
    EXPECT_DOUBLE_EQ(lotStock(kSoap, "P1", 80), 51 - 18);
    EXPECT_DOUBLE_EQ(lotStock(kPen, "P2", 2), 5 - 3 - 2);
    // Tax rows: the VAT, the excise row (kept though not posted) and the 0 %
    // deduction.
    QList<int> taxCodes;
    for (auto rs = db().query("SELECT TaxCode FROM SALESTAXITEMS WHERE SalesNo = "
                              "'CB7' ORDER BY TaxCode");
         !rs.eof(); rs.moveNext())
        taxCodes << rs.getInt(0);
    EXPECT_EQ(taxCodes, (QList<int>{21, 22, 26}));

    // The journal: the customer's account debited with the net amount; the VAT,
    // the round-off with its sign and the sales credited; the excise row, which
    // the net amount leaves out, is not.
    EXPECT_EQ(voucher("CB7", kSalesBillVoucher),
              (QList<QVariantList>{{kPosCustomerAccount, 0, 195.0, 0.0, 7},
                                   {kPosCustomerAccount, kPosSalesAccount, 0.0, 186.0, 7},
                                   {kPosCustomerAccount, kPosVatAccount, 0.0, 9.30, 7},
                                   {kPosCustomerAccount, kRoundOffAccount, 0.0, -0.30, 7}}));
    // The cash receipt: cash debited, the account the journal debits credited,
    // set against the bill.
    EXPECT_EQ(
        voucher("R/42", kCashSaleReceiptVoucher),
        (QList<QVariantList>{{kCashAccount, 0, 195.0, 0.0, 42}, {kCashAccount, kPosCustomerAccount, 0.0, 195.0, 42}}));
    auto settle = db().query("SELECT * FROM ACCOUNTENTRYITEMS WHERE VoucherNumber = 'R/42'");
    ASSERT_EQ(settle.RecordCount(), 1);
    EXPECT_EQ(settle.getString("ReferenceNumber"), "CB7");
    EXPECT_EQ(settle.getInt("PartyCode"), kPosCustomer);
    EXPECT_DOUBLE_EQ(settle.getDouble("ReferenceAmount"), 195);
    EXPECT_EQ(settle.getInt("VoucherType"), kCashSaleReceiptVoucher);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VW_CustomerOutStanding WHERE SalesNo = "
                    "'CB7' AND BalanceAmount <> 0"),
              0);

    EXPECT_EQ(counterValue("Sales"), 7);
    EXPECT_EQ(counterValue("SalesReceiptNumber"), 42);
    EXPECT_EQ(counterValue("SalesReturn"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESRETURN WHERE SalesNo = 'CB7'"), 0);
}

// A card sale paid in part by card: the card receipt debits the bank with what
// the card paid and settles that much of the bill; the rest stays owing.
TEST_F(PosSaveTest, HandWorkedCardBillIsSettledByWhatTheCardPaid) {
    SalesDocument d = handWorked();
    d.header.SalesTypeCode = kCardSalesType;
    d.header.BankCode = d.bankAccountCode = kPosBank;
    d.header.CreditCardAmount = d.header.CardAmount = 150;
    d.header.ReceivedAmount = d.header.CashAmount = 0;
    d.header.CreditCardNo = QStringLiteral("XXXX1234");
    const SaveOutcome out = Save_SalesDocument(db(), d, kPosForm);
    ASSERT_TRUE(out.saved) << out.message.toStdString() << out.failure.toStdString();
    EXPECT_EQ(out.receiptNo, "R/42");

    auto h = db().query("SELECT * FROM SALES WHERE SalesNo = 'CB7'");
    EXPECT_EQ(h.getInt("BankCode"), kPosBank);
    EXPECT_DOUBLE_EQ(h.getDouble("CreditCardAmount"), 150);
    EXPECT_DOUBLE_EQ(h.getDouble("CardAmount"), 150);
    EXPECT_EQ(h.getString("CreditCardNo"), "XXXX1234");
    // The journal is the cash bill's; the receipt is a card receipt of its own
    // type.
    EXPECT_EQ(voucher("CB7", kSalesBillVoucher).size(), 4);
    EXPECT_TRUE(voucher("R/42", kCashSaleReceiptVoucher).isEmpty());
    EXPECT_EQ(voucher("R/42", kCardSaleReceiptVoucher),
              (QList<QVariantList>{{kPosBank, 0, 150.0, 0.0, 42}, {kPosBank, kPosCustomerAccount, 0.0, 150.0, 42}}));
    auto settle = db().query("SELECT * FROM ACCOUNTENTRYITEMS WHERE VoucherNumber = 'R/42'");
    ASSERT_EQ(settle.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(settle.getDouble("ReferenceAmount"), 150);
    EXPECT_EQ(settle.getInt("VoucherType"), kCardSaleReceiptVoucher);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT BalanceAmount FROM "
                                 "VW_CustomerOutStanding WHERE SalesNo = 'CB7'")
                         .toDouble(),
                     45);
    EXPECT_EQ(counterValue("SalesReceiptNumber"), 42);

    // A card sale without a bank is refused and writes nothing.
    gNegativeStockYN = true; // the pens are all sold now
    d.bankAccountCode = 0;
    const SaveOutcome noBank = Save_SalesDocument(db(), d, kPosForm);
    EXPECT_FALSE(noBank.saved);
    EXPECT_EQ(noBank.message, "Please Select the Bank Name");
    EXPECT_EQ(rowsOf("CB8"), 0);
    EXPECT_EQ(counterValue("Sales"), 7);
}

// By hand: 1 box of soap (12 pieces) at 120, VAT 5 % 6.00, and 2 pens of bill
// S4 taken back at 3 = 6.00: net 120.00. The sales account gets the item total
// less the goods taken back.
TEST_F(PosSaveTest, HandWorkedBillWithExchangeWritesItsReturnInTheSameTransaction) {
    SalesDocument d = bill(120, 6, 0, 6);
    d.items << lotRow(1, kSoap, "P1", 80, 12, 120, 120, 1);
    d.exchangeBillNo = QStringLiteral(" S4 ");
    d.exchangeBillYear = 1;
    d.exchange << twoPensBack();
    d.header.VATCategoryCode = 2;
    const SaveOutcome out = Save_SalesDocument(db(), d, kPosForm);
    ASSERT_TRUE(out.saved) << out.message.toStdString() << out.failure.toStdString();
    EXPECT_EQ(out.returnNo, "X4");

    EXPECT_DOUBLE_EQ(db().scalar("SELECT ExchangeAmount FROM SALES WHERE SalesNo = 'CB7'").toDouble(), 6);
    EXPECT_EQ(voucher("CB7", kSalesBillVoucher),
              (QList<QVariantList>{{kPosCustomerAccount, 0, 120.0, 0.0, 7},
                                   {kPosCustomerAccount, kPosSalesAccount, 0.0, 114.0, 7},
                                   {kPosCustomerAccount, kPosVatAccount, 0.0, 6.0, 7}}));
    EXPECT_EQ(voucher("R/42", kCashSaleReceiptVoucher).size(), 2);

    auto r = db().query("SELECT * FROM SALESRETURN WHERE SalesReturnNo = 'X4'");
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.getString("SalesNo"), "CB7");
    EXPECT_EQ(r.getString("SalesReturnBasedOnNo"), "S4");
    EXPECT_EQ(r.getInt("SalesReturnBasedOnFinYear"), 1);
    EXPECT_EQ(r.getInt("ActualNo"), 7);
    EXPECT_EQ(r.getInt("SortSalesReturnNo"), 4);
    EXPECT_EQ(r.getInt("Customer"), kPosCustomer);
    EXPECT_EQ(r.getInt("VATCategoryCode"), 2);
    for (const char* amount : {"TotalPrice", "TotalAmount", "NetAmount"})
        EXPECT_DOUBLE_EQ(r.getDouble(amount), 6) << amount;
    for (const char* nothing : {"DeductionAmount", "TaxAmount", "Totalcharges", "CollectedAmount", "RoundOffAmount"})
        EXPECT_DOUBLE_EQ(r.getDouble(nothing), 0) << nothing;
    EXPECT_EQ(r.getInt("Counter"), 0);
    EXPECT_EQ(r.getDate("SalesReturnDate"), QDate(2025, 9, 2));
    auto ri = db().query("SELECT * FROM SALESRETURNITEMS WHERE SalesReturnNo = 'X4'");
    ASSERT_EQ(ri.RecordCount(), 1);
    EXPECT_EQ(ri.getInt("ItemCode"), kPen);
    EXPECT_DOUBLE_EQ(ri.getDouble("ItemQuantity"), 2);
    EXPECT_DOUBLE_EQ(ri.getDouble("ItemValue"), 6);
    EXPECT_EQ(ri.getString("PurchaseNo"), "P2");
    EXPECT_EQ(ri.getInt("TaxCode"), 21);
    auto rg = db().query("SELECT * FROM SALESRETURNITEMSGODOWN WHERE SalesReturnNo = 'X4'");
    ASSERT_EQ(rg.RecordCount(), 1);
    EXPECT_EQ(rg.getString("SalesNo"), "S4");
    EXPECT_EQ(rg.getInt("GodownCode"), 1);
    // The pens are back in their lot: 5 bought, 3 sold on S4, 2 taken back.
    EXPECT_DOUBLE_EQ(lotStock(kPen, "P2", 2), 4);
    EXPECT_DOUBLE_EQ(lotStock(kSoap, "P1", 80), 51 - 12);
    EXPECT_EQ(counterValue("SalesReturn"), 4);

    // Saved again, the bill keeps its return number and has one return; the
    // counter stays.
    d.saved = true;
    d.salesNo = QStringLiteral("CB7");
    const SaveOutcome again = Save_SalesDocument(db(), d, kPosForm);
    ASSERT_TRUE(again.saved) << again.message.toStdString() << again.failure.toStdString();
    EXPECT_EQ(again.returnNo, "X4");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESRETURN WHERE SalesNo = 'CB7'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESRETURNITEMSGODOWN WHERE "
                    "SalesReturnNo = 'X4'"),
              1);
    EXPECT_DOUBLE_EQ(lotStock(kPen, "P2", 2), 4);
    EXPECT_EQ(counterValue("SalesReturn"), 4);

    // No more can come back from S4 than it sold: 2 more of the 1 left.
    SalesDocument more = bill(120, 6, 0, 6);
    more.items << lotRow(1, kSoap, "P1", 80, 12, 120, 120, 1);
    more.exchangeBillNo = QStringLiteral("S4");
    more.exchangeBillYear = 1;
    more.exchange << twoPensBack();
    const SaveOutcome refused = Save_SalesDocument(db(), more, kPosForm);
    EXPECT_FALSE(refused.saved);
    EXPECT_TRUE(refused.message.startsWith("Only 1 of PEN can still be taken back on bill S4"))
        << refused.message.toStdString();
    EXPECT_EQ(rowsOf("CB8"), 0);
    EXPECT_EQ(counterValue("SalesReturn"), 4);

    // Saved again without the exchange, the bill has no return left.
    d.exchange.clear();
    d.header.ExchangeAmount = 0;
    d.header.TotalNetAmount = d.header.NetAmount = d.header.CashAmount = d.header.ReceivedAmount = 126;
    ASSERT_TRUE(Save_SalesDocument(db(), d, kPosForm).saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESRETURN WHERE SalesNo = 'CB7'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESRETURNITEMS WHERE SalesReturnNo = 'X4'"), 0);
    EXPECT_DOUBLE_EQ(lotStock(kPen, "P2", 2), 2);
}

// Saved again, a bill is rewritten under its numbers; made a card sale it keeps
// its receipt number as a card receipt, made a credit sale it has no receipt
// left; a credit bill made a cash one takes the next receipt number. The bill's
// creator and time stay.
TEST_F(PosSaveTest, SavingAgainKeepsTheNumbersAndWhoSavedFirst) {
    ASSERT_TRUE(Save_SalesDocument(db(), handWorked(), kPosForm).saved);
    db().execute("UPDATE SALES SET UserCode = 5, SalesTime = '09:15:00', "
                 "CurrencyReceived = 200 WHERE SalesNo = 'CB7'");
    SalesDocument d = handWorked();
    d.saved = true;
    d.salesNo = QStringLiteral("CB7");
    d.header.SalesTypeCode = kCardSalesType;
    d.bankAccountCode = kPosBank;
    d.header.CreditCardAmount = 195;
    d.header.CurrencyReceived = 0;
    ASSERT_TRUE(Save_SalesDocument(db(), d, kPosForm).saved);
    auto h = db().query("SELECT UserCode, SalesTime, CurrencyReceived, Counter, "
                        "ActualNo FROM SALES"
                        " WHERE SalesNo = 'CB7'");
    EXPECT_EQ(h.getInt(0), 5);
    EXPECT_EQ(h.getString(1), "09:15:00");
    EXPECT_DOUBLE_EQ(h.getDouble(2), 200);
    EXPECT_EQ(h.getInt(3), kPosCounter);
    EXPECT_EQ(h.getInt(4), 7);
    EXPECT_TRUE(voucher("R/42", kCashSaleReceiptVoucher).isEmpty());
    EXPECT_EQ(voucher("R/42", kCardSaleReceiptVoucher).size(), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRYITEMS WHERE "
                    "ReferenceNumber = 'CB7'"),
              1);

    d.header.SalesTypeCode = 2; // credit
    ASSERT_TRUE(Save_SalesDocument(db(), d, kPosForm).saved);
    EXPECT_EQ(voucher("CB7", kSalesBillVoucher).size(), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRY WHERE VoucherNumber = 'R/42'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRYITEMS WHERE "
                    "ReferenceNumber = 'CB7'"),
              0);

    d.header.SalesTypeCode = kCashSalesType;
    const SaveOutcome cash = Save_SalesDocument(db(), d, kPosForm);
    ASSERT_TRUE(cash.saved);
    EXPECT_EQ(cash.receiptNo, "R/43");
    EXPECT_EQ(counterValue("SalesReceiptNumber"), 43);
    EXPECT_EQ(counterValue("Sales"), 7);
}

// The bill number comes from the series the settings choose, the counter's from
// the counter signed in.
TEST_F(PosSaveTest, NumbersComeFromTheChosenSeriesAndTheSignedInCounter) {
    struct Case {
        const char* name;
        short generation;
        int salesType;
        QString number;
    };
    insert("COUNTERNUMBER", {{"CounterCode", kPosCounter},
                             {"BranchCode", 1},
                             {"FinYearCode", 1},
                             {"Sales", 19},
                             {"SalesPrefix", "C7-"},
                             {"SalesFormatDigits", 4}});
    insert("COUNTERNUMBER", {{"CounterCode", 1},
                             {"BranchCode", 1},
                             {"FinYearCode", 1},
                             {"Sales", 90},
                             {"SalesPrefix", "C1-"},
                             {"SalesFormatDigits", 4}});
    insert("SALESTYPENUMBER", {{"SalesTypeCode", 4},
                               {"BranchCode", 1},
                               {"FinYearCode", 1},
                               {"Sales", 2},
                               {"SalesPrefix", "0"},
                               {"SalesFormatDigits", 3}});
    const QList<Case> cases{{"common", 1, 1, "CB7"},
                            {"per counter", 2, 1, "C7-0020"},
                            {"per counter, any sales type", 2, 4, "C7-0021"},
                            {"per sales type, prefix 0 is none", 3, 4, "003"}};
    gNegativeStockYN = true; // four bills of two pens, of the two left
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gSalesNumberGeneration = c.generation;
        SalesDocument d = handWorked();
        d.header.SalesTypeCode = c.salesType;
        d.bankAccountCode = kPosBank;
        d.header.CreditCardAmount = 195;
        const SaveOutcome out = Save_SalesDocument(db(), d, kPosForm);
        ASSERT_TRUE(out.saved) << out.message.toStdString() << out.failure.toStdString();
        EXPECT_EQ(out.number, c.number);
    }
    EXPECT_EQ(count("SELECT Sales FROM COUNTERNUMBER WHERE CounterCode = 1"), 90);
}

// A failure at any step of the save, in turn, leaves no row of the bill
// anywhere, no number taken and no stock moved; with no failure the same bill
// saves whole.
TEST_F(PosSaveTest, AFailureAtEachStepLeavesNoRowOfTheBill) {
    SalesDocument d = handWorked();
    d.header.ExchangeAmount = 6;
    d.header.TotalNetAmount -= 6;
    d.header.NetAmount -= 6;
    d.exchangeBillNo = QStringLiteral("S4");
    d.exchangeBillYear = 1;
    d.exchange << twoPensBack();
    int steps = 0;
    for (int step = 1;; ++step) {
        SCOPED_TRACE(step);
        Fail_SaveAtStep(step);
        const SaveOutcome out = Save_SalesDocument(db(), d, kPosForm);
        if (out.saved) {
            steps = step - 1;
            break;
        }
        EXPECT_EQ(out.message, " Save Process Ignored ");
        EXPECT_TRUE(out.failure.contains("Failure injected")) << out.failure.toStdString();
        EXPECT_EQ(rowsOf("CB7"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM SALESRETURN WHERE "
                        "SalesReturnBasedOnNo = 'S4'"),
                  0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRY"), 0);
        EXPECT_EQ(counterValue("Sales"), 6);
        EXPECT_EQ(counterValue("SalesReceiptNumber"), 41);
        EXPECT_EQ(counterValue("SalesReturn"), 3);
        EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmSalesPOS'"), 0);
        EXPECT_DOUBLE_EQ(lotStock(kSoap, "P1", 80), 51);
        EXPECT_DOUBLE_EQ(lotStock(kPen, "P2", 2), 2);
        ASSERT_LT(step, 50) << "the save never got through";
    }
    Fail_SaveAtStep(0);
    // Header, lines, godown rows, serials, tax rows, journal, receipt, the
    // return's three tables and the action log.
    EXPECT_EQ(steps, 11);
    EXPECT_GT(rowsOf("CB7"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESRETURN WHERE SalesNo = 'CB7'"), 1);
}

} // namespace
} // namespace salestest
