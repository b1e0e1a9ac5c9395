#pragma once
// The benchmarks' own stock item: one item with open lots of equal size, bought a week apart over
// year 1 in godowns 1 and 2 of branch 1, made afresh on every run of a benchmark.
#include "platform/db/Connection.h"

#include <QString>

namespace quillora::bench {

constexpr int kLotItem = 9900001;
inline const QString kLotItemRef = QStringLiteral("BENCHTEA");

// Replaces the item and its lots ("BENCHLOT1" ...) with `lots` lots of `perLot` each, sold at the
// item's master price 85.
void makeLotItem(db::Connection& c, int lots, double perLot);

} // namespace quillora::bench
