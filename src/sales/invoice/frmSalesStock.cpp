// The invoice's stock pop-ups (F2 in the quantity, rate and batch boxes): the item's lots, per lot,
// per godown and rate, or per batch, with what the line may still take (stock less what the bill's
// other lines take), in the shared pick list. The ticked rows become the line's quantity (and rate or
// batch) and their lots the only ones its allocation draws on; without a default godown they also
// become the rows of the godown dialog. And the customer's own rate and discount for the item.
#include "sales/invoice/frmSales.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/LineState.h"
#include "sales/common/frmGodownItems.h"
#include "sales/common/frmItemReturnList.h"
#include "sales/common/modGodown.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <map>
#include <stdexcept>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace alloc = modLotAllocation;
namespace ui = quillora::ui;
namespace pick = modItemReturnList;

namespace {

const QString kSalesStockMoney = QStringLiteral("0.00");

QString stockPlain(double v) { return QString::number(v, 'g', 15); }

} // namespace

double frmSales::Get_PriceListRate_Discount(const QString& kind) {
    return quillora::guarded(formName(), QStringLiteral("Get_PriceListRate_Discount"), [&] {
        QString sql;
        if (kind == QLatin1String("PRICELIST"))
            sql = QStringLiteral("SELECT ItemRate FROM ITEMPRICELIST");
        else if (kind == QLatin1String("DISCOUNT"))
            sql = QStringLiteral("SELECT DiscountPercentage FROM ITEMDISCOUNT");
        else
            throw std::invalid_argument("no such list: " + kind.toStdString());
        // The customer's rows of the signed-in branch only.
        const auto rs = gADOConnection.query(
            sql + QStringLiteral(" WHERE PartyCode = ? AND ItemCode = ? AND PartyType = 2 AND BranchCode = ?"),
            {mlngCustCode, mlngItemCode, gBranchCode});
        return rs.RecordCount() ? rs.getDouble(0) : 0.0;
    }, 0.0);
}

double frmSales::Get_SupplierStockGodown(int supplierCode, int itemCode) {
    return quillora::guarded(formName(), QStringLiteral("Get_SupplierStockGodown"), [&] {
        QString sql = QStringLiteral("SELECT COALESCE(SUM(Stock), 0) AS Stock FROM Vw_SupplierStock_Godown"
                                     " WHERE ItemCode = ? AND GodownCode = ?");
        quillora::db::Params params{itemCode, gDefaultGodownCode};
        if (supplierCode > 0) {
            sql += QStringLiteral(" AND Supplier = ?");
            params << supplierCode;
        }
        return gADOConnection.query(sql, params).getDouble("Stock");
    }, 0.0);
}

frmItemReturnList& frmSales::freshPickList(short subQuantity) {
    modItemReturnList::Unload_PickList();
    auto& d = modItemReturnList::PickList();
    gintCallingScreen = 1;
    d.sales.cmbBasedOn = cmbBasedOn->currentIndex();
    d.sales.cmbSalesEntryType = cmbSalesEntryType->currentIndex();
    d.sales.lblRateWise = lblRateWise->text();
    d.sales.mbooMasterPriceMode = mbooMasterPriceMode;
    d.sales.exciseBill = lblExiseSupplier->property("Tag").toString() == QLatin1String("EXISE");
    d.sales.lblExiseSupplier = int(leadingNumber(lblExiseSupplier->text()));
    d.sales.lvwDupItemRows = lvwDupItem->count();
    d.subQuantity = subQuantity;
    return d;
}

void frmSales::takePickedLots(const std::vector<modLotAllocation::LotOffer>& offers, int supplierColumn) {
    auto& list = *modItemReturnList::PickList().lvwItems;
    double total = 0, rate = 0, discount = 0;
    QStringList rates;
    m_pickedLots.clear();
    const bool excise = lblExiseSupplier->property("Tag").toString() == QLatin1String("EXISE");
    for (int r = 1; r <= list.count() && r <= int(offers.size()); ++r) {
        const auto& offer = offers[size_t(r - 1)];
        if (!list.ListItems(r)->Checked() || offer.balance <= 0)
            continue;
        total += offer.balance;
        rates << stockPlain(offer.lot.purchaseRate);
        m_pickedLots.push_back(offer.lot);
        if (excise) {
            // The excise supplier, and the customer's own rate and discount, of the last lot ticked.
            mlngExciseSupplierCode = int(leadingNumber(list.ListItems(r)->SubItems(supplierColumn)));
            lblExiseSupplier->setText(QString::number(mlngExciseSupplierCode));
            rate = Get_PriceListRate_Discount(QStringLiteral("PRICELIST"));
            discount = Get_PriceListRate_Discount(QStringLiteral("DISCOUNT"));
        }
    }
    txtItemRate->setProperty("Tag", rates.join(QLatin1Char(',')));
    Is_SubQty(mlngItemCode);
    txtItemQuantity->setText(total > 0 ? alloc::Shown_Quantity(total) : QStringLiteral("0"));
    if (total > 0)
        lblCurrentStk->setText(alloc::Shown_Quantity(total));
    mdblLotListStock = leadingNumber(lblCurrentStk->text());
    if (rate > 0)
        txtItemRate->setText(formatNumber(rate, kSalesStockMoney));
    if (discount > 0)
        txtDiscountPercent->setText(stockPlain(discount));
}

