#pragma once
// What the save benchmarks share: their items, the registration of each run on the generated year and
// on the empty one beside it, the plain inserts they measure the stores against, and the bench sale
// (a cash bill of lines of 2 at 8 from a lot of the run's own) as the store saves it and as plain
// inserts write it.
#include "platform/db/Connection.h"
#include "sales/common/SalesDocumentStore.h"

#include <QDate>
#include <QList>
#include <QSqlQuery>
#include <QString>
#include <benchmark/benchmark.h>
#include <initializer_list>
#include <utility>

namespace quillora::bench {

// The first `n` items by code that `where` picks; refused when the database holds fewer.
QList<int> firstItems(db::Connection& c, int n, const char* where);

using SaveRun = void (*)(benchmark::State&, db::Connection*);

// Registers the runs on the full year, then on the empty one, as NAME/full and NAME/empty, timed in
// milliseconds.
void registerOnBothYears(db::Connection& full, db::Connection& empty,
                         std::initializer_list<std::pair<const char*, SaveRun>> runs);

// Plain inserts through QSqlQuery on the connection's own database, each statement prepared once
// and bound anew; a statement that fails marks the run as failed.
class PlainInserts {
public:
    PlainInserts(benchmark::State& state, db::Connection& c) : m_state(state), m_db(c.database()) {}
    QSqlQuery prepare(const QString& sql) const;
    // An insert of every one of `columns` (separated by commas), each a bound value.
    QSqlQuery insert(const char* table, const QString& columns) const;
    void run(QSqlQuery& q, const QVariantList& values) const;

private:
    benchmark::State& m_state;
    QSqlDatabase& m_db;
};

// A cash bill for customer 4000000: `lines` lines of 2 at 8 (the first `lines` of the items, each from
// the run's lot `lot` in godown 1) and VAT 5 % on top; a counter bill also keeps the cash handed over.
struct BenchSale {
    int lines = 0;
    QDate date;
    QString lot;
    bool counterBill = false;
    int handedOver = 0;
    QString form;        // the window the action log names
    QString plainPrefix; // the numbers of the plain inserts' bills
    int total() const { return 16 * lines; }
    int tax() const { return total() / 20; }
    int net() const { return total() + tax(); }
};

// Signed in at branch 1, year 1, counter 1, as user 1, with the sales numbered by the system and no
// selling beyond stock.
void signInToSell();
// The items of a bench sale: the first `lines` bought items kept in stock.
QList<int> saleItems(db::Connection& c, const BenchSale& b);
// A lot of every item in godown 1, bought on the bill's date, inside the run's transaction.
void buySaleLot(db::Connection& c, const BenchSale& b, const QList<int>& items);
sales::SalesDocument saleDocument(const BenchSale& b, const QList<int>& items);

// Saves the bill through the sales document store, again and again, each save undone before the next
// outside the timing, in one transaction rolled back at the end.
void saveSaleThroughStore(benchmark::State& state, db::Connection& c, const BenchSale& b);
// The same rows as plain inserts (PlainSale below), each bill undone before the next as on the store's
// side, so that both sides write into the same pages of the same tables.
void savePlainSale(benchmark::State& state, db::Connection& c, const BenchSale& b);

// The rows the store writes for the bill, as plain inserts: the header (with a counter bill's own
// columns), the lines and their godown rows, the tax row, the three rows of the bill's voucher and the
// two of the receipt, the settlement row and the action log; the two numbers taken by updating the
// counters.
class PlainSale {
public:
    PlainSale(benchmark::State& state, db::Connection& c, const BenchSale& b, const QList<int>& items);
    void save();

private:
    const BenchSale& m_bill;
    const QList<int>& m_items;
    PlainInserts m_inserts;
    QSqlQuery m_counter, m_header, m_line, m_godown, m_tax, m_voucher, m_settle, m_log;
    int m_saved = 0;
};

} // namespace quillora::bench
