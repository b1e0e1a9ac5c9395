#include "masters/frmPartyListEditors.h"

namespace {
const quillora::masters::PartyListEditor::Design kDiscountMasterItemsDiscount{
    quillora::masters::PartyListKind::Discount, "frmDiscountMasterItems", "Discount Master Settings",
    "grdDiscountItems", "txtDiscountPercentGrid", " Dis %", "cmdRestoreParytDiscount", "Restore Party Discount",
    /*keepsRemovedItems*/ false, /*arrowsMoveRows*/ true};
} // namespace

frmDiscountMasterItems::frmDiscountMasterItems(QWidget* parent) : PartyListEditor(kDiscountMasterItemsDiscount, parent) {}
