// What a customer owes, bill by bill, and the bill list shown for an account, on a customer whose
// bills and settlements are worked out by hand.
#include "core/StockLookups.h"
#include "core/TextReport.h"
#include "core/frmListOfBills.h"
#include "support/TestDb.h"

#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

using namespace quillora;
using namespace Public_Dec;

namespace {

constexpr int kRavi = 4000501, kNoBills = 4000502, kOther = 4000503;

// RAVI TRADERS, year 1; allocation rows of vouchers (type: 1 receipt, 2 payment, 3 journal, 5 cash
// sale's receipt, 11 debit note, 12 credit note) against the bills:
//   OB1 branch 1, opening bill     1500.00  journal 100, receipt keyed in branch 2 100  -> 1300.00
//   S1  branch 1, 30 days' credit  1000.00  receipt 400, credit note 60, debit note 40 ->  580.00
//   S1  branch 2 (same number)      700.00  receipt of branch 2 200                   ->  500.00
//   S2  branch 1, cash sale         250.50  its own receipt 250.50                    ->    0.00
//   S3  branch 1                    300.00  receipt 350                               ->  -50.00
//   S4  branch 1                      0.30  receipts 0.10 and 0.20                    ->    0.00
//   outstanding 1300 + 580 + 500 + 0 - 50 = 2330.00
// Not the customer's debt: a delivery-challan-type sale, a transfer out, another customer's
// receipt against "S1", post-dated cheques, and the account's opening balance (the opening bill's
// own total, kept for the ledger).
class CustomerOutstandingTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        for (const auto& [code, name] : {std::pair{kRavi, "RAVI TRADERS"}, std::pair{kNoBills, "NIL STORES"},
                                         std::pair{kOther, "OTHER MART"}}) {
            db().execute(QStringLiteral("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, CustOffPhone, "
                                        "AreaCode, StateCode, CustGrCode) VALUES (?, ?, ?, '0471 2345', 3, 4, 5)"),
                         {code, QString::fromLatin1(name), QStringLiteral("R%1").arg(code % 100)});
            db().execute(QStringLiteral("INSERT INTO ACCMASTER (AcCode, AcName, AcRefName, AcMlCo) "
                                        "VALUES (?, ?, ?, 20009)"),
                         {code, QString::fromLatin1(name), QStringLiteral("R%1").arg(code % 100)});
        }
    }

    void bill(const char* no, int branch, const char* date, double amount, int sort, int entryTypeOut = 0,
              int salesEntryType = 1, int customer = kRavi) {
        db().execute(QStringLiteral("INSERT INTO SALES (SalesNo, SalesDate, Customer, NetAmount, SortSalesNo, "
                                    "EntryTypeOut, SalesEntryType, FinYearCode, BranchCode) "
                                    "VALUES (?, ?, ?, ?, ?, ?, ?, 1, ?)"),
                     {QString::fromLatin1(no), QDate::fromString(QLatin1String(date), Qt::ISODate), customer, amount,
                      sort, entryTypeOut, salesEntryType, branch});
    }
    void settle(const char* voucher, int type, int branch, const char* billNo, double amount, int party = kRavi) {
        db().execute(QStringLiteral("INSERT INTO ACCOUNTENTRYITEMS (VoucherNumber, PartyCode, ReferenceNumber, "
                                    "ReferenceFinYearCode, ReferenceAmount, FinYearCode, BranchCode, VoucherType) "
                                    "VALUES (?, ?, ?, 1, ?, 1, ?, ?)"),
                     {QString::fromLatin1(voucher), party, QString::fromLatin1(billNo), amount, branch, type});
    }
    void chequeHeld(const char* no, const char* billNo, double amount, int posted) {
        db().execute(QStringLiteral("INSERT INTO PDCENTRYITEMS (PDCVoucherNumber, PartyCode, ReferenceNumber, "
                                    "ReferenceFinYearCode, ReferenceAmount, FinYearCode, BranchCode, Posted, "
                                    "PDCVoucherType) VALUES (?, ?, ?, 1, ?, 1, 1, ?, 8)"),
                     {QString::fromLatin1(no), kRavi, QString::fromLatin1(billNo), amount, posted});
    }

    void raviTraders() {
        bill("OB1", 1, "2026-04-01", 1500, 1, 4);
        bill("S1", 1, "2026-04-10", 1000, 2);
        db().execute(QStringLiteral("UPDATE SALES SET CreditDays = 30, SalesMan = 7, DespatchAddressCode = 2 "
                                    "WHERE SalesNo = 'S1' AND BranchCode = 1"));
        bill("S1", 2, "2026-04-11", 700, 1);
        bill("S2", 1, "2026-04-12", 250.50, 3);
        bill("S3", 1, "2026-04-15", 300, 4);
        settle("J1", 3, 1, "OB1", 100);
        settle("R9", 1, 2, "OB1", 100);
        settle("R1", 1, 1, "s1", 400); // numbers compare without regard to case
        settle("CN1", 12, 1, "S1", 60);
        settle("DN1", 11, 1, "S1", 40);
        settle("R2", 1, 2, "S1", 200);
        settle("SR2", 5, 1, "S2", 250.50);
        settle("R3", 1, 1, "S3", 350);
        bill("S4", 1, "2026-04-16", 0.30, 5);
        settle("R5", 1, 1, "S4", 0.10);
        settle("R6", 1, 1, "S4", 0.20);

        bill("D1", 1, "2026-04-20", 999, 5, 0, 5);
        bill("T1", 1, "2026-04-21", 888, 6, 2);
        bill("S7", 1, "2026-04-22", 5000, 7, 0, 1, kOther);
        settle("R4", 1, 1, "S1", 70, kOther); // a row of another party
        chequeHeld("PD1", "S1", 75, 0);
        chequeHeld("PD2", "S1", 30, 1);
        db().execute(QStringLiteral("INSERT INTO ACCOUNTOPENING (AcCode, OpeningBalance, FinYearCode, BranchCode) "
                                    "VALUES (?, 1500, 1, 1)"),
                     {kRavi});
    }
};

