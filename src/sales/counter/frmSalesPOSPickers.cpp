// The counter bill's stock pickers and line look-ups. F2 in the quantity box lists the item's lots in the
// line's godown with what the bill already holds of each and what is left; the ticked lots become the
// only ones the line draws on. F2 in the rate box lists the item's stock per price; the ticked price
// becomes the line's rate and its lots the line's. And the customer's price and discount lists and a
// supplier's stock of the item in the default godown.
#include "sales/counter/frmSalesPOS.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/LineState.h"
#include "sales/common/frmItemReturnList.h"

#include <QLabel>
#include <QLineEdit>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace alloc = modLotAllocation;
namespace ui = quillora::ui;
namespace pick = modItemReturnList;

namespace {
const QString kSalesPOSPickersMoney = QStringLiteral("0.00");
QString posPickerPlain(double v) { return QString::number(v, 'g', 15); }
} // namespace

frmItemReturnList& frmSalesPOS::freshPickList() {
    pick::Unload_PickList();
    auto& d = pick::PickList();
    gintCallingScreen = 1;
    d.sales.exciseBill = lblExiseSupplier->property("Tag").toString() == QLatin1String("EXISE");
    d.sales.lblExiseSupplier = int(leadingNumber(lblExiseSupplier->text()));
    d.sales.lvwDupItemRows = lvwDupItem->count();
    d.subQuantity = gbooSubQty ? gintSubQuantity : short(1);
    return d;
}

void frmSalesPOS::Align_PurchaseNoWiseStock() {
    run(QStringLiteral("Align_PurchaseNoWiseStock"), [&] {
        if (mItemCode <= 0)
            return;
        Is_SubQty(mItemCode);
        auto& d = freshPickList();
        pick::Lay_Out(*d.lvwItems, {{"Sl.", 500},           {"PurchaseNo", 1000},     {"Pur.Date", 1300},
                                    {"SupplierCode", 0},    {"SupplierName", 3000},   {"ItemCode", 0},
                                    {"ItemId", 0},          {"ItemName", 3700},       {"Pur.Rate", 1000},
                                    {"Pur.FinYear", 0},     {"Stock", 1300, true},    {"ItemType", 0},
                                    {"Entry Qty", 0, true}, {"Balance Qty", 0, true}, {"PriceList", 0, true},
                                    {"DiscountList", 0, true}, {"Supp Inv No", 1500, true}});
        d.salesColumns = {4, 11, 14, 0};
        d.coverColumn = 14;
        // The lots of the line's godown in the signed-in branch; what the bill's lines hold of a lot is the
        // sum of their rows, and what is left counts a reopened bill's own rows as its own.
        const auto offers = alloc::Lot_Offers(salesWindow(), {mItemCode, gGodownYN ? gDefaultGodownCode : 0}, 0);
        for (const auto& o : offers) {
            auto* row = d.lvwItems->addListItem(QString::number(d.lvwItems->count() + 1));
            const QString cells[] = {o.lot.purchaseNo,
                                     o.lot.purchaseDate.toString(QStringLiteral("dd/MM/yyyy")),
                                     QString::number(o.lot.supplier),
                                     o.lot.supplierName,
                                     QString::number(mItemCode),
                                     txtItemRefNo->text().trimmed(),
                                     txtItemName->text().trimmed(),
                                     posPickerPlain(o.lot.purchaseRate),
                                     QString::number(o.lot.finYear),
                                     alloc::Shown_Quantity(o.lot.stock),
                                     QString::number(o.lot.itemType),
                                     alloc::Shown_Quantity(o.entry),
                                     alloc::Shown_Quantity(o.balance),
                                     QString::number(o.lot.priceListCode),
                                     QString::number(o.lot.discountCode),
                                     o.lot.supplierInvoiceNo};
            for (int s = 1; s <= 16; ++s)
                row->setSubItems(s, cells[s - 1]);
        }
        d.lblItemStock->setText(QStringLiteral("0"));
        mSubFormOpenYN = true;
        ui::ShowModal(d);
        mSubFormOpenYN = false;
        // The ticked lots: their balance is the line's quantity and the stock it may take.
        auto& list = *d.lvwItems;
        double total = 0, rate = 0, discount = 0;
        mPickedLots.clear();
        const bool excise = d.sales.exciseBill;
        for (int r = 1; r <= list.count() && r <= int(offers.size()); ++r) {
            const auto& o = offers[size_t(r - 1)];
            if (!list.ListItems(r)->Checked() || o.balance <= 0)
                continue;
            total += o.balance;
            mPickedLots.push_back(o.lot);
            if (excise) {
                // The excise supplier, and the customer's own rate and discount, of the last lot ticked.
                mLotSupplierCode = o.lot.supplier;
                lblExiseSupplier->setText(QString::number(mLotSupplierCode));
                rate = modPOS::Get_PriceListRate_Discount(mCustomerCode, mItemCode, QStringLiteral("PRICELIST"));
                discount = modPOS::Get_PriceListRate_Discount(mCustomerCode, mItemCode, QStringLiteral("DISCOUNT"));
            }
        }
        Is_SubQty(mItemCode);
        const QString shown = total > 0 ? alloc::Shown_Quantity(total) : QStringLiteral("0");
        txtItemQuantity->setText(shown);
        lblCurrentStk->setText(shown);
        mPickedLotStock = leadingNumber(shown);
        if (rate > 0)
            txtItemRate->setText(formatNumber(rate, kSalesPOSPickersMoney));
        if (discount > 0)
            txtDiscountPercent->setText(posPickerPlain(discount));
        mLotPickedYN = true;
        gbooManualLotPick = true;
        Cal_Line();
    });
}

