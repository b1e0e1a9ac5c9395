#include "masters/frmReferenceMasters.h"

using quillora::masters::ReferenceKind;

namespace {
const quillora::masters::CodeNameMaster::Design kCountry{
    ReferenceKind::Country, "frmCountryMaster", "Country Master", "Country", "Country",
    "txtCountryId", "txtCountryName", nullptr, "lvwCountry", "btnSearchCountry", "btnClearCountry", "btnDelete",
    "btnClose", 50,
    {"SI.NO", "CountryCode", "CountryId", "CountryName", nullptr},
    {"Enter The CountryId", "Enter The Country Name", "", "Search for Country ID and Name", "Clear Country ID & Name",
     "Click here to Save/Update Information", "Click here to Remove the selected/Listed Country Permanently",
     "Click here to Add New Country"},
    /*nameF2*/ false, /*rightFirst*/ false, /*searchEnablesDelete*/ true,
    /*clearRunsNew*/ true, /*uniqueNameOnAdd*/ false, /*leaveWaitsForSubForm*/ false, /*iconOnAddedRows*/ false,
    nullptr, nullptr};
} // namespace

frmCountryMaster::frmCountryMaster(QWidget* parent) : CodeNameMaster(kCountry, parent) {}
