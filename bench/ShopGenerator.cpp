#include "ShopGenerator.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <random>
#include <vector>

namespace quillora::bench {

using db::Connection;
using db::Params;

ShopSize ShopSize::scaled(double factor) {
    const auto at = [factor](int full, int least) { return std::max(least, int(full * factor)); };
    ShopSize full;
    return {at(full.items, 30), at(full.customers, 5), at(full.suppliers, 3), at(full.purchaseLines, 120),
            at(full.salesLines, 400)};
}

QDate yearStart(int finYear) {
    return QDate(2023 + finYear, 4, 1);
}

namespace {

constexpr int kBranches = 2;
constexpr int kFirstCustomer = 4000001;
constexpr int kFirstSupplier = 5000001;

// Rows of one table gathered into multi-row INSERT statements: one prepared statement for full
// batches, so both engines take thousands of rows per round trip.
class Rows {
public:
    Rows(Connection& c, const char* table, QStringList columns) : m_c(c), m_table(QLatin1String(table)),
        m_columns(std::move(columns)) {
        m_batch = std::max(1, 8000 / int(m_columns.size()));
    }
    Rows(const Rows&) = delete;

    void add(Params row) {
        Q_ASSERT(row.size() == m_columns.size());
        m_pending += row;
        if (++m_count == m_batch)
            flush();
    }
    void flush() {
        if (m_count == 0)
            return;
        const QString one = QLatin1Char('(') + QStringList(m_columns.size(), QStringLiteral("?")).join(',') +
                            QLatin1Char(')');
        m_c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
                        .arg(m_table, m_columns.join(','), QStringList(m_count, one).join(',')),
                    m_pending);
        m_pending.clear();
        m_count = 0;
    }

private:
    Connection& m_c;
    QString m_table;
    QStringList m_columns;
    Params m_pending;
    int m_count = 0;
    int m_batch = 1;
};

struct Item {
    int code;
    int subQuantity;  // 1 when the item has no sub unit
    int batchSerial;  // 0 none, 1 batch, 2 serial
    double purchaseRate;
};

// The part of a lot that lies in one godown, with what is left of it.
struct LotPart {
    QString purchaseNo;
    int finYear, branch, item, itemType, godown, supplier;
    double rate, saleRate;
    QString batch;
    QDate expiry;
    double left;
    int serialsSold = 0;
};

class Shop {
public:
    Shop(Connection& c, const ShopSize& size, unsigned seed)
        : m_c(c), m_size(size), m_rnd(seed),
          m_purchase(c, "PURCHASE", {"PurchaseNo", "PurchaseDate", "Supplier", "SupplierInvoiceNo",
                                     "SupplierInvoiceDate", "PurchaseType", "SortPurchaseNo", "BranchCode",
                                     "FinYearCode", "PurchaseEntryType", "NetAmount"}),
          m_purchaseItems(c, "PURCHASEITEMS", {"PurchaseNo", "PurchaseDate", "ItemCode", "BatchNo", "ExpiryDate",
                                               "ItemQuantity", "ItemRate", "SaleRate", "MRPPrice", "DealerPrice",
                                               "TaxCode", "TaxPercentage", "ItemValue", "ItemType", "Supplier",
                                               "SerialNo", "BranchCode", "FinYearCode", "ItemFormatQuantity"}),
          m_purchaseGodown(c, "PURCHASEITEMSGODOWN", {"PurchaseNo", "ItemCode", "GodownCode", "ItemQuantity",
                                                      "BatchNo", "ItemRate", "FinYearCode", "BranchCode", "Supplier",
                                                      "ItemType"}),
          m_purchaseSerials(c, "PURCHASEITEMSDETAILS", {"PurchaseNo", "ItemCode", "SerialNumber", "GodownCode",
                                                        "PurchaseRate", "BranchCode", "FinYearCode"}),
          m_sales(c, "SALES", {"SalesNo", "SalesDate", "Customer", "CustomerDisplayName", "SalesType",
                               "SortSalesNo", "SalesEntryType", "SalesTypeCode", "BranchCode", "FinYearCode",
                               "NetAmount"}),
          m_salesItems(c, "SALESITEMS", {"SalesNo", "SalesDate", "ItemCode", "BatchNo", "ExpiryDate",
                                         "ItemQuantity", "ItemRate", "ItemValue", "UserCode", "SerialNo",
                                         "PurchaseNo", "PurchaseFinYearCode", "PurchasePrice", "Supplier",
                                         "GodownCode", "ItemType", "PurchaseItemType", "ItemStockEffect",
                                         "FinYearCode", "BranchCode", "ItemFormatQuantity"}),
          m_salesGodown(c, "SALESITEMSGODOWN", {"SalesNo", "ItemCode", "GodownCode", "ItemQuantity", "BatchNo",
                                                "ItemRate", "FinYearCode", "BranchCode", "PurchaseNo",
                                                "PurchasePrice", "Supplier", "PurchaseFinYearCode", "ItemType",
                                                "PurchaseItemType", "ItemStockEffect"}),
          m_salesSerials(c, "SALESITEMSDETAILS", {"SalesNo", "ItemCode", "SerialNumber", "GodownCode", "ItemRate",
                                                  "PurchaseNo", "PurchaseRate", "PurchaseFinYearCode", "BranchCode",
                                                  "FinYearCode"}),
          m_salesReturn(c, "SALESRETURN", {"SalesReturnNo", "SalesReturnDate", "SalesNo", "Customer", "BranchCode",
                                           "FinyearCode", "SortSalesReturnNo"}),
          m_salesReturnItems(c, "SALESRETURNITEMS", {"SalesReturnNo", "SalesReturnDate", "ItemCode", "BatchNo",
                                                     "ItemQuantity", "ItemRate", "PurchaseNo", "Purchaseprice",
                                                     "GodownCode", "Supplier", "BranchCode", "FinYearCode",
                                                     "PurchaseFinYearCode", "ItemType", "PurchaseItemType"}),
          m_salesReturnGodown(c, "SALESRETURNITEMSGODOWN", {"SalesReturnNo", "ItemCode", "GodownCode",
                                                            "ItemQuantity", "BatchNo", "ItemRate", "FinYearCode",
                                                            "BranchCode", "SalesNo", "PurchaseNo", "PurchasePrice",
                                                            "Supplier", "PurchaseFinYearCode", "ItemType",
                                                            "PurchaseItemType"}),
          m_purchaseReturn(c, "PURCHASERETURN", {"PurchaseReturnNo", "PurchaseReturnDate", "PurchaseNo", "Supplier",
                                                 "BranchCode", "FinYearCode", "PurchaseReturnBasedOnFinYear",
                                                 "SortPurchaseReturnNo"}),
          m_purchaseReturnItems(c, "PURCHASERETURNITEMS", {"PurchaseReturnNo", "PurchaseReturnDate", "ItemCode",
                                                           "BatchNo", "ItemQuantity", "ItemRate", "PurchasePrice",
                                                           "PurchaseNo", "BranchCode", "FinYearCode",
                                                           "PurchaseFinYearCode", "Supplier", "ItemType"}),
          m_purchaseReturnGodown(c, "PURCHASERETURNITEMSGODOWN", {"PurchaseReturnNo", "ItemCode", "GodownCode",
                                                                  "ItemQuantity", "BatchNo", "ItemRate",
                                                                  "FinYearCode", "BranchCode", "PurchaseNo",
                                                                  "Supplier", "PurchaseFinYearCode",
                                                                  "PurchasePrice", "ItemType"}) {}

