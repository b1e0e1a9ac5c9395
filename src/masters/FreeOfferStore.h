#pragma once
// Statements of the bill-amount offers: ITEMFREESALES, one row per free item of an offer,
// found, replaced and deleted by its reference number. No widget in here.
#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace quillora::masters {

struct FreeOfferLine {
    int itemCode = 0;
    QString itemId;
    QString itemName;
    QString uom;
    double quantity = 0;
};

struct FreeOffer {
    int refNo = 0;
    QDate refDate, effectiveFrom, effectiveTo;
    double salesAmount = 0;
    bool blocked = false;
    QList<FreeOfferLine> lines; // in the order stored
};

// The number a new offer will most likely get (the highest stored + 1, 1 for an empty table);
// the save draws the number it keeps.
int Add_RefNo(db::Connection& c);
// The offer of the number with its items' IDs, names and units; nullopt when it has no rows.
std::optional<FreeOffer> Read_FreeOffer(db::Connection& c, int refNo);
// The name of the item's unit, empty when there is none.
QString Find_UOM(db::Connection& c, int itemCode);

// Writes the offer inside the caller's transaction and returns its number. A new offer draws
// its number there (the highest + 1, serialised with other computers' saves); an existing one
// has its rows replaced. Lines without an item are skipped.
int Save_FreeOffer(db::Connection& c, const FreeOffer& offer, bool isNew, int userCode);
// Deletes every row of the offer; the number of rows deleted.
qint64 Delete_FreeOffer(db::Connection& c, int refNo);

} // namespace quillora::masters
