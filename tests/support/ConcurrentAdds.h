#pragma once
// Several counters adding entries to one master at the same moment, each on a connection of
// its own: the check that codes drawn as "highest + 1" never make a save fail.
#include "platform/db/Connection.h"

#include <QList>
#include <functional>

namespace quillora::test {

struct ConcurrentAdds {
    int committed = 0; // saves committed, each at its first and only try
    int failed = 0;
    QString firstFailure;
    QList<int> codes; // the codes the saves drew, in no particular order
    double seconds = 0;
};

// Opens `connections` connections to `settings`; once all are open they each run `add`
// `perConnection` times, each call in a transaction of its own that is committed at once, with
// no second try. `add` stores entry number `index` (0 .. connections * perConnection - 1, the
// same index never twice) and returns the code it drew.
ConcurrentAdds AddAtOnce(const db::ConnectionSettings& settings, int connections, int perConnection,
                         const std::function<int(db::Connection& c, int index)>& add);

// Every save committed, and the codes are `first`, `first` + 1 ... without a gap or a repeat.
void ExpectEveryAddCommittedWithCodesFrom(const ConcurrentAdds& adds, int first, int expected);

} // namespace quillora::test
