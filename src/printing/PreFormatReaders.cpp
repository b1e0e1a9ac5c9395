// Readers of the printed document: its header, its party, its line rows and a
// few master look-ups. Every statement names the document by its number,
// financial year and branch.
#include "printing/PreFormatInternal.h"

#include "core/Formatting.h"
#include "core/StockLookups.h"
#include "sales/common/modSales.h"

#include <QRegularExpression>

namespace modPreFormat {

using Public_Dec::gADOConnection;
using quillora::db::Params;
using quillora::db::Recordset;

namespace {

// Column names come from the program's fixed lists; anything else is refused,
// never spliced.
const QString& checkedName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        throw quillora::db::DbError(5, QStringLiteral("Not a column name: ") + name);
    return name;
}

// A value as printed: dates day first, numbers in their plain form, NULL as "".
QString toText(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
        return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    QString text = Recordset::toString(value);
    static const QRegularExpression isoDate(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})([ T].*)?$"));
    if (const auto m = isoDate.match(text); m.hasMatch())
        return m.captured(3) + QLatin1Char('/') + m.captured(2) + QLatin1Char('/') + m.captured(1);
    return text;
}

Params docParams(const QString& number) { return {number, job.mlngFinYearCode, job.mlngBranchCode}; }

// One column of the running document's header row in `table`, keyed by
// `keyColumn`.
QString headerValue(const QString& procedure, const QString& table, const QString& keyColumn, const QString& column,
                    const QString& noRow, const QString& number = job.mstrDocNo) {
    return quillora::guarded(kModule, procedure, [&]() -> QString {
        const Recordset rs =
            gADOConnection.query(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? AND FinYearCode = ? AND "
                                                "BranchCode = ?")
                                     .arg(checkedName(column), table, keyColumn),
                                 docParams(number));
        return rs.RecordCount() ? toText(rs.value(0)) : noRow;
    });
}

// Receipts and payments are vouchers of ACCOUNTENTRY (type 1 receipt, 2
// payment): one row per voucher line, the debit and the credit side apart.
// Their printed columns, one row per voucher.
QString voucherValue(const QString& procedure, int voucherType, const QString& column) {
    static const QHash<QString, QString> columns{{"VOUCHERNO", "MAX(VoucherNumber)"},
                                                 {"VOUCHERDATE", "MIN(VoucherDate)"},
                                                 {"DRCODE", "MAX(DebitCode)"},
                                                 {"CRCODE", "MAX(CreditCode)"},
                                                 {"AMOUNT", "SUM(DebitAmount)"},
                                                 {"CHEQUENO", "MAX(ChequeNumber)"},
                                                 {"CHEQUEDATE", "MAX(ChequeDate)"},
                                                 {"NARRATION", "MAX(Narration)"},
                                                 {"BANKNAME", "''"},
                                                 {"REFNO", "''"},
                                                 {"REFDATE", "NULL"},
                                                 {"VOUCHERTIME", "''"}};
    return quillora::guarded(kModule, procedure, [&]() -> QString {
        const QString expression = columns.value(column.toUpper());
        if (expression.isEmpty())
            throw quillora::db::DbError(5, QStringLiteral("Not a voucher column: ") + column);
        const Recordset rs = gADOConnection.query(QStringLiteral("SELECT %1 FROM ACCOUNTENTRY WHERE VoucherNumber = ? "
                                                                 "AND FinYearCode = ? AND BranchCode = ?"
                                                                 " AND VoucherType = ? GROUP BY VoucherType")
                                                      .arg(expression),
                                                  docParams(job.mstrDocNo) << voucherType);
        return rs.RecordCount() ? toText(rs.value(0)) : QString();
    });
}

// One column of a master row by its code column.
QString masterValue(const QString& procedure, const QString& table, const QString& keyColumn, const QString& column,
                    const QVariant& key) {
    return quillora::guarded(kModule, procedure, [&]() -> QString {
        const Recordset rs = gADOConnection.query(
            QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(checkedName(column), table, keyColumn), {key});
        return rs.RecordCount() ? toText(rs.value(0)) : QString();
    });
}

} // namespace

