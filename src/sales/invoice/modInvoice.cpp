#include "sales/invoice/modInvoice.h"

#include "core/Formatting.h"
#include "core/Public_Dec.h"
#include "masters/ItemStore.h"
#include "numbering/modGenCoding.h"
#include "sales/common/modTax.h"

namespace modInvoice {

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;

namespace {
const QString kInvoiceMoney = QStringLiteral("0.00");
} // namespace

Totals Cal_Totals(const FlexGrid& grdItem, FlexGrid& grdTax, FlexGrid& grdDeductions, const QString& roundOffBox,
                  bool billRound, double exchange) {
    Totals t;
    double lines = 0;
    for (int r = 1; r < grdItem.Rows(); ++r)
        lines += leadingNumber(grdItem.TextMatrix(r, line::Value));
    t.itemTotal = formatNumber(lines, kInvoiceMoney);
    modTax::Cal_Deduction(lines, grdDeductions);
    t.deductions = modTax::Cal_SumDeductions(grdDeductions);
    const double amount = lines - leadingNumber(t.deductions);
    t.totalAmount = formatNumber(amount, kInvoiceMoney);
    modTax::Cal_Charges(amount, grdTax);
    t.charges = modTax::Cal_SumCharges(grdTax);
    t.tax = modTax::Cal_SumTax(grdTax);
    t.roundOff = roundOffBox;
    if (lines <= 0) {
        t.totalNet = t.net = QStringLiteral("0");
        return t;
    }
    const double totalNet = leadingNumber(t.charges) + amount + leadingNumber(t.tax) - exchange;
    t.totalNet = formatNumber(totalNet, kInvoiceMoney);
    const double stated = leadingNumber(t.totalNet);
    if (billRound)
        t.roundOff = formatNumber(modSales::RoundHalfEven(stated, 0) - stated, kInvoiceMoney);
    t.net = formatNumber(stated + leadingNumber(t.roundOff), kInvoiceMoney);
    return t;
}

void Cal_LineValue(modSales::EntryStrip& e, bool rateIncludesTax, double inclusiveRate, int taxCode,
                   bool discountValueTyped, bool taxValueTyped) {
    const bool keepDiscount = discountValueTyped && leadingNumber(e.discountPercent) <= 0 && !rateIncludesTax;
    const QString typedDiscount = e.discountValue, typedTax = e.taxValue;
    modSales::Cal_ItemValue(e, rateIncludesTax, inclusiveRate, taxCode);
    if (keepDiscount && !e.freeItem) {
        const double gross = leadingNumber(e.value) + leadingNumber(e.discountValue);
        e.discountValue = formatNumber(leadingNumber(typedDiscount), kInvoiceMoney);
        e.value = formatNumber(gross - leadingNumber(typedDiscount), kInvoiceMoney);
        if (gItemWiseTaxYN && !rateIncludesTax && !taxValueTyped) {
            // The tax follows the value after the typed discount.
            modSales::EntryStrip again = e;
            again.discountPercent = QStringLiteral("0");
            again.quantity = QStringLiteral("1");
            again.rate = e.value; // one unit (or one main unit) at the value after discount
            modSales::Cal_ItemValue(again, false, 0, taxCode);
            e.taxValue = again.taxValue;
        }
    }
    if (taxValueTyped && gItemWiseTaxYN && leadingNumber(e.taxPercent) > 0)
        e.taxValue = formatNumber(leadingNumber(typedTax), kInvoiceMoney);
}

QString TaxPercentText(const QString& entry) {
    const int dash = entry.indexOf(QLatin1Char('-'));
    if (dash < 0)
        return {};
    const int next = entry.indexOf(QLatin1Char('-'), dash + 1);
    return next < 0 ? entry.mid(dash + 1) : entry.mid(dash + 1, next - dash - 1);
}

void Retax_Lines(FlexGrid& grdItem, FlexGrid& grdTax, int taxType, bool vatSale) {
    const bool untaxed = taxType == 0 || taxType == 3;
    for (int r = 1; r < grdTax.Rows(); ++r)
        if (int t = int(leadingNumber(grdTax.TextMatrix(r, modTax::col::Type))); t == 1 || t == 2)
            grdTax.setTextMatrix(r, modTax::col::Amount, kInvoiceMoney);
    for (int r = 1; r < grdItem.Rows(); ++r) {
        const int item = int(leadingNumber(grdItem.TextMatrix(r, line::ItemCode)));
        if (item <= 0 || leadingNumber(grdItem.TextMatrix(r, line::Rate)) <= 0 ||
            leadingNumber(grdItem.TextMatrix(r, line::ItemType)) == 2)
            continue;
        int code = 0;
        double percent = 0, tax = 0;
        if (!untaxed) {
            code = gADOConnection
                       .scalar(vatSale ? QStringLiteral("SELECT VATTaxCode FROM ITEM WHERE ItemCode = ?")
                                       : QStringLiteral("SELECT CSTTaxCode FROM ITEM WHERE ItemCode = ?"),
                               {item})
                       .toInt();
            const auto rs = gADOConnection.query(
                QStringLiteral("SELECT TaxPercentage, RoundOff FROM TAXMASTER WHERE TaxCode = ?"), {code});
            if (rs.RecordCount()) {
                percent = rs.getDouble("TaxPercentage");
                tax = leadingNumber(formatNumber(
                    modSales::RoundByTaxRule(leadingNumber(grdItem.TextMatrix(r, line::Value)) * percent / 100,
                                             rs.getInt("RoundOff")),
                    kInvoiceMoney));
            }
        }
        grdItem.setTextMatrix(r, line::TaxPercent, QString::number(percent));
        grdItem.setTextMatrix(r, line::TaxValue, QString::number(tax));
        grdItem.setTextMatrix(r, line::TaxCode, QString::number(code));
        if (gItemWiseTaxYN && code > 0) {
            double none = 0;
            modTax::AddTax(code, tax, none, none, none, grdTax);
        }
    }
}

AddRoute Choose_AddRoutine(bool priceLookUp, bool stockItem, bool batchSetting, bool changing) {
    const AddRoute own = changing ? AddRoute::Change : AddRoute::Plain;
    if (!stockItem && (!priceLookUp || batchSetting || changing))
        return own;
    return AddRoute::LotAllocation;
}

int Find_MatchingRow(const FlexGrid& grdItem, int itemCode, double rate, const QString& batch, int itemType,
                     int skipRow) {
    for (int r = 1; r < grdItem.Rows(); ++r) {
        if (r == skipRow || leadingNumber(grdItem.TextMatrix(r, line::ItemCode)) != itemCode ||
            leadingNumber(grdItem.TextMatrix(r, line::Rate)) != rate ||
            grdItem.TextMatrix(r, line::BatchNo).trimmed().toUpper() != batch.trimmed().toUpper())
            continue;
        if (itemType > 0 && leadingNumber(grdItem.TextMatrix(r, line::ItemType)) != itemType)
            continue;
        return r;
    }
    return 0;
}

std::optional<Customer> Read_Customer(int custCode) {
    const auto rs = gADOConnection.query(
        QStringLiteral("SELECT CustRefName, CustName, CustCreditDays, CustCreditLimit, SalesAccountCode,"
                       " CustomerAccountCode, PriceBasedOn, PriceOption, ExciseType, ExiseRegisterNumber, TaxFormCode,"
                       " CustomerType, Salesmancode, PriceListCode, DiscountCode, TaxType, RateTaxIncluded"
                       " FROM CUSTOMER WHERE CustCode = ? AND CustCode <> 4000000"),
        {custCode});
    if (!rs.RecordCount())
        return std::nullopt;
    Customer c;
    c.refName = rs.getString("CustRefName").trimmed();
    c.name = rs.getString("CustName").trimmed();
    c.creditDays = rs.getDouble("CustCreditDays");
    c.creditLimit = rs.getDouble("CustCreditLimit");
    c.salesAccount = rs.getInt("SalesAccountCode") ? rs.getInt("SalesAccountCode") : 2;
    c.customerAccount = rs.getInt("CustomerAccountCode") ? rs.getInt("CustomerAccountCode") : custCode;
    c.priceBasedOn = rs.getInt("PriceBasedOn");
    c.priceOption = rs.getInt("PriceOption");
    c.excise = rs.getDouble("ExciseType") > 0;
    c.exciseRegNo = c.excise ? rs.getString("ExiseRegisterNumber") : QString();
    c.taxForm = rs.getDouble("TaxFormCode") > 0;
    c.dealer = rs.getInt("CustomerType") == 1;
    c.salesmanCode = rs.getInt("Salesmancode");
    c.priceListCode = rs.getDouble("PriceListCode") > 0 ? int(std::lround(rs.getDouble("PriceListCode"))) : 0;
    c.discountCode = rs.getDouble("DiscountCode") > 0 ? int(std::lround(rs.getDouble("DiscountCode"))) : 0;
    c.taxType = short(rs.getInt("TaxType"));
    c.rateTaxIncluded = rs.getInt("RateTaxIncluded") == 1;
    return c;
}

QString EntryTypeNumber(int entryType, int salesTypeCode) {
    static const char* const counters[] = {"SalesGoodsIssueNumber", "SalesStockEntryNumber",
                                           "SalesBranchTransferNumber", "DeliveryChallan"};
    if (entryType >= 1 && entryType <= 4)
        return modGenCoding::Gen_Code(QLatin1String(counters[entryType - 1]), QStringLiteral("CODINGTRANS"), false);
    return modGenCoding::Add_SalesNumber(false, salesTypeCode, false);
}

bool Update_ItemSaleRate(int itemCode, double rate, const QString& title) {
    return quillora::masters::Update_ItemRates(itemCode, {{"SaleRate", rate}}, title);
}

} // namespace modInvoice
