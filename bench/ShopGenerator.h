#pragma once
// Writes a shop's two financial years straight into the document tables, with the meaning the
// document and voucher windows give the rows: purchases bring lots into godowns, sales take them
// oldest first, returns go back into the lot they came from, and receipts and payments settle the
// bills of customers and suppliers, oldest first.
#include "platform/db/Connection.h"

#include <QDate>

namespace quillora::bench {

struct ShopSize {
    int items = 10000;
    int customers = 2000;
    int suppliers = 200;
    int purchaseLines = 200000; // lots bought (free lines and godown splits come on top)
    int salesLines = 1000000;   // sales lot rows
    int receipts = 50000;       // receipt vouchers from customers (cash and cheque)
    int payments = 6000;        // payment vouchers to suppliers

    // The full year scaled by `factor` (masters and documents alike, at least a handful of each).
    static ShopSize scaled(double factor);
};

struct ShopCounts {
    qint64 purchaseLines = 0, purchaseGodownRows = 0, salesLines = 0, salesReturnLines = 0,
           purchaseReturnLines = 0, serialNumbers = 0, vouchers = 0, voucherRows = 0, settledBills = 0;
};

// The two financial years the shop covers: year 1 from 1 April 2024, year 2 from 1 April 2025.
constexpr int kYears = 2;
QDate yearStart(int finYear);

// Every 50th item (codes 25, 75, ...) is on the master but never bought: it has no lot at all.
constexpr bool neverBought(int itemCode) { return itemCode % 50 == 25; }

// Fills an installed, empty database: item units, branch 2 and the second financial year beside the
// installed branch 1 and year 1, godowns 1 and 2 of branch 1 and 3 of branch 2, the parties with
// their ledger accounts, a bank account, the masters, and, unless `mastersOnly`, the documents and
// vouchers, a month per transaction; last the document counters of each branch and year.
ShopCounts generateShop(db::Connection& c, const ShopSize& size, unsigned seed = 20240401, bool mastersOnly = false);

} // namespace quillora::bench
