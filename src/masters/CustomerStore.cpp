#include "masters/CustomerStore.h"

#include "core/Clock.h"
#include "core/MasterStore.h"
#include "platform/db/DbError.h"

#include <QDateTime>
#include <QStringList>

namespace quillora::masters {

using db::TextValue;

namespace {

// The columns the window fills besides code, name, ID and account, in table order.
const QStringList& windowColumns() {
    static const QStringList columns{
        "TaxFormCode", "CustGrCode", "LogisticCode", "CustArea", "CustState", "CustCountry", "CustOffAdd1",
        "CustOffAdd2", "CustOffAdd3", "CustOffAdd4", "CustOffArea", "CustOffPhone", "CustFaxNo", "CustEmailId",
        "CustWebPage", "CustMobileNo", "CustPAN", "CustGST", "CustCST", "CustCEX", "ECCNumber", "CustRange",
        "ExiseRegisterNumber", "ExiseCollectRate", "ExiseRange", "ExiseRangeAddress", "PermanentIncomeTaxNumber",
        "ExiseDivision", "CustCommRate", "CustLisence", "CustCreditLimit", "CustCreditDays", "CustKindAttn",
        "CustDesign", "AreaCode", "Salesmancode", "RateTaxIncluded", "PriceBasedOn", "PriceListCode", "DiscountCode",
        "CustomerPrintName", "TaxType", "SalesTypeCode", "PriceOption", "BillingStatus",
        "NoOfOutStandingBillsAllowed", "BillOverDueRequired", "AboveCreditLimitCashBillAllowed",
        "CreditLimitChecking", "ActiveStatus", "PORequired", "ExciseType", "SalesAccountCode", "CustECC",
        "CustCEDivision"};
    return columns;
}
// The area of the first address is kept as added; the two other statutory numbers are
// written only by a change.
const QStringList kAddOnly{"CustArea", "CustOffArea"};
const QStringList kUpdateOnly{"CustECC", "CustCEDivision"};

// The window's columns of this kind of write that the record holds, with their values.
void windowValues(const CustomerRecord& customer, const QStringList& skip, QStringList& columns, db::Params& values) {
    for (auto it = customer.values.begin(); it != customer.values.end(); ++it)
        if (!windowColumns().contains(it.key()))
            throw db::DbError(3265, QStringLiteral("Item not found in this collection: %1").arg(it.key()));
    for (const QString& column : windowColumns()) {
        if (skip.contains(column) || !customer.values.contains(column))
            continue;
        columns << column;
        const QVariant v = customer.values.value(column);
        values << (v.typeId() == QMetaType::QString ? TextValue(v.toString()) : v);
    }
}

QVariant text(const CustomerRecord& customer, const char* column) {
    return TextValue(customer.values.value(QLatin1String(column)).toString().trimmed());
}

QString insertSql(const QString& table, const QStringList& columns) {
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table, columns.join(QLatin1Char(',')), QStringList(columns.size(), QStringLiteral("?")).join(QLatin1Char(',')));
}

QString updateSql(const QString& table, const QStringList& columns, const QString& key) {
    return QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(table, columns.join(QStringLiteral(" = ?, ")), key);
}

} // namespace

int Get_CoStateCode(db::Connection& c) {
    return int(db::Recordset::toLong(c.scalar(QStringLiteral("SELECT StateCode FROM COMPANY"))));
}

int Customer_Add(db::Connection& c) {
    return NextCode(c, QStringLiteral("CUSTOMER"), QStringLiteral("CustCode"), 4000001);
}

bool PartyIdExists(db::Connection& c, const QString& refName, int exceptCode) {
    const QString id = refName.trimmed();
    return c.query(QStringLiteral("SELECT AcCode FROM ACCMASTER WHERE GrCode IN (?, ?) AND AcRefName = ? AND AcCode <> ?"),
                   {kSupplierGroup, kCustomerGroup, id, exceptCode})
                   .RecordCount() > 0 ||
           c.query(QStringLiteral("SELECT CustCode FROM CUSTOMER WHERE CustRefName = ? AND CustCode <> ?"),
                   {id, exceptCode})
                   .RecordCount() > 0;
}

