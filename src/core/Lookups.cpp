#include "core/Lookups.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"

#include <QHash>
#include <QRegularExpression>

namespace Public_Dec {

namespace {

// Table and column names go into the statement as text, so only plain names are accepted.
QString plainName(const QString& name) {
    static const QRegularExpression identifier(QStringLiteral("^[A-Z_][A-Z0-9_]*$"));
    const QString upper = name.trimmed().toUpper();
    if (!identifier.match(upper).hasMatch())
        throw quillora::db::DbError(0, QStringLiteral("Not a table or column name: ") + name,
                                    QStringLiteral("GetData"));
    return upper;
}

} // namespace

bool GetData(const QString& table, const QString& field, int code, const QString& codeText, const QString& condition) {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("GetData"), [&] {
        QString sql = QStringLiteral(" Select * from ") + plainName(table) + QStringLiteral(" where ") +
                      plainName(field) + QStringLiteral(" = ?");
        if (!condition.trimmed().isEmpty())
            sql += condition;
        const quillora::db::Recordset rs =
            gADOConnection.query(sql, {code != 0 ? QVariant(code) : quillora::db::TextValue(codeText)});
        if (rs.RecordCount() == 0)
            return false;
        glngSearchCode = rs.getInt(0);
        if (rs.isNull(1))
            return false; // a row without a name is not a usable master row
        gstrSearchName = rs.getString(1);
        gstrSearchID = rs.isNull(2) ? QString() : rs.getString(2);
        return true;
    }, false);
}

} // namespace Public_Dec

namespace {

// The first column of the first row of a look-up by code, or a null value when there is no row.
QVariant byCode(const QString& sql, int code) {
    return Public_Dec::gADOConnection.scalar(sql, {code});
}

// The item master's columns that the item look-ups read, as stored (null when there is no row).
struct LookupsItemRow {
    bool found = false;
    QVariant subQuantity, formatDigits, stockRequired, batchSerial, expDate;
};

int lookupsOnceDepth = 0;
QHash<int, LookupsItemRow> lookupsItemRows;

// The item's row, read once while an ItemFactsOnce lives; nullptr when none does.
const LookupsItemRow* rememberedItem(int itemCode) {
    if (lookupsOnceDepth == 0)
        return nullptr;
    auto at = lookupsItemRows.constFind(itemCode);
    if (at == lookupsItemRows.constEnd()) {
        const auto rs = Public_Dec::gADOConnection.query(
            QStringLiteral("SELECT SubQuantity, FormatDigits, StockRequired, ItemBatchSerial, ExpDateRequired"
                           " FROM ITEM WHERE ItemCode = ?"),
            {itemCode});
        LookupsItemRow row;
        if (rs.RecordCount() > 0)
            row = {true, rs.value(0), rs.value(1), rs.value(2), rs.value(3), rs.value(4)};
        at = lookupsItemRows.insert(itemCode, row);
    }
    return &*at;
}

bool itemFlag(const QString& procedure, const QString& column, QVariant LookupsItemRow::*remembered, int itemCode,
              int onValue) {
    return quillora::guarded(QStringLiteral("modGenRoutines"), procedure, [&] {
        const LookupsItemRow* row = rememberedItem(itemCode);
        const QVariant v =
            row ? row->*remembered
                : byCode(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ITEM WHERE ItemCode = ?"), itemCode);
        return !v.isNull() && quillora::db::Recordset::toLong(v) == onValue;
    }, false);
}

template <class T>
T numberByCode(const QString& label, const QString& procedure, const QString& sql, int code) {
    return quillora::guarded(label, procedure, [&] {
        const QVariant v = byCode(sql, code);
        return v.isNull() ? T{} : T(quillora::db::Recordset::toDouble(v));
    }, T{});
}

} // namespace

namespace Public_Dec {

bool IsSerialNoRequired(int itemCode) {
    return itemFlag(QStringLiteral("IsSerialNoRequired"), QStringLiteral("ItemBatchSerial"),
                    &LookupsItemRow::batchSerial, itemCode, 2);
}
bool IsBatchNoRequired(int itemCode) {
    return itemFlag(QStringLiteral("IsBatchNoRequired"), QStringLiteral("ItemBatchSerial"),
                    &LookupsItemRow::batchSerial, itemCode, 1);
}
bool IsExpiryDateRequired(int itemCode) {
    return itemFlag(QStringLiteral("IsExpiryDateRequired"), QStringLiteral("ExpDateRequired"),
                    &LookupsItemRow::expDate, itemCode, 1);
}
bool IsStockRequired(int itemCode) {
    return itemFlag(QStringLiteral("IsStockRequired"), QStringLiteral("StockRequired"),
                    &LookupsItemRow::stockRequired, itemCode, 1);
}

short Get_FormatDigits(int itemCode) {
    return numberByCode<short>(QStringLiteral("Public_Dec"), QStringLiteral("Get_FormatDigits"),
                               QStringLiteral("SELECT FormatDigits FROM ITEM WHERE ItemCode = ?"), itemCode);
}

bool Is_SubQty(int itemCode) {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Is_SubQty"), [&] {
        LookupsItemRow read;
        const LookupsItemRow* row = rememberedItem(itemCode);
        if (!row) {
            const auto rs = gADOConnection.query(
                QStringLiteral("SELECT SubQuantity, FormatDigits FROM ITEM WHERE ItemCode = ?"), {itemCode});
            if (rs.RecordCount() > 0)
                read = {true, rs.value(0), rs.value(1)};
            row = &read;
        }
        using quillora::db::Recordset;
        const double sub = row->found ? Recordset::toDouble(row->subQuantity) : 0;
        gbooSubQty = sub > 1;
        gintSubQuantity = gbooSubQty ? short(sub) : short(1);
        gintFormatDigits = row->found ? short(int(Recordset::toLong(row->formatDigits))) : short(0);
        gstrQtyFormat = Make_Digits(gintFormatDigits);
        return gbooSubQty;
    }, false);
}

