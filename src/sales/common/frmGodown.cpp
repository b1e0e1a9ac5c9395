#include "sales/common/frmGodown.h"
#include "core/Public_Dec.h"

using namespace quillora::masters;

frmGodown::frmGodown(QWidget* parent)
    : CodeMasterWindow(
          {.table = &kGodownTable,
           .formName = "frmGodown",
           .caption = "Godown Master",
           .idBox = "txtGodownID",
           .nameBox = "txtGodownName",
           .searchButton = "btnSearchGodown",
           .clearButton = "btnClearLocation",
           .list = "lvwGodown",
           .label = "Godown Id && Name",
           .idTip = "Enter or Select Godown ID",
           .nameTip = "Enter Godown Name",
           .headers = {"SI.No", "LocationCode", "LocationID", "Location Name"},
           .newTip = "Click to Add New Godown",
           .saveTip = "Click Here To Save/Update Information",
           .deleteTip = "Click to Delete the Selected Godown",
           .closeTip = "Click here to Close This Window",
           .idEmpty = "Please Enter the Godown ID",
           .nameEmpty = "Please Enter the Godown Name",
           .idTaken = "ID already exist",
           .added = "Successfully Saved",
           .modified = "Successfully Modified",
           .idEmptyOnDelete = "Godown ID is Empty",
           .nameEmptyOnDelete = "Godown Name is Empty",
           .inUse = "Cannot Remove This RsGodown. Because it contains one or more of your Entries!",
           .ask = "Are You sure to Delete this Godown?",
           .askTitle = "Delete...",
           .removed = "Successfully Removed",
           .removedIcon = quillora::ui::Icon::Information,
           .ignored = "Deletion Ignored!!",
           .ignoredTitle = "Deletion Ignored"},
          parent) {
    finish();
}

// Who added the godown and in which branch; a change rewrites the ID and the name only.
Columns frmGodown::typedColumns(bool adding) const {
    Columns more;
    if (adding) {
        more.append({"UserCode", Public_Dec::gUserCode});
        more.append({"Branchcode", Public_Dec::gBranchCode});
    }
    return more;
}