QString Get_Company(const QString& column) {
    return quillora::guarded(kModule, QStringLiteral("Get_Company"), [&]() -> QString {
        const Recordset rs = gADOConnection.query(
            QStringLiteral("SELECT %1 FROM COMPANY ORDER BY CompanyCode LIMIT 1").arg(checkedName(column)));
        return rs.RecordCount() ? toText(rs.value(0)) : QString();
    });
}

QString Get_StateName(int stateCode) {
    return masterValue(QStringLiteral("Get_StateName"), QStringLiteral("STATEMASTER"), QStringLiteral("StateCode"),
                       QStringLiteral("StateName"), stateCode);
}

QString Get_Item(const QString& column, int itemCode) {
    return masterValue(QStringLiteral("Get_Item"), QStringLiteral("ITEM"), QStringLiteral("ItemCode"), column,
                       itemCode);
}

QString Get_SalesHeading() {
    return quillora::guarded(kModule, QStringLiteral("Get_SalesHeading"), [&]() -> QString {
        return Recordset::toString(gADOConnection.scalar(QStringLiteral("SELECT T.SalesPrintHeading FROM SALES S JOIN "
                                                                        "SALESTYPEMASTER T"
                                                                        " ON T.SalesTypeCode = S.SalesTypeCode WHERE "
                                                                        "S.SalesNo = ?"
                                                                        " AND S.FinYearCode = ? AND S.BranchCode = ?"),
                                                         docParams(job.mstrDocNo)))
            .trimmed();
    });
}

QString Get_Sales(const QString& column, const QString& mode) {
    const QString procedure = QStringLiteral("Get_Sales");
    const QString no = QStringLiteral("0");
    if (mode == QLatin1String("EXCISE"))
        return headerValue(procedure, QStringLiteral("Vw_SupplierExciseInfo"), QStringLiteral("SalesNo"), column, no);
    const QString& kind = job.mstrDocType;
    if (isSalesKind(kind))
        return headerValue(procedure, QStringLiteral("SALES"), QStringLiteral("SalesNo"), column, no);
    if (kind == QLatin1String("SALESORDER"))
        return headerValue(procedure, QStringLiteral("ORDERENTRY"), QStringLiteral("OrderNo"), column, no);
    if (kind == QLatin1String("QUOTATION"))
        return headerValue(procedure, QStringLiteral("QUOTATION"), QStringLiteral("QuotationNumber"), column, no);
    if (kind == QLatin1String("DC"))
        return headerValue(procedure, QStringLiteral("DC"), QStringLiteral("DCNo"), column, no);
    if (kind == QLatin1String("PO"))
        return headerValue(procedure, QStringLiteral("POMASTER"), QStringLiteral("PONumber"), column, no);
    return {};
}

QString Get_SalesOrder(const QString& column) {
    return headerValue(QStringLiteral("Get_SalesOrder"), QStringLiteral("ORDERENTRY"), QStringLiteral("OrderNo"),
                       column, {});
}

QString Get_Quotation(const QString& column) {
    return headerValue(QStringLiteral("Get_Quotation"), QStringLiteral("QUOTATION"), QStringLiteral("QuotationNumber"),
                       column, {});
}

QString Get_DC(const QString& column) {
    return headerValue(QStringLiteral("Get_DC"), QStringLiteral("DC"), QStringLiteral("DCNo"), column, {});
}

QString Get_PO(const QString& column) {
    return headerValue(QStringLiteral("Get_PO"), QStringLiteral("POMASTER"), QStringLiteral("PONumber"), column, {});
}

QString Get_Receipt(const QString& column) { return voucherValue(QStringLiteral("Get_Receipt"), 1, column); }

QString Get_Payment(const QString& column) { return voucherValue(QStringLiteral("Get_Payment"), 2, column); }

QString Get_ChargesName(const QString& column) {
    return quillora::guarded(kModule, QStringLiteral("Get_ChargesName"), [&]() -> QString {
        const Recordset rs =
            gADOConnection.query(QStringLiteral("SELECT %1 FROM CONTROLS LIMIT 1").arg(checkedName(column)));
        return rs.RecordCount() ? toText(rs.value(0)) : QString();
    });
}

