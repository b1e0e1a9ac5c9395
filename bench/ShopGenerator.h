#pragma once
// Writes a shop's two financial years straight into the document tables, with the meaning the
// document windows give the rows: purchases bring lots into godowns, sales take them oldest
// first, and returns go back into the lot they came from.
#include "platform/db/Connection.h"

#include <QDate>

namespace quillora::bench {

struct ShopSize {
    int items = 10000;
    int customers = 2000;
    int suppliers = 200;
    int purchaseLines = 200000; // lots bought (free lines and godown splits come on top)
    int salesLines = 1000000;   // sales lot rows

    // The full year scaled by `factor` (masters and documents alike, at least a handful of each).
    static ShopSize scaled(double factor);
};

struct ShopCounts {
    qint64 purchaseLines = 0, purchaseGodownRows = 0, salesLines = 0, salesReturnLines = 0,
           purchaseReturnLines = 0, serialNumbers = 0;
};

// The two financial years the shop covers: year 1 from 1 April 2024, year 2 from 1 April 2025.
constexpr int kYears = 2;
QDate yearStart(int finYear);

// Fills an installed, empty database: item units, godowns 1 and 2 of branch 1 and 3 of branch 2,
// the masters, and, unless `mastersOnly`, the documents, a month per transaction.
ShopCounts generateShop(db::Connection& c, const ShopSize& size, unsigned seed = 20240401, bool mastersOnly = false);

} // namespace quillora::bench