void Customer_Save(db::Connection& c, CustomerRecord& customer, int userCode, bool approvalRequired) {
    // Drawn inside the transaction, after the counter saving a customer at the same moment.
    customer.CustCode = Customer_Add(c);
    if (customer.CustomerAccountCode == 0)
        customer.CustomerAccountCode = customer.CustCode;
    QStringList columns{"CustCode", "CustName", "CustRefName"};
    db::Params values{customer.CustCode, TextValue(customer.CustName), TextValue(customer.CustRefName)};
    windowValues(customer, kUpdateOnly, columns, values);
    const QDateTime at = quillora::nowToTheSecond();
    columns << "CreatedUserCode" << "CreatedDateTime" << "ModifiedUserCode" << "ModifiedDateTime" << "Approved"
            << "ApprovedBy" << "StatusDoneBy" << "CustomerAccountCode";
    values << userCode << at << 0 << at << (approvalRequired ? 0 : 1) << userCode << userCode
           << customer.CustomerAccountCode;
    c.execute(insertSql(QStringLiteral("CUSTOMER"), columns), values);

    if (customer.CustomerAccountCode != customer.CustCode)
        return;
    c.execute(insertSql(QStringLiteral("ACCMASTER"),
                        {"AcCode", "AcName", "AcRefName", "GrCode", "AcType", "AcSlYN", "AcOPBl", "AcMlCo", "NaOpBl",
                         "AcDrCr", "Address1", "Address2", "Address3", "Address4", "UserCode"}),
              {customer.CustCode, TextValue(customer.CustName), TextValue(customer.CustRefName), kCustomerGroup, 0, 0, 0,
               kCustomerGroup, 0,
               QString(), text(customer, "CustOffAdd1"), text(customer, "CustOffAdd2"), text(customer, "CustOffAdd3"),
               text(customer, "CustOffAdd4"), userCode});
}

bool Customer_Update(db::Connection& c, const CustomerRecord& customer, int userCode, bool approvalRequired) {
    QStringList columns{"CustName", "CustRefName"};
    db::Params values{TextValue(customer.CustName), TextValue(customer.CustRefName)};
    windowValues(customer, kAddOnly, columns, values);
    columns << "ModifiedUserCode" << "ModifiedDateTime" << "Approved" << "CustomerAccountCode" << "UserCode";
    values << userCode << quillora::nowToTheSecond() << (approvalRequired ? 0 : 1) << customer.CustomerAccountCode << userCode
           << customer.CustCode;
    if (c.execute(updateSql(QStringLiteral("CUSTOMER"), columns, QStringLiteral("CustCode")), values) == 0)
        return false;

    if (customer.CustomerAccountCode != customer.CustCode)
        return true;
    const db::Recordset account =
        c.query(QStringLiteral("SELECT AcMlCo FROM ACCMASTER WHERE AcCode = ?"), {customer.CustCode});
    if (account.RecordCount() == 0)
        c.execute(QStringLiteral("INSERT INTO ACCMASTER (AcCode, AcOPBl, NaOpBl, AcDrCr) VALUES (?, 0, 0, '')"),
                  {customer.CustCode});
    else if (account.getInt("AcMlCo") != kCustomerGroup)
        return true;
    c.execute(updateSql(QStringLiteral("ACCMASTER"),
                        {"AcName", "AcRefName", "GrCode", "AcType", "AcSlYN", "AcMlCo", "Address1", "Address2",
                         "Address3", "Address4", "AcClBl", "AcSlCo", "Phone", "FaxNo", "MobileNo", "EmailId",
                         "WebPage", "UserCode"},
                        QStringLiteral("AcCode")),
              {TextValue(customer.CustName), TextValue(customer.CustRefName), kCustomerGroup, 0, 0, kCustomerGroup,
               text(customer, "CustOffAdd1"), text(customer, "CustOffAdd2"), text(customer, "CustOffAdd3"),
               text(customer, "CustOffAdd4"), 0, 0, text(customer, "CustOffPhone"), text(customer, "CustFaxNo"),
               text(customer, "CustMobileNo"), text(customer, "CustEmailId"), text(customer, "CustWebPage"),
               userCode, customer.CustCode});
    return true;
}

