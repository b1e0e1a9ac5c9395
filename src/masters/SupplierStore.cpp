#include "masters/SupplierStore.h"
#include "core/MasterStore.h"
#include "masters/CustomerStore.h"
#include "platform/db/DbError.h"

#include <QStringList>

namespace quillora::masters {

using db::TextValue;

namespace {

// The columns the supplier window fills besides code, name, ID and account.
const QStringList& windowColumns() {
    static const QStringList columns{
        "PurchaseAccountCode", "SupplierPrintName", "CountryCode", "SuppOffAdd1", "SuppOffAdd2", "SuppOffAdd3",
        "SuppOffAdd4", "SuppOffPhone", "SuppFaxNo", "SuppEmailId", "SuppWebPage", "SuppMobileNo", "SuppGST",
        "SuppCST", "SuppLisence", "SuppCreditDays", "SuppCreditLimit", "SuppKindAttn", "SuppDesign", "CEDNumber",
        "ExiseRange", "ExiseRangeAddress", "ExiseDivision", "ExiseCollectrate", "ExiseRegisterNumber", "ECCNumber",
        "PermanentIncomeTaxNumber", "TaxType", "PORequired", "RateTaxIncluded", "PriceOption", "PriceBasedOn",
        "ActiveStatus", "SupplierType", "ExciseType", "VATCalculation", "CreditDaysFrom", "ExiseCalculation",
        "CalculateOnFreeQuantity", "StateCode", "AreaCode", "PriceListCode", "DiscountCode", "TaxFormCode"};
    return columns;
}

QVariant valueOf(const SupplierRecord& supplier, const char* column) {
    for (const auto& [name, value] : supplier.values)
        if (qstrcmp(name, column) == 0)
            return value;
    return {};
}

// The record's columns for SUPPLIER: name, ID, the window's columns (the state and area also into
// their second columns) and the account.
Columns supplierColumns(const SupplierRecord& supplier) {
    Columns columns{{"SuppName", supplier.SuppName.trimmed()}, {"SuppRefName", supplier.SuppRefName.trimmed()}};
    for (const auto& [name, value] : supplier.values) {
        if (!windowColumns().contains(QLatin1String(name)))
            throw db::DbError(3265, QStringLiteral("Item not found in this collection: %1").arg(QLatin1String(name)));
        columns.append({name, value.typeId() == QMetaType::QString ? QVariant(value.toString().trimmed()) : value});
    }
    columns.append({"SuppState", valueOf(supplier, "StateCode").toInt()});
    columns.append({"SuppArea", valueOf(supplier, "AreaCode").toInt()});
    columns.append({"SupplierAccountCode", supplier.SupplierAccountCode});
    return columns;
}

QVariant address(const SupplierRecord& supplier, int line) {
    const QByteArray column = "SuppOffAdd" + QByteArray::number(line);
    return TextValue(valueOf(supplier, column.constData()).toString().trimmed());
}

void writeOwnAccount(db::Connection& c, const SupplierRecord& s, int userCode) {
    c.execute(QStringLiteral("UPDATE ACCMASTER SET AcName=?, AcRefName=?, AcSlYN=0, GrCode=?, AcMlCo=?, Address1=?, "
                             "Address2=?, Address3=?, Address4=?, UserCode=? WHERE AcCode=?"),
              {TextValue(s.SuppName.trimmed()), TextValue(s.SuppRefName.trimmed()), kSupplierGroup, kSupplierGroup,
               address(s, 1), address(s, 2), address(s, 3), address(s, 4), userCode, s.SuppCode});
}

} // namespace

int Supplier_Add(db::Connection& c) {
    const qint64 highest = db::Recordset::toLong(c.scalar(QStringLiteral("SELECT MAX(SuppCode) FROM SUPPLIER")));
    int code = highest <= 0 ? kFirstSupplierCode : int(highest + 1);
    // The supplier's own account takes its code: a code another account holds is passed over.
    while (Row_Exists(c, "ACCMASTER", "AcCode", code))
        ++code;
    return code;
}

bool SupplierId_Taken(db::Connection& c, const QString& refName, int exceptCode) {
    return PartyIdExists(c, refName, exceptCode) ||
           Value_Taken(c, "SUPPLIER", "SuppRefName", "SuppCode", refName.trimmed(), exceptCode);
}

void Supplier_Save(db::Connection& c, SupplierRecord& supplier, const Author& audit) {
    // Counters adding suppliers at once take their codes one after the other.
    LockCodes(c, QStringLiteral("SUPPLIER"));
    supplier.SuppCode = Supplier_Add(c);
    if (supplier.SupplierAccountCode == 0)
        supplier.SupplierAccountCode = supplier.SuppCode;
    Columns columns = supplierColumns(supplier);
    columns.append({"OpeningSign", QString()});
    Insert_Master(c, "SUPPLIER", "SuppCode", supplier.SuppCode, columns, audit);
    if (supplier.SupplierAccountCode != supplier.SuppCode)
        return;
    c.execute(QStringLiteral("INSERT INTO ACCMASTER (AcCode, AcOPBl, NaOpBl, AcDrCr) VALUES (?, 0, 0, '')"),
              {supplier.SuppCode});
    writeOwnAccount(c, supplier, audit.userCode);
}

bool Supplier_Update(db::Connection& c, const SupplierRecord& supplier, const Author& audit) {
    if (!Update_Master(c, "SUPPLIER", "SuppCode", supplier.SuppCode, supplierColumns(supplier), audit))
        return false;
    if (supplier.SupplierAccountCode != supplier.SuppCode)
        return true;
    const db::Recordset account =
        c.query(QStringLiteral("SELECT AcMlCo FROM ACCMASTER WHERE AcCode = ?"), {supplier.SuppCode});
    if (account.RecordCount() == 0)
        c.execute(QStringLiteral("INSERT INTO ACCMASTER (AcCode, AcOPBl, NaOpBl, AcDrCr) VALUES (?, 0, 0, '')"),
                  {supplier.SuppCode});
    else if (account.getInt("AcMlCo") != kSupplierGroup)
        return true; // an account of that code that belongs to someone else
    writeOwnAccount(c, supplier, audit.userCode);
    return true;
}

namespace {

// The masters a supplier refers to: result names of the ID and the name, the master's table, its
// ID, name and code columns, and the SUPPLIER column holding the code.
struct Shown {
    const char *idAs, *nameAs, *table, *idColumn, *nameColumn, *codeColumn, *supplierColumn;
};
const Shown kSupplierStoreShown[] = {
    {"StateId", "StateName", "STATEMASTER", "StateID", "StateName", "StateCode", "StateCode"},
    {"AreaId", "AreaName", "AREAMASTER", "AreaID", "AreaName", "AreaCode", "AreaCode"},
    {"CountryId", "CountryName", "COUNTRYMASTER", "CountryID", "CountryName", "CountryCode", "CountryCode"},
    {"PriceListId", "PriceListName", "PRICELISTMASTER", "PriceListID", "PriceListName", "PriceListCode",
     "PriceListCode"},
    {"AcRefNameOfPurchase", "AcNameOfPurchase", "ACCMASTER", "AcRefName", "AcName", "AcCode", "PurchaseAccountCode"},
    {"SupplierAccountID", "SupplierAccountName", "ACCMASTER", "AcRefName", "AcName", "AcCode", "SupplierAccountCode"},
    {"DiscountId", "DiscountName", "DISCOUNTMASTER", "DiscountID", "DiscountName", "DiscountCode", "DiscountCode"},
    {"TaxFormID", "TaxFormName", "TAXFORMMASTER", "TaxFormID", "TaxFormName", "TaxFormCode", "TaxFormCode"},
};

QString restoreSql() {
    QString sql = QStringLiteral("SELECT S.*");
    for (const Shown& s : kSupplierStoreShown)
        for (const auto& [column, as] : {std::pair{s.idColumn, s.idAs}, std::pair{s.nameColumn, s.nameAs}})
            sql += QStringLiteral(", COALESCE((SELECT M.%1 FROM %2 M WHERE M.%3 = S.%4), '') AS %5")
                       .arg(QLatin1String(column), QLatin1String(s.table), QLatin1String(s.codeColumn),
                            QLatin1String(s.supplierColumn), QLatin1String(as));
    return sql + QStringLiteral(" FROM SUPPLIER S WHERE S.SuppCode = ?");
}

} // namespace

db::Recordset RestoreItem(db::Connection& c, int suppCode) {
    static const QString sql = restoreSql();
    return c.query(sql, {suppCode});
}

SupplierUse Supplier_Use(db::Connection& c, int suppCode) {
    if (IsInUse(c, {{"POMASTER", "Supplier"}, {"PURCHASE", "Supplier"}}, suppCode))
        return SupplierUse::PurchaseDocument;
    if (IsInUse(c, {{"PURCHASERETURN", "Supplier"}}, suppCode))
        return SupplierUse::PurchaseReturn;
    if (IsInUse(c,
                {{"ACCOUNTENTRY", "DebitCode"},
                 {"ACCOUNTENTRY", "CreditCode"},
                 {"ACCOUNTENTRYITEMS", "PartyCode"},
                 {"ACCOUNTOPENING", "AcCode"},
                 {"PDCENTRY", "DebitCode"},
                 {"PDCENTRY", "CreditCode"},
                 {"PDCENTRYITEMS", "PartyCode"}},
                suppCode))
        return SupplierUse::Voucher;
    if (IsInUse(c, {{"CUSTOMER", "CustomerAccountCode"}}, suppCode) ||
        c.query(QStringLiteral("SELECT 1 FROM SUPPLIER WHERE SupplierAccountCode = ? AND SuppCode <> ?"),
                {suppCode, suppCode})
                .RecordCount() > 0)
        return SupplierUse::OtherParty;
    return SupplierUse::None;
}

bool Supplier_Delete(db::Connection& c, int suppCode) {
    if (!Delete_Master(c, "SUPPLIER", "SuppCode", suppCode))
        return false;
    c.execute(QStringLiteral("DELETE FROM ACCMASTER WHERE AcCode = ? AND AcMlCo = ?"), {suppCode, kSupplierGroup});
    return true;
}

} // namespace quillora::masters
