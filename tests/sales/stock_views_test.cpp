// The stock views against a small shop whose stock is counted by hand: lots bought, sold, returned both
// ways, across godowns, branches and years, with sub units, free goods, batches and serial numbers.
#include "support/TestDb.h"

#include <QDate>

namespace {

using quillora::db::Params;

constexpr int kSupplier = 5000001;
constexpr int kOtherSupplier = 5000002;
constexpr int kCustomer = 4000001;

struct Col {
    const char* name;
    QVariant value;
};

// A lot as the consuming rows name it.
struct Lot {
    QString purchaseNo;
    int finYear;
    int branch;
    int item;
    double rate;
    int itemType = 1;
    QString batch = QStringLiteral("");
    int supplier = kSupplier;
};

class StockViews : public quillora::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        buildShop();
    }

    void insert(const char* table, std::initializer_list<Col> cols) {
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

    void item(int code, const char* name, double subQuantity, int batchSerial, double saleRate, double opening = 0) {
        insert("ITEM", {{"ItemCode", code}, {"ItemName", name}, {"ItemRefNo", name}, {"UOMCode", 1},
                        {"SubQuantity", subQuantity}, {"ItemBatchSerial", batchSerial}, {"SaleRate", saleRate},
                        {"ItemOpStockNo", opening}});
    }

    void purchase(const char* no, int fy, int branch, QDate date, int purchaseType = 1, int supplier = kSupplier) {
        insert("PURCHASE", {{"PurchaseNo", no}, {"PurchaseDate", date}, {"Supplier", supplier},
                            {"SupplierInvoiceNo", QStringLiteral("INV-%1").arg(no)}, {"PurchaseType", purchaseType},
                            {"BranchCode", branch}, {"FinYearCode", fy}});
    }

    // A purchase line (the lot) and its share in one godown.
    void lot(const Lot& l, int line, double saleRate, QDate expiry = QDate()) {
        insert("PURCHASEITEMS", {{"PurchaseNo", l.purchaseNo}, {"PurchaseDate", QDate(2025, 4, 1)},
                                 {"ItemCode", l.item}, {"BatchNo", l.batch},
                                 {"ExpiryDate", expiry.isValid() ? QVariant(expiry) : QVariant()},
                                 {"ItemRate", l.rate}, {"SaleRate", saleRate}, {"MRPPrice", saleRate + 2},
                                 {"ItemType", l.itemType}, {"SerialNo", line}, {"TaxCode", 3},
                                 {"TaxPercentage", 5.0}, {"BranchCode", l.branch}, {"FinYearCode", l.finYear}});
    }
    void lotInGodown(const Lot& l, int godown, double qty) {
        insert("PURCHASEITEMSGODOWN", {{"PurchaseNo", l.purchaseNo}, {"ItemCode", l.item}, {"GodownCode", godown},
                                       {"ItemQuantity", qty}, {"BatchNo", l.batch}, {"ItemRate", l.rate},
                                       {"FinYearCode", l.finYear}, {"BranchCode", l.branch},
                                       {"Supplier", l.supplier}, {"ItemType", l.itemType}});
    }

    void sale(const char* no, int fy, int branch, QDate date, int entryType = 1) {
        insert("SALES", {{"SalesNo", no}, {"SalesDate", date}, {"Customer", kCustomer}, {"SalesEntryType", entryType},
                         {"DCBillable", 1}, {"Supplier", kSupplier}, {"BranchCode", branch}, {"FinYearCode", fy}});
    }
    void sold(const char* no, int fy, const Lot& l, int godown, double qty, int stockEffect = 1, int draft = 0) {
        insert("SALESITEMSGODOWN", {{"SalesNo", no}, {"ItemCode", l.item}, {"GodownCode", godown},
                                    {"ItemQuantity", qty}, {"BatchNo", l.batch}, {"ItemRate", 10.0},
                                    {"FinYearCode", fy}, {"BranchCode", l.branch}, {"PurchaseNo", l.purchaseNo},
                                    {"PurchasePrice", l.rate}, {"Supplier", l.supplier},
                                    {"PurchaseFinYearCode", l.finYear}, {"ItemType", l.itemType},
                                    {"PurchaseItemType", l.itemType}, {"ItemStockEffect", stockEffect},
                                    {"DraftModeSave", draft}});
    }
    void soldLine(const char* no, int fy, const Lot& l, double qty, const char* basedOn = "", int basedOnYear = 0) {
        insert("SALESITEMS", {{"SalesNo", no}, {"SalesDate", QDate(2025, 6, 1)}, {"ItemCode", l.item},
                              {"ItemQuantity", qty}, {"ItemRate", 150.0}, {"PurchaseNo", l.purchaseNo},
                              {"PurchaseFinYearCode", l.finYear}, {"PurchasePrice", l.rate},
                              {"BasedOnNumber", basedOn}, {"BasedOnFinYearCode", basedOnYear},
                              {"ExciseDutyAmount", 1.5}, {"FinYearCode", fy}, {"BranchCode", l.branch}});
    }

    void salesReturn(const char* no, int fy, const char* salesNo, const Lot& l, int godown, double qty) {
        insert("SALESRETURN", {{"SalesReturnNo", no}, {"SalesReturnDate", QDate(2025, 9, 1)}, {"SalesNo", salesNo},
                               {"BranchCode", l.branch}, {"FinyearCode", fy}});
        insert("SALESRETURNITEMS", {{"SalesReturnNo", no}, {"SalesReturnDate", QDate(2025, 9, 1)},
                                    {"ItemCode", l.item}, {"ItemQuantity", qty}, {"PurchaseNo", l.purchaseNo},
                                    {"Purchaseprice", l.rate}, {"PurchaseFinYearCode", l.finYear},
                                    {"BranchCode", l.branch}, {"FinYearCode", fy}});
        insert("SALESRETURNITEMSGODOWN", {{"SalesReturnNo", no}, {"ItemCode", l.item}, {"GodownCode", godown},
                                          {"ItemQuantity", qty}, {"BatchNo", l.batch}, {"ItemRate", 10.0},
                                          {"FinYearCode", fy}, {"BranchCode", l.branch}, {"SalesNo", salesNo},
                                          {"PurchaseNo", l.purchaseNo}, {"PurchasePrice", l.rate},
                                          {"PurchaseFinYearCode", l.finYear}, {"ItemType", l.itemType},
                                          {"PurchaseItemType", l.itemType}});
    }

    void purchaseReturn(const char* no, int fy, const Lot& l, int godown, double qty) {
        insert("PURCHASERETURN", {{"PurchaseReturnNo", no}, {"PurchaseReturnDate", QDate(2026, 5, 1)},
                                  {"PurchaseNo", l.purchaseNo}, {"Supplier", l.supplier}, {"BranchCode", l.branch},
                                  {"FinYearCode", fy}, {"PurchaseReturnBasedOnFinYear", l.finYear}});
        insert("PURCHASERETURNITEMSGODOWN", {{"PurchaseReturnNo", no}, {"ItemCode", l.item}, {"GodownCode", godown},
                                             {"ItemQuantity", qty}, {"BatchNo", l.batch}, {"ItemRate", l.rate},
                                             {"FinYearCode", fy}, {"BranchCode", l.branch},
                                             {"PurchaseNo", l.purchaseNo}, {"PurchaseFinYearCode", l.finYear},
                                             {"PurchasePrice", l.rate}, {"ItemType", l.itemType}});
    }

    void serial(const char* table, const char* docColumn, const char* no, int fy, int item, const char* serialNo,
                int draft = -1) {
        const QString sql = QStringLiteral("INSERT INTO %1 (%2, ItemCode, SerialNumber, GodownCode, BranchCode, "
                                           "FinYearCode%3) VALUES (?, ?, ?, 1, 1, ?%4)")
                                .arg(QLatin1String(table), QLatin1String(docColumn),
                                     draft < 0 ? QString() : QStringLiteral(", DraftModeSave"),
                                     draft < 0 ? QString() : QStringLiteral(", ?"));
        Params params{no, item, serialNo, fy};
        if (draft >= 0)
            params << draft;
        db().execute(sql, params);
    }

    // The shop. Branch 1 has godowns 1 and 2, branch 2 godown 3; year 1 runs 2025-26, year 2 2026-27.
    // Purchase numbers start again each year and in each branch, so "P1" names three different bills.
    void buildShop() {
        insert("UOM", {{"UOMCode", 1}, {"UOMName", "NOS"}});
        insert("GODOWNMASTER", {{"GodownCode", 1}, {"GodownID", "G1"}, {"GodownName", "FRONT"}, {"Branchcode", 1}});
        insert("GODOWNMASTER", {{"GodownCode", 2}, {"GodownID", "G2"}, {"GodownName", "BACK"}, {"Branchcode", 1}});
        insert("GODOWNMASTER", {{"GodownCode", 3}, {"GodownID", "G3"}, {"GodownName", "TOWN"}, {"Branchcode", 2}});
        insert("SUPPLIER", {{"SuppCode", kSupplier}, {"SuppName", "ACME TRADERS"}, {"SuppRefName", "ACME"},
                            {"ExiseDivision", "DIV-4"}, {"ECCNumber", "ECC-77"}, {"PriceListCode", 7},
                            {"DiscountCode", 8}});
        insert("CUSTOMER", {{"CustCode", kCustomer}, {"CustName", "RAVI"}, {"CustRefName", "RAVI"}});

        item(1, "PEN", 1, 0, 10);
        item(2, "EGG", 12, 0, 6);
        item(3, "SYRUP", 1, 1, 50);
        item(4, "PHONE", 1, 2, 900);
        item(5, "CHALK", 1, 0, 2, 7);
        item(6, "CHAIR", 1, 0, 150);

        // Pens: one line of 15 split over godowns 1 and 2 with 2 free in godown 1; 20 more next year;
        // 8 in branch 2.
        purchase("P1", 1, 1, QDate(2025, 4, 10));
        lot(pen1, 1, 10);
        lotInGodown(pen1, 1, 10);
        lotInGodown(pen1, 2, 5);
        lot(penFree, 2, 10);
        lotInGodown(penFree, 1, 2);
        purchase("P1", 2, 1, QDate(2026, 4, 5));
        lot(pen2, 1, 10);
        lotInGodown(pen2, 1, 20);
        purchase("P1", 1, 2, QDate(2025, 4, 12));
        lot(penTown, 1, 11);
        lotInGodown(penTown, 3, 8);

        sale("S1", 1, 1, QDate(2025, 5, 1));
        sold("S1", 1, pen1, 1, 4);
        sale("S1", 2, 1, QDate(2026, 4, 20)); // next year's bill draws on last year's lot
        sold("S1", 2, pen1, 1, 3);
        sold("S1", 2, penFree, 1, 1);
        sale("S2", 2, 1, QDate(2026, 4, 21));
        sold("S2", 2, pen2, 1, 5);
        sale("S1", 1, 2, QDate(2025, 5, 3));
        sold("S1", 1, penTown, 3, 2);
        sold("1", 1, pen1, 1, 10, 1, 1);    // a draft kept under the user's code: not stock yet
        sale("S3", 1, 1, QDate(2025, 6, 1)); // billed from a challan-type sale: moves no stock itself
        sold("S3", 1, pen1, 2, 2, 0);
        salesReturn("R1", 2, "S1", pen1, 1, 2);
        purchaseReturn("PR1", 2, pen2, 1, 1);

        // Eggs, 12 to the box: 2 boxes and 5 eggs bought, 1 box and 3 eggs sold.
        purchase("P2", 1, 1, QDate(2025, 4, 11));
        lot(eggs, 1, 6);
        lotInGodown(eggs, 1, 29);
        sale("S4", 1, 1, QDate(2025, 5, 2));
        sold("S4", 1, eggs, 1, 15);

        // Syrup by batch: the old batch sold from, the new one partly returned to the supplier.
        purchase("P3", 1, 1, QDate(2025, 4, 11));
        lot(syrupOld, 1, 50, QDate(2025, 12, 31));
        lotInGodown(syrupOld, 1, 10);
        lot(syrupNew, 2, 55, QDate(2026, 6, 30));
        lotInGodown(syrupNew, 1, 6);
        sale("S5", 1, 1, QDate(2025, 5, 2));
        sold("S5", 1, syrupOld, 1, 4);
        purchaseReturn("PR2", 1, syrupNew, 1, 1);

        // Phones by serial number: SN1 sold and taken back, SN2 returned to the supplier, SN3 only on a draft.
        purchase("P4", 1, 1, QDate(2025, 4, 11));
        lot(phone, 1, 900);
        lotInGodown(phone, 1, 3);
        for (const char* sn : {"SN1", "SN2", "SN3"})
            serial("PURCHASEITEMSDETAILS", "PurchaseNo", "P4", 1, 4, sn);
        sale("S6", 1, 1, QDate(2025, 5, 2));
        sold("S6", 1, phone, 1, 1);
        serial("SALESITEMSDETAILS", "SalesNo", "S6", 1, 4, "SN1", 0);
        serial("SALESITEMSDETAILS", "SalesNo", "1", 1, 4, "SN3", 1);
        salesReturn("R2", 1, "S6", phone, 1, 1);
        serial("SALESRETURNITEMSDETAILS", "SalesReturnNo", "R2", 1, 4, "SN1");
        purchaseReturn("PR3", 1, phone, 1, 1);
        serial("PURCHASERETURNITEMSDETAILS", "PurchaseReturnNo", "PR3", 1, 4, "SN2");

        // Chalk: 7 opened on the item master, 2 sold from that opening lot.
        sale("S7", 1, 1, QDate(2025, 5, 2));
        sold("S7", 1, Lot{"OP", 0, 1, 5, 0}, 1, 2);

        // Chairs: 4 delivered on a challan-type sale, 2 of them billed, 1 taken back.
        purchase("P5", 1, 1, QDate(2025, 4, 11));
        lot(chair, 1, 100);
        lotInGodown(chair, 1, 10);
        sale("D1", 1, 1, QDate(2025, 6, 1), 5);
        soldLine("D1", 1, chair, 4);
        sold("D1", 1, chair, 1, 4);
        sale("S8", 1, 1, QDate(2025, 6, 2));
        soldLine("S8", 1, chair, 2, "D1", 1);
        sold("S8", 1, chair, 1, 2, 0);
        salesReturn("R3", 1, "D1", chair, 1, 1);
    }

    double sum(const QString& sql, const Params& params) {
        return quillora::db::Recordset::toDouble(db().scalar(sql, params));
    }

    const Lot pen1{"P1", 1, 1, 1, 5.0};
    const Lot penFree{"P1", 1, 1, 1, 5.0, 2};
    const Lot pen2{"P1", 2, 1, 1, 6.0};
    const Lot penTown{"P1", 1, 2, 1, 5.0};
    const Lot eggs{"P2", 1, 1, 2, 4.0};
    const Lot syrupOld{"P3", 1, 1, 3, 30.0, 1, QStringLiteral("B-OLD")};
    const Lot syrupNew{"P3", 1, 1, 3, 30.0, 1, QStringLiteral("B-NEW")};
    const Lot phone{"P4", 1, 1, 4, 700.0};
    const Lot chair{"P5", 1, 1, 6, 100.0};
};

