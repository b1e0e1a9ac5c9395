// The field catalogue: a template's field name turned into the text printed for
// the running job.
#include "printing/PreFormatInternal.h"

#include "core/Formatting.h"
#include "core/Lookups.h"
#include "platform/ui/Prompts.h"
#include "sales/common/modSales.h"

#include <QDate>
#include <QTime>
#include <cmath>

namespace modPreFormat {

using quillora::formatNumber;
using quillora::leadingNumber;

const QStringList& FieldNames() {
    static const QStringList names = [] {
        QStringList n{"PAGE NO",
                      "TOTAL PAGE COUNT",
                      "SALES HEADING",
                      "COMPANY NAME",
                      "COMPANY SLOGAN",
                      "FAX NO",
                      "PHONE NO1",
                      "PHONE NO2",
                      "EMAIL ID",
                      "WEB SITE",
                      "PAN NO",
                      "CENTRAL EXISE NO",
                      "ASSESMENT CIRCLE",
                      "STATE NAME",
                      "OUR TINNO",
                      "OUR CSTNO",
                      "DOCTOR NAME",
                      "CUSTOMER ID",
                      "CUSTOMER KINDATT",
                      "CUSTOMER DESIG",
                      "CUSTOMER VENDORCODE",
                      "SALESMAN ID",
                      "SALESMAN NAME",
                      "TABLE NO",
                      "SEAT NO",
                      "CUSTOMER NAME",
                      "SUPPLIER NAME",
                      "CUSTOMER PHONE01",
                      "SUPPLIER PHONE01",
                      "CUSTOMER PHONE02",
                      "SUPPLIER PHONE02",
                      "CUSTOMER OUTSTANDING",
                      "SUPPLIER OUTSTANDING",
                      "INVOICE NO",
                      "SALES ORDER NO",
                      "DC NO",
                      "OUR CUMULATIVE DCNO",
                      "OUR CUMULATIVE ORDERNO",
                      "PO NO",
                      "RECEIPT NO",
                      "PAYMENT NO",
                      "INVOICE DATE",
                      "SALES ORDER DATE",
                      "DC DATE",
                      "PO DATE",
                      "QUOTATION NO&DT",
                      "RECEIPT DATE",
                      "PAYMNET DATE",
                      "RECEIPT TIME",
                      "PAYMENT TIME",
                      "NARRATION LINE01",
                      "NARRATION LINE02",
                      "CHEQUE NO",
                      "CHEQUE DATE",
                      "BANK NAME",
                      "AMOUNT",
                      "REF NO",
                      "REF DATE",
                      "DEBIT NAME",
                      "CREDIT NAME",
                      "PAYMENT DATE",
                      "CUSTOMER TINNO",
                      "SUPPLIER TINNO",
                      "CUSTOMER CSTNO",
                      "SUPPLIER CSTNO",
                      "CUSTOMER ORDERNO",
                      "CUSTOMER ORDERDATE",
                      "OUR ORDERNO",
                      "OUR ORDERDATE",
                      "OUR DCNO",
                      "OUR DCDATE",
                      "PAYMENT TERMS LINE01",
                      "PAYMENT TERMS LINE02",
                      "DELIVERY MODE",
                      "DOCUMENT THROUGH",
                      "FRIEGHT CHARGES",
                      "NO OF PACAKAGES",
                      "CREDIT DAYS",
                      "DUE DATE",
                      "DELIVERY DAYS",
                      "ITEM DUE DATE",
                      "ITEM DELIVERY DAYS",
                      "SL NO",
                      "ITEM ID",
                      "ITEM NAME",
                      "GROUP ID",
                      "GROUP NAME",
                      "ITEM NOTES LINE01",
                      "ITEM NOTES LINE02",
                      "ITEM NOTES LINE03",
                      "UOM",
                      "SUBUOM",
                      "BASEUOM",
                      "MASTERSUBQUANTITY",
                      "BASEUOMQUANTITY",
                      "ITEMRATEBEFORETAX",
                      "SUBUOMRATE",
                      "BASEUOMRATE",
                      "ITEM QUANTITY",
                      "FREE QUANTITY",
                      "BATCH NO",
                      "EXPIRY DATE",
                      "LOCATION",
                      "ITEM DISC PERCENTAGE",
                      "ITEM DISC VALUE",
                      "ITEM TAX PERCENTAGE",
                      "ITEM TAX VALUE",
                      "ITEM RATE",
                      "ITEM VALUE",
                      "ASS VALUE",
                      "SALES DISCOUNTPERCENTAGE",
                      "ED/UNIT",
                      "ED PAID",
                      "ED %",
                      "TARIFF",
                      "ED AMOUNT",
                      "CESS AMOUNT",
                      "SHE AMOUNT",
                      "PURCHASENO",
                      "PURCHASEDATE",
                      "PURCHASEITEMQUANTITY",
                      "SALES DISCOUNTVALUE",
                      "PURCHASE RATE",
                      "SALE RATE",
                      "DEALER SALERATE",
                      "MRP SALERATE",
                      "ASSESMENT RATE",
                      "ITEMWISE MRP PROFIT",
                      "SUM MRP PROFIT",
                      "QUANTITY TOTAL",
                      "ADVANCE AMOUNT",
                      "RECEIVED AMOUNT",
                      "BALANCE AMOUNT",
                      "EXSUPPLIER NAME",
                      "EXCISEDIVISION",
                      "EXCISECOLLECTRATE",
                      "EXCISEREGISTERNUMBER",
                      "ECCNUMBER",
                      "PERMANENTINCOMETAXNUMBER",
                      "EXCISERANGE",
                      "EXCISERANGEADDRESS",
                      "SUB TOTAL",
                      "TOTAL",
                      "ROUNDED OF RS",
                      "NET AMOUNT",
                      "EXCHANGEAMOUNT",
                      "RUPEES IN WORDS LINE01",
                      "RUPEES IN WORDS LINE02",
                      "PACKING AND FORWARDING",
                      "DATE",
                      "TIME",
                      "SALES TIME",
                      "CHARGESOPERATOR09"};
        for (int i = 1; i <= 5; ++i) {
            n << QStringLiteral("COMPANY ADDRESSLINE0%1").arg(i) << QStringLiteral("CUSTOMER ADDRESSLINE0%1").arg(i)
              << QStringLiteral("SUPPLIER ADDRESSLINE0%1").arg(i);
            if (i <= 4)
                n << QStringLiteral("DESPATCH ADDRESSLINE0%1").arg(i) << QStringLiteral("CREDIT ADDRESSLINE0%1").arg(i);
        }
        for (int i = 1; i <= 10; ++i) {
            n << QStringLiteral("CHARGESNAME%1").arg(i) << QStringLiteral("CHARGESVALUE%1").arg(i)
              << QStringLiteral("CHARGESPERCENTAGE%1").arg(i);
            if (i != 9)
                n << QStringLiteral("CHARGESOPERATOR%1").arg(i);
        }
        return n;
    }();
    return names;
}

namespace {

const QString k2 = QStringLiteral("0.00");

QString twoDecimals(const QString& text) { return formatNumber(leadingNumber(text), k2); }
QString plain(double value) { return quillora::db::Recordset::toString(value); }
QDate dayFirst(const QString& text) { return QDate::fromString(text, QStringLiteral("dd/MM/yyyy")); }
QString dateText(const QDate& date) { return date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : QString(); }
// A reference that is empty or zero is no reference.
bool hasReference(const QString& text) {
    const QString t = text.trimmed();
    return !t.isEmpty() && t != QLatin1String("0");
}
QString timeText(const QString& text) {
    for (const char* format : {"HH:mm:ss", "H:mm:ss", "HH:mm"}) {
        const QTime time = QTime::fromString(text.trimmed(), QLatin1String(format));
        if (time.isValid())
            return time.toString(QStringLiteral("HH:mm:ss"));
    }
    return text;
}

bool isKind(const char* kind) { return job.mstrDocType == QLatin1String(kind); }

// The name (or the ID) of a master row found by GetData.
QString masterName(const char* table, const char* codeColumn, qint64 code, bool id = false) {
    if (code == 0 || !Public_Dec::GetData(QLatin1String(table), QLatin1String(codeColumn), int(code)))
        return {};
    return id ? Public_Dec::gstrSearchID : Public_Dec::gstrSearchName;
}

QString voucher(const QString& column) { return isKind("RECEIPT") ? Get_Receipt(column) : Get_Payment(column); }

int itemCode() { return int(leadingNumber(Get_SalesItems(QStringLiteral("ItemCode")))); }
QString row(const char* column) { return Get_SalesItems(QLatin1String(column)); }
double rowNumber(const char* column) { return leadingNumber(row(column)); }

// The quantity of a row in main.sub notation (items with a sub unit store sub
// units).
QString quantityText(const char* column) {
    const int item = itemCode();
    const bool sub = Public_Dec::Is_SubQty(item);
    const double stored = rowNumber(column);
    if (!sub) {
        job.mdblQtyTotal += stored;
        return formatNumber(stored, Public_Dec::gstrQtyFormat);
    }
    QString mainSub = QStringLiteral("0.") + QString::number(std::llround(stored));
    modSales::CONVERT_TO_UOM(mainSub, Public_Dec::gintSubQuantity);
    const QString shown = formatNumber(leadingNumber(mainSub), Public_Dec::gstrQtyFormat);
    job.mdblQtyTotal += leadingNumber(shown);
    return shown;
}

// Two-line texts: the placeholder with width 0, a line of the wrapped text with
// a width.
QString twoLine(const QString& name, bool values, short width) {
    if (!values)
        return {};
    if (width == 0)
        return name;
    const short line = name.endsWith(QLatin1String("LINE01")) ? 1 : 2;
    QString text;
    short w = width;
    if (name.startsWith(QLatin1String("RUPEES")))
        text = Get_RupeesinWord(line, w);
    else if (name.startsWith(QLatin1String("PAYMENT TERMS")))
        text = Get_PaymentTerms(line, w);
    else
        text = Get_Narration(line, w);
    if (line == 1)
        job.mintTextPos1 = width;
    return text;
}

QString charge(const QString& name, bool values) {
    const int slot = int(leadingNumber(name.mid(name.indexOf(QRegularExpression(QStringLiteral("\\d"))))));
    const auto column = [&](const char* tax, const char* other) {
        return slot <= 7 ? QStringLiteral("%1%2").arg(QLatin1String(tax)).arg(slot, 2, 10, QLatin1Char('0'))
                         : QStringLiteral("%1%2").arg(QLatin1String(other)).arg(slot - 7, 2, 10, QLatin1Char('0'));
    };
    if (name.startsWith(QLatin1String("CHARGESNAME")))
        return Get_ChargesName(column("SalesTaxLabel", "SalesOtherChargesLabel"));
    if (name.startsWith(QLatin1String("CHARGESOPERATOR")))
        return Get_ChargesName(QStringLiteral("SalesTax%1Operator").arg(slot, 2, 10, QLatin1Char('0')));
    if (name.startsWith(QLatin1String("CHARGESVALUE"))) {
        job.mdblChargeValue = leadingNumber(twoDecimals(Get_Sales(column("SalesTax", "SalesOtherCharges"))));
        job.mbooChargePrinted = true;
        return values ? formatNumber(job.mdblChargeValue, k2) : QString();
    }
    return values ? twoDecimals(Get_Sales(column("SalesTaxPercent", "SalesOtherChargesPercent"))) : QString();
}

struct Column {
    enum Source { Company, Customer, Supplier, Header, Excise } source;
    const char* column;
    bool twoDecimals = false;
    bool flag = false;
};

const QHash<QString, Column>& simpleFields() {
    using C = Column;
    static const QHash<QString, Column> fields{
        {"COMPANY NAME", {C::Company, "CoName"}},
        {"COMPANY SLOGAN", {C::Company, "CoMessage01"}},
        {"COMPANY ADDRESSLINE01", {C::Company, "CoAdd1"}},
        {"COMPANY ADDRESSLINE02", {C::Company, "CoAdd2"}},
        {"COMPANY ADDRESSLINE03", {C::Company, "CoAdd3"}},
        {"COMPANY ADDRESSLINE04", {C::Company, "CoAdd4"}},
        {"COMPANY ADDRESSLINE05", {C::Company, "CoAdd5"}},
        {"FAX NO", {C::Company, "FaxNumber"}},
        {"PHONE NO1", {C::Company, "CoPhone1"}},
        {"PHONE NO2", {C::Company, "CoPhone2"}},
        {"EMAIL ID", {C::Company, "EmailID"}},
        {"WEB SITE", {C::Company, "WebPage"}},
        {"PAN NO", {C::Company, "CoPAN"}},
        {"CENTRAL EXISE NO", {C::Company, "CoCEN"}},
        {"ASSESMENT CIRCLE", {C::Company, "CoRange"}},
        {"OUR TINNO", {C::Company, "CoGST"}},
        {"OUR CSTNO", {C::Company, "CoCST"}},
        {"CUSTOMER KINDATT", {C::Customer, "CustKindAttn"}},
        {"CUSTOMER DESIG", {C::Customer, "CustDesign"}},
        {"CUSTOMER VENDORCODE", {C::Customer, "CustRange"}},
        {"CUSTOMER ADDRESSLINE01", {C::Customer, "CustOffAdd1"}},
        {"CUSTOMER ADDRESSLINE02", {C::Customer, "CustOffAdd2"}},
        {"CUSTOMER ADDRESSLINE03", {C::Customer, "CustOffAdd3"}},
        {"CUSTOMER ADDRESSLINE04", {C::Customer, "CustOffAdd4"}},
        {"CUSTOMER ADDRESSLINE05", {C::Customer, "CustOffAdd5"}},
        {"CUSTOMER PHONE01", {C::Customer, "CustOffPhone"}},
        {"CUSTOMER PHONE02", {C::Customer, "CustMobileNo"}},
        {"CUSTOMER TINNO", {C::Customer, "CustGST"}},
        {"CUSTOMER CSTNO", {C::Customer, "CustCST"}},
        {"SUPPLIER ADDRESSLINE01", {C::Supplier, "SuppOffAdd1"}},
        {"SUPPLIER ADDRESSLINE02", {C::Supplier, "SuppOffAdd2"}},
        {"SUPPLIER ADDRESSLINE03", {C::Supplier, "SuppOffAdd3"}},
        {"SUPPLIER ADDRESSLINE04", {C::Supplier, "SuppOffAdd4"}},
        {"SUPPLIER ADDRESSLINE05", {C::Supplier, "SuppOffAdd5"}},
        {"SUPPLIER PHONE01", {C::Supplier, "SuppOffPhone"}},
        {"SUPPLIER PHONE02", {C::Supplier, "SuppMobileNo"}},
        {"SUPPLIER TINNO", {C::Supplier, "SuppGST"}},
        {"SUPPLIER CSTNO", {C::Supplier, "SuppCST"}},
        {"DOCTOR NAME", {C::Header, "DoctorName"}},
        {"INVOICE NO", {C::Header, "SalesNo"}},
        {"INVOICE DATE", {C::Header, "SalesDate"}},
        {"DELIVERY MODE", {C::Header, "DeliveryMode"}},
        {"DOCUMENT THROUGH", {C::Header, "DocumentThrough"}},
        {"NO OF PACAKAGES", {C::Header, "NoOfPackages"}},
        {"FRIEGHT CHARGES", {C::Header, "FrieghtPaid", true}},
        {"TOTAL", {C::Header, "TotalPrice", true, true}},
        {"ROUNDED OF RS", {C::Header, "RoundOffAmount", true, true}},
        {"NET AMOUNT", {C::Header, "NetAmount", true, true}},
        {"EXCHANGEAMOUNT", {C::Header, "ExchangeAmount", true, true}},
        {"PACKING AND FORWARDING", {C::Header, "PFCharges", true, true}},
        {"ADVANCE AMOUNT", {C::Header, "AdvanceReceivedAmount", true, true}},
        {"RECEIVED AMOUNT", {C::Header, "ReceivedAmount", true, true}},
        {"SALES DISCOUNTPERCENTAGE", {C::Header, "SalesDiscountPercent", true, true}},
        {"SALES DISCOUNTVALUE", {C::Header, "SalesDiscount", true, true}},
        {"EXSUPPLIER NAME", {C::Excise, "SuppName", false, true}},
        {"EXCISEDIVISION", {C::Excise, "ExiseDivision", false, true}},
        {"EXCISECOLLECTRATE", {C::Excise, "ExiseCollectrate", false, true}},
        {"EXCISEREGISTERNUMBER", {C::Excise, "ExiseRegisterNumber", false, true}},
        {"ECCNUMBER", {C::Excise, "ECCNumber", false, true}},
        {"PERMANENTINCOMETAXNUMBER", {C::Excise, "PermanentIncomeTaxNumber", false, true}},
        {"EXCISERANGE", {C::Excise, "ExiseRange", false, true}},
        {"EXCISERANGEADDRESS", {C::Excise, "ExiseRangeAddress", false, true}},
    };
    return fields;
}

// Orders and quotations keep their round-off under a name of their own.
QString headerColumn(const QString& column) {
    if (column == QLatin1String("RoundOffAmount") && (isKind("SALESORDER") || isKind("QUOTATION")))
        return QStringLiteral("RoundedOfDifferrenceAmount");
    return column;
}

QString simple(const Column& c, bool values) {
    if (c.flag && !values)
        return {};
    const QString column = QLatin1String(c.column);
    QString text;
    switch (c.source) {
    case Column::Company: text = Get_Company(column); break;
    case Column::Customer: text = Get_Customer(column); break;
    case Column::Supplier: text = Get_Supplier(column); break;
    case Column::Header: text = Get_Sales(headerColumn(column)); break;
    case Column::Excise: text = Get_Sales(column, QStringLiteral("EXCISE")); break;
    }
    return c.twoDecimals ? twoDecimals(text) : text;
}

// The fields of one body row and the running totals.
bool bodyField(const QString& name, bool values, QString& result) {
    const bool excise = isKind("EXCISESALES");
    if (name == QLatin1String("SL NO"))
        result = QString::number(job.mintBodyRow);
    else if (name == QLatin1String("ITEM ID"))
        result = masterName("ITEM", "ItemCode", itemCode(), true);
    else if (name == QLatin1String("ITEM NAME"))
        result = masterName("ITEM", "ItemCode", itemCode());
    else if (name == QLatin1String("GROUP ID"))
        result = Get_Group(QStringLiteral("ItemGrRefName"), itemCode());
    else if (name == QLatin1String("GROUP NAME"))
        result = Get_Group(QStringLiteral("ItemGrName"), itemCode());
    else if (name.startsWith(QLatin1String("ITEM NOTES LINE0")))
        result = row("ItemNotes").replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    else if (name == QLatin1String("LOCATION"))
        result = Find_Location(itemCode());
    else if (name == QLatin1String("BATCH NO"))
        result = row("BatchNo").trimmed();
    else if (name == QLatin1String("EXPIRY DATE")) {
        const QDate d = dayFirst(row("ExpiryDate"));
        result = d.isValid() ? d.toString(QStringLiteral("MM/yy")) : QString();
    } else if (name == QLatin1String("SALESMAN ID") || name == QLatin1String("SALESMAN NAME")) {
        const qint64 code = qint64(rowNumber("Salesman"));
        result =
            code > 0 ? masterName("SALESMAN", "SalesManCode", code, name.endsWith(QLatin1String("ID"))) : QString();
    } else if (name == QLatin1String("TABLE NO"))
        result = row("BrandCode");
    else if (name == QLatin1String("SEAT NO"))
        result = row("UserCode");
    else if (name == QLatin1String("OUR ORDERNO")) {
        job.mstrOrderNo = row("OrderNo");
        result = job.mstrOrderNo.trimmed();
    } else if (name == QLatin1String("OUR ORDERDATE")) {
        const QString documentNo = job.mstrDocNo;
        job.mstrDocNo = job.mstrOrderNo;
        result = Get_SalesOrder(QStringLiteral("OrderDate"));
        job.mstrDocNo = documentNo;
    } else if (name == QLatin1String("OUR CUMULATIVE DCNO") || name == QLatin1String("OUR CUMULATIVE ORDERNO"))
        result = Get_SalesItems(name);
    else if (name == QLatin1String("ITEM DUE DATE")) {
        const QString base = isKind("SALESORDER") ? Get_SalesOrder(QStringLiteral("OrderDate"))
                             : isKind("PO")       ? Get_PO(QStringLiteral("PODate"))
                                                  : QString();
        if (!base.isEmpty())
            result = dateText(dayFirst(base).addDays(qint64(rowNumber("DeliveryInDays"))));
    } else if (name == QLatin1String("ITEM DELIVERY DAYS")) {
        if (isKind("SALESORDER") || isKind("PO"))
            result = plain(rowNumber("DeliveryInDays"));
    } else if (name == QLatin1String("UOM"))
        result = Find_UOM(itemCode());
    else if (name == QLatin1String("SUBUOM"))
        result = modSales::Find_SubUOM(itemCode());
    else if (name == QLatin1String("BASEUOM"))
        result = modSales::Find_BaseUOM(itemCode());
    else if (name == QLatin1String("MASTERSUBQUANTITY"))
        result = QString::number(Find_SubUOMQuantity(itemCode()));
    else if (name == QLatin1String("ITEM QUANTITY"))
        result = quantityText("ItemQuantity");
    else if (name == QLatin1String("FREE QUANTITY"))
        result = quantityText("FreeQuantity");
    else if (name == QLatin1String("BASEUOMQUANTITY")) {
        const double q =
            rowNumber("ItemQuantity") * leadingNumber(Get_Item(QStringLiteral("BaseUOMQuantity"), itemCode()));
        job.mdblQtyTotal += q;
        result = plain(q);
    } else if (name == QLatin1String("ITEM RATE"))
        result = twoDecimals(row("ItemRate"));
    else if (name == QLatin1String("ITEMRATEBEFORETAX"))
        result = plain(rowNumber("ItemRateBeforeTax"));
    else if (name == QLatin1String("SUBUOMRATE") || name == QLatin1String("BASEUOMRATE")) {
        Public_Dec::Is_SubQty(itemCode());
        double rate = leadingNumber(formatNumber(rowNumber("ItemRate"), k2)) / Public_Dec::gintSubQuantity;
        if (name == QLatin1String("BASEUOMRATE")) {
            const double base = leadingNumber(Get_Item(QStringLiteral("BaseUOMQuantity"), itemCode()));
            if (base == 0)
                throw quillora::db::DbError(11, QStringLiteral("Division by zero"));
            rate = leadingNumber(formatNumber(rate, k2)) / base;
        }
        result = formatNumber(rate, k2);
    } else if (name == QLatin1String("ITEM VALUE")) {
        const double value = rowNumber("ItemValue");
        result = formatNumber(value, k2);
        job.mdblSubTotal = leadingNumber(formatNumber(job.mdblSubTotal + value, k2));
    } else if (name == QLatin1String("ITEM DISC PERCENTAGE"))
        result = twoDecimals(row("DiscountPercent"));
    else if (name == QLatin1String("ITEM DISC VALUE"))
        result = twoDecimals(row("DiscountValue"));
    else if (name == QLatin1String("ITEM TAX PERCENTAGE"))
        result = twoDecimals(row("TaxPercentage"));
    else if (name == QLatin1String("ITEM TAX VALUE"))
        result = formatNumber(rowNumber("ItemValue") * rowNumber("TaxPercentage") / 100, k2);
    else if (name == QLatin1String("PURCHASE RATE"))
        result = Get_Item(QStringLiteral("PurchaseRate"), itemCode());
    else if (name == QLatin1String("SALE RATE"))
        result = Get_Item(QStringLiteral("SaleRate"), itemCode());
    else if (name == QLatin1String("ASSESMENT RATE"))
        result = Get_Item(QStringLiteral("AssesmentRate"), itemCode());
    else if (name == QLatin1String("DEALER SALERATE"))
        result = row("DealerPrice");
    else if (name == QLatin1String("MRP SALERATE") || name == QLatin1String("ITEMWISE MRP PROFIT")) {
        double mrp = rowNumber("MRPPrice");
        if (mrp == 0)
            mrp = leadingNumber(Get_Item(QStringLiteral("MRPSaleRate"), itemCode()));
        if (name == QLatin1String("MRP SALERATE")) {
            result = formatNumber(mrp, k2);
        } else {
            job.mdblMRPRate = mrp;
            const int item = itemCode();
            const double quantity = rowNumber("ItemQuantity");
            double profit =
                Public_Dec::Is_SubQty(item)
                    ? mrp / Public_Dec::gintSubQuantity * quantity - rowNumber("ItemValue")
                    : mrp * leadingNumber(formatNumber(quantity, Public_Dec::gstrQtyFormat)) - rowNumber("ItemValue");
            job.mdblItemMRPProfit = std::max(profit, 0.0);
            job.mdblSumMRPProfit += job.mdblItemMRPProfit;
            result = formatNumber(job.mdblItemMRPProfit, k2);
        }
    } else if (name == QLatin1String("SUM MRP PROFIT"))
        result = formatNumber(job.mdblSumMRPProfit, k2);
    else if (name == QLatin1String("SUB TOTAL"))
        result = formatNumber(job.mdblSubTotal, k2);
    else if (name == QLatin1String("QUANTITY TOTAL")) {
        if (values)
            result = formatNumber(job.mdblQtyTotal, Public_Dec::gQuantityRoundOffYN ? QStringLiteral("0") : k2);
    } else if (name == QLatin1String("ASS VALUE")) {
        if (excise)
            result = twoDecimals(row("ItemAssessableAmount"));
    } else if (name == QLatin1String("ED/UNIT")) {
        if (excise) {
            const double quantity = rowNumber("ItemQuantity");
            if (quantity == 0)
                throw quillora::db::DbError(11, QStringLiteral("Division by zero"));
            result = plain(rowNumber("ExciseDutyAmount") / quantity);
        }
    } else if (name == QLatin1String("ED PAID")) {
        if (excise)
            result = plain(rowNumber("ExciseDutyAmount") + rowNumber("CessAmount") + rowNumber("SHEAmount"));
    } else {
        static const QHash<QString, const char*> exciseColumns{
            {"ED %", "ExciseDutyPercentage"},  {"TARIFF", "TariffNumber"},
            {"ED AMOUNT", "ExciseDutyAmount"}, {"CESS AMOUNT", "CessAmount"},
            {"SHE AMOUNT", "SHEAmount"},       {"PURCHASENO", "PurchaseNo"},
            {"PURCHASEDATE", "PurchaseDate"},  {"PURCHASEITEMQUANTITY", "PurchaseItemQuantity"}};
        const auto it = exciseColumns.find(name);
        if (it == exciseColumns.end())
            return false;
        if (excise)
            result = row(it.value());
    }
    return true;
}

// The fields that describe the document as a whole and are not a plain column.
bool documentField(const QString& name, bool values, QString& result) {
    const bool sales = isSalesKind(job.mstrDocType);
    if (name == QLatin1String("PAGE NO"))
        result = QString::number(job.mintPageNo);
    else if (name == QLatin1String("TOTAL PAGE COUNT"))
        result = QString::number(job.mintPageCount);
    else if (name == QLatin1String("SALES HEADING"))
        result = Get_SalesHeading();
    else if (name == QLatin1String("STATE NAME")) {
        const QString state = Get_Company(QStringLiteral("StateCode"));
        if (!state.isEmpty())
            result = Get_StateName(int(leadingNumber(state)));
    } else if (name == QLatin1String("CUSTOMER ID"))
        result = masterName("CUSTOMER", "CustCode", qint64(leadingNumber(Get_Sales(QStringLiteral("Customer")))), true);
    else if (name == QLatin1String("CUSTOMER NAME")) {
        if (sales)
            result = Get_Sales(QStringLiteral("CustomerDisplayName"));
        else if (isKind("SALESORDER"))
            result = Get_SalesOrder(QStringLiteral("CustomerDisplayName"));
        else if (isKind("QUOTATION")) // a quotation stores no name: the customer's own
            result = masterName("CUSTOMER", "CustCode", qint64(leadingNumber(Get_Quotation("Customer"))));
        else if (isKind("DC"))
            result = masterName("CUSTOMER", "CustCode", qint64(leadingNumber(Get_DC("Customer"))));
        else if (isKind("RECEIPT"))
            result = masterName("ACCMASTER", "AcCode", qint64(leadingNumber(Get_Receipt("CrCode"))));
        else if (isKind("PAYMENT"))
            result = masterName("ACCMASTER", "AcCode", qint64(leadingNumber(Get_Payment("DrCode"))));
    } else if (name == QLatin1String("SUPPLIER NAME")) {
        if (isKind("PO"))
            result = masterName("SUPPLIER", "SuppCode", qint64(leadingNumber(Get_PO("Supplier"))));
    } else if (name == QLatin1String("CUSTOMER OUTSTANDING"))
        result = plain(Customer_Outstanding(int(leadingNumber(Get_Sales(QStringLiteral("Customer"))))));
    else if (name == QLatin1String("SUPPLIER OUTSTANDING"))
        result.clear();
    else if (name.startsWith(QLatin1String("DESPATCH ADDRESSLINE0"))) {
        const QString n = name.right(1);
        // A purchase order numbers its address lines without the zero.
        result = isKind("DC")   ? Get_DespatchAddress(QStringLiteral("Address") + n)
                 : isKind("PO") ? Get_PO(QStringLiteral("DespatchAddress") + n)
                                : Get_Sales(QStringLiteral("DespatchAddress0") + n);
    } else if (name == QLatin1String("SALES TIME"))
        result = timeText(Get_Sales(QStringLiteral("SalesTime")));
    else if (name == QLatin1String("SALES ORDER NO"))
        result = Get_SalesOrder(QStringLiteral("OrderNo"));
    else if (name == QLatin1String("SALES ORDER DATE"))
        result = Get_SalesOrder(QStringLiteral("OrderDate"));
    else if (name == QLatin1String("DC NO"))
        result = sales ? row("DCNo") : Get_DC(QStringLiteral("DCNo"));
    else if (name == QLatin1String("DC DATE")) {
        if (sales) {
            const QString documentNo = job.mstrDocNo;
            job.mstrDocNo = row("DCNo");
            result = Get_DC(QStringLiteral("DCDate"));
            job.mstrDocNo = documentNo;
        } else {
            result = Get_DC(QStringLiteral("DCDate"));
        }
    } else if (name == QLatin1String("PO NO"))
        result = Get_PO(QStringLiteral("PONumber"));
    else if (name == QLatin1String("PO DATE"))
        result = Get_PO(QStringLiteral("PODate"));
    else if (name == QLatin1String("QUOTATION NO&DT"))
        result = Get_PO(QStringLiteral("LorryNo"));
    else if (name == QLatin1String("CUSTOMER ORDERNO")) {
        const QString no = Get_Sales(QStringLiteral("CustomerOrderNo"));
        if (!isKind("QUOTATION") && hasReference(no))
            result = no;
    } else if (name == QLatin1String("CUSTOMER ORDERDATE")) {
        if (hasReference(Get_Sales(QStringLiteral("CustomerOrderNo"))))
            result = Get_Sales(QStringLiteral("CustomerOrderDate"));
    } else if (name == QLatin1String("OUR DCNO")) {
        const QString no = Get_Sales(QStringLiteral("OurDCNumber"));
        if (hasReference(no))
            result = no;
    } else if (name == QLatin1String("OUR DCDATE")) {
        if (hasReference(Get_Sales(QStringLiteral("OurDCNumber"))))
            result = Get_Sales(QStringLiteral("OurDCDate"));
    } else if (name == QLatin1String("CREDIT DAYS")) {
        if (sales)
            result = Get_Sales(QStringLiteral("CreditDays"));
        else if (isKind("SALESORDER"))
            result = Get_SalesOrder(QStringLiteral("CreditDays"));
    } else if (name == QLatin1String("DUE DATE")) {
        if (isKind("SALESORDER"))
            result = Get_SalesOrder(QStringLiteral("DueDateTimes"));
        else if (isKind("PO"))
            result = dateText(dayFirst(Get_PO(QStringLiteral("PODate")))
                                  .addDays(qint64(leadingNumber(Get_PO(QStringLiteral("DeliveryInDays"))))));
    } else if (name == QLatin1String("DELIVERY DAYS")) {
        const QDate from = dayFirst(Get_SalesOrder(QStringLiteral("OrderDate")));
        const QDate to = dayFirst(Get_SalesOrder(QStringLiteral("DueDateTimes")));
        result = plain(from.isValid() && to.isValid() ? double(from.daysTo(to)) : 0.0);
    } else if (name == QLatin1String("RECEIPT NO"))
        result = Get_Receipt(QStringLiteral("VoucherNo"));
    else if (name == QLatin1String("RECEIPT DATE"))
        result = Get_Receipt(QStringLiteral("VoucherDate"));
    else if (name == QLatin1String("RECEIPT TIME"))
        result = timeText(Get_Receipt(QStringLiteral("VOUCHERTIME")));
    else if (name == QLatin1String("PAYMENT NO"))
        result = Get_Payment(QStringLiteral("VoucherNo"));
    else if (name == QLatin1String("PAYMENT DATE") || name == QLatin1String("PAYMNET DATE"))
        result = Get_Payment(QStringLiteral("VoucherDate"));
    else if (name == QLatin1String("PAYMENT TIME"))
        result = timeText(Get_Payment(QStringLiteral("VOUCHERTIME")));
    else if (name == QLatin1String("CHEQUE NO"))
        result = voucher(QStringLiteral("ChequeNo"));
    else if (name == QLatin1String("CHEQUE DATE"))
        result = voucher(QStringLiteral("ChequeDate"));
    else if (name == QLatin1String("BANK NAME"))
        result = voucher(QStringLiteral("BankName"));
    else if (name == QLatin1String("AMOUNT"))
        result = twoDecimals(voucher(QStringLiteral("Amount")));
    else if (name == QLatin1String("REF NO")) {
        const QString ref = voucher(QStringLiteral("RefNo"));
        if (hasReference(ref))
            result = ref;
    } else if (name == QLatin1String("REF DATE")) {
        if (hasReference(voucher(QStringLiteral("RefNo"))))
            result = voucher(QStringLiteral("RefDate"));
    } else if (name == QLatin1String("DEBIT NAME"))
        result = masterName("ACCMASTER", "AcCode", qint64(leadingNumber(voucher(QStringLiteral("DrCode")))));
    else if (name == QLatin1String("CREDIT NAME"))
        result = masterName("ACCMASTER", "AcCode", qint64(leadingNumber(voucher(QStringLiteral("CrCode")))));
    else if (name.startsWith(QLatin1String("CREDIT ADDRESSLINE0"))) {
        job.mlngPartyCode = int(leadingNumber(isKind("RECEIPT") ? Get_Receipt(QStringLiteral("CrCode"))
                                                                : Get_Payment(QStringLiteral("DrCode"))));
        result = Get_Account(QStringLiteral("Address") + name.right(1));
    } else if (name == QLatin1String("BALANCE AMOUNT")) {
        if (!values)
            return true;
        if (sales)
            result = formatNumber(leadingNumber(Get_Sales(QStringLiteral("NetAmount"))) -
                                      (leadingNumber(Get_Sales(QStringLiteral("ReceivedAmount"))) +
                                       leadingNumber(Get_Sales(QStringLiteral("AdvanceReceivedAmount")))),
                                  k2);
        else if (isKind("SALESORDER"))
            result = formatNumber(leadingNumber(Get_SalesOrder(QStringLiteral("NetAmount"))) -
                                      leadingNumber(Get_SalesOrder(QStringLiteral("ReceivedAmount"))),
                                  k2);
    } else if (name.startsWith(QLatin1String("CHARGES")))
        result = charge(name, values);
    else if (name == QLatin1String("DATE"))
        result = Public_Dec::gWorkingDate.toString(QStringLiteral("dd/MM/yyyy"));
    else if (name == QLatin1String("TIME"))
        result = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    else if (name.startsWith(QLatin1String("RUPEES IN WORDS LINE0")) ||
             name.startsWith(QLatin1String("PAYMENT TERMS LINE0")) || name.startsWith(QLatin1String("NARRATION LINE0")))
        result = twoLine(name, values, 0);
    else
        return false;
    return true;
}

// The document's tax rows whose tax has `taxId` as its ID.
bool documentTax(const QString& taxId) {
    static const QHash<QString, std::pair<const char*, const char*>> tables{
        {"SALES", {"SALESTAXITEMS", "SalesNo"}},
        {"EXCISESALES", {"SALESTAXITEMS", "SalesNo"}},
        {"SALESORDER", {"ORDERENTRYTAXITEMS", "OrderNo"}},
        {"QUOTATION", {"QUOTATIONTAXITEMS", "QuotationNumber"}},
        {"PO", {"POTAXITEMS", "PONumber"}}};
    const auto it = tables.find(job.mstrDocType);
    if (it == tables.end())
        return false;
    return Public_Dec::gADOConnection
               .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 X JOIN TAXMASTER T ON "
                                      "T.TaxCode = X.TaxCode WHERE X.%2 = ?"
                                      " AND X.FinYearCode = ? AND X.BranchCode = ? "
                                      "AND T.TaxID = ?")
                           .arg(QLatin1String(it->first), QLatin1String(it->second)),
                       {job.mstrDocNo, job.mlngFinYearCode, job.mlngBranchCode, taxId})
               .toInt() > 0;
}

} // namespace

