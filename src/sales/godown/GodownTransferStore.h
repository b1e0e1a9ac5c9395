#pragma once
// The godown transfer as stored: an outward sales document (EntryTypeOut 2, SalesEntryType 6) that takes
// each line out of its source godown lot by lot, an inward purchase document (EntryTypeIn 2,
// PurchaseEntryType 6) whose lines are new lots in the destination godown at the source lots' rates, and a
// GODOWNTRANSFERENTRY row, all under one number of the branch and year. No widget in here: every function
// works on the connection it is given, so that several counters can save at once.
#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace quillora::godown {

constexpr int kTransferOut = 2; // EntryTypeOut of the outward document, EntryTypeIn of the inward one
constexpr int kTransferEntryType = 6; // SalesEntryType and PurchaseEntryType of both

// A stock lot of an item in one godown of the signed-in branch, with what is left of it.
struct Lot {
    QString purchaseNo;
    int finYear = 0;
    double rate = 0; // the lot's purchase rate
    int itemType = 1;
    QString batchNo;
    QDate expiry;
    double saleRate = 0, dealerPrice = 0, mrpPrice = 0;
    int supplier = 0;
    double stock = 0; // in sub units for an item with a sub unit
};

// Narrows the lots a line may draw on; empty or 0 fields do not narrow.
struct LotFilter {
    QString purchaseNo;        // that lot only
    QStringList purchaseNos;   // one of these lots
    double lotRate = 0;        // the lot's purchase rate (with purchaseNo: the lot the line was keyed on)
    short priceType = -1;      // 0 purchase rate, 1 sale rate, 2 dealer price, 3 MRP ...
    double price = 0;          // ... equal to this, when above 0
};

// The item's lots with stock in the godown, oldest first. The stock counts every movement of the ledger:
// purchases, returns both ways, sales and transfers in and out.
QList<Lot> Lots_InGodown(db::Connection& c, int itemCode, int godownCode, const LotFilter& filter = {});

// One line of a transfer as keyed: a quantity of an item (in sub units for an item with a sub unit)
// going from one godown to another, from the lots the filter allows.
struct TransferLine {
    int itemCode = 0;
    double quantity = 0;
    int fromGodown = 0;
    int toGodown = 0;
    LotFilter lots;
};

struct Transfer {
    QDate date;
    int fromGodown = 0; // the godowns shown in the window; each line keeps its own
    int toGodown = 0;
    QList<TransferLine> lines;
};

struct Outcome {
    bool done = false;
    QString number;  // the transfer's number, when saved
    QString message; // what the operator is told when it was refused
};

// Saves the transfer in one transaction of `c` (the caller's, or one of its own): the stock of the lines'
// items is locked in item order and re-read, the number is drawn from the series GodownTransferNumber of
// the signed-in branch and year (numbers a sales or purchase document of the branch and year already
// holds are passed over), both documents and the register row are written and the save is logged under
// `formName`. A line whose godown holds less than its quantity refuses the whole save and says so.
Outcome Save_Transfer(db::Connection& c, const Transfer& t, const QString& formName);

// A saved transfer as the window shows it again.
struct SavedLine {
    int itemCode = 0;
    double quantity = 0; // as stored
    int fromGodown = 0, toGodown = 0;
    QString purchaseNo;
    double purchasePrice = 0;
};
struct SavedTransfer {
    bool found = false;
    QDate date;
    int fromGodown = 0, toGodown = 0;
    QList<SavedLine> lines; // one per lot the lines drew on, in line order
};
SavedTransfer Load_Transfer(db::Connection& c, const QString& number);

// Removes the transfer of that number in the signed-in branch and year: both documents, their lines and
// godown rows and the register row, in one transaction, logged under `formName`. Refused while goods it
// brought in have since been sold, returned or moved on.
Outcome Remove_Transfer(db::Connection& c, const QString& number, const QString& formName);

// A count of sub units in main.sub notation (the plain number for an item without a sub unit).
QString Shown_Quantity(db::Connection& c, int itemCode, double stored);

} // namespace quillora::godown