QString Get_Customer(const QString& column) {
    return masterValue(QStringLiteral("Get_Customer"), QStringLiteral("CUSTOMER"), QStringLiteral("CustCode"), column,
                       job.mlngPartyCode);
}

QString Get_Supplier(const QString& column) {
    return masterValue(QStringLiteral("Get_Supplier"), QStringLiteral("SUPPLIER"), QStringLiteral("SuppCode"), column,
                       job.mlngPartyCode);
}

// ---- Line rows ----

namespace {

struct RowSource {
    QString table, key,
        order; // order: "" keeps the order in which the rows were written
    bool counterKeyed = false;
};

RowSource rowSource() {
    const QString& kind = job.mstrDocType;
    if (isSalesKind(kind))
        return Public_Dec::gPriceLookUpYN ? RowSource{"VW_SALESITEMSPRINT", "SalesNo", "SerialNo", true}
                                          : RowSource{"SALESITEMS", "SalesNo", "SerialNo"};
    if (kind == QLatin1String("SALESORDER"))
        return {"ORDERENTRYITEMS", "OrderNo", "SerialNo"};
    if (kind == QLatin1String("QUOTATION"))
        return {"QUOTATIONITEMS", "QuotationNumber", "SerialNo"};
    if (kind == QLatin1String("DC"))
        return {"DCITEMS", "DCNo", {}};
    if (kind == QLatin1String("PO"))
        return {"POITEMS", "PONumber", "SerialNo"};
    return {};
}

} // namespace

