// The purchase document store on a small shop of branch 1, year 1: a bill of three items worked out
// by hand and every table and stock view it fills (and an invoice selling from its lots), loading and
// saving it again, the numbers of the entry types, the refusals, a failing write at the end, the
// deletion and what stops it, and eight counters buying at once.
#include "support/AtOnce.h"
#include "support/TestDb.h"

#include "core/Public_Dec.h"
#include "purchase/PurchaseDocumentStore.h"
#include "sales/common/SalesDocumentStore.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <set>
#include <thread>

namespace {

using namespace quillora::purchase;
using namespace Public_Dec;
using quillora::db::Params;

constexpr int kSupplier = 5000101, kPurchaseAccount = 40, kVatAccount = 30, kFreightAccount = 31;
constexpr int kSoap = 201, kSyrup = 202, kPhone = 203;
constexpr int kVat = 21, kFreight = 25, kDiscount = 26, kPacking = 27;
const QString kForm = QStringLiteral("frmPurchase");

class PurchaseDocumentStoreTest : public quillora::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        exec("INSERT INTO UOM (UOMCode, UOMName) VALUES (1, 'BOX'), (2, 'PCS')");
        exec("INSERT INTO GODOWNMASTER (GodownCode, GodownID, GodownName, Branchcode) VALUES (1, 'G1', 'FRONT', 1),"
             " (2, 'G2', 'BACK', 1)");
        exec("INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName, PurchaseAccountCode) VALUES (?, 'ACME', 'ACME', ?)",
             {kSupplier, kPurchaseAccount});
        exec("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode, UOMSubCode, SubQuantity, FormatDigits,"
             " ItemBatchSerial, ExpDateRequired, StockRequired, SaleRate) VALUES"
             " (201, 'SOAP', 'SOAP', 1, 2, 12, 2, 0, 0, 1, 150), (202, 'SYRUP', 'SYRUP', 1, 1, 1, 0, 1, 1, 1, 50),"
             " (203, 'PHONE', 'PHONE', 1, 1, 1, 0, 2, 0, 1, 700)");
        exec("INSERT INTO ITEMSTOCK (ItemCode, BatchNo) VALUES (201, ''), (202, 'B7'), (203, '')");
        exec("INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, TaxType, TaxPercentage, ApplicableTo, AccountCode)"
             " VALUES (21, 'VAT5', 'VAT 5', 1, 5, 2, 30), (25, 'FRT', 'FREIGHT', 5, 0, 2, 31),"
             " (26, 'DIS1', 'DISCOUNT', 6, 1, 2, 0), (27, 'PKG', 'PACKING', 4, 0, 2, 32)");
        exec("UPDATE CODINGTRANS SET Purchase = 10, PurchasePrefix = 'PU', DPurchase = 3, DPurchasePrefix = 'DP',"
             " PurchaseGoodsInwardNumber = 0, PurchaseGoodsInwardNumberPrefix = 'GI'"
             " WHERE BranchCode = 1 AND FinYearCode = 1");
        gGodownYN = gBatchNumberYN = gExpDateYN = gItemWiseTaxYN = gStockCheckingYN = true;
        gSingleUserYN = gNegativeStockYN = false;
        gDefaultGodownCode = 1;
        gSalesNumberGeneration = 1;
    }

    void exec(const QString& sql, const Params& params = {}) { db().execute(sql, params); }
    int count(const QString& sql, const Params& params = {}) { return db().scalar(sql, params).toInt(); }
    int counter(const char* column) {
        return count(QStringLiteral("SELECT %1 FROM CODINGTRANS WHERE BranchCode = 1 AND FinYearCode = 1")
                         .arg(QLatin1String(column)));
    }

    // By hand: 2.06 boxes of soap (2 boxes and 6 pieces: 30 pieces) at 120 a box = 300.00, 24 pieces in
    // G1 and 6 in G2; 10 bottles of syrup of batch B7 expiring February 2028 at 30 = 300.00 in G2; two
    // phones IM1 and IM2 at 500 = 1000.00 in G1. Goods 1600.00, discount 1 % 16.00, total 1584.00;
    // VAT 5 % 79.20, freight 20.00, packing (kind 4) 5.00 counted nowhere; 1683.20 less a round-off
    // of 0.20: net 1683.00.
    static PurchaseDocument handWorked() {
        PurchaseDocument d;
        PurchaseHeader& h = d.header;
        h.PurchaseDate = QDate(2025, 9, 1);
        h.Supplier = kSupplier;
        h.SupplierInvoiceNo = QStringLiteral(" AC-77 ");
        h.SupplierInvoiceDate = QDate(2025, 8, 30);
        h.PurchaseTaxType = 1;
        h.SuppDueDays = 30;
        h.TotalPrice = 1600;
        h.RoundOffAmount = -0.20;
        h.NetAmount = 1683;
        const auto line = [&](int code, int item, double qty, double shown, double rate, double value) {
            PurchaseLine l;
            l.line = code;
            l.ItemCode = item;
            l.ItemQuantity = qty;
            l.ItemFormatQuantity = shown;
            l.ItemRate = rate;
            l.ItemValue = value;
            l.TaxCode = kVat;
            l.TaxPercentage = 5;
            l.SaleRate = rate * 1.5;
            d.lines << l;
        };
        line(7, kSoap, 30, 2.06, 120, 300);
        line(8, kSyrup, 10, 10, 30, 300);
        line(9, kPhone, 2, 2, 500, 1000);
        d.lines[1].BatchNo = QStringLiteral("B7");
        d.lines[1].ExpiryDate = QDate(2028, 2, 10);
        d.godownRows = {{7, 1, 24}, {7, 2, 6}, {8, 2, 10}, {9, 1, 2}};
        d.serials = {{9, QStringLiteral("IM1"), 1}, {9, QStringLiteral("IM2"), 1}};
        d.deductions << PurchaseTaxRow{kDiscount, 1, 16};
        d.taxes << PurchaseTaxRow{kVat, 5, 79.20} << PurchaseTaxRow{kFreight, 0, 20} << PurchaseTaxRow{kPacking, 0, 5};
        return d;
    }

    double lotStock(const char* no, int item, int godown, const char* batch = "") {
        return db()
            .scalar("SELECT COALESCE(SUM(Stock), 0) FROM VW_StockLotGodown WHERE PurchaseNo = ? AND ItemCode = ?"
                    " AND GodownCode = ? AND BatchNo = ? AND BranchCode = 1 AND FinYearCode = 1",
                    {no, item, godown, batch})
            .toDouble();
    }
    QList<QVariantList> voucher(const QString& number) {
        QList<QVariantList> rows;
        for (auto rs = db().query("SELECT DebitCode, CreditCode, DebitAmount, CreditAmount, VoucherMode, ActualNo"
                                  " FROM ACCOUNTENTRY WHERE VoucherNumber = ? AND VoucherType = 4"
                                  " AND FinYearCode = 1 AND BranchCode = 1 ORDER BY CreditAmount DESC, DebitAmount DESC",
                                  {number});
             !rs.eof(); rs.moveNext())
            rows << QVariantList{rs.getInt(0), rs.getInt(1), rs.getDouble(2), rs.getDouble(3), rs.getInt(4),
                                 rs.getInt(5)};
        return rows;
    }
    // Every row the bill's save wrote, table by table, each row as text, in a fixed order; the
    // godown rows' identity column is left out.
    QStringList rowsOf(const QString& number) {
        QStringList all;
        const QList<std::pair<const char*, const char*>> tables{
            {"PURCHASE", "PurchaseNo"},           {"PURCHASEITEMS", "PurchaseNo"},
            {"PURCHASEITEMSGODOWN", "PurchaseNo"}, {"PURCHASEITEMSDETAILS", "PurchaseNo"},
            {"PURCHASETAXITEMS", "PurchaseNo"},   {"ACCOUNTENTRY", "VoucherNumber"}};
        for (const auto& [table, column] : tables) {
            QStringList rows;
            for (auto rs = db().query(QStringLiteral("SELECT * FROM %1 WHERE %2 = ?")
                                          .arg(QLatin1String(table), QLatin1String(column)),
                                      {number});
                 !rs.eof(); rs.moveNext()) {
                QStringList cells;
                for (int i = 0; i < rs.fieldCount(); ++i)
                    if (rs.fieldName(i).compare(QLatin1String("Id"), Qt::CaseInsensitive))
                        cells << rs.fieldName(i) + QLatin1Char('=') + rs.getString(i);
                rows << cells.join(QLatin1Char('|'));
            }
            rows.sort();
            all << QLatin1String(table) << rows;
        }
        return all;
    }
    int rowCount(const QString& number) { return int(rowsOf(number).size()) - 6; }
};

