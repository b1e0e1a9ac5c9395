#include "sales/common/StockLock.h"

#include "platform/db/DialectLocks.h"

namespace quillora {

void lockItemStock(db::Connection& c, const std::set<int>& items) {
    const QString lock = db::transactionLockSql(c.dialect());
    if (lock.isEmpty())
        return;
    for (int item : items)
        c.query(lock, {QStringLiteral("STOCK %1").arg(item)});
}

} // namespace quillora
