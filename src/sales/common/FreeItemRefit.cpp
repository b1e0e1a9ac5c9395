#include "sales/common/FreeItemRefit.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "sales/common/modSales.h"

#include <QList>

namespace modSales {

void Refit_FreeItems(SalesWindow& w, int itemCode, double oldQuantity, double oldRate, double newQuantity, short row,
                     double rate) {
    quillora::guarded(QStringLiteral("modSales"), QStringLiteral("Refit_FreeItems"), [&] {
        if (oldQuantity == newQuantity && oldRate == rate)
            return;
        QList<int> freeItems;
        for (int i = 1; i <= w.lvwFreeItemInfo->count(); ++i) {
            const auto* e = w.lvwFreeItemInfo->ListItems(i);
            if (quillora::leadingNumber(e->Text()) == itemCode &&
                quillora::leadingNumber(e->SubItems(fre::ItemRate)) == oldRate)
                freeItems << int(quillora::leadingNumber(e->SubItems(fre::FreeItemCode)));
        }
        for (int freeItem : freeItems) {
            double all = 1e15; // every piece the line earned
            Remove_FreeItems(itemCode, freeItem, oldRate, all, w);
        }
        if (rate > 0 && newQuantity > 0)
            Add_FreeItems(w, itemCode, row, newQuantity, rate, 0);
        Public_Dec::Is_SubQty(itemCode);
    });
}

} // namespace modSales
