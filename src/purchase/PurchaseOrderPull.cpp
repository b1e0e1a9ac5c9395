// The purchase order side of a purchase bill: the order's outstanding lines and the pull of the ticked
// ones into a bill.
#include "purchase/PurchaseBasedOn.h"

#include "core/Formatting.h"
#include "core/Public_Dec.h"
#include "sales/common/modSales.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace quillora::purchase {

using namespace Public_Dec;

namespace {

double pOrderRound2(double v) { return std::round(v * 100) / 100; }

// The purchases of this branch that name the order (a transfer received keeps its transfer number in
// PONumber and is left out); a bill keyed without pulling the order carries no order year and counts in
// its own year. The sums below read these bills first (CROSS JOIN keeps that order), through their
// order number, rather than every purchase line of the item.
const QString kPOrderPurchases = QStringLiteral(
    " P.PONumber = O.PONumber AND P.BranchCode = O.BranchCode AND P.EntryTypeIn = 0 AND P.PurchaseEntryType <> 4"
    " AND (P.POFinYearCode = O.FinYearCode OR (P.POFinYearCode = 0 AND P.FinYearCode = O.FinYearCode))");

// What was purchased of an order line (POITEMS O, grouped by item and rate) at its rate, and what of
// those purchases went back to the supplier (whatever the rate of the return).
const QString kPOrderPurchased =
    QStringLiteral("(SELECT COALESCE(SUM(L.ItemQuantity), 0) FROM PURCHASE P CROSS JOIN PURCHASEITEMS L"
                   " WHERE L.PurchaseNo = P.PurchaseNo AND L.FinYearCode = P.FinYearCode"
                   " AND L.BranchCode = P.BranchCode AND") +
    kPOrderPurchases + QStringLiteral(" AND L.ItemCode = O.ItemCode AND L.ItemRate = O.ItemRate)");
const QString kPOrderReturned =
    QStringLiteral("(SELECT COALESCE(SUM(R.ItemQuantity), 0) FROM PURCHASE P CROSS JOIN PURCHASERETURNITEMS R"
                   " WHERE R.PurchaseNo = P.PurchaseNo AND R.PurchaseFinYearCode = P.FinYearCode"
                   " AND R.BranchCode = P.BranchCode AND") +
    kPOrderPurchases + QStringLiteral(" AND R.ItemCode = O.ItemCode)");
const QString kPOrderLineGroup =
    QStringLiteral(" GROUP BY O.FinYearCode, O.PONumber, O.BranchCode, O.ItemCode, O.ItemRate");

// The order's lines, one per item and rate, with what became of them.
const QString kPOrderLinesSql =
    QStringLiteral(
        "SELECT O.FinYearCode, O.PONumber, O.ItemCode, I.ItemRefNo, I.ItemName, U.UOMName, I.SubQuantity,"
        " I.FormatDigits, I.MRPSaleRate, O.ItemRate, SUM(O.ItemQuantity) AS Ordered,"
        " SUM(O.ItemCancelledQuantity) AS Cancelled, MAX(O.SaleRate) AS SaleRate,"
        " MAX(O.TaxPercentage) AS TaxPercentage, MAX(O.TaxCode) AS TaxCode,"
        " MAX(O.DiscountPercent) AS DiscountPercent, SUM(O.DiscountValue) AS DiscountValue,"
        " MAX(O.ItemRateBeforeTax) AS ItemRateBeforeTax, ") +
    kPOrderPurchased + QStringLiteral(" AS Purchased, ") + kPOrderReturned +
    QStringLiteral(" AS Returned"
                   " FROM POMASTER M JOIN POITEMS O ON O.PONumber = M.PONumber AND O.FinYearCode = M.FinYearCode"
                   "  AND O.BranchCode = M.BranchCode"
                   " JOIN ITEM I ON I.ItemCode = O.ItemCode LEFT JOIN UOM U ON U.UOMCode = I.UOMCode"
                   " WHERE M.PONumber = ? AND M.FinYearCode = ? AND M.BranchCode = ?") +
    kPOrderLineGroup +
    QStringLiteral(", I.ItemRefNo, I.ItemName, U.UOMName, I.SubQuantity, I.FormatDigits, I.MRPSaleRate"
                   " ORDER BY MIN(O.SerialNo), O.ItemCode, O.ItemRate");

// An order line as the pull needs it.
struct POrderPullLine {
    POrderLine line;
    double SaleRate = 0, TaxPercentage = 0, DiscountPercent = 0, DiscountValue = 0, ItemRateBeforeTax = 0;
    double MRPSaleRate = 0;
    int TaxCode = 0;
};

QList<POrderPullLine> pOrderLines(db::Connection& c, const QString& poNumber) {
    QList<POrderPullLine> lines;
    for (auto rs = c.query(kPOrderLinesSql, {poNumber.trimmed(), gFinYearCode, gBranchCode}); !rs.eof();
         rs.moveNext()) {
        POrderPullLine p;
        POrderLine& l = p.line;
        l.FinYearCode = rs.getInt("FinYearCode");
        l.PONumber = rs.getString("PONumber");
        l.ItemCode = rs.getInt("ItemCode");
        l.ItemRefNo = rs.getString("ItemRefNo");
        l.ItemName = rs.getString("ItemName");
        l.UOMName = rs.getString("UOMName");
        l.ItemRate = rs.getDouble("ItemRate");
        l.ordered = rs.getDouble("Ordered");
        l.cancelled = rs.getDouble("Cancelled");
        l.purchased = rs.getDouble("Purchased");
        l.returned = rs.getDouble("Returned");
        l.SubQuantity = std::max(1, rs.getInt("SubQuantity"));
        l.FormatDigits = rs.getInt("FormatDigits");
        p.SaleRate = rs.getDouble("SaleRate");
        p.TaxPercentage = rs.getDouble("TaxPercentage");
        p.TaxCode = rs.getInt("TaxCode");
        p.DiscountPercent = rs.getDouble("DiscountPercent");
        p.DiscountValue = rs.getDouble("DiscountValue");
        p.ItemRateBeforeTax = rs.getDouble("ItemRateBeforeTax");
        p.MRPSaleRate = rs.getDouble("MRPSaleRate");
        lines << p;
    }
    return lines;
}

// The supplier's facts the pull gives the bill.
struct POrderSupplier {
    bool rateTaxIncluded = false;
    double creditDays = 0;
};

POrderSupplier pOrderSupplier(db::Connection& c, int supplier) {
    POrderSupplier s;
    const auto rs = c.query(QStringLiteral("SELECT TaxType, RateTaxIncluded, SuppCreditDays FROM SUPPLIER"
                                           " WHERE SuppCode = ?"),
                            {supplier});
    if (!rs.RecordCount())
        return s;
    // A supplier of no tax leaves the rates as keyed.
    s.rateTaxIncluded = rs.getInt("TaxType") != 0 && rs.getInt("RateTaxIncluded") == 1;
    s.creditDays = rs.getDouble("SuppCreditDays");
    return s;
}

// The line's value and, with tax per line, its tax, from its quantity in stored units.
void pOrderValueAndTax(const POrderPullLine& p, double q, bool rateIncluded, bool lineTax, PurchaseLine& l,
                       double& tax) {
    const double factor = p.line.SubQuantity;
    const double disc = p.DiscountPercent;
    if (factor > 1) {
        double v = q * p.line.ItemRate / factor;
        if (!rateIncluded && disc > 0)
            v -= pOrderRound2(v * disc / 100);
        l.ItemValue = pOrderRound2(v);
        if (lineTax) {
            const double w = q * p.line.ItemRate / factor;
            tax = disc > 0 ? (w - w * disc / 100) * p.TaxPercentage / 100
                           : pOrderRound2(q * p.ItemRateBeforeTax / factor - w);
        }
        return;
    }
    // The quantity as the line shows it, in the item's format.
    const double n = leadingNumber(formatNumber(q, Make_Digits(short(p.line.FormatDigits))));
    double v = n * p.line.ItemRate;
    if (!rateIncluded)
        v -= v * disc / 100;
    l.ItemValue = pOrderRound2(v);
    if (lineTax) {
        if (rateIncluded) {
            tax = p.ItemRateBeforeTax * n - n * p.line.ItemRate;
        } else {
            double b = n * p.line.ItemRate;
            if (disc > 0)
                b -= b * disc / 100;
            tax = pOrderRound2(b) * p.TaxPercentage / 100;
        }
    }
}

} // namespace

