// The sales document store on the small shop of SalesShop (branch 1, year 1): a
// cash invoice worked out by hand and every table it writes, saving it again,
// the refusals, a failure at the last step, and eight counters selling the same
// lots at once.
#include "SalesShop.h"

#include "core/Public_Dec.h"
#include "sales/common/SalesDocumentStore.h"
#include "support/AtOnce.h"

#include <mutex>
#include <set>

namespace salestest {
namespace {

using namespace quillora::sales;
using namespace Public_Dec;

constexpr int kCustomer = 4000300, kCustomerAccount = 4000301, kSalesAccount = 40, kVatAccount = 30;
constexpr int kTea = 105;
const QString kForm = QStringLiteral("frmSales");

class SalesDocumentStoreTest : public SalesShop {
protected:
    void SetUp() override {
        SalesShop::SetUp();
        gSalesNumberGeneration = 1;
        gNegativeStockYN = false;
        db().execute("UPDATE CODINGTRANS SET Sales = 6, SalesPrefix = 'INV', "
                     "SalesReceiptNumber = 41,"
                     " SalesReceiptNumberPrefix = 'R/', SalesReceiptNumberSuffix = "
                     "'' WHERE BranchCode = 1"
                     " AND FinYearCode = 1");
    }

    // A lot row of a line: quantity in stored units, sale rate per main unit,
    // value.
    static SalesItemRow lotRow(int serial, int item, const char* lot, double lotRate, double qty, double rate,
                               double value, double shownQty) {
        SalesItemRow r;
        r.group = serial;
        r.SerialNo = serial;
        r.ItemCode = item;
        r.PurchaseNo = QLatin1String(lot);
        r.PurchaseFinYearCode = 1;
        r.PurchasePrice = lotRate;
        r.ItemQuantity = qty;
        r.ItemFormatQuantity = shownQty;
        r.ItemRate = rate;
        r.ItemValue = value;
        r.GodownCode = 1;
        r.Supplier = kSupplier;
        r.ItemAddMethod = 1;
        return r;
    }

    // By hand: 1.10 box of soap (22 pieces) at 120 a box = 220.00 and 2 pens at 3
    // = 6.00; item total 226.00; VAT 5 % 11.30; total 237.30; round-off -0.30;
    // net 237.00.
    static SalesDocument handWorked() {
        SalesDocument d;
        d.autoNumber = true;
        d.header.SalesDate = QDate(2025, 9, 1);
        d.header.Customer = kCustomer;
        d.header.CustomerDisplayName = QStringLiteral("RAVI STORES");
        d.header.SalesTypeCode = kCashSalesType;
        d.header.TotalPrice = 226;
        d.header.TotalAmount = 226;
        d.header.TaxAmount = 11.30;
        d.header.TotalNetAmount = 237.30;
        d.header.RoundOffAmount = -0.30;
        d.header.NetAmount = 237;
        d.customerAccountCode = kCustomerAccount;
        d.salesAccountCode = kSalesAccount;
        d.items << lotRow(1, kSoap, "P1", 80, 22, 120, 220, 1.10) << lotRow(2, kPen, "P2", 2, 2, 3, 6, 2);
        d.taxes << TaxRow{21, 5, 11.30, QString(), kVatAccount} << TaxRow{25, 2, 0, QString(), 31};
        d.deductions << TaxRow{26, 0, 0, QString(), 0} << TaxRow{27, 5, 0, QString(), 0};
        return d;
    }

