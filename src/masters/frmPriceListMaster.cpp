#include "masters/frmReferenceMasters.h"

using namespace quillora::masters;

namespace {
const quillora::masters::CodeNameMaster::Design kPriceListMasterPriceList{
    &kPriceListTable, PriceList_Add, "frmPriceListMaster", "Price List Master", "PriceList ID && Name", "PriceList",
    "txtPriceListID", "txtPriceListName", nullptr, nullptr, "lvwPriceListMaster", "btnSearchPriceList", "btnClearPriceList",
    "btnRemove", "btnExit", 15,
    {"SI.", "Price List Code", "Price List ID", "Price List Name", nullptr},
    {"Enter or Select Price List  ID", "Enter  or Select Price List Name", "", "Search for Price List ID and Name",
     "Clear Price List ID & Name", "Click here to Save/Update Information",
     "Click here to Delete the Selected/listed Price List", "Click here to Add new Price List"},
    /*nameF2*/ true, /*rightFirst*/ false,
    /*clearRunsNew*/ true, /*uniqueNameOnAdd*/ false, /*leaveWaitsForSubForm*/ false, /*iconOnAddedRows*/ true,
    nullptr, nullptr};
} // namespace

frmPriceListMaster::frmPriceListMaster(QWidget* parent) : CodeNameMaster(kPriceListMasterPriceList, parent) {}