void loadRows() {
    if (job.rowsLoaded)
        return;
    job.rowsLoaded = true;
    job.rows = Recordset();
    const RowSource source = rowSource();
    if (source.table.isEmpty())
        return;
    Params params = docParams(job.mstrDocNo);
    QString sql = QStringLiteral("SELECT * FROM %1 WHERE %2 = ? AND FinYearCode "
                                 "= ? AND BranchCode = ?")
                      .arg(source.table, source.key);
    if (source.counterKeyed) {
        sql += QStringLiteral(" AND CounterCode = ?");
        params << Public_Dec::gCounterCode;
    }
    if (!source.order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + source.order;
    job.rows = gADOConnection.query(sql, params);
    job.ItemAddMethod.fill(0, job.rows.RecordCount());
    job.BrandCode.fill(0, job.rows.RecordCount());
}

static bool folded(int row) {
    return Public_Dec::gbooFreeQtyField && isSalesKind(job.mstrDocType) && job.ItemAddMethod.value(row) == 1;
}

int bodyRowCount() {
    int count = 0;
    for (int r = 0; r < job.rows.RecordCount(); ++r)
        count += folded(r) ? 0 : 1;
    return count;
}

int bodyRowIndex(int bodyRow) {
    int last = -1, seen = 0;
    for (int r = 0; r < job.rows.RecordCount(); ++r) {
        if (folded(r))
            continue;
        last = r;
        if (++seen == bodyRow)
            return r;
    }
    return last;
}

namespace {

QVariant rowValue(int row, const QString& column) {
    job.rows.moveTo(row);
    if (job.rows.indexOf(column) < 0)
        throw quillora::db::DbError(5, QStringLiteral("The lines have no column ") + column);
    return job.rows.value(column);
}

// The distinct challan or order numbers of the lines, in the order of the
// lines: "12,15,19."
QString cumulativeNumbers(const QString& column) {
    QStringList seen;
    QString last;
    for (int r = 0; r < job.rows.RecordCount(); ++r) {
        last = Recordset::toString(rowValue(r, column)).trimmed();
        if (!last.isEmpty() && !seen.contains(last))
            seen << last;
    }
    if (seen.isEmpty())
        return {};
    return seen.join(QLatin1Char(',')) + (last.isEmpty() ? QString() : QStringLiteral("."));
}

} // namespace

QString Get_SalesItems(const QString& column) {
    return quillora::guarded(kModule, QStringLiteral("Get_SalesItems"), [&]() -> QString {
        loadRows();
        const QString name = column.toUpper();
        if (name == QLatin1String("OUR CUMULATIVE DCNO") || name == QLatin1String("OUR CUMULATIVE DCDATE"))
            return isSalesKind(job.mstrDocType) ? cumulativeNumbers(QStringLiteral("DCNo")) : QString();
        if (name == QLatin1String("OUR CUMULATIVE ORDERNO") || name == QLatin1String("OUR CUMULATIVE ORDERDATE"))
            return isSalesKind(job.mstrDocType) ? cumulativeNumbers(QStringLiteral("OrderNo")) : QString();
        if (name == QLatin1String("FREEQUANTITY") && isSalesKind(job.mstrDocType)) {
            // The free rows of the item are credited once, to the first printed
            // row that asks.
            const int current = bodyRowIndex(job.mintBodyRow);
            if (current < 0)
                return QStringLiteral("0");
            const qint64 item = Recordset::toLong(rowValue(current, QStringLiteral("ItemCode")));
            double quantity = 0;
            for (int r = 0; r < job.rows.RecordCount(); ++r) {
                if (Recordset::toLong(rowValue(r, QStringLiteral("ItemCode"))) == item &&
                    Recordset::toDouble(rowValue(r, QStringLiteral("ItemRate"))) <= 0 && job.BrandCode[r] == 0) {
                    quantity += Recordset::toDouble(rowValue(r, QStringLiteral("ItemQuantity")));
                    job.BrandCode[r] = 1;
                }
            }
            return Recordset::toString(quantity);
        }
        if (name == QLatin1String("FREEQUANTITY")) {
            double sum = 0;
            for (int r = 0; r < job.rows.RecordCount(); ++r)
                sum += Recordset::toDouble(rowValue(r, column));
            return Recordset::toString(sum);
        }
        const int row = bodyRowIndex(job.mintBodyRow);
        return row < 0 ? QString() : toText(rowValue(row, column));
    });
}

// ---- Row count and marks ----

short countBodyRows(const QString& docNo) {
    {
        const QString& kind = job.mstrDocType;
        const QString number = docNo.trimmed();
        if (kind == QLatin1String("RECEIPT") || kind == QLatin1String("PAYMENT")) {
            // One body row per line of the voucher on the party's side.
            return short(gADOConnection
                             .scalar(QStringLiteral("SELECT COUNT(*) FROM ACCOUNTENTRY WHERE "
                                                    "VoucherNumber = ? AND "
                                                    "FinYearCode = ? AND BranchCode = ? AND "
                                                    "VoucherType = ? AND %1 <> 0")
                                         .arg(kind == QLatin1String("RECEIPT") ? "CreditCode" : "DebitCode"),
                                     docParams(number) << (kind == QLatin1String("RECEIPT") ? 1 : 2))
                             .toInt());
        }
        if (rowSource().table.isEmpty())
            return 0;
        if (isSalesKind(kind) && Public_Dec::gPriceLookUpYN &&
            !modSales::Save_SalesItemsTempForPrint({number, job.mlngFinYearCode, job.mlngBranchCode}))
            throw quillora::db::DbError(5, QStringLiteral("The printed lines of the bill could not be staged"));
        job.mstrDocNo = number;
        job.rowsLoaded = false;
        loadRows();
        if (isSalesKind(kind) && Public_Dec::gbooFreeQtyField) {
            // A free row of an item that also has a paid row is folded into it (mark
            // 1); a paid row of an item already met at another rate prints as a row
            // of its own (mark 2).
            const int n = job.rows.RecordCount();
            for (int r = 0; r < n; ++r) {
                const double rate = Recordset::toDouble(rowValue(r, QStringLiteral("ItemRate")));
                if (rate <= 0 || job.ItemAddMethod[r] != 0)
                    continue;
                const qint64 item = Recordset::toLong(rowValue(r, QStringLiteral("ItemCode")));
                for (int o = 0; o < n; ++o) {
                    if (Recordset::toLong(rowValue(o, QStringLiteral("ItemCode"))) != item)
                        continue;
                    const double other = Recordset::toDouble(rowValue(o, QStringLiteral("ItemRate")));
                    if (other <= 0)
                        job.ItemAddMethod[o] = 1;
                    else if (other != rate && job.ItemAddMethod[o] == 0)
                        job.ItemAddMethod[o] = 2;
                }
            }
        }
        return short(bodyRowCount());
    }
}

short Get_RecCount(const QString& docNo) {
    return quillora::guarded(kModule, QStringLiteral("Get_RecCount"), [&] { return countBodyRows(docNo); });
}

short Get_BodyLines(int formatNo) {
    return quillora::guarded(kModule, QStringLiteral("Get_BodyLines"), [&]() -> short {
        return short(Recordset::toLong(templateColumn(formatNo, QStringLiteral("PBodyLines"))));
    });
}

// ---- Look-ups ----

QString Get_Group(const QString& column, int itemCode) {
    return quillora::guarded(kModule, QStringLiteral("Get_Group"), [&]() -> QString {
        return toText(gADOConnection.scalar(QStringLiteral("SELECT G.%1 FROM ITEM I JOIN ITEMGROUP G ON "
                                                           "G.ItemGrCode = I.ItemGrCode WHERE I.ItemCode = ?")
                                                .arg(checkedName(column)),
                                            {itemCode}));
    });
}

short Find_SubUOMQuantity(int itemCode) {
    return quillora::guarded(kModule, QStringLiteral("Find_SubUOMQuantity"), [&]() -> short {
        return short(Recordset::toLong(
            gADOConnection.scalar(QStringLiteral("SELECT SubQuantity FROM ITEM WHERE ItemCode = ?"), {itemCode})));
    });
}

QString Find_UOM(int itemCode) {
    return quillora::guarded(kModule, QStringLiteral("Find_UOM"), [&]() -> QString {
        return toText(gADOConnection.scalar(QStringLiteral("SELECT U.UOMName FROM ITEM I JOIN UOM U ON "
                                                           "U.UOMCode = I.UOMCode WHERE I.ItemCode = ?"),
                                            {itemCode}));
    });
}

QString Find_Location(int itemCode) {
    return quillora::guarded(kModule, QStringLiteral("Find_Location"), [&]() -> QString {
        return toText(gADOConnection.scalar(QStringLiteral("SELECT L.LocationName FROM ITEM I JOIN LOCATION L ON "
                                                           "L.LocationCode = I.LocationCode WHERE I.ItemCode = ?"),
                                            {itemCode}));
    });
}

QString Get_Account(const QString& column) {
    return masterValue(QStringLiteral("Get_Account"), QStringLiteral("ACCMASTER"), QStringLiteral("AcCode"), column,
                       job.mlngPartyCode);
}

QString Get_DespatchAddress(const QString& column) {
    return quillora::guarded(kModule, QStringLiteral("Get_DespatchAddress"), [&]() -> QString {
        static const QStringList lines{"Address1", "Address2", "Address3", "Address4"};
        if (!lines.contains(column))
            throw quillora::db::DbError(5, QStringLiteral("Not an address column: ") + column);
        const Recordset dc = gADOConnection.query(QStringLiteral("SELECT Customer, DespatchAddressCode FROM DC WHERE "
                                                                 "DCNo = ? AND FinYearCode = ? AND BranchCode = ?"),
                                                  docParams(job.mstrDocNo));
        if (!dc.RecordCount())
            return {};
        if (const qint64 address = dc.getLong("DespatchAddressCode"))
            return masterValue(QStringLiteral("Get_DespatchAddress"), QStringLiteral("CUSTOMERADDRESSES"),
                               QStringLiteral("CustomerAddressCode"), column, address);
        return masterValue(QStringLiteral("Get_DespatchAddress"), QStringLiteral("CUSTOMER"),
                           QStringLiteral("CustCode"), QStringLiteral("CustOffAdd") + column.right(1),
                           dc.getLong("Customer"));
    });
}

double Customer_Outstanding(int customerCode) { return modGenCoding::Customer_Outstanding(customerCode); }

namespace {

double taxValue(const QString& procedure, bool answers, const QString& table, const QString& keyColumn,
                const QString& taxId) {
    if (!answers)
        return 0;
    return quillora::guarded(kModule, procedure, [&]() -> double {
        const Recordset rs =
            gADOConnection.query(QStringLiteral("SELECT X.TaxValue FROM %1 X JOIN TAXMASTER T ON T.TaxCode = "
                                                "X.TaxCode WHERE X.%2 = ?"
                                                " AND X.FinYearCode = ? AND X.BranchCode = ? AND T.TaxID = ?")
                                     .arg(table, keyColumn),
                                 docParams(job.mstrDocNo) << taxId);
        return rs.RecordCount()
                   ? quillora::leadingNumber(quillora::formatNumber(rs.getDouble(0), QStringLiteral("0.00")))
                   : 0.0;
    });
}

} // namespace

double Get_SalesTaxItems(const QString& taxId) {
    return taxValue(QStringLiteral("Get_SalesTaxItems"), isSalesKind(job.mstrDocType), QStringLiteral("SALESTAXITEMS"),
                    QStringLiteral("SalesNo"), taxId);
}

double Get_SaleOrderTaxItems(const QString& taxId) {
    return taxValue(QStringLiteral("Get_SaleOrderTaxItems"), job.mstrDocType == QLatin1String("SALESORDER"),
                    QStringLiteral("ORDERENTRYTAXITEMS"), QStringLiteral("OrderNo"), taxId);
}

double Get_QuotationTaxItems(const QString& taxId) {
    return taxValue(QStringLiteral("Get_QuotationTaxItems"), job.mstrDocType == QLatin1String("QUOTATION"),
                    QStringLiteral("QUOTATIONTAXITEMS"), QStringLiteral("QuotationNumber"), taxId);
}

double Get_POTaxItems(const QString& taxId) {
    return taxValue(QStringLiteral("Get_POTaxItems"), job.mstrDocType == QLatin1String("PO"),
                    QStringLiteral("POTAXITEMS"), QStringLiteral("PONumber"), taxId);
}

// ---- Two-line texts ----

namespace {

QString twoLine(short lineNo, short& width, QString text) {
    if (lineNo == 1)
        return Get_TextLine(1, width, 0, text);
    if (lineNo == 2)
        return Get_TextLine(2, job.mintTextPos1, width, text);
    return {};
}

} // namespace

QString Get_RupeesinWord(short lineNo, short& width) {
    return quillora::guarded(kModule, QStringLiteral("Get_RupeesinWord"), [&]() -> QString {
        const QString& kind = job.mstrDocType;
        QString amount;
        if (isSalesKind(kind) || kind == QLatin1String("QUOTATION"))
            amount = Get_Sales(QStringLiteral("NetAmount"));
        else if (kind == QLatin1String("SALESORDER"))
            amount = Get_SalesOrder(QStringLiteral("NetAmount"));
        else if (kind == QLatin1String("DC"))
            amount = Get_DC(QStringLiteral("NetAmount"));
        else if (kind == QLatin1String("PO"))
            amount = Get_PO(QStringLiteral("NetAmount"));
        else if (kind == QLatin1String("RECEIPT"))
            amount = Get_Receipt(QStringLiteral("Amount"));
        else if (kind == QLatin1String("PAYMENT"))
            amount = Get_Payment(QStringLiteral("Amount"));
        else
            return QString();
        return twoLine(lineNo, width, Public_Dec::NtoW(quillora::leadingNumber(amount)));
    });
}

QString Get_PaymentTerms(short lineNo, short& width) {
    return quillora::guarded(kModule, QStringLiteral("Get_PaymentTerms"),
                             [&] { return twoLine(lineNo, width, Get_Sales(QStringLiteral("PaymentTerms"))); });
}

QString Get_Narration(short lineNo, short& width) {
    return quillora::guarded(kModule, QStringLiteral("Get_Narration"), [&] {
        const QString text = job.mstrDocType == QLatin1String("PAYMENT") ? Get_Payment(QStringLiteral("Narration"))
                                                                         : Get_Receipt(QStringLiteral("Narration"));
        return twoLine(lineNo, width, QString(text).replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
    });
}

} // namespace modPreFormat
