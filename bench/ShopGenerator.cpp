#include "ShopGenerator.h"

#include <QDateTime>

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
    return {at(full.items, 30),          at(full.customers, 5), at(full.suppliers, 3),
            at(full.purchaseLines, 120), at(full.salesLines, 400), at(full.receipts, 20),
            at(full.payments, 5)};
}

QDate yearStart(int finYear) {
    return QDate(2023 + finYear, 4, 1);
}

namespace {

constexpr int kBranches = 2;
constexpr int kDefaultGodown[kBranches] = {1, 3};
constexpr int kFirstCustomer = 4000001;
constexpr int kFirstSupplier = 5000001;
// Ledger accounts: cash comes with the database, the bank account is the shop's own; a party's
// account carries the party's code in the customers' or suppliers' group.
constexpr int kCashAccount = 20001;
constexpr int kBankAccount = 20002;
constexpr int kCashAndBankGroup = 10001;
constexpr int kCustomerGroup = 20009;
constexpr int kSupplierGroup = 20010;
constexpr int kReceipt = 1, kPayment = 2; // VoucherType

// The number series the shop uses, with the counter and prefix columns of CODINGTRANS that hold them.
struct Series {
    const char* prefix;
    const char* counter;
    const char* prefixColumn;
};
constexpr Series kSeries[] = {{"S", "Sales", "SalesPrefix"},
                              {"P", "Purchase", "PurchasePrefix"},
                              {"R", "SalesReturn", "SalesReturnPrefix"},
                              {"PR", "PurchaseReturn", "PurchaseReturnPrefix"},
                              {"CR", "AccReceipt", "AccReceiptPrefix"},
                              {"BR", "BankReceiptNumber", "BankReceiptNumberPrefix"},
                              {"PY", "AccPayment", "AccPaymentPrefix"}};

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

// A bill not yet settled in full; amounts in paise, so that settlements add up exactly.
struct OpenBill {
    QString no;
    int finYear;
    qint64 balance;
};

// The open bills of the customers or of the suppliers, per party and branch, oldest first. `owing`
// lists exactly the party and branch pairs that have some. A bill of nothing is never open.
struct Ledger {
    std::map<std::pair<int, int>, std::deque<OpenBill>> bills;
    std::vector<std::pair<int, int>> owing;

