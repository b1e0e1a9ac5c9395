#include "core/Lookups.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"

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

bool itemFlag(const QString& procedure, const QString& column, int itemCode, int onValue) {
    return quillora::guarded(QStringLiteral("modGenRoutines"), procedure, [&] {
        const QVariant v = byCode(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ITEM WHERE ItemCode = ?"),
                                  itemCode);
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
    return itemFlag(QStringLiteral("IsSerialNoRequired"), QStringLiteral("ItemBatchSerial"), itemCode, 2);
}
bool IsBatchNoRequired(int itemCode) {
    return itemFlag(QStringLiteral("IsBatchNoRequired"), QStringLiteral("ItemBatchSerial"), itemCode, 1);
}
bool IsExpiryDateRequired(int itemCode) {
    return itemFlag(QStringLiteral("IsExpiryDateRequired"), QStringLiteral("ExpDateRequired"), itemCode, 1);
}
bool IsStockRequired(int itemCode) {
    return itemFlag(QStringLiteral("IsStockRequired"), QStringLiteral("StockRequired"), itemCode, 1);
}

short Get_FormatDigits(int itemCode) {
    return numberByCode<short>(QStringLiteral("Public_Dec"), QStringLiteral("Get_FormatDigits"),
                               QStringLiteral("SELECT FormatDigits FROM ITEM WHERE ItemCode = ?"), itemCode);
}

bool Is_SubQty(int itemCode) {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Is_SubQty"), [&] {
        const auto rs = gADOConnection.query(
            QStringLiteral("SELECT SubQuantity, FormatDigits FROM ITEM WHERE ItemCode = ?"), {itemCode});
        const bool found = rs.RecordCount() > 0;
        const double sub = found ? rs.getDouble(0) : 0;
        gbooSubQty = sub > 1;
        gintSubQuantity = gbooSubQty ? short(sub) : short(1);
        gintFormatDigits = found ? short(rs.getInt(1)) : short(0);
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
