// The counter bill's lines over purchase lots: the window's side of the lot allocation engine. The Add
// button hands a stock line here (the `allocate` plug-in) and a line taken back and changed (the `edit`
// plug-in); the lots and their rows come from modLotAllocation. A line draws on the default godown the
// counter runs on (on the lots ticked in a stock picker, when the operator picked some), or on the godowns
// of the godown split dialog when the default godown falls short; a serial item's line on the lots its
// serial numbers came from.
#include "sales/counter/frmSalesPOS.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/SerialStock.h"
#include "sales/common/frmGodownItems.h"
#include "sales/common/frmSerialno.h"
#include "sales/common/modGodown.h"
#include "sales/common/modLotAllocation.h"
#include "sales/invoice/modInvoice.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <stdexcept>
#include <tuple>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace alloc = modLotAllocation;
namespace line = modInvoice::line;
namespace ui = quillora::ui;
namespace serials = quillora::serials;

void frmSalesPOS::Wire_LotAllocation() {
    plugins.allocate = [this] { return Allocate_Line(); };
    plugins.edit = [this] { return Edit_MasterPriceItems(); };
}

bool frmSalesPOS::Allocate_Line() {
    return quillora::guarded(formName(), QStringLiteral("Allocate_Line"), [&] {
        const int item = mItemCode;
        Is_SubQty(item);
        if (mSerialItemYN && mStockItemYN && !(gBatchNumberYN && mBatchItemYN))
            return Add_SerialItem(item);
        if (mMasterPriceYN || mRateChosenYN)
            return Add_MasterPriceItems(item);
        return Add_RateItems_Without_Rate(item);
    }, false);
}

bool frmSalesPOS::Add_MasterPriceItems(int itemCode) {
    return allocateLine(itemCode, true);
}

bool frmSalesPOS::Add_RateItems_Without_Rate(int itemCode) {
    return allocateLine(itemCode, false);
}

// The counter sells out of the default godown chosen with the branch; without godown-wise stock the line
// may draw on any godown of the branch.
std::vector<modLotAllocation::GodownShare> frmSalesPOS::lineShares(double quantity) const {
    return {{gGodownYN ? gDefaultGodownCode : 0, quantity}};
}

// The branch's other godowns hold what the default godown lacks: the operator splits the line over
// godowns in the godown dialog. Empty when the dialog was not asked or not accepted.
std::vector<modLotAllocation::GodownShare> frmSalesPOS::askGodownSplit(int itemCode, double lacking) {
    if (!gGodownYN || !mStockItemYN || gDefaultGodownCode <= 0)
        return {};
    double elsewhere = 0;
    for (const auto& offer : alloc::Lot_Offers(salesWindow(), {itemCode}, 0))
        if (offer.lot.godown != gDefaultGodownCode)
            elsewhere += std::max(offer.balance, 0.0);
    if (elsewhere <= 0 || lacking <= 0)
        return {};
    modGodown::LineWindow w;
    w.name = formName();
    w.itemRefNo = txtItemRefNo->text();
    w.itemName = txtItemName->text();
    w.itemQuantity = txtItemQuantity->text();
    w.rateTag = txtItemRate->property("Tag").toString();
    w.lvwGodownItems = lvwGodownItems;
    modGodown::InvoiceBoxes bill;
    bill.rateMode = lblRateMode->text();
    bill.salesNo = txtSalesNo->text();
    bill.tag = Tag;
    bill.itemRate = txtItemRate->text();
    mSubFormOpenYN = true;
    const bool taken = modGodown::Godown_Add(w, false, modGodown::Sales, cmbSalesExciseType->currentIndex() == 1,
                                             mLotSupplierCode, !mMasterPriceYN, bill);
    mSubFormOpenYN = false;
    if (!taken)
        return {};
    txtItemQuantity->setText(w.itemQuantity);
    Is_SubQty(itemCode);
    std::vector<alloc::GodownShare> shares;
    const auto& grid = *modGodown::GodownDialog().grdItem;
    for (int r = 1; r < grid.Rows(); ++r)
        if (const double quantity = alloc::Counted(grid.TextMatrix(r, 5)); quantity > 0)
            shares.push_back({int(leadingNumber(grid.TextMatrix(r, 1))), quantity});
    return shares;
}