    double lotStock(int item, const char* lot, double rate, int godown = 1) {
        return db()
            .scalar("SELECT COALESCE(SUM(Stock), 0) FROM VW_StockLotGodown WHERE "
                    "ItemCode = ? AND BranchCode = 1"
                    " AND GodownCode = ? AND PurchaseNo = ? AND ItemRate = ?",
                    {item, godown, lot, rate})
            .toDouble();
    }
    int count(const QString& sql, const Params& params = {}) { return db().scalar(sql, params).toInt(); }
    // Rows of the invoice and of its vouchers anywhere.
    int rowsOf(const QString& number) {
        int n = 0;
        for (const char* table : {"SALES", "SALESITEMS", "SALESITEMSGODOWN", "SALESITEMSDETAILS", "SALESTAXITEMS"})
            n += count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SalesNo = ?").arg(QLatin1String(table)), {number});
        n += count("SELECT COUNT(*) FROM ACCOUNTENTRY WHERE VoucherNumber = ?", {number});
        n += count("SELECT COUNT(*) FROM ACCOUNTENTRYITEMS WHERE ReferenceNumber = "
                   "? OR VoucherNumber = ?",
                   {number, number});
        return n;
    }
    QList<QVariantList> voucher(const QString& number, int type) {
        QList<QVariantList> rows;
        for (auto rs = db().query("SELECT DebitCode, CreditCode, DebitAmount, "
                                  "CreditAmount, ActualNo FROM ACCOUNTENTRY"
                                  " WHERE VoucherNumber = ? AND VoucherType = ? "
                                  "AND FinYearCode = 1 AND BranchCode = 1"
                                  " ORDER BY DebitAmount DESC, CreditAmount DESC",
                                  {number, type});
             !rs.eof(); rs.moveNext())
            rows << QVariantList{rs.getInt(0), rs.getInt(1), rs.getDouble(2), rs.getDouble(3), rs.getInt(4)};
        return rows;
    }
};

TEST_F(SalesDocumentStoreTest, HandWorkedCashInvoiceWritesEveryTable) {
    const SaveOutcome out = Save_SalesDocument(db(), handWorked(), kForm);
    ASSERT_TRUE(out.saved) << out.message.toStdString() << out.failure.toStdString();
    EXPECT_EQ(out.number, "INV7");
    EXPECT_EQ(out.receiptNo, "R/42");

    auto h = db().query("SELECT * FROM SALES WHERE SalesNo = 'INV7' AND "
                        "FinYearCode = 1 AND BranchCode = 1");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.getInt("Customer"), kCustomer);
    EXPECT_DOUBLE_EQ(h.getDouble("NetAmount"), 237);
    EXPECT_DOUBLE_EQ(h.getDouble("RoundOffAmount"), -0.30);
    EXPECT_EQ(h.getInt("ActualNo"), 7);
    EXPECT_EQ(h.getInt("SortSalesNo"), 7);
    EXPECT_EQ(h.getInt("EntryTypeOut"), 0);
    EXPECT_EQ(h.getInt("Counter"), 1);
    EXPECT_EQ(h.getDate("SalesDate"), QDate(2025, 9, 1));

    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = 'INV7' AND "
                    "DraftModeSave = 0"),
              2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT ItemQuantity FROM SALESITEMS WHERE "
                                 "SalesNo = 'INV7' AND ItemCode = ?",
                                 {kSoap})
                         .toDouble(),
                     22);
    // The lines were not split over godowns: each moves its lot's stock in the
    // godown it names.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMSGODOWN WHERE SalesNo = "
                    "'INV7' AND GodownCode = 1"),
              2);
    EXPECT_DOUBLE_EQ(lotStock(kSoap, "P1", 80), 51 - 22);
    EXPECT_DOUBLE_EQ(lotStock(kPen, "P2", 2), 5 - 2);

    // Tax rows: the deduction at 0 % and the VAT with its amount; the charge at 2
    // % without amount is not kept.
    QList<int> taxCodes;
    for (auto rs = db().query("SELECT TaxCode FROM SALESTAXITEMS WHERE SalesNo = "
                              "'INV7' ORDER BY TaxCode");
         !rs.eof(); rs.moveNext())
        taxCodes << rs.getInt(0);
    EXPECT_EQ(taxCodes, (QList<int>{21, 26}));

    // The bill: party debited with the net amount; VAT, round-off (with its sign)
    // and sales credited.
    EXPECT_EQ(voucher("INV7", kSalesBillVoucher),
              (QList<QVariantList>{{kCustomerAccount, 0, 237.0, 0.0, 7},
                                   {kCustomerAccount, kSalesAccount, 0.0, 226.0, 7},
                                   {kCustomerAccount, kVatAccount, 0.0, 11.30, 7},
                                   {kCustomerAccount, kRoundOffAccount, 0.0, -0.30, 7}}));
    // The receipt: cash debited, the same party account credited, set against the
    // invoice.
    EXPECT_EQ(
        voucher("R/42", kCashSaleReceiptVoucher),
        (QList<QVariantList>{{kCashAccount, 0, 237.0, 0.0, 42}, {kCashAccount, kCustomerAccount, 0.0, 237.0, 42}}));
    auto settle = db().query("SELECT * FROM ACCOUNTENTRYITEMS WHERE VoucherNumber = 'R/42'");
    ASSERT_EQ(settle.RecordCount(), 1);
    EXPECT_EQ(settle.getString("ReferenceNumber"), "INV7");
    EXPECT_EQ(settle.getInt("PartyCode"), kCustomer);
    EXPECT_DOUBLE_EQ(settle.getDouble("ReferenceAmount"), 237);
    EXPECT_EQ(settle.getInt("VoucherType"), kCashSaleReceiptVoucher);

    EXPECT_EQ(count("SELECT Sales FROM CODINGTRANS WHERE BranchCode = 1 AND "
                    "FinYearCode = 1"),
              7);
    EXPECT_EQ(count("SELECT SalesReceiptNumber FROM CODINGTRANS WHERE BranchCode "
                    "= 1 AND FinYearCode = 1"),
              42);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmSales'"), 1);
}

