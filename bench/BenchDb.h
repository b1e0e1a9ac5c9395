#pragma once
// The databases the generator fills and the benchmarks read, named on the command line:
//   --engine sqlite --database /path/to/file.db
//   --engine postgres --database name   (server from PGHOST, PGPORT, PGUSER, PGPASSWORD; by default
//                                        the test server of scripts/pg-test-server)
#include "platform/db/Connection.h"
#include "platform/db/ConnectionSettings.h"

#include <QStringList>

namespace quillora::bench {

// Reads --engine and --database from `args`; throws DbError on a missing or unsafe name.
db::ConnectionSettings targetFromArgs(const QStringList& args);
// The same engine and server with another database: `suffix` added to the name (SQLite: before ".db").
db::ConnectionSettings sibling(const db::ConnectionSettings& s, const QString& suffix);
// Drops the database if it exists, creates it empty and installs the schema.
void recreate(const db::ConnectionSettings& s);
// Makes `emptyYear` afresh beside the generated shop open in `full`: the same masters (as many items),
// no documents; and opens it in `empty`.
void makeEmptyYear(db::Connection& full, const db::ConnectionSettings& emptyYear, db::Connection& empty);

} // namespace quillora::bench