TEST_F(StockViews, EachLotInEachGodownNetsItsOwnMovements) {
    struct Row {
        int branch, year, godown;
        double rate;
        int type;
        double bought, sold, returnedIn, returnedOut, stock;
    };
    // Hand count: sales of the draft and of the challan-billed bill do not count; the return of S1
    // goes back into last year's lot; branch 2's "P1" is a lot of its own.
    const Row expected[] = {
        {1, 1, 1, 5.0, 1, 10, 7, 2, 0, 5}, {1, 1, 1, 5.0, 2, 2, 1, 0, 0, 1}, {1, 1, 2, 5.0, 1, 5, 0, 0, 0, 5},
        {1, 2, 1, 6.0, 1, 20, 5, 0, 1, 14}, {2, 1, 3, 5.0, 1, 8, 2, 0, 0, 6},
    };
    auto rs = db().query(QStringLiteral("SELECT * FROM VW_PurchaseStock WHERE ItemCode = ? "
                                        "ORDER BY BranchCode, FinYearCode, GodownCode, ItemType"),
                         {1});
    ASSERT_EQ(rs.RecordCount(), int(std::size(expected)));
    for (const Row& r : expected) {
        SCOPED_TRACE(QStringLiteral("branch %1 year %2 godown %3 type %4").arg(r.branch).arg(r.year).arg(r.godown)
                         .arg(r.type).toStdString());
        EXPECT_EQ(rs.getLong("BranchCode"), r.branch);
        EXPECT_EQ(rs.getLong("FinYearCode"), r.year);
        EXPECT_EQ(rs.getLong("GodownCode"), r.godown);
        EXPECT_EQ(rs.getLong("ItemType"), r.type);
        EXPECT_DOUBLE_EQ(rs.getDouble("ItemRate"), r.rate);
        EXPECT_DOUBLE_EQ(rs.getDouble("PurchaseQty"), r.bought);
        EXPECT_DOUBLE_EQ(rs.getDouble("SalesQty"), r.sold);
        EXPECT_DOUBLE_EQ(rs.getDouble("SalesReturnQty"), r.returnedIn);
        EXPECT_DOUBLE_EQ(rs.getDouble("PurchaseReturnQty"), r.returnedOut);
        EXPECT_DOUBLE_EQ(rs.getDouble("Stock"), r.stock);
        EXPECT_EQ(rs.getString("PurchaseNo"), QStringLiteral("P1"));
        EXPECT_EQ(rs.getString("SuppName"), QStringLiteral("ACME TRADERS"));
        EXPECT_EQ(rs.getLong("PriceListCode"), 7);
        EXPECT_EQ(rs.getLong("DiscountCode"), 8);
        rs.moveNext();
    }

    // The master-price reader takes the lots at its rate oldest first, last year's before this year's.
    auto byRate = db().query(QStringLiteral("SELECT FinYearCode, Stock FROM VW_PurchaseStock WHERE ItemCode = ? "
                                            "AND SaleRate = ? AND BranchCode = ? AND GodownCode = ? "
                                            "ORDER BY PurchaseDate, PurchaseNo, ItemType"),
                             {1, 10.0, 1, 1});
    ASSERT_EQ(byRate.RecordCount(), 3);
    EXPECT_EQ(byRate.getLong("FinYearCode"), 1);
    byRate.moveLast();
    EXPECT_EQ(byRate.getLong("FinYearCode"), 2);
    EXPECT_DOUBLE_EQ(byRate.getDouble("Stock"), 14);
}

