#include "masters/CodeMasterStore.h"

#include "core/Clock.h"
#include "platform/db/DbError.h"

#include <QDateTime>

namespace quillora::masters {

using db::TextValue;

// Every column that holds a row's code blocks its removal: a document or master left
// pointing at a removed row would show an empty name, or another row's once the code is
// given again.
const CodeTable kLocationTable{"LOCATION", "LocationCode", "LocationRef", "LocationName", CodeRule::Counter,
                               "Location", true, {{"ITEM", "LocationCode"}}};
const CodeTable kUnitTable{"UOM",
                           "UOMCode",
                           nullptr,
                           "UOMName",
                           CodeRule::HighestPlusOne,
                           nullptr,
                           false,
                           {{"ITEM", "UOMCode"}, {"ITEM", "UOMSubCode"}, {"ITEM", "BaseUOMCode"}}};
const CodeTable kMakeTable{"ITEMMAKEMASTER", "ItemMakeCode", "ItemMakeID", "ItemMakeName", CodeRule::HighestPlusOne,
                           nullptr, true, {{"ITEM", "ItemMakeCode"}}};
const CodeTable kItemGroupTable{"ITEMGROUP",  "ItemGrCode", "ItemGrRefName",         "ItemGrName",
                                CodeRule::HighestPlusOne, nullptr, true, {{"ITEM", "ItemGrCode"}}};
const CodeTable kCustomerGroupTable{"CUSTOMERGROUPMASTER",    "CustomerGroupCode", "CustomerGroupID",
                                    "CustomerGroupName",      CodeRule::HighestPlusOne,
                                    nullptr,                  true,
                                    {{"CUSTOMER", "CustGrCode"}}};
const CodeTable kSalesManTable{"SALESMAN",
                               "SalesManCode",
                               "SalesManRefName",
                               "SalesManName",
                               CodeRule::Counter,
                               "SalesMan",
                               true,
                               {{"SALES", "SalesMan"},
                                {"SALESITEMS", "Salesman"},
                                {"ORDERENTRY", "SalesMan"},
                                {"DC", "SalesMan"},
                                {"SALESRETURN", "Salesman"},
                                {"CUSTOMER", "Salesmancode"},
                                {"SALESPERSONTARGETSETTING", "SalesManCode"}}};
const CodeTable kSalesExecutiveTable{"SALESEXECUTIVEMASTER",  "SalesExecutiveCode", "SalesExecutiveID",
                                     "SalesExecutiveName",    CodeRule::HighestPlusOne,
                                     nullptr,                 true,
                                     {{"SALESMAN", "SalesExecutiveCode"}}};
const CodeTable kGodownTable{"GODOWNMASTER",
                             "GodownCode",
                             "GodownID",
                             "GodownName",
                             CodeRule::HighestPlusOne,
                             nullptr,
                             false,
                             {{"BRANCHMASTER", "DefaultGodownCode"},
                              {"BRANCHGODOWNS", "GodownCode"},
                              {"PURCHASEITEMS", "GodownCode"},
                              {"PURCHASEITEMSGODOWN", "GodownCode"},
                              {"PURCHASEITEMSDETAILS", "GodownCode"},
                              {"PURCHASERETURNITEMSGODOWN", "GodownCode"},
                              {"PURCHASERETURNITEMSDETAILS", "GodownCode"},
                              {"SALESITEMS", "GodownCode"},
                              {"SALESITEMSGODOWN", "GodownCode"},
                              {"SALESITEMSDETAILS", "GodownCode"},
                              {"SALESRETURNITEMS", "GodownCode"},
                              {"SALESRETURNITEMSGODOWN", "GodownCode"},
                              {"SALESRETURNITEMSDETAILS", "GodownCode"},
                              {"DCITEMSGODOWN", "GodownCode"},
                              {"DCITEMSDETAILS", "GodownCode"},
                              {"SALES", "TransferToGodownCode"},
                              {"PURCHASE", "TransferFromGodownCode"}}};
const CodeTable kLoadManTable{"LOADMAN",         "LoadManCode", nullptr, "LoadManName", CodeRule::Counter,
                              "LoadMan",         false,         {{"SHORTAGE", "LoadMan"}, {"DC", "LoadMan"}}};
const CodeTable kCountryTable{"COUNTRYMASTER",          "CountryCode", "CountryID", "CountryName",
                              CodeRule::HighestPlusOne, nullptr,       true,        {{"CUSTOMER", "CustCountry"}, {"SUPPLIER", "CountryCode"}}};
const CodeTable kLogisticTable{"LOGISTICMASTER",         "LogisticCode", "LogisticID", "LogisticName",
                               CodeRule::HighestPlusOne, nullptr,        true,         {{"CUSTOMER", "LogisticCode"}}};
const CodeTable kTaxFormTable{"TAXFORMMASTER",          "TaxFormCode", "TaxFormID", "TaxFormName",
                              CodeRule::HighestPlusOne, nullptr,       true,        {{"CUSTOMER", "TaxFormCode"}, {"SUPPLIER", "TaxFormCode"}}};
const CodeTable kPriceListTable{"PRICELISTMASTER",        "PriceListCode", "PriceListID", "PriceListName",
                                CodeRule::HighestPlusOne, nullptr,         true,          {{"CUSTOMER", "PriceListCode"}, {"SUPPLIER", "PriceListCode"}}};
const CodeTable kDiscountTable{"DISCOUNTMASTER",         "DiscountCode", "DiscountID", "DiscountName",
                               CodeRule::HighestPlusOne, nullptr,        true,         {{"CUSTOMER", "DiscountCode"}, {"SUPPLIER", "DiscountCode"}}};

namespace {

QString name(const char* column) {
    return QLatin1String(column);
}

// The column that names a row to the operator: the ID, or the name where there is no ID.
QString key(const CodeTable& t) {
    return name(t.idColumn ? t.idColumn : t.nameColumn);
}

QVariant valueOf(const QVariant& v) {
    return v.typeId() == QMetaType::QString ? TextValue(v.toString()) : v;
}

void split(const Columns& columns, QStringList& names, db::Params& values) {
    for (const auto& [column, value] : columns) {
        names << name(column);
        values << valueOf(value);
    }
}

// The row under `code`, or under the table's highest code plus 1 when `code` is 0.
int insertRow(db::Connection& c, const char* table, const char* keyColumn, int code, QStringList names,
              db::Params values) {
    if (code == 0)
        return InsertWithNextCode(c, name(table), name(keyColumn), names, values);
    names.prepend(name(keyColumn));
    values.prepend(code);
    c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(name(table), names.join(QLatin1Char(',')),
                       QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(','))),
              values);
    return code;
}

