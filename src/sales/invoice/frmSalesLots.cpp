// The invoice's lines over purchase lots: the window's side of the lot allocation engine. The Add
// button hands a stock line here (the `allocate` plug-in); the godown split comes from the default
// godown or the godown dialog, the lots and their rows from modLotAllocation.
#include "sales/invoice/frmSales.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/KeyHooks.h"
#include "sales/common/frmGodownItems.h"
#include "sales/common/modGodown.h"
#include "sales/common/modLotAllocation.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <stdexcept>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace alloc = modLotAllocation;
namespace line = modInvoice::line;
namespace ui = quillora::ui;

void frmSales::Wire_LotAllocation() {
    plugins.allocate = [this](modInvoice::AddRoute) { return Allocate_Line(); };
    quillora::onKey(txtBatchNo, Qt::Key_F2, [this] { txtBatchNo_KeyDown(Qt::Key_F2); });
}

bool frmSales::Allocate_Line() {
    return quillora::guarded(formName(), QStringLiteral("Allocate_Line"), [&] {
        const int item = mlngItemCode;
        Is_SubQty(item);
        if (!gGodownYN) {
            if (mbooMasterPriceItem || mbooRateWise || mbooItemEditMode)
                return Add_MasterPriceItems(item);
            return Add_RateItems_Without_Rate(item, 0);
        }
        auto& dialog = modGodown::GodownDialog();
        if (gDefaultGodownCode > 0) {
            modGodown::Grid_Align_GodownItems(*dialog.grdItem);
            QString batchLabel;
            modGodown::FillDefault_GodownDetails(*dialog.grdItem, leadingNumber(txtItemQuantity->text()),
                                                 leadingNumber(lblCurrentStk->text()), txtBatchNo->text().trimmed(),
                                                 batchLabel);
        } else if (!m_pickedLots.empty() && !mbooItemEditMode) {
            // The lots ticked in a stock pop-up have filled the godown dialog already.
        } else if (!askGodownSplit()) {
            return false;
        }
        return Add_MasterPriceItems_Godown(item, mbooItemEditMode);
    }, false);
}

bool frmSales::askGodownSplit() {
    modGodown::LineWindow line;
    line.name = formName();
    line.itemRefNo = txtItemRefNo->text();
    line.itemName = txtItemName->text();
    line.itemQuantity = txtItemQuantity->text();
    line.batchNo = txtBatchNo->text();
    line.batchShown = txtBatchNo->isVisible() && txtBatchNo->isEnabled();
    line.rateTag = txtItemRate->property("Tag").toString();
    line.lvwGodownItems = lvwGodownItems;
    modGodown::InvoiceBoxes invoice;
    invoice.salesTypeGodown = lblSalesTypeGodown->text();
    invoice.rateMode = lblRateMode->text();
    invoice.salesNo = txtSalesNo->text();
    invoice.tag = Tag;
    invoice.itemRate = txtItemRate->text();
    const bool excise = cmbSalesExciseType->currentIndex() == 1;
    const double rate = leadingNumber(txtItemRate->text());
    const bool taken =
        mbooItemEditMode
            ? modGodown::Godown_Edit(line, true, mlngItemCode, rate, txtBatchNo->text(), modGodown::Sales, Tag,
                                     QString(), 0, 0, false, cmbItemType->currentData().toInt(), invoice)
            : modGodown::Godown_Add(line, false, modGodown::Sales, excise, mlngExciseSupplierCode, mbooRateWise,
                                    invoice);
    if (taken)
        txtItemQuantity->setText(line.itemQuantity);
    return taken;
}

bool frmSales::Add_MasterPriceItems(int itemCode) {
    return allocateLine(itemCode, {{0, alloc::Counted(txtItemQuantity->text())}}, true);
}

bool frmSales::Add_RateItems_Without_Rate(int itemCode, double rate) {
    if (rate > 0)
        txtItemRate->setText(formatNumber(rate, QStringLiteral("0.00")));
    return allocateLine(itemCode, {{0, alloc::Counted(txtItemQuantity->text())}}, false);
}

bool frmSales::Add_MasterPriceItems_Godown(int itemCode, bool lineEdit) {
    const auto& grid = *modGodown::GodownDialog().grdItem;
    std::vector<alloc::GodownShare> shares;
    Is_SubQty(itemCode);
    for (int r = 1; r < grid.Rows(); ++r)
        if (const double quantity = alloc::Counted(grid.TextMatrix(r, 5)); quantity > 0)
            shares.push_back({int(leadingNumber(grid.TextMatrix(r, 1))), quantity});
    // Rows a stock pop-up filled hold what the ticked lots offer: the line may take less (or ask more).
    if (!m_pickedLots.empty())
        alloc::Fit_Shares(shares, alloc::Counted(txtItemQuantity->text()));
    return allocateLine(itemCode, shares, mbooMasterPriceItem || mbooRateWise || lineEdit);
}

