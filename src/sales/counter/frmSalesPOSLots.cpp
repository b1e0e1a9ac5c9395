// The counter bill's lines over purchase lots: the window's side of the lot allocation engine. The Add
// button hands a stock line here (the `allocate` plug-in); the lots and their rows come from
// modLotAllocation, the line in the default godown the counter runs on.
#include "sales/counter/frmSalesPOS.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/modLotAllocation.h"
#include "sales/invoice/modInvoice.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <stdexcept>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace alloc = modLotAllocation;
namespace line = modInvoice::line;
namespace ui = quillora::ui;

void frmSalesPOS::Wire_LotAllocation() {
    plugins.allocate = [this] { return Allocate_Line(); };
}

bool frmSalesPOS::Allocate_Line() {
    return quillora::guarded(formName(), QStringLiteral("Allocate_Line"), [&] {
        const int item = mItemCode;
        Is_SubQty(item);
        if (mMasterPriceYN || mRateChosenYN)
            return Add_MasterPriceItems(item);
        return Add_RateItems_Without_Rate(item);
    }, false);
}

// The counter sells out of the default godown chosen with the branch; without godown-wise stock the
// line may draw on any godown of the branch.
static std::vector<alloc::GodownShare> posLotsShares(const QString& quantity) {
    return {{gGodownYN ? gDefaultGodownCode : 0, alloc::Counted(quantity)}};
}

bool frmSalesPOS::Add_MasterPriceItems(int itemCode) {
    return allocateLine(itemCode, true);
}

bool frmSalesPOS::Add_RateItems_Without_Rate(int itemCode) {
    return allocateLine(itemCode, false);
}

bool frmSalesPOS::allocateLine(int itemCode, bool oneLine) {
    Is_SubQty(itemCode);
    alloc::Request request;
    request.shares = posLotsShares(txtItemQuantity->text());
    request.oneLine = oneLine;
    request.lineRate = leadingNumber(txtItemRate->text());
    request.priceMode = short(leadingNumber(lblRateMode->text()) == 2 ? alloc::DealerPrice : alloc::RetailPrice);
    // A rate picked from the rate list keeps the line to lots of that price.
    request.onlyPrice = mRateChosenYN && !mMasterPriceYN ? mChosenListRate : 0;
    request.negativeStock = gNegativeStockYN || !mStockItemYN;
    alloc::LotFilter filter;
    filter.itemCode = itemCode;
    if (gBatchNumberYN && mBatchItemYN)
        filter.batch = txtBatchNo->text().trimmed();
    const auto lots = mStockItemYN ? alloc::Read_Lots(filter) : std::vector<alloc::Lot>{};
    const auto w = salesWindow();
    const auto plan = alloc::Plan_Allocation(request, lots, [&](const alloc::Lot& lot) {
        return alloc::Get_FormQtyGodown(w, itemCode, lot, 0);
    });
    if (plan.shortfall() > 0) {
        tell(QStringLiteral("Stock Not Sufficient. Available Quantity : ") + alloc::Shown_Quantity(plan.allocated),
             ui::Icon::Information);
        if (plan.allocated <= 0) {
            focusAndSelect(txtItemQuantity);
            return false;
        }
    }
    alloc::LineDetails details;
    details.itemCode = itemCode;
    details.itemType = cmbItemType->currentData().toInt();
    details.batch = txtBatchNo->text().trimmed();
    if (gExpDateYN && mExpiryItemYN)
        details.expiry = dtpExpiryDate->date();
    details.stockShown = leadingNumber(lblCurrentStk->text());
    const alloc::LineWriter write = [&](const alloc::PlannedLine& l) { return writeLotLine(itemCode, l); };
    alloc::Book_Plan(w, *lvwGodownItems, plan, details, write,
                     {{grdItem, grdTax}, {lvwDupItem, lvwGodownItems, lvwFreeItemInfo}});
    return true;
}

// Writes a planned line through the strip (a new row, or the row of the same item and rate it joins)
// and returns the group code that ties the row to its lot rows.
short frmSalesPOS::writeLotLine(int itemCode, const modLotAllocation::PlannedLine& l) {
    Is_SubQty(itemCode);
    txtItemQuantity->setText(alloc::Shown_Quantity(l.quantity));
    txtItemRate->setText(formatNumber(l.rate, QStringLiteral("0.00")));
    Cal_Line();
    const short fresh = modSales::Get_MultiGrCode(salesWindow());
    Add_Item(fresh);
    const int r = grdItem->Row();
    if (r <= 0 || int(leadingNumber(grdItem->TextMatrix(r, line::ItemCode))) != itemCode)
        throw std::runtime_error("the line could not be added");
    short group = short(leadingNumber(grdItem->TextMatrix(r, line::MultiGroupCode)));
    if (group <= 0) {
        // A plain row of the item joined by a lot line gets a group of its own.
        group = fresh;
        grdItem->setTextMatrix(r, line::MultiGroupCode, QString::number(group));
    }
    return group;
}
