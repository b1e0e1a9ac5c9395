#include "sales/common/RestoredLines.h"

#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/modSales.h"

#include <QColor>

namespace modSales {

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;

namespace {

const QString kRestoredLinesMoney = QStringLiteral("0.00");
constexpr int kRestoredUomCol = 4, kRestoredValueCol = 13;

QString restoredPlain(double v) { return QString::number(v, 'g', 15); }

// A shown main.sub quantity of the current item grown by a count of its stored unit.
QString restoredGrown(const QString& shown, double more) {
    const double held = gbooSubQty ? CONVERT_TO_SUBUOM(leadingNumber(shown), gintSubQuantity) : leadingNumber(shown);
    return Shown_Quantity(held + more);
}

} // namespace

RestoredItemNames Restored_ItemNames(int itemCode) {
    const auto rs =
        gADOConnection.query(QStringLiteral("SELECT ITEM.ItemRefNo, ITEM.ItemName, UOM.UOMName FROM ITEM LEFT JOIN UOM "
                                            "ON UOM.UOMCode = ITEM.UOMCode WHERE ITEM.ItemCode = ?"),
                             {itemCode});
    if (!rs.RecordCount())
        return {};
    return {rs.getString("ItemRefNo").trimmed(), rs.getString("ItemName").trimmed(), rs.getString("UOMName").trimmed()};
}

void Restore_LotRow(quillora::ui::ListView& lvwDupItem, const quillora::sales::SalesItemRow& r, int group) {
    auto* l = lvwDupItem.addListItem(QString::number(lvwDupItem.count() + 1));
    const QString quantity = Shown_Quantity(r.ItemQuantity);
    l->setSubItems(dup::ItemCode, QString::number(r.ItemCode));
    l->setSubItems(dup::PurchaseNo, r.PurchaseNo);
    l->setSubItems(dup::PurchasePrice, restoredPlain(r.PurchasePrice));
    l->setSubItems(dup::Quantity, quantity);
    l->setSubItems(dup::GroupCode, QString::number(group));
    l->setSubItems(6, QString::number(r.ItemAddMethod));
    l->setSubItems(dup::RestoredQty, quantity);
    l->setSubItems(dup::SaleRate, restoredPlain(r.ItemRate));
    l->setSubItems(9, QString::number(r.GodownCode));
    l->setSubItems(10, r.BasedOnNumber.trimmed().isEmpty() ? r.DCNo : r.BasedOnNumber);
    l->setSubItems(11, QString::number(r.Supplier));
    l->setSubItems(12, QString::number(r.PurchaseFinYearCode));
    l->setSubItems(dup::ItemType, QString::number(r.ItemType));
    l->setSubItems(14, QString::number(r.PurchaseItemType));
    l->setSubItems(15, restoredPlain(r.ActualRate));
    l->setSubItems(16, restoredPlain(r.ArrivedRate));
    l->setSubItems(17, QString::number(r.BasedOnFinYearCode));
    l->setSubItems(18, r.BatchNo);
    l->setSubItems(dup::Expiry, Lot_ExpiryText(r.ExpiryDate));
    l->setSubItems(20, QStringLiteral("1"));
}

bool Is_FreeItemRow(const quillora::sales::SalesItemRow& r) { return r.BaseItemCode > 0 && r.ItemRate <= 0; }

void Restore_FreeItem(SalesWindow& w, const quillora::sales::SalesItemRow& r) {
    Is_SubQty(r.ItemCode);
    quillora::ui::ListItem* entry = nullptr;
    for (int k = 1; k <= w.lvwFreeItemInfo->count() && !entry; ++k) {
        auto* e = w.lvwFreeItemInfo->ListItems(k);
        if (int(leadingNumber(e->Text())) == r.BaseItemCode &&
            int(leadingNumber(e->SubItems(fre::FreeItemCode))) == r.ItemCode &&
            leadingNumber(e->SubItems(fre::ItemRate)) == r.ItemRateBeforeTax &&
            e->SubItems(fre::PNo).trimmed() == r.PurchaseNo.trimmed() &&
            leadingNumber(e->SubItems(fre::PPrice)) == r.PurchasePrice)
            entry = e;
    }
    const QString quantity = Shown_Quantity(r.ItemQuantity);
    if (entry) {
        entry->setSubItems(fre::ItemQuantity, restoredGrown(entry->SubItems(fre::ItemQuantity), r.ItemQuantity));
        entry->setSubItems(fre::RestoredQty, restoredGrown(entry->SubItems(fre::RestoredQty), r.ItemQuantity));
    } else {
        auto* e = w.lvwFreeItemInfo->addListItem(QString::number(r.BaseItemCode));
        e->setSubItems(fre::FreeItemCode, QString::number(r.ItemCode));
        e->setSubItems(fre::ItemRate, restoredPlain(r.ItemRateBeforeTax));
        e->setSubItems(fre::ItemQuantity, quantity);
        e->setSubItems(fre::RestoredQty, quantity);
        e->setSubItems(fre::PNo, r.PurchaseNo.trimmed());
        e->setSubItems(fre::PPrice, formatNumber(r.PurchasePrice, kRestoredLinesMoney));
    }
    auto& g = *w.grdItem;
    for (int line = 1; line < g.Rows(); ++line)
        if (int(leadingNumber(g.TextMatrix(line, col::ItemCode))) == r.ItemCode &&
            leadingNumber(g.TextMatrix(line, col::Rate)) <= 0) {
            g.setTextMatrix(line, col::Quantity, restoredGrown(g.TextMatrix(line, col::Quantity), r.ItemQuantity));
            return;
        }
    const RestoredItemNames names = Restored_ItemNames(r.ItemCode);
    const int line = g.Rows();
    g.setRows(line + 1);
    g.setRow(line);
    g.setTextMatrix(line, col::ItemCode, QString::number(r.ItemCode));
    g.setTextMatrix(line, col::ItemId, names.refNo);
    g.setTextMatrix(line, col::ItemName, names.name + QStringLiteral(" - Free "));
    g.setTextMatrix(line, kRestoredUomCol, names.uom);
    g.setTextMatrix(line, col::Rate, kRestoredLinesMoney);
    g.setTextMatrix(line, kRestoredValueCol, kRestoredLinesMoney);
    g.setCol(col::ItemName);
    g.setCellBackColor(QColor(0, 255, 0));
    g.setTextMatrix(line, col::Quantity, quantity);
}

} // namespace modSales
