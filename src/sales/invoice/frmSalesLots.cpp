// The invoice's lines over purchase lots: the window's side of the lot allocation engine. The Add
// button hands a stock line here (the `allocate` plug-in); the godown split comes from the default
// godown or the godown dialog, the lots and their rows from modLotAllocation.
#include "sales/invoice/frmSales.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/frmGodownItems.h"
#include "sales/common/frmSerialno.h"
#include "sales/common/modExcise.h"
#include "sales/common/modGodown.h"
#include "sales/common/modLotAllocation.h"
#include "sales/common/modTax.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <algorithm>
#include <stdexcept>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace alloc = modLotAllocation;
namespace line = modInvoice::line;
namespace ui = quillora::ui;
namespace serials = quillora::serials;

void frmSales::Wire_LotAllocation() {
    plugins.allocate = [this](modInvoice::AddRoute) { return Allocate_Line(); };
    wireBatchBox();
}

bool frmSales::Allocate_Line() {
    return quillora::guarded(formName(), QStringLiteral("Allocate_Line"), [&] {
        const int item = mlngItemCode;
        Is_SubQty(item);
        if (mbooSerialItem && mbooStockItem && !(gBatchNumberYN && mbooBatchItem))
            return Add_SerialItem(item);
        if (!gGodownYN) {
            if (mbooMasterPriceItem || mbooRateWise || mbooItemEditMode || !gPriceLookUpYN)
                return Add_MasterPriceItems(item);
            return Add_RateItems_Without_Rate(item);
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

bool frmSales::Add_RateItems_Without_Rate(int itemCode) {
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
    // Without price look-up the line keeps the rate keyed for it, whatever its lots sold at.
    return allocateLine(itemCode, shares, mbooMasterPriceItem || mbooRateWise || lineEdit || !gPriceLookUpYN);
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
    // An excise bill carries each lot on a line of its own, with the lot's duty.
    const bool excise = cmbSalesExciseType->currentIndex() == 1;
    request.linePerLot = excise && !editing;
    // At the lot's own rate, unless the operator picked the lots and keyed the rate.
    request.atPurchaseRate = request.linePerLot && m_pickedLots.empty();
    alloc::LotFilter filter;
    filter.itemCode = itemCode;
    if (gBatchNumberYN && mbooBatchItem)
        filter.batch = txtBatchNo->text().trimmed();
    auto lots = mbooStockItem ? alloc::Read_Lots(filter) : std::vector<alloc::Lot>{};
    // A changed excise line stays on its own lot, whose duty it carries.
    if (editing && excise)
        std::erase_if(lots, [&](const alloc::Lot& lot) {
            return lot.purchaseNo.trimmed() != mstrPurchaseNo.trimmed() ||
                   lot.purchaseRate != leadingNumber(txtItemRate->property("Tag").toString()) ||
                   lot.godown != gLineGodownCode;
        });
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
    bookPlan(itemCode, plan, oneLine);
    return true;
}

short frmSales::bookPlan(int itemCode, const modLotAllocation::Plan& plan, bool oneLine) {
    const bool editing = mbooItemEditMode;
    const short editedGroup = editing ? mintMultiGroupCode : short(0);
    const bool excise = cmbSalesExciseType->currentIndex() == 1;
    const auto w = salesWindow();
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
    short lastGroup = 0;
    const QString linePurchaseNo = mstrPurchaseNo;
    const QVariant rateTag = txtItemRate->property("Tag");
    const alloc::LineWriter write = [&](const alloc::PlannedLine& l) {
        Is_SubQty(itemCode);
        if (editing && first)
            alloc::Remove_LineRows(*lvwDupItem, *lvwGodownItems, itemCode, editedGroup);
        first = false;
        if (editing) {
            lastGroup = rewriteLotLine(l);
            if (excise)
                exciseColumns(grdItem->Row(), l.portions.front());
            return lastGroup;
        }
        lastGroup = excise ? Add_Item_ExiseDuty(l) : Add_Item_WithoutMasterPrice(l, merging);
        return lastGroup;
    };
    // The excise lines set the strip's lot for each line; the strip's own comes back afterwards.
    const auto restore = qScopeGuard([&] {
        mstrPurchaseNo = linePurchaseNo;
        txtItemRate->setProperty("Tag", rateTag);
    });
    alloc::Book_Plan(w, *lvwGodownItems, plan, details, write,
                     {{grdItem, grdTax}, {lvwDupItem, lvwGodownItems, lvwFreeItemInfo}});
    return lastGroup;
}

bool frmSales::Add_SerialItem(int itemCode) {
    const double rate = leadingNumber(txtItemRate->text());
    QString tag;
    if (mbooItemEditMode) {
        // The changed line keeps its serials: they follow its rate into the dialog.
        const int r = grdItem->Row();
        tag = serialTag(r);
        const double oldRate = leadingNumber(grdItem->TextMatrix(r, line::Rate));
        for (int i = 1; i <= lvwItemDetails->count(); ++i) {
            auto* row = lvwItemDetails->ListItems(i);
            if (leadingNumber(row->SubItems(serials::ItemCode)) == itemCode &&
                leadingNumber(row->SubItems(serials::LineRate)) == oldRate &&
                (row->Tag().trimmed() == tag || row->Tag().trimmed().isEmpty())) {
                row->setTag(tag);
                row->setSubItems(serials::LineRate, QString::number(rate));
            }
        }
    }
    gintCallingScreen = serials::SalesScreen;
    frmSerialno dialog(this);
    mbooSubFormOpen = true;
    const bool confirmed = dialog.Show_Me(*lvwItemDetails, txtSalesNo->text().trimmed(), itemCode, rate,
                                          txtItemQuantity->text(), QString(), SerialLine{tag});
    mbooSubFormOpen = false;
    // A cancelled dialog adds nothing and clears the strip.
    if (!confirmed) {
        Clear_ItemDetails();
        return false;
    }
    if (SerialNo_GodownAdd(itemCode, tag))
        return true;
    // A new line that could not be booked leaves no serials behind.
    if (!mbooItemEditMode)
        for (int i = lvwItemDetails->count(); i >= 1; --i)
            if (const auto* row = lvwItemDetails->ListItems(i);
                leadingNumber(row->SubItems(serials::ItemCode)) == itemCode && row->Tag().trimmed().isEmpty())
                lvwItemDetails->removeListItem(i);
    return false;
}

bool frmSales::SerialNo_GodownAdd(int itemCode, const QString& tag) {
    Is_SubQty(itemCode);
    alloc::LotFilter filter;
    filter.itemCode = itemCode;
    auto serialPlan = alloc::Plan_Serials(*lvwItemDetails, itemCode, leadingNumber(txtItemRate->text()), tag,
                                          alloc::Read_Lots(filter), alloc::Counted(QStringLiteral("1")));
    if (!serialPlan.missing.isEmpty()) {
        tell(QStringLiteral("Serial No %1 : its purchase is not found in this godown").arg(serialPlan.missing),
             ui::Icon::Information);
        return false;
    }
    if (serialPlan.rows.empty())
        return false;
    const short group = bookPlan(itemCode, serialPlan.plan, true);
    for (auto* row : serialPlan.rows)
        row->setTag(QString::number(group));
    return true;
}

QString frmSales::serialTag(int row) { return QString::number(lineGroup(row)); }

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

short frmSales::Add_Item_WithoutMasterPrice(const modLotAllocation::PlannedLine& l, bool merging) {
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

double frmSales::Get_ExiseCessSHE_Amount(const QString& kind) {
    return quillora::guarded(formName(), QStringLiteral("Get_ExiseCessSHE_Amount"), [&] {
        const double base = leadingNumber(txtItemValue->text()) - leadingNumber(txtDiscountValue->text());
        const double excise = base * mdblExciseDutyPercentage / 100;
        const QString k = kind.trimmed().toUpper();
        if (k == QLatin1String("EXISE"))
            return excise;
        if (k == QLatin1String("CESS"))
            return excise * mdblCessPercentage / 100;
        if (k == QLatin1String("SHE"))
            return excise * mdblSHEPercentage / 100;
        return 0.0;
    }, 0.0);
}

short frmSales::Add_Item_ExiseDuty(const modLotAllocation::PlannedLine& l) {
    const alloc::Portion& p = l.portions.front();
    mstrPurchaseNo = p.lot.purchaseNo;
    txtItemRate->setProperty("Tag", QString::number(p.lot.purchaseRate, 'g', 15));
    putLineInStrip(p.quantity, l.rate);
    // An excise line is never merged: each lot is a line of its own, with its own group.
    const short group = modSales::Get_MultiGrCode(salesWindow());
    gLineGodownCode = p.lot.godown;
    if (!Add_Item(false, group))
        throw std::runtime_error("the excise line could not be added");
    exciseColumns(grdItem->Row(), p);
    return group;
}

void frmSales::exciseColumns(int r, const modLotAllocation::Portion& p) {
    double oldDuties[3];
    for (int k = 0; k < 3; ++k)
        oldDuties[k] = leadingNumber(grdItem->TextMatrix(r, line::ExciseDutyPercent + 2 * k + 1));
    auto duties = modExcise::Lot_Columns(*grdItem, r, mlngItemCode, p, true, leadingNumber(lblCurrentStk->text()));
    // The line's duties in the tax grid beside its sales tax, which the line writer put there.
    if (gItemWiseTaxYN && cmbSalesTaxType->currentIndex() != 3) {
        double none = 0;
        modTax::RemoveTax(mlngTaxCode, none, oldDuties[0], oldDuties[1], oldDuties[2], *grdTax);
        modTax::AddTax(mlngTaxCode, none, duties[0], duties[1], duties[2], *grdTax);
        Cal_NetAmount();
    }
}
