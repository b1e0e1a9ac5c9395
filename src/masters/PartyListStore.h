#pragma once
// Statements of the party price list and party discount list editors: the items or item
// groups to list, the parties to tick, a party's stored rates or percentages, and the save of
// the ticked parties' rows (ITEMPRICELIST, ITEMDISCOUNT). No widget in here.
#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <optional>

namespace quillora::masters {

enum class PartyListKind { PriceList, Discount }; // ITEMPRICELIST.ItemRate, ITEMDISCOUNT.DiscountPercentage

constexpr int kSupplierParty = 1;
constexpr int kCustomerParty = 2;

// A party, an item or an item group as the lists show it: code, ID and name.
struct Listed {
    int code = 0;
    QString id;
    QString name;
    double value = 0; // a stored rate or percentage, where one is read
};

// The item look-up's narrowing: 0 means no narrowing by that master.
struct ItemFilter {
    int itemCode = 0;
    int makeCode = 0;
    int groupCode = 0;
};

// The active parties of the type (1 suppliers, 2 customers), or only `partyCode` when above 0.
QList<Listed> Read_Parties(db::Connection& c, int partyType, int partyCode);
// The party once when it has stored rows under the type, else nothing.
QList<Listed> Read_RestoreParty(db::Connection& c, PartyListKind kind, int partyType, int partyCode);
// The active items, or the active item groups, by name, narrowed as the filter says (the
// groups only by the group).
QList<Listed> Read_Items(db::Connection& c, const ItemFilter& filter);
QList<Listed> Read_Groups(db::Connection& c, int groupCode);
// The active items that have a stored row for the party, each with its stored value.
QList<Listed> Read_StoredItems(db::Connection& c, PartyListKind kind, int partyType, int partyCode,
                               const ItemFilter& filter);

struct PartyListSave {
    int partyType = kSupplierParty;
    bool itemWise = true;       // the lines are items; otherwise item groups, each for all its items
    QList<Listed> lines;        // code and value of every grid row
    QList<int> parties;         // the ticked parties
    QList<int> removedItems;    // items taken off the list: their rows go (item-wise only)
};

// The first line whose value may not be stored (a negative rate; a percentage outside 0 to
// 100), or nullopt when all may.
std::optional<int> FirstRefusedLine(PartyListKind kind, const QList<Listed>& lines);

// Writes the rows of every ticked party inside the caller's transaction: one row per party
// type, party and item, inserted with `branchCode` or its value replaced. A failure throws.
void Save_PartyList(db::Connection& c, PartyListKind kind, const PartyListSave& save, int branchCode);

} // namespace quillora::masters