    void masters() {
        db::Transaction tx(m_c);
        Rows uom(m_c, "UOM", {"UOMCode", "UOMName"});
        uom.add({1, "NOS"});
        uom.add({2, "BOX"});
        uom.add({3, "KG"});
        uom.flush();
        Rows godowns(m_c, "GODOWNMASTER", {"GodownCode", "GodownID", "GodownName", "UserCode", "Branchcode"});
        godowns.add({1, "G1", "MAIN STORE", 1, 1});
        godowns.add({2, "G2", "BACK STORE", 1, 1});
        godowns.add({3, "G3", "TOWN STORE", 1, 2});
        godowns.flush();

        // Every 10th item has 12 sub units to the box, every 7th is kept by batch with expiry, one in
        // 50 by serial number; one in twenty has an opening quantity on the master.
        Rows items(m_c, "ITEM", {"ItemCode", "ItemName", "ItemRefNo", "ItemGrCode", "ItemMakeCode", "UOMCode",
                                 "UOMSubCode", "SubQuantity", "FormatDigits", "ItemBatchSerial", "BatchNoRequired",
                                 "ExpDateRequired", "StockRequired", "PurchaseRate", "ItemUnitPrice", "SaleRate",
                                 "DealerSaleRate", "MRPSaleRate", "VATTaxCode", "CSTTaxCode", "ItemOpStockNo",
                                 "ActiveStatus"});
        for (int code = 1; code <= m_size.items; ++code) {
            const int sub = code % 10 == 0 ? 12 : 1;
            const int batchSerial = code % 50 == 3 ? 2 : code % 7 == 0 ? 1 : 0;
            const double rate = 5 + std::uniform_int_distribution<>(0, 995)(m_rnd);
            m_items.push_back({code, sub, batchSerial, rate});
            items.add({code, QStringLiteral("ITEM %1").arg(code), QStringLiteral("I%1").arg(code), 1 + code % 40,
                       code % 25, sub > 1 ? 2 : 1, 1, sub, 0, batchSerial, batchSerial == 1 ? 1 : 0,
                       batchSerial == 1 ? 1 : 0, 1, rate, rate, rate * 1.2, rate * 1.1, rate * 1.3, 1, 2,
                       code % 20 == 0 && batchSerial == 0 ? 10 * sub : 0, 1});
        }
        items.flush();
        Rows customers(m_c, "CUSTOMER", {"CustCode", "CustName", "CustRefName"});
        for (int i = 0; i < m_size.customers; ++i)
            customers.add({kFirstCustomer + i, QStringLiteral("CUSTOMER %1").arg(i + 1),
                           QStringLiteral("C%1").arg(i + 1)});
        customers.flush();
        Rows suppliers(m_c, "SUPPLIER", {"SuppCode", "SuppName", "SuppRefName", "PriceListCode", "DiscountCode"});
        for (int i = 0; i < m_size.suppliers; ++i)
            suppliers.add({kFirstSupplier + i, QStringLiteral("SUPPLIER %1").arg(i + 1),
                           QStringLiteral("S%1").arg(i + 1), i % 5, i % 3});
        suppliers.flush();
        tx.commit();
    }

