#pragma once
// Several counters working at the same moment, each on a connection of its own.
#include "platform/db/Connection.h"

#include <functional>

namespace quillora::test {

// Opens `counters` connections to `settings` and, once all are open, starts them together: each
// runs `work(c, counter)` on its own connection (counter = 0 .. counters - 1), then closes it.
// `meanwhile`, when given, runs on the calling thread as soon as the counters start. Returns the
// milliseconds from the start until the last counter is done. The first exception a counter or
// `meanwhile` throws is thrown again here, once every counter is done.
qint64 RunAtOnce(const db::ConnectionSettings& settings, int counters,
                 const std::function<void(db::Connection& c, int counter)>& work,
                 const std::function<void()>& meanwhile = {});

} // namespace quillora::test
