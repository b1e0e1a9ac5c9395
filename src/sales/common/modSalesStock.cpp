// The stock lots of an item as a keyed sales line sees them. Every figure comes from the stock views,
// counted in the signed-in branch (and in one godown where the caller names it); values are bound,
// never written into the statement.
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "sales/common/modSales.h"

#include <QColor>
#include <QLocale>
#include <cmath>
#include <stdexcept>

namespace modSales {

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;

namespace {

const QString kSalesStockModule = QStringLiteral("modSales");
const QString kSalesStockMoney = QStringLiteral("0.00");

// A batch's expiry as the batch list shows it: its month; nothing when it has none.
QString modSalesStockMonth(const QDate& expiry) {
    return expiry.isValid() ? QLocale::c().toString(expiry, QStringLiteral("MMM-yyyy")) : QString();
}

void where(StockQuery& q, const QString& condition, const QVariant& value) {
    q.sql += QStringLiteral(" AND ") + condition;
    q.params << value;
}

} // namespace

void AndInList(StockQuery& q, const QString& column, const QString& list, bool wholeNumbers) {
    QStringList marks;
    for (const QString& part : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const double v = part.trimmed().toDouble(&ok);
        if (!ok || (wholeNumbers && v != std::floor(v)))
            throw std::invalid_argument("not a number of the list: " + part.toStdString());
        marks << QStringLiteral("?");
        q.params << (wholeNumbers ? QVariant(qint64(v)) : QVariant(v));
    }
    if (marks.isEmpty())
        throw std::invalid_argument("an empty list");
    q.sql += QStringLiteral(" AND %1 IN (%2)").arg(column, marks.join(QLatin1Char(',')));
}

db::Recordset StockQuery::open() const { return gADOConnection.query(sql, params); }

StockQuery Make_OpQry(int itemCode, double saleRate) {
    // The opening lot is the item master's: its sales and returns are those godown rows that name
    // the lot "OP", each counted once.
    StockQuery q{QStringLiteral(
                     "SELECT I.ItemCode, I.ItemOpStockNo, I.PurchaseRate, I.SaleRate, I.MRPSaleRate, I.DealerSaleRate,"
                     " (SELECT COALESCE(SUM(T.ItemQuantity), 0) FROM SALESITEMSGODOWN T WHERE T.ItemCode = I.ItemCode"
                     "   AND T.PurchaseNo = 'OP' AND T.ItemStockEffect = 1 AND T.DraftModeSave = 0) AS SalesedQty,"
                     " (SELECT COALESCE(SUM(T.ItemQuantity), 0) FROM SALESRETURNITEMSGODOWN T"
                     "   WHERE T.ItemCode = I.ItemCode AND T.PurchaseNo = 'OP') AS SalesRetQty"
                     " FROM ITEM I WHERE I.ItemCode = ?"),
                 {itemCode}};
    if (saleRate > 0)
        where(q, QStringLiteral("I.SaleRate = ?"), saleRate);
    return q;
}

StockQuery Make_PriceQry(int itemCode, double saleRate) {
    StockQuery q{QStringLiteral("SELECT SaleRate AS Saleprice, SUM(PurchaseQty) AS PurchaseQty,"
                                " SUM(PurchaseReturnQty) AS PurchaseRetQty, SUM(SalesQty) AS SalesQty,"
                                " SUM(SalesReturnQty) AS SalesRetQty FROM VW_StockLotGodown"
                                " WHERE ItemCode = ? AND BranchCode = ?"),
                 {itemCode, gBranchCode}};
    if (saleRate > 0)
        where(q, QStringLiteral("SaleRate = ?"), saleRate);
    q.sql += QStringLiteral(" GROUP BY SaleRate HAVING SUM(Stock) > 0 ORDER BY SaleRate");
    return q;
}

StockQuery Make_PurchaseStockQry(int itemCode, double saleRate) {
    StockQuery q{QStringLiteral("SELECT * FROM VW_MakePurchaseStockQry WHERE Itemcode = ? AND BranchCode = ?"),
                 {itemCode, gBranchCode}};
    if (saleRate > 0)
        where(q, QStringLiteral("SaleRate = ?"), saleRate);
    q.sql += QStringLiteral(" ORDER BY FinYearCode, PurchaseNo, ItemRate");
    return q;
}

StockQuery Make_PriceQry_Godown(const RateBox& rateBox, int itemCode, double rate, int godownCode,
                                const QString& purchaseNo, bool rateIsSaleRate, bool masterPrice, int supplier,
                                const QString& itemTypes, const QString& batch) {
    // One row per lot in the godown, its godown rows summed, oldest purchase first.
    StockQuery q{QStringLiteral("SELECT SaleRate AS Saleprice, ItemRate AS PurchasePrice, SUM(Stock) AS Stock,"
                                " MAX(Supplier) AS Supplier, PurchaseNo, ItemType, FinYearCode AS PurchaseFinYear,"
                                " BatchNo FROM VW_StockLotGodown WHERE ItemCode = ? AND BranchCode = ? AND GodownCode = ?"),
                 {itemCode, gBranchCode, godownCode}};
    if (!batch.trimmed().isEmpty())
        where(q, QStringLiteral("BatchNo = ?"), batch.trimmed());
    if (supplier > 0)
        where(q, QStringLiteral("Supplier = ?"), supplier);
    if (!purchaseNo.trimmed().isEmpty())
        where(q, QStringLiteral("PurchaseNo = ?"), purchaseNo.trimmed());
    if (!itemTypes.trimmed().isEmpty())
        AndInList(q, QStringLiteral("ItemType"), itemTypes, true);
    const QString tag = rateBox.tag.trimmed();
    if (!masterPrice) {
        if (gDefaultGodownCode > 0 && (rate > 0 || !tag.isEmpty())) {
            if (rateIsSaleRate && rate > 0)
                where(q, QStringLiteral("SaleRate = ?"), rate);
            else if (!tag.isEmpty() && (rateIsSaleRate || rateBox.rateWiseCaption != QLatin1String("BATCHWISE")))
                AndInList(q, QStringLiteral("ItemRate"), tag, false);
            else
                where(q, QStringLiteral("ItemRate = ?"), rate);
        } else if (gDefaultGodownCode <= 0 && rate > 0) {
            where(q, rateIsSaleRate ? QStringLiteral("SaleRate = ?") : QStringLiteral("ItemRate = ?"), rate);
        }
    }
    q.sql += QStringLiteral(" GROUP BY PurchaseNo, FinYearCode, ItemRate, ItemType, BatchNo, SaleRate"
                            " ORDER BY MIN(PurchaseDate), FinYearCode, PurchaseNo");
    return q;
}

StockQuery Make_PurchaseStockQry_Godown(int itemCode, double saleRate, int godownCode, const BillKey& leaveOut,
                                        bool masterPrice, int supplier, const QString& purchaseNo, int itemType,
                                        const QString& batch, double purchaseRate) {
    // The lot's details come from its first purchase line; its movements in the godown from the
    // stock view, less the rows of the one bill being edited (its number, year and branch).
    StockQuery q{QStringLiteral(
        "SELECT L.ItemCode, L.PurchaseNo, L.ItemRate, L.ItemRateBeforeTax, P.Supplier, L.ItemQuantity AS PurchaseQty1,"
        " L.SaleRate, L.MRPPrice, L.DealerPrice, L.FinYearCode AS PurchaseFinYear, L.ItemType,"
        " L.ExciseDutyPercentage, L.CessPercentage, L.SHEPercentage, L.ActualRate, L.ArrivedRate,"
        " L.ItemAssessableAmount, L.ItemAssessableRate, L.BatchNo, V.PurchaseQty, V.SalesRetQty,"
        " V.SalesQty - (SELECT COALESCE(SUM(T.ItemQuantity), 0) FROM SALESITEMSGODOWN T"
        "   WHERE T.SalesNo = ? AND T.FinYearCode = ? AND T.BranchCode = V.BranchCode AND T.ItemCode = L.ItemCode"
        "   AND T.PurchaseNo = V.PurchaseNo AND T.PurchaseFinYearCode = V.FinYearCode AND T.GodownCode = ?"
        "   AND T.PurchasePrice = V.ItemRate AND T.PurchaseItemType = V.ItemType AND T.BatchNo = V.BatchNo"
        "   AND T.ItemStockEffect = 1 AND T.DraftModeSave = 0) AS SalesQty,"
        " V.PurchaseRetQty"
        " FROM (SELECT PurchaseNo, FinYearCode, BranchCode, ItemRate, ItemType, BatchNo,"
        "   SUM(PurchaseQty) AS PurchaseQty, SUM(SalesReturnQty) AS SalesRetQty, SUM(SalesQty) AS SalesQty,"
        "   SUM(PurchaseReturnQty) AS PurchaseRetQty FROM VW_StockLotGodown"
        "   WHERE ItemCode = ? AND BranchCode = ? AND GodownCode = ?"),
                 {leaveOut.number.trimmed(), leaveOut.finYear, godownCode, itemCode, gBranchCode, godownCode}};
    if (purchaseRate > 0)
        where(q, QStringLiteral("ItemRate = ?"), purchaseRate);
    if (!batch.trimmed().isEmpty())
        where(q, QStringLiteral("BatchNo = ?"), batch.trimmed());
    if (supplier > 0)
        where(q, QStringLiteral("Supplier = ?"), supplier);
    if (saleRate > 0 && !masterPrice)
        where(q, QStringLiteral("SaleRate = ?"), saleRate);
    if (!purchaseNo.trimmed().isEmpty())
        where(q, QStringLiteral("PurchaseNo = ?"), purchaseNo.trimmed());
    if (itemType > 0)
        where(q, QStringLiteral("ItemType = ?"), itemType);
    q.sql += QStringLiteral(
        "   GROUP BY PurchaseNo, FinYearCode, BranchCode, ItemRate, ItemType, BatchNo) V"
        " JOIN PURCHASE P ON P.PurchaseNo = V.PurchaseNo AND P.FinYearCode = V.FinYearCode"
        "   AND P.BranchCode = V.BranchCode"
        " JOIN PURCHASEITEMS L ON L.PurchaseNo = V.PurchaseNo AND L.FinYearCode = V.FinYearCode"
        "   AND L.BranchCode = V.BranchCode AND L.ItemCode = ? AND L.ItemRate = V.ItemRate"
        "   AND L.ItemType = V.ItemType AND L.BatchNo = V.BatchNo"
        "   AND L.SerialNo = (SELECT MIN(L2.SerialNo) FROM PURCHASEITEMS L2 WHERE L2.PurchaseNo = V.PurchaseNo"
        "     AND L2.FinYearCode = V.FinYearCode AND L2.BranchCode = V.BranchCode AND L2.ItemCode = L.ItemCode"
        "     AND L2.ItemRate = V.ItemRate AND L2.ItemType = V.ItemType AND L2.BatchNo = V.BatchNo)"
        " ORDER BY P.PurchaseDate, V.FinYearCode, V.PurchaseNo");
    q.params << itemCode;
    return q;
}

double Get_RateStock(int itemCode, double saleRate) {
    return quillora::guarded(kSalesStockModule, QStringLiteral("Get_RateStock"), [&] {
        StockQuery q{QStringLiteral("SELECT COALESCE(SUM(Stock), 0) FROM VW_StockLotGodown"
                                    " WHERE ItemCode = ? AND BranchCode = ?"),
                     {itemCode, gBranchCode}};
        if (saleRate > 0)
            where(q, QStringLiteral("SaleRate = ?"), saleRate);
        return gADOConnection.scalar(q.sql, q.params).toDouble();
    }, 0.0);
}

StockQuery RateListQuery(int itemCode) {
    return {QStringLiteral("SELECT SaleRate, MRPPrice, DealerPrice, ItemRate AS PurchaseRate, SUM(Stock) AS Stock"
                           " FROM VW_StockLotGodown WHERE ItemCode = ? AND BranchCode = ?"
                           " GROUP BY SaleRate, MRPPrice, DealerPrice, ItemRate ORDER BY SaleRate, ItemRate"),
            {itemCode, gBranchCode}};
}

std::vector<RatePrice> Read_RateList(int itemCode) {
    return quillora::guarded(kSalesStockModule, QStringLiteral("Read_RateList"), [&] {
        std::vector<RatePrice> prices;
        for (auto rs = RateListQuery(itemCode).open(); !rs.eof(); rs.moveNext())
            prices.push_back({rs.getDouble("SaleRate"), rs.getDouble("MRPPrice"), rs.getDouble("DealerPrice"),
                              rs.getDouble("PurchaseRate"), rs.getDouble("Stock")});
        return prices;
    }, std::vector<RatePrice>{});
}

void Fill_Rate_New(int itemCode, SalesWindow& w) {
    Fill_Rate_New(itemCode, Read_RateList(itemCode), w);
}

void Fill_Rate_New(int itemCode, const std::vector<RatePrice>& prices, SalesWindow& w) {
    quillora::guarded(kSalesStockModule, QStringLiteral("Fill_Rate_New"), [&] {
        w.lvwRate->Clear();
        for (const RatePrice& price : prices) {
            const double saleRate = price.saleRate;
            const double available = price.stock - Get_FormStock(w, itemCode, QString(), 0, 0, saleRate);
            if (available <= 0)
                continue;
            double shown = available;
            if (gbooSubQty) {
                QString text = QStringLiteral("0.") + QString::number(available, 'f', 0);
                shown = CONVERT_TO_UOM(text, gintSubQuantity);
            }
            auto* row = w.lvwRate->addListItem(QString::number(shown));
            row->setSubItems(1, formatNumber(saleRate, kSalesStockMoney));
            row->setSubItems(2, formatNumber(price.mrpPrice, kSalesStockMoney));
            row->setSubItems(3, formatNumber(price.dealerPrice, kSalesStockMoney));
            row->setSubItems(4, formatNumber(price.purchaseRate, kSalesStockMoney));
        }
        if (w.lvwRate->isVisible())
            w.lvwRate->setFocus();
    });
}

StockQuery BatchListQuery(int itemCode, const QString& typedBatch, short billType) {
    StockQuery q{QStringLiteral("SELECT BatchNo, MIN(ExpiryDate) AS ExpiryDate, SUM(Stock) AS Stock,"
                                " MAX(SaleRate) AS SaleRate, MAX(MRPPrice) AS MRPPrice, MAX(DealerPrice) AS DealerPrice"
                                " FROM VW_ItemStockBatch WHERE ItemCode = ? AND PurchaseType = ? AND BranchCode = ?"),
                 {itemCode, int(billType), gBranchCode}};
    const QString typed = typedBatch.trimmed();
    if (!typed.isEmpty()) {
        q.sql += QStringLiteral(" AND UPPER(SUBSTR(TRIM(BatchNo), 1, ?)) = ?");
        q.params << int(typed.size()) << typed.toUpper();
    }
    q.sql += QStringLiteral(" GROUP BY BatchNo ORDER BY MIN(ExpiryDate), BatchNo");
    return q;
}

void Find_Restore_BatchStock(int itemCode, const QString& typedBatch, SalesWindow& w, bool lineEdit, short billType) {
    quillora::guarded(kSalesStockModule, QStringLiteral("Find_Restore_BatchStock"), [&] {
        auto& grid = *w.grdBatch;
        grid.setRows(1);
        const bool challan = gintCallingScreen == 8;
        if (!challan)
            for (int r = 1; r < w.grdItem->Rows(); ++r)
                w.grdItem->setTextMatrix(r, col::Checked, QStringLiteral("0"));
        const bool expiry = IsExpiryDateRequired(itemCode);
        int running = 0;
        const auto addRow = [&] {
            grid.setRows(grid.Rows() + 1);
            grid.setRow(grid.Rows() - 1);
            ++running;
            return grid.Rows() - 1;
        };
        const auto colour = [&](int r) {
            grid.setRow(r);
            grid.setCol(4);
            grid.setCellBackColor(QColor(255, 255, 0));
        };
        for (auto rs = BatchListQuery(itemCode, typedBatch, billType).open(); !rs.eof(); rs.moveNext()) {
            const QString batch = rs.getString("BatchNo").trimmed();
            const double available = rs.getDouble("Stock") +
                                     Get_RemovedFormQty(itemCode, w, lineEdit, true, batch, false, 0, 0) -
                                     Get_FormQty(itemCode, w, lineEdit, true, batch, false, 0, 0);
            if (available <= 0)
                continue;
            const int r = addRow();
            grid.setTextMatrix(r, 0, batch);
            const QDate exp = rs.getDate("ExpiryDate");
            grid.setTextMatrix(r, 1, expiry ? modSalesStockMonth(exp) : QString());
            grid.setTextMatrix(r, 2, modSales::Shown_Quantity(available));
            grid.setTextMatrix(r, 3, formatNumber(rs.getDouble("SaleRate"), kSalesStockMoney));
            grid.setTextMatrix(r, 4, formatNumber(rs.getDouble("MRPPrice"), kSalesStockMoney));
            grid.setTextMatrix(r, 5, formatNumber(rs.getDouble("DealerPrice"), kSalesStockMoney));
            grid.setTextMatrix(r, 6, QStringLiteral(" %1 ").arg(running));
            colour(r);
        }
        if (!challan)
            for (int i = 1; i < w.grdItem->Rows(); ++i) {
                const auto cell = [&](int c) { return w.grdItem->TextMatrix(i, c); };
                const double restored = leadingNumber(cell(col::RestoredQty));
                if (leadingNumber(cell(col::Checked)) != 0 || leadingNumber(cell(col::ItemCode)) != itemCode ||
                    restored <= 0)
                    continue;
                const double back = gbooSubQty ? CONVERT_TO_SUBUOM(restored, gintSubQuantity) -
                                                     CONVERT_TO_SUBUOM(leadingNumber(cell(col::Quantity)), gintSubQuantity)
                                               : restored - leadingNumber(cell(col::Quantity));
                if (back <= 0)
                    continue;
                const int r = addRow();
                grid.setTextMatrix(r, 0, cell(col::BatchNo).trimmed());
                grid.setTextMatrix(r, 1, expiry ? modSalesStockMonth(Line_Expiry(cell(col::ExpDate))) : QString());
                grid.setTextMatrix(r, 2, modSales::Shown_Quantity(back));
                grid.setTextMatrix(r, 3, QString::number(Get_SalePriceFromBatch(itemCode, cell(col::BatchNo))));
                grid.setTextMatrix(r, 4, QStringLiteral(" - %1.").arg(running));
                colour(r);
            }
        if (grid.Rows() > 1)
            grid.setRow(1);
    });
}

} // namespace modSales
