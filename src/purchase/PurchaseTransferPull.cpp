// The branch-transfer side of a purchase bill: the lines of a transfer sent to this branch, the pull
// of the ticked ones into a branch-transfer entry, and the check that a transfer is not taken in twice.
#include "purchase/PurchaseBasedOn.h"

#include "core/Formatting.h"
#include "core/Public_Dec.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace quillora::purchase {

using namespace Public_Dec;
using db::Params;

namespace {

double transferPullRound2(double v) { return std::round(v * 100) / 100; }

bool sameTransferLine(const TransferLine& a, const TransferLine& b) {
    return a.ItemCode == b.ItemCode && a.ItemType == b.ItemType && std::abs(a.ItemRate - b.ItemRate) < 0.005;
}

} // namespace

QList<TransferLine> BranchTransfer_Lines(db::Connection& c, const QString& transferNo, int fromBranch, int finYear) {
    QList<TransferLine> lines;
    for (auto rs = c.query(QStringLiteral("SELECT * FROM Vw_BranchTransferSalesItems WHERE SALESNO = ?"
                                          " AND BranchCode = ? AND FinYearCode = ? AND TransferToBranchCode = ?"
                                          " ORDER BY FirstLine, ItemCode, ItemRate, ItemType"),
                           {transferNo.trimmed(), fromBranch, finYear, gBranchCode});
         !rs.eof(); rs.moveNext()) {
        TransferLine l;
        l.ItemCode = rs.getInt("ItemCode");
        l.ItemRefNo = rs.getString("ItemRefNo");
        l.ItemName = rs.getString("ItemName");
        l.UOMName = rs.getString("UOMName");
        l.ItemRate = rs.getDouble("ItemRate");
        l.ItemType = rs.getInt("ItemType");
        l.SalesQty = rs.getDouble("SalesQty");
        l.PurchaseQty = rs.getDouble("PurchaseQty");
        l.BalanceQty = rs.getDouble("BalanceQty");
        l.DiscountPercent = rs.getDouble("DiscountPercent");
        l.DiscountValue = rs.getDouble("DiscountValue");
        l.TaxCode = rs.getInt("TaxCode");
        l.ActualRate = rs.getDouble("ActualRate");
        l.ArrivedRate = rs.getDouble("ArrivedRate");
        l.SubQuantity = std::max(1, rs.getInt("SubQuantity"));
        l.FormatDigits = rs.getInt("FormatDigits");
        lines << l;
    }
    return lines;
}

std::optional<PurchaseDocument> Restore_BranchTransferSalesItems(db::Connection& c, const QString& transferNo,
                                                                 int fromBranch, int finYear,
                                                                 const QList<TransferLine>& ticked) {
    PurchaseDocument d;
    PurchaseHeader& h = d.header;
    h.PurchaseEntryType = kBranchTransferEntry;
    h.PurchaseBasedOn = kBasedOnNone;
    h.PONumber = h.PurchaseBasedOnNumber = transferNo.trimmed();
    h.PurchaseBasedOnFinYear = finYear;
    h.TransferFromBranchCode = fromBranch;
    for (const TransferLine& t : BranchTransfer_Lines(c, transferNo, fromBranch, finYear)) {
        const bool isTicked =
            std::any_of(ticked.begin(), ticked.end(), [&](const TransferLine& x) { return sameTransferLine(x, t); });
        if (!isTicked || t.BalanceQty <= 0)
            continue;
        PurchaseLine l;
        l.line = int(d.lines.size()) + 1;
        l.ItemCode = t.ItemCode;
        l.ItemQuantity = t.BalanceQty;
        l.ItemFormatQuantity = leadingNumber(Shown_StoredQuantity(t.BalanceQty, t.SubQuantity, t.FormatDigits));
        l.ItemRate = t.ItemRate;
        l.ItemType = t.ItemType;
        l.TaxCode = t.TaxCode;
        l.DiscountPercent = t.DiscountPercent;
        // The transfer's discount, in proportion to what is still to come.
        l.DiscountValue = t.SalesQty > 0 ? transferPullRound2(t.DiscountValue * t.BalanceQty / t.SalesQty) : 0;
        l.ItemValue = transferPullRound2(t.BalanceQty * t.ItemRate / t.SubQuantity - l.DiscountValue);
        l.ActualRate = t.ActualRate;
        l.ArrivedRate = t.ArrivedRate;
        d.lines << l;
        if (gGodownYN && gDefaultGodownCode > 0)
            d.godownRows << PurchaseGodownRow{l.line, gDefaultGodownCode, l.ItemQuantity};
    }
    if (d.lines.isEmpty())
        return std::nullopt;
    return d;
}

