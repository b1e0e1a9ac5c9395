#include "purchase/CounterStore.h"
#include "core/MasterStore.h"

namespace quillora::purchase {

using db::TextValue;

namespace {

const QString kCounterStoreColumns = QStringLiteral("CounterCode,CounterID,CounterName,ComputerName,CashLimit,CounterWiseNoYN");

CounterRow rowOf(const db::Recordset& rs) {
    return {rs.getInt("CounterCode"),  rs.getString("CounterID"),   rs.getString("CounterName"),
            rs.getString("ComputerName"), rs.getDouble("CashLimit"), rs.getInt("CounterWiseNoYN")};
}

} // namespace

QList<CounterRow> Read_Counters(db::Connection& c) {
    db::Recordset rs =
        c.query(QStringLiteral("SELECT ") + kCounterStoreColumns + QStringLiteral(" FROM COUNTERMASTER ORDER BY CounterName"));
    QList<CounterRow> counters;
    for (; !rs.eof(); rs.moveNext())
        counters.append(rowOf(rs));
    return counters;
}

std::optional<CounterRow> Read_Counter(db::Connection& c, int counterCode) {
    const db::Recordset rs = c.query(
        QStringLiteral("SELECT ") + kCounterStoreColumns + QStringLiteral(" FROM COUNTERMASTER WHERE CounterCode=?"),
        {counterCode});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return rowOf(rs);
}

bool CounterName_Exists(db::Connection& c, const QString& counterName) {
    return c.query(QStringLiteral("SELECT 1 FROM COUNTERMASTER WHERE CounterName=?"), {TextValue(counterName)})
               .RecordCount() > 0;
}

int Insert_Counter(db::Connection& c, const CounterRow& counter) {
    return masters::InsertWithNextCode(
        c, QStringLiteral("COUNTERMASTER"), QStringLiteral("CounterCode"),
        {QStringLiteral("CounterName"), QStringLiteral("CounterID"), QStringLiteral("ComputerName"),
         QStringLiteral("CashLimit"), QStringLiteral("CounterWiseNoYN")},
        {TextValue(counter.CounterName), TextValue(counter.CounterID), TextValue(counter.ComputerName),
         counter.CashLimit, counter.CounterWiseNoYN});
}

bool Update_Counter(db::Connection& c, const CounterRow& counter) {
    return c.execute(QStringLiteral("UPDATE COUNTERMASTER SET CounterName=?,ComputerName=?,CounterID=?,CashLimit=?,"
                                    "CounterWiseNoYN=? WHERE CounterCode=?"),
                     {TextValue(counter.CounterName), TextValue(counter.ComputerName), TextValue(counter.CounterID),
                      counter.CashLimit, counter.CounterWiseNoYN, counter.CounterCode}) > 0;
}

Removal Check_Removal(db::Connection& c, int counterCode) {
    if (c.query(QStringLiteral("SELECT 1 FROM COUNTERMASTER WHERE CounterCode=?"), {counterCode}).RecordCount() == 0)
        return Removal::NotFound;
    if (masters::IsInUse(c, {{"SALES", "Counter"}}, counterCode))
        return Removal::InUse;
    return Removal::Allowed;
}

Removal Remove_Counter(db::Connection& c, int counterCode) {
    const qint64 removed =
        c.execute(QStringLiteral("DELETE FROM COUNTERMASTER WHERE CounterCode=? AND NOT EXISTS "
                                 "(SELECT 1 FROM SALES WHERE Counter=?)"),
                  {counterCode, counterCode});
    return removed > 0 ? Removal::Allowed : Check_Removal(c, counterCode);
}

} // namespace quillora::purchase
