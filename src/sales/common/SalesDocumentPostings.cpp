// A sale's postings: the bill's voucher, and the automatic receipt of a cash or card sale.
#include "sales/common/SalesDocumentSave.h"

#include "accounts/VoucherRows.h"
#include "core/Public_Dec.h"
#include "numbering/modGenCoding.h"

#include <algorithm>
#include <cmath>

namespace quillora::sales::docsave {

using namespace Public_Dec;

namespace {

constexpr double kSalesDocAmountTolerance = 0.005;

void writeSalesDocVoucher(db::Connection& c, const QString& number, int type, const QDate& date, qint64 actualNo,
                          const QList<accounts::VoucherRow>& rows) {
    accounts::writeVoucher(c, {number, type, 1, date, actualNo}, rows);
}

// The next receipt number, taken: the counter advances inside the save's
// transaction, so two counters never give out one number.
SalesDocReceipt Generate_SalesReceiptNo(db::Connection& c) {
    SalesDocReceipt receipt;
    receipt.number = modGenCoding::Take_Code(c, QStringLiteral("SalesReceiptNumber"), receipt.actualNo);
    return receipt;
}

// What a receipt takes in: the account debited (cash, or the card's bank) and the amount.
struct SalesDocTender {
    int account = 0;
    double amount = 0;
};

void INSERT_DEBITDETAILS(db::Connection& c, const SalesDocument& d, const SalesDocReceipt& receipt,
                         const SalesDocTender& tender) {
    writeSalesDocVoucher(c, receipt.number, receipt.type, d.header.SalesDate, receipt.actualNo,
                         {{tender.account, d.customerAccountCode, 0, tender.amount}});
}

void INSERT_ACCOUNTENTRYITEMS(db::Connection& c, const SalesDocument& d, const QString& number,
                              const SalesDocReceipt& receipt, const SalesDocTender& tender) {
    db::insertColumns(c, "ACCOUNTENTRYITEMS",
                      {{"VoucherNumber", receipt.number},
                       {"PartyCode", d.header.Customer},
                       {"ReferenceNumber", number},
                       {"ReferenceFinYearCode", gFinYearCode},
                       {"ReferenceAmount", tender.amount},
                       {"FinYearCode", gFinYearCode},
                       {"BranchCode", gBranchCode},
                       {"VoucherType", receipt.type}});
}

// The receipt: the tender's account debited and the party account the bill
// debits credited with what was paid, and the receipt set against the bill for
// that amount.
void INSERT_DATA(db::Connection& c, const SalesDocument& d, const QString& number, const SalesDocReceipt& receipt,
                 const SalesDocTender& tender) {
    writeSalesDocVoucher(c, receipt.number, receipt.type, d.header.SalesDate, receipt.actualNo,
                         {{tender.account, 0, tender.amount, 0}});
    INSERT_DEBITDETAILS(c, d, receipt, tender);
    INSERT_ACCOUNTENTRYITEMS(c, d, number, receipt, tender);
}

// A saved bill keeps the receipt number it was first given, cash or card; a
// bill that had none (a credit bill made a cash one) takes the next.
QString postSalesDocReceipt(db::Connection& c, const SalesDocument& d, const QString& number,
                            SalesDocReceipt receipt, int type, const SalesDocTender& tender) {
    if (receipt.number.isEmpty())
        receipt = Generate_SalesReceiptNo(c);
    receipt.type = type;
    INSERT_DATA(c, d, number, receipt, tender);
    return receipt.number;
}

} // namespace

// The bill's voucher: the party debited with the net amount; the taxes and
// charges, the round-off (with its sign) and the sales account credited.
// Refused unless it balances.
void Acc_Replace(db::Connection& c, const SalesDocument& d, const QString& number, qint64 actualNo) {
    const int party = d.customerAccountCode;
    QList<accounts::VoucherRow> rows{{party, 0, d.header.NetAmount, 0}};
    for (const TaxRow& t : d.taxes)
        if (t.posted && t.TaxValue > 0)
            rows << accounts::VoucherRow{party, t.AccountCode, 0, t.TaxValue};
    if (std::abs(d.header.RoundOffAmount) >= kSalesDocAmountTolerance)
        rows << accounts::VoucherRow{party, kRoundOffAccount, 0, d.header.RoundOffAmount};
    // Goods taken back in exchange are paid for out of the sale.
    const double sales = d.header.TotalAmount - std::max(d.header.ExchangeAmount, 0.0);
    rows << accounts::VoucherRow{party, d.salesAccountCode < 1 ? kDefaultSalesAccount : d.salesAccountCode, 0, sales};
    if (const QString unbalanced = accounts::voucherImbalance(rows); !unbalanced.isEmpty())
        throw SalesDocRefusal(unbalanced);
    writeSalesDocVoucher(c, number, kSalesBillVoucher, d.header.SalesDate, actualNo, rows);
}

// A cash sale is settled at once, for its net amount.
QString Acc_Replace_SalesType_CASH(db::Connection& c, const SalesDocument& d, const QString& number,
                                   const SalesDocReceipt& receipt) {
    return postSalesDocReceipt(c, d, number, receipt, kCashSaleReceiptVoucher,
                               {kCashAccount, d.header.NetAmount});
}

// A card sale is settled by what the card paid, into the card's bank account.
QString Acc_Replace_SalesType_Card(db::Connection& c, const SalesDocument& d, const QString& number,
                                   const SalesDocReceipt& receipt) {
    if (d.bankAccountCode < 1)
        throw SalesDocRefusal(QStringLiteral("Please Select the Bank Name"));
    return postSalesDocReceipt(c, d, number, receipt, kCardSaleReceiptVoucher,
                               {d.bankAccountCode, d.header.CreditCardAmount});
}

} // namespace quillora::sales::docsave
