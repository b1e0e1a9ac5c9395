#include "masters/frmReferenceMasters.h"

using quillora::masters::ReferenceKind;

namespace {
const quillora::masters::CodeNameMaster::Design kLogistic{
    ReferenceKind::Logistic, "frmLogisticMaster", "Logistic Master", "Logistic", "Logistic",
    "txtLogisticId", "txtLogisticName", nullptr, "lvwLogistic", "btnSearchLogistic", "btnClearLogistic", "btnDelete",
    "btnClose", 50,
    {"SI.NO", "LogisticCode", "LogisticId", "LogisticName", nullptr},
    {"Enter The LogisticId", "Enter The Logistic Name", "", "Search for Logistic ID and Name",
     "Clear Logistic ID & Name", "Click here to Save/Update Information",
     "Click here to Remove the selected/Listed Logistic permanently", "Click here to Add New Logistic"},
    /*nameF2*/ true, /*rightFirst*/ true, /*searchEnablesDelete*/ true,
    /*clearRunsNew*/ true, /*uniqueNameOnAdd*/ false, /*leaveWaitsForSubForm*/ false, /*iconOnAddedRows*/ false,
    nullptr, nullptr};
} // namespace

frmLogisticMaster::frmLogisticMaster(QWidget* parent) : CodeNameMaster(kLogistic, parent) {}
