#include "masters/frmPartyListEditors.h"

namespace {
const quillora::masters::PartyListEditor::Design kPriceListSettingsPriceList{
    quillora::masters::PartyListKind::PriceList, "frmPriceListSettings", "Price List Settings", "grdPriceListItems",
    "txtItemRateGrid", " Item Rate", "cmdRestoreParytPriceList", "Restore Party Price List",
    /*keepsRemovedItems*/ true, /*arrowsMoveRows*/ false};
} // namespace

frmPriceListSettings::frmPriceListSettings(QWidget* parent) : PartyListEditor(kPriceListSettingsPriceList, parent) {}