TEST_F(CustomerOutstandingTest, TheOutstandingIsTheBillsLessWhatVouchersSetAgainstThem) {
    EXPECT_DOUBLE_EQ(modGenCoding::Customer_Outstanding(kRavi), 0) << "no bill yet";
    raviTraders();
    EXPECT_DOUBLE_EQ(modGenCoding::Customer_Outstanding(kRavi), 2330);
    EXPECT_DOUBLE_EQ(modGenCoding::Customer_Outstanding(kOther), 5000);
    EXPECT_DOUBLE_EQ(modGenCoding::Customer_Outstanding(kNoBills), 0);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ERRENTRY")).toInt(), 0);

    // The bill row as the outstanding reports read it.
    const auto rs = db().query(QStringLiteral(
        "SELECT SalesNo, SalesDate, CreditDays, SalesType, FinYearCode, Customer, CustName, CustRefName, "
        "CustOffPhone, AreaCode, StateCode, SalesManCode, CustGrCode, DespatchAddRess01, NetAmount, "
        "ReceivedAmount, BalanceAmount, NotPosted FROM Vw_CustomerOutstanding "
        "WHERE Customer = ? AND SalesNo = 'S1' AND BranchCode = 1"),
        {kRavi});
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.getDate("SalesDate"), QDate(2026, 4, 10));
    EXPECT_EQ(rs.getInt("CreditDays"), 30);
    EXPECT_EQ(rs.getInt("SalesType"), 1);
    EXPECT_EQ(rs.getInt("FinYearCode"), 1);
    EXPECT_EQ(rs.getString("CustName"), QStringLiteral("RAVI TRADERS"));
    EXPECT_EQ(rs.getString("CustRefName"), QStringLiteral("R1"));
    EXPECT_EQ(rs.getString("CustOffPhone"), QStringLiteral("0471 2345"));
    EXPECT_EQ(rs.getInt("AreaCode"), 3);
    EXPECT_EQ(rs.getInt("StateCode"), 4);
    EXPECT_EQ(rs.getInt("SalesManCode"), 7);
    EXPECT_EQ(rs.getInt("CustGrCode"), 5);
    EXPECT_EQ(rs.getInt("DespatchAddRess01"), 2);
    EXPECT_DOUBLE_EQ(rs.getDouble("NetAmount"), 1000);
    EXPECT_DOUBLE_EQ(rs.getDouble("ReceivedAmount"), 420);
    EXPECT_DOUBLE_EQ(rs.getDouble("BalanceAmount"), 580);
    EXPECT_DOUBLE_EQ(rs.getDouble("NotPosted"), 75);

    // Settled bills stay in the view with balance 0, also one settled in parts; challans and
    // transfers are no bills.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM VW_CustomerOutStanding WHERE Customer = ?"), {kRavi})
                  .toInt(),
              6);
    for (const char* settled : {"S2", "S4"})
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT BalanceAmount FROM VW_CustomerOutStanding "
                                             "WHERE Customer = ? AND SalesNo = ?"),
                              {kRavi, QString::fromLatin1(settled)})
                      .toDouble(),
                  0.0)
            << settled;
}

class ListOfBillsTest : public CustomerOutstandingTest {
protected:
    void SetUp() override {
        CustomerOutstandingTest::SetUp();
        qputenv("XDG_DATA_HOME", dataHome.path().toUtf8());
        gCoName = QStringLiteral("MY SHOP");
        gDMPYN = true;
        gPageLength = 60;
        gEjectLength = 0;
        gPrintWidth = 78;
        gReportDateYN = gPageNumberYN = gPrintEjectYN = false;
    }
    void TearDown() override {
        qunsetenv("XDG_DATA_HOME");
        CustomerOutstandingTest::TearDown();
    }
    QTemporaryDir dataHome;
};

