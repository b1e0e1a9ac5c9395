#include "masters/frmCustomerGroupMaster.h"
#include "core/Public_Dec.h"

using namespace quillora::masters;

frmCustomerGroupMaster::frmCustomerGroupMaster(QWidget* parent)
    : CodeMasterWindow({.table = &kCustomerGroupTable,
                        .formName = "frmCustomerGroupMaster",
                        .caption = "Customer Group Master",
                        .idBox = "txtCustGrID",
                        .nameBox = "txtCustGrName",
                        .searchButton = "btnSearchGroup",
                        .clearButton = "btnGroupID",
                        .list = "lvwCustomerGroup",
                        .label = "Group ID && Name",
                        .idTip = "Enter or Select  Customer Group ID",
                        .nameTip = "Enter Customer Group Name",
                        .headers = {"SI.No", "GroupCode", "CustGroupID", "Customer Group Name"},
                        .newTip = "Click here to Add New Customer Group",
                        .saveTip = "Click here to Save/Update Information",
                        .deleteTip = "Click here to Remove the selected/Listed Customer Group permanently",
                        .closeTip = "Click here to Close this Window",
                        .idEmpty = "Please Enter the Customer Group ID",
                        .nameEmpty = "Please Enter the Customer Group Name",
                        .idTaken = "Customer Group ID Already Exist",
                        .added = "Save Successfully",
                        .modified = "Updated Successfully",
                        .updateAdmin = false,
                        .deleteAdmin = false,
                        .idEmptyOnDelete = "Please Select Correct ID for Delete",
                        .nameEmptyOnDelete = "Please Select Correct Name for Delete",
                        .inUse = "The Customer Group Used in Some Customers \n So Cannot Delete this Group !!",
                        .ask = "Are You Sure To Remove",
                        .removed = "Remove Successfully",
                        .removedIcon = quillora::ui::Icon::Information,
                        .ignored = "Remove Process Ignored"},
                       parent) {
    finish();
}

// Groups are the company's, not a branch's: the column records the branch of the last save.
Columns frmCustomerGroupMaster::typedColumns(bool) const {
    Columns more;
    more.append({"BranchCode", Public_Dec::gBranchCode});
    return more;
}
