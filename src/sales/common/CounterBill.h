#pragma once
// A counter bill as the counter window reopens it: the sales document, the header columns that only a counter bill
// fills (its tender, card, reminder and customer details), its automatic receipt and the goods taken back in exchange
// on it, all read in one transaction, so that a save after the load writes back what the bill stored.
#include "sales/common/SalesDocumentStore.h"

namespace quillora::sales {

struct CounterColumns {
    double ReceivedAmount = 0, CreditCardAmount = 0, ExchangeAmount = 0;
    QString CreditCardNo, CardHolderName, BankName;
    int BankCode = 0;
    QDate NextReminderDate;
    // The tender split of the payment split dialog.
    double CashAmount = 0, CardAmount = 0, ChequeAmount = 0, CoupenAmount = 0, OtherCardAmount = 0;
    QString CustomerMobileNumber;
    QDate CustomerDateOfBirth;
    qint64 ActualNo = 0;
    int FinYearCode = 0;
};

// A line of the bill's exchange return: goods of an earlier bill taken back.
struct ExchangeRow {
    QString SalesReturnNo;
    int ItemCode = 0;
    QString ItemRefNo, ItemName;
    double ItemQuantity = 0, ItemRate = 0, ItemValue = 0;
    QString PurchaseNo;
    int PurchaseFinYearCode = 0, Supplier = 0;
    double PurchasePrice = 0;
    int TaxCode = 0, GodownCode = 0;
    QString SalesReturnBasedOnNo; // the earlier bill the goods were sold on, and
                                  // its year
    int SalesReturnBasedOnFinYear = 0;
};

struct CounterBill {
    SalesDocument document;
    CounterColumns counter;
    // The bill's automatic cash or card receipt; empty when it has none.
    QString receiptNo;
    qint64 receiptActualNo = 0;
    QList<ExchangeRow> exchange;
};

// The saved counter bill of that number in the signed-in branch and year (any sale with no outward entry); none when
// there is no such bill.
std::optional<CounterBill> Load_CounterBill(db::Connection& c, const QString& salesNo);

} // namespace quillora::sales