void frmSales::Align_PurchaseNoWiseStock() {
    run(QStringLiteral("Align_PurchaseNoWiseStock"), [&] {
        Is_SubQty(mlngItemCode);
        auto& d = freshPickList(gbooSubQty ? gintSubQuantity : short(1));
        pick::Lay_Out(*d.lvwItems, {{"Sl.", 500},           {"PurchaseNo", 1000},     {"Pur.Date", 1300},
                                    {"SupplierCode", 0},    {"SupplierName", 3000},   {"ItemCode", 0},
                                    {"ItemId", 0},          {"ItemName", 3700},       {"Pur.Rate", 1000},
                                    {"Pur.FinYear", 0},     {"Stock", 1300, true},    {"ItemType", 0},
                                    {"Entry Qty", 0, true}, {"Balance Qty", 0, true}, {"PriceList", 0, true},
                                    {"DiscountList", 0, true}, {"Supp Inv No", 1500, true}, {"ItemType", 1500, true}});
        d.salesColumns = {4, 11, 14, 0};
        d.coverColumn = 14;
        alloc::LotFilter filter{mlngItemCode, gDefaultGodownCode};
        const auto offers = alloc::Lot_Offers(salesWindow(), filter, mbooItemEditMode ? mintMultiGroupCode : short(0));
        for (const auto& o : offers) {
            auto* row = d.lvwItems->addListItem(QString::number(d.lvwItems->count() + 1));
            const QString cells[] = {o.lot.purchaseNo,
                                     o.lot.purchaseDate.toString(QStringLiteral("dd/MM/yyyy")),
                                     QString::number(o.lot.supplier),
                                     o.lot.supplierName,
                                     QString::number(mlngItemCode),
                                     txtItemRefNo->text().trimmed(),
                                     txtItemName->text().trimmed(),
                                     stockPlain(o.lot.purchaseRate),
                                     QString::number(o.lot.finYear),
                                     alloc::Shown_Quantity(o.lot.stock),
                                     QString::number(o.lot.itemType),
                                     alloc::Shown_Quantity(o.entry),
                                     alloc::Shown_Quantity(o.balance),
                                     QString::number(o.lot.priceListCode),
                                     QString::number(o.lot.discountCode),
                                     o.lot.supplierInvoiceNo,
                                     o.lot.itemType == 1 ? QStringLiteral("Billable") : QStringLiteral("Free")};
            for (int s = 1; s <= 17; ++s)
                row->setSubItems(s, cells[s - 1]);
        }
        d.lblItemStock->setText(QStringLiteral("0"));
        mbooSubFormOpen = true;
        ui::ShowModal(d);
        mbooSubFormOpen = false;
        takePickedLots(offers, 3);
    });
}

