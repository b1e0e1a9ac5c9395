#pragma once
// The stock of items taken by a save, one counter after the other.
#include "platform/db/Connection.h"

#include <set>

namespace quillora {

// Holds, until the transaction on `c` ends, the stock of `items`, taken in item order so that two
// counters never wait on each other in a circle; nothing to do on SQLite, whose saves already write
// one at a time.
void lockItemStock(db::Connection& c, const std::set<int>& items);

} // namespace quillora
