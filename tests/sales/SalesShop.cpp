#include "SalesShop.h"

#include "core/Public_Dec.h"

namespace salestest {

void SalesShop::insert(const char* table, std::initializer_list<Col> cols) {
    QStringList names, marks;
    Params params;
    for (const Col& c : cols) {
        names << QLatin1String(c.name);
        marks << QStringLiteral("?");
        params << c.value;
    }
    db().execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                     .arg(QLatin1String(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))),
                 params);
}

void SalesShop::item(int code, const char* name, double subQuantity, int formatDigits, int batchSerial,
                     double saleRate, double opening, int stockRequired, double purchaseRate) {
    insert("ITEM", {{"ItemCode", code}, {"ItemName", name}, {"ItemRefNo", name}, {"UOMCode", 1},
                    {"SubQuantity", subQuantity}, {"FormatDigits", formatDigits}, {"ItemBatchSerial", batchSerial},
                    {"ExpDateRequired", batchSerial == 1 ? 1 : 0}, {"SaleRate", saleRate},
                    {"PurchaseRate", purchaseRate}, {"ItemOpStockNo", opening}, {"StockRequired", stockRequired}});
}

void SalesShop::purchaseLine(const char* no, int branch, QDate date, int item, double rate, double saleRate, int line,
                             const char* batch) {
    if (!db().scalar("SELECT COUNT(*) FROM PURCHASE WHERE PurchaseNo = ? AND FinYearCode = 1 AND BranchCode = ?",
                     {no, branch})
             .toInt())
        insert("PURCHASE", {{"PurchaseNo", no}, {"PurchaseDate", date}, {"Supplier", kSupplier},
                            {"PurchaseType", 1}, {"BranchCode", branch}, {"FinYearCode", 1}});
    insert("PURCHASEITEMS", {{"PurchaseNo", no}, {"PurchaseDate", date}, {"ItemCode", item}, {"BatchNo", batch},
                             {"ExpiryDate", *batch ? QVariant(QDate(2027, 1, 31)) : QVariant()}, {"ItemRate", rate},
                             {"SaleRate", saleRate}, {"MRPPrice", saleRate + 5}, {"DealerPrice", saleRate - 5},
                             {"ItemType", 1}, {"SerialNo", line}, {"BranchCode", branch}, {"FinYearCode", 1}});
}

void SalesShop::inGodown(const char* no, int branch, int item, double rate, int godown, double qty, const char* batch) {
    insert("PURCHASEITEMSGODOWN", {{"PurchaseNo", no}, {"ItemCode", item}, {"GodownCode", godown},
                                   {"ItemQuantity", qty}, {"BatchNo", batch}, {"ItemRate", rate},
                                   {"FinYearCode", 1}, {"BranchCode", branch}, {"Supplier", kSupplier},
                                   {"ItemType", 1}});
}

void SalesShop::sold(const char* no, int branch, int item, const char* lot, double lotRate, int godown, double qty,
                     const char* batch, double rate) {
    if (!db().scalar("SELECT COUNT(*) FROM SALES WHERE SalesNo = ? AND FinYearCode = 1 AND BranchCode = ?",
                     {no, branch})
             .toInt())
        insert("SALES", {{"SalesNo", no}, {"SalesDate", QDate(2025, 6, 1)}, {"BranchCode", branch}, {"FinYearCode", 1}});
    insert("SALESITEMS", {{"SalesNo", no}, {"SalesDate", QDate(2025, 6, 1)}, {"ItemCode", item}, {"BatchNo", batch},
                          {"ItemQuantity", qty}, {"ItemRate", rate}, {"PurchaseNo", lot}, {"PurchaseFinYearCode", 1},
                          {"PurchasePrice", lotRate}, {"GodownCode", godown}, {"FinYearCode", 1},
                          {"BranchCode", branch}});
    insert("SALESITEMSGODOWN", {{"SalesNo", no}, {"ItemCode", item}, {"GodownCode", godown}, {"ItemQuantity", qty},
                                {"BatchNo", batch}, {"ItemRate", rate}, {"FinYearCode", 1}, {"BranchCode", branch},
                                {"PurchaseNo", lot}, {"PurchasePrice", lotRate}, {"Supplier", kSupplier},
                                {"PurchaseFinYearCode", 1}});
}