QStringList printedLines() {
    QFile file(printTxtPath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    for (QString& line : lines) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    }
    return lines;
}

TEST_F(ListOfBillsTest, TheOpenBillsAreListedTotalledAndPrinted) {
    raviTraders();
    bool shown = false;
    prompts.onNextDialog([&](QDialog& d) {
        shown = true;
        auto* w = qobject_cast<frmListOfBills*>(&d);
        EXPECT_TRUE(w);
        if (!w)
            return int(QDialog::Rejected);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("List of Bill(s)"));
        EXPECT_TRUE(w->cmdAccept->isHidden());
        EXPECT_EQ(w->btnPrint->toolTip(), QStringLiteral("Click here to Print"));
        const QSize screen(1366, 768);
        EXPECT_TRUE(w->frameGeometry().width() <= screen.width() && w->frameGeometry().height() <= screen.height());

        // Oldest first; the settled bills are not listed, the bill paid beyond its amount is.
        const QStringList expected[] = {{"OB1", "01/04/2026", "1500.00", "200.00", "1300.00"},
                                        {"S1", "10/04/2026", "1000.00", "420.00", "580.00"},
                                        {"S1", "11/04/2026", "700.00", "200.00", "500.00"},
                                        {"S3", "15/04/2026", "300.00", "350.00", "-50.00"}};
        EXPECT_EQ(w->lvwBillDetails->count(), 4);
        for (int r = 1; r <= std::min(4, w->lvwBillDetails->count()); ++r) {
            const auto* item = w->lvwBillDetails->ListItems(r);
            const QStringList row{item->Text(), item->SubItems(1), item->SubItems(2), item->SubItems(3),
                                  item->SubItems(4)};
            EXPECT_EQ(row, expected[r - 1]) << "row " << r;
        }
        EXPECT_EQ(w->Panel(1), QStringLiteral("Total"));
        EXPECT_EQ(w->Panel(2), QStringLiteral("4 Bill(s)"));
        EXPECT_EQ(w->Panel(3), QStringLiteral("3500.00"));
        EXPECT_EQ(w->Panel(4), QStringLiteral("1170.00"));
        EXPECT_EQ(w->Panel(5), QStringLiteral("2330.00"));

        w->btnPrint->click();
        EXPECT_EQ(printedLines(),
                  QStringList({"                                   MY SHOP",
                               "                               List of Bill(s)",
                               "                              M/s. RAVI TRADERS",
                               QString(78, QLatin1Char('-')),
                               "Bill No        Bill Date     Bill Amount       Received        Balance",
                               QString(78, QLatin1Char('-')),
                               "OB1            01/04/2026        1500.00         200.00        1300.00",
                               "S1             10/04/2026        1000.00         420.00         580.00",
                               "S1             11/04/2026         700.00         200.00         500.00",
                               "S3             15/04/2026         300.00         350.00         -50.00",
                               QString(78, QLatin1Char('-')),
                               "Total                            3500.00        1170.00        2330.00",
                               QString(78, QLatin1Char('-')), ""}));

        // Enter in the list moves on to Print; Escape closes the list.
        w->lvwBillDetails->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w->lvwBillDetails, &enter);
        EXPECT_EQ(w->focusWidget(), w->btnPrint);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(w->lvwBillDetails, &escape);
        EXPECT_FALSE(w->isVisible());
        return w->result();
    });
    modGenCoding::Restore_OutStandingDetails(kRavi, 1, 1);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(prompts.messages.isEmpty());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM ERRENTRY")).toInt(), 0);
}

TEST_F(ListOfBillsTest, NoAccountShowsNothingAndNoOpenBillIsSaid) {
    raviTraders();
    modGenCoding::Restore_OutStandingDetails(4000599, 1, 1);
    EXPECT_TRUE(prompts.dialogs.isEmpty());
    EXPECT_TRUE(prompts.messages.isEmpty());

    modGenCoding::Restore_OutStandingDetails(kNoBills, 1, 1);
    EXPECT_TRUE(prompts.dialogs.isEmpty());
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("No Pending Bill(s) for M/s. NIL STORES"));
}

TEST_F(ListOfBillsTest, APrintThatCannotBeWrittenIsToldAndLogged) {
    raviTraders();
    // The data folder lies under a plain file, so Print.Txt cannot be made.
    QFile blocker(dataHome.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("XDG_DATA_HOME", blocker.fileName().toUtf8());
    prompts.onNextDialog([](QDialog& d) {
        qobject_cast<frmListOfBills*>(&d)->btnPrint->click();
        return int(QDialog::Rejected);
    });
    modGenCoding::Restore_OutStandingDetails(kRavi);
    ASSERT_EQ(prompts.messages.size(), 1);
    EXPECT_EQ(prompts.messages[0].text, QStringLiteral("The bill list could not be printed."));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT ModuleName FROM ERRENTRY")).toString(),
              QStringLiteral("btnPrint_Click"));
}

} // namespace