    void add(int party, int branch, const QString& no, int finYear, qint64 amount) {
        if (amount <= 0)
            return;
        auto& open = bills[{party, branch}];
        if (open.empty())
            owing.push_back({party, branch});
        open.push_back({no, finYear, amount});
    }
};

qint64 paise(double amount) { return std::llround(amount * 100); }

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
                                                                  "PurchasePrice", "ItemType"}),
          m_voucher(c, "ACCOUNTENTRY", {"VoucherNumber", "VoucherDate", "DebitCode", "CreditCode", "DebitAmount",
                                        "CreditAmount", "Narration", "VoucherMode", "FinYearCode", "BranchCode",
                                        "VoucherType", "ActualNo", "ChequeNumber", "ChequeDate"}),
          m_voucherBills(c, "ACCOUNTENTRYITEMS", {"VoucherNumber", "PartyCode", "ReferenceNumber",
                                                  "ReferenceFinYearCode", "ReferenceAmount", "FinYearCode",
                                                  "BranchCode", "VoucherType"}) {}

    void masters() {
        db::Transaction tx(m_c);
        branchesAndYears();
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
        // Each party has its ledger account of the same code, as the party windows make it.
        Rows accounts(m_c, "ACCMASTER", {"AcCode", "AcName", "AcRefName", "GrCode", "AcMlCo", "AcDrCr"});
        accounts.add({kBankAccount, "BANK", "BANK", kCashAndBankGroup, 0, "D"});
        Rows customers(m_c, "CUSTOMER", {"CustCode", "CustName", "CustRefName", "CustomerAccountCode"});
        for (int i = 0; i < m_size.customers; ++i) {
            const QString name = QStringLiteral("CUSTOMER %1").arg(i + 1), ref = QStringLiteral("C%1").arg(i + 1);
            customers.add({kFirstCustomer + i, name, ref, kFirstCustomer + i});
            accounts.add({kFirstCustomer + i, name, ref, kCustomerGroup, kCustomerGroup, ""});
        }
        customers.flush();
        Rows suppliers(m_c, "SUPPLIER", {"SuppCode", "SuppName", "SuppRefName", "PriceListCode", "DiscountCode"});
        for (int i = 0; i < m_size.suppliers; ++i) {
            const QString name = QStringLiteral("SUPPLIER %1").arg(i + 1), ref = QStringLiteral("S%1").arg(i + 1);
            suppliers.add({kFirstSupplier + i, name, ref, i % 5, i % 3});
            accounts.add({kFirstSupplier + i, name, ref, kSupplierGroup, kSupplierGroup, ""});
        }
        suppliers.flush();
        accounts.flush();
        tx.commit();
    }

    // The installed database has branch 1 and one financial year; the shop has two of each. The
    // administrator works in both branches; each branch has its godowns and its default godown.
    void branchesAndYears() {
        const QDateTime opened(yearStart(1), QTime(9, 0));
        m_c.execute(QStringLiteral("INSERT INTO BRANCHMASTER (BranchCode, BranchID, BranchName, BranchGreeting, "
                                   "CreatedUserCode, CreatedDateTime, ModifiedDateTime, Approved, ApprovedBy, "
                                   "ActiveStatus, StatusDoneBy) VALUES (2, 'TOWN', 'Town Branch', '0', 1, ?, ?, 1, 1, "
                                   "1, 1)"),
                    {opened, opened});
        for (int branch = 1; branch <= kBranches; ++branch)
            m_c.execute(QStringLiteral("UPDATE BRANCHMASTER SET DefaultGodownCode = ? WHERE BranchCode = ?"),
                        {kDefaultGodown[branch - 1], branch});
        m_c.execute(QStringLiteral("INSERT INTO BRANCHUSERS (BranchCode, UserCode, IsActive) VALUES (2, 1, 1)"));
        Rows links(m_c, "BRANCHGODOWNS", {"BranchCode", "GodownCode", "IsActive"});
        links.add({1, 1, 1});
        links.add({1, 2, 1});
        links.add({2, 3, 1});
        links.flush();
        // The installed year becomes the shop's first; the last year is the current one.
        for (int fy = 1; fy <= kYears; ++fy)
            m_c.execute(QStringLiteral("INSERT INTO FINYEARMASTER (FinYearCode, FinYearStartDate, FinYearEndDate, "
                                       "CurrentFinYear, FinYearClosed) VALUES (?, ?, ?, ?, 0) "
                                       "ON CONFLICT (FinYearCode) DO UPDATE SET FinYearStartDate = "
                                       "excluded.FinYearStartDate, FinYearEndDate = excluded.FinYearEndDate, "
                                       "CurrentFinYear = excluded.CurrentFinYear"),
                        {fy, yearStart(fy), yearStart(fy + 1).addDays(-1), fy == kYears ? 1 : 0});
    }

    // The counters of every branch and year end at the last number the shop issued, so that the next
    // document or voucher entered in a window takes the following one.
    void counters() {
        QStringList sets;
        for (const Series& series : kSeries)
            sets << QStringLiteral("%1 = ?, %2 = ?").arg(QLatin1String(series.counter),
                                                          QLatin1String(series.prefixColumn));
        const QString update = QStringLiteral("UPDATE CODINGTRANS SET %1 WHERE BranchCode = ? AND FinYearCode = ?")
                                   .arg(sets.join(QStringLiteral(", ")));
        db::Transaction tx(m_c);
        for (int branch = 1; branch <= kBranches; ++branch)
            for (int fy = 1; fy <= kYears; ++fy) {
                m_c.execute(QStringLiteral("INSERT INTO CODINGTRANS (BranchCode, FinYearCode) VALUES (?, ?) "
                                           "ON CONFLICT (BranchCode, FinYearCode) DO NOTHING"),
                            {branch, fy});
                Params values;
                for (const Series& series : kSeries)
                    values << m_numbers[{QLatin1String(series.prefix), branch, fy}] << QLatin1String(series.prefix);
                m_c.execute(update, values << branch << fy);
            }
        tx.commit();
    }

    // Day by day over both years: the day's purchases first, then its bills, then the money taken
    // from customers and paid to suppliers; a fifth of the purchases come on the first day as the
    // shop's opening bills so that the early bills find stock.
    ShopCounts documents() {
        const QDate first = yearStart(1), last = yearStart(kYears + 1).addDays(-1);
        const int days = int(first.daysTo(last)) + 1;
        const double linesPerBill = 10;
        const double purchaseBillsPerDay = m_size.purchaseLines * 0.8 / linesPerBill / days;
        const double salesLinesPerDay = double(m_size.salesLines) / days;
        double purchaseDebt = 0, salesDebt = 0, receiptDebt = 0, paymentDebt = 0;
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
                receiptDebt += double(m_size.receipts) / days;
                for (; receiptDebt >= 1; receiptDebt -= 1)
                    voucher(day, kReceipt);
                paymentDebt += double(m_size.payments) / days;
                for (; paymentDebt >= 1; paymentDebt -= 1)
                    voucher(day, kPayment);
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
                        &m_salesReturnGodown, &m_purchaseReturn, &m_purchaseReturnItems, &m_purchaseReturnGodown,
                        &m_voucher, &m_voucherBills})
            r->flush();
    }

    std::deque<int>& lotsOf(int branch, int item, int itemType) { return m_lots[{branch, item, itemType}]; }

    void purchaseBill(const QDate& day) {
        const int branch = pick(1, kBranches), fy = finYearOf(day), supplier = kFirstSupplier + pick(0, m_size.suppliers - 1);
        int sort = 0;
        const QString no = nextNumber("P", branch, fy, &sort);
        std::vector<int> chosen;
        qint64 net = 0;
        for (int line = 1; line <= 10; ++line) {
            int item = pick(1, m_size.items);
            while (neverBought(item) || std::find(chosen.begin(), chosen.end(), item) != chosen.end())
                item = pick(1, m_size.items);
            chosen.push_back(item);
            const Item& it = m_items[item - 1];
            const double qty = (it.batchSerial == 2 ? pick(2, 5) : pick(10, 40)) * it.subQuantity;
            net += addLot(no, fy, branch, supplier, day, it, 1, line, qty);
            if (chance(0.05) && it.batchSerial != 2) // free goods with the line, a lot of their own
                addLot(no, fy, branch, supplier, day, it, 2, line, std::max(1.0, std::floor(qty / 10)));
        }
        m_purchase.add({no, day, supplier, QStringLiteral("INV%1").arg(sort), day, 1, sort, branch, fy, 1, net / 100.0});
        m_payable.add(supplier, branch, no, fy, net);
        if (chance(0.05))
            purchaseReturn(day, branch);
    }

    // Returns the line's value in paise (free goods are worth nothing on the bill).
    qint64 addLot(const QString& no, int fy, int branch, int supplier, const QDate& day, const Item& it,
                  int itemType, int line, double qty) {
        const QString batch = it.batchSerial == 1 ? QStringLiteral("B%1").arg(m_parts.size() + 1) : QString(QLatin1String(""));
        QDate expiry;
        if (it.batchSerial == 1) {
            const QDate month = day.addMonths(pick(3, 24));
            expiry = QDate(month.year(), month.month(), month.daysInMonth());
        }
        const double saleRate = std::round(it.purchaseRate * 1.2);
        const qint64 value = itemType == 1 ? paise(qty / it.subQuantity * it.purchaseRate) : 0;
        m_purchaseItems.add({no, day, it.code, batch, dateOrNull(expiry), qty, it.purchaseRate, saleRate, saleRate + 5,
                             saleRate - 1, 1, 5.0, value / 100.0, itemType, supplier, line, branch, fy,
                             qty / it.subQuantity});
        ++m_counts.purchaseLines;
        // Branch 1 keeps a tenth of its lines in both of its godowns.
        std::vector<std::pair<int, double>> split{{kDefaultGodown[branch - 1], qty}};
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
        return value;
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
        qint64 net = 0;
        for (int lines = pick(1, 8); lines > 0; --lines) {
            const int item = itemInStock(branch);
            if (item == 0)
                break;
            const Item& it = m_items[item - 1];
            const double qty = it.batchSerial == 2 ? 1 : it.subQuantity > 1 ? pick(1, 30) : pick(1, 4);
            rows += sell(no, fy, branch, day, customer, it, ++line, 1, qty, &net);
            if (chance(0.03) && !lotsOf(branch, item, 2).empty()) // free goods from a free lot
                rows += sell(no, fy, branch, day, customer, it, line, 2, 1, &net);
        }
        if (line > 0) {
            m_sales.add({no, day, customer, QStringLiteral("CUSTOMER"), 1, sort, 1, 1, branch, fy, net / 100.0});
            m_receivable.add(customer, branch, no, fy, net);
        }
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

    // Takes `qty` of the item from its oldest lots in the branch: one lot row per lot part used. Adds
    // the value of the rows to `*net`, in paise.
    int sell(const QString& no, int fy, int branch, const QDate& day, int customer, const Item& it, int line,
             int itemType, double qty, qint64* net) {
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
            const qint64 value = paise(take / it.subQuantity * rate);
            *net += value;
            m_salesItems.add({no, day, it.code, p.batch, dateOrNull(p.expiry), take, rate, value / 100.0, 1, line,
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

    // A receipt or a payment of the day in one branch: it settles the oldest open bills of a party,
    // now and then of a second party of the branch too, the last bill settled sometimes only in part.
    // A receipt debits cash or bank with the total and credits each customer (layout 1); a payment
    // credits cash or bank with the total and debits each supplier (layout 2). Cash and cheque
    // receipts are numbered in two series, payments in one.
    void voucher(const QDate& day, int type) {
        Ledger& ledger = type == kReceipt ? m_receivable : m_payable;
        if (ledger.owing.empty())
            return;
        std::vector<size_t> parties{size_t(pick(0, int(ledger.owing.size()) - 1))};
        const int branch = ledger.owing[parties[0]].second;
        if (const size_t other = size_t(pick(0, int(ledger.owing.size()) - 1));
            chance(0.1) && other != parties[0] && ledger.owing[other].second == branch)
            parties.push_back(other);
        const bool cheque = chance(type == kReceipt ? 0.3 : 0.7);
        const int account = cheque ? kBankAccount : kCashAccount, fy = finYearOf(day);
        int sort = 0;
        const QString no = nextNumber(type == kPayment ? "PY" : cheque ? "BR" : "CR", branch, fy, &sort);
        const QString chequeNo = cheque ? QString::number(100000 + m_counts.vouchers) : QString(QLatin1String(""));
        const QString narration = QLatin1String(type == kReceipt ? (cheque ? "CHEQUE RECEIVED" : "CASH RECEIVED")
                                                                 : (cheque ? "CHEQUE ISSUED" : "CASH PAID"));
        const auto row = [&](int debit, int credit, qint64 debitAmount, qint64 creditAmount) {
            m_voucher.add({no, day, debit, credit, debitAmount / 100.0, creditAmount / 100.0, narration,
                           type == kReceipt ? 1 : 2, fy, branch, type, sort, chequeNo, day});
            ++m_counts.voucherRows;
        };

        std::vector<std::pair<int, qint64>> lines; // party, amount
        qint64 total = 0;
        for (const size_t i : parties) {
            const int party = ledger.owing[i].first;
            lines.push_back({party, settle(ledger.bills[ledger.owing[i]], party, no, fy, branch, type)});
            total += lines.back().second;
        }
        row(type == kReceipt ? account : 0, type == kPayment ? account : 0, type == kReceipt ? total : 0,
            type == kPayment ? total : 0);
        for (const auto& [party, amount] : lines)
            if (type == kReceipt)
                row(account, party, 0, amount);
            else
                row(party, account, amount, 0);
        ++m_counts.vouchers;

        // A party with nothing left open leaves the list (the later index first, so the other stays valid).
        std::sort(parties.rbegin(), parties.rend());
        for (const size_t i : parties)
            if (ledger.bills[ledger.owing[i]].empty()) {
                ledger.owing[i] = ledger.owing.back();
                ledger.owing.pop_back();
            }
    }

    // Settles one to four of the oldest bills in `open` and writes one allocation row per bill;
    // returns the amount settled.
    qint64 settle(std::deque<OpenBill>& open, int party, const QString& no, int fy, int branch, int type) {
        qint64 paid = 0;
        for (int bills = pick(1, 4); bills > 0 && !open.empty(); --bills) {
            OpenBill& bill = open.front();
            qint64 amount = bill.balance;
            if (bills == 1 && amount >= 200 && chance(0.2)) // part of the last bill, in whole rupees
                amount = amount / 200 * 100;
            m_voucherBills.add({no, party, bill.no, bill.finYear, amount / 100.0, fy, branch, type});
            ++m_counts.settledBills;
            paid += amount;
            bill.balance -= amount;
            if (bill.balance == 0)
                open.pop_front();
        }
        return paid;
    }

    Connection& m_c;
    ShopSize m_size;
    std::mt19937 m_rnd;
    std::vector<Item> m_items;
    std::vector<LotPart> m_parts;
    std::map<std::tuple<int, int, int>, std::deque<int>> m_lots; // branch, item, item type -> parts, oldest first
    std::vector<int> m_inStock[kBranches];                       // items that may have stock, per branch
    std::map<std::tuple<QString, int, int>, int> m_numbers;      // series, branch, year -> last number
    Ledger m_receivable, m_payable;
    ShopCounts m_counts;
    Rows m_purchase, m_purchaseItems, m_purchaseGodown, m_purchaseSerials, m_sales, m_salesItems, m_salesGodown,
        m_salesSerials, m_salesReturn, m_salesReturnItems, m_salesReturnGodown, m_purchaseReturn,
        m_purchaseReturnItems, m_purchaseReturnGodown, m_voucher, m_voucherBills;
};

} // namespace

ShopCounts generateShop(Connection& c, const ShopSize& size, unsigned seed, bool mastersOnly) {
    // SQLite keeps 2 MB of pages by default; the growing indexes of a year's lines need far more to
    // be written at speed.
    if (c.dialect().isSQLite())
        c.execute(QStringLiteral("PRAGMA cache_size = -524288"));
    Shop shop(c, size, seed);
    shop.masters();
    const ShopCounts counts = mastersOnly ? ShopCounts{} : shop.documents();
    shop.counters();
    return counts;
}

} // namespace quillora::bench