void SalesShop::returned(const char* no, const char* salesNo, int item, const char* lot, double lotRate, int godown,
                         double qty) {
    insert("SALESRETURN", {{"SalesReturnNo", no}, {"SalesReturnDate", QDate(2025, 7, 1)}, {"SalesNo", salesNo},
                           {"SalesReturnBasedOnFinYear", 1}, {"BranchCode", 1}, {"FinyearCode", 1}});
    insert("SALESRETURNITEMSGODOWN", {{"SalesReturnNo", no}, {"ItemCode", item}, {"GodownCode", godown},
                                      {"ItemQuantity", qty}, {"ItemRate", 120.0}, {"FinYearCode", 1},
                                      {"BranchCode", 1}, {"SalesNo", salesNo}, {"PurchaseNo", lot},
                                      {"PurchasePrice", lotRate}, {"PurchaseFinYearCode", 1}});
}

void SalesShop::SetUp() {
    DbTest::SetUp();
    insert("UOM", {{"UOMCode", 1}, {"UOMName", "BOX"}});
    insert("UOM", {{"UOMCode", 2}, {"UOMName", "PCS"}});
    insert("GODOWNMASTER", {{"GodownCode", 1}, {"GodownID", "G1"}, {"GodownName", "FRONT"}, {"Branchcode", 1}});
    insert("GODOWNMASTER", {{"GodownCode", 2}, {"GodownID", "G2"}, {"GodownName", "BACK"}, {"Branchcode", 1}});
    insert("GODOWNMASTER", {{"GodownCode", 3}, {"GodownID", "G3"}, {"GodownName", "TOWN"}, {"Branchcode", 2}});
    insert("SUPPLIER", {{"SuppCode", kSupplier}, {"SuppName", "ACME"}, {"SuppRefName", "ACME"}});

    item(kSoap, "SOAP", 12, 2, 0, 120, 24);
    db().execute("UPDATE ITEM SET UOMSubCode = 2, BaseUOMCode = 1 WHERE ItemCode = ?", {kSoap});
    item(kSyrup, "SYRUP", 1, 0, 1, 50);
    item(kPen, "PEN", 1, 0, 0, 3, 0, 1, 2);
    item(kCap, "CAP", 1, 0, 0, 9);

    purchaseLine("P1", 1, QDate(2025, 4, 5), kSoap, 80, 120, 1);
    inGodown("P1", 1, kSoap, 80, 1, 60);
    inGodown("P1", 1, kSoap, 80, 2, 36);
    purchaseLine("P1", 1, QDate(2025, 4, 5), kSyrup, 30, 50, 2, "B1");
    inGodown("P1", 1, kSyrup, 30, 1, 10, "B1");
    purchaseLine("P2", 1, QDate(2025, 5, 1), kSyrup, 32, 55, 1, "B2");
    inGodown("P2", 1, kSyrup, 32, 2, 8, "B2");
    purchaseLine("P2", 1, QDate(2025, 5, 1), kPen, 2, 3, 2);
    inGodown("P2", 1, kPen, 2, 1, 5);
    purchaseLine("P3", 1, QDate(2025, 5, 2), kCap, 5, 9, 1);
    purchaseLine("P3", 1, QDate(2025, 5, 2), kCap, 5, 9, 2);
    inGodown("P3", 1, kCap, 5, 1, 5);
    inGodown("P3", 1, kCap, 5, 1, 5);
    purchaseLine("P1", 2, QDate(2025, 4, 6), kSoap, 80, 120, 1);
    inGodown("P1", 2, kSoap, 80, 3, 100);

    sold("S1", 1, kSoap, "P1", 80, 1, 14);
    sold("S1", 1, kSyrup, "P1", 30, 1, 3, "B1", 50);
    returned("R1", "S1", kSoap, "P1", 80, 1, 5);
    insert("PURCHASERETURN", {{"PurchaseReturnNo", "Q1"}, {"PurchaseReturnDate", QDate(2025, 8, 1)},
                              {"PurchaseNo", "P1"}, {"Supplier", kSupplier}, {"BranchCode", 1}, {"FinYearCode", 1}});
    insert("PURCHASERETURNITEMSGODOWN", {{"PurchaseReturnNo", "Q1"}, {"ItemCode", kSoap}, {"GodownCode", 2},
                                         {"ItemQuantity", 6}, {"ItemRate", 80.0}, {"FinYearCode", 1},
                                         {"BranchCode", 1}, {"PurchaseNo", "P1"}, {"PurchaseFinYearCode", 1},
                                         {"PurchasePrice", 80.0}});
    sold("S2", 1, kSoap, "OP", 0, 1, 4);
    sold("S2", 1, kSoap, "OP", 0, 1, 2);
    returned("R2", "S2", kSoap, "OP", 0, 1, 3);
    sold("S3", 1, kCap, "P3", 5, 1, 4, "", 9);
    sold("S1", 2, kSoap, "P1", 80, 3, 40);
    insert("SALESITEMSGODOWNDRAFT", {{"CounterCode", 2}, {"UserCode", 1}, {"ItemCode", kSoap}, {"GodownCode", 1},
                                     {"ItemQuantity", 12}, {"FinYearCode", 1}, {"BranchCode", 1},
                                     {"PurchaseNo", "P1"}, {"PurchasePrice", 80.0}, {"PurchaseFinYearCode", 1}});
    Public_Dec::gCounterCode = 1;
}

