#include "masters/frmReferenceMasters.h"

using namespace quillora::masters;

namespace {
const quillora::masters::CodeNameMaster::Design kCountry{
    &kCountryTable, Country_Add, "frmCountryMaster", "Country Master", "Country", "Country",
    "txtCountryId", "txtCountryName", nullptr, nullptr, "lvwCountry", "btnSearchCountry", "btnClearCountry", "btnDelete",
    "btnClose", 50,
    {"SI.NO", "CountryCode", "CountryId", "CountryName", nullptr},
    {"Enter The CountryId", "Enter The Country Name", "", "Search for Country ID and Name", "Clear Country ID & Name",
     "Click here to Save/Update Information", "Click here to Remove the selected/Listed Country Permanently",
     "Click here to Add New Country"},
    /*nameF2*/ false, /*rightFirst*/ false,
    /*clearRunsNew*/ true, /*uniqueNameOnAdd*/ false, /*leaveWaitsForSubForm*/ false, /*iconOnAddedRows*/ false,
    nullptr, nullptr};
} // namespace

frmCountryMaster::frmCountryMaster(QWidget* parent) : CodeNameMaster(kCountry, parent) {}
