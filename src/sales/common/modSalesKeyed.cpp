// What the open sales window already takes of an item's stock: per line and batch from the bill grid,
// per lot from the lot list, and what the edits of a reopened bill give back.
#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "sales/common/modSales.h"

#include <stdexcept>

namespace modSales {

using namespace Public_Dec;
using quillora::leadingNumber;

namespace {

const QString kSalesKeyedModule = QStringLiteral("modSales");

// A quantity cell in the unit stock is counted in: sub units for an item with a sub unit, where an
// empty or non-numeric cell is a failure rather than a silent 0.
double quantityOf(const QString& cell) {
    if (!gbooSubQty)
        return leadingNumber(cell);
    bool ok = false;
    const double value = cell.trimmed().toDouble(&ok);
    if (!ok)
        throw std::invalid_argument("not a quantity: '" + cell.toStdString() + "'");
    return CONVERT_TO_SUBUOM(value, gintSubQuantity);
}

// One row of the bill grid or the lot list, read the way the row tests need it.
struct KeyedRow {
    int index;
    double item, saleRate, group;
    QString batch, quantity, saved;
};

// The rows of the bill grid (`lineColumns`: batch, quantity, saved quantity columns) or of a lot list.
std::vector<KeyedRow> gridRows(const quillora::ui::FlexGrid& g, int savedColumn) {
    std::vector<KeyedRow> rows;
    for (int r = 1; r < g.Rows(); ++r)
        rows.push_back({r, leadingNumber(g.TextMatrix(r, col::ItemCode)), 0, 0, g.TextMatrix(r, col::BatchNo),
                        g.TextMatrix(r, col::Quantity), savedColumn < 0 ? QString() : g.TextMatrix(r, savedColumn)});
    return rows;
}

std::vector<KeyedRow> listRows(const quillora::ui::ListView& l) {
    std::vector<KeyedRow> rows;
    for (int r = 1; r <= l.count(); ++r) {
        const auto* it = l.ListItems(r);
        rows.push_back({r, leadingNumber(it->SubItems(dup::ItemCode)), leadingNumber(it->SubItems(dup::SaleRate)),
                        leadingNumber(it->SubItems(dup::GroupCode)), QString(), it->SubItems(dup::Quantity),
                        it->SubItems(dup::RestoredQty)});
    }
    return rows;
}

// Which row tests apply besides the item.
struct Tests {
    bool batch = false;        // the batch cell equals the batch (an empty batch matches blank cells)
    bool batchIfGiven = false; // the same, only when a batch is given
    bool saleRate = false;
    bool notEditedRow = false;
    bool notEditedGroup = false;
};

struct Key {
    int item;
    QString batch;
    double saleRate;
    short editedGroup;
    int editedRow;
};

bool matches(const KeyedRow& r, const Key& k, const Tests& t) {
    if (r.item != k.item)
        return false;
    const bool batchTest = t.batch || (t.batchIfGiven && !k.batch.trimmed().isEmpty());
    if (batchTest && r.batch.trimmed().toUpper() != k.batch.toUpper())
        return false;
    if (t.saleRate && r.saleRate != k.saleRate)
        return false;
    if (t.notEditedRow && r.index == k.editedRow)
        return false;
    if (t.notEditedGroup && r.group == k.editedGroup)
        return false;
    return true;
}

enum class Take { Quantity, Growth, Shrinkage };

double contribution(const KeyedRow& r, Take take) {
    const double current = quantityOf(r.quantity);
    if (take == Take::Quantity)
        return current;
    if (take == Take::Growth) {
        if (leadingNumber(r.saved) <= 0)
            return current;
        const double saved = quantityOf(r.saved);
        return current > saved ? current - saved : 0;
    }
    const double saved = leadingNumber(r.saved) > 0 ? quantityOf(r.saved) : 0;
    return current < saved ? saved - current : 0;
}

double sum(const std::vector<KeyedRow>& rows, const Key& k, const Tests& t, Take take,
           std::vector<int>* matched = nullptr) {
    double total = 0;
    for (const KeyedRow& r : rows)
        if (matches(r, k, t)) {
            const double c = contribution(r, take);
            total += c;
            if (matched && c > 0)
                matched->push_back(r.index);
        }
    return total;
}

} // namespace

double Get_FormQty(int itemCode, const SalesWindow& w, bool lineEdit, bool batchItem, const QString& batch,
                   bool anyRate, short editedGroup, double saleRate) {
    return quillora::guarded(kSalesKeyedModule, QStringLiteral("Get_FormQty"), [&] {
        const bool newBill = w.mode == QLatin1String("0");
        if (!newBill && w.mode != QLatin1String("1"))
            return 0.0;
        const bool batchKept = gBatchNumberYN && batchItem;
        const bool grid = !gPriceLookUpYN || batchKept;
        const Key key{itemCode, batch, saleRate, editedGroup, w.grdItem->Row()};
        Tests t;
        if (grid) {
            if (!gPriceLookUpYN) {
                t.batchIfGiven = batchKept;
                t.notEditedRow = lineEdit;
            } else if (newBill) {
                t.batch = true;
                t.notEditedRow = lineEdit;
            } else {
                t.batchIfGiven = true; // a reopened bill counts the edited line's growth too
            }
            return sum(gridRows(*w.grdItem, col::RestoredQty), key, t, newBill ? Take::Quantity : Take::Growth);
        }
        t.saleRate = !anyRate;
        t.notEditedGroup = lineEdit && (newBill || anyRate);
        return sum(listRows(*w.lvwDupItem), key, t, newBill ? Take::Quantity : Take::Growth);
    }, 0.0);
}

double Get_RemovedFormQty(int itemCode, SalesWindow& w, bool lineEdit, bool batchItem, const QString& batch,
                          bool anyRate, short editedGroup, double saleRate) {
    return quillora::guarded(kSalesKeyedModule, QStringLiteral("Get_RemovedFormQty"), [&] {
        if (w.mode == QLatin1String("0"))
            return 0.0;
        const bool batchKept = gBatchNumberYN && batchItem;
        const bool grid = !gPriceLookUpYN || batchKept;
        const Key key{itemCode, batch, saleRate, editedGroup, w.grdItem->Row()};
        double total = 0;
        Tests t;
        if (grid) {
            t.batch = batchKept;
            t.notEditedRow = lineEdit && !gPriceLookUpYN;
            std::vector<int> shrunk;
            total += sum(gridRows(*w.grdItem, col::RestoredQty), key, t, Take::Shrinkage, &shrunk);
            if (gPriceLookUpYN)
                for (int r : shrunk)
                    w.grdItem->setTextMatrix(r, col::Checked, QStringLiteral("1"));
            if (w.grdRemovedItems)
                total += sum(gridRows(*w.grdRemovedItems, -1), key, Tests{batchKept}, Take::Quantity);
        } else {
            t.saleRate = !anyRate;
            t.notEditedGroup = lineEdit && !gBatchNumberYN && anyRate;
            total += sum(listRows(*w.lvwDupItem), key, t, Take::Shrinkage);
            if (w.lvwRemovedDupItem)
                total += sum(listRows(*w.lvwRemovedDupItem), key, Tests{false, false, !anyRate}, Take::Quantity);
        }
        return total;
    }, 0.0);
}

namespace {

// The lot rows a lot key selects: the purchase number when a batch (lot number) is given, the
// lot's rate where the key names it, the line group and the sale rate when given.
bool lotMatches(const quillora::ui::ListItem& it, int itemCode, const QString& lotNo, double rate, short group,
                double saleRate) {
    if (rate < 0 || leadingNumber(it.SubItems(dup::ItemCode)) != itemCode)
        return false;
    const bool lotGiven = !lotNo.trimmed().isEmpty(), groupGiven = group > 0, saleGiven = saleRate > 0;
    const bool rateCompared = lotGiven ? (groupGiven || saleGiven) : (groupGiven && saleGiven);
    if (lotGiven && it.SubItems(dup::PurchaseNo).trimmed() != lotNo)
        return false;
    if (rateCompared && leadingNumber(it.SubItems(dup::PurchasePrice)) != rate)
        return false;
    if (groupGiven && leadingNumber(it.SubItems(dup::GroupCode)) != group)
        return false;
    if (saleGiven && leadingNumber(it.SubItems(dup::SaleRate)) != saleRate)
        return false;
    return true;
}

} // namespace

double Get_LvwDupQty(const SalesWindow& w, const QString& kind, int row) {
    return quillora::guarded(kSalesKeyedModule, QStringLiteral("Get_LvwDupQty"), [&] {
        if (kind != QLatin1String("DUP") && kind != QLatin1String("REMOVED"))
            throw std::invalid_argument("unknown lot list: " + kind.toStdString());
        const bool newBill = w.mode == QLatin1String("0");
        if (!newBill && w.mode != QLatin1String("1"))
            return 0.0;
        const quillora::ui::ListView* list = kind == QLatin1String("DUP") ? w.lvwDupItem : w.lvwRemovedDupItem;
        if (!list || row < 1 || row > list->count())
            return 0.0;
        const auto* it = list->ListItems(row);
        if (kind == QLatin1String("REMOVED"))
            return quantityOf(it->SubItems(dup::RestoredQty));
        const double current = quantityOf(it->SubItems(dup::Quantity));
        if (newBill)
            return current;
        const double saved = quantityOf(it->SubItems(dup::RestoredQty));
        return current > saved ? current - saved : 0.0;
    }, 0.0);
}

double Get_Removed_Qty(const SalesWindow& w, int itemCode, const QString& lotNo, double rate, short group,
                       double saleRate) {
    return quillora::guarded(kSalesKeyedModule, QStringLiteral("Get_Removed_Qty"), [&] {
        double total = 0;
        for (int r = 1; r <= w.lvwDupItem->count(); ++r) {
            const auto* it = w.lvwDupItem->ListItems(r);
            if (!lotMatches(*it, itemCode, lotNo, rate, group, saleRate))
                continue;
            const double saved = quantityOf(it->SubItems(dup::RestoredQty));
            const double current = quantityOf(it->SubItems(dup::Quantity));
            if (saved > 0 && saved > current)
                total += saved - current;
        }
        if (w.lvwRemovedDupItem)
            for (int r = 1; r <= w.lvwRemovedDupItem->count(); ++r)
                if (lotMatches(*w.lvwRemovedDupItem->ListItems(r), itemCode, lotNo, rate, group, saleRate))
                    total += Get_LvwDupQty(w, QStringLiteral("REMOVED"), r);
        return total;
    }, 0.0);
}

double Get_FormStock(const SalesWindow& w, int itemCode, const QString& lotNo, double rate, short group,
                     double saleRate) {
    return quillora::guarded(kSalesKeyedModule, QStringLiteral("Get_FormStock"), [&] {
        const bool newBill = w.mode == QLatin1String("0");
        if (!newBill && w.mode != QLatin1String("1"))
            return 0.0;
        double total = 0;
        for (int r = 1; r <= w.lvwDupItem->count(); ++r)
            if (lotMatches(*w.lvwDupItem->ListItems(r), itemCode, lotNo, rate, group, saleRate))
                total += Get_LvwDupQty(w, QStringLiteral("DUP"), r);
        if (!newBill)
            total -= Get_Removed_Qty(w, itemCode, lotNo, rate, group, saleRate);
        return total;
    }, 0.0);
}

void Remove_lvwDupItems(quillora::ui::ListView& lots, int itemCode, double saleRate, int itemType, short group) {
    quillora::guarded(kSalesKeyedModule, QStringLiteral("Remove_lvwDupItems"), [&] {
        for (int r = lots.count(); r >= 1; --r) {
            const auto* it = lots.ListItems(r);
            if (leadingNumber(it->SubItems(dup::ItemCode)) == itemCode &&
                leadingNumber(it->SubItems(dup::SaleRate)) == saleRate &&
                leadingNumber(it->SubItems(dup::ItemType)) == itemType &&
                (gIncludeItemYN || leadingNumber(it->SubItems(dup::GroupCode)) == group))
                lots.removeListItem(r);
        }
    });
}

} // namespace modSales
