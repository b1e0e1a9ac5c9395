#include "PosBills.h"

#include "core/Public_Dec.h"

#include <cmath>

namespace salestest {

using namespace quillora::sales;
using namespace Public_Dec;

void PosBills::SetUp() {
    SalesShop::SetUp();
    gSalesNumberGeneration = 1;
    gNegativeStockYN = false;
    gCounterCode = kPosCounter;
    db().execute("UPDATE CODINGTRANS SET Sales = 6, SalesPrefix = 'CB', "
                 "SalesReceiptNumber = 41,"
                 " SalesReceiptNumberPrefix = 'R/', SalesReceiptNumberSuffix = "
                 "'', SalesReturn = 3,"
                 " SalesReturnPrefix = 'X', SalesReturnSuffix = '' WHERE "
                 "BranchCode = 1 AND FinYearCode = 1");
    insert("ACCMASTER", {{"AcCode", kPosBank}, {"AcName", "CITY BANK"}, {"AcRefName", "CITY BANK"}, {"GrCode", 10001}});
    sold("S4", 1, kPen, "P2", 2, 1, 3, "", 3);
}

SalesItemRow PosBills::lotRow(int serial, int item, const char* lot, double lotRate, double qty, double rate,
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

SalesDocument PosBills::bill(double itemTotal, double tax, double roundOff, double exchange) {
    SalesDocument d;
    d.counterBill = true;
    d.autoNumber = true;
    d.header.SalesDate = QDate(2025, 9, 2);
    d.header.Customer = kPosCustomer;
    d.header.CustomerDisplayName = QStringLiteral("RAVI STORES");
    d.header.SalesTypeCode = kCashSalesType;
    d.header.TotalPrice = d.header.TotalAmount = itemTotal;
    d.header.TaxAmount = tax;
    d.header.ExchangeAmount = exchange;
    d.header.TotalNetAmount = itemTotal + tax - exchange;
    d.header.RoundOffAmount = roundOff;
    d.header.NetAmount = d.header.TotalNetAmount + roundOff;
    d.header.ReceivedAmount = d.header.CashAmount = d.header.NetAmount;
    d.customerAccountCode = kPosCustomerAccount;
    d.salesAccountCode = kPosSalesAccount;
    if (tax > 0)
        d.taxes << TaxRow{21, 5, tax, QString(), kPosVatAccount};
    return d;
}

void PosBills::teaShop() {
    item(kTea, "TEA", 1, 0, 0, 10);
    purchaseLine("P9", 1, QDate(2025, 4, 1), kTea, 6, 10, 1);
    inGodown("P9", 1, kTea, 6, 1, 2400);
    sold("E1", 1, kTea, "P9", 6, 1, 300, "", 10);
}

SalesDocument PosBills::busyBill(int i) {
    const bool exchange = i % 4 == 1, cap = i % 10 == 0;
    const double teas = exchange ? 2 : 1;
    const double items = teas * 10 + (cap ? 9 : 0), back = exchange ? 10 : 0;
    const double tax = std::round(items * 5) / 100;
    const double totalNet = items + tax - back;
    const double roundOff = std::round((std::round(totalNet) - totalNet) * 100) / 100;
    SalesDocument d = bill(items, tax, roundOff, back);
    d.items << lotRow(1, kTea, "P9", 6, teas, 10, teas * 10, teas);
    if (cap)
        d.items << lotRow(2, kCap, "P3", 5, 1, 9, 9, 1);
    if (exchange) {
        d.exchangeBillNo = QStringLiteral("E1");
        d.exchangeBillYear = 1;
        d.exchange << ExchangeRow{kTea, 1, 10, 10, "P9", 1, kSupplier, 6, 21, 1};
    }
    if (i % 2 == 0) {
        d.header.SalesTypeCode = kCardSalesType;
        d.header.BankCode = d.bankAccountCode = kPosBank;
        d.header.CreditCardAmount = d.header.CardAmount = d.header.NetAmount;
        d.header.ReceivedAmount = d.header.CashAmount = 0;
    }
    return d;
}

ExchangeRow PosBills::twoPensBack() {
    return {kPen, 2, 3, 6, "P2", 1, kSupplier, 2, 21, 1};
}

int PosBills::expectEveryBillWhole() {
    const int bills = count("SELECT COUNT(*) FROM SALES WHERE SalesNo LIKE 'CB%'");
    const auto broken = [&](const char* what, const char* condition) {
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM SALES S WHERE "
                                       "S.SalesNo LIKE 'CB%' AND ") +
                        QLatin1String(condition)),
                  0)
            << what;
    };
    broken("lines", "NOT EXISTS (SELECT 1 FROM SALESITEMS I WHERE I.SalesNo = "
                    "S.SalesNo AND I.FinYearCode = 1"
                    " AND I.BranchCode = 1)");
    broken("godown rows", "NOT EXISTS (SELECT 1 FROM SALESITEMSGODOWN G WHERE G.SalesNo = S.SalesNo"
                          " AND G.FinYearCode = 1 AND G.BranchCode = 1)");
    broken("VAT row", "(SELECT COUNT(*) FROM SALESTAXITEMS T WHERE T.SalesNo = "
                      "S.SalesNo AND T.TaxCode = 21) <> 1");
    broken("journal", "(SELECT COALESCE(SUM(E.DebitAmount), 0) FROM ACCOUNTENTRY "
                      "E WHERE E.VoucherNumber = S.SalesNo"
                      " AND E.VoucherType = 5 AND E.FinYearCode = 1 AND "
                      "E.BranchCode = 1) <> S.NetAmount");
    broken("receipt", "(SELECT COUNT(*) FROM ACCOUNTENTRYITEMS A WHERE "
                      "A.ReferenceNumber = S.SalesNo"
                      " AND A.VoucherType IN (13, 14) AND A.ReferenceAmount = "
                      "S.NetAmount) <> 1");
    broken("exchange return", "(SELECT COUNT(*) FROM SALESRETURN R JOIN SALESRETURNITEMSGODOWN G"
                              " ON G.SalesReturnNo = R.SalesReturnNo AND G.FinYearCode = R.FinyearCode"
                              " WHERE R.SalesNo = S.SalesNo) <> CASE WHEN S.ExchangeAmount > 0 THEN 1 "
                              "ELSE 0 END");
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT VoucherNumber, VoucherType FROM "
                    "ACCOUNTENTRY"
                    " GROUP BY VoucherNumber, VoucherType"
                    " HAVING ABS(SUM(DebitAmount) - SUM(CreditAmount)) > 0.001) X"),
              0)
        << "a voucher that does not balance";
    // Numbers: no gap, no repeat.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT ActualNo) FROM SALES WHERE SalesNo "
                    "LIKE 'CB%'"),
              bills);
    EXPECT_EQ(counterValue("Sales"), 6 + bills);
    if (bills)
        EXPECT_EQ(count("SELECT MAX(ActualNo) FROM SALES WHERE SalesNo LIKE 'CB%'"), 6 + bills);
    const int receipts = count("SELECT COUNT(*) FROM ACCOUNTENTRYITEMS WHERE VoucherType IN (13, 14)");
    EXPECT_EQ(receipts, bills);
    EXPECT_EQ(count("SELECT COUNT(DISTINCT VoucherNumber) FROM ACCOUNTENTRYITEMS "
                    "WHERE VoucherType IN (13, 14)"),
              receipts);
    EXPECT_EQ(counterValue("SalesReceiptNumber"), 41 + receipts);
    const int returns = count("SELECT COUNT(*) FROM SALESRETURN WHERE SalesReturnBasedOnNo <> ''");
    EXPECT_EQ(counterValue("SalesReturn"), 3 + returns);
    // Stock: what the lot held, less what the bills' lines sold, plus what came
    // back.
    const auto sum = [&](const char* sql) { return db().scalar(QLatin1String(sql)).toDouble(); };
    const double teaSold = sum("SELECT COALESCE(SUM(ItemQuantity), 0) FROM "
                               "SALESITEMS WHERE SalesNo LIKE 'CB%'"
                               " AND ItemCode = 105");
    const double teaBack = sum("SELECT COALESCE(SUM(ItemQuantity), 0) FROM "
                               "SALESRETURNITEMS WHERE ItemCode = 105");
    EXPECT_LE(teaBack, 300) << "more tea came back than E1 sold";
    EXPECT_DOUBLE_EQ(lotStock(kTea, "P9", 6), 2400 - 300 - teaSold + teaBack);
    const double capSold = sum("SELECT COALESCE(SUM(ItemQuantity), 0) FROM "
                               "SALESITEMS WHERE SalesNo LIKE 'CB%'"
                               " AND ItemCode = 104");
    EXPECT_LE(capSold, 6) << "caps sold beyond the lot";
    EXPECT_DOUBLE_EQ(lotStock(kCap, "P3", 5), 6 - capSold);
    return bills;
}

