#include "masters/frmReferenceMasters.h"

using namespace quillora::masters;

namespace {
const quillora::masters::CodeNameMaster::Design kTaxForm{
    &kTaxFormTable, TaxForm_Add, "frmTaxFormMaster", "Tax Form", "Tax Form ID && Name", "Tax Form",
    "txtTaxFormID", "txtTaxFormName", "txtCustomerPrintName", "CustomerPrintName", "lvwTaxForm", "btnSearchTaxForm", "btnClearTaxForm",
    "btnRemove", "btnExit", 15,
    {"SI.No", "Tax Form Code", "Tax Form ID", "Tax Form Name", "Print Name"},
    {"Enter or Select Tax Form ID", "Enter or Select Tax Form Name", "Enter Customer Print Name",
     "Click here to Search Tax FormID & Name", "Click here to Clear Tax Form ID & Name",
     "Click here to Save/Update Information", "Click here to Delete the Selected/Listed TaxName",
     "Click here to Add New Tax"},
    /*nameF2*/ false, /*rightFirst*/ false,
    /*clearRunsNew*/ false, /*uniqueNameOnAdd*/ true, /*leaveWaitsForSubForm*/ true, /*iconOnAddedRows*/ true,
    "Are you sure to Remove this Tax Form !!", "Tax Form Removed!!"};
} // namespace

frmTaxFormMaster::frmTaxFormMaster(QWidget* parent) : CodeNameMaster(kTaxForm, parent) {}
