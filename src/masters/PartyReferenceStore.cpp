#include "masters/PartyReferenceStore.h"

#include <QDateTime>

namespace quillora::masters {

using db::TextValue;

namespace {

const ReferenceTable kTables[] = {
    {"COUNTRYMASTER", "CountryCode", "CountryID", "CountryName", nullptr,
     {{"CUSTOMER", "CustCountry"}, {"SUPPLIER", "CountryCode"}}},
    {"LOGISTICMASTER", "LogisticCode", "LogisticID", "LogisticName", nullptr, {{"CUSTOMER", "LogisticCode"}}},
    {"TAXFORMMASTER", "TaxFormCode", "TaxFormID", "TaxFormName", "CustomerPrintName",
     {{"CUSTOMER", "TaxFormCode"}, {"SUPPLIER", "TaxFormCode"}}},
    {"PRICELISTMASTER", "PriceListCode", "PriceListID", "PriceListName", nullptr,
     {{"CUSTOMER", "PriceListCode"}, {"SUPPLIER", "PriceListCode"}}},
    {"DISCOUNTMASTER", "DiscountCode", "DiscountID", "DiscountName", nullptr,
     {{"CUSTOMER", "DiscountCode"}, {"SUPPLIER", "DiscountCode"}}},
};

QString selectList(const ReferenceTable& t) {
    return QStringLiteral("SELECT %1,%2,%3,%4 FROM %5")
        .arg(QLatin1String(t.codeColumn), QLatin1String(t.idColumn), QLatin1String(t.nameColumn),
             t.printNameColumn ? QLatin1String(t.printNameColumn) : QLatin1String("''"), QLatin1String(t.table));
}

ReferenceRow rowOf(const db::Recordset& rs) {
    return {rs.getInt(0), rs.getString(1), rs.getString(2), rs.getString(3)};
}

} // namespace

const ReferenceTable& tableOf(ReferenceKind kind) {
    return kTables[static_cast<int>(kind)];
}

QList<ReferenceRow> Read_References(db::Connection& c, ReferenceKind kind) {
    const ReferenceTable& t = tableOf(kind);
    db::Recordset rs = c.query(selectList(t) + QStringLiteral(" ORDER BY %1,%2").arg(QLatin1String(t.nameColumn),
                                                                                     QLatin1String(t.codeColumn)));
    QList<ReferenceRow> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.append(rowOf(rs));
    return rows;
}

std::optional<ReferenceRow> Read_Reference(db::Connection& c, ReferenceKind kind, int code) {
    const ReferenceTable& t = tableOf(kind);
    const db::Recordset rs =
        c.query(selectList(t) + QStringLiteral(" WHERE %1=?").arg(QLatin1String(t.codeColumn)), {code});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return rowOf(rs);
}

bool ReferenceName_Exists(db::Connection& c, ReferenceKind kind, const QString& name) {
    const ReferenceTable& t = tableOf(kind);
    return c.query(QStringLiteral("SELECT 1 FROM %1 WHERE %2=?").arg(QLatin1String(t.table), QLatin1String(t.nameColumn)),
                   {TextValue(name)})
               .RecordCount() > 0;
}

int Insert_Reference(db::Connection& c, ReferenceKind kind, const ReferenceRow& row, int userCode,
                     bool approvalRequired) {
    const ReferenceTable& t = tableOf(kind);
    QStringList columns{QLatin1String(t.idColumn), QLatin1String(t.nameColumn)};
    db::Params values{TextValue(row.id), TextValue(row.name)};
    if (t.printNameColumn) {
        columns << QLatin1String(t.printNameColumn);
        values << TextValue(row.printName);
    }
    const QDateTime at = QDateTime::currentDateTime();
    columns << QStringLiteral("CreatedUserCode") << QStringLiteral("CreatedDateTime")
            << QStringLiteral("ModifiedUserCode") << QStringLiteral("ModifiedDateTime") << QStringLiteral("Approved")
            << QStringLiteral("ApprovedBy") << QStringLiteral("ActiveStatus") << QStringLiteral("StatusDoneBy");
    values << userCode << at << 0 << at << (approvalRequired ? 0 : 1) << userCode << 1 << userCode;
    return InsertWithNextCode(c, QLatin1String(t.table), QLatin1String(t.codeColumn), columns, values);
}

bool Update_Reference(db::Connection& c, ReferenceKind kind, const ReferenceRow& row, int userCode,
                      bool approvalRequired) {
    const ReferenceTable& t = tableOf(kind);
    QString sets = QStringLiteral("%1=?,%2=?").arg(QLatin1String(t.idColumn), QLatin1String(t.nameColumn));
    db::Params values{TextValue(row.id), TextValue(row.name)};
    if (t.printNameColumn) {
        sets += QStringLiteral(",%1=?").arg(QLatin1String(t.printNameColumn));
        values << TextValue(row.printName);
    }
    values << userCode << QDateTime::currentDateTime() << (approvalRequired ? 0 : 1) << row.code;
    return c.execute(QStringLiteral("UPDATE %1 SET %2,ModifiedUserCode=?,ModifiedDateTime=?,Approved=? WHERE %3=?")
                         .arg(QLatin1String(t.table), sets, QLatin1String(t.codeColumn)),
                     values) > 0;
}

bool IsReferenceInUse(db::Connection& c, ReferenceKind kind, int code) {
    for (const Reference& r : tableOf(kind).usedBy)
        if (IsInUse(c, {r}, code))
            return true;
    return false;
}

Removal RemoveUnlessUsed(db::Connection& c, const QString& table, const QString& codeColumn,
                         const std::vector<Reference>& usedBy, int code) {
    QString sql = QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(table, codeColumn);
    db::Params values{code};
    for (const Reference& r : usedBy) {
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 WHERE %2=?)")
                   .arg(QLatin1String(r.table), QLatin1String(r.column));
        values << code;
    }
    if (c.execute(sql, values) > 0)
        return Removal::Allowed;
    if (c.query(QStringLiteral("SELECT 1 FROM %1 WHERE %2=?").arg(table, codeColumn), {code}).RecordCount() == 0)
        return Removal::NotFound;
    return Removal::InUse;
}

Removal Remove_Reference(db::Connection& c, ReferenceKind kind, int code) {
    const ReferenceTable& t = tableOf(kind);
    return RemoveUnlessUsed(c, QLatin1String(t.table), QLatin1String(t.codeColumn), t.usedBy, code);
}

} // namespace quillora::masters
