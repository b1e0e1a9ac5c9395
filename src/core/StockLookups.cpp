#include "core/StockLookups.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "sales/common/modSales.h"

namespace Public_Dec {

using quillora::db::Recordset;

double Find_Stock(int itemCode, short typeCode, bool wholeStock, double saleRate, bool batch,
                  const QString& batchNo, int godownCode) {
    const bool batchGiven = batch && !batchNo.trimmed().isEmpty();
    const auto rateStock = [&] { return modSales::Get_RateStock(itemCode, saleRate); };
    if (!gPriceLookUpYN) {
        if (gBatchNumberYN && batchGiven)
            return Find_StockBatch(itemCode, batchNo, typeCode, 0);
        return Get_Stock(itemCode, typeCode);
    }
    if (!gBatchNumberYN)
        return wholeStock ? Get_Stock(itemCode, typeCode) : rateStock();
    if (batch)
        return batchGiven ? Find_StockBatch(itemCode, batchNo, typeCode, godownCode) : Get_Stock(itemCode, typeCode);
    return !wholeStock && saleRate > 0 ? rateStock() : Get_Stock(itemCode, typeCode);
}

double Get_Stock(int itemCode, short) {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Get_Stock"), [&] {
        const QString sql =
            IsSerialNoRequired(itemCode)
                ? QStringLiteral("SELECT COUNT(ItemCode) FROM VW_ItemStockSerialNo WHERE ItemCode = ? AND stock > 0")
                : QStringLiteral("SELECT Stock FROM Vw_ItemStockAbstract WHERE ItemCode = ?");
        return Recordset::toDouble(gADOConnection.scalar(sql, {itemCode}));
    }, 0.0);
}

double Find_StockBatch(int itemCode, const QString& batchNo, short typeCode, int godownCode) {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Find_StockBatch"), [&] {
        QString sql = QStringLiteral(
            "SELECT COALESCE(SUM(Stock), 0) FROM VW_ItemStockBatch WHERE ItemCode = ? AND BatchNo = ?");
        quillora::db::Params params{itemCode, quillora::db::TextValue(batchNo.trimmed())};
        if (!gDCRequiredYN && typeCode != 0) {
            sql += QStringLiteral(" AND PurchaseType = ? AND BranchCode = ?");
            params << int(typeCode) << gBranchCode;
            if (godownCode > 0) {
                sql += QStringLiteral(" AND GodownCode = ?");
                params << godownCode;
            }
        }
        return Recordset::toDouble(gADOConnection.scalar(sql, params));
    }, 0.0);
}

double Last_SaleRate(int custCode, int itemCode, short salesType) {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Last_SaleRate"), [&] {
        // A line belongs to its bill by the whole document key: the same number is used again
        // in every branch and year. The latest bill is the one of the latest date, the higher
        // number breaking a tie, as the numbers restart every year.
        QString sql = QStringLiteral(
            "SELECT COALESCE(L.ItemRate, 0) FROM SALES S JOIN SALESITEMS L ON L.SalesNo = S.SalesNo "
            "AND L.FinYearCode = S.FinYearCode AND L.BranchCode = S.BranchCode "
            "WHERE S.Customer = ? AND L.ItemCode = ?");
        quillora::db::Params params{custCode, itemCode};
        if (salesType > 0) {
            sql += QStringLiteral(" AND S.SalesType = ?");
            params << int(salesType);
        }
        sql += QStringLiteral(" ORDER BY S.SalesDate DESC, S.SortSalesNo DESC LIMIT 1");
        const QVariant rate = gADOConnection.scalar(sql, params);
        return rate.isNull() ? 0.0 : quillora::formatNumber(Recordset::toDouble(rate), QStringLiteral("0.00")).toDouble();
    }, 0.0);
}

bool Stock_Refresh() {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Stock_Refresh"), [] {
        quillora::db::Transaction tx(gADOConnection);
        gADOConnection.execute(QStringLiteral("UPDATE ITEM SET CurrentStock = CurrentStock"));
        gADOConnection.execute(QStringLiteral("UPDATE ITEMSTOCK SET CurrentStock = CurrentStock"));
        tx.commit();
        return true;
    }, false);
}

double Stock_Updation(bool, int, double) {
    return 0;
}

} // namespace Public_Dec

namespace modGenCoding {

double Customer_Outstanding(int custCode) {
    return quillora::guarded(QStringLiteral("modGenCoding"), QStringLiteral("Customer_Outstanding"), [&] {
        return quillora::db::Recordset::toDouble(Public_Dec::gADOConnection.scalar(
            QStringLiteral("SELECT SUM(BalanceAmount) AS OSAmount FROM VW_CustomerOutStanding WHERE Customer = ?"),
            {custCode}));
    }, 0.0);
}

quillora::db::Recordset Customer_OutstandingBills(int custCode) {
    return Public_Dec::gADOConnection.query(
        QStringLiteral("SELECT SalesNo, SalesDate, NetAmount, ReceivedAmount, BalanceAmount "
                       "FROM VW_CustomerOutStanding WHERE Customer = ? AND BalanceAmount <> 0 "
                       "ORDER BY SalesDate, SortSalesNo, SalesNo"),
        {custCode});
}

} // namespace modGenCoding