TEST_F(PurchaseDocumentStoreTest, HandWorkedBillFillsEveryTableAndTheStockViews) {
    const PurchaseOutcome out = Save_PurchaseDocument(db(), handWorked(), kForm);
    ASSERT_TRUE(out.saved) << out.message.toStdString() << out.failure.toStdString();
    EXPECT_EQ(out.number, "PU11");
    EXPECT_EQ(counter("Purchase"), 11);

    auto h = db().query("SELECT * FROM PURCHASE WHERE PurchaseNo = 'PU11' AND FinYearCode = 1 AND BranchCode = 1");
    ASSERT_EQ(h.RecordCount(), 1);
    EXPECT_EQ(h.getInt("Supplier"), kSupplier);
    EXPECT_EQ(h.getString("SupplierInvoiceNo"), "AC-77");
    EXPECT_DOUBLE_EQ(h.getDouble("TotalPrice"), 1600);
    EXPECT_DOUBLE_EQ(h.getDouble("NetAmount"), 1683);
    EXPECT_DOUBLE_EQ(h.getDouble("RoundOffAmount"), -0.20);
    EXPECT_EQ(h.getInt("ActualNo"), 11);
    EXPECT_EQ(h.getInt("SortPurchaseNo"), 11);
    EXPECT_EQ(h.getInt("VATCategoryCode"), 55);
    EXPECT_EQ(h.getInt("EntryTypeIn"), 0);

    auto l = db().query("SELECT ItemCode, SerialNo, ItemQuantity, ItemFormatQuantity, ExpiryDate, ItemRate, SaleRate"
                        " FROM PURCHASEITEMS WHERE PurchaseNo = 'PU11' ORDER BY SerialNo");
    ASSERT_EQ(l.RecordCount(), 3);
    EXPECT_EQ(l.getInt("SerialNo"), 1);
    EXPECT_DOUBLE_EQ(l.getDouble("ItemQuantity"), 30);
    EXPECT_DOUBLE_EQ(l.getDouble("ItemFormatQuantity"), 2.06);
    EXPECT_EQ(l.getDate("ExpiryDate"), QDate(1899, 12, 30));
    l.moveNext();
    EXPECT_EQ(l.getDate("ExpiryDate"), QDate(2028, 2, 29)) << "a lot keeps the last day of its expiry month";
    l.moveNext();
    EXPECT_EQ(l.getInt("SerialNo"), 3);
    EXPECT_DOUBLE_EQ(l.getDouble("SaleRate"), 750);

    // The lots in their godowns, as every stock view counts them.
    EXPECT_DOUBLE_EQ(lotStock("PU11", kSoap, 1), 24);
    EXPECT_DOUBLE_EQ(lotStock("PU11", kSoap, 2), 6);
    EXPECT_DOUBLE_EQ(lotStock("PU11", kSyrup, 2, "B7"), 10);
    EXPECT_DOUBLE_EQ(lotStock("PU11", kPhone, 1), 2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Stock FROM VW_ItemStockBatch WHERE ItemCode = ? AND BatchNo = 'B7'"
                                 " AND GodownCode = 2",
                                 {kSyrup})
                         .toDouble(),
                     10);
    EXPECT_EQ(db().scalar("SELECT ExpiryDate FROM VW_ItemStockBatch WHERE ItemCode = ?", {kSyrup}).toDate(),
              QDate(2028, 2, 29));
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Stock FROM Vw_ItemStockAbstract WHERE ItemCode = ?", {kSoap}).toDouble(), 30);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VW_ItemStockSerialNo WHERE ItemCode = ? AND Stock = 1 AND GodownCode = 1",
                    {kPhone}),
              2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PURCHASEITEMSDETAILS WHERE PurchaseNo = 'PU11' AND PurchaseRate = 500"), 2);

    QList<int> taxCodes;
    for (auto rs = db().query("SELECT TaxCode FROM PURCHASETAXITEMS WHERE PurchaseNo = 'PU11' ORDER BY TaxCode");
         !rs.eof(); rs.moveNext())
        taxCodes << rs.getInt(0);
    EXPECT_EQ(taxCodes, (QList<int>{kVat, kFreight, kDiscount, kPacking}));

    // The supplier credited with the net amount; VAT, freight and the goods less the discount debited;
    // the round-off taken off on the round-off account.
    EXPECT_EQ(voucher("PU11"), (QList<QVariantList>{{0, kSupplier, 0.0, 1683.0, 2, 11},
                                                    {kSupplier, kPurchaseRoundOffAccount, 0.0, 0.20, 2, 11},
                                                    {kPurchaseAccount, kSupplier, 1584.0, 0.0, 2, 11},
                                                    {kVatAccount, kSupplier, 79.20, 0.0, 2, 11},
                                                    {kFreightAccount, kSupplier, 20.0, 0.0, 2, 11}}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmPurchase' AND UserAction = 2"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ITEMSTOCK WHERE Selected <> 0"), 0) << "the busy marks are given back";

    // An invoice sells from the new lots.
    quillora::sales::SalesDocument sale;
    sale.autoNumber = true;
    sale.header.SalesDate = QDate(2025, 9, 2);
    sale.header.Customer = sale.customerAccountCode = 4000000;
    sale.header.SalesTypeCode = 2;
    quillora::sales::SalesItemRow r;
    r.group = r.SerialNo = 1;
    r.ItemCode = kSoap;
    r.PurchaseNo = QStringLiteral("PU11");
    r.PurchaseFinYearCode = 1;
    r.PurchasePrice = 120;
    r.ItemQuantity = 12;
    r.ItemFormatQuantity = 1;
    r.ItemRate = r.ItemValue = 150;
    r.GodownCode = 1;
    sale.items << r;
    sale.header.TotalPrice = sale.header.TotalAmount = sale.header.TotalNetAmount = sale.header.NetAmount = 150;
    const auto sold = quillora::sales::Save_SalesDocument(db(), sale, QStringLiteral("frmSales"));
    ASSERT_TRUE(sold.saved) << sold.message.toStdString() << sold.failure.toStdString();
    EXPECT_DOUBLE_EQ(lotStock("PU11", kSoap, 1), 12);
}

TEST_F(PurchaseDocumentStoreTest, LoadingAndSavingAgainRewritesTheSameRows) {
    ASSERT_TRUE(Save_PurchaseDocument(db(), handWorked(), kForm).saved);
    const QStringList before = rowsOf("PU11");
    const auto loaded = Load_PurchaseDocument(db(), QStringLiteral(" PU11 "));
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->saved);
    EXPECT_EQ(loaded->lines.size(), 3);
    EXPECT_EQ(loaded->deductions.size(), 1);
    EXPECT_EQ(loaded->taxes.size(), 3);
    EXPECT_EQ(loaded->header.ActualNo, 11);
    // Each godown and serial row comes back on its own line.
    for (const PurchaseGodownRow& g : loaded->godownRows)
        EXPECT_EQ(g.line, g.ItemQuantity == 10 ? 2 : (g.ItemQuantity == 2 ? 3 : 1));
    for (const PurchaseSerialRow& s : loaded->serials)
        EXPECT_EQ(s.line, 3);
    EXPECT_FALSE(loaded->lines[0].ExpiryDate.isValid());

    const PurchaseOutcome out = Save_PurchaseDocument(db(), *loaded, kForm);
    ASSERT_TRUE(out.saved) << out.message.toStdString() << out.failure.toStdString();
    EXPECT_EQ(out.number, "PU11");
    EXPECT_EQ(rowsOf("PU11"), before);
    EXPECT_EQ(counter("Purchase"), 11) << "a saved bill draws no number";
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmPurchase' AND UserAction = 3"), 1);

    // Changed: the syrup line goes. Its lot, godown row and nothing else of the others go with it.
    PurchaseDocument d = *loaded;
    d.lines.removeAt(1);
    d.godownRows.removeIf([](const PurchaseGodownRow& g) { return g.line == 2; });
    d.header.TotalPrice = 1300;
    d.deductions[0].TaxValue = 13;
    d.taxes[0].TaxValue = 64.35; // VAT of 1287.00
    d.header.RoundOffAmount = 0.65;
    d.header.NetAmount = 1287 + 64.35 + 20 + 0.65;
    ASSERT_TRUE(Save_PurchaseDocument(db(), d, kForm).saved);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PURCHASEITEMS WHERE PurchaseNo = 'PU11'"), 2);
    EXPECT_EQ(count("SELECT MAX(SerialNo) FROM PURCHASEITEMS WHERE PurchaseNo = 'PU11'"), 2);
    EXPECT_DOUBLE_EQ(lotStock("PU11", kSyrup, 2, "B7"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PURCHASEITEMSDETAILS WHERE PurchaseNo = 'PU11'"), 2);
    EXPECT_EQ(voucher("PU11").size(), 5);
    EXPECT_FALSE(Load_PurchaseDocument(db(), QStringLiteral("PU99")));
}

// Each entry type and series draws from its own counter; opening stock keeps its number.
TEST_F(PurchaseDocumentStoreTest, NumbersComeFromTheEntryTypeAndSeries) {
    struct Case {
        const char* name;
        int entryType, series;
        const char* keyed;
        QString number;
        int actualNo;
        bool saved = false;
    };
    const QList<Case> cases{
        {"purchase", kPurchaseEntry, 1, "", "PU11", 11},
        {"second series", kPurchaseEntry, 2, "", "DP4", 4},
        {"goods inward", kGoodsInwardEntry, 1, "", "GI1", 1},
        {"opening stock", kOpeningStockEntry, 1, " OS-1 ", "OS-1", 12},
        {"a drawn number already keyed is passed over", kPurchaseEntry, 1, "", "PU13", 13},
        {"a loaded bill another counter removed meanwhile keeps its number", kPurchaseEntry, 1, "PU5", "PU5", 14,
         true},
    };
    exec("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, BranchCode, FinYearCode) VALUES ('PU12', '2025-08-01', 1, 1)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PurchaseDocument d = handWorked();
        d.header.PurchaseEntryType = c.entryType;
        d.header.PurchaseType = c.series;
        d.purchaseNo = QLatin1String(c.keyed);
        d.saved = c.saved;
        d.serials.clear();
        d.lines.removeLast();
        d.godownRows.removeLast();
        d.header.TotalPrice = 600;
        d.deductions[0].TaxValue = 6;
        d.taxes[0].TaxValue = 29.70;
        d.header.RoundOffAmount = 0.30;
        d.header.NetAmount = 594 + 29.70 + 20 + 0.30;
        const PurchaseOutcome out = Save_PurchaseDocument(db(), d, kForm);
        ASSERT_TRUE(out.saved) << out.message.toStdString() << out.failure.toStdString();
        EXPECT_EQ(out.number, c.number);
        EXPECT_EQ(count("SELECT ActualNo FROM PURCHASE WHERE PurchaseNo = ?", {c.number}), c.actualNo);
        EXPECT_EQ(count("SELECT PurchaseType FROM PURCHASE WHERE PurchaseNo = ?", {c.number}), c.series);
        EXPECT_EQ(voucher(c.number).size(), 5);
    }
    EXPECT_EQ(counter("Purchase"), 13);
    EXPECT_EQ(counter("DPurchase"), 4);
    EXPECT_EQ(counter("PurchaseGoodsInwardNumber"), 1);
    const PurchaseOutcome again = [&] {
        PurchaseDocument d = handWorked();
        d.header.PurchaseEntryType = kOpeningStockEntry;
        d.purchaseNo = QStringLiteral("OS-1");
        return Save_PurchaseDocument(db(), d, kForm);
    }();
    EXPECT_EQ(again.message, " This Purchase No Already Exist");
}

TEST_F(PurchaseDocumentStoreTest, RefusalsWriteNothingAndSayWhy) {
    struct Case {
        const char* name;
        std::function<void(PurchaseDocument&)> change;
        QString message; // the start of what the operator is told
    };
    const QList<Case> cases{
        {"no supplier", [](PurchaseDocument& d) { d.header.Supplier = 0; }, "Supplier Code Should not be Zero "},
        {"no lines",
         [](PurchaseDocument& d) {
             d.lines.clear();
             d.godownRows.clear();
             d.serials.clear();
         },
         "Godown Details Are Required"},
        {"a line without godown rows", [](PurchaseDocument& d) { d.godownRows.removeLast(); },
         "PHONE Godown Details Required For This Item  * "},
        {"godown rows short of the line", [](PurchaseDocument& d) { d.godownRows[0].ItemQuantity = 20; },
         "SOAP: the godown quantities do not add up"},
        {"batch left empty, on a bill based on nothing", [](PurchaseDocument& d) { d.lines[1].BatchNo.clear(); },
         " Batch No Should Not Be Empty "},
        {"expiry left empty", [](PurchaseDocument& d) { d.lines[1].ExpiryDate = QDate(); },
         " Exp Date Should not be Empty "},
        {"serials of another line do not count",
         [](PurchaseDocument& d) {
             d.serials[1].line = 7;
         },
         "PHONE SerialNo Quantity Less For This Item  * "},
        {"serial already in hand",
         [&](PurchaseDocument&) {
             exec("INSERT INTO PURCHASEITEMSDETAILS (PurchaseNo, ItemCode, SerialNumber, GodownCode, PurchaseRate,"
                  " BranchCode, FinYearCode) VALUES ('OLD', 203, 'IM2', 1, 400, 1, 1)");
         },
         "Serial No IM2 is already in stock"},
        {"purchase order that is not there",
         [](PurchaseDocument& d) {
             d.header.PurchaseBasedOn = kBasedOnPO;
             d.header.PurchaseBasedOnNumber = QStringLiteral("PO9");
         },
         " This PONumber Un Available In POMaster"},
        {"transfer without its branch", [](PurchaseDocument& d) { d.header.PurchaseEntryType = kBranchTransferEntry; },
         "Transfer Branch Is Required For Branch Transfer Entry"},
        {"net amount that the postings do not make", [](PurchaseDocument& d) { d.header.NetAmount = 1688; },
         "The bill's accounts do not balance"},
        {"stock rows another window holds",
         [&](PurchaseDocument&) { exec("UPDATE ITEMSTOCK SET Selected = 1 WHERE ItemCode = 202"); },
         "Please Wait , \nAnother User Selected this Product , \nTry Again "},
        {"saved bill that another counter removed, its number taken meanwhile",
         [&](PurchaseDocument& d) {
             d.saved = true;
             d.purchaseNo = QStringLiteral("PX");
             exec("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, BranchCode, FinYearCode, EntryTypeIn)"
                  " VALUES ('PX', '2025-08-01', 1, 1, 2)");
         },
         "Update process Ignored "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PurchaseDocument d = handWorked();
        c.change(d);
        const PurchaseOutcome out = Save_PurchaseDocument(db(), d, kForm);
        EXPECT_FALSE(out.saved);
        EXPECT_TRUE(out.message.startsWith(c.message)) << out.message.toStdString();
        EXPECT_EQ(count("SELECT COUNT(*) FROM PURCHASEITEMS"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM PURCHASETAXITEMS"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRY"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM PURCHASEITEMSDETAILS WHERE PurchaseNo <> 'OLD'"), 0);
        EXPECT_EQ(counter("Purchase"), 10);
        EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmPurchase'"), 0);
        exec("UPDATE ITEMSTOCK SET Selected = 0");
        exec("DELETE FROM PURCHASEITEMSDETAILS");
        exec("DELETE FROM PURCHASE");
    }
}

// A write that fails inside the save (a tax row, or the voucher at the very end) takes the whole bill
// back with it and the operator is told.
TEST_F(PurchaseDocumentStoreTest, AFailingWriteLeavesNoRowAnywhere) {
    for (const char* table : {"PURCHASETAXITEMS", "ACCOUNTENTRY"}) {
        SCOPED_TRACE(table);
        // Schema statements run unprepared, each ended by a semicolon at the end of its line.
        db().executeScript(
            quillora::test::usingPostgres()
                ? QStringLiteral("CREATE OR REPLACE FUNCTION refuse_row() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION"
                                 " 'refused'; END; $$ LANGUAGE plpgsql;\nCREATE TRIGGER refuse BEFORE INSERT ON %1"
                                 " FOR EACH ROW EXECUTE FUNCTION refuse_row();\n")
                      .arg(QLatin1String(table))
                : QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;\n")
                      .arg(QLatin1String(table)));
        const PurchaseOutcome out = Save_PurchaseDocument(db(), handWorked(), kForm);
        EXPECT_FALSE(out.saved);
        EXPECT_EQ(out.message, "Error On Adding Purchase Details..");
        EXPECT_TRUE(out.failure.contains("refused")) << out.failure.toStdString();
        EXPECT_EQ(rowCount("PU11"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM PURCHASEITEMSGODOWN"), 0);
        EXPECT_EQ(counter("Purchase"), 10);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ITEMSTOCK WHERE Selected <> 0"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmPurchase'"), 0);
        db().executeScript(quillora::test::usingPostgres()
                               ? QStringLiteral("DROP TRIGGER refuse ON %1;\n").arg(QLatin1String(table))
                               : QStringLiteral("DROP TRIGGER refuse;\n"));
    }
    EXPECT_TRUE(Save_PurchaseDocument(db(), handWorked(), kForm).saved);
}

// Whatever draws on one of the bill's lots, of any year, keeps the bill from being changed or deleted.
TEST_F(PurchaseDocumentStoreTest, DeletionIsRefusedWhileAnythingDrawsOnTheLots) {
    struct Case {
        const char* name;
        const char* blocker;
        QString deleteMessage, updateMessage;
    };
    const QString sold = QStringLiteral(" This PurchaseNo Used In Sales Entry"),
                  notUpdated = QStringLiteral("This Purchase Entry already used in sales, can not be updated");
    const QList<Case> cases{
        {"a sale of the next year",
         "INSERT INTO SALESITEMS (SalesNo, SalesDate, ItemCode, ItemQuantity, PurchaseNo, PurchaseFinYearCode,"
         " PurchasePrice, FinYearCode, BranchCode) VALUES ('S1', '2026-04-02', 202, 1, 'PU11', 1, 30, 2, 1)",
         sold, notUpdated},
        {"a challan",
         "INSERT INTO DCITEMS (DCNo, DCDate, ItemCode, ItemQuantity, PurchaseNo, PurchaseFinYearCode, FinYearCode,"
         " BranchCode) VALUES ('D1', '2025-09-03', 201, 12, 'PU11', 1, 1, 1)",
         sold, notUpdated},
        {"a purchase return of a lot",
         "INSERT INTO PURCHASERETURNITEMS (PurchaseReturnNo, PurchaseReturnDate, ItemCode, PurchaseNo,"
         " PurchaseFinYearCode, FinYearCode, BranchCode) VALUES ('Q1', '2025-09-03', 203, 'PU11', 1, 1, 1)",
         sold, notUpdated},
        {"a purchase return against the bill",
         "INSERT INTO PURCHASERETURN (PurchaseReturnNo, PurchaseReturnDate, PurchaseNo, PurchaseReturnBasedOnFinYear,"
         " BranchCode, FinYearCode) VALUES ('Q2', '2026-05-01', 'PU11', 1, 1, 2)",
         " This Purchase have Purchase Return ,\n So U can't Delete or Modify this Purchase informations ",
         " This Purchase have Purchase Return ,\n So U can't Delete or Modify this Purchase informations "},
    };
    ASSERT_TRUE(Save_PurchaseDocument(db(), handWorked(), kForm).saved);
    const QStringList saved = rowsOf("PU11");
    const PurchaseDocument loaded = *Load_PurchaseDocument(db(), QStringLiteral("PU11"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QLatin1String(c.blocker));
        EXPECT_EQ(Remove_PurchaseDocument(QStringLiteral("PU11"), kForm).message, c.deleteMessage);
        EXPECT_EQ(Save_PurchaseDocument(db(), loaded, kForm).message, c.updateMessage);
        EXPECT_EQ(rowsOf("PU11"), saved);
        EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDPURCHASE"), 0);
        for (const char* table : {"SALESITEMS", "DCITEMS", "PURCHASERETURNITEMS", "PURCHASERETURN"})
            exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
    }
    // Only the line whose lot was drawn on is held.
    exec(QLatin1String(cases[0].blocker));
    EXPECT_TRUE(Check_Stock(db(), QStringLiteral("PU11"), loaded.lines[1]));
    EXPECT_FALSE(Check_Stock(db(), QStringLiteral("PU11"), loaded.lines[0]));
    exec("DELETE FROM SALESITEMS");

    // A purchase of the same number in another year keeps everything.
    exec("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, BranchCode, FinYearCode) VALUES ('PU11', '2026-04-01', 1, 2)");
    exec("INSERT INTO ACCOUNTENTRY (VoucherNumber, VoucherDate, DebitCode, DebitAmount, FinYearCode, BranchCode,"
         " VoucherType) VALUES ('PU11', '2025-09-02', 1, 10, 1, 1, 5)");
    const PurchaseOutcome out = Remove_PurchaseDocument(QStringLiteral(" PU11 "), kForm);
    ASSERT_TRUE(out.saved) << out.message.toStdString() << out.failure.toStdString();
    for (const char* table : {"PURCHASEITEMS", "PURCHASEITEMSGODOWN", "PURCHASEITEMSDETAILS", "PURCHASETAXITEMS"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PurchaseNo = 'PU11'").arg(QLatin1String(table))),
                  0)
            << table;
    EXPECT_TRUE(voucher("PU11").isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRY WHERE VoucherNumber = 'PU11' AND VoucherType = 5"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PURCHASE WHERE PurchaseNo = 'PU11' AND FinYearCode = 2"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PURCHASE WHERE PurchaseNo = 'PU11' AND FinYearCode = 1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDPURCHASE WHERE PurchaseNo = 'PU11' AND NetAmount = 1683"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDPURCHASEITEMS WHERE PurchaseNo = 'PU11'"), 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmPurchase' AND UserAction = 4"), 1);
    EXPECT_DOUBLE_EQ(lotStock("PU11", kSoap, 1), 0);
    EXPECT_EQ(Remove_PurchaseDocument(QStringLiteral("PU11"), kForm).message, " This Purchase No Not Found ");
}

// Seven counters sell soap from the bill's lot while the shared connection deletes the bill: either
// the deletion comes first and every sale after it is refused for want of the lot, or a sale comes
// first and the deletion is refused. No sale is ever left drawing on a deleted lot.
TEST_F(PurchaseDocumentStoreTest, DeletingWhileCountersSellFromTheBill) {
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        PurchaseDocument bill = handWorked();
        for (PurchaseSerialRow& s : bill.serials)
            s.SerialNumber += QString::number(round);
        const PurchaseOutcome bought = Save_PurchaseDocument(db(), bill, kForm);
        ASSERT_TRUE(bought.saved) << bought.message.toStdString() << bought.failure.toStdString();
        constexpr int kCounters = 7, kBills = 3;
        std::mutex guard;
        int sold = 0;
        PurchaseOutcome removed;
        const auto sell = [&](quillora::db::Connection& c, int) {
            for (int i = 0; i < kBills; ++i) {
                quillora::sales::SalesDocument sale;
                sale.autoNumber = true;
                sale.header.SalesDate = QDate(2025, 9, 2);
                sale.header.Customer = sale.customerAccountCode = 4000000;
                sale.header.SalesTypeCode = 2;
                quillora::sales::SalesItemRow r;
                r.group = r.SerialNo = 1;
                r.ItemCode = kSoap;
                r.PurchaseNo = bought.number;
                r.PurchaseFinYearCode = 1;
                r.PurchasePrice = 120;
                r.ItemQuantity = r.ItemFormatQuantity = 1;
                r.ItemRate = r.ItemValue = 15;
                r.GodownCode = 1;
                sale.items << r;
                sale.header.TotalPrice = sale.header.TotalAmount = sale.header.TotalNetAmount =
                    sale.header.NetAmount = 15;
                const auto out = quillora::sales::Save_SalesDocument(c, sale, QStringLiteral("frmSales"));
                const std::lock_guard lock(guard);
                sold += out.saved ? 1 : 0;
            }
        };
        quillora::test::RunAtOnce(settings, kCounters, sell, [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(round * 20));
            removed = Remove_PurchaseDocument(bought.number, kForm);
        });
        const int drawing =
            count("SELECT COUNT(*) FROM SALESITEMS WHERE PurchaseNo = ? AND PurchaseFinYearCode = 1", {bought.number});
        EXPECT_EQ(drawing, sold);
        if (removed.saved)
            EXPECT_EQ(drawing, 0) << "a sale draws on a deleted lot";
        else
            EXPECT_EQ(removed.message, " This PurchaseNo Used In Sales Entry");
        EXPECT_DOUBLE_EQ(lotStock(qPrintable(bought.number), kSoap, 1), removed.saved ? 0 : 24 - sold);
        exec("DELETE FROM SALESITEMS");
        exec("DELETE FROM SALESITEMSGODOWN");
        exec("DELETE FROM SALES");
    }
}

// Eight counters save 10 bills each at once, every bill buying soap, syrup and a phone of its own
// serial number: every bill is saved at its first try, under its own number, whole.
TEST_F(PurchaseDocumentStoreTest, EightCountersBuyingAtOnce) {
    constexpr int kCounters = 8, kBills = 10;
    std::mutex guard;
    QStringList failures;
    quillora::test::RunAtOnce(settings, kCounters, [&](quillora::db::Connection& c, int n) {
        for (int i = 0; i < kBills; ++i) {
            PurchaseDocument d = handWorked();
            d.serials = {{9, QStringLiteral("S%1-%2-A").arg(n).arg(i), 1},
                         {9, QStringLiteral("S%1-%2-B").arg(n).arg(i), 1}};
            const PurchaseOutcome out = Save_PurchaseDocument(c, d, kForm);
            if (!out.saved) {
                const std::lock_guard lock(guard);
                failures << out.message + out.failure;
            }
        }
    });

    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    std::set<int> numbers;
    for (auto rs = db().query("SELECT PurchaseNo, ActualNo FROM PURCHASE WHERE BranchCode = 1 AND FinYearCode = 1");
         !rs.eof(); rs.moveNext()) {
        EXPECT_EQ(rs.getString(0), QStringLiteral("PU%1").arg(rs.getInt(1)));
        numbers.insert(rs.getInt(1));
    }
    ASSERT_EQ(int(numbers.size()), kCounters * kBills);
    EXPECT_EQ(*numbers.begin(), 11);
    EXPECT_EQ(*numbers.rbegin(), 10 + kCounters * kBills);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PURCHASEITEMS"), 3 * kCounters * kBills);
    EXPECT_EQ(count("SELECT COUNT(*) FROM PURCHASEITEMSDETAILS"), 2 * kCounters * kBills);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT Stock FROM Vw_ItemStockAbstract WHERE ItemCode = ?", {kSoap}).toDouble(),
                     30.0 * kCounters * kBills);
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT VoucherNumber FROM ACCOUNTENTRY GROUP BY VoucherNumber"
                    " HAVING ABS(SUM(DebitAmount) - SUM(CreditAmount)) > 0.001) X"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ITEMSTOCK WHERE Selected <> 0"), 0);
}

} // namespace