namespace {

// The masters a customer refers to: result names of the ID and the name, the master's table,
// its ID, name and code columns, and the CUSTOMER column holding the code.
struct Shown {
    const char *idAs, *nameAs, *table, *idColumn, *nameColumn, *codeColumn, *customerColumn;
};
const Shown kCustomerStoreShown[] = {
    {"CustomerGroupID", "CustomerGroupName", "CUSTOMERGROUPMASTER", "CustomerGroupID", "CustomerGroupName",
     "CustomerGroupCode", "CustGrCode"},
    {"StateId", "StateName", "STATEMASTER", "StateID", "StateName", "StateCode", "CustState"},
    {"AreaId", "AreaName", "AREAMASTER", "AreaID", "AreaName", "AreaCode", "AreaCode"},
    {"CountryId", "CountryName", "COUNTRYMASTER", "CountryID", "CountryName", "CountryCode", "CustCountry"},
    {"PriceListId", "PriceListName", "PRICELISTMASTER", "PriceListID", "PriceListName", "PriceListCode",
     "PriceListCode"},
    {"DiscountId", "DiscountName", "DISCOUNTMASTER", "DiscountID", "DiscountName", "DiscountCode", "DiscountCode"},
    {"TaxFormID", "TaxFormName", "TAXFORMMASTER", "TaxFormID", "TaxFormName", "TaxFormCode", "TaxFormCode"},
    {"SalesTypeID", "SalesTypeName", "SALESTYPEMASTER", "SalesTypeID", "SalesTypeName", "SalesTypeCode",
     "SalesTypeCode"},
    {"SalesManRefName", "SalesManName", "SALESMAN", "SalesManRefName", "SalesManName", "SalesManCode",
     "Salesmancode"},
    {"LogisticID", "LogisticName", "LOGISTICMASTER", "LogisticID", "LogisticName", "LogisticCode", "LogisticCode"},
    {"SalesAccountID", "SalesAccountName", "ACCMASTER", "AcRefName", "AcName", "AcCode", "SalesAccountCode"},
    {"CustomerAccountID", "CustomerAccountName", "ACCMASTER", "AcRefName", "AcName", "AcCode",
     "CustomerAccountCode"},
};

QString restoreSql() {
    QString sql = QStringLiteral("SELECT C.*");
    for (const Shown& s : kCustomerStoreShown)
        for (const auto& [column, as] : {std::pair{s.idColumn, s.idAs}, std::pair{s.nameColumn, s.nameAs}})
            sql += QStringLiteral(", COALESCE((SELECT M.%1 FROM %2 M WHERE M.%3 = C.%4), '') AS %5")
                       .arg(QLatin1String(column), QLatin1String(s.table), QLatin1String(s.codeColumn),
                            QLatin1String(s.customerColumn), QLatin1String(as));
    return sql + QStringLiteral(" FROM CUSTOMER C WHERE C.CustCode = ?");
}

} // namespace

db::Recordset Restore_Item(db::Connection& c, int custCode) {
    static const QString sql = restoreSql();
    return c.query(sql, {custCode});
}

void Save_CustomerProducts(db::Connection& c, int custCode, const QList<CustomerProduct>& products, int branchCode) {
    c.execute(QStringLiteral("DELETE FROM CUSTOMERPRODUCTS WHERE CustomerCode = ?"), {custCode});
    for (const CustomerProduct& p : products)
        c.execute(QStringLiteral("INSERT INTO CUSTOMERPRODUCTS (CustomerCode, ItemCode, CustomerItemID, "
                                 "CustomerItemName, BranchCode) VALUES (?, ?, ?, ?, ?)"),
                  {custCode, p.ItemCode, TextValue(p.CustomerItemID.trimmed()),
                   TextValue(p.CustomerItemName.trimmed()), branchCode});
}

QList<CustomerProduct> Load_CustomerProducts(db::Connection& c, int custCode) {
    QList<CustomerProduct> products;
    for (db::Recordset rs = c.query(QStringLiteral("SELECT ItemCode, CustomerItemID, CustomerItemName FROM "
                                                   "CUSTOMERPRODUCTS WHERE CustomerCode = ?"),
                                    {custCode});
         !rs.eof(); rs.moveNext())
        products.append({rs.getInt(0), rs.getString(1), rs.getString(2)});
    return products;
}

const char* DocumentNamingCustomer(db::Connection& c, int custCode) {
    for (const char* table : {"DC", "ORDERENTRY", "SALES"})
        if (IsInUse(c, {{table, "Customer"}}, custCode))
            return table;
    return nullptr;
}

bool CustomerInUse(db::Connection& c, int custCode) {
    return IsInUse(c,
                   {{"SALES", "Customer"},
                    {"ORDERENTRY", "Customer"},
                    {"SALESRETURN", "Customer"},
                    {"DC", "Customer"},
                    {"ACCOUNTENTRY", "DebitCode"},
                    {"ACCOUNTENTRY", "CreditCode"},
                    {"ACCOUNTENTRYITEMS", "PartyCode"}},
                   custCode) ||
           c.query(QStringLiteral("SELECT 1 FROM CUSTOMER WHERE CustCode <> ? AND (CustomerAccountCode = ? OR "
                                  "SalesAccountCode = ?) LIMIT 1"),
                   {custCode, custCode, custCode})
                   .RecordCount() > 0;
}

void Customer_Delete(db::Connection& c, int custCode) {
    c.execute(QStringLiteral("DELETE FROM CUSTOMER WHERE CustCode = ?"), {custCode});
    // Only the customer's own account: an account of that code that is no customer account
    // belongs to someone else.
    c.execute(QStringLiteral("DELETE FROM ACCMASTER WHERE AcCode = ? AND AcMlCo = ?"), {custCode, kCustomerGroup});
    c.execute(QStringLiteral("DELETE FROM CUSTOMERPRODUCTS WHERE CustomerCode = ?"), {custCode});
    c.execute(QStringLiteral("DELETE FROM CUSTOMERADDRESSES WHERE CustomerCode = ?"), {custCode});
}

} // namespace quillora::masters