TEST_F(StockViews, StockInHandOfEveryItem) {
    // pens 5+1+5+14+6; eggs 29-15 sub units; syrup 10+6-4-1; phones 3-1+1-1; chalk 7-2 from its opening
    // lot; chairs 10-4+1 (the bill made from the challan moves nothing).
    const std::pair<int, double> expected[] = {{1, 31}, {2, 14}, {3, 11}, {4, 2}, {5, 5}, {6, 7}};
    for (const auto& [item, stock] : expected) {
        SCOPED_TRACE(item);
        auto rs = db().query(QStringLiteral("SELECT Stock, UOMName FROM Vw_ItemStockAbstract WHERE ItemCode = ?"),
                             {item});
        ASSERT_EQ(rs.RecordCount(), 1);
        EXPECT_DOUBLE_EQ(rs.getDouble("Stock"), stock);
        EXPECT_EQ(rs.getString("UOMName"), QStringLiteral("NOS"));
    }
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Vw_ItemStockAbstract")).toInt(), 6);
}

TEST_F(StockViews, GodownViewsSplitTheSameStock) {
    const std::tuple<int, double> perGodown[] = {{1, 20}, {2, 5}, {3, 6}};
    for (const auto& [godown, stock] : perGodown) {
        SCOPED_TRACE(godown);
        EXPECT_DOUBLE_EQ(sum(QStringLiteral("SELECT Stock FROM Vw_GodownWiseStock WHERE GodownCode = ? AND "
                                            "ItemCode = ?"),
                             {godown, 1}),
                         stock);
        EXPECT_DOUBLE_EQ(sum(QStringLiteral("SELECT SUM(Stock) FROM Vw_SupplierStock_Godown WHERE ItemCode = ? "
                                            "AND GodownCode = ? AND Supplier = ?"),
                             {1, godown, kSupplier}),
                         stock);
        EXPECT_DOUBLE_EQ(sum(QStringLiteral("SELECT SUM(stock) FROM Vw_GodownWiseRatestock WHERE itemcode = ? "
                                            "AND GodownCode = ?"),
                             {1, godown}),
                         stock);
        EXPECT_DOUBLE_EQ(sum(QStringLiteral("SELECT SUM(stock) FROM Vw_GodownWiseMasterPricestock WHERE "
                                            "itemcode = ? AND GodownCode = ? AND salerate = ?"),
                             {1, godown, 10.0}),
                         stock);
    }

    auto lots = db().query(QStringLiteral("SELECT GodownId, GodownName, PurchaseNo, SuppCode, Stock FROM "
                                          "Vw_MultipleGodownStock WHERE ItemCode = ? AND BranchCode = ? AND "
                                          "GodownCode = ? ORDER BY PurchaseDate"),
                            {1, 1, 2});
    ASSERT_EQ(lots.RecordCount(), 1);
    EXPECT_EQ(lots.getString("GodownId"), QStringLiteral("G2"));
    EXPECT_EQ(lots.getString("GodownName"), QStringLiteral("BACK"));
    EXPECT_EQ(lots.getLong("SuppCode"), kSupplier);
    EXPECT_DOUBLE_EQ(lots.getDouble("Stock"), 5);

    // Rates of the pen: branch 1's lots at 5.00 (billable and free) and 6.00, branch 2's at 5.00 sold at 11.
    auto rates = db().query(QStringLiteral("SELECT SaleRate, PurchaseRate, Stock FROM VW_ITEMSTOCKPLU WHERE "
                                           "ItemCode = ? ORDER BY SaleRate, PurchaseRate"),
                            {1});
    const std::tuple<double, double, double> expectedRates[] = {{10, 5, 11}, {10, 6, 14}, {11, 5, 6}};
    ASSERT_EQ(rates.RecordCount(), 3);
    for (const auto& [saleRate, purchaseRate, stock] : expectedRates) {
        EXPECT_DOUBLE_EQ(rates.getDouble("SaleRate"), saleRate);
        EXPECT_DOUBLE_EQ(rates.getDouble("PurchaseRate"), purchaseRate);
        EXPECT_DOUBLE_EQ(rates.getDouble("Stock"), stock);
        rates.moveNext();
    }

    // The purchase-lot query nets each lot over its godowns.
    auto lot = db().query(QStringLiteral("SELECT * FROM VW_MakePurchaseStockQry WHERE Itemcode = ? AND "
                                         "FinYearCode = ? AND BranchCode = ? AND ItemType = ?"),
                          {1, 1, 1, 1});
    ASSERT_EQ(lot.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(lot.getDouble("PurchaseQty"), 15);
    EXPECT_DOUBLE_EQ(lot.getDouble("SalesQty"), 7);
    EXPECT_DOUBLE_EQ(lot.getDouble("SalesRetQty"), 2);
    EXPECT_DOUBLE_EQ(lot.getDouble("PurchaseRetQtty"), 0);
    EXPECT_DOUBLE_EQ(lot.getDouble("SaleRate"), 10);
}

TEST_F(StockViews, StockOfEachSupplier) {
    // A second supplier's pens in the back godown of branch 1: 4 bought, 1 sold, at ACME's rates.
    insert("SUPPLIER", {{"SuppCode", kOtherSupplier}, {"SuppName", "BETA STORES"}, {"SuppRefName", "BETA"}});
    const Lot betaPens{"P9", 1, 1, 1, 5.0, 1, QStringLiteral(""), kOtherSupplier};
    purchase("P9", 1, 1, QDate(2025, 7, 1), 1, kOtherSupplier);
    lot(betaPens, 1, 10);
    lotInGodown(betaPens, 2, 4);
    sale("S9", 1, 1, QDate(2025, 7, 2));
    sold("S9", 1, betaPens, 2, 1);

    // Without godowns: ACME's pens in branch 1 over both godowns, both years and the free lot
    // (5+1+5+14), in branch 2 (6); BETA's 3 apart from them.
    const std::tuple<int, int, double> expected[] = {{kSupplier, 1, 25}, {kSupplier, 2, 6}, {kOtherSupplier, 1, 3}};
    auto rs = db().query(QStringLiteral("SELECT Supplier, BranchCode, Stock FROM Vw_SupplierStock WHERE ItemCode = ? "
                                        "ORDER BY Supplier, BranchCode"),
                         {1});
    ASSERT_EQ(rs.RecordCount(), int(std::size(expected)));
    for (const auto& [supplier, branch, stock] : expected) {
        EXPECT_EQ(rs.getLong("Supplier"), supplier);
        EXPECT_EQ(rs.getLong("BranchCode"), branch);
        EXPECT_DOUBLE_EQ(rs.getDouble("Stock"), stock);
        rs.moveNext();
    }
    // Every lot has its supplier, so the suppliers' stock adds up to the item's stock in hand.
    EXPECT_DOUBLE_EQ(sum(QStringLiteral("SELECT SUM(Stock) FROM Vw_SupplierStock WHERE ItemCode = ?"), {1}),
                     sum(QStringLiteral("SELECT Stock FROM Vw_ItemStockAbstract WHERE ItemCode = ?"), {1}));

    // With godowns: the back godown holds ACME's 5 and BETA's 3; the excise look-up sums one supplier's
    // stock there, or every supplier's.
    const std::tuple<int, double> backGodown[] = {{kSupplier, 5}, {kOtherSupplier, 3}, {0, 8}};
    for (const auto& [supplier, stock] : backGodown)
        EXPECT_DOUBLE_EQ(sum(QStringLiteral("SELECT SUM(Stock) FROM Vw_SupplierStock_Godown WHERE ItemCode = ? AND "
                                            "GodownCode = ? AND (Supplier = ? OR ? = 0) GROUP BY GodownCode"),
                             {1, 2, supplier, supplier}),
                         stock)
            << supplier;
}

TEST_F(StockViews, BatchesAndSubUnits) {
    auto batches = db().query(QStringLiteral("SELECT BatchNo, ExpiryDate, SaleRate, UOMName, Stock FROM "
                                             "VW_ItemStockBatch WHERE ItemCode = ? ORDER BY ExpiryDate"),
                              {3});
    ASSERT_EQ(batches.RecordCount(), 2);
    EXPECT_EQ(batches.getString("BatchNo"), QStringLiteral("B-OLD"));
    EXPECT_EQ(batches.getDate("ExpiryDate"), QDate(2025, 12, 31));
    EXPECT_DOUBLE_EQ(batches.getDouble("SaleRate"), 50);
    EXPECT_DOUBLE_EQ(batches.getDouble("Stock"), 6);
    batches.moveNext();
    EXPECT_EQ(batches.getString("BatchNo"), QStringLiteral("B-NEW"));
    EXPECT_DOUBLE_EQ(batches.getDouble("Stock"), 5);

    // The batch look-up of a line: one batch, filtered the way the readers do, batch typed in any case.
    EXPECT_DOUBLE_EQ(sum(QStringLiteral("SELECT SUM(Stock) FROM VW_ItemStockBatch WHERE ItemCode = ? AND "
                                        "BatchNo = ? AND PurchaseType = ? AND BranchCode = ? AND GodownCode = ?"),
                         {3, QStringLiteral("b-new"), 1, 1, 1}),
                     5);
    // Items not kept by batch have no batch rows.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM VW_ItemStockBatch WHERE ItemCode = ?"), {1}).toInt(),
              0);

    // 2 boxes 5 eggs less 1 box 3 eggs leaves 14 eggs (1 box 2 eggs), counted in sub units everywhere.
    auto eggRows = db().query(QStringLiteral("SELECT SubQuantity, Stock FROM VW_PurchaseStock WHERE ItemCode = ?"), {2});
    ASSERT_EQ(eggRows.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(eggRows.getDouble("SubQuantity"), 12);
    EXPECT_DOUBLE_EQ(eggRows.getDouble("Stock"), 14);
    EXPECT_DOUBLE_EQ(sum(QStringLiteral("SELECT Stock FROM Vw_GodownWiseStock WHERE GodownCode = 1 AND ItemCode = ?"),
                         {2}),
                     14);

    // A second line of the same eggs at the same rate on that bill is the same lot: its box adds
    // 12 and the 15 sold are taken off once.
    lot(eggs, 2, 6);
    lotInGodown(eggs, 1, 12);
    EXPECT_DOUBLE_EQ(sum(QStringLiteral("SELECT SUM(Stock) FROM VW_PurchaseStock WHERE ItemCode = ?"), {2}), 26);
    EXPECT_DOUBLE_EQ(sum(QStringLiteral("SELECT SUM(SalesQty) FROM VW_PurchaseStock WHERE ItemCode = ?"), {2}), 15);
    EXPECT_DOUBLE_EQ(sum(QStringLiteral("SELECT Stock FROM Vw_ItemStockAbstract WHERE ItemCode = ?"), {2}), 26);
}

TEST_F(StockViews, SerialNumbersInHand) {
    // SN1 sold and taken back, SN2 sent back to the supplier, SN3 only on a draft.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(ItemCode) FROM VW_ItemStockSerialNo WHERE ItemCode = ? AND "
                                         "stock > 0"),
                          {4})
                  .toInt(),
              2);
    auto sn = db().query(QStringLiteral("SELECT SerialNumber, stock FROM VW_ItemStockSerialNo WHERE ItemCode = ? "
                                        "ORDER BY SerialNumber"),
                         {4});
    ASSERT_EQ(sn.RecordCount(), 3);
    for (double expected : {1.0, 0.0, 1.0}) {
        EXPECT_DOUBLE_EQ(sn.getDouble("stock"), expected) << sn.getString("SerialNumber").toStdString();
        sn.moveNext();
    }

    // Saving the draft as a bill takes SN3 out at once.
    db().execute(QStringLiteral("UPDATE SALESITEMSDETAILS SET DraftModeSave = 0 WHERE SerialNumber = 'SN3'"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM VW_ItemStockSerialNo WHERE ItemCode = ? AND stock > 0"),
                          {4})
                  .toInt(),
              1);
}