void frmSalesPOS::Align_ShowRateWiseStock() {
    run(QStringLiteral("Align_ShowRateWiseStock"), [&] {
        if (mItemCode <= 0 || mLotPickedYN)
            return;
        Is_SubQty(mItemCode);
        lblRateWise->setText(QStringLiteral("RATEWISE"));
        auto& d = freshPickList();
        pick::Lay_Out(*d.lvwItems, {{"Sl.", 500},
                                    {"ItemCode", 0},
                                    {"ItemId", 0},
                                    {"ItemName", 3700},
                                    {" Qty", 1000, true},
                                    {"Sale Rate", 1300},
                                    {"MRP Rate", 1300},
                                    {"Dealer", 0, true},
                                    {"Pur.Rate", 0},
                                    {"ItemType", 0, true}});
        d.sales.lblRateWise = lblRateWise->text();
        d.salesColumns = {0, 5, 5, 6};
        d.coverColumn = 5;
        // One row per item type, sale rate, purchase rate, MRP and dealer price of the lots of the line's
        // godown in the signed-in branch, with what they offer after the bill's lines.
        const auto offers = alloc::Lot_Offers(salesWindow(), {mItemCode, gGodownYN ? gDefaultGodownCode : 0}, 0);
        const auto rows = alloc::Group_Offers(offers, [](const alloc::Lot& a, const alloc::Lot& b) {
            return a.itemType == b.itemType && a.saleRate == b.saleRate && a.purchaseRate == b.purchaseRate &&
                   a.mrpPrice == b.mrpPrice && a.dealerPrice == b.dealerPrice;
        });
        for (const auto& g : rows) {
            const alloc::Lot& l = g.lots.front();
            auto* row = d.lvwItems->addListItem(QString::number(d.lvwItems->count() + 1));
            const QString cells[] = {QString::number(mItemCode),         txtItemRefNo->text().trimmed(),
                                     txtItemName->text().trimmed(),      alloc::Shown_Quantity(g.balance),
                                     posPickerPlain(l.saleRate),         posPickerPlain(l.mrpPrice),
                                     posPickerPlain(l.dealerPrice),      posPickerPlain(l.purchaseRate),
                                     QString()};
            for (int s = 1; s <= 9; ++s)
                row->setSubItems(s, cells[s - 1]);
        }
        mSubFormOpenYN = true;
        ui::ShowModal(d);
        mSubFormOpenYN = false;
        // The last row ticked gives the line its rate, quantity and lots.
        auto& list = *d.lvwItems;
        for (int r = 1; r <= list.count() && r <= int(rows.size()); ++r) {
            if (!list.ListItems(r)->Checked())
                continue;
            const auto& g = rows[size_t(r - 1)];
            txtItemRate->setText(formatNumber(g.lots.front().saleRate, kSalesPOSPickersMoney));
            lblCurrentStk->setText(alloc::Shown_Quantity(g.balance));
            txtItemQuantity->setText(alloc::Shown_Quantity(g.balance));
            mChosenListRate = leadingNumber(txtItemRate->text());
            mRateChosenYN = true;
            mPickedLots = g.lots;
        }
        Cal_Line();
    });
}

void frmSalesPOS::Is_PriceListCustomer() {
    run(QStringLiteral("Is_PriceListCustomer"), [&] {
        mlngPriceListCode = 0;
        const auto rs = gADOConnection.query(
            QStringLiteral("SELECT PriceListCode, DiscountCode FROM CUSTOMER WHERE CustCode = ?"), {mCustomerCode});
        mlngDiscountListCode = 0;
        if (!rs.RecordCount())
            return;
        mlngPriceListCode = std::max(rs.getInt("PriceListCode"), 0);
        mlngDiscountListCode = std::max(rs.getInt("DiscountCode"), 0);
    });
}

// The stock of the supplier's lots of the item in the default godown of the sign-in, whatever godown the
// caller names (both callers name it).
double frmSalesPOS::Get_SupplierStockGodown(int /*godownCode*/, int supplierCode, int itemCode) {
    return quillora::guarded(formName(), QStringLiteral("Get_SupplierStockGodown"), [&] {
        return quillora::db::Recordset::toDouble(gADOConnection.scalar(
            QStringLiteral("SELECT COALESCE(SUM(Stock), 0) FROM Vw_SupplierStock_Godown WHERE Supplier = ?"
                           " AND ItemCode = ? AND GodownCode = ?"),
            {supplierCode, itemCode, gDefaultGodownCode}));
    }, 0.0);
}
