#pragma once
// The purchase document store: an inward document (a supplier's bill, goods inward, a stock
// adjustment, a branch's transfer received or opening stock) as the database keeps it, its save in
// one transaction, its read and its deletion. Every line is a stock lot that later sales, challans,
// returns and transfers draw on. No widget in here: the window hands over what was keyed, and every
// function works on the connection it is given, so that several counters save at once.
#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace quillora::purchase {

// The purchase bill's voucher in ACCOUNTENTRY: one credit (the supplier) and many debits.
constexpr int kPurchaseBillVoucher = 4;
constexpr int kPurchaseVoucherMode = 2;
// Ledger accounts: the purchase account of a supplier that names none, and round-off.
constexpr int kDefaultPurchaseAccount = 3, kPurchaseRoundOffAccount = 11;

// Entry types (PurchaseEntryType); each draws its number from a counter of its own, but opening
// stock keeps the number keyed.
enum PurchaseEntryType : int {
    kPurchaseEntry = 1,
    kGoodsInwardEntry = 2,
    kStockAdjustEntry = 3,
    kBranchTransferEntry = 4,
    kOpeningStockEntry = 7,
};
// What a bill is based on (PurchaseBasedOn); a branch's transfer received is stored as 0.
enum PurchaseBasedOn : int { kBasedOnNone = 0, kBasedOnPO = 1, kBasedOnComplaint = 2, kBasedOnPurchaseReturn = 3 };

// The header row of PURCHASE, column by column (the columns other documents keep in the table are
// not here). `TotalPrice` is the value of the billable lines, `NetAmount` the bill amount after the
// round-off.
struct PurchaseHeader {
    QDate PurchaseDate;
    int Supplier = 0;
    QString SupplierInvoiceNo;
    QDate SupplierInvoiceDate;
    double TotalPrice = 0, TotalCharges = 0, PurchaseDiscountPercent = 0, PurchaseDiscount = 0;
    double RoundOffAmount = 0, NetAmount = 0;
    int VATCategoryCode = 0; // 0: the within-state category 55
    int PurchaseType = 1;    // 1 the normal series, 2 the second
    double SuppDueDays = 0;
    QString PONumber; // the based-on reference as keyed
    int POFinYearCode = 0;
    int PurchaseTaxType = 0, PurchaseExciseType = 0;
    int PurchaseEntryType = kPurchaseEntry;
    int PurchaseBasedOn = kBasedOnNone;
    QString PurchaseBasedOnNumber;
    int PurchaseBasedOnFinYear = 0;
    int TransferFromBranchCode = 0;
    int ActualNo = 0; // given by the save; read back by the load
};

// One PURCHASEITEMS row: a lot. `line` ties the line's godown and serial rows to it (any code the
// window gives its lines, unique within the bill; a loaded bill's lines carry their SerialNo); it is
// not stored. Quantities of an item with a sub unit are in sub units; ItemFormatQuantity keeps the
// main.sub figure as keyed. The expiry is kept as the last day of its month; none: an invalid date.
struct PurchaseLine {
    int line = 0;
    int ItemCode = 0;
    QString BatchNo;
    QDate ExpiryDate;
    double ItemQuantity = 0, ItemFormatQuantity = 0;
    double ItemRate = 0, TaxPercentage = 0, ItemValue = 0, SaleRate = 0, DiscountPercent = 0, DiscountValue = 0;
    double ItemRateBeforeTax = 0, MRPPrice = 0, DealerPrice = 0;
    int TaxCode = 0;
    double ExciseDutyPercentage = 0, ExciseDutyAmount = 0, CessPercentage = 0, CessAmount = 0, SHEPercentage = 0,
           SHEAmount = 0;
    int ItemType = 1; // 1 billable, 2 free
    double ItemAssessableAmount = 0, ItemAssessableRate = 0;
    QString SupplierRGRefNo, RGPageNo;
    double ActualRate = 0, ArrivedRate = 0;
    QString MFExiseRegisterNumber, MFECCNumber, MFExiseRange, MFExiseRangeAddress, MFExiseDivision,
        MFExiseCollectrate, MFInvoiceNumber;
    QDate MFInvoiceDate;
    QString ManufacturerName, ManufacturerAddress, ItemNotes;
};