void frmSales::Align_ShowMultiGodownPurchaseNoWiseStock() {
    run(QStringLiteral("Align_ShowMultiGodownPurchaseNoWiseStock"), [&] {
        Is_SubQty(mlngItemCode);
        auto& d = freshPickList(gbooSubQty ? gintSubQuantity : short(1));
        pick::Lay_Out(*d.lvwItems, {{"Sl.", 500},          {"GodownCode", 1000},   {"GodownId", 1000},
                                    {"GodownName", 1000},  {"PurchaseNo", 1000},   {"Pur.Date", 1300},
                                    {"SupplierCode", 0},   {"SupplierName", 3000}, {"ItemCode", 0},
                                    {"ItemId", 0},         {"ItemName", 3700},     {"Pur.Rate", 1000},
                                    {"Pur.FinYear", 0},    {"Stock", 1300, true},  {"ItemType", 0},
                                    {"ItemType", 1200},    {"SaleRate", 1200}});
        // The list's own rules read the supplier, the quantity a row can give and the sale rate here.
        d.salesColumns = {7, 14, 14, 17};
        d.coverColumn = 14;
        d.lblItemStock->setText(stockPlain(leadingNumber(txtItemQuantity->text())));
        std::map<int, std::pair<QString, QString>> godowns;
        for (auto rs = gADOConnection.query(QStringLiteral("SELECT GodownCode, GodownID, GodownName FROM GODOWNMASTER"));
             !rs.eof(); rs.moveNext())
            godowns[rs.getInt("GodownCode")] = {rs.getString("GodownID").trimmed(), rs.getString("GodownName")};
        alloc::LotFilter filter{mlngItemCode};
        const auto offers = alloc::Lot_Offers(salesWindow(), filter, mbooItemEditMode ? mintMultiGroupCode : short(0));
        for (const auto& o : offers) {
            auto* row = d.lvwItems->addListItem(QString::number(d.lvwItems->count() + 1));
            const auto& [id, name] = godowns[o.lot.godown];
            // The stock a row offers is the balance: what the bill's other lines take is already off.
            const QString cells[] = {QString::number(o.lot.godown),
                                     id,
                                     name,
                                     o.lot.purchaseNo.trimmed(),
                                     o.lot.purchaseDate.toString(QStringLiteral("dd/MM/yyyy")),
                                     QString::number(o.lot.supplier),
                                     o.lot.supplierName,
                                     QString::number(mlngItemCode),
                                     txtItemRefNo->text().trimmed(),
                                     txtItemName->text().trimmed(),
                                     formatNumber(o.lot.purchaseRate, kSalesStockMoney),
                                     QString::number(o.lot.finYear),
                                     alloc::Shown_Quantity(o.balance),
                                     QString::number(o.lot.itemType),
                                     o.lot.itemType == 1 ? QStringLiteral("Billable") : QStringLiteral("Free"),
                                     stockPlain(o.lot.saleRate)};
            for (int s = 1; s <= 16; ++s)
                row->setSubItems(s, cells[s - 1]);
        }
        mbooSubFormOpen = true;
        ui::ShowModal(d);
        mbooSubFormOpen = false;
        auto& grid = *modGodown::GodownDialog().grdItem;
        if (gGodownYN && !mbooItemEditMode)
            modGodown::Grid_Align_GodownItems(grid);
        mlngGodownCode = 0;
        QStringList codes;
        auto& list = *d.lvwItems;
        for (int r = 1; r <= list.count() && r <= int(offers.size()); ++r) {
            const auto& o = offers[size_t(r - 1)];
            if (!list.ListItems(r)->Checked() || o.balance <= 0)
                continue;
            const auto& [id, name] = godowns[o.lot.godown];
            alloc::FillMultiple_GodownAdd(grid, alloc::Shown_Quantity(o.balance), leadingNumber(lblCurrentStk->text()),
                                          o.lot.godown, id, name);
            codes << QString::number(o.lot.godown);
        }
        mstrGodownCode = codes.join(QLatin1Char(','));
        takePickedLots(offers, 6);
    });
}

