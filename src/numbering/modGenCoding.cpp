#include "numbering/modGenCoding.h"
#include "core/Handler.h"
#include "core/MasterStore.h"
#include "core/Public_Dec.h"
#include "platform/db/DialectLocks.h"

#include <array>

namespace modGenCoding {

using namespace Public_Dec;
using quillora::db::DbError;
using quillora::db::Recordset;

namespace {

// The counter columns of CODINGTRANS that documents are numbered from; a column name
// reaches SQL only when it is one of these.
constexpr std::array<const char*, 20> kDocumentCounters{
    "Sales", "DSales", "SalesReceiptNumber", "SalesGoodsIssueNumber", "SalesStockEntryNumber", "SalesBranchTransferNumber",
    "DeliveryChallan", "SalesReturn", "Purchase", "DPurchase", "PurchaseGoodsInwardNumber",
    "PurchaseStockEntryNumber", "PurchaseBranchTransferNumber", "OpeningStockNumber", "PurchaseReturn",
    "OrderEntryNo", "QuotationNumber", "PONumber", "GodownTransferNumber", "DCInspectionNo"};

QString documentCounter(const QString& name) {
    for (const char* c : kDocumentCounters)
        if (name.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return QLatin1String(c);
    throw DbError(3265, QStringLiteral("Invalid counter column %1").arg(name));
}

// Reads (or, with `update`, advances and reads back) one counter row. `columns` lists the
// counter first; the WHERE clause holds the `?` markers bound from `key`.
Recordset counterRow(const QString& table, const QString& counter, const QString& columns, const QString& where,
                     const quillora::db::Params& key, bool update, quillora::db::Connection& c = gADOConnection) {
    if (update)
        return c.query(QStringLiteral("UPDATE %1 SET %2 = COALESCE(%2, 0) + 1 WHERE %3 RETURNING %4")
                           .arg(table, counter, where, columns),
                       key);
    return c.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(columns, table, where), key);
}

QString padded(qint64 value, const QVariant& digits) {
    if (digits.isNull() || Recordset::toLong(digits) < 0)
        throw DbError(94, QStringLiteral("Invalid use of Null"));
    return QString::number(value).rightJustified(int(Recordset::toLong(digits)), QLatin1Char('0'));
}

} // namespace

QString Gen_Code(const QString& counterColumn, const QString& table, bool update) {
    QString number;
    quillora::guarded(QStringLiteral("GenCode"), QStringLiteral("Gen_Code"), [&] {
        if (table.compare(QLatin1String("CODINGTRANS"), Qt::CaseInsensitive) != 0)
            throw DbError(3265, QStringLiteral("Invalid counter table %1").arg(table));
        const QString col = documentCounter(counterColumn);
        auto rs = counterRow(QStringLiteral("CODINGTRANS"), col,
                             QStringLiteral("%1, %1Prefix, %1Suffix, SalesFormatDigits").arg(col),
                             QStringLiteral("BranchCode = ? AND FinYearCode = ?"), {gBranchCode, gFinYearCode},
                             update);
        if (rs.RecordCount() == 0)
            return;
        // The row returned by the update already holds the advanced counter.
        const qint64 next = rs.getLong(0) + (update ? 0 : 1);
        number = QString::number(next);
        gNextNumber = int(next);
        if (counterColumn == QLatin1String("Sales"))
            number = padded(next, rs.value(3));
        number = rs.getString(1).trimmed() + number;
        number = (number + rs.getString(2)).trimmed();
    });
    return number;
}

QString Take_Code(quillora::db::Connection& c, const QString& counterColumn, qint64& plain) {
    const QString col = documentCounter(counterColumn);
    auto rs = counterRow(QStringLiteral("CODINGTRANS"), col, QStringLiteral("%1, %1Prefix, %1Suffix").arg(col),
                         QStringLiteral("BranchCode = ? AND FinYearCode = ?"), {gBranchCode, gFinYearCode}, true, c);
    if (rs.RecordCount() == 0)
        throw DbError(3021, QStringLiteral("No number series %1 for branch %2 and year %3")
                                .arg(col)
                                .arg(gBranchCode)
                                .arg(gFinYearCode));
    plain = rs.getLong(0);
    return (rs.getString(1).trimmed() + QString::number(plain) + rs.getString(2)).trimmed();
}

namespace {

// The per-counter and per-sales-type series: prefix (none when blank or "0") and the counter
// plus one padded to the series' digits; no suffix.
QString seriesNumber(const QString& table, const QString& keyColumn, int key, bool update, bool secondSeries,
                     quillora::db::Connection& c = gADOConnection) {
    const QString d = secondSeries ? QStringLiteral("D") : QString();
    const QString counter = d + QStringLiteral("Sales");
    auto rs = counterRow(table, counter, QStringLiteral("%1, %1Prefix, %1FormatDigits").arg(counter),
                         QStringLiteral("%1 = ? AND FinYearCode = ? AND BranchCode = ?").arg(keyColumn),
                         {key, gFinYearCode, gBranchCode}, update, c);
    if (rs.RecordCount() == 0)
        return {};
    if (rs.isNull(0))
        throw DbError(94, QStringLiteral("Invalid use of Null"));
    const qint64 next = rs.getLong(0) + (update ? 0 : 1);
    QString prefix = rs.getString(1);
    if (prefix.trimmed().isEmpty() || prefix.trimmed() == QLatin1String("0"))
        prefix.clear();
    return prefix + padded(next, rs.value(2));
}

// The sort number of a bill of the per-counter or per-sales-type series: one above the
// highest stored.
qint64 highestSortNumberPlusOne(quillora::db::Connection& c) {
    const QVariant max = c.scalar(QStringLiteral("SELECT MAX(SortSalesNo) FROM SALES"));
    return max.isNull() ? 1 : Recordset::toLong(max) + 1;
}
void nextSortNumber() { gNextNumber = int(highestSortNumberPlusOne(gADOConnection)); }

} // namespace

QString Gen_CounterSalesNo(bool update, int counterCode, bool secondSeries) {
    QString number;
    quillora::guarded(QStringLiteral("modGenCoding"), QStringLiteral("Gen_CounterSalesNo"), [&] {
        number = seriesNumber(QStringLiteral("COUNTERNUMBER"), QStringLiteral("CounterCode"), counterCode, update,
                              secondSeries);
        nextSortNumber();
    });
    return number;
}

QString Add_SalesNumber(bool update, int salesTypeCode, bool secondSeries) {
    switch (gSalesNumberGeneration) {
    case 1:
        return Gen_Code(secondSeries ? QStringLiteral("DSales") : QStringLiteral("Sales"), QStringLiteral("CODINGTRANS"),
                        update);
    case 2:
        return Gen_CounterSalesNo(update, gCounterCode, secondSeries);
    case 3:
        return quillora::guarded(QStringLiteral("modGenCoding"), QStringLiteral("Add_SalesNumber"), [&] {
            const QString number = seriesNumber(QStringLiteral("SALESTYPENUMBER"), QStringLiteral("SalesTypeCode"),
                                                salesTypeCode, update, secondSeries);
            nextSortNumber();
            return number;
        });
    default:
        return {};
    }
}

QString Take_SalesNumber(quillora::db::Connection& c, int salesTypeCode, qint64& plain) {
    QString number;
    switch (gSalesNumberGeneration) {
    case 1: {
        auto rs = counterRow(QStringLiteral("CODINGTRANS"), QStringLiteral("Sales"),
                             QStringLiteral("Sales, SalesPrefix, SalesSuffix, SalesFormatDigits"),
                             QStringLiteral("BranchCode = ? AND FinYearCode = ?"), {gBranchCode, gFinYearCode}, true, c);
        if (rs.RecordCount() == 0)
            break;
        plain = rs.getLong(0);
        number = (rs.getString(1).trimmed() + padded(plain, rs.value(3)) + rs.getString(2)).trimmed();
        break;
    }
    case 2:
    case 3: {
        // The sort number is one above the highest stored: two counters take it one after the other.
        if (const QString lock = quillora::db::transactionLockSql(c.dialect()); !lock.isEmpty())
            c.query(lock, {QStringLiteral("SALES SortSalesNo")});
        number = gSalesNumberGeneration == 2
                     ? seriesNumber(QStringLiteral("COUNTERNUMBER"), QStringLiteral("CounterCode"), gCounterCode, true,
                                    false, c)
                     : seriesNumber(QStringLiteral("SALESTYPENUMBER"), QStringLiteral("SalesTypeCode"), salesTypeCode,
                                    true, false, c);
        plain = highestSortNumberPlusOne(c);
        break;
    }
    default:
        break;
    }
    if (number.isEmpty())
        throw DbError(3021, QStringLiteral("No sales number series for branch %1 and year %2")
                                .arg(gBranchCode)
                                .arg(gFinYearCode));
    return number;
}

int ItemCode_Add(quillora::db::Connection& c) {
    return quillora::guarded(QStringLiteral("modGenCoding"), QStringLiteral("ItemCode_Add"), [&] {
        const int code = quillora::masters::NextCode(c, QStringLiteral("ITEM"), QStringLiteral("ItemCode"));
        glngNewCode = code;
        gNextNumber = code;
        return code;
    });
}

} // namespace modGenCoding
