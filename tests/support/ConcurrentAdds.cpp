#include "support/ConcurrentAdds.h"

#include <QElapsedTimer>
#include <algorithm>
#include <gtest/gtest.h>
#include <latch>
#include <mutex>
#include <thread>

namespace quillora::test {

ConcurrentAdds AddAtOnce(const db::ConnectionSettings& settings, int connections, int perConnection,
                         const std::function<int(db::Connection& c, int index)>& add) {
    ConcurrentAdds result;
    std::mutex guard;
    std::latch open(connections + 1);
    std::latch start(1);
    std::vector<std::thread> counters;
    for (int n = 0; n < connections; ++n)
        counters.emplace_back([&, n] {
            db::Connection c;
            c.open(settings);
            open.count_down();
            start.wait();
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
            c.close();
        });
    open.arrive_and_wait();
    QElapsedTimer timer;
    timer.start();
    start.count_down();
    for (std::thread& t : counters)
        t.join();
    result.seconds = timer.elapsed() / 1000.0;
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