bool updateRow(db::Connection& c, const char* table, const char* keyColumn, int code, const QStringList& names,
               db::Params values) {
    values << code;
    return c.execute(QStringLiteral("UPDATE %1 SET %2=? WHERE %3=?")
                         .arg(name(table), names.join(QStringLiteral("=?,")), name(keyColumn)),
                     values) > 0;
}

// The trimmed name and ID of a row, then the further columns.
Columns rowColumns(const CodeTable& t, const QString& id, const QString& rowName, const Columns& more) {
    Columns columns{{t.nameColumn, rowName.trimmed()}};
    if (t.idColumn)
        columns.append({t.idColumn, id.trimmed()});
    return columns + more;
}

} // namespace

db::Recordset ReadRows(db::Connection& c, const CodeTable& t) {
    return c.query(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(name(t.table), name(t.nameColumn)));
}

db::Recordset ReadRow(db::Connection& c, const CodeTable& t, int code) {
    return c.query(QStringLiteral("SELECT * FROM %1 WHERE %2=?").arg(name(t.table), name(t.codeColumn)), {code});
}

bool IdTaken(db::Connection& c, const CodeTable& t, const QString& id, int exceptCode) {
    return Value_Taken(c, t.table, t.idColumn ? t.idColumn : t.nameColumn, t.codeColumn, id.trimmed(), exceptCode);
}

int NextCounterCode(db::Connection& c, const char* counterColumn) {
    const QString column = name(counterColumn);
    const db::Recordset rs =
        c.query(QStringLiteral("UPDATE CODING SET %1=COALESCE(%1,0)+1 RETURNING %1").arg(column));
    if (rs.RecordCount() == 0)
        throw db::DbError(0, QStringLiteral("The master-code counters (CODING) have no row"));
    return rs.getInt(0);
}

Result AddRow(db::Connection& c, const CodeTable& t, const QString& id, const QString& rowName, const Columns& more,
              const Author& author) {
    // Another computer adding the same ID at this moment waits here and then sees it.
    LockCodes(c, name(t.table));
    if (IdTaken(c, t, t.idColumn ? id : rowName))
        return {Outcome::IdTaken, 0};
    const Columns columns = rowColumns(t, id, rowName, more);
    const int code = t.rule == CodeRule::Counter ? NextCounterCode(c, t.counterColumn) : 0;
    if (t.audit)
        return {Outcome::Done, Insert_Master(c, t.table, t.codeColumn, code, columns, author)};
    QStringList names;
    db::Params values;
    split(columns, names, values);
    return {Outcome::Done, insertRow(c, t.table, t.codeColumn, code, names, values)};
}

