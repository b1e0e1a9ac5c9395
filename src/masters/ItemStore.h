#pragma once
// The statements of the item master: the ITEM row as the item master writes it, the busy mark
// of the item's stock rows, and reading a row back. No widget here; the window reads its boxes
// into an ItemRecord and calls these inside its save transaction.
#include "platform/db/Connection.h"

#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>

namespace quillora::masters {

// The columns the item master writes, named as in ITEM.
struct ItemRecord {
    int ItemCode = 0;
    int ItemGrCode = 0;
    QString ItemName, ItemPrintName, TariffNumber, BarCodeID, ItemRefNo;
    double CommodityCode = 0;
    int LocationCode = 0, ItemMakeCode = 0;
    double ItemUnitPrice = 0, SaleRate = 0, DealerSaleRate = 0, MRPSaleRate = 0;
    int ItemDiscountAvailable = 0;
    double ItemDiscountPercentage = 0;
    int UOMCode = 0;
    int StockRequired = 0;
    int ItemBatchSerial = 0;
    int ExpDateRequired = 0;
    double MinimumStock = 0, MaximumStock = 0;
    int UOMSubCode = 0;
    double SubQuantity = 0;
    int FormatDigits = 0;
    int MasterPriceYN = 0;
    double ProfitPercentage = 0;
    int BaseUOMCode = 0;
    double BaseUOMQuantity = 0;
    int VATTaxCode = 0, CSTTaxCode = 0, CEDTaxCode = 0;
    double ReOrderLevel = 0, ReOrderQuantity = 0, InputWeight = 0, OutPutWeight = 0;
    int ActiveStatus = 1; // 1 active, 2 withdrawn; a new item is always active
};

// True when an item other than `exceptCode` already has this ID (compared without regard to case).
bool ItemIdTaken(db::Connection& c, const QString& itemRefNo, int exceptCode = 0);

// Marks every stock row of the item busy for the save that runs in the caller's transaction.
// False when another window holds any of them: the caller then rolls its transaction back,
// which undoes the marks this call made. An item without stock rows is free.
bool Lock_ItemStock(db::Connection& c, int itemCode);
// Clears the busy mark of every stock row of the item.
void Release_ItemStock(db::Connection& c, int itemCode);

// Adds the item with the next code (the highest + 1, drawn inside the caller's transaction) and
// returns the code. A code drawn at the same moment by another counter fails on the key as a
// duplicate, and the caller draws again. The purchase price is also written as the assessment
// and purchase rate.
int Insert_Item(db::Connection& c, const ItemRecord& item, int userCode, bool approvalRequired);
// Rewrites the item's row (all but who created, approved and first set its status); false
// when it no longer exists.
bool Update_Item(db::Connection& c, const ItemRecord& item, int userCode, bool approvalRequired);

// True when a document line or an offer still names the item.
bool Item_InUse(db::Connection& c, int itemCode);
// Removes the item with its stock rows (which only the documents' stock fills).
void Delete_Item(db::Connection& c, int itemCode);

// The item's row, or nothing when no item has the code.
std::optional<ItemRecord> Read_Item(db::Connection& c, int itemCode);

// The item's rates written from an entry window (the invoice's and the purchase's Ctrl+R): the named
// ITEM columns (fixed names of the program) set to the rates, only for a user who may update the item
// master, in one transaction of the shared connection with the item master's action log. False, with
// the refusal told under `title`, when the user lacks the right; false when the write failed (logged)
// or the item is gone.
bool Update_ItemRates(int itemCode, std::initializer_list<std::pair<const char*, double>> rates, const QString& title);

} // namespace quillora::masters
