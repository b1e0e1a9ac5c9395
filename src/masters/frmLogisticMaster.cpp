#include "masters/frmReferenceMasters.h"

using namespace quillora::masters;

namespace {
const quillora::masters::CodeNameMaster::Design kLogistic{
    &kLogisticTable, Logistic_Add, "frmLogisticMaster", "Logistic Master", "Logistic", "Logistic",
    "txtLogisticId", "txtLogisticName", nullptr, nullptr, "lvwLogistic", "btnSearchLogistic", "btnClearLogistic", "btnDelete",
    "btnClose", 50,
    {"SI.NO", "LogisticCode", "LogisticId", "LogisticName", nullptr},
    {"Enter The LogisticId", "Enter The Logistic Name", "", "Search for Logistic ID and Name",
     "Clear Logistic ID & Name", "Click here to Save/Update Information",
     "Click here to Remove the selected/Listed Logistic permanently", "Click here to Add New Logistic"},
    /*nameF2*/ true, /*rightFirst*/ true,
    /*clearRunsNew*/ true, /*uniqueNameOnAdd*/ false, /*leaveWaitsForSubForm*/ false, /*iconOnAddedRows*/ false,
    nullptr, nullptr};
} // namespace

frmLogisticMaster::frmLogisticMaster(QWidget* parent) : CodeNameMaster(kLogistic, parent) {}