// The number comes from the series the settings and the entry type choose, taken inside the save.
TEST_F(SalesDocumentStoreTest, NumbersComeFromTheChosenSeries) {
    struct Case {
        const char* name;
        short generation;
        int entryType;
        const char* setUp;
        QString number;
        qint64 sortNumber; // the invoice's SortSalesNo and ActualNo
    };
    // Per counter and per sales type the running number is the sort number: one above the highest of
    // SALES (the shop's bills carry 0 but S3, which carries 4).
    db().execute("UPDATE SALES SET SortSalesNo = 4 WHERE SalesNo = 'S3'");
    const QList<Case> cases{
        {"per counter", 2, 1,
         "INSERT INTO COUNTERNUMBER (CounterCode, BranchCode, FinYearCode, Sales, SalesPrefix, SalesFormatDigits)"
         " VALUES (1, 1, 1, 9, 'C1-', 4)",
         "C1-0010", 5},
        {"per sales type", 3, 1,
         "INSERT INTO SALESTYPENUMBER (SalesTypeCode, BranchCode, FinYearCode, Sales, SalesPrefix, SalesFormatDigits)"
         " VALUES (1, 1, 1, 3, 'CS', 0)",
         "CS4", 5},
        {"goods issue", 1, 2, "UPDATE CODINGTRANS SET SalesGoodsIssueNumberPrefix = 'GI' WHERE BranchCode = 1", "GI1",
         1},
        {"a number keyed by hand is passed over", 1, 1,
         "INSERT INTO SALES (SalesNo, SalesDate, BranchCode, FinYearCode) VALUES ('INV7', '2025-08-01', 1, 1)", "INV8",
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute(QLatin1String(c.setUp));
        gSalesNumberGeneration = c.generation;
        SalesDocument d = handWorked();
        d.header.SalesEntryType = c.entryType;
        const SaveOutcome out = Save_SalesDocument(db(), d, kForm);
        ASSERT_TRUE(out.saved) << out.message.toStdString() << out.failure.toStdString();
        EXPECT_EQ(out.number, c.number);
        EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = ?", {c.number}), 2);
        for (const char* column : {"SortSalesNo", "ActualNo"})
            EXPECT_EQ(count(QStringLiteral("SELECT %1 FROM SALES WHERE SalesNo = ?").arg(QLatin1String(column)),
                            {c.number}),
                      c.sortNumber)
                << column;
        ASSERT_TRUE(Remove_SalesDocument(c.number, kForm).saved);
    }
}

TEST_F(SalesDocumentStoreTest, SavingAgainRewritesTheSameInvoiceAndReceipt) {
    ASSERT_TRUE(Save_SalesDocument(db(), handWorked(), kForm).saved);
    // A voucher of another type that happens to carry the invoice's number stays.
    db().execute("INSERT INTO ACCOUNTENTRY (VoucherNumber, VoucherDate, "
                 "DebitCode, DebitAmount, FinYearCode,"
                 " BranchCode, VoucherType) VALUES ('INV7', '2025-09-02', 1, 10, "
                 "1, 1, 1)");
    SalesDocument d = handWorked();
    d.saved = true;
    d.salesNo = QStringLiteral(" INV7 ");
    d.items.removeLast(); // the pens go: 220 + VAT 11.00 = 231.00
    d.header.TotalPrice = d.header.TotalAmount = 220;
    d.taxes[0].TaxValue = d.header.TaxAmount = 11;
    d.header.TotalNetAmount = d.header.NetAmount = 231;
    d.header.RoundOffAmount = 0;
    const SaveOutcome out = Save_SalesDocument(db(), d, kForm);
    ASSERT_TRUE(out.saved) << out.message.toStdString() << out.failure.toStdString();
    EXPECT_EQ(out.receiptNo, "R/42");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = 'INV7'"), 1);
    EXPECT_DOUBLE_EQ(lotStock(kPen, "P2", 2), 5);
    EXPECT_EQ(voucher("INV7", kSalesBillVoucher).size(), 3);
    EXPECT_EQ(voucher("INV7", 1).size(), 1);
    EXPECT_EQ(
        voucher("R/42", kCashSaleReceiptVoucher),
        (QList<QVariantList>{{kCashAccount, 0, 231.0, 0.0, 42}, {kCashAccount, kCustomerAccount, 0.0, 231.0, 42}}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRYITEMS WHERE "
                    "ReferenceNumber = 'INV7'"),
              1);
    EXPECT_EQ(count("SELECT SalesReceiptNumber FROM CODINGTRANS WHERE BranchCode "
                    "= 1 AND FinYearCode = 1"),
              42);
    EXPECT_EQ(db().scalar("SELECT ActualNo FROM SALES WHERE SalesNo = 'INV7'").toInt(), 7);

    // Made a credit sale of type 4: neither bill voucher nor receipt is left.
    d.header.SalesTypeCode = kUnpostedSalesType;
    ASSERT_TRUE(Save_SalesDocument(db(), d, kForm).saved);
    EXPECT_TRUE(voucher("INV7", kSalesBillVoucher).isEmpty());
    EXPECT_TRUE(voucher("R/42", kCashSaleReceiptVoucher).isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRYITEMS WHERE "
                    "ReferenceNumber = 'INV7'"),
              0);
}

