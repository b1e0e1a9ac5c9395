#pragma once
// The sales document store: an invoice (or a counter bill) as the database
// keeps it, and its save in one transaction: the header of SALES, the lines of
// SALESITEMS, the godown rows (the stock ledger), the serial rows, the tax
// rows, the bill's voucher and, for a cash sale, the automatic receipt. No
// widget in here: the window hands over what was keyed, and every function
// works on the connection it is given, so that several counters save at once.
#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace quillora::sales {

// Voucher types in ACCOUNTENTRY and ACCOUNTENTRYITEMS: the bill's own voucher,
// and the automatic receipts of a cash sale and of a card sale, each of a type of
// its own so that no statement can take one for the other.
constexpr int kSalesBillVoucher = 5;
constexpr int kCashSaleReceiptVoucher = 13;
constexpr int kCardSaleReceiptVoucher = 14;
// Sales types: the cash sale gets a receipt; type 4 posts nothing on an
// invoice, and is the card sale, with its card receipt, on a counter bill.
constexpr int kCashSalesType = 1, kUnpostedSalesType = 4, kCardSalesType = 4;
// Ledger accounts: cash, the default sales account, round-off.
constexpr int kCashAccount = 1, kDefaultSalesAccount = 2, kRoundOffAccount = 11;
constexpr int kFreeItemSerialNo = 10000;

// The header row of SALES, column by column (the columns a new invoice leaves
// at their defaults are not here).
struct SalesHeader {
    QDate SalesDate;
    QString CustomerOrderNo;
    QDate CustomerOrderDate;
    QString OurDCNumber;
    int Customer = 0;
    QString CustomerDisplayName, DeliveryMode, PaymentTerms, DocumentThrough;
    double CreditDays = 0;
    int SalesMan = 0, DoctorCode = 0;
    int SalesType = 1; // 1 the normal series, 2 the second
    int OfferCardCode = 0, VATCategoryCode = 0;
    QString DespatchAddress01, DespatchAddress02, DespatchAddress03, DespatchAddress04;
    int SalesTypeCode = 1;
    int OrderFinYearCode = 0, DCFinYearCode = 0, DespatchAddressCode = 0, SalesTaxType = 0, Supplier = 0,
        SalesExciseType = 0;
    int SalesEntryType = 1; // 1 sales, 2 goods issue, 3 stock adjust, 4 branch
                            // transfer, 5 delivery challan
    int TransferToBranchCode = 0, EntryBasedOn = 0, DCBillable = 0, DcReturnable = 0;
    // Totals of the bill as the window worked them out.
    double TotalPrice = 0; // item total
    double DeductionAmount = 0;
    double TotalAmount = 0; // item total less deductions
    double TotalCharges = 0;
    double TaxAmount = 0;
    double TotalNetAmount = 0; // before round-off
    double RoundOffAmount = 0;
    double NetAmount = 0; // after round-off
    // A counter bill's own columns: the card, the tender and the goods taken back in exchange.
    int BankCode = 0;
    QString CreditCardNo, CardHolderName, BankName;
    double CreditCardAmount = 0, ReceivedAmount = 0;
    double CurrencyReceived = 0, BalanceToPay = 0; // the cash handed over and the change, as first saved
    double ExchangeAmount = 0;
    QDate NextReminderDate;
    double CashAmount = 0, CardAmount = 0, ChequeAmount = 0, CoupenAmount = 0, OtherCardAmount = 0;
};

// One SALESITEMS row: a lot a line draws on, a line of its own (an excise line,
// or a line without lots) or a free item (SerialNo 10000, the earning item in
// BaseItemCode). Quantities of an item with a sub unit are in sub units;
// ItemFormatQuantity keeps the main.sub figure as keyed.
struct SalesItemRow {
    int group = 0; // the line's group code, tying the row to its godown rows; not stored
    QString OrderNo, DCNo;
    int Salesman = 0, ItemCode = 0;
    QString ItemNotes, BatchNo;
    QDate ExpiryDate; // none: 1 January 1900
    double ItemQuantity = 0, ItemRate = 0, DiscountPercent = 0, DiscountValue = 0, TaxPercentage = 0, ItemValue = 0;
    int SerialNo = 0;
    double ItemRateBeforeTax = 0;
    QString PurchaseNo;
    int PurchaseFinYearCode = 0, ItemAddMethod = 0;
    double PurchasePrice = 0;
    int TaxCode = 0, WarrantyType = 0, WarrantyinMonths = 0;
    double ExciseDutyPercentage = 0, ExciseDutyAmount = 0, CessPercentage = 0, CessAmount = 0, SHEPercentage = 0,
           SHEAmount = 0;
    int Supplier = 0, GodownCode = 0, ItemType = 1, PurchaseItemType = 1;
    double ActualRate = 0, ArrivedRate = 0, ItemAssessableAmount = 0, ItemAssessableRate = 0, ItemStockQuantity = 0;
    QString BasedOnNumber;
    int BasedOnFinYearCode = 0, BaseItemCode = 0;
    double ItemFormatQuantity = 0;
};

// One SALESITEMSGODOWN row: the share of a lot taken from one godown. These
// rows move the stock.
struct GodownRow {
    int group = 0; // the line's group code; not stored
    int ItemCode = 0, GodownCode = 0;
    double ItemQuantity = 0;
    QString BatchNo;
    double ItemRate = 0;
    QString PurchaseNo;
    double PurchasePrice = 0;
    int Supplier = 0, PurchaseFinYearCode = 0, ItemType = 1, PurchaseItemType = 1;
    double ItemStockQuantity = 0;
};