QString Get_DBField(const QString& fieldName, bool values, short width) {
    job.mbooChargePrinted = false;
    job.mdblChargeValue = 0;
    QString result;
    quillora::guarded(kModule, QStringLiteral("Get_DBField"), [&] {
        const QString& kind = job.mstrDocType;
        const bool sales = isSalesKind(kind);
        if ((sales && values) || kind == QLatin1String("PO") || kind == QLatin1String("SALESORDER") ||
            kind == QLatin1String("QUOTATION")) {
            if (documentTax(fieldName)) {
                const double amount = sales                                 ? Get_SalesTaxItems(fieldName)
                                      : kind == QLatin1String("PO")         ? Get_POTaxItems(fieldName)
                                      : kind == QLatin1String("SALESORDER") ? Get_SaleOrderTaxItems(fieldName)
                                                                            : Get_QuotationTaxItems(fieldName);
                result = formatNumber(amount, k2);
            }
        }
        const QString name = fieldName.toUpper();
        if (width != 0 && (name.startsWith(QLatin1String("RUPEES IN WORDS LINE0")) ||
                           name.startsWith(QLatin1String("PAYMENT TERMS LINE0")) ||
                           name.startsWith(QLatin1String("NARRATION LINE0")))) {
            result = twoLine(name, values, width);
            return;
        }
        QString value;
        bool matched = false;
        if (const auto it = simpleFields().find(name); it != simpleFields().end()) {
            value = simple(it.value(), values);
            matched = true;
        } else {
            matched = documentField(name, values, value) || bodyField(name, values, value);
        }
        if (matched && !value.isEmpty())
            result = value;
        else if (matched && !result.isEmpty())
            return; // a tax ID that the catalogue leaves empty prints its amount
    });
    return result;
}

bool Data_Check(const QString& sectionText, const QString& caption) {
    for (qsizetype open = sectionText.indexOf(QLatin1Char('[')); open >= 0;
         open = sectionText.indexOf(QLatin1Char('['), open + 1)) {
        const QString name = Get_Field(int(open), sectionText);
        if (name.isEmpty())
            continue;
        const QString upper = name.toUpper();
        if (upper == QLatin1String("FREE QUANTITY"))
            Public_Dec::gbooFreeQtyField = true;
        if (FieldNames().contains(upper) ||
            Public_Dec::gADOConnection.scalar(QStringLiteral("SELECT COUNT(*) FROM TAXMASTER WHERE TaxID = ?"), {name})
                    .toInt() > 0)
            continue;
        quillora::ui::MsgBox(name + QStringLiteral(" - Field Not Found "), quillora::ui::Buttons::OK,
                             quillora::ui::Icon::Information, caption);
        return false;
    }
    return true;
}

} // namespace modPreFormat
