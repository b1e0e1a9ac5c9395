// Free items a bill earns: per sold item under the item offers, and per bill amount under the amount
// steps. They live in the window: a free line of the bill grid per free item, and one allocation per
// earning line and stock lot in the free-item list.
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/StockLookups.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "platform/ui/Prompts.h"
#include "sales/common/modSales.h"

#include <QColor>
#include <cmath>

namespace modSales {

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
using quillora::ui::ListItem;

namespace {

const QString kSalesFreeModule = QStringLiteral("modSales");

// Quantities of the current item: counts of sub units for an item with a sub unit, plain otherwise.
double count(const QString& text) {
    const double v = leadingNumber(text);
    return gbooSubQty ? CONVERT_TO_SUBUOM(v, gintSubQuantity) : v;
}

// A free line of an item: its code, and no rate above 0.
bool isFreeLine(const quillora::ui::FlexGrid& g, int r, int itemCode) {
    return leadingNumber(g.TextMatrix(r, col::ItemCode)) == itemCode && leadingNumber(g.TextMatrix(r, col::Rate)) <= 0;
}
int firstFreeLine(const quillora::ui::FlexGrid& g, int itemCode) {
    for (int r = 1; r < g.Rows(); ++r)
        if (isFreeLine(g, r, itemCode))
            return r;
    return 0;
}
int lastFreeLine(const quillora::ui::FlexGrid& g, int itemCode) {
    for (int r = g.Rows() - 1; r >= 1; --r)
        if (isFreeLine(g, r, itemCode))
            return r;
    return 0;
}

void addToCell(quillora::ui::FlexGrid& g, int r, double quantity) {
    g.setTextMatrix(r, col::Quantity, modSales::Shown_Quantity(count(g.TextMatrix(r, col::Quantity)) + quantity));
}

// A new free line at the end of the grid, named from the item master when the item is there.
void addFreeLine(quillora::ui::FlexGrid& g, int freeItem, double quantity, const QString& suffix) {
    const int r = g.Rows();
    g.setRows(r + 1);
    g.setRow(r);
    g.setTextMatrix(r, col::Sl, QString::number(r));
    g.setTextMatrix(r, col::ItemCode, QString::number(freeItem));
    const auto rs = gADOConnection.query(QStringLiteral("SELECT ItemRefNo, ItemName FROM ITEM WHERE ItemCode = ?"),
                                         {freeItem});
    if (rs.RecordCount()) {
        g.setTextMatrix(r, col::ItemId, rs.getString("ItemRefNo"));
        g.setTextMatrix(r, col::ItemName, rs.getString("ItemName") + suffix);
        g.setCol(col::ItemName);
        g.setCellBackColor(QColor(0, 255, 0));
    }
    g.setTextMatrix(r, col::Quantity, modSales::Shown_Quantity(quantity));
}

bool sameKey(const ListItem& e, int earning, int freeItem, double rate) {
    return leadingNumber(e.Text()) == earning && leadingNumber(e.SubItems(fre::FreeItemCode)) == freeItem &&
           leadingNumber(e.SubItems(fre::ItemRate)) == rate;
}

void appendAllocation(quillora::ui::ListView& list, int earning, int freeItem, double rate, double quantity,
                      const QString& lot, double lotRate, const QString& restored = QStringLiteral("0")) {
    auto* e = list.addListItem(QString::number(earning));
    e->setSubItems(fre::FreeItemCode, QString::number(freeItem));
    e->setSubItems(fre::ItemRate, QString::number(rate));
    e->setSubItems(fre::ItemQuantity, modSales::Shown_Quantity(quantity));
    e->setSubItems(fre::RestoredQty, restored);
    e->setSubItems(fre::PNo, lot);
    e->setSubItems(fre::PPrice, QString::number(lotRate));
}

// Keeps a used-up allocation that held saved quantity, so that the lot path counts it as stock
// released again while the saved bill is edited.
void keepRemoved(SalesWindow& w, const ListItem& e, bool stockTracked) {
    if (leadingNumber(e.SubItems(fre::RestoredQty)) <= 0 || !gStockCheckingYN || !stockTracked ||
        !w.lvwRemovedFreeItemInfo)
        return;
    auto* c = w.lvwRemovedFreeItemInfo->addListItem(QString::number(leadingNumber(e.Text())));
    c->setSubItems(fre::FreeItemCode, QString::number(leadingNumber(e.SubItems(fre::FreeItemCode))));
    c->setSubItems(fre::ItemRate, QString::number(leadingNumber(e.SubItems(fre::ItemRate))));
    c->setSubItems(fre::ItemQuantity, e.SubItems(fre::ItemQuantity));
    c->setSubItems(fre::RestoredQty, e.SubItems(fre::RestoredQty));
    c->setSubItems(fre::PNo, e.SubItems(fre::PNo));
    c->setSubItems(fre::PPrice, QString::number(leadingNumber(e.SubItems(fre::PPrice))));
}

// Takes `taken` off the lowest free line of the item: the line goes when it held exactly that.
void takeOffGrid(quillora::ui::FlexGrid& g, int freeItem, double taken) {
    const int r = lastFreeLine(g, freeItem);
    if (!r)
        return;
    const double held = count(g.TextMatrix(r, col::Quantity));
    if (held == taken)
        g.RemoveItem(r);
    else if (held > taken)
        g.setTextMatrix(r, col::Quantity, modSales::Shown_Quantity(held - taken));
}

// The open bill's correction of one lot: what its allocations take beyond the saved bill, and
// what the edits of a reopened bill give back.
struct Correction {
    double taken = 0, released = 0;
};
Correction billCorrection(const SalesWindow& w, int freeItem, const QString& lot, const double* lotRate) {
    Correction c;
    const bool newBill = w.mode == QLatin1String("0");
    if (!newBill && w.mode != QLatin1String("1"))
        return c;
    const auto belongs = [&](const ListItem& e) {
        return leadingNumber(e.SubItems(fre::FreeItemCode)) == freeItem && e.SubItems(fre::PNo).trimmed() == lot &&
               (!lotRate || leadingNumber(e.SubItems(fre::PPrice)) == *lotRate);
    };
    for (int i = 1; i <= w.lvwFreeItemInfo->count(); ++i) {
        const auto& e = *w.lvwFreeItemInfo->ListItems(i);
        if (!belongs(e))
            continue;
        const double quantity = count(e.SubItems(fre::ItemQuantity));
        const double restored = newBill ? 0 : count(e.SubItems(fre::RestoredQty).trimmed());
        if (quantity > restored)
            c.taken += quantity - restored;
        else
            c.released += restored - quantity;
    }
    if (!newBill && w.lvwRemovedFreeItemInfo)
        for (int i = 1; i <= w.lvwRemovedFreeItemInfo->count(); ++i)
            if (belongs(*w.lvwRemovedFreeItemInfo->ListItems(i)))
                c.released += count(w.lvwRemovedFreeItemInfo->ListItems(i)->SubItems(fre::RestoredQty).trimmed());
    return c;
}

// Places a portion drawn from one lot: onto the earning line's allocation of that lot, or a new one,
// and onto the item's free line, or a new one.
void place(SalesWindow& w, int earning, int freeItem, double rate, double portion, const QString& lot,
           double lotRate, bool purchaseLot, bool wholeFromOpening) {
    auto& list = *w.lvwFreeItemInfo;
    for (int i = 1; i <= list.count(); ++i) {
        auto& e = *list.ListItems(i);
        if (!sameKey(e, earning, freeItem, rate) || e.SubItems(fre::PNo).trimmed() != lot ||
            (purchaseLot && leadingNumber(e.SubItems(fre::PPrice)) != lotRate))
            continue;
        e.setSubItems(fre::ItemQuantity, modSales::Shown_Quantity(count(e.SubItems(fre::ItemQuantity)) + portion));
        if (const int r = firstFreeLine(*w.grdItem, freeItem))
            addToCell(*w.grdItem, r, portion);
        return;
    }
    appendAllocation(list, earning, freeItem, rate, portion, lot, lotRate);
    if (const int r = firstFreeLine(*w.grdItem, freeItem))
        addToCell(*w.grdItem, r, portion);
    else
        addFreeLine(*w.grdItem, freeItem, portion, wholeFromOpening ? QStringLiteral(" - Free ") : QString());
}

} // namespace

void Add_FreeItems_WithOutStock(int earning, int freeItem, SalesWindow& w, short, double freeQty, double rate) {
    quillora::guarded(kSalesFreeModule, QStringLiteral("Add_FreeItems_WithOutStock"), [&] {
        const auto rs = gADOConnection.query(
            QStringLiteral("SELECT PurchaseRate, RateTaxIncluded FROM ITEM WHERE ItemCode = ?"), {freeItem});
        const double price = rs.RecordCount() && rs.getInt("RateTaxIncluded") != 1 ? rs.getDouble("PurchaseRate") : 0;
        Is_SubQty(freeItem);
        auto& list = *w.lvwFreeItemInfo;
        for (int i = 1; i <= list.count(); ++i) {
            auto& e = *list.ListItems(i);
            if (!sameKey(e, earning, freeItem, rate) || e.SubItems(fre::PNo).trimmed() != QLatin1String("OP") ||
                leadingNumber(e.SubItems(fre::PPrice)) != price)
                continue;
            e.setSubItems(fre::ItemQuantity, modSales::Shown_Quantity(count(e.SubItems(fre::ItemQuantity)) + freeQty));
            if (const int r = firstFreeLine(*w.grdItem, freeItem)) {
                addToCell(*w.grdItem, r, freeQty);
                return;
            }
        }
        appendAllocation(list, earning, freeItem, rate, freeQty, QStringLiteral("OP"), price);
        addFreeLine(*w.grdItem, freeItem, freeQty, QStringLiteral(" -Free"));
    });
}

double Add_FreeItems_WithStock(int earning, int freeItem, SalesWindow& w, short row, double freeQty, double rate) {
    return quillora::guarded(kSalesFreeModule, QStringLiteral("Add_FreeItems_WithStock"), [&] {
        const double wanted = freeQty;
        // A reopened bill may reuse what its edits give back, so only a new bill stops at no stock.
        const double stock = w.mode == QLatin1String("1") ? 1 : Get_Stock(freeItem);
        Is_SubQty(freeItem);
        if (stock <= 0) {
            quillora::ui::MsgBox(QStringLiteral("Stock does not exist for %1 th Item ").arg(row),
                                 quillora::ui::Buttons::OK, quillora::ui::Icon::Information);
            return freeQty;
        }
        // The opening lot first, then the purchase lots of each sale rate, oldest first.
        auto op = Make_OpQry(freeItem, 0).open();
        if (op.RecordCount()) {
            const Correction c = billCorrection(w, freeItem, QStringLiteral("OP"), nullptr);
            const double available =
                op.getDouble("ItemOpStockNo") - op.getDouble("SalesedQty") + op.getDouble("SalesRetQty") + c.released -
                c.taken;
            if (available > 0) {
                const double portion = std::min(available, freeQty);
                place(w, earning, freeItem, rate, portion, QStringLiteral("OP"), op.getDouble("PurchaseRate"), false,
                      portion == freeQty);
                freeQty -= portion;
            }
        }
        for (auto lots = Make_PurchaseStockQry(freeItem).open(); freeQty > 0 && !lots.eof(); lots.moveNext()) {
            const QString lot = lots.getString("PurchaseNo").trimmed();
            const double lotRate = lots.getDouble("ItemRate");
            const Correction c = billCorrection(w, freeItem, lot, &lotRate);
            const double available = lots.getDouble("PurchaseQty") - lots.getDouble("PurchaseRetQtty") -
                                     lots.getDouble("SalesQty") + lots.getDouble("SalesRetQty") + c.released - c.taken;
            if (available <= 0)
                continue;
            const double portion = std::min(available, freeQty);
            place(w, earning, freeItem, rate, portion, lot, lotRate, true, false);
            freeQty -= portion;
        }
        if (freeQty > 0)
            quillora::ui::MsgBox(QStringLiteral("Stock is short for the free item of the %1 th Item: %2 of %3 could "
                                                "not be given.")
                                     .arg(row)
                                     .arg(modSales::Shown_Quantity(freeQty), modSales::Shown_Quantity(wanted)),
                                 quillora::ui::Buttons::OK, quillora::ui::Icon::Information);
        return freeQty;
    }, freeQty);
}

void Add_FreeItems(SalesWindow& w, int soldItem, short row, double soldQty, double rate, int filter) {
    quillora::guarded(kSalesFreeModule, QStringLiteral("Add_FreeItems"), [&] {
        QString sql = QStringLiteral(
            "SELECT O.SalesItemCode, O.SalesItemQuantity, O.FreeItemCode, O.FreeItemQuantity FROM ITEMFREEOFFER O"
            " WHERE O.SalesItemCode = ? AND O.EffectiveDateTo >= ?"
            " AND (O.EffectiveDateFrom IS NULL OR O.EffectiveDateFrom <= ?) AND O.Blocked <> 1");
        db::Params params{soldItem, w.salesDate, w.salesDate};
        if (filter > 0) {
            sql += QStringLiteral(" AND O.FreeItemCode = ?");
            params << filter;
        }
        for (auto rs = gADOConnection.query(sql, params); !rs.eof(); rs.moveNext()) {
            Is_SubQty(rs.getInt("SalesItemCode"));
            const double per = gbooSubQty ? CONVERT_TO_SUBUOM(rs.getDouble("SalesItemQuantity"), gintSubQuantity)
                                          : rs.getDouble("SalesItemQuantity");
            // An offer that asks for no quantity earns nothing, rather than stopping the offers after it.
            if (per <= 0 || per > soldQty)
                continue;
            const int freeItem = rs.getInt("FreeItemCode");
            Is_SubQty(freeItem);
            const double each = gbooSubQty ? CONVERT_TO_SUBUOM(rs.getDouble("FreeItemQuantity"), gintSubQuantity)
                                           : rs.getDouble("FreeItemQuantity");
            const double portions = std::floor(soldQty / per);
            if (portions <= 0 || each <= 0)
                continue;
            if (gStockCheckingYN && IsStockRequired(freeItem))
                Add_FreeItems_WithStock(rs.getInt("SalesItemCode"), freeItem, w, row, each * portions, rate);
            else
                Add_FreeItems_WithOutStock(rs.getInt("SalesItemCode"), freeItem, w, row, each * portions, rate);
        }
    });
}

void Remove_FreeItems(int soldItem, int freeItem, double rate, double& quantity, SalesWindow& w) {
    quillora::guarded(kSalesFreeModule, QStringLiteral("Remove_FreeItems"), [&] {
        Is_SubQty(freeItem);
        const bool tracked = IsStockRequired(freeItem);
        auto& list = *w.lvwFreeItemInfo;
        for (int i = list.count(); i >= 1 && quantity > 0; --i) {
            auto& e = *list.ListItems(i);
            if (!sameKey(e, soldItem, freeItem, rate))
                continue;
            const double held = count(e.SubItems(fre::ItemQuantity));
            const double taken = std::min(held, quantity);
            if (held <= quantity) {
                keepRemoved(w, e, tracked);
                list.removeListItem(i);
            } else {
                e.setSubItems(fre::ItemQuantity, modSales::Shown_Quantity(held - taken));
            }
            takeOffGrid(*w.grdItem, freeItem, taken);
            quantity -= taken;
        }
    });
}

void Renumber_GridItems(SalesWindow& w) {
    quillora::guarded(kSalesFreeModule, QStringLiteral("Renumber_GridItems"), [&] {
        int n = 0;
        for (int r = 1; r < w.grdItem->Rows(); ++r)
            w.grdItem->setTextMatrix(r, col::Sl, leadingNumber(w.grdItem->TextMatrix(r, col::Rate)) > 0
                                                     ? QString::number(++n) + QLatin1Char('.')
                                                     : QStringLiteral(" "));
    });
}

void Removed_FreeItems_For_SalesAmount(SalesWindow& w, int freeItem, int tag) {
    quillora::guarded(kSalesFreeModule, QStringLiteral("Removed_FreeItems_For_SalesAmount"), [&] {
        Is_SubQty(freeItem);
        const bool tracked = IsStockRequired(freeItem);
        auto& list = *w.lvwFreeItemInfo;
        for (int i = list.count(); i >= 1; --i) {
            auto& e = *list.ListItems(i);
            if (!sameKey(e, tag, freeItem, 0))
                continue;
            const double held = count(e.SubItems(fre::ItemQuantity));
            keepRemoved(w, e, tracked);
            list.removeListItem(i);
            takeOffGrid(*w.grdItem, freeItem, held);
        }
    });
}

void Add_FreeItems_For_SalesAmount(SalesWindow& w, int tag) {
    quillora::guarded(kSalesFreeModule, QStringLiteral("Add_FreeItems_For_SalesAmount"), [&] {
        auto rs = gADOConnection.query(
            QStringLiteral("SELECT I.StockRequired, F.FreeItemCode, F.FreeItemQuantity, F.SalesAmount"
                           " FROM ITEMFREESALES F JOIN ITEM I ON I.ItemCode = F.FreeItemCode"
                           " WHERE F.EffectiveDateFrom <= ? AND F.EffectiveDateTo >= ? AND F.Blocked <> 1"
                           " ORDER BY F.SalesAmount DESC, F.FreeRefNo"),
            {w.salesDate, w.salesDate});
        while (!rs.eof() && rs.getDouble("SalesAmount") > w.itemTotal)
            rs.moveNext();
        if (rs.eof()) {
            // Below every step the bill earns nothing: what an earlier total earned comes off.
            QList<int> earned;
            for (int i = 1; i <= w.lvwFreeItemInfo->count(); ++i) {
                const auto& e = *w.lvwFreeItemInfo->ListItems(i);
                if (leadingNumber(e.Text()) == tag && leadingNumber(e.SubItems(fre::ItemRate)) == 0)
                    earned << int(leadingNumber(e.SubItems(fre::FreeItemCode)));
            }
            for (int item : earned)
                Removed_FreeItems_For_SalesAmount(w, item, tag);
            return;
        }
        const int freeItem = rs.getInt("FreeItemCode");
        Removed_FreeItems_For_SalesAmount(w, freeItem, tag);
        Is_SubQty(freeItem);
        const double quantity = gbooSubQty ? CONVERT_TO_SUBUOM(rs.getDouble("FreeItemQuantity"), gintSubQuantity)
                                           : rs.getDouble("FreeItemQuantity");
        if (gStockCheckingYN && rs.getInt("StockRequired") == 1)
            Add_FreeItems_WithStock(tag, freeItem, w, 0, quantity, 0);
        else
            Add_FreeItems_WithOutStock(tag, freeItem, w, 0, quantity, 0);
    });
}

} // namespace modSales
