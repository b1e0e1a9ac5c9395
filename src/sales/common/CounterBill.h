#pragma once
// A counter bill as the counter window reopens it: the sales document, the header columns that only a counter bill
// fills beyond the header (its customer details), its automatic receipt and the goods taken back in exchange
// on it, all read in one transaction, so that a save after the load writes back what the bill stored.
#include "sales/common/SalesDocumentStore.h"

namespace quillora::sales {

// What a counter bill stored beyond its sales document: the customer's SMS details. The numbers it was first
// saved under (its own, its receipt's, its exchange return's) the save reads again inside its transaction.
struct CounterColumns {
    QString CustomerMobileNumber;
    QDate CustomerDateOfBirth;
};

// A line of the bill's exchange return as the window shows it again: goods of an earlier bill taken back.
struct ExchangeLine : ExchangeRow {
    QString SalesReturnNo, ItemRefNo, ItemName;
    QString SalesReturnBasedOnNo; // the earlier bill the goods were sold on, and its year
    int SalesReturnBasedOnFinYear = 0;
};

struct CounterBill {
    SalesDocument document;
    CounterColumns counter;
    // The bill's automatic cash or card receipt; empty when it has none.
    QString receiptNo;
    QList<ExchangeLine> exchange;
};

// The saved counter bill of that number in the signed-in branch and year (any sale with no outward entry); none when
// there is no such bill.
std::optional<CounterBill> Load_CounterBill(db::Connection& c, const QString& salesNo);

} // namespace quillora::sales