// One SALESITEMSDETAILS row: a serial number sold.
struct SerialRow {
    int ItemCode = 0;
    QString SerialNumber;
    int GodownCode = 0;
    double ItemRate = 0;
    QString PurchaseNo;
    double PurchaseRate = 0;
    int PurchaseFinYearCode = 0;
};

// A row of the tax and charges grid or of the deductions grid.
struct TaxRow {
    int TaxCode = 0;
    double TaxPercentage = 0, TaxValue = 0;
    QString TaxText;
    int AccountCode = 0; // the ledger account a tax or charge is credited to
    bool posted = true;  // false for a row the net amount leaves out: it is kept, not posted
};

// A row of goods taken back in exchange on a counter bill, from a line of an
// earlier bill: the lot and godown the goods go back to. Quantities in the
// stored unit of the item.
struct ExchangeRow {
    int ItemCode = 0;
    double ItemQuantity = 0, ItemRate = 0, ItemValue = 0;
    QString PurchaseNo;
    int PurchaseFinYearCode = 0, Supplier = 0;
    double PurchasePrice = 0;
    int TaxCode = 0, GodownCode = 0;
};

struct SalesDocument {
    // A new invoice takes its number in the save when `autoNumber` is on (by its
    // entry type), and keeps the number keyed otherwise; a saved invoice opened
    // again (`saved`) keeps `salesNo`.
    bool saved = false;
    bool autoNumber = false;
    QString salesNo;
    SalesHeader header;
    int itemStockEffect = 1;     // 0: the bill does not move stock itself (billed from challans)
    int customerAccountCode = 0; // the party ledger account the bill debits
    int salesAccountCode = 0;    // below 1: the default sales account
    QList<SalesItemRow> items;
    QList<GodownRow> godownRows; // lines with none are taken from their lot rows' godowns
    QList<SerialRow> serials;
    QList<TaxRow> deductions, taxes;
    // A counter bill: its voucher is posted whatever its sales type, a card sale
    // gets a card receipt debiting `bankAccountCode` with the card amount, the
    // goods taken back in `exchange` (from the earlier bill `exchangeBillNo` of
    // the year `exchangeBillYear`) are written as the bill's exchange return, and
    // a saved bill keeps who made it and when.
    bool counterBill = false;
    int bankAccountCode = 0;
    QString exchangeBillNo;
    int exchangeBillYear = 0;
    QList<ExchangeRow> exchange;
};

struct SaveOutcome {
    bool saved = false;
    QString number;    // the invoice's number, when saved
    QString receiptNo; // the cash or card receipt's number, when one was written
    QString message;   // what the operator is told when it was refused or failed
    QString failure;   // the database's own words when it failed, for the error log
    QString returnNo;  // the exchange return's number, when one was written
};

// Saves the document in one transaction of `c`: the number (and the cash
// receipt's number) drawn inside it, the duplicate check, the stock of the
// items locked in item order and every lot the bill takes re-checked (a lot
// another counter sold meanwhile refuses the save naming the item, unless
// selling beyond stock is allowed), every row written, the voucher checked to
// balance, the action logged under `formName`. Anything that fails rolls the
// whole back; the outcome says what happened.
SaveOutcome Save_SalesDocument(db::Connection& c, const SalesDocument& d, const QString& formName);

// For tests of the save's all-or-nothing: the saves of the calling thread fail
// at their n-th step (header, lines, godown rows, ..., the action log), as a
// failing statement would; 0, the default, never.
void Fail_SaveAtStep(int step);

// Deletes the invoice or counter bill of that number in the signed-in branch and year with everything its
// save wrote (its automatic cash or card receipt and a counter bill's own exchange return included), in
// one transaction of the shared connection, after copying it to the deleted sales bill register and with
// the action logged under `formName`. The checks run inside the transaction: a bill with a sales return
// entered against it, goods of it taken back in another bill's exchange, or a voucher other than its own
// automatic receipt set against it, is refused. The number counters are not given back.
SaveOutcome Remove_SalesDocument(const QString& salesNo, const QString& formName);

// Reads the saved invoice of that number in the signed-in branch and year (only a sale: no outward
// entry, no draft row), in one transaction of `c`, as a document that saves back to the same rows:
// the header, the lines in their saved order (the rows of a line carry its saved serial as group
// code), every godown row tied to the line it was taken for, the serial rows and the tax rows (in
// `taxes`: the rows do not say whether a code is a tax or a deduction). None when there is no such
// invoice.
std::optional<SalesDocument> Load_SalesDocument(db::Connection& c, const QString& salesNo);

// The draft of a bill being keyed at the signed-in counter (its lines, the godown rows keyed and the
// serial rows), kept in draft tables of their own under the counter, branch and year, so that no stock
// view, report or other counter sees it and no saved bill is touched. Saving replaces the counter's
// previous draft and deleting removes it, each in one transaction of `c`; loading gives none when the
// counter has no draft lines.
void Save_SalesDraft(db::Connection& c, const SalesDocument& d);
std::optional<SalesDocument> Load_SalesDraft(db::Connection& c);
void Delete_SalesDraft(db::Connection& c);

} // namespace quillora::sales