alloc::Plan frmSalesPOS::planLine(int itemCode, const std::vector<modLotAllocation::GodownShare>& shares, bool oneLine,
                                  short editedGroup, double onlyPrice, modLotAllocation::LineWriter* freshWriter) {
    Is_SubQty(itemCode);
    alloc::Request request;
    request.shares = shares;
    request.oneLine = oneLine;
    request.lineRate = leadingNumber(txtItemRate->text());
    request.priceMode = short(leadingNumber(lblRateMode->text()) == 2 ? alloc::DealerPrice : alloc::RetailPrice);
    request.onlyPrice = onlyPrice;
    request.negativeStock = gNegativeStockYN || !mStockItemYN;
    alloc::LotFilter filter;
    filter.itemCode = itemCode;
    if (gBatchNumberYN && mBatchItemYN)
        filter.batch = txtBatchNo->text().trimmed();
    // An excise bill changes the request; a new line is written the way its kind asks.
    const alloc::LineWriter write = Lot_LineWriter(itemCode, oneLine, request);
    if (freshWriter)
        *freshWriter = write;
    auto lots = mStockItemYN ? alloc::Read_Lots(filter) : std::vector<alloc::Lot>{};
    if (!mPickedLots.empty())
        std::erase_if(lots, [&](const alloc::Lot& lot) {
            return std::none_of(mPickedLots.begin(), mPickedLots.end(),
                                [&](const alloc::Lot& picked) { return alloc::Same_Lot(lot, picked); });
        });
    const auto w = salesWindow();
    return alloc::Plan_Allocation(request, lots, [&](const alloc::Lot& lot) {
        return alloc::Get_FormQtyGodown(w, itemCode, lot, editedGroup);
    });
}

bool frmSalesPOS::allocateLine(int itemCode, bool oneLine) {
    Is_SubQty(itemCode);
    const double quantity = alloc::Counted(txtItemQuantity->text());
    // A rate picked from the rate list keeps the line to lots of that price; ticked lots say so themselves.
    const double onlyPrice = mRateChosenYN && !mMasterPriceYN && mPickedLots.empty() ? mChosenListRate : 0;
    alloc::LineWriter write;
    auto plan = planLine(itemCode, lineShares(quantity), oneLine, 0, onlyPrice, &write);
    if (plan.shortfall() > 0 && mPickedLots.empty()) {
        if (const auto split = askGodownSplit(itemCode, plan.shortfall()); !split.empty())
            plan = planLine(itemCode, split, oneLine, 0, onlyPrice, &write);
    }
    return placeLines(itemCode, plan, write);
}

short frmSalesPOS::bookLine(int itemCode, const modLotAllocation::Plan& plan, short editedGroup,
                            const modLotAllocation::LineWriter& fresh) {
    alloc::LineDetails details;
    details.itemCode = itemCode;
    details.itemType = cmbItemType->currentData().toInt();
    details.batch = txtBatchNo->text().trimmed();
    if (gExpDateYN && mExpiryItemYN)
        details.expiry = dtpExpiryDate->date();
    details.stockShown = leadingNumber(lblCurrentStk->text());
    const int editedRow = grdItem->Row();
    short group = 0;
    const alloc::LineWriter write = [&](const alloc::PlannedLine& l) {
        group = editedGroup ? rewriteLotLine(itemCode, l, editedRow, editedGroup)
                : fresh     ? fresh(l)
                            : writeLotLine(itemCode, l);
        return group;
    };
    alloc::Book_Plan(salesWindow(), *lvwGodownItems, plan, details, write,
                     {{grdItem, grdTax}, {lvwDupItem, lvwRemovedDupItem, lvwGodownItems, lvwFreeItemInfo}});
    return group;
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
    // The line's row: the one appended under the fresh group, or the row of the same item and rate it
    // joined (the free items it earned may follow it).
    int r = 0;
    for (int i = 1; i < grdItem->Rows() && !r; ++i)
        if (int(leadingNumber(grdItem->TextMatrix(i, line::ItemCode))) == itemCode &&
            short(leadingNumber(grdItem->TextMatrix(i, line::MultiGroupCode))) == fresh)
            r = i;
    if (!r)
        r = Is_ExistBillableItem();
    if (r <= 0)
        throw std::runtime_error("the line could not be added");
    grdItem->setRow(r);
    short group = short(leadingNumber(grdItem->TextMatrix(r, line::MultiGroupCode)));
    if (group <= 0) {
        // A plain row of the item joined by a lot line gets a group of its own.
        group = fresh;
        grdItem->setTextMatrix(r, line::MultiGroupCode, QString::number(group));
    }
    return group;
}