SalesShop::Window::Window() {
    grdItem.setCols(46);
    grdItem.setRows(1);
    grdRemovedItems.setCols(22);
    grdRemovedItems.setRows(1);
    grdBatch.setCols(7);
    grdBatch.setRows(1);
    for (auto* l : {&lvwDupItem, &lvwRemovedDupItem})
        for (int c = 0; c <= 20; ++c)
            l->addColumnHeader(QString::number(c), 600);
    for (auto* l : {&lvwFreeItemInfo, &lvwRemovedFreeItemInfo})
        for (const char* h : {"ItemCode", "FreeItemCode", "ItemRate", "ItemQuantity", "RestoredQty", "PNo", "PPrice"})
            l->addColumnHeader(QLatin1String(h), 600);
    for (int c = 0; c <= 4; ++c)
        lvwRate.addColumnHeader(QString::number(c), 600);
    w.grdItem = &grdItem;
    w.grdRemovedItems = &grdRemovedItems;
    w.grdBatch = &grdBatch;
    w.lvwDupItem = &lvwDupItem;
    w.lvwRemovedDupItem = &lvwRemovedDupItem;
    w.lvwFreeItemInfo = &lvwFreeItemInfo;
    w.lvwRemovedFreeItemInfo = &lvwRemovedFreeItemInfo;
    w.lvwRate = &lvwRate;
    w.salesDate = QDate(2025, 6, 15);
}

int SalesShop::Window::line(int item, const QString& batch, const QString& qty, double rate, const QString& restored) {
    const int r = grdItem.Rows();
    grdItem.setRows(r + 1);
    grdItem.setTextMatrix(r, modSales::col::ItemCode, QString::number(item));
    grdItem.setTextMatrix(r, modSales::col::BatchNo, batch);
    grdItem.setTextMatrix(r, modSales::col::Quantity, qty);
    grdItem.setTextMatrix(r, modSales::col::Rate, QString::number(rate));
    grdItem.setTextMatrix(r, modSales::col::RestoredQty, restored);
    return r;
}

void SalesShop::Window::lot(int item, const QString& purchaseNo, double lotRate, const QString& qty, int group,
                            const QString& restored, double saleRate) {
    auto* it = lvwDupItem.addListItem(QString::number(lvwDupItem.count() + 1));
    it->setSubItems(modSales::dup::ItemCode, QString::number(item));
    it->setSubItems(modSales::dup::PurchaseNo, purchaseNo);
    it->setSubItems(modSales::dup::PurchasePrice, QString::number(lotRate, 'f', 2));
    it->setSubItems(modSales::dup::Quantity, qty);
    it->setSubItems(modSales::dup::GroupCode, QString::number(group));
    it->setSubItems(modSales::dup::RestoredQty, restored);
    it->setSubItems(modSales::dup::SaleRate, QString::number(saleRate));
}

} // namespace salestest