TEST_F(SalesDocumentStoreTest, RefusalsWriteNothingAndSayWhy) {
    struct Case {
        const char* name;
        std::function<void(SalesDocument&)> change;
        QString message; // the start of what the operator is told
    };
    const QList<Case> cases{
        {"keyed number taken",
         [](SalesDocument& d) {
             d.autoNumber = false;
             d.salesNo = "S1";
         },
         " This Sales No Already Exist"},
        {"keyed number empty",
         [](SalesDocument& d) {
             d.autoNumber = false;
             d.salesNo = "  ";
         },
         "Reference Number not exist, can not be saved"},
        // 60 pieces wanted of the 51 left in godown 1: short by 9 pieces, 0.09
        // box.
        {"lot short", [](SalesDocument& d) { d.items[0].ItemQuantity = 60; },
         "Stock of SOAP is short by 0.09 in godown G1"},
        {"lot that is not there", [](SalesDocument& d) { d.items[1].PurchaseNo = "P9"; }, "Stock of PEN is short by 2"},
        {"unbalanced", [](SalesDocument& d) { d.header.NetAmount = 240; }, "The bill's accounts do not balance"},
        {"saved invoice that is not there",
         [](SalesDocument& d) {
             d.saved = true;
             d.salesNo = "INV99";
         },
         "Update process Ignored "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SalesDocument d = handWorked();
        c.change(d);
        const SaveOutcome out = Save_SalesDocument(db(), d, kForm);
        EXPECT_FALSE(out.saved);
        EXPECT_TRUE(out.message.startsWith(c.message)) << out.message.toStdString();
        EXPECT_EQ(rowsOf("INV7"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM SALES WHERE SalesNo LIKE 'INV%'"), 0);
        EXPECT_EQ(count("SELECT Sales FROM CODINGTRANS WHERE BranchCode = 1 AND "
                        "FinYearCode = 1"),
                  6);
        EXPECT_EQ(count("SELECT SalesReceiptNumber FROM CODINGTRANS WHERE "
                        "BranchCode = 1 AND FinYearCode = 1"),
                  41);
        EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmSales'"), 0);
    }
    // Selling beyond stock allowed: the short lot is sold.
    gNegativeStockYN = true;
    SalesDocument d = handWorked();
    d.items[0].ItemQuantity = 60;
    EXPECT_TRUE(Save_SalesDocument(db(), d, kForm).saved);
    EXPECT_DOUBLE_EQ(lotStock(kSoap, "P1", 80), -9);
}

// A bill of ten pen lots, each bought as 3 in godown 1 and sold 2 of: the stock of every lot is
// re-checked, the ninth and tenth as surely as the first eight. With the tenth lot wanting 4 the bill
// is refused naming it; as keyed it is saved and every lot keeps 1.
TEST_F(SalesDocumentStoreTest, EveryLotOfALongBillIsCheckedAgain) {
    SalesDocument d = handWorked();
    d.items.clear();
    d.taxes.clear();
    d.deductions.clear();
    d.header.TotalPrice = d.header.TotalAmount = d.header.TotalNetAmount = d.header.NetAmount = 60;
    d.header.TaxAmount = d.header.RoundOffAmount = 0;
    for (int n = 1; n <= 10; ++n) {
        const QByteArray lot = "L" + QByteArray::number(n);
        purchaseLine(lot.constData(), 1, QDate(2025, 5, n), kPen, 2, 3, 1);
        inGodown(lot.constData(), 1, kPen, 2, 1, 3);
        d.items << lotRow(n, kPen, lot.constData(), 2, 2, 3, 6, 2);
    }
    SalesDocument tooMuch = d;
    tooMuch.items[9].ItemQuantity = tooMuch.items[9].ItemFormatQuantity = 4;
    tooMuch.items[9].ItemValue = 12;
    tooMuch.header.TotalPrice = tooMuch.header.TotalAmount = tooMuch.header.TotalNetAmount =
        tooMuch.header.NetAmount = 66;
    const SaveOutcome refused = Save_SalesDocument(db(), tooMuch, kForm);
    EXPECT_FALSE(refused.saved);
    EXPECT_TRUE(refused.message.startsWith("Stock of PEN is short by 1 in godown G1 (lot L10)"))
        << refused.message.toStdString();

    const SaveOutcome saved = Save_SalesDocument(db(), d, kForm);
    ASSERT_TRUE(saved.saved) << saved.message.toStdString() << saved.failure.toStdString();
    for (int n = 1; n <= 10; ++n)
        EXPECT_DOUBLE_EQ(lotStock(kPen, QByteArray("L" + QByteArray::number(n)).constData(), 2), 1) << n;
}

TEST_F(SalesDocumentStoreTest, DeletingRemovesEverythingTheSaveWroteUnlessSomethingReliesOnIt) {
    struct Case {
        const char* name;
        const char* blocker; // a row that stops the delete, or nothing
        QString message;
    };
    const QList<Case> cases{
        {"a sales return against it",
         "INSERT INTO SALESRETURN (SalesReturnNo, SalesReturnDate, SalesNo, SalesReturnBasedOnFinYear, BranchCode,"
         " FinyearCode) VALUES ('RT1', '2025-09-03', 'INV7', 1, 1, 1)",
         " Sales Having Salesreturn Entry, So U Can't Delete This Entry  "},
        {"a receipt voucher set against it",
         "INSERT INTO ACCOUNTENTRYITEMS (VoucherNumber, PartyCode, ReferenceNumber, ReferenceFinYearCode,"
         " ReferenceAmount, FinYearCode, BranchCode, VoucherType) VALUES ('RC1', 4000300, 'INV7', 1, 10, 1, 1, 1)",
         " Sales having Receipt Entry, So u cant delete this entry  "},
        {"nothing", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute("DELETE FROM SALESRETURN WHERE SalesReturnNo = 'RT1'");
        db().execute("DELETE FROM ACCOUNTENTRYITEMS WHERE VoucherNumber = 'RC1'");
        db().execute("UPDATE CODINGTRANS SET Sales = 6, SalesReceiptNumber = 41 WHERE BranchCode = 1");
        ASSERT_TRUE(Save_SalesDocument(db(), handWorked(), kForm).saved);
        if (c.blocker) {
            db().execute(QLatin1String(c.blocker));
            const SaveOutcome out = Remove_SalesDocument(QStringLiteral("INV7"), kForm);
            EXPECT_FALSE(out.saved);
            EXPECT_EQ(out.message, c.message);
            EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = 'INV7'"), 2);
            EXPECT_EQ(voucher("R/42", kCashSaleReceiptVoucher).size(), 2);
            EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDSALES"), 0);
            db().execute("DELETE FROM SALESRETURN WHERE SalesReturnNo = 'RT1'");
            db().execute("DELETE FROM ACCOUNTENTRYITEMS WHERE VoucherNumber = 'RC1'");
        }
        const SaveOutcome out = Remove_SalesDocument(QStringLiteral(" INV7 "), kForm);
        ASSERT_TRUE(out.saved) << out.message.toStdString() << out.failure.toStdString();
        EXPECT_EQ(rowsOf("INV7"), 0);
        EXPECT_TRUE(voucher("R/42", kCashSaleReceiptVoucher).isEmpty());
        EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRYITEMS WHERE VoucherNumber = 'R/42'"), 0);
        EXPECT_DOUBLE_EQ(lotStock(kSoap, "P1", 80), 51);
        EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDSALES WHERE SalesNo = 'INV7'"), 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDSALESITEMS WHERE SalesNo = 'INV7'"), 2);
        EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmSales' AND UserAction = 4"), 1);
        db().execute("DELETE FROM DELETEDSALES");
        db().execute("DELETE FROM DELETEDSALESITEMS");
        db().execute("DELETE FROM USERACTIONS");
    }
    // The counters are not given back, and a number that is not there is said so.
    EXPECT_EQ(count("SELECT Sales FROM CODINGTRANS WHERE BranchCode = 1 AND FinYearCode = 1"), 7);
    EXPECT_EQ(Remove_SalesDocument(QStringLiteral("INV7"), kForm).message, " This Sales No Not Found ");
}

// A keyed number needs no counter row, but the cash receipt does: the save
// fails at its last step.
TEST_F(SalesDocumentStoreTest, FailureAtTheReceiptLeavesNoRowAnywhere) {
    db().execute("DELETE FROM CODINGTRANS WHERE BranchCode = 1 AND FinYearCode = 1");
    SalesDocument d = handWorked();
    d.autoNumber = false;
    d.salesNo = QStringLiteral("K1");
    const SaveOutcome out = Save_SalesDocument(db(), d, kForm);
    EXPECT_FALSE(out.saved);
    EXPECT_EQ(out.message, " Save Process Ignored ");
    EXPECT_FALSE(out.failure.isEmpty());
    EXPECT_EQ(rowsOf("K1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRY"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmSales'"), 0);
    EXPECT_DOUBLE_EQ(lotStock(kSoap, "P1", 80), 51);
}

// Eight counters save 100 bills each at once. Every bill sells one packet of
// tea from the one lot of 500, every fourth also one pen and one cap of their
// small lots; half are cash sales.
TEST_F(SalesDocumentStoreTest, EightCountersSellingTheSameLotsAtOnce) {
    item(kTea, "TEA", 1, 0, 0, 10);
    purchaseLine("P9", 1, QDate(2025, 4, 1), kTea, 6, 10, 1);
    inGodown("P9", 1, kTea, 6, 1, 500);
    constexpr int kCounters = 8, kBills = 100;
    std::mutex guard;
    int saved = 0;
    QStringList refusals;
    quillora::test::RunAtOnce(settings, kCounters, [&](quillora::db::Connection& c, int) {
        for (int i = 0; i < kBills; ++i) {
            SalesDocument d;
            d.autoNumber = true;
            d.header.SalesDate = QDate(2025, 9, 2);
            d.header.Customer = kCustomer;
            d.header.SalesTypeCode = i % 2 ? kCashSalesType : 2;
            d.customerAccountCode = kCustomerAccount;
            d.items << lotRow(1, kTea, "P9", 6, 1, 10, 10, 1);
            double total = 10;
            if (i % 4 == 0) {
                d.items << lotRow(2, kPen, "P2", 2, 1, 3, 3, 1) << lotRow(3, kCap, "P3", 5, 1, 9, 9, 1);
                total += 12;
            }
            d.header.TotalPrice = d.header.TotalAmount = d.header.TotalNetAmount = d.header.NetAmount = total;
            const SaveOutcome out = Save_SalesDocument(c, d, kForm);
            const std::lock_guard lock(guard);
            if (out.saved)
                ++saved;
            else
                refusals << out.message + out.failure;
        }
    });

    // 600 bills want tea alone, so the 500 packets all go whatever the order; a
    // bill refused for a pen or a cap takes no tea, and those lots hold exactly
    // what was bought less what the saved bills took.
    EXPECT_EQ(saved, 500);
    EXPECT_EQ(saved + refusals.size(), kCounters * kBills);
    EXPECT_DOUBLE_EQ(lotStock(kTea, "P9", 6), 0);
    const auto sold = [&](int item) {
        return count("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo LIKE 'INV%' "
                     "AND ItemCode = ?",
                     {item});
    };
    EXPECT_EQ(sold(kTea), 500);
    EXPECT_LE(sold(kPen), 5);
    EXPECT_DOUBLE_EQ(lotStock(kPen, "P2", 2), 5 - sold(kPen));
    EXPECT_DOUBLE_EQ(lotStock(kCap, "P3", 5), 6 - sold(kCap));
    for (const QString& r : refusals)
        EXPECT_TRUE(r.startsWith("Stock of TEA") || r.startsWith("Stock of PEN") || r.startsWith("Stock of CAP"))
            << r.toStdString();

    // Numbers INV7 ... without a gap or a repeat, each bill saved whole.
    std::set<int> numbers;
    for (auto rs = db().query("SELECT SalesNo, ActualNo FROM SALES WHERE SalesNo "
                              "LIKE 'INV%' AND BranchCode = 1"
                              " AND FinYearCode = 1");
         !rs.eof(); rs.moveNext()) {
        EXPECT_EQ(rs.getString(0), QStringLiteral("INV%1").arg(rs.getInt(1)));
        numbers.insert(rs.getInt(1));
    }
    ASSERT_EQ(int(numbers.size()), saved);
    EXPECT_EQ(*numbers.begin(), 7);
    EXPECT_EQ(*numbers.rbegin(), 6 + saved);
    // Every voucher balances; every cash bill has one receipt of its own.
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT VoucherNumber, VoucherType "
                    "FROM ACCOUNTENTRY"
                    " GROUP BY VoucherNumber, VoucherType HAVING "
                    "ABS(SUM(DebitAmount) - SUM(CreditAmount)) > 0.001) X"),
              0);
    const int cash = count("SELECT COUNT(*) FROM SALES WHERE SalesNo LIKE 'INV%' "
                           "AND SalesTypeCode = 1");
    EXPECT_EQ(count("SELECT COUNT(DISTINCT VoucherNumber) FROM ACCOUNTENTRY "
                    "WHERE VoucherType = ?",
                    {kCashSaleReceiptVoucher}),
              cash);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT ReferenceNumber) FROM "
                    "ACCOUNTENTRYITEMS WHERE VoucherType = ?",
                    {kCashSaleReceiptVoucher}),
              cash);
    EXPECT_EQ(count("SELECT SalesReceiptNumber FROM CODINGTRANS WHERE BranchCode "
                    "= 1 AND FinYearCode = 1"),
              41 + cash);
}

