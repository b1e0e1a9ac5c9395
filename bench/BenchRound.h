#pragma once

#include "platform/db/Connection.h"

#include <QSqlQuery>
#include <benchmark/benchmark.h>

namespace quillora::bench {

// The point every save of a run starts from, and the undoing of a save back to it outside the timing,
// so that every save meets the same shop rather than the lots the run's earlier saves drew on.
inline void markRoundStart(db::Connection& c) { QSqlQuery(c.database()).exec(QStringLiteral("SAVEPOINT bench_round")); }

inline void undoRound(benchmark::State& state, db::Connection& c) {
    state.PauseTiming();
    QSqlQuery(c.database()).exec(QStringLiteral("ROLLBACK TO SAVEPOINT bench_round"));
    state.ResumeTiming();
}

} // namespace quillora::bench