void frmSales::Align_ShowRateWiseStock() {
    run(QStringLiteral("Align_ShowRateWiseStock"), [&] {
        Is_SubQty(mlngItemCode);
        auto& d = freshPickList(gbooSubQty ? gintSubQuantity : short(1));
        pick::Lay_Out(*d.lvwItems, {{"Sl.", 500},          {"ItemCode", 0},        {"ItemId", 0},
                                    {"ItemName", 3700},    {" Qty", 1000, true},   {"Sale Rate", 1300},
                                    {"MRP Rate", 1300},    {"Dealer", 0, true},    {"Pur.Rate", 0},
                                    {"ItemType", 0, true}, {"Godown Name", 2000},  {"Godown Code", 0},
                                    {"Godown Id", 1000},   {"ItemType", 1000, true}});
        // The list's own rules read the stock and the sale rate here; the rows have no supplier.
        d.salesColumns = {0, 5, 5, 6};
        d.coverColumn = 5;
        std::map<int, std::pair<QString, QString>> godowns;
        for (auto rs = gADOConnection.query(QStringLiteral("SELECT GodownCode, GodownID, GodownName FROM GODOWNMASTER"));
             !rs.eof(); rs.moveNext())
            godowns[rs.getInt("GodownCode")] = {rs.getString("GodownID").trimmed(), rs.getString("GodownName")};
        // An item sold at its master price shows the item's own prices, one row per godown and item type.
        const auto master = gADOConnection.query(
            QStringLiteral("SELECT SaleRate, PurchaseRate, MRPSaleRate, DealerSaleRate FROM ITEM WHERE ItemCode = ?"),
            {mlngItemCode});
        const bool masterPrice = mbooMasterPriceItem && master.RecordCount();
        const auto offers =
            alloc::Lot_Offers(salesWindow(), {mlngItemCode, gDefaultGodownCode}, mbooItemEditMode ? mintMultiGroupCode : short(0));
        auto rows = alloc::Group_Offers(offers, [&](const alloc::Lot& a, const alloc::Lot& b) {
            return a.godown == b.godown && a.itemType == b.itemType &&
                   (masterPrice || (a.saleRate == b.saleRate && a.purchaseRate == b.purchaseRate &&
                                    a.mrpPrice == b.mrpPrice && a.dealerPrice == b.dealerPrice));
        });
        std::stable_sort(rows.begin(), rows.end(), [&](const alloc::OfferGroup& a, const alloc::OfferGroup& b) {
            return godowns[a.lots.front().godown].second.compare(godowns[b.lots.front().godown].second,
                                                                 Qt::CaseInsensitive) < 0;
        });
        for (const alloc::OfferGroup& slice : rows) {
            const alloc::Lot& l = slice.lots.front();
            const auto& [id, name] = godowns[l.godown];
            auto* row = d.lvwItems->addListItem(QString::number(d.lvwItems->count() + 1));
            const auto price = [&](const char* column, double own) {
                return stockPlain(masterPrice ? master.getDouble(column) : own);
            };
            const QString cells[] = {QString::number(mlngItemCode),
                                     txtItemRefNo->text().trimmed(),
                                     txtItemName->text().trimmed(),
                                     alloc::Shown_Quantity(slice.balance),
                                     price("SaleRate", l.saleRate),
                                     price("MRPSaleRate", l.mrpPrice),
                                     price("DealerSaleRate", l.dealerPrice),
                                     price("PurchaseRate", l.purchaseRate),
                                     QString::number(l.itemType),
                                     name,
                                     QString::number(l.godown),
                                     id,
                                     l.itemType == 1 ? QStringLiteral("Billable") : QStringLiteral("Free")};
            for (int s = 1; s <= 13; ++s)
                row->setSubItems(s, cells[s - 1]);
        }
        mbooSubFormOpen = true;
        ui::ShowModal(d);
        mbooSubFormOpen = false;
        auto& grid = *modGodown::GodownDialog().grdItem;
        if (gGodownYN && !mbooItemEditMode)
            modGodown::Grid_Align_GodownItems(grid);
        QStringList godownCodes, itemTypes, rates;
        double total = 0;
        m_pickedLots.clear();
        auto& list = *d.lvwItems;
        for (int r = 1; r <= list.count() && r <= int(rows.size()); ++r) {
            if (!list.ListItems(r)->Checked())
                continue;
            const alloc::OfferGroup& slice = rows[size_t(r - 1)];
            const auto* row = list.ListItems(r);
            godownCodes << QString::number(slice.lots.front().godown);
            itemTypes << QString::number(slice.lots.front().itemType);
            rates << formatNumber(leadingNumber(row->SubItems(8)), kSalesStockMoney);
            txtItemRate->setText(formatNumber(leadingNumber(row->SubItems(5)), kSalesStockMoney));
            mdblListPrice = leadingNumber(txtItemRate->text());
            total += slice.balance;
            lblCurrentStk->setText(alloc::Shown_Quantity(total));
            txtItemQuantity->setText(alloc::Shown_Quantity(total));
            alloc::FillMultiple_GodownAdd(grid, alloc::Shown_Quantity(slice.balance), leadingNumber(lblCurrentStk->text()),
                                          slice.lots.front().godown, row->SubItems(12).trimmed(),
                                          row->SubItems(10).trimmed());
            m_pickedLots.insert(m_pickedLots.end(), slice.lots.begin(), slice.lots.end());
        }
        txtItemRate->setProperty("Tag", rates.join(QLatin1Char(',')));
        mstrGodownCode = godownCodes.join(QLatin1Char(','));
        mstrItemTypes = itemTypes.join(QLatin1Char(','));
    });
}

