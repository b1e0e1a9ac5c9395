#include "sales/common/StockLock.h"

#include "platform/db/DialectLocks.h"

namespace quillora {

void lockItemStock(db::Connection& c, const std::set<int>& items) {
    // One statement for all of them: a bill of many items waits on the server once.
    const QString lock = db::transactionLocksSql(c.dialect(), int(items.size()));
    if (lock.isEmpty())
        return;
    db::Params keys;
    for (int item : items) // std::set: in item order
        keys << QStringLiteral("STOCK %1").arg(item);
    c.query(lock, keys);
}

} // namespace quillora
