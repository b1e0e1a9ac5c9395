#include "support/AtOnce.h"

#include <QElapsedTimer>
#include <exception>
#include <latch>
#include <mutex>
#include <thread>
#include <vector>

namespace quillora::test {

qint64 RunAtOnce(const db::ConnectionSettings& settings, int counters,
                 const std::function<void(db::Connection& c, int counter)>& work,
                 const std::function<void()>& meanwhile) {
    std::mutex guard;
    std::exception_ptr firstFailure;
    const auto keepFailure = [&] {
        const std::lock_guard lock(guard);
        if (!firstFailure)
            firstFailure = std::current_exception();
    };
    std::latch open(counters + 1);
    std::latch start(1);
    std::vector<std::thread> threads;
    for (int n = 0; n < counters; ++n)
        threads.emplace_back([&, n] {
            db::Connection c;
            try {
                c.open(settings);
            } catch (...) {
                keepFailure();
            }
            open.count_down();
            start.wait();
            if (!c.isOpen())
                return;
            try {
                work(c, n);
            } catch (...) {
                keepFailure();
            }
            c.close();
        });
    open.arrive_and_wait();
    QElapsedTimer timer;
    timer.start();
    start.count_down();
    if (meanwhile) {
        try {
            meanwhile();
        } catch (...) {
            keepFailure();
        }
    }
    for (std::thread& t : threads)
        t.join();
    const qint64 milliseconds = timer.elapsed();
    if (firstFailure)
        std::rethrow_exception(firstFailure);
    return milliseconds;
}

} // namespace quillora::test