void frmSales::Align_BatchNoWiseStock() {
    run(QStringLiteral("Align_BatchNoWiseStock"), [&] {
        Is_SubQty(mlngItemCode);
        auto& d = freshPickList(gbooSubQty ? gintSubQuantity : short(1));
        pick::Lay_Out(*d.lvwItems, {{"Sl.", 500},         {"PurchaseNo", 0},        {"Pur.Date", 0},
                                    {"SupplierCode", 0},  {"SupplierName", 0},      {"ItemCode", 0},
                                    {"ItemId", 0},        {"ItemName", 3700},       {"BatchNo", 1000},
                                    {"ExpiryDt", 1000},   {"Pur.Rate", 0},          {"Pur.FinYear", 0},
                                    {"Stock", 1300, true}, {"ItemType", 0},         {"Entry Qty", 0, true},
                                    {"Balance Qty", 0, true}, {"PriceList", 0, true}, {"DiscountList", 0, true},
                                    {"Supp Inv No", 0, true}, {"GodownCode", 0},    {"GodownName", 3000}});
        d.salesColumns = {0, 13, 13, 0};
        d.coverColumn = 13;
        std::map<int, QString> godownNames;
        for (auto rs = gADOConnection.query(QStringLiteral("SELECT GodownCode, GodownName FROM GODOWNMASTER")); !rs.eof();
             rs.moveNext())
            godownNames[rs.getInt("GodownCode")] = rs.getString("GodownName");
        auto offers =
            alloc::Lot_Offers(salesWindow(), {mlngItemCode, gDefaultGodownCode}, mbooItemEditMode ? mintMultiGroupCode : short(0));
        std::erase_if(offers, [](const alloc::LotOffer& o) { return o.lot.batch.trimmed().isEmpty(); });
        const auto rows = alloc::Group_Offers(offers, [](const alloc::Lot& a, const alloc::Lot& b) {
            return a.batch.trimmed().compare(b.batch.trimmed(), Qt::CaseInsensitive) == 0 && a.expiry == b.expiry &&
                   a.godown == b.godown && a.purchaseRate == b.purchaseRate && a.saleRate == b.saleRate &&
                   a.itemType == b.itemType;
        });
        for (const alloc::OfferGroup& slice : rows) {
            const alloc::Lot& l = slice.lots.front();
            auto* row = d.lvwItems->addListItem(QString::number(d.lvwItems->count() + 1));
            for (int s = 1; s <= 4; ++s)
                row->setSubItems(s, QStringLiteral("0"));
            row->setSubItems(5, QString::number(mlngItemCode));
            row->setSubItems(6, txtItemRefNo->text().trimmed());
            row->setSubItems(7, txtItemName->text().trimmed());
            row->setSubItems(8, l.batch.trimmed());
            row->setSubItems(9, l.expiry.toString(QStringLiteral("dd/MM/yyyy")));
            row->setSubItems(10, stockPlain(l.purchaseRate));
            row->setSubItems(12, alloc::Shown_Quantity(slice.balance));
            row->setSubItems(14, QString::number(l.priceListCode));
            row->setSubItems(15, QString::number(l.discountCode));
            row->setSubItems(16, QStringLiteral("0"));
            row->setSubItems(19, QString::number(l.godown));
            row->setSubItems(20, godownNames[l.godown]);
        }
        lblRateWise->setText(QStringLiteral("BATCHWISE"));
        d.sales.lblRateWise = lblRateWise->text();
        mbooSubFormOpen = true;
        ui::ShowModal(d);
        mbooSubFormOpen = false;
        mlngGodownCode = 0;
        auto& list = *d.lvwItems;
        for (int r = 1; r <= list.count() && r <= int(rows.size()); ++r) {
            if (!list.ListItems(r)->Checked())
                continue;
            // The first ticked batch is the line's.
            const alloc::OfferGroup& slice = rows[size_t(r - 1)];
            const alloc::Lot& l = slice.lots.front();
            txtBatchNo->setText(l.batch.trimmed());
            if (l.expiry.isValid())
                dtpExpiryDate->setDate(l.expiry);
            lblCurrentStk->setText(alloc::Shown_Quantity(slice.balance));
            txtItemQuantity->setText(alloc::Shown_Quantity(slice.balance));
            mlngGodownCode = l.godown;
            m_pickedLots = slice.lots;
            if (gGodownYN && gDefaultGodownCode <= 0 && !mbooItemEditMode) {
                auto& grid = *modGodown::GodownDialog().grdItem;
                modGodown::Grid_Align_GodownItems(grid);
                alloc::FillMultiple_GodownAdd(grid, txtItemQuantity->text(), slice.balance, l.godown, QString(),
                                              godownNames[l.godown]);
            }
            break;
        }
    });
}
