#include "BenchLots.h"

#include <QDate>

namespace quillora::bench {

void makeLotItem(db::Connection& c, int lots, double perLot) {
    db::Transaction tx(c);
    for (const char* table : {"PURCHASEITEMSGODOWN", "PURCHASEITEMS"})
        c.execute(QStringLiteral("DELETE FROM %1 WHERE ItemCode = ?").arg(QLatin1String(table)), {kLotItem});
    c.execute(QStringLiteral("DELETE FROM PURCHASE WHERE PurchaseNo LIKE 'BENCHLOT%'"));
    c.execute(QStringLiteral("DELETE FROM ITEM WHERE ItemCode = ?"), {kLotItem});
    c.execute(QStringLiteral("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode, SubQuantity, FormatDigits,"
                             " SaleRate, PurchaseRate, StockRequired, MasterPriceYN) VALUES (?, 'BENCH TEA',"
                             " ?, (SELECT MIN(UOMCode) FROM UOM), 1, 0, 85, 50, 1, 1)"),
              {kLotItem, kLotItemRef});
    const int supplier = c.scalar(QStringLiteral("SELECT MIN(SuppCode) FROM SUPPLIER")).toInt();
    for (int i = 1; i <= lots; ++i) {
        const QString no = QStringLiteral("BENCHLOT%1").arg(i);
        const QDate date = QDate(2024, 4, 1).addDays(i * 7);
        c.execute(QStringLiteral("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, Supplier, PurchaseType, BranchCode,"
                                 " FinYearCode) VALUES (?, ?, ?, 1, 1, 1)"),
                  {no, date, supplier});
        c.execute(QStringLiteral("INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, ItemCode, BatchNo, ItemRate,"
                                 " SaleRate, MRPPrice, DealerPrice, ItemType, SerialNo, BranchCode, FinYearCode)"
                                 " VALUES (?, ?, ?, '', 50, 85, 90, 80, 1, 1, 1, 1)"),
                  {no, date, kLotItem});
        c.execute(QStringLiteral("INSERT INTO PURCHASEITEMSGODOWN (PurchaseNo, ItemCode, GodownCode, ItemQuantity,"
                                 " BatchNo, ItemRate, FinYearCode, BranchCode, Supplier, ItemType)"
                                 " VALUES (?, ?, ?, ?, '', 50, 1, 1, ?, 1)"),
                  {no, kLotItem, 1 + i % 2, perLot, supplier});
    }
    tx.commit();
}

} // namespace quillora::bench