Result UpdateRow(db::Connection& c, const CodeTable& t, int code, const QString& id, const QString& rowName,
                 const Columns& more, const Author& author) {
    LockCodes(c, name(t.table));
    if (IdTaken(c, t, t.idColumn ? id : rowName, code))
        return {Outcome::IdTaken, code};
    const Columns columns = rowColumns(t, id, rowName, more);
    bool changed = false;
    if (t.audit) {
        changed = Update_Master(c, t.table, t.codeColumn, code, columns, author);
    } else {
        QStringList names;
        db::Params values;
        split(columns, names, values);
        changed = updateRow(c, t.table, t.codeColumn, code, names, values);
    }
    return {changed ? Outcome::Done : Outcome::NotFound, code};
}

Result Country_Add(db::Connection& c, const QString& id, const QString& name, const Columns& more, const Author& author) {
    return AddRow(c, kCountryTable, id, name, more, author);
}

Result Logistic_Add(db::Connection& c, const QString& id, const QString& name, const Columns& more, const Author& author) {
    return AddRow(c, kLogisticTable, id, name, more, author);
}

Result TaxForm_Add(db::Connection& c, const QString& id, const QString& name, const Columns& more, const Author& author) {
    return AddRow(c, kTaxFormTable, id, name, more, author);
}

Result PriceList_Add(db::Connection& c, const QString& id, const QString& name, const Columns& more,
                     const Author& author) {
    return AddRow(c, kPriceListTable, id, name, more, author);
}

Result Discount_Add(db::Connection& c, const QString& id, const QString& name, const Columns& more, const Author& author) {
    return AddRow(c, kDiscountTable, id, name, more, author);
}

Removal CheckRemoval(db::Connection& c, const CodeTable& t, int code) {
    if (ReadRow(c, t, code).RecordCount() == 0)
        return Removal::NotFound;
    for (const Reference& r : t.uses)
        if (IsInUse(c, {r}, code))
            return Removal::InUse;
    return Removal::Allowed;
}

Removal RemoveRow(db::Connection& c, const CodeTable& t, int code) {
    QString sql = QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(name(t.table), name(t.codeColumn));
    db::Params params{code};
    for (const Reference& r : t.uses) {
        sql += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 WHERE %2=?)").arg(name(r.table), name(r.column));
        params << code;
    }
    return c.execute(sql, params) > 0 ? Removal::Allowed : CheckRemoval(c, t, code);
}

int Insert_Master(db::Connection& c, const char* table, const char* keyColumn, int code, const Columns& columns,
                  const Author& author) {
    QStringList names;
    db::Params values;
    split(columns, names, values);
    const QDateTime at = quillora::nowToTheSecond();
    names << QStringLiteral("CreatedUserCode") << QStringLiteral("CreatedDateTime") << QStringLiteral("ModifiedUserCode")
          << QStringLiteral("ModifiedDateTime") << QStringLiteral("Approved") << QStringLiteral("ApprovedBy")
          << QStringLiteral("StatusDoneBy");
    values << author.userCode << at << 0 << at << (author.approvalRequired ? 0 : 1) << author.userCode
           << author.userCode;
    // A master whose status is chosen in its window (the supplier's) brings its own.
    if (!names.contains(QStringLiteral("ActiveStatus"))) {
        names << QStringLiteral("ActiveStatus");
        values << 1;
    }
    return insertRow(c, table, keyColumn, code, names, values);
}

bool Update_Master(db::Connection& c, const char* table, const char* keyColumn, int code, const Columns& columns,
                   const Author& author) {
    QStringList names;
    db::Params values;
    split(columns, names, values);
    names << QStringLiteral("ModifiedUserCode") << QStringLiteral("ModifiedDateTime") << QStringLiteral("Approved");
    values << author.userCode << quillora::nowToTheSecond() << (author.approvalRequired ? 0 : 1);
    return updateRow(c, table, keyColumn, code, names, values);
}

bool Row_Exists(db::Connection& c, const char* table, const char* keyColumn, int code) {
    return c.query(QStringLiteral("SELECT 1 FROM %1 WHERE %2=?").arg(name(table), name(keyColumn)), {code})
               .RecordCount() > 0;
}

bool Value_Taken(db::Connection& c, const char* table, const char* column, const char* keyColumn,
                 const QString& value, int exceptCode) {
    return c.query(QStringLiteral("SELECT 1 FROM %1 WHERE %2=? AND %3<>?").arg(name(table), name(column), name(keyColumn)),
                   {TextValue(value), exceptCode})
               .RecordCount() > 0;
}

bool Delete_Master(db::Connection& c, const char* table, const char* keyColumn, int code) {
    return c.execute(QStringLiteral("DELETE FROM %1 WHERE %2=?").arg(name(table), name(keyColumn)), {code}) > 0;
}

} // namespace quillora::masters
