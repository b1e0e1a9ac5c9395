// Prices of an item and the value, discount and tax of the line being keyed.
#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "sales/common/modSales.h"

#include <cfenv>
#include <cmath>

namespace modSales {

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;

namespace {

const QString kSalesPriceModule = QStringLiteral("modSales");
const QString kSalesPriceMoney = QStringLiteral("0.00");

double itemNumber(const char* procedure, const char* column, int itemCode) {
    return quillora::guarded(kSalesPriceModule, QLatin1String(procedure), [&] {
        return gADOConnection.scalar(QStringLiteral("SELECT %1 FROM ITEM WHERE ItemCode = ?").arg(QLatin1String(column)),
                                     {itemCode})
            .toDouble();
    }, 0.0);
}

} // namespace

double RoundHalfEven(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    // The product is settled to nine decimals first, so that 1.65 held as 1.6499999 is a half.
    const double scaled = std::round(value * scale * 1e9) / 1e9;
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled);
    std::fesetround(mode);
    return rounded / scale;
}

double RoundByTaxRule(double value, int roundOff) {
    if (roundOff == 1)
        return RoundHalfEven(value, 0);
    if (roundOff == 2)
        return RoundHalfEven(value, 1);
    return value;
}

double Get_ItemRate(int itemCode, short priceMode) {
    static const char* const columns[] = {"SaleRate", "DealerSaleRate", "MRPSaleRate", "PurchaseRate"};
    if (priceMode < 1 || priceMode > 4)
        return 0;
    return itemNumber("Get_ItemRate", columns[priceMode - 1], itemCode);
}

double Get_SalePrice(int itemCode, const QString& purchaseNo, double purchaseRate) {
    if (purchaseNo.trimmed() == QLatin1String("OP"))
        return itemNumber("Get_SalePrice", "SaleRate", itemCode);
    return quillora::guarded(kSalesPriceModule, QStringLiteral("Get_SalePrice"), [&] {
        return gADOConnection
            .scalar(QStringLiteral("SELECT SaleRate FROM PURCHASEITEMS WHERE ItemCode = ? AND ItemRate = ?"
                                   " AND PurchaseNo = ? AND BranchCode = ? ORDER BY FinYearCode DESC, SerialNo LIMIT 1"),
                    {itemCode, purchaseRate, purchaseNo.trimmed(), gBranchCode})
            .toDouble();
    }, 0.0);
}

double Get_SalePriceFromBatch(int itemCode, const QString& batch) {
    return quillora::guarded(kSalesPriceModule, QStringLiteral("Get_SalePriceFromBatch"), [&] {
        return gADOConnection
            .scalar(QStringLiteral("SELECT SaleRate FROM PURCHASEITEMS WHERE ItemCode = ? AND BatchNo = ?"
                                   " ORDER BY FinYearCode, PurchaseDate, SerialNo LIMIT 1"),
                    {itemCode, batch.trimmed()})
            .toDouble();
    }, 0.0);
}

double Get_SalePriceFromLvwDup(short group, const SalesWindow& w) {
    return quillora::guarded(kSalesPriceModule, QStringLiteral("Get_SalePriceFromLvwDup"), [&] {
        for (int r = 1; r <= w.lvwDupItem->count(); ++r)
            if (leadingNumber(w.lvwDupItem->ListItems(r)->SubItems(dup::GroupCode)) == group)
                return leadingNumber(w.lvwDupItem->ListItems(r)->SubItems(dup::SaleRate));
        return 0.0;
    }, 0.0);
}

bool Is_DiscountRequired(int itemCode) { return itemNumber("Is_DiscountRequired", "ItemDiscountAvailable", itemCode) == 1; }
bool Is_MasterPriceRequired(int itemCode) { return itemNumber("Is_MasterPriceRequired", "MasterPriceYN", itemCode) == 1; }

bool IsMinimumStock(int itemCode, double currentStock, double quantity) {
    return quillora::guarded(kSalesPriceModule, QStringLiteral("IsMinimumStock"), [&] {
        const auto rs = gADOConnection.query(
            QStringLiteral("SELECT MinimumStock FROM ITEM WHERE ItemCode = ? AND StockRequired = 1"), {itemCode});
        if (!rs.RecordCount())
            return false;
        const double minimum = rs.getDouble("MinimumStock");
        return minimum <= 0 || currentStock - quantity > minimum;
    }, false);
}

short Get_MultiGrCode(const SalesWindow& w) {
    return quillora::guarded(kSalesPriceModule, QStringLiteral("Get_MultiGrCode"), [&] {
        double highest = 0;
        if (gPriceLookUpYN)
            for (int r = 1; r < w.grdItem->Rows(); ++r)
                highest = std::max(highest, std::floor(leadingNumber(w.grdItem->TextMatrix(r, col::MultiGroupCode))));
        else
            for (int r = 1; r <= w.lvwDupItem->count(); ++r)
                highest = std::max(highest, std::floor(leadingNumber(w.lvwDupItem->ListItems(r)->SubItems(dup::GroupCode))));
        return short(highest + 1);
    }, short(0));
}

void Cal_ItemValue(EntryStrip& e, bool rateIncludesTax, double inclusiveRate, int taxCode) {
    quillora::guarded(kSalesPriceModule, QStringLiteral("Cal_ItemValue"), [&] {
        const double q = leadingNumber(e.quantity), r = leadingNumber(e.rate);
        const double f = gintSubQuantity;
        const double subUnits = gbooSubQty ? CONVERT_TO_SUBUOM(q, gintSubQuantity) : 0;
        const double gross = gbooSubQty ? r / f * subUnits : (e.freeItem ? 0 : q * r);
        e.value = formatNumber(gross, kSalesPriceMoney);
        e.discountValue = formatNumber(leadingNumber(e.discountPercent) * leadingNumber(e.value) / 100, kSalesPriceMoney);
        if (rateIncludesTax)
            e.discountValue = QStringLiteral("0");
        const double discount = leadingNumber(e.discountValue);
        const double net = gbooSubQty ? std::stod(QString::number(r / f * subUnits, 'g', 15).toStdString()) - discount
                                      : (e.freeItem ? 0 : q * r - discount);
        e.value = formatNumber(net, kSalesPriceMoney);
        if (gItemWiseTaxYN) {
            const double t = leadingNumber(e.taxPercent);
            double tax = 0;
            if (t > 0) {
                if (!rateIncludesTax)
                    tax = leadingNumber(e.value) * t / 100;
                else if (gbooSubQty)
                    tax = leadingNumber(formatNumber(inclusiveRate / f * subUnits - r / f * subUnits, kSalesPriceMoney));
                else
                    tax = leadingNumber(formatNumber(q * inclusiveRate - q * r, kSalesPriceMoney));
                // A tax without a rounding rule (no row, or an empty rule) rounds as rule 0 does.
                const QVariant rule = gADOConnection.scalar(
                    QStringLiteral("SELECT RoundOff FROM TAXMASTER WHERE TaxCode = ?"), {taxCode});
                tax = RoundByTaxRule(tax, rule.isNull() ? 0 : rule.toInt());
            }
            e.taxValue = formatNumber(tax, kSalesPriceMoney);
            return;
        }
        e.taxValue = formatNumber(leadingNumber(e.taxValue), kSalesPriceMoney);
    });
}

} // namespace modSales