// The changed line's row written again from the strip with the planned quantity, in place of its old lot
// and godown rows; a reopened bill's rows give what the saved bill held back to stock first.
short frmSalesPOS::rewriteLotLine(int itemCode, const modLotAllocation::PlannedLine& l, int row, short group) {
    if (Tag == QLatin1String("1"))
        alloc::Give_Back_LineRows(*lvwDupItem, *lvwRemovedDupItem, itemCode, group);
    alloc::Remove_LineRows(*lvwDupItem, *lvwGodownItems, itemCode, group);
    Is_SubQty(itemCode);
    txtItemQuantity->setText(alloc::Shown_Quantity(l.quantity));
    txtItemRate->setText(formatNumber(l.rate, QStringLiteral("0.00")));
    Cal_Line();
    grdItem->setRow(row);
    grdItem->setTextMatrix(row, line::MultiGroupCode, QString::number(group));
    Edit_Item(false);
    Is_SubQty(itemCode);
    if (alloc::Counted(grdItem->TextMatrix(row, line::Quantity)) != l.quantity)
        throw std::runtime_error("the line could not be changed");
    return group;
}

// A line taken back and changed: a line that draws on lots is placed again over them at its new
// quantity and rate, what it held itself counting as available; a line that cannot be placed is refused
// and stays as it was. Other lines are only written back.
bool frmSalesPOS::Edit_MasterPriceItems() {
    return quillora::guarded(formName(), QStringLiteral("Edit_MasterPriceItems"), [&] {
        const int r = grdItem->Row();
        const int item = mItemCode;
        if (r < 1 || item <= 0)
            return false;
        Is_SubQty(item);
        short group = short(leadingNumber(grdItem->TextMatrix(r, line::MultiGroupCode)));
        bool hasLots = false;
        for (int i = 1; i <= lvwDupItem->count() && group > 0 && !hasLots; ++i)
            hasLots = leadingNumber(lvwDupItem->ListItems(i)->SubItems(modSales::dup::ItemCode)) == item &&
                      leadingNumber(lvwDupItem->ListItems(i)->SubItems(modSales::dup::GroupCode)) == group;
        if (!hasLots && !(mStockItemYN && mMasterPriceYN && gPriceLookUpYN)) {
            Edit_Item(true);
            return true;
        }
        if (group <= 0)
            group = modSales::Get_MultiGrCode(salesWindow());
        mPickedLots.clear();
        if (mSerialItemYN && mStockItemYN)
            return Add_SerialItem(item, group);
        // The line keeps its godowns: what it grows by goes to the last, what it gives up comes off the last.
        auto shares = alloc::Line_GodownShares(*lvwGodownItems, item, group);
        const double quantity = alloc::Counted(txtItemQuantity->text());
        if (shares.empty())
            shares = lineShares(quantity);
        else
            alloc::Fit_Shares(shares, quantity);
        // A line priced by lot stays on lots of its price; an excise line on the lot whose duty it carries.
        const double onlyPrice = mMasterPriceYN ? 0 : leadingNumber(grdItem->TextMatrix(r, line::Rate));
        if (cmbSalesExciseType->currentIndex() == 1) {
            alloc::LotFilter own;
            own.itemCode = item;
            own.purchaseNo = mPurchaseNo.trimmed();
            for (const alloc::Lot& lot : alloc::Read_Lots(own))
                if (lot.purchaseRate == leadingNumber(grdItem->TextMatrix(r, line::PurchasePrice)) &&
                    lot.godown == gLineGodownCode)
                    mPickedLots.push_back(lot);
        }
        const auto plan = planLine(item, shares, true, group, onlyPrice);
        mPickedLots.clear();
        if (plan.shortfall() > 0) {
            tell(QStringLiteral("Stock Not Sufficient. Available Quantity : ") + alloc::Shown_Quantity(plan.allocated),
                 ui::Icon::Information);
            focusAndSelect(txtItemQuantity);
            return false;
        }
        grdItem->setRow(r);
        bookLine(item, plan, group);
        Clear_ItemDetails();
        return true;
    }, false);
}

