#pragma once
// Counter bills on the small shop of SalesShop (branch 1, year 1), as the
// counter window hands them to the sales document store, and what the tests
// look at once they are saved. The shop adds a bank account for cards and bill
// S4, which sold 3 pens of lot P2 at 3: goods an exchange can take back. The
// common sales series stands at 6 with prefix "CB", the receipts at 41 with
// prefix "R/", the exchange returns at 3 with prefix "X"; the counter signed in
// is 7.
#include "SalesShop.h"

#include "sales/common/SalesDocumentStore.h"

namespace salestest {

constexpr int kTea = 105;
constexpr int kPosCustomer = 4000300, kPosCustomerAccount = 4000301, kPosSalesAccount = 40, kPosVatAccount = 30,
              kPosBank = 10002, kPosCounter = 7;

class PosBills : public SalesShop {
protected:
    void SetUp() override;

    // A lot row of a line: quantity in stored units, sale rate per main unit,
    // value.
    static quillora::sales::SalesItemRow lotRow(int serial, int item, const char* lot, double lotRate, double qty,
                                                double rate, double value, double shownQty);
    // A new cash bill with no lines, of the customer, dated 2 September 2025,
    // with the totals given.
    static quillora::sales::SalesDocument bill(double itemTotal, double tax, double roundOff, double exchange = 0);
    // Two pens of S4 taken back at 3.
    static quillora::sales::ExchangeRow twoPensBack();

    // The shop of the counter tests: tea 105, one packet of 10 from lot P9 of
    // 2,400 bought at 6, of which bill E1 sold 300.
    void teaShop();
    // Bill i of a busy counter: a cash bill when i is odd, a card bill otherwise;
    // two packets of tea with one of E1's taken back when i % 4 is 1, one packet
    // otherwise, and one cap of lot P3 when i % 10 is 0; VAT 5 % and the net
    // amount rounded to the rupee.
    static quillora::sales::SalesDocument busyBill(int i);

    // Checks that every counter bill of the series "CB" is whole: its lines,
    // godown rows, VAT row, balanced journal for its net amount, one receipt of
    // its own settling it, and its exchange return when it took goods back; that
    // no bill, receipt or return number is given twice or skipped; that every
    // voucher balances; and that the tea and cap lots hold exactly what was
    // bought less what the saved bills sold plus what they took back. Returns the
    // number of bills.
    int expectEveryBillWhole();

    int count(const QString& sql, const quillora::db::Params& params = {});
    double lotStock(int item, const char* lot, double rate, int godown = 1);
    // The voucher's rows: debit code, credit code, debit, credit, actual number;
    // largest first.
    QList<QVariantList> voucher(const QString& number, int type);
    // Every row of the bill, of its vouchers and of its exchange return,
    // anywhere.
    int rowsOf(const QString& number);
    int counterValue(const char* column);
};

} // namespace salestest
