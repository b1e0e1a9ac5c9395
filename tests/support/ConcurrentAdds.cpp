#include "support/ConcurrentAdds.h"
#include "support/AtOnce.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <mutex>

namespace quillora::test {

ConcurrentAdds AddAtOnce(const db::ConnectionSettings& settings, int connections, int perConnection,
                         const std::function<int(db::Connection& c, int index)>& add) {
    ConcurrentAdds result;
    std::mutex guard;
    const qint64 milliseconds = RunAtOnce(settings, connections, [&](db::Connection& c, int n) {
        for (int i = 0; i < perConnection; ++i) {
            const int index = n * perConnection + i;
            try {
                db::Transaction tx(c);
                const int code = add(c, index);
                tx.commit();
                const std::lock_guard lock(guard);
                ++result.committed;
                result.codes << code;
            } catch (const std::exception& e) {
                const std::lock_guard lock(guard);
                if (result.failed++ == 0)
                    result.firstFailure = QString::fromUtf8(e.what());
            }
        }
    });
    result.seconds = milliseconds / 1000.0;
    return result;
}

void ExpectEveryAddCommittedWithCodesFrom(const ConcurrentAdds& adds, int first, int expected) {
    EXPECT_EQ(adds.failed, 0) << "first failure: " << adds.firstFailure.toStdString();
    EXPECT_EQ(adds.committed, expected);
    QList<int> codes = adds.codes;
    std::sort(codes.begin(), codes.end());
    QList<int> wanted;
    for (int i = 0; i < expected; ++i)
        wanted << first + i;
    EXPECT_EQ(codes, wanted) << "codes distinct and without gaps";
}

} // namespace quillora::test
