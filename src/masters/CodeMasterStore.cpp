#include "masters/CodeMasterStore.h"
#include "platform/db/DbError.h"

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

namespace {

QString name(const char* column) {
    return QLatin1String(column);
}

// The column that names a row to the operator: the ID, or the name where there is no ID.
QString key(const CodeTable& t) {
    return name(t.idColumn ? t.idColumn : t.nameColumn);
}

QString marks(qsizetype n) {
    QStringList m;
    for (qsizetype i = 0; i < n; ++i)
        m << QStringLiteral("?");
    return m.join(QLatin1Char(','));
}

} // namespace

db::Recordset ReadRows(db::Connection& c, const CodeTable& t) {
    return c.query(QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(name(t.table), name(t.nameColumn)));
}

db::Recordset ReadRow(db::Connection& c, const CodeTable& t, int code) {
    return c.query(QStringLiteral("SELECT * FROM %1 WHERE %2=?").arg(name(t.table), name(t.codeColumn)), {code});
}

bool IdTaken(db::Connection& c, const CodeTable& t, const QString& id, int exceptCode) {
    return c.query(QStringLiteral("SELECT 1 FROM %1 WHERE %2=? AND %3<>?").arg(name(t.table), key(t), name(t.codeColumn)),
                   {TextValue(id.trimmed()), exceptCode})
               .RecordCount() > 0;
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
    const QString typed = (t.idColumn ? id : rowName).trimmed();
    if (IdTaken(c, t, typed))
        return {Outcome::IdTaken, 0};
    QStringList columns{name(t.nameColumn)};
    db::Params values{TextValue(rowName.trimmed())};
    if (t.idColumn) {
        columns << name(t.idColumn);
        values << TextValue(id.trimmed());
    }
    columns += more.names;
    values += more.values;
    if (t.audit) {
        const QDateTime at = QDateTime::currentDateTime();
        columns << QStringLiteral("CreatedUserCode") << QStringLiteral("CreatedDateTime")
                << QStringLiteral("ModifiedUserCode") << QStringLiteral("ModifiedDateTime") << QStringLiteral("Approved")
                << QStringLiteral("ApprovedBy") << QStringLiteral("ActiveStatus") << QStringLiteral("StatusDoneBy");
        values << author.userCode << at << 0 << at << (author.approvalRequired ? 0 : 1) << author.userCode << 1
               << author.userCode;
    }
    if (t.rule == CodeRule::HighestPlusOne)
        return {Outcome::Done, InsertWithNextCode(c, name(t.table), name(t.codeColumn), columns, values)};
    const int code = NextCounterCode(c, t.counterColumn);
    c.execute(QStringLiteral("INSERT INTO %1 (%2,%3) VALUES (?,%4)")
                  .arg(name(t.table), name(t.codeColumn), columns.join(QLatin1Char(',')), marks(values.size())),
              db::Params{code} + values);
    return {Outcome::Done, code};
}

Result UpdateRow(db::Connection& c, const CodeTable& t, int code, const QString& id, const QString& rowName,
                 const Columns& more, const Author& author) {
    if (IdTaken(c, t, t.idColumn ? id : rowName, code))
        return {Outcome::IdTaken, code};
    QStringList columns{name(t.nameColumn)};
    db::Params values{TextValue(rowName.trimmed())};
    if (t.idColumn) {
        columns << name(t.idColumn);
        values << TextValue(id.trimmed());
    }
    columns += more.names;
    values += more.values;
    if (t.audit) {
        columns << QStringLiteral("ModifiedUserCode") << QStringLiteral("ModifiedDateTime") << QStringLiteral("Approved");
        values << author.userCode << QDateTime::currentDateTime() << (author.approvalRequired ? 0 : 1);
    }
    const qint64 changed =
        c.execute(QStringLiteral("UPDATE %1 SET %2=? WHERE %3=?")
                      .arg(name(t.table), columns.join(QStringLiteral("=?,")), name(t.codeColumn)),
                  values + db::Params{code});
    return {changed > 0 ? Outcome::Done : Outcome::NotFound, code};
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

} // namespace quillora::masters