QString Shown_StoredQuantity(double stored, int subQuantity, int formatDigits) {
    double value = stored;
    if (subQuantity > 1 && stored >= 1) {
        QString text = QStringLiteral("0.") + QString::number(stored, 'f', 0);
        value = modSales::CONVERT_TO_UOM(text, short(subQuantity));
    }
    return formatNumber(value, Make_Digits(short(formatDigits)));
}

QList<POrderLine> Outstanding_POrderLines(db::Connection& c, const QString& poNumber) {
    QList<POrderLine> lines;
    for (const POrderPullLine& p : pOrderLines(c, poNumber))
        if (p.line.balance() > 0)
            lines << p.line;
    return lines;
}

QString POrder_AwaitingGoods() {
    return QStringLiteral("EXISTS (SELECT 1 FROM POITEMS O WHERE O.PONumber = M.PONumber"
                          " AND O.FinYearCode = M.FinYearCode AND O.BranchCode = M.BranchCode") +
           kPOrderLineGroup +
           QStringLiteral(" HAVING SUM(O.ItemQuantity) - SUM(O.ItemCancelledQuantity) - ") + kPOrderPurchased +
           QStringLiteral(" + ") + kPOrderReturned + QStringLiteral(" > 0)");
}

std::optional<PurchaseDocument> Restore_POItems(db::Connection& c, const QString& poNumber,
                                                const QList<POrderLine>& ticked, int purchaseType) {
    const QString number = poNumber.trimmed();
    const auto order = c.query(QStringLiteral("SELECT Supplier, VATCategoryCode, FinYearCode FROM POMASTER"
                                              " WHERE PONumber = ? AND FinYearCode = ? AND BranchCode = ?"),
                               {number, gFinYearCode, gBranchCode});
    if (!order.RecordCount() || ticked.isEmpty())
        return std::nullopt;
    PurchaseDocument d;
    PurchaseHeader& h = d.header;
    h.Supplier = order.getInt("Supplier");
    h.VATCategoryCode = order.getInt("VATCategoryCode");
    h.POFinYearCode = order.getInt("FinYearCode");
    h.PONumber = h.PurchaseBasedOnNumber = number;
    h.PurchaseBasedOn = kBasedOnPO;
    h.PurchaseBasedOnFinYear = h.POFinYearCode;
    const POrderSupplier supplier = pOrderSupplier(c, h.Supplier);
    h.SuppDueDays = supplier.creditDays;
    const bool lineTax = gItemWiseTaxYN && purchaseType == 1;

    QHash<int, int> taxRow; // tax code: its row in d.taxes
    for (const POrderPullLine& p : pOrderLines(c, number)) {
        const bool isTicked = std::any_of(ticked.begin(), ticked.end(), [&](const POrderLine& t) {
            return t.ItemCode == p.line.ItemCode && std::abs(t.ItemRate - p.line.ItemRate) < 0.005;
        });
        const double q = p.line.balance();
        if (!isTicked || q <= 0)
            continue;
        PurchaseLine l;
        l.line = int(d.lines.size()) + 1;
        l.ItemCode = p.line.ItemCode;
        l.ItemQuantity = q;
        l.ItemFormatQuantity = leadingNumber(p.line.shown(q));
        l.ItemRate = p.line.ItemRate;
        l.SaleRate = p.SaleRate;
        l.TaxPercentage = p.TaxPercentage;
        l.TaxCode = p.TaxCode;
        l.ItemRateBeforeTax = p.ItemRateBeforeTax;
        l.MRPPrice = p.MRPSaleRate;
        l.DiscountPercent = supplier.rateTaxIncluded ? 0 : p.DiscountPercent;
        l.DiscountValue = supplier.rateTaxIncluded ? 0 : p.DiscountValue;
        l.ItemType = 1;
        double tax = 0;
        pOrderValueAndTax(p, q, supplier.rateTaxIncluded, lineTax, l, tax);
        d.lines << l;
        if (lineTax) {
            if (!taxRow.contains(l.TaxCode)) {
                taxRow.insert(l.TaxCode, int(d.taxes.size()));
                d.taxes << PurchaseTaxRow{l.TaxCode, l.TaxPercentage, 0};
            }
            d.taxes[taxRow.value(l.TaxCode)].TaxValue += tax;
        }
        if (gGodownYN && gDefaultGodownCode > 0)
            d.godownRows << PurchaseGodownRow{l.line, gDefaultGodownCode, q};
    }
    if (d.lines.isEmpty())
        return std::nullopt;
    d.deductions = RestorePOTaxItems(c, number, h.POFinYearCode);
    return d;
}

QList<PurchaseTaxRow> RestorePOTaxItems(db::Connection& c, const QString& poNumber, int finYear) {
    QList<PurchaseTaxRow> rows;
    for (auto rs = c.query(QStringLiteral("SELECT X.TaxCode, X.TaxPercentage, X.TaxValue FROM POTAXITEMS X"
                                          " JOIN TAXMASTER T ON T.TaxCode = X.TaxCode"
                                          " WHERE X.PONumber = ? AND X.FinYearCode = ? AND X.BranchCode = ?"
                                          " AND T.TaxType = 6 AND X.TaxPercentage > 0 ORDER BY X.TaxCode"),
                           {poNumber.trimmed(), finYear, gBranchCode});
         !rs.eof(); rs.moveNext())
        rows << PurchaseTaxRow{rs.getInt(0), rs.getDouble(1), rs.getDouble(2)};
    return rows;
}

} // namespace quillora::purchase
