#include "sales/common/KeyedDocument.h"

#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/SalesWindow.h"
#include "sales/common/modSales.h"
#include "sales/common/modTax.h"
#include "sales/invoice/modInvoice.h"

#include <cmath>

namespace quillora::sales {

using namespace Public_Dec;
using quillora::leadingNumber;
namespace line = modInvoice::line;

namespace {

// Sub-items of the godown, lot and serial lists beyond those SalesWindow.h
// names.
namespace keyedGdn {
constexpr int ItemCode = 1, GodownCode = 2, Quantity = 3, BatchNo = 4, ItemRate = 5, GroupCode = 7, PurchaseNo = 8,
              PurchasePrice = 9, Supplier = 10, PurchaseFinYear = 11, ItemType = 12, PurchaseItemType = 13,
              StockQty = 14;
}
namespace keyedDup {
constexpr int ItemAddMode = 6, GodownCode = 9, DCNo = 10, Supplier = 11, PurchaseFinYear = 12, ItemType = 13,
              PurchaseItemType = 14, ActualRate = 15, ArrivedRate = 16, DcFinYear = 17, BatchNo = 18;
}
namespace keyedSrl {
constexpr int ItemCode = 2, SerialNo = 3, GodownCode = 4, ItemRate = 5, PurchaseNo = 6, PurchaseRate = 7,
              PurchaseFinYear = 8;
}

// A quantity as stored: sub units for an item with a sub unit (which becomes
// the current item).
double keyedStoredQuantity(int itemCode, double shown) {
    return Is_SubQty(itemCode) ? modSales::CONVERT_TO_SUBUOM(shown, gintSubQuantity) : shown;
}

double keyedRound2(double v) {
    return std::round(v * 100) / 100;
}

// A row of its own for line i: the grid's columns.
SalesItemRow keyedLineRow(const ui::FlexGrid& g, int i) {
    const auto cell = [&](int c) { return g.TextMatrix(i, c); };
    const auto num = [&](int c) { return leadingNumber(cell(c)); };
    SalesItemRow r;
    r.group = int(num(line::MultiGroupCode));
    r.SerialNo = i;
    r.OrderNo = cell(line::OrderNo).trimmed();
    r.DCNo = cell(line::DCNo).trimmed();
    r.Salesman = int(num(line::SalesMan));
    r.ItemCode = int(num(line::ItemCode));
    r.ItemNotes = cell(line::Notes);
    r.BatchNo = cell(line::BatchNo);
    const QDate expiry = modSales::Line_Expiry(cell(line::ExpDate));
    if (!cell(line::BatchNo).trimmed().isEmpty() && expiry.isValid())
        r.ExpiryDate = expiry;
    r.ItemFormatQuantity = num(line::Quantity);
    r.ItemQuantity = keyedStoredQuantity(r.ItemCode, r.ItemFormatQuantity);
    r.ItemRate = keyedRound2(num(line::Rate));
    r.DiscountPercent = keyedRound2(num(line::DisPercent));
    r.DiscountValue = keyedRound2(num(line::DisValue));
    r.TaxPercentage = keyedRound2(num(line::TaxPercent));
    r.ItemValue = keyedRound2(num(line::Value));
    r.ItemRateBeforeTax = num(line::RateBeforeTax);
    r.PurchaseNo = cell(line::PurchaseNo);
    r.PurchaseFinYearCode = int(num(37));
    r.ItemAddMethod = 1;
    r.PurchasePrice = num(line::PurchasePrice);
    r.TaxCode = int(num(line::TaxCode));
    r.WarrantyType = int(num(line::GuaranteeType));
    r.WarrantyinMonths = int(num(line::GuaranteeMonths));
    r.ExciseDutyPercentage = num(line::ExciseDutyPercent);
    r.ExciseDutyAmount = num(31);
    r.CessPercentage = num(32);
    r.CessAmount = num(33);
    r.SHEPercentage = num(34);
    r.SHEAmount = num(35);
    r.Supplier = int(num(36));
    r.GodownCode = int(num(line::Godown)) > 0 ? int(num(line::Godown)) : gDefaultGodownCode;
    r.ItemType = std::max(1, int(num(line::ItemType)));
    r.PurchaseItemType = std::max(1, int(num(39)));
    r.ActualRate = num(line::ActualRate);
    r.ArrivedRate = num(41);
    r.ItemAssessableAmount = num(42);
    r.ItemAssessableRate = num(43);
    r.ItemStockQuantity = num(44);
    return r;
}

// The lot rows of line i: one per lot of its group, valued at the lot's sale
// rate less the line's discount.
QList<SalesItemRow> keyedLotRows(const KeyedLines& w, int i) {
    QList<SalesItemRow> rows;
    const int group = int(leadingNumber(w.grdItem->TextMatrix(i, line::MultiGroupCode)));
    for (int j = 1; j <= w.lvwDupItem->count(); ++j) {
        const auto* l = w.lvwDupItem->ListItems(j);
        const auto sub = [&](int s) { return leadingNumber(l->SubItems(s)); };
        if (int(sub(modSales::dup::GroupCode)) != group)
            continue;
        SalesItemRow r = keyedLineRow(*w.grdItem, i);
        if (gIncludeItemYN) {
            r.ItemCode = int(sub(modSales::dup::ItemCode));
            r.DCNo = l->SubItems(keyedDup::DCNo);
        }
        r.ItemFormatQuantity = sub(modSales::dup::Quantity);
        r.ItemQuantity = keyedStoredQuantity(r.ItemCode, r.ItemFormatQuantity);
        const bool subUnits = gbooSubQty;
        r.ItemRate = keyedRound2(sub(modSales::dup::SaleRate));
        const double gross = subUnits ? r.ItemRate / gintSubQuantity * r.ItemQuantity : r.ItemQuantity * r.ItemRate;
        r.DiscountValue = keyedRound2(r.DiscountPercent / 100 * gross);
        r.ItemType = std::max(1, int(sub(keyedDup::ItemType)));
        r.ItemValue = r.ItemType == 2 ? 0 : keyedRound2(gross - r.DiscountPercent / 100 * gross);
        r.PurchaseNo = l->SubItems(modSales::dup::PurchaseNo).trimmed();
        r.PurchasePrice = sub(modSales::dup::PurchasePrice);
        r.PurchaseFinYearCode = int(sub(keyedDup::PurchaseFinYear));
        r.ItemAddMethod = int(sub(keyedDup::ItemAddMode));
        r.Supplier = int(sub(keyedDup::Supplier));
        // The lot was drawn from a godown; a lot row that names none is the default
        // godown's.
        r.GodownCode = int(sub(keyedDup::GodownCode)) > 0 ? int(sub(keyedDup::GodownCode)) : gDefaultGodownCode;
        r.PurchaseItemType = std::max(1, int(sub(keyedDup::PurchaseItemType)));
        r.ActualRate = sub(keyedDup::ActualRate);
        r.ArrivedRate = sub(keyedDup::ArrivedRate);
        r.BatchNo = l->SubItems(keyedDup::BatchNo);
        r.ExpiryDate = modSales::Lot_Expiry(l->SubItems(modSales::dup::Expiry));
        r.BasedOnNumber = l->SubItems(keyedDup::DCNo).trimmed();
        r.BasedOnFinYearCode = int(sub(keyedDup::DcFinYear));
        r.ExciseDutyPercentage = r.ExciseDutyAmount = r.CessPercentage = r.CessAmount = r.SHEPercentage = r.SHEAmount =
            r.ItemAssessableAmount = r.ItemAssessableRate = r.ItemStockQuantity = 0;
        rows << r;
    }
    return rows;
}

} // namespace

void Take_KeyedLines(const KeyedLines& w, SalesDocument& d) {
    QList<int> freeItems;
    for (int k = 1; k <= w.lvwFreeItemInfo->count(); ++k)
        freeItems << int(leadingNumber(w.lvwFreeItemInfo->ListItems(k)->SubItems(modSales::fre::FreeItemCode)));
    QList<int> written;
    for (int i = 1; i < w.grdItem->Rows(); ++i) {
        if (leadingNumber(w.grdItem->TextMatrix(i, line::Rate)) <= 0 &&
            freeItems.contains(int(leadingNumber(w.grdItem->TextMatrix(i, line::ItemCode)))))
            continue;
        const QList<SalesItemRow> lots = w.excise ? QList<SalesItemRow>{} : keyedLotRows(w, i);
        if (lots.isEmpty()) {
            d.items << keyedLineRow(*w.grdItem, i);
            continue;
        }
        if (written.contains(lots.first().group))
            continue;
        written << lots.first().group;
        d.items << lots;
    }
    for (int k = 1; k <= w.lvwFreeItemInfo->count(); ++k) {
        const auto* e = w.lvwFreeItemInfo->ListItems(k);
        SalesItemRow r;
        r.SerialNo = kFreeItemSerialNo;
        r.OrderNo = r.DCNo = QStringLiteral("0");
        r.ItemCode = int(leadingNumber(e->SubItems(modSales::fre::FreeItemCode)));
        r.ItemQuantity = r.ItemFormatQuantity =
            keyedStoredQuantity(r.ItemCode, leadingNumber(e->SubItems(modSales::fre::ItemQuantity)));
        r.ItemRateBeforeTax = leadingNumber(e->SubItems(modSales::fre::ItemRate));
        r.PurchaseNo = e->SubItems(modSales::fre::PNo).trimmed();
        r.PurchasePrice = leadingNumber(e->SubItems(modSales::fre::PPrice));
        r.ItemAddMethod = 1;
        r.BaseItemCode = int(leadingNumber(e->Text()));
        d.items << r;
    }
    for (int g = 1; g <= w.lvwGodownItems->count(); ++g) {
        const auto* l = w.lvwGodownItems->ListItems(g);
        const auto sub = [&](int s) { return leadingNumber(l->SubItems(s)); };
        GodownRow r;
        r.group = int(sub(keyedGdn::GroupCode));
        r.ItemCode = int(sub(keyedGdn::ItemCode));
        r.GodownCode = int(sub(keyedGdn::GodownCode));
        r.ItemQuantity = keyedStoredQuantity(r.ItemCode, sub(keyedGdn::Quantity));
        r.BatchNo = l->SubItems(keyedGdn::BatchNo);
        r.ItemRate = sub(keyedGdn::ItemRate);
        r.PurchaseNo = l->SubItems(keyedGdn::PurchaseNo).trimmed();
        r.PurchasePrice = sub(keyedGdn::PurchasePrice);
        r.Supplier = int(sub(keyedGdn::Supplier));
        r.PurchaseFinYearCode = int(sub(keyedGdn::PurchaseFinYear));
        r.ItemType = std::max(1, int(sub(keyedGdn::ItemType)));
        r.PurchaseItemType = std::max(1, int(sub(keyedGdn::PurchaseItemType)));
        r.ItemStockQuantity = sub(keyedGdn::StockQty);
        d.godownRows << r;
    }
    for (int s = 1; s <= w.lvwItemDetails->count(); ++s) {
        const auto* l = w.lvwItemDetails->ListItems(s);
        d.serials << SerialRow{int(leadingNumber(l->SubItems(keyedSrl::ItemCode))),
                               l->SubItems(keyedSrl::SerialNo),
                               int(leadingNumber(l->SubItems(keyedSrl::GodownCode))),
                               leadingNumber(l->SubItems(keyedSrl::ItemRate)),
                               l->SubItems(keyedSrl::PurchaseNo),
                               leadingNumber(l->SubItems(keyedSrl::PurchaseRate)),
                               int(leadingNumber(l->SubItems(keyedSrl::PurchaseFinYear)))};
    }
}

QList<TaxRow> Keyed_TaxRows(const ui::FlexGrid& grid) {
    // What the totals count: taxes of the document's side and the charges.
    const int lastTax = gintCallingScreen == 1 ? 2 : 3;
    QList<TaxRow> rows;
    for (int r = 1; r < grid.Rows(); ++r) {
        const auto num = [&](int c) { return leadingNumber(grid.TextMatrix(r, c)); };
        const int type = int(num(modTax::col::Type));
        TaxRow t{int(num(modTax::col::Code)), num(modTax::col::Percent), num(modTax::col::Amount),
                 grid.TextMatrix(r, modTax::col::Text).trimmed(), int(num(modTax::col::Account))};
        t.posted = (type >= 1 && type <= lastTax) || type == 4 || type == 5;
        rows << t;
    }
    return rows;
}

} // namespace quillora::sales