QString Check_BranchTransferReceipt(db::Connection& c, const PurchaseDocument& d, const QString& purchaseNo) {
    const PurchaseHeader& h = d.header;
    const QString transferNo = h.PurchaseBasedOnNumber.trimmed();
    if (h.PurchaseEntryType != kBranchTransferEntry || transferNo.isEmpty())
        return {};
    const Params transfer{transferNo, h.PurchaseBasedOnFinYear, h.TransferFromBranchCode, gBranchCode};
    if (!c.scalar(QStringLiteral("SELECT COUNT(*) FROM SALES WHERE SalesNo = ? AND FinYearCode = ? AND BranchCode = ?"
                                 " AND TransferToBranchCode = ? AND SalesEntryType = 4"),
                  transfer)
             .toInt())
        return QStringLiteral("This Branch Transfer Is Not Sent To This Branch");
    // What every bill but this one took in, and what this one takes in, of each line of the transfer.
    QHash<QString, double> taking;
    const auto keyOf = [](int item, double rate, int type) {
        return QStringLiteral("%1|%2|%3").arg(item).arg(QString::number(transferPullRound2(rate), 'f', 2)).arg(type);
    };
    for (const PurchaseLine& l : d.lines)
        taking[keyOf(l.ItemCode, l.ItemRate, l.ItemType)] += l.ItemQuantity;
    for (auto rs = c.query(
             QStringLiteral(
                 "SELECT L.ItemCode, L.ItemRate, L.ItemType, L.ItemName, L.SalesQty AS Sent,"
                 " (SELECT COALESCE(SUM(R.ItemQuantity), 0) FROM PURCHASE P CROSS JOIN PURCHASEITEMS R"
                 "  WHERE R.PurchaseNo = P.PurchaseNo AND R.FinYearCode = P.FinYearCode AND R.BranchCode = P.BranchCode"
                 "  AND P.PurchaseBasedOnNumber = L.SALESNO AND P.PurchaseBasedOnFinYear = L.FinYearCode"
                 "  AND P.TransferFromBranchCode = L.BranchCode AND P.BranchCode = L.TransferToBranchCode"
                 "  AND P.PurchaseEntryType = 4 AND P.EntryTypeIn = 0 AND NOT (P.PurchaseNo = ? AND P.FinYearCode = ?)"
                 "  AND R.ItemCode = L.ItemCode AND R.ItemRate = L.ItemRate AND R.ItemType = L.ItemType) AS Others"
                 " FROM Vw_BranchTransferSalesItems L WHERE L.SALESNO = ? AND L.FinYearCode = ? AND L.BranchCode = ?"
                 " AND L.TransferToBranchCode = ?"),
             Params{db::TextValue(purchaseNo.trimmed()), gFinYearCode} + transfer);
         !rs.eof(); rs.moveNext()) {
        const double open = rs.getDouble("Sent") - rs.getDouble("Others");
        const double here = taking.value(keyOf(rs.getInt("ItemCode"), rs.getDouble("ItemRate"), rs.getInt("ItemType")));
        if (here > open + 1e-6)
            return open <= 0 ? QStringLiteral("This Branch Transfer Already Received")
                             : rs.getString("ItemName").trimmed() +
                                   QStringLiteral(" : Quantity Exceeds The Balance Of The Branch Transfer");
    }
    return {};
}

} // namespace quillora::purchase
