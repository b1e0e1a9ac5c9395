// The invoice's stock pop-ups by purchase lot (F2 in the quantity box): the item's lots with what the
// bill already holds of each and what the line may still take, in the shared pick list. The ticked
// lots become the line's quantity and the only lots its allocation draws on; without a default godown
// they also become the rows of the godown dialog. And the customer's own rate and discount for the item.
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
#include <QLabel>
#include <QLineEdit>
#include <map>
#include <stdexcept>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace alloc = modLotAllocation;
namespace ui = quillora::ui;

namespace {

const QString kSalesStockMoney = QStringLiteral("0.00");

struct PickColumn {
    const char* caption;
    int width;
    bool right = false;
};

void layOut(ui::ListView& list, std::initializer_list<PickColumn> columns) {
    list.Clear();
    list.clearColumnHeaders();
    for (const PickColumn& c : columns)
        list.addColumnHeader(QLatin1String(c.caption), c.width, c.right ? Qt::AlignRight : Qt::AlignLeft);
}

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
        layOut(*d.lvwItems, {{"Sl.", 500},           {"PurchaseNo", 1000},     {"Pur.Date", 1300},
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
        layOut(*d.lvwItems, {{"Sl.", 500},          {"GodownCode", 1000},   {"GodownId", 1000},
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
