#include "sales/common/modExcise.h"

#include "core/Formatting.h"
#include "core/Public_Dec.h"
#include "sales/invoice/modInvoice.h"

namespace modExcise {

using namespace Public_Dec;

PurchaseExcise Get_ExiseDutyAmount_FromPurchase(int itemCode, const QString& purchaseNo, int purchaseYear,
                                                double purchaseRate) {
    PurchaseExcise e;
    const auto rs = gADOConnection.query(
        QStringLiteral("SELECT ExciseDutyPercentage, CessPercentage, SHEPercentage, ExciseDutyAmount, CessAmount,"
                       " SHEAmount, ItemQuantity, ActualRate, ArrivedRate, ItemAssessableAmount, ItemAssessableRate"
                       " FROM PURCHASEITEMS WHERE PurchaseNo = ? AND FinYearCode = ? AND BranchCode = ?"
                       " AND ItemCode = ? AND ItemRate = ? ORDER BY SerialNo"),
        {purchaseNo.trimmed(), purchaseYear, gBranchCode, itemCode, purchaseRate});
    if (!rs.RecordCount())
        return e;
    const char* const percents[] = {"ExciseDutyPercentage", "CessPercentage", "SHEPercentage"};
    const char* const amounts[] = {"ExciseDutyAmount", "CessAmount", "SHEAmount"};
    const double quantity = rs.getDouble("ItemQuantity");
    for (int k = 0; k < 3; ++k) {
        e.percent[k] = rs.getDouble(percents[k]);
        // A purchase line of no quantity carries no duty per unit.
        e.perUnit[k] = quantity == 0 ? 0 : rs.getDouble(amounts[k]) / quantity;
    }
    e.actualRate = rs.getDouble("ActualRate");
    e.arrivedRate = rs.getDouble("ArrivedRate");
    e.assessableAmount = rs.getDouble("ItemAssessableAmount");
    e.assessableRate = rs.getDouble("ItemAssessableRate");
    return e;
}

std::array<double, 3> Lot_Columns(quillora::ui::FlexGrid& grdItem, int row, int itemCode,
                                  const modLotAllocation::Portion& p, bool excise, double stockShown) {
    namespace line = modInvoice::line;
    // Columns of a line over lots beside those of modInvoice::line.
    constexpr int supplierCol = 36, purchaseYearCol = 37, purchaseItemTypeCol = 39, stockCol = 44;
    const modLotAllocation::Lot& lot = p.lot;
    const auto set = [&](int c, const QString& text) { grdItem.setTextMatrix(row, c, text); };
    const auto plain = [](double v) { return QString::number(v, 'g', 15); };
    const auto money = [](double v) { return quillora::formatNumber(v, QStringLiteral("0.00")); };
    const auto purchase =
        lot.purchaseNo.trimmed().isEmpty()
            ? PurchaseExcise{}
            : Get_ExiseDutyAmount_FromPurchase(itemCode, lot.purchaseNo, lot.finYear, lot.purchaseRate);
    set(line::PurchaseNo, lot.purchaseNo);
    set(line::PurchasePrice, plain(lot.purchaseRate));
    if (lot.godown > 0)
        set(line::Godown, QString::number(lot.godown));
    set(supplierCol, QString::number(lot.supplier));
    set(purchaseYearCol, QString::number(lot.finYear));
    set(purchaseItemTypeCol, QString::number(lot.itemType));
    const double assessable[] = {purchase.actualRate, purchase.arrivedRate, purchase.assessableAmount,
                                 purchase.assessableRate};
    for (int k = 0; k < 4; ++k)
        set(line::ActualRate + k, money(assessable[k]));
    set(stockCol, plain(stockShown));
    std::array<double, 3> duties{0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        if (excise && purchase.percent[k] != 0)
            duties[k] = purchase.perUnit[k] * p.quantity;
        set(line::ExciseDutyPercent + 2 * k, excise ? plain(purchase.percent[k]) : QStringLiteral("0"));
        set(line::ExciseDutyPercent + 2 * k + 1, excise ? money(duties[k]) : QStringLiteral("0"));
    }
    return duties;
}

} // namespace modExcise