    // Day by day over both years: the day's purchases first, then its bills; a fifth of the
    // purchases come on the first day as the shop's opening bills so that the early bills find stock.
    ShopCounts documents() {
        const QDate first = yearStart(1), last = yearStart(kYears + 1).addDays(-1);
        const int days = int(first.daysTo(last)) + 1;
        const double linesPerBill = 10;
        const double purchaseBillsPerDay = m_size.purchaseLines * 0.8 / linesPerBill / days;
        const double salesLinesPerDay = double(m_size.salesLines) / days;
        double purchaseDebt = 0, salesDebt = 0;
        // A month per transaction: each commit rewrites every index page the month touched, so
        // daily commits would write the year's indexes hundreds of times over.
        for (int d = 0; d < days;) {
            db::Transaction tx(m_c);
            for (const int monthEnd = std::min(days, d + 30); d < monthEnd; ++d) {
                const QDate day = first.addDays(d);
                purchaseDebt += d == 0 ? m_size.purchaseLines * 0.2 / linesPerBill : purchaseBillsPerDay;
                for (; purchaseDebt >= 1; purchaseDebt -= 1)
                    purchaseBill(day);
                salesDebt += salesLinesPerDay;
                while (salesDebt >= 1 && m_counts.salesLines < m_size.salesLines)
                    salesDebt -= salesBill(day);
            }
            flushAll();
            tx.commit();
        }
        return m_counts;
    }

private:
    static QVariant dateOrNull(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
    static int finYearOf(const QDate& day) { return day < yearStart(2) ? 1 : 2; }
    int pick(int from, int to) { return std::uniform_int_distribution<>(from, to)(m_rnd); }
    bool chance(double p) { return std::uniform_real_distribution<>(0, 1)(m_rnd) < p; }
    QString nextNumber(const char* prefix, int branch, int fy, int* sort) {
        *sort = ++m_numbers[{QLatin1String(prefix), branch, fy}];
        return QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(*sort);
    }

    void flushAll() {
        for (Rows* r : {&m_purchase, &m_purchaseItems, &m_purchaseGodown, &m_purchaseSerials, &m_sales,
                        &m_salesItems, &m_salesGodown, &m_salesSerials, &m_salesReturn, &m_salesReturnItems,
                        &m_salesReturnGodown, &m_purchaseReturn, &m_purchaseReturnItems, &m_purchaseReturnGodown})
            r->flush();
    }

    std::deque<int>& lotsOf(int branch, int item, int itemType) { return m_lots[{branch, item, itemType}]; }

    void purchaseBill(const QDate& day) {
        const int branch = pick(1, kBranches), fy = finYearOf(day), supplier = kFirstSupplier + pick(0, m_size.suppliers - 1);
        int sort = 0;
        const QString no = nextNumber("P", branch, fy, &sort);
        m_purchase.add({no, day, supplier, QStringLiteral("INV%1").arg(sort), day, 1, sort, branch, fy, 1, 0});
        std::vector<int> chosen;
        for (int line = 1; line <= 10; ++line) {
            int item = pick(1, m_size.items);
            while (std::find(chosen.begin(), chosen.end(), item) != chosen.end())
                item = pick(1, m_size.items);
            chosen.push_back(item);
            const Item& it = m_items[item - 1];
            const double qty = (it.batchSerial == 2 ? pick(2, 5) : pick(10, 40)) * it.subQuantity;
            addLot(no, fy, branch, supplier, day, it, 1, line, qty);
            if (chance(0.05) && it.batchSerial != 2) // free goods with the line, a lot of their own
                addLot(no, fy, branch, supplier, day, it, 2, line, std::max(1.0, std::floor(qty / 10)));
        }
        if (chance(0.05))
            purchaseReturn(day, branch);
    }

    void addLot(const QString& no, int fy, int branch, int supplier, const QDate& day, const Item& it, int itemType,
                int line, double qty) {
        const QString batch = it.batchSerial == 1 ? QStringLiteral("B%1").arg(m_parts.size() + 1) : QString(QLatin1String(""));
        QDate expiry;
        if (it.batchSerial == 1) {
            const QDate month = day.addMonths(pick(3, 24));
            expiry = QDate(month.year(), month.month(), month.daysInMonth());
        }
        const double saleRate = std::round(it.purchaseRate * 1.2);
        m_purchaseItems.add({no, day, it.code, batch, dateOrNull(expiry), qty, it.purchaseRate, saleRate, saleRate + 5,
                             saleRate - 1, 1, 5.0, qty / it.subQuantity * it.purchaseRate, itemType, supplier, line,
                             branch, fy, qty / it.subQuantity});
        ++m_counts.purchaseLines;
        // Branch 1 keeps a tenth of its lines in both of its godowns.
        std::vector<std::pair<int, double>> split{{branch == 1 ? 1 : 3, qty}};
        if (branch == 1 && qty >= 2 && it.batchSerial != 2 && chance(0.1)) {
            const double back = std::floor(qty / 2);
            split = {{1, qty - back}, {2, back}};
        }
        for (const auto& [godown, part] : split) {
            m_purchaseGodown.add({no, it.code, godown, part, batch, it.purchaseRate, fy, branch, supplier, itemType});
            ++m_counts.purchaseGodownRows;
            m_parts.push_back({no, fy, branch, it.code, itemType, godown, supplier, it.purchaseRate, saleRate, batch,
                               expiry, part});
            lotsOf(branch, it.code, itemType).push_back(int(m_parts.size()) - 1);
            if (itemType == 1)
                m_inStock[branch - 1].push_back(it.code);
            if (it.batchSerial == 2)
                for (int n = 1; n <= int(part); ++n) {
                    m_purchaseSerials.add({no, it.code, serialNumber(m_parts.back(), n), godown, it.purchaseRate,
                                           branch, fy});
                    ++m_counts.serialNumbers;
                }
        }
    }

    static QString serialNumber(const LotPart& p, int n) {
        return QStringLiteral("SN%1-%2-%3-%4").arg(p.item).arg(p.purchaseNo).arg(p.finYear).arg(n);
    }

    // A bill of one to eight lines; returns the lot rows it wrote.
    int salesBill(const QDate& day) {
        const int branch = pick(1, kBranches), fy = finYearOf(day);
        const int customer = kFirstCustomer + pick(0, m_size.customers - 1);
        int sort = 0;
        const QString no = nextNumber("S", branch, fy, &sort);
        int rows = 0, line = 0;
        for (int lines = pick(1, 8); lines > 0; --lines) {
            const int item = itemInStock(branch);
            if (item == 0)
                break;
            const Item& it = m_items[item - 1];
            const double qty = it.batchSerial == 2 ? 1 : it.subQuantity > 1 ? pick(1, 30) : pick(1, 4);
            rows += sell(no, fy, branch, day, customer, it, ++line, 1, qty);
            if (chance(0.03) && !lotsOf(branch, item, 2).empty()) // free goods from a free lot
                rows += sell(no, fy, branch, day, customer, it, line, 2, 1);
        }
        if (line > 0)
            m_sales.add({no, day, customer, QStringLiteral("CUSTOMER"), 1, sort, 1, 1, branch, fy, 0});
        return std::max(rows, 1);
    }

    int itemInStock(int branch) {
        auto& items = m_inStock[branch - 1];
        for (int tries = 0; tries < 20 && !items.empty(); ++tries) {
            const size_t i = size_t(pick(0, int(items.size()) - 1));
            auto& lots = lotsOf(branch, items[i], 1);
            while (!lots.empty() && m_parts[lots.front()].left <= 0)
                lots.pop_front();
            if (!lots.empty())
                return items[i];
            items[i] = items.back(); // sold out in this branch
            items.pop_back();
        }
        return 0;
    }

    // Takes `qty` of the item from its oldest lots in the branch: one lot row per lot part used.
    int sell(const QString& no, int fy, int branch, const QDate& day, int customer, const Item& it, int line,
             int itemType, double qty) {
        auto& lots = lotsOf(branch, it.code, itemType);
        int rows = 0;
        while (qty > 0 && !lots.empty()) {
            LotPart& p = m_parts[lots.front()];
            if (p.left <= 0) {
                lots.pop_front();
                continue;
            }
            const double take = std::min(qty, p.left);
            const double rate = itemType == 1 ? p.saleRate : 0;
            m_salesItems.add({no, day, it.code, p.batch, dateOrNull(p.expiry), take, rate, take / it.subQuantity * rate, 1, line,
                              p.purchaseNo, p.finYear, p.rate, p.supplier, p.godown, itemType, p.itemType, 1, fy,
                              branch, take / it.subQuantity});
            m_salesGodown.add({no, it.code, p.godown, take, p.batch, rate, fy, branch, p.purchaseNo, p.rate,
                               p.supplier, p.finYear, itemType, p.itemType, 1});
            for (int n = 0; it.batchSerial == 2 && n < int(take); ++n) {
                m_salesSerials.add({no, it.code, serialNumber(p, ++p.serialsSold), p.godown, rate, p.purchaseNo, p.rate,
                                    p.finYear, branch, fy});
                ++m_counts.serialNumbers;
            }
            p.left -= take;
            qty -= take;
            ++rows;
            ++m_counts.salesLines;
            if (it.batchSerial != 2 && chance(0.01))
                salesReturn(no, day, customer, p, it, std::max(1.0, std::floor(take / 2)), itemType);
        }
        return rows;
    }

    // Goods taken back into the lot they left; the return is entered a few days after the bill.
    void salesReturn(const QString& salesNo, const QDate& day, int customer, LotPart& p, const Item& it,
                     double qty, int itemType) {
        const QDate when = std::min(day.addDays(pick(0, 10)), yearStart(kYears + 1).addDays(-1));
        const int fy = finYearOf(when);
        int sort = 0;
        const QString no = nextNumber("R", p.branch, fy, &sort);
        m_salesReturn.add({no, when, salesNo, customer, p.branch, fy, sort});
        m_salesReturnItems.add({no, when, it.code, p.batch, qty, p.saleRate, p.purchaseNo, p.rate, p.godown,
                                p.supplier, p.branch, fy, p.finYear, itemType, p.itemType});
        m_salesReturnGodown.add({no, it.code, p.godown, qty, p.batch, p.saleRate, fy, p.branch, salesNo, p.purchaseNo,
                                 p.rate, p.supplier, p.finYear, itemType, p.itemType});
        p.left += qty;
        ++m_counts.salesReturnLines;
    }

    // Part of a recent lot of the branch sent back to its supplier.
    void purchaseReturn(const QDate& day, int branch) {
        for (int tries = 0; tries < 10 && !m_parts.empty(); ++tries) {
            LotPart& p = m_parts[size_t(pick(std::max(0, int(m_parts.size()) - 2000), int(m_parts.size()) - 1))];
            const Item& it = m_items[p.item - 1];
            if (p.branch != branch || p.left < 2 || it.batchSerial == 2)
                continue;
            const int fy = finYearOf(day);
            int sort = 0;
            const QString no = nextNumber("PR", branch, fy, &sort);
            const double qty = std::floor(p.left / 2);
            m_purchaseReturn.add({no, day, p.purchaseNo, p.supplier, branch, fy, p.finYear, sort});
            m_purchaseReturnItems.add({no, day, p.item, p.batch, qty, p.rate, p.rate, p.purchaseNo, branch, fy,
                                       p.finYear, p.supplier, p.itemType});
            m_purchaseReturnGodown.add({no, p.item, p.godown, qty, p.batch, p.rate, fy, branch, p.purchaseNo,
                                        p.supplier, p.finYear, p.rate, p.itemType});
            p.left -= qty;
            ++m_counts.purchaseReturnLines;
            return;
        }
    }

    Connection& m_c;
    ShopSize m_size;
    std::mt19937 m_rnd;
    std::vector<Item> m_items;
    std::vector<LotPart> m_parts;
    std::map<std::tuple<int, int, int>, std::deque<int>> m_lots; // branch, item, item type -> parts, oldest first
    std::vector<int> m_inStock[kBranches];                       // items that may have stock, per branch
    std::map<std::tuple<QString, int, int>, int> m_numbers;      // series, branch, year -> last number
    ShopCounts m_counts;
    Rows m_purchase, m_purchaseItems, m_purchaseGodown, m_purchaseSerials, m_sales, m_salesItems, m_salesGodown,
        m_salesSerials, m_salesReturn, m_salesReturnItems, m_salesReturnGodown, m_purchaseReturn,
        m_purchaseReturnItems, m_purchaseReturnGodown;
};

} // namespace

ShopCounts generateShop(Connection& c, const ShopSize& size, unsigned seed, bool mastersOnly) {
    // SQLite keeps 2 MB of pages by default; the growing indexes of a year's lines need far more to
    // be written at speed.
    if (c.dialect().isSQLite())
        c.execute(QStringLiteral("PRAGMA cache_size = -524288"));
    Shop shop(c, size, seed);
    shop.masters();
    return mastersOnly ? ShopCounts{} : shop.documents();
}

} // namespace quillora::bench