// A serial item's line: the operator picks its serial numbers in the serial dialog, and each becomes one
// unit of the lot and godown it came from. A changed line (`group`) keeps its own serials in the dialog.
bool frmSalesPOS::Add_SerialItem(int itemCode, short group) {
    const double rate = leadingNumber(txtItemRate->text());
    const QString tag = group > 0 ? QString::number(group) : QString();
    // The changed line's serials follow its rate into the dialog; a cancelled dialog puts them back.
    std::vector<std::tuple<ui::ListItem*, QString, QString>> before;
    if (group > 0) {
        const double oldRate = leadingNumber(grdItem->TextMatrix(grdItem->Row(), line::Rate));
        for (int i = 1; i <= lvwItemDetails->count(); ++i) {
            auto* row = lvwItemDetails->ListItems(i);
            if (leadingNumber(row->SubItems(serials::ItemCode)) == itemCode &&
                leadingNumber(row->SubItems(serials::LineRate)) == oldRate &&
                (row->Tag().trimmed() == tag || row->Tag().trimmed().isEmpty())) {
                before.emplace_back(row, row->Tag(), row->SubItems(serials::LineRate));
                row->setTag(tag);
                row->setSubItems(serials::LineRate, QString::number(rate));
            }
        }
    }
    gintCallingScreen = serials::SalesScreen;
    frmSerialno dialog(this);
    mSubFormOpenYN = true;
    const bool confirmed = dialog.Show_Me(*lvwItemDetails, txtSalesNo->text().trimmed(), itemCode, rate,
                                          txtItemQuantity->text(), QString(), SerialLine{tag});
    mSubFormOpenYN = false;
    if (!confirmed) {
        for (auto& [row, oldTag, oldRate] : before) {
            row->setTag(oldTag);
            row->setSubItems(serials::LineRate, oldRate);
        }
        return false;
    }
    Is_SubQty(itemCode);
    alloc::LotFilter filter;
    filter.itemCode = itemCode;
    const auto serialPlan = alloc::Plan_Serials(*lvwItemDetails, itemCode, rate, tag, alloc::Read_Lots(filter),
                                                alloc::Counted(QStringLiteral("1")));
    if (!serialPlan.missing.isEmpty())
        tell(QStringLiteral("Serial No %1 : its purchase is not found in this godown").arg(serialPlan.missing),
             ui::Icon::Information);
    if (serialPlan.rows.empty()) {
        // A new line that could not be booked leaves no serials behind.
        if (group <= 0)
            for (int i = lvwItemDetails->count(); i >= 1; --i)
                if (const auto* row = lvwItemDetails->ListItems(i);
                    leadingNumber(row->SubItems(serials::ItemCode)) == itemCode && row->Tag().trimmed().isEmpty())
                    lvwItemDetails->removeListItem(i);
        return false;
    }
    const short booked = bookLine(itemCode, serialPlan.plan, group);
    for (auto* row : serialPlan.rows)
        row->setTag(QString::number(booked));
    if (group > 0)
        Clear_ItemDetails();
    return true;
}