// Eight counters save 4 bills each at once, every bill selling one of the four
// serial numbers of a lot that holds plenty: each serial is sold once, by one
// bill, and every other bill is refused naming its serial.
TEST_F(SalesDocumentStoreTest, EightCountersSellingTheSameSerialsAtOnce) {
    item(kTea, "TEA", 1, 0, 2, 10);
    purchaseLine("P9", 1, QDate(2025, 4, 1), kTea, 6, 10, 1);
    inGodown("P9", 1, kTea, 6, 1, 500);
    const QStringList serialNos{"S1", "S2", "S3", "S4"};
    for (const QString& serial : serialNos)
        insert("PURCHASEITEMSDETAILS", {{"PurchaseNo", "P9"}, {"ItemCode", kTea}, {"SerialNumber", serial},
                                        {"GodownCode", 1}, {"PurchaseRate", 6}, {"BranchCode", 1},
                                        {"FinYearCode", 1}});
    constexpr int kCounters = 8, kBills = 4;
    std::mutex guard;
    int saved = 0;
    QStringList refusals;
    quillora::test::RunAtOnce(settings, kCounters, [&](quillora::db::Connection& c, int n) {
        for (int i = 0; i < kBills; ++i) {
            SalesDocument d;
            d.autoNumber = true;
            d.header.SalesDate = QDate(2025, 9, 2);
            d.header.Customer = kCustomer;
            d.header.SalesTypeCode = 2;
            d.customerAccountCode = kCustomerAccount;
            d.items << lotRow(1, kTea, "P9", 6, 1, 10, 10, 1);
            d.serials << SerialRow{kTea, serialNos[(n + i) % kBills], 1, 10, "P9", 6, 1};
            d.header.TotalPrice = d.header.TotalAmount = d.header.TotalNetAmount = d.header.NetAmount = 10;
            const SaveOutcome out = Save_SalesDocument(c, d, kForm);
            const std::lock_guard lock(guard);
            if (out.saved)
                ++saved;
            else
                refusals << out.message + out.failure;
        }
    });

    EXPECT_EQ(saved, 4);
    for (const QString& r : refusals)
        EXPECT_TRUE(r.startsWith("Serial No S") && r.endsWith(" is no longer in stock")) << r.toStdString();
    for (const QString& serial : serialNos)
        EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMSDETAILS WHERE SerialNumber = ? AND SalesNo LIKE 'INV%'",
                        {serial}),
                  1)
            << serial.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo LIKE 'INV%'"), 4) << "a refused bill leaves nothing";
}

} // namespace
} // namespace salestest
