#include "masters/frmReferenceMasters.h"

using namespace quillora::masters;

namespace {
const quillora::masters::CodeNameMaster::Design kDiscountMasterDiscount{
    &kDiscountTable, Discount_Add, "frmDiscountMaster", "Discount Master", "Discount ID && Name", "Discount",
    "txtDiscountID", "txtDiscountName", nullptr, nullptr, "lvwDiscountMaster", "btnSearchDiscount", "btnClearDiscount",
    "btnRemove", "btnExit", 15,
    {"SI.", "Discount Code", "Discount ID", "Discount Name", nullptr},
    {"Enter or Select Discount ID", "Enter or Select Discount Name", "", "Search for Discount ID and Name",
     "Clear Discount ID & Name", "Click here to Save/Update Information", "Click here to Delete the Selected Discount",
     "Click here to Add New Discount"},
    /*nameF2*/ false, /*rightFirst*/ false,
    /*clearRunsNew*/ true, /*uniqueNameOnAdd*/ false, /*leaveWaitsForSubForm*/ false, /*iconOnAddedRows*/ true,
    nullptr, nullptr};
} // namespace

frmDiscountMaster::frmDiscountMaster(QWidget* parent) : CodeNameMaster(kDiscountMasterDiscount, parent) {}