double Get_TaxPercentage(int taxCode) {
    return numberByCode<double>(QStringLiteral("Public_Dec"), QStringLiteral("Get_TaxPercentage"),
                                QStringLiteral("SELECT TaxPercentage FROM TAXMASTER WHERE TaxCode = ?"), taxCode);
}

double Get_TaxRate(double rate, double taxPercentage, double excisePercentage, double cessPercentage,
                   double shePercentage, bool excise) {
    const double percentage =
        excise ? taxPercentage + excisePercentage + cessPercentage / 10 + shePercentage / 10 : taxPercentage;
    return rate / (1 + percentage / 100);
}

bool IsRateTax(int, bool) {
    return false;
}

short Get_SupplierTax(int suppCode) {
    return numberByCode<short>(QStringLiteral(""), QStringLiteral("Get_SupplierTax"),
                               QStringLiteral("SELECT TaxType FROM SUPPLIER WHERE SuppCode = ?"), suppCode);
}

bool Get_SupplierRateTaxIncluded(int suppCode) {
    return numberByCode<double>(QStringLiteral(""), QStringLiteral("Get_SupplierRateTaxIncluded"),
                                QStringLiteral("SELECT RateTaxIncluded FROM SUPPLIER WHERE SuppCode = ?"),
                                suppCode) == 1.0;
}

short Get_CustomerTax(int custCode) {
    return numberByCode<short>(QStringLiteral(""), QStringLiteral("Get_CustomerTax"),
                               QStringLiteral("SELECT TaxType FROM CUSTOMER WHERE CustCode = ?"), custCode);
}

QString Get_RegionalFontName() {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Get_RegionalFontName"), [] {
        const QVariant v = byCode(QStringLiteral("SELECT RegionalFontName FROM STATEMASTER WHERE StateCode = ?"),
                                  modGenCoding::Get_CoStateCode());
        const QString name = v.toString();
        return name.trimmed().isEmpty() ? QStringLiteral("Verdana") : name;
    });
}

int Godown_Add() {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Godown_Add"), [] {
        const QVariant highest = gADOConnection.scalar(QStringLiteral("SELECT MAX(GodownCode) FROM GODOWNMASTER"));
        glngNewCode = highest.isNull() ? 1 : highest.toInt() + 1;
        return glngNewCode;
    }, 0);
}

} // namespace Public_Dec

namespace quillora {

ItemFactsOnce::ItemFactsOnce() { ++lookupsOnceDepth; }

ItemFactsOnce::~ItemFactsOnce() {
    if (--lookupsOnceDepth == 0)
        lookupsItemRows.clear();
}

} // namespace quillora

namespace modGenCoding {

int Get_CoStateCode() {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Get_CoStateCode"), [] {
        const QVariant v = Public_Dec::gADOConnection.scalar(QStringLiteral("SELECT StateCode FROM COMPANY LIMIT 1"));
        return v.isNull() ? 0 : v.toInt();
    }, 0);
}

int Get_SupStateCode(int suppCode) {
    return numberByCode<int>(QStringLiteral("Public_Dec"), QStringLiteral("Get_SupStateCode"),
                             QStringLiteral("SELECT StateCode FROM SUPPLIER WHERE SuppCode = ?"), suppCode);
}

int Get_CustStateCode(int custCode) {
    return numberByCode<int>(QStringLiteral("Public_Dec"), QStringLiteral("Get_CustStateCode"),
                             QStringLiteral("SELECT CustState FROM CUSTOMER WHERE CustCode = ?"), custCode);
}

} // namespace modGenCoding
