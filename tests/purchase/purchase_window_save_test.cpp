// A purchase keyed through the window and saved with F10: the rows the store keeps are those a person
// works out from the window's lines, and the stock views then show the lots.
#include "PurchaseShop.h"


#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>

namespace purchasetest {

using namespace Public_Dec;

class PurchaseWindowSaveTest : public PurchaseShop {
protected:
    double stock(int item, int godown) {
        return db().scalar("SELECT COALESCE(SUM(Stock), 0) FROM VW_PurchaseStock WHERE ItemCode = ? AND GodownCode = ?"
                           " AND BranchCode = 1",
                           {item, godown})
            .toDouble();
    }
};

// From S1 into two godowns, by hand:
//   SOAP  2.06 (30 pieces) at 120 a box = 300.00, VAT 5 % 15.00: 1 box (12) in G1, 1.06 (18) in G2
//   SYRUP batch B7 expiring in March, 4 x 30.00 = 120.00, VAT 12.5 % 15.00: 3 in G1, 1 in G2
//   PHONE 2 x 1000.00 = 2000.00, VAT 5 % 100.00: serials PH-1 and PH-2, both in G2
//   lines 2420.00; cash discount 1 % 24.20; 2395.80; carriage 1 % 23.96 (the type-4 freight counts nowhere)
//   VAT 115.00 + 15.00 = 130.00; total 2395.80 + 23.96 + 130.00 = 2549.76
TEST_F(PurchaseWindowSaveTest, APurchaseKeyedInTheWindowIsStoredAsItsLinesSay) {
    gGodownYN = true;
    gDefaultGodownCode = 0;
    db().execute("UPDATE CODINGTRANS SET Purchase = 40 WHERE BranchCode = 1 AND FinYearCode = 1");
    open();
    supplier("S1");
    w->txtSupplierInvoiceNo->setText("inv-77");
    splitNext("1", "1.06");
    key("SOAP", "2.06");
    splitNext("3", "1");
    const QDate march(gWorkingDate.year() + 1, 3, 10);
    key("SYRUP", "4", {}, "B7", march);
    serialsNext({"PH-1", "PH-2"});
    key("PHONE", "2");
    ASSERT_EQ(w->lvwItem->count(), 3);
    EXPECT_EQ(w->lblTotalNetAmount->text(), "2549.76");

    // A refused save stores nothing and keeps what was keyed.
    w->cmbPurchaseEntryType->setCurrentIndex(3);
    w->keyPreview(Qt::Key_F10, Qt::NoModifier, {});
    EXPECT_EQ(prompts.messages.last().text, "Transfer Branch Is Required For Branch Transfer Entry");
    EXPECT_EQ(w->lvwItem->count(), 3);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM PURCHASE").toInt(), 0);
    w->cmbPurchaseEntryType->setCurrentIndex(0);

    prompts.answerNext(quillora::ui::Answer::No); // "Want To Print"
    w->keyPreview(Qt::Key_F10, Qt::NoModifier, {});
    ASSERT_GE(prompts.messages.size(), 2);
    EXPECT_EQ(prompts.messages.last().text, "Want To Print");
    EXPECT_EQ(prompts.messages[prompts.messages.size() - 2].text, "New Purchase Details Added Successfully");
    EXPECT_EQ(w->lvwItem->count(), 0) << "the window starts the next bill";
    EXPECT_EQ(w->txtPurchaseNo->text(), "42");

    const auto bill = db().query("SELECT Supplier, SupplierInvoiceNo, TotalPrice, NetAmount, VATCategoryCode"
                                 " FROM PURCHASE WHERE PurchaseNo = '41' AND BranchCode = 1 AND FinYearCode = 1");
    ASSERT_EQ(bill.RecordCount(), 1);
    EXPECT_EQ(bill.getInt("Supplier"), kS1);
    EXPECT_EQ(bill.getString("SupplierInvoiceNo"), "INV-77");
    EXPECT_DOUBLE_EQ(bill.getDouble("TotalPrice"), 2420);
    EXPECT_DOUBLE_EQ(bill.getDouble("NetAmount"), 2549.76);
    EXPECT_EQ(bill.getInt("VATCategoryCode"), 55);
    QStringList lines;
    for (auto rs = db().query("SELECT ItemCode, BatchNo, ExpiryDate, ItemQuantity, ItemRate, ItemValue FROM PURCHASEITEMS"
                              " WHERE PurchaseNo = '41' ORDER BY SerialNo");
         !rs.eof(); rs.moveNext())
        lines << QStringLiteral("%1 %2 %3 %4 %5 %6")
                     .arg(rs.getInt(0))
                     .arg(rs.getString(1))
                     .arg(rs.getDate(2).toString("yyyy-MM-dd"))
                     .arg(rs.getDouble(3))
                     .arg(rs.getDouble(4))
                     .arg(rs.getDouble(5));
    // A line without expiry keeps the zero date; the syrup the last day of its month.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("302  1899-12-30 30 120 300"),
                                  QStringLiteral("303 B7 %1-03-31 4 30 120").arg(march.year()),
                                  QStringLiteral("304  1899-12-30 2 1000 2000")}))
        << lines.join('|').toStdString();
    EXPECT_EQ((QList<double>{stock(kSoap, 1), stock(kSoap, 2), stock(kSyrup, 1), stock(kSyrup, 2), stock(kPhone, 2)}),
              (QList<double>{12, 18, 3, 1, 2}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM PURCHASEITEMSDETAILS WHERE PurchaseNo = '41' AND GodownCode = 2").toInt(),
              2);
}

} // namespace purchasetest