int PosBills::count(const QString& sql, const quillora::db::Params& params) {
    return db().scalar(sql, params).toInt();
}

double PosBills::lotStock(int item, const char* lot, double rate, int godown) {
    return db()
        .scalar("SELECT COALESCE(SUM(Stock), 0) FROM VW_StockLotGodown WHERE "
                "ItemCode = ? AND BranchCode = 1"
                " AND GodownCode = ? AND PurchaseNo = ? AND ItemRate = ?",
                {item, godown, lot, rate})
        .toDouble();
}

QList<QVariantList> PosBills::voucher(const QString& number, int type) {
    QList<QVariantList> rows;
    for (auto rs = db().query("SELECT DebitCode, CreditCode, DebitAmount, "
                              "CreditAmount, ActualNo FROM ACCOUNTENTRY"
                              " WHERE VoucherNumber = ? AND VoucherType = ? AND "
                              "FinYearCode = 1 AND BranchCode = 1"
                              " ORDER BY DebitAmount DESC, CreditAmount DESC",
                              {number, type});
         !rs.eof(); rs.moveNext())
        rows << QVariantList{rs.getInt(0), rs.getInt(1), rs.getDouble(2), rs.getDouble(3), rs.getInt(4)};
    return rows;
}

int PosBills::rowsOf(const QString& number) {
    int n = 0;
    for (const char* table : {"SALES", "SALESITEMS", "SALESITEMSGODOWN", "SALESITEMSDETAILS", "SALESTAXITEMS"})
        n += count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SalesNo = ?").arg(QLatin1String(table)), {number});
    n += count("SELECT COUNT(*) FROM ACCOUNTENTRY WHERE VoucherNumber = ?", {number});
    n += count("SELECT COUNT(*) FROM ACCOUNTENTRYITEMS WHERE ReferenceNumber = ? "
               "OR VoucherNumber = ?",
               {number, number});
    n += count("SELECT COUNT(*) FROM SALESRETURN WHERE SalesNo = ?", {number});
    return n;
}

int PosBills::counterValue(const char* column) {
    return count(QStringLiteral("SELECT %1 FROM CODINGTRANS WHERE BranchCode = 1 AND FinYearCode = 1")
                     .arg(QLatin1String(column)));
}

} // namespace salestest