// The share of a line that lies in one godown (PURCHASEITEMSGODOWN), in the line's stored units. The
// row takes its item, batch, rate and item type from its line.
struct PurchaseGodownRow {
    int line = 0;
    int GodownCode = 0;
    double ItemQuantity = 0;
};

// A serial number bought on a line (PURCHASEITEMSDETAILS); its item and rate are the line's.
struct PurchaseSerialRow {
    int line = 0;
    QString SerialNumber;
    int GodownCode = 0;
};

// A row of the tax and charges grid or of the deductions grid (PURCHASETAXITEMS). Its kind and ledger
// account are those of its TAXMASTER row.
struct PurchaseTaxRow {
    int TaxCode = 0;
    double TaxPercentage = 0, TaxValue = 0;
};

struct PurchaseDocument {
    // A new bill takes its number in the save from the counter of its entry type and series (opening
    // stock keeps `purchaseNo`); a saved bill opened again (`saved`) keeps `purchaseNo`.
    bool saved = false;
    QString purchaseNo;
    PurchaseHeader header;
    QList<PurchaseLine> lines;
    QList<PurchaseGodownRow> godownRows; // a line with none lies whole in the branch's default godown
    QList<PurchaseSerialRow> serials;
    QList<PurchaseTaxRow> deductions, taxes;
};

struct PurchaseOutcome {
    bool saved = false;
    QString number;  // the bill's number, when saved or deleted
    QString message; // what the operator is told when it was refused or failed
    QString failure; // the database's own words when it failed, for the error log
};

// Saves the bill in one transaction of `c`: the checks of its data (the based-on document, the
// transfer branch, godown rows, batch, expiry and serial numbers of every line, supplier and lines;
// a saved bill that a return or a sale draws on is not rewritten), the stock rows of its items
// marked busy in item order (refused while another window holds them) and set free again before
// the commit, the number and actual number drawn inside it, header, lines, godown, serial and tax
// rows written, the voucher posted and checked to balance, the action logged under `formName`.
// Anything that fails rolls the whole back; the outcome says what happened.
PurchaseOutcome Save_PurchaseDocument(db::Connection& c, const PurchaseDocument& d, const QString& formName);

// Reads the saved bill of that number in the signed-in branch and year (EntryTypeIn 0), in one
// transaction of `c`, as a document that saves back to the same rows: lines in their saved order
// (`line` = SerialNo), every godown and serial row tied to its line, the tax rows split into taxes
// and deductions by their TAXMASTER kind. None when there is no such bill.
std::optional<PurchaseDocument> Load_PurchaseDocument(db::Connection& c, const QString& purchaseNo);

// Deletes the bill of that number in the signed-in branch and year with everything its save wrote,
// in one transaction of the shared connection, after copying it to the deleted purchase bill
// register, with the action logged under `formName`. The checks run inside the transaction, with
// the stock of the bill's items held: a bill with a purchase return, or whose lots a sale, challan,
// counter bill, transfer or return of any year draws on, is refused.
PurchaseOutcome Remove_PurchaseDocument(const QString& purchaseNo, const QString& formName);

// True when a document of any year draws on the lot of `line` of the saved bill `purchaseNo` of the
// signed-in branch and year: such a line cannot be taken off the bill.
bool Check_Stock(db::Connection& c, const QString& purchaseNo, const PurchaseLine& line);

// The supplier's own ledger account (the supplier code itself when it names none), and the account
// its purchases are posted to (the purchase account 3 when it names none).
int Get_SupplierAccountCode(db::Connection& c, int supplier);
int Get_PurchaseAccountCode(db::Connection& c, int supplier);

} // namespace quillora::purchase