bool frmSales::allocateLine(int itemCode, const std::vector<modLotAllocation::GodownShare>& shares, bool oneLine) {
    if (shares.empty())
        return false;
    Is_SubQty(itemCode);
    const bool editing = mbooItemEditMode;
    const short editedGroup = editing ? mintMultiGroupCode : short(0);
    alloc::Request request;
    request.shares = shares;
    request.oneLine = oneLine;
    request.lineRate = leadingNumber(txtItemRate->text());
    request.priceMode = short(rateMode());
    // A rate picked from the rate list keeps the line to lots of that price; ticked lots say so themselves.
    request.onlyPrice = mbooRateWise && !editing && m_pickedLots.empty() ? mdblListPrice : 0;
    request.negativeStock = gNegativeStockYN || !mbooStockItem;
    alloc::LotFilter filter;
    filter.itemCode = itemCode;
    if (gBatchNumberYN && mbooBatchItem)
        filter.batch = txtBatchNo->text().trimmed();
    auto lots = mbooStockItem ? alloc::Read_Lots(filter) : std::vector<alloc::Lot>{};
    // Lots ticked in a stock pop-up are the only ones the line draws on.
    if (!m_pickedLots.empty())
        std::erase_if(lots, [&](const alloc::Lot& lot) {
            return std::none_of(m_pickedLots.begin(), m_pickedLots.end(),
                                [&](const alloc::Lot& picked) { return alloc::Same_Lot(lot, picked); });
        });
    const auto w = salesWindow();
    const auto plan = alloc::Plan_Allocation(request, lots, [&](const alloc::Lot& lot) {
        return alloc::Get_FormQtyGodown(w, itemCode, lot, editedGroup);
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
    if (gExpDateYN && mbooExpiryItem)
        details.expiry = dtpExpiryDate->date();
    details.stockShown = leadingNumber(lblCurrentStk->text());
    // A line joins the row of its item and rate when the settings keep one row per rate, for an item
    // sold at its master price, and always for the lines priced by lot.
    const bool merging = gIncludeItemYN || mbooMasterPriceItem || !oneLine;
    bool first = true;
    const alloc::LineWriter write = [&](const alloc::PlannedLine& l) {
        Is_SubQty(itemCode);
        if (editing && first)
            alloc::Remove_LineRows(*lvwDupItem, *lvwGodownItems, itemCode, editedGroup);
        first = false;
        return editing ? rewriteLotLine(l) : writeLotLine(l, merging);
    };
    alloc::Book_Plan(w, *lvwGodownItems, plan, details, write,
                     {{grdItem, grdTax}, {lvwDupItem, lvwGodownItems, lvwFreeItemInfo}});
    return true;
}

void frmSales::putLineInStrip(double quantity, double rate) {
    txtItemQuantity->setText(alloc::Shown_Quantity(quantity));
    txtItemRate->setText(formatNumber(rate, QStringLiteral("0.00")));
    Cal_Line();
}

short frmSales::lineGroup(int row) {
    short group = short(leadingNumber(grdItem->TextMatrix(row, line::MultiGroupCode)));
    if (group <= 0) {
        group = modSales::Get_MultiGrCode(salesWindow());
        grdItem->setTextMatrix(row, line::MultiGroupCode, QString::number(group));
    }
    return group;
}

short frmSales::writeLotLine(const modLotAllocation::PlannedLine& l, bool merging) {
    putLineInStrip(l.quantity, l.rate);
    const int row = merging ? modInvoice::Find_MatchingRow(*grdItem, mlngItemCode, l.rate, txtBatchNo->text(),
                                                           cmbItemType->currentData().toInt())
                            : 0;
    if (row > 0) {
        // The line joins the row of the same item and rate: that one row is raised, once.
        grdItem->setRow(row);
        putLineInStrip(alloc::Counted(grdItem->TextMatrix(row, line::Quantity)) + l.quantity, l.rate);
        const short group = lineGroup(row);
        if (!Edit_Item(false))
            throw std::runtime_error("the line could not be raised");
        return group;
    }
    const short group = modSales::Get_MultiGrCode(salesWindow());
    if (!Add_Item(false, group))
        throw std::runtime_error("the line could not be added");
    return group;
}

short frmSales::rewriteLotLine(const modLotAllocation::PlannedLine& l) {
    putLineInStrip(l.quantity, l.rate);
    const short group = lineGroup(grdItem->Rows() == 2 ? 1 : grdItem->Row());
    if (!Edit_Item(false))
        throw std::runtime_error("the line could not be changed");
    return group;
}