TEST_F(StockViews, ChallanSalesAndExciseSupplier) {
    auto dc = db().query(QStringLiteral("SELECT * FROM Vw_DCSALESITEMS WHERE Customer = ? AND BalanceQty > 0 AND "
                                        "DCBillable = 1 AND FinYearCode = ?"),
                         {kCustomer, 1});
    ASSERT_EQ(dc.RecordCount(), 1);
    EXPECT_EQ(dc.getString("SalesNo"), QStringLiteral("D1"));
    EXPECT_EQ(dc.getString("ItemName"), QStringLiteral("CHAIR"));
    EXPECT_DOUBLE_EQ(dc.getDouble("ItemQuantity"), 4);
    EXPECT_DOUBLE_EQ(dc.getDouble("SalesReturnedQty"), 1);
    EXPECT_DOUBLE_EQ(dc.getDouble("SalesQty"), 2);
    EXPECT_DOUBLE_EQ(dc.getDouble("BalanceQty"), 1);
    EXPECT_EQ(dc.getString("PurchaseNo"), QStringLiteral("P5"));
    EXPECT_DOUBLE_EQ(dc.getDouble("ExciseDutyAmount"), 1.5);

    // Billing the last chair closes the challan.
    db().execute(QStringLiteral("UPDATE SALESITEMS SET ItemQuantity = 3 WHERE SalesNo = 'S8'"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Vw_DCSALESITEMS WHERE BalanceQty > 0")).toInt(), 0);

    auto excise = db().query(QStringLiteral("SELECT SuppName, ExiseDivision, ECCNumber FROM Vw_SupplierExciseInfo "
                                            "WHERE SalesNo = ? AND FinYearCode = ? AND BranchCode = ?"),
                             {"S5", 1, 1});
    ASSERT_EQ(excise.RecordCount(), 1);
    EXPECT_EQ(excise.getString("SuppName"), QStringLiteral("ACME TRADERS"));
    EXPECT_EQ(excise.getString("ExiseDivision"), QStringLiteral("DIV-4"));
    EXPECT_EQ(excise.getString("ECCNumber"), QStringLiteral("ECC-77"));
}

} // namespace
