// The lot allocation of a sales line: the item's lots read oldest first, what the open window already
// takes of each, the plan of the line over them, and the booking of the plan into the window's grid
// line, lot rows and godown rows, all or nothing.
#include "sales/common/modLotAllocation.h"

#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/SerialStock.h"
#include "sales/common/modSales.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

namespace modLotAllocation {

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
using quillora::ui::FlexGrid;
using quillora::ui::ListItem;
using quillora::ui::ListView;

namespace {

// Sub-items of the lot rows and the godown rows.
namespace lotcol {
constexpr int ItemCode = 1, PurchaseNo = 2, PurchasePrice = 3, Quantity = 4, GroupCode = 5, AddMethod = 6,
              Restored = 7, SaleRate = 8, Godown = 9, Supplier = 11, PurchaseYear = 12, ItemType = 13,
              PurchaseItemType = 14, ActualRate = 15, ArrivedRate = 16, BatchNo = 18, Expiry = 19;
}
namespace godcol {
constexpr int ItemCode = 1, Godown = 2, Quantity = 3, BatchNo = 4, SaleRate = 5, Fixed = 6, GroupCode = 7,
              PurchaseNo = 8, PurchasePrice = 9, Supplier = 10, PurchaseYear = 11, ItemType = 12,
              PurchaseItemType = 13, Stock = 14;
}

const QString kLotAllocationMoney = QStringLiteral("0.00");

QString lotPlain(double v) { return QString::number(v, 'g', 15); }

// Quantities are whole sub units or decimals of a few places: settle float noise so that a lot that
// covers the rest exactly is seen to.
double lotSettle(double v) { return std::round(v * 1e6) / 1e6; }

bool sameText(const QString& a, const QString& b) {
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// 0 (or an empty cell) on either side matches anything: rows made without that detail.
bool sameOrUnset(const QString& cell, double value) {
    const double v = leadingNumber(cell);
    return v == 0 || value == 0 || v == value;
}

// A sub-item of a row; empty where the list has no such column (the removed lines keep fewer).
QString lotSub(const ListItem& it, int index) {
    return index < it.treeWidget()->columnCount() ? it.SubItems(index) : QString();
}

bool rowHoldsLot(const ListItem& it, int itemCode, const Lot& lot) {
    return leadingNumber(lotSub(it, lotcol::ItemCode)) == itemCode &&
           lotSub(it, lotcol::PurchaseNo).trimmed() == lot.purchaseNo.trimmed() &&
           leadingNumber(lotSub(it, lotcol::PurchasePrice)) == lot.purchaseRate &&
           sameOrUnset(lotSub(it, lotcol::Godown), lot.godown) &&
           sameOrUnset(lotSub(it, lotcol::PurchaseYear), lot.finYear) &&
           sameOrUnset(lotSub(it, lotcol::PurchaseItemType), lot.itemType) &&
           sameText(lotSub(it, lotcol::BatchNo), lot.batch);
}

// One grid or list as it was, to be put back.
struct GridCopy {
    FlexGrid* grid;
    int rows, cols, row;
    std::vector<QString> cells;
};
struct ListCopy {
    ListView* list;
    std::vector<QStringList> rows; // text, then the sub-items
    std::vector<bool> checked;
};

GridCopy copyOf(FlexGrid* g) {
    GridCopy c{g, g->Rows(), g->Cols(), g->Row(), {}};
    for (int r = 0; r < c.rows; ++r)
        for (int k = 0; k < c.cols; ++k)
            c.cells.push_back(g->TextMatrix(r, k));
    return c;
}

void putBack(const GridCopy& c) {
    c.grid->setRows(c.rows);
    c.grid->setCols(c.cols);
    for (int r = 0, i = 0; r < c.rows; ++r)
        for (int k = 0; k < c.cols; ++k, ++i)
            c.grid->setTextMatrix(r, k, c.cells[i]);
    c.grid->setRow(c.row);
}

ListCopy copyOf(ListView* l) {
    ListCopy c{l, {}, {}};
    const int columns = l->columnCount();
    for (int r = 1; r <= l->count(); ++r) {
        const auto* it = l->ListItems(r);
        QStringList row{it->Text()};
        for (int s = 1; s < columns; ++s)
            row << it->SubItems(s);
        c.rows.push_back(row);
        c.checked.push_back(it->Checked());
    }
    return c;
}

void putBack(const ListCopy& c) {
    c.list->Clear();
    for (size_t r = 0; r < c.rows.size(); ++r) {
        auto* it = c.list->addListItem(c.rows[r].front());
        for (int s = 1; s < c.rows[r].size(); ++s)
            if (!c.rows[r][s].isEmpty())
                it->setSubItems(s, c.rows[r][s]);
        if (c.list->Checkboxes())
            it->setChecked(c.checked[r]);
    }
}

} // namespace

double Lot_Price(const Lot& lot, short priceMode) {
    return priceMode == DealerPrice ? lot.dealerPrice : priceMode == MRPPrice ? lot.mrpPrice : lot.saleRate;
}

bool Older(const Lot& a, const Lot& b) {
    if (a.purchaseDate != b.purchaseDate)
        return a.purchaseDate < b.purchaseDate;
    bool na = false, nb = false;
    const double va = a.purchaseNo.trimmed().toDouble(&na), vb = b.purchaseNo.trimmed().toDouble(&nb);
    if (na && nb && va != vb)
        return va < vb;
    if (const int c = a.purchaseNo.trimmed().compare(b.purchaseNo.trimmed(), Qt::CaseInsensitive); !(na && nb) && c)
        return c < 0;
    if (a.finYear != b.finYear)
        return a.finYear < b.finYear;
    if (a.godown != b.godown)
        return a.godown < b.godown;
    if (a.purchaseRate != b.purchaseRate)
        return a.purchaseRate < b.purchaseRate;
    if (a.itemType != b.itemType)
        return a.itemType < b.itemType;
    return a.batch.compare(b.batch, Qt::CaseInsensitive) < 0;
}

std::vector<Lot> Sellable_Batches(std::vector<Lot> lots, const QDate& day, bool byExpiry) {
    if (!byExpiry)
        return lots;
    std::erase_if(lots, [&](const Lot& l) { return !l.expiry.isValid() || l.expiry <= day; });
    std::stable_sort(lots.begin(), lots.end(), [](const Lot& a, const Lot& b) { return a.expiry < b.expiry; });
    return lots;
}

bool Same_Lot(const Lot& a, const Lot& b) {
    return a.purchaseNo.trimmed() == b.purchaseNo.trimmed() && a.finYear == b.finYear && a.godown == b.godown &&
           a.purchaseRate == b.purchaseRate && a.itemType == b.itemType && sameText(a.batch, b.batch);
}

std::vector<Lot> Read_Lots(const LotFilter& f) {
    modSales::StockQuery q{
        QStringLiteral("SELECT PurchaseNo, FinYearCode, PurchaseDate, GodownCode, ItemRate, SaleRate, DealerPrice,"
                       " MRPPrice, ItemType, BatchNo, ExpiryDate, Supplier, Stock, SuppName, SupplierInvoiceNo,"
                       " PriceListCode, DiscountCode FROM VW_PurchaseStock WHERE ItemCode = ? AND BranchCode = ?"),
        {f.itemCode, gBranchCode}};
    const auto andIf = [&](bool given, const char* condition, const QVariant& value) {
        if (given) {
            q.sql += QLatin1String(" AND ") + QLatin1String(condition);
            q.params << value;
        }
    };
    andIf(f.godown > 0, "GodownCode = ?", f.godown);
    andIf(!f.batch.trimmed().isEmpty(), "BatchNo = ?", f.batch.trimmed());
    andIf(f.supplier > 0, "Supplier = ?", f.supplier);
    andIf(!f.purchaseNo.trimmed().isEmpty(), "PurchaseNo = ?", f.purchaseNo.trimmed());
    if (!f.itemTypes.trimmed().isEmpty())
        modSales::AndInList(q, QStringLiteral("ItemType"), f.itemTypes, true);
    std::vector<Lot> lots;
    for (auto rs = q.open(); !rs.eof(); rs.moveNext())
        lots.push_back({rs.getString("PurchaseNo"), rs.getInt("FinYearCode"), rs.getDate("PurchaseDate"),
                        rs.getInt("GodownCode"), rs.getDouble("ItemRate"), rs.getDouble("SaleRate"),
                        rs.getDouble("DealerPrice"), rs.getDouble("MRPPrice"), rs.getInt("ItemType"),
                        rs.getString("BatchNo"), rs.getDate("ExpiryDate"), rs.getInt("Supplier"), rs.getDouble("Stock"),
                        rs.getString("SuppName"), rs.getString("SupplierInvoiceNo"), rs.getInt("PriceListCode"),
                        rs.getInt("DiscountCode")});
    std::sort(lots.begin(), lots.end(), Older);
    // Two godown rows of one purchase line in one godown are one lot.
    std::vector<Lot> merged;
    for (const Lot& l : lots) {
        if (!merged.empty() && Same_Lot(merged.back(), l))
            merged.back().stock += l.stock;
        else
            merged.push_back(l);
    }
    return merged;
}

QString Shown_Quantity(double count) {
    if (!gbooSubQty)
        return formatNumber(count, gstrQtyFormat);
    QString text = QStringLiteral("0.") + QString::number(count, 'f', 0);
    return formatNumber(modSales::CONVERT_TO_UOM(text, gintSubQuantity), gstrQtyFormat);
}

double Counted(const QString& text) {
    const double v = leadingNumber(text);
    return gbooSubQty ? modSales::CONVERT_TO_SUBUOM(v, gintSubQuantity) : v;
}

double Get_FormQtyGodown(const modSales::SalesWindow& w, int itemCode, const Lot& lot, short skipGroup) {
    const bool reopened = w.mode == QLatin1String("1");
    double taken = 0;
    for (int r = 1; r <= w.lvwDupItem->count(); ++r) {
        const auto& it = *w.lvwDupItem->ListItems(r);
        if (!rowHoldsLot(it, itemCode, lot))
            continue;
        const double saved = reopened ? Counted(it.SubItems(lotcol::Restored)) : 0;
        // The line being rewritten gives back what the saved bill held of the lot, and takes nothing.
        if (skipGroup > 0 && leadingNumber(it.SubItems(lotcol::GroupCode)) == skipGroup)
            taken -= saved;
        else
            taken += Counted(it.SubItems(lotcol::Quantity)) - saved;
    }
    if (reopened && w.lvwRemovedDupItem)
        for (int r = 1; r <= w.lvwRemovedDupItem->count(); ++r) {
            const auto& it = *w.lvwRemovedDupItem->ListItems(r);
            if (rowHoldsLot(it, itemCode, lot))
                taken -= Counted(it.SubItems(lotcol::Restored));
        }
    return lotSettle(taken);
}

std::vector<LotOffer> Lot_Offers(const modSales::SalesWindow& w, const LotFilter& filter, short skipGroup) {
    std::vector<LotOffer> offers;
    for (const Lot& lot : Read_Lots(filter)) {
        double entry = 0;
        for (int r = 1; r <= w.lvwDupItem->count(); ++r)
            if (const auto& it = *w.lvwDupItem->ListItems(r); rowHoldsLot(it, filter.itemCode, lot))
                entry += Counted(it.SubItems(lotcol::Quantity));
        const double balance = lotSettle(lot.stock - Get_FormQtyGodown(w, filter.itemCode, lot, skipGroup));
        if (lot.stock > 0 || balance > 0)
            offers.push_back({lot, lotSettle(entry), balance});
    }
    return offers;
}

std::vector<OfferGroup> Group_Offers(const std::vector<LotOffer>& offers,
                                     const std::function<bool(const Lot&, const Lot&)>& same) {
    std::vector<OfferGroup> out;
    for (const auto& o : offers) {
        auto it = std::find_if(out.begin(), out.end(), [&](const OfferGroup& g) { return same(g.lots.front(), o.lot); });
        if (it == out.end()) {
            out.push_back({{o.lot}, o.balance});
        } else {
            it->lots.push_back(o.lot);
            it->balance = lotSettle(it->balance + o.balance);
        }
    }
    std::erase_if(out, [](const OfferGroup& g) { return g.balance <= 0; });
    return out;
}

void FillMultiple_GodownAdd(FlexGrid& grid, const QString& quantity, double stock, int godownCode,
                            const QString& godownId, const QString& godownName) {
    const int r = grid.Rows();
    grid.setRows(r + 1);
    grid.setRow(r);
    grid.setTextMatrix(r, 0, QString::number(r));
    grid.setTextMatrix(r, 1, QString::number(gDefaultGodownCode >= 1 ? gDefaultGodownCode : godownCode));
    grid.setTextMatrix(r, 2, godownId);
    grid.setTextMatrix(r, 3, godownName);
    grid.setTextMatrix(r, 4, lotPlain(stock));
    grid.setTextMatrix(r, 5, quantity);
}

void Fit_Shares(std::vector<GodownShare>& shares, double quantity) {
    double total = 0;
    for (const auto& s : shares)
        total = lotSettle(total + s.quantity);
    for (auto it = shares.rbegin(); it != shares.rend() && total > quantity; ++it) {
        const double cut = std::min(it->quantity, lotSettle(total - quantity));
        it->quantity = lotSettle(it->quantity - cut);
        total = lotSettle(total - cut);
    }
    std::erase_if(shares, [](const GodownShare& s) { return s.quantity <= 0; });
    if (total < quantity && !shares.empty())
        shares.back().quantity = lotSettle(shares.back().quantity + quantity - total);
}

void Serial_DupItemsAdd(PlannedLine& line, const Lot& lot, double unit) {
    line.quantity = lotSettle(line.quantity + unit);
    for (Portion& p : line.portions)
        if (Same_Lot(p.lot, lot)) {
            p.quantity = lotSettle(p.quantity + unit);
            return;
        }
    line.portions.push_back({lot, unit});
}

Plan Plan_Allocation(const Request& request, const std::vector<Lot>& lots,
                     const std::function<double(const Lot&)>& taken) {
    Plan plan;
    std::map<size_t, double> drawn; // by lot index, over the shares of this line
    const auto lineFor = [&](double rate, const Lot& lot) -> PlannedLine& {
        for (auto& l : plan.lines)
            if (!request.linePerLot && (request.oneLine || l.rate == rate) &&
                (!request.linePerBatch || sameText(l.portions.front().lot.batch, lot.batch)))
                return l;
        plan.lines.push_back({rate, 0, {}});
        return plan.lines.back();
    };
    const auto book = [&](const Lot& lot, double part, bool more) {
        const double price = Lot_Price(lot, request.priceMode);
        // What goes beyond stock joins the lot's own portion.
        if (more)
            for (auto& l : plan.lines)
                for (auto& p : l.portions)
                    if (Same_Lot(p.lot, lot) && !lot.purchaseNo.isEmpty()) {
                        p.quantity = lotSettle(p.quantity + part);
                        l.quantity = lotSettle(l.quantity + part);
                        plan.allocated = lotSettle(plan.allocated + part);
                        return;
                    }
        const double rate = request.atPurchaseRate && !lot.purchaseNo.isEmpty() ? lot.purchaseRate
                            : request.oneLine || price <= 0                   ? request.lineRate
                                                                              : price;
        PlannedLine& l = lineFor(rate, lot);
        l.portions.push_back({lot, part});
        l.quantity = lotSettle(l.quantity + part);
        plan.allocated = lotSettle(plan.allocated + part);
    };
    for (const GodownShare& share : request.shares) {
        plan.asked = lotSettle(plan.asked + share.quantity);
        double wanted = lotSettle(share.quantity);
        std::optional<size_t> last, newest;
        for (size_t i = 0; i < lots.size() && wanted > 0; ++i) {
            const Lot& lot = lots[i];
            if ((share.godown > 0 && lot.godown != share.godown) ||
                (request.onlyPrice > 0 && Lot_Price(lot, request.priceMode) != request.onlyPrice))
                continue;
            newest = i;
            const double offers = lotSettle(lot.stock - taken(lot) - drawn[i]);
            if (offers <= 0)
                continue;
            const double part = std::min(offers, wanted);
            drawn[i] = lotSettle(drawn[i] + part);
            wanted = lotSettle(wanted - part);
            last = i;
            book(lot, part, false);
        }
        if (wanted <= 0 || !request.negativeStock)
            continue;
        // The loop saw every lot, so `newest` is the last one the share could draw on.
        if (last || newest) {
            book(lots[last ? *last : *newest], wanted, true);
        } else {
            Lot none;
            none.godown = share.godown;
            book(none, wanted, true);
        }
    }
    return plan;
}

void Add_LvwDup_Godown(ListView& lvwDupItem, const LineDetails& d, const Lot& lot, double quantity, short group,
                       double saleRate) {
    for (int r = lvwDupItem.count(); r >= 1; --r) {
        auto& it = *lvwDupItem.ListItems(r);
        if (leadingNumber(it.SubItems(lotcol::GroupCode)) == group &&
            leadingNumber(it.SubItems(lotcol::Godown)) == lot.godown &&
            leadingNumber(it.SubItems(lotcol::ItemType)) == d.itemType &&
            leadingNumber(it.SubItems(lotcol::PurchaseItemType)) == lot.itemType && rowHoldsLot(it, d.itemCode, lot)) {
            it.setSubItems(lotcol::Quantity, Shown_Quantity(Counted(it.SubItems(lotcol::Quantity)) + quantity));
            return;
        }
    }
    auto* it = lvwDupItem.addListItem(QString::number(lvwDupItem.count() + 1));
    it->setSubItems(lotcol::ItemCode, QString::number(d.itemCode));
    it->setSubItems(lotcol::PurchaseNo, lot.purchaseNo);
    it->setSubItems(lotcol::PurchasePrice, formatNumber(lot.purchaseRate, kLotAllocationMoney));
    it->setSubItems(lotcol::Quantity, Shown_Quantity(quantity));
    it->setSubItems(lotcol::GroupCode, QString::number(group));
    it->setSubItems(lotcol::AddMethod, QStringLiteral("1"));
    it->setSubItems(lotcol::Restored, QStringLiteral("0"));
    it->setSubItems(lotcol::SaleRate, lotPlain(saleRate));
    it->setSubItems(lotcol::Godown, QString::number(lot.godown));
    it->setSubItems(lotcol::Supplier, QString::number(lot.supplier));
    it->setSubItems(lotcol::PurchaseYear, QString::number(lot.finYear));
    it->setSubItems(lotcol::ItemType, QString::number(d.itemType));
    it->setSubItems(lotcol::PurchaseItemType, QString::number(lot.itemType));
    it->setSubItems(lotcol::ActualRate, QStringLiteral("0"));
    it->setSubItems(lotcol::ArrivedRate, QStringLiteral("0"));
    it->setSubItems(lotcol::BatchNo, lot.batch.trimmed());
    // A lot row carries its lot's expiry, or the line's when the lot keeps none.
    const QDate expiry = lot.expiry.isValid() ? lot.expiry : d.expiry;
    it->setSubItems(lotcol::Expiry, modSales::Lot_ExpiryText(expiry));
}

namespace {

void addGodownRow(ListView& list, const LineDetails& d, const Lot& lot, const QString& batch, double quantity,
                  short group, double saleRate) {
    for (int r = list.count(); r >= 1; --r) {
        auto& it = *list.ListItems(r);
        if (leadingNumber(it.SubItems(godcol::ItemCode)) == d.itemCode &&
            leadingNumber(it.SubItems(godcol::GroupCode)) == group &&
            leadingNumber(it.SubItems(godcol::Godown)) == lot.godown &&
            it.SubItems(godcol::PurchaseNo).trimmed() == lot.purchaseNo.trimmed() &&
            leadingNumber(it.SubItems(godcol::PurchasePrice)) == lot.purchaseRate &&
            leadingNumber(it.SubItems(godcol::ItemType)) == d.itemType &&
            leadingNumber(it.SubItems(godcol::PurchaseItemType)) == lot.itemType &&
            sameText(it.SubItems(godcol::BatchNo), batch)) {
            it.setSubItems(godcol::Quantity, Shown_Quantity(Counted(it.SubItems(godcol::Quantity)) + quantity));
            return;
        }
    }
    auto* it = list.addListItem(QString::number(list.count() + 1));
    it->setSubItems(godcol::ItemCode, QString::number(d.itemCode));
    it->setSubItems(godcol::Godown, QString::number(lot.godown));
    it->setSubItems(godcol::Quantity, Shown_Quantity(quantity));
    it->setSubItems(godcol::BatchNo, batch.trimmed());
    it->setSubItems(godcol::SaleRate, lotPlain(saleRate));
    it->setSubItems(godcol::Fixed, QStringLiteral("0"));
    it->setSubItems(godcol::GroupCode, QString::number(group));
    it->setSubItems(godcol::PurchaseNo, lot.purchaseNo);
    it->setSubItems(godcol::PurchasePrice, formatNumber(lot.purchaseRate, kLotAllocationMoney));
    it->setSubItems(godcol::Supplier, QString::number(lot.supplier));
    it->setSubItems(godcol::PurchaseYear, QString::number(lot.finYear));
    it->setSubItems(godcol::ItemType, QString::number(d.itemType));
    it->setSubItems(godcol::PurchaseItemType, QString::number(lot.itemType));
    it->setSubItems(godcol::Stock, lotPlain(d.stockShown));
}

} // namespace

void Add_Godown_Items_WithPurchasePrice(ListView& lvwGodownItems, const LineDetails& d, const Lot& lot,
                                        double quantity, short group, double saleRate) {
    addGodownRow(lvwGodownItems, d, lot, lot.batch, quantity, group, saleRate);
}

void Add_Godown_Items_New(ListView& lvwGodownItems, const LineDetails& d, int godown, double quantity, short group,
                          double saleRate) {
    Lot none;
    none.godown = godown;
    addGodownRow(lvwGodownItems, d, none, d.batch, quantity, group, saleRate);
}

void Remove_LineRows(ListView& lvwDupItem, ListView& lvwGodownItems, int itemCode, short group) {
    for (int r = lvwDupItem.count(); r >= 1; --r) {
        const auto& it = *lvwDupItem.ListItems(r);
        if (leadingNumber(it.SubItems(lotcol::ItemCode)) == itemCode &&
            leadingNumber(it.SubItems(lotcol::GroupCode)) == group)
            lvwDupItem.removeListItem(r);
    }
    for (int r = lvwGodownItems.count(); r >= 1; --r) {
        const auto& it = *lvwGodownItems.ListItems(r);
        if (leadingNumber(it.SubItems(godcol::ItemCode)) == itemCode &&
            leadingNumber(it.SubItems(godcol::GroupCode)) == group)
            lvwGodownItems.removeListItem(r);
    }
}

std::vector<GodownShare> Line_GodownShares(const ListView& lvwGodownItems, int itemCode, short group) {
    std::vector<GodownShare> shares;
    for (int r = 1; r <= lvwGodownItems.count(); ++r) {
        const auto& it = *lvwGodownItems.ListItems(r);
        if (leadingNumber(it.SubItems(godcol::ItemCode)) != itemCode ||
            leadingNumber(it.SubItems(godcol::GroupCode)) != group)
            continue;
        const int godown = int(leadingNumber(it.SubItems(godcol::Godown)));
        const double quantity = Counted(it.SubItems(godcol::Quantity));
        auto s = std::find_if(shares.begin(), shares.end(), [&](const GodownShare& g) { return g.godown == godown; });
        if (s == shares.end())
            shares.push_back({godown, quantity});
        else
            s->quantity = lotSettle(s->quantity + quantity);
    }
    return shares;
}

void Give_Back_LineRows(const ListView& lvwDupItem, ListView& lvwRemovedDupItem, int itemCode, short group) {
    const int columns = std::min(lvwDupItem.columnCount(), lvwRemovedDupItem.columnCount());
    for (int r = 1; r <= lvwDupItem.count(); ++r) {
        const auto& it = *lvwDupItem.ListItems(r);
        if (leadingNumber(it.SubItems(lotcol::ItemCode)) != itemCode ||
            leadingNumber(it.SubItems(lotcol::GroupCode)) != group || Counted(it.SubItems(lotcol::Restored)) <= 0)
            continue;
        auto* copy = lvwRemovedDupItem.addListItem(QString::number(lvwRemovedDupItem.count() + 1));
        for (int s = 1; s < columns; ++s)
            copy->setSubItems(s, it.SubItems(s));
    }
}

SerialPlan Plan_Serials(ListView& lvwItemDetails, int itemCode, double rate, const QString& tag,
                        const std::vector<Lot>& lots, double unit) {
    namespace serials = quillora::serials;
    SerialPlan out;
    PlannedLine planned;
    planned.rate = rate;
    for (int i = 1; i <= lvwItemDetails.count(); ++i) {
        auto* row = lvwItemDetails.ListItems(i);
        if (leadingNumber(row->SubItems(serials::ItemCode)) != itemCode || row->Tag().trimmed() != tag.trimmed() ||
            leadingNumber(row->SubItems(serials::LineRate)) != rate)
            continue;
        const auto sub = [&](int s) { return row->SubItems(s).trimmed(); };
        const int year = int(leadingNumber(sub(serials::PurchaseYear)));
        const auto lot = std::find_if(lots.begin(), lots.end(), [&](const Lot& l) {
            return l.purchaseNo.trimmed() == sub(serials::PurchaseNo) && (year <= 0 || l.finYear == year) &&
                   l.godown == int(leadingNumber(sub(serials::GodownCode))) &&
                   formatNumber(l.purchaseRate, kLotAllocationMoney) ==
                       formatNumber(leadingNumber(sub(serials::PurchaseRate)), kLotAllocationMoney);
        });
        if (lot == lots.end()) {
            out.missing = sub(serials::SerialNumber);
            out.rows.clear();
            return out;
        }
        Serial_DupItemsAdd(planned, *lot, unit);
        out.rows.push_back(row);
    }
    if (out.rows.empty())
        return out;
    out.plan.asked = out.plan.allocated = planned.quantity;
    out.plan.lines.push_back(planned);
    return out;
}

void Book_Plan(const modSales::SalesWindow& w, ListView& lvwGodownItems, const Plan& plan, const LineDetails& d,
               const LineWriter& write, const Touched& touched) {
    std::vector<GridCopy> grids;
    std::vector<ListCopy> lists;
    for (FlexGrid* g : touched.grids)
        grids.push_back(copyOf(g));
    for (ListView* l : touched.lists)
        lists.push_back(copyOf(l));
    try {
        for (const PlannedLine& line : plan.lines) {
            const short group = write(line);
            if (group <= 0)
                throw std::runtime_error("the line was given no group code");
            // The writer may have read another item's units (free items): the rows are the sold item's.
            Is_SubQty(d.itemCode);
            for (const Portion& p : line.portions) {
                if (p.lot.purchaseNo.trimmed().isEmpty()) {
                    // A share no lot supplies leaves its godown, or the branch's default one.
                    Add_Godown_Items_New(lvwGodownItems, d, p.lot.godown > 0 ? p.lot.godown : gDefaultGodownCode,
                                         p.quantity, group, line.rate);
                    continue;
                }
                Add_LvwDup_Godown(*w.lvwDupItem, d, p.lot, p.quantity, group, line.rate);
                Add_Godown_Items_WithPurchasePrice(lvwGodownItems, d, p.lot, p.quantity, group, line.rate);
            }
        }
    } catch (...) {
        for (const GridCopy& c : grids)
            putBack(c);
        for (const ListCopy& c : lists)
            putBack(c);
        Is_SubQty(d.itemCode);
        throw;
    }
}

} // namespace modLotAllocation
