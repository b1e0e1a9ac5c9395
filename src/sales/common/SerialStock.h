#pragma once
// The serial numbers of stock documents: which table each document kind keeps them in, where a serial
// stands in the stock of the signed-in branch, and the check a save makes of a document's serials
// inside its transaction. No widget in here: every function works on the connection it is given.
#include "platform/db/Connection.h"
#include "platform/ui/ListView.h"

#include <QString>

namespace quillora::serials {

// The windows that give serial numbers (gintCallingScreen).
enum Screen : short {
    SalesScreen = 1,          // sales invoice and counter bill
    SalesReturnScreen = 2,
    PurchaseScreen = 4,       // purchase and opening stock
    PurchaseReturnScreen = 5,
    ChallanScreen = 8,        // delivery challan
    InwardScreen = 12,        // job-work inward, read only
};

// Serials leave the branch's stock with a sales invoice or counter bill, a purchase return and a
// delivery challan; they come in with a purchase, opening stock and a sales return.
bool takesFromStock(int screen);

// The serial table of a screen and its document-number column; throws for a screen that keeps none.
struct SerialTable {
    const char* table;
    const char* numberColumn;
};
SerialTable serialTableOf(int screen);

// The serial's stock in the signed-in branch: above 0 while the piece is in hand there. With a
// godown above 0, only the piece held in that godown counts.
double branchStock(db::Connection& c, int itemCode, const QString& serial, int godownCode = 0);

// A serial row of the document being keyed, as the entry windows keep them in their serial list
// (lvwItemDetails): sub-items 1 document number, 2 item code, 3 serial number, 4 godown code, 5 line
// rate, 6 purchase number, 7 purchase rate, 8 purchase year (sub-item 9 is the window's own mark). The
// row's Tag holds the tag of its line, so that two lines of one item and rate keep their own serials.
enum ListCell { DocumentNo = 1, ItemCode, SerialNumber, GodownCode, LineRate, PurchaseNo, PurchaseRate, PurchaseYear };

// One serial of a document, as its list row holds it.
struct SerialRow {
    QString documentNo;
    int itemCode = 0;
    QString serial;
    int godownCode = 0;
    double rate = 0;
    QString purchaseNo;
    double purchaseRate = 0;
    int purchaseYear = 0;
};
QList<SerialRow> rowsOf(const ui::ListView& list);

// Checks the serials for a save of a document of `screen`, inside the caller's transaction on `c`,
// after the document's own stored rows were taken out: the stock of their items is locked first, so
// that two counters saving at once see each other's serials. A document that takes serials from stock
// may take only pieces in hand in the signed-in branch; one that brings them in only pieces not in
// hand; no serial of an item twice. Empty when all may go; otherwise the message that names the first
// serial that may not.
QString Check_Serials(db::Connection& c, int screen, const QList<SerialRow>& rows);

// What a serial save did: done, or not (refused with the message naming the serial, or a statement
// failed and was logged); the caller then rolls its save back.
struct SerialSave {
    bool done = false;
    QString refusal;
};
// Replaces the stored serial rows of document `documentNo` of `screen` (its number in the signed-in
// branch and year; for a sales draft, the counter's draft rows) with `rows`, inside the caller's
// transaction on `c`. A document, not a draft, has its serials checked first (Check_Serials).
SerialSave Save_SerialRows(db::Connection& c, int screen, const QString& documentNo, const QList<SerialRow>& rows,
                           int draft);

} // namespace quillora::serials
