// A batch item's expiry through the invoice and counter bill windows: the lot a line draws on carries its
// expiry into SALESITEMS, a reopened bill shows it, and saving the bill again keeps it.
//
// Shop (InvoiceShop.h for the rest): HONEY 331, by batch with expiry dates, sold at 40; one lot H7, batch
// "B7" expiring 31 March 2027, 5 in godown 1, the branch's default.
#include "InvoiceShop.h"

#include "platform/ui/WindowRegistry.h"
#include "sales/common/modSales.h"
#include "sales/counter/frmSalesPOS.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

static void PrintTo(const QDate& day, std::ostream* os) { *os << day.toString(Qt::ISODate).toStdString(); }

namespace invoicetest {

using namespace Public_Dec;
using quillora::ui::Answer;
namespace line = modInvoice::line;

namespace {

constexpr int kLotExpiryHoney = 331, kLotExpirySupplier = 5000331;
const QDate kLotExpiryDay(2027, 3, 31);

} // namespace

class LotExpiryTest : public InvoiceShop {
protected:
    void SetUp() override {
        InvoiceShop::SetUp();
        auto& d = db();
        d.execute(
            "INSERT INTO GODOWNMASTER (GodownCode, GodownID, GodownName, Branchcode) VALUES (1, 'G1', 'FRONT', 1)");
        d.execute("INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName) VALUES (?, 'ACME', 'ACME')",
                  {kLotExpirySupplier});
        d.execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode, SubQuantity, FormatDigits, SaleRate, "
                  "DealerSaleRate, MRPSaleRate, PurchaseRate, VATTaxCode, StockRequired, MasterPriceYN, "
                  "ItemBatchSerial, ExpDateRequired) VALUES (?, 'HONEY', 'HONEY', 1, 1, 0, 40, 40, 40, 30, 21, 1, 1, "
                  "1, 1)",
                  {kLotExpiryHoney});
        d.execute("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, Supplier, PurchaseType, BranchCode, FinYearCode) "
                  "VALUES ('H7', ?, ?, 1, 1, 1)",
                  {QDate(2025, 4, 1), kLotExpirySupplier});
        d.execute("INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, ItemCode, BatchNo, ExpiryDate, ItemRate, "
                  "SaleRate, MRPPrice, DealerPrice, ItemType, SerialNo, BranchCode, FinYearCode, ItemQuantity) "
                  "VALUES ('H7', ?, ?, 'B7', ?, 30, 40, 40, 40, 1, 1, 1, 1, 5)",
                  {QDate(2025, 4, 1), kLotExpiryHoney, kLotExpiryDay});
        d.execute("INSERT INTO PURCHASEITEMSGODOWN (PurchaseNo, ItemCode, GodownCode, ItemQuantity, BatchNo, ItemRate, "
                  "FinYearCode, BranchCode, Supplier, ItemType) VALUES ('H7', ?, 1, 5, 'B7', 30, 1, 1, ?, 1)",
                  {kLotExpiryHoney, kLotExpirySupplier});
        d.execute("UPDATE CONTROLS SET AutoQuantityYN = 0, AutoRateYN = 0");
        gPriceLookUpYN = true;
        gGodownYN = true;
        gDefaultGodownCode = 1;
        gBatchNumberYN = gExpDateYN = true;
    }
    void TearDown() override {
        if (p) {
            quillora::ui::WindowRegistry::forget(p);
            delete p.data();
        }
        InvoiceShop::TearDown();
    }

    // The expiry dates SALESITEMS holds for the bill, one per row.
    QList<QDate> storedExpiry(const QString& number) {
        QList<QDate> days;
        for (auto rs = db().query("SELECT ExpiryDate FROM SALESITEMS WHERE SalesNo = ? AND BranchCode = 1 AND "
                                  "FinYearCode = 1 ORDER BY SerialNo",
                                  {number});
             !rs.eof(); rs.moveNext())
            days << rs.getDate("ExpiryDate");
        return days;
    }
    static QDate lotExpiry(const quillora::ui::ListView& lots) {
        return lots.count() == 1 ? modSales::Lot_Expiry(lots.ListItems(1)->SubItems(modSales::dup::Expiry)) : QDate();
    }

    // An invoice of 2 HONEY from batch B7, keyed as the operator takes the batch.
    void keyInvoice(const QString& number, bool excise) {
        open();
        w->mbooAutoBillEntry = false;
        w->txtSalesNo->setText(number);
        customer("C1");
        w->cmbSalesExciseType->setCurrentIndex(excise ? 1 : 0);
        w->txtItemRefNo->setText("HONEY");
        w->txtItemRefNo_LostFocus();
        w->txtBatchNo->setText("B7");
        w->txtBatchNo_LostFocus();
        w->dtpExpiryDate->setDate(kLotExpiryDay);
        w->txtItemQuantity->setText("2");
        w->txtItemQuantity_LostFocus();
        w->btnItemAdd_Click();
    }
    void reopenInvoice(const QString& number) {
        quillora::ui::WindowRegistry::forget(w);
        delete w.data();
        open();
        prompts.messages.clear();
        w->txtSalesNo->setText(number);
        w->txtSalesNo_LostFocus();
    }

    void openPos() {
        p = &quillora::ui::WindowRegistry::single<frmSalesPOS>();
        prompts.messages.clear();
    }
    void pressF10() {
        QKeyEvent event(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
        QCoreApplication::sendEvent(p->txtItemRefNo, &event);
        QCoreApplication::processEvents();
    }

    QPointer<frmSalesPOS> p;
};

// A lot row carries its lot's expiry, and an excise line (a row of its own) the month keyed on the line,
// as the grid shows it; either survives a reopening and a second save.
TEST_F(LotExpiryTest, AnInvoiceStoresTheExpiryOfItsBatchAndKeepsItWhenSavedAgain) {
    const struct {
        const char* number;
        bool excise;
        QDate stored;
    } cases[] = {{"E1", false, kLotExpiryDay}, {"E2", true, QDate(2027, 3, 1)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        keyInvoice(c.number, c.excise);
        ASSERT_EQ(w->grdItem->Rows(), 2);
        EXPECT_EQ(cell(1, line::ExpDate), "Mar-2027");
        w->mbooAskBeforeSave = false;
        prompts.answerNext(Answer::No); // Want to Print
        ASSERT_TRUE(w->btnSave_Click()) << prompts.messages.last().text.toStdString();
        EXPECT_EQ(storedExpiry(c.number), QList<QDate>{c.stored});

        reopenInvoice(c.number);
        ASSERT_EQ(w->Tag, "1");
        ASSERT_EQ(w->grdItem->Rows(), 2);
        EXPECT_EQ(modSales::Line_Expiry(cell(1, line::ExpDate)), c.stored);
        if (!c.excise)
            EXPECT_EQ(lotExpiry(*w->lvwDupItem), kLotExpiryDay);
        w->mbooAskBeforeSave = false;
        prompts.answerNext(Answer::No); // Want to Print
        ASSERT_TRUE(w->btnSave_Click()) << prompts.messages.last().text.toStdString();
        EXPECT_EQ(storedExpiry(c.number), QList<QDate>{c.stored});
    }
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << prompts.unexpected.join('\n').toStdString();
}

// The counter takes HONEY from its unexpired batch without the operator naming it.
TEST_F(LotExpiryTest, ACounterBillStoresTheExpiryOfItsBatchAndKeepsItWhenSavedAgain) {
    db().execute("UPDATE CONTROLS SET AutoBillEntry = 1");
    db().execute("UPDATE CODINGTRANS SET Sales = 40, SalesPrefix = 'B' WHERE BranchCode = 1 AND FinYearCode = 1");
    gSalesNumberGeneration = 1;
    gMultipleSalesTypeRequired = false;
    openPos();
    p->txtItemRefNo->setText("HONEY");
    p->txtItemRefNo_LostFocus();
    p->txtItemQuantity->setText("2");
    p->txtItemQuantity_LostFocus();
    p->btnItemAdd_Click();
    ASSERT_EQ(p->grdItem->Rows(), 2);
    ASSERT_EQ(lotExpiry(*p->lvwDupItem), kLotExpiryDay);
    p->txtCashReceived->setText("100");
    prompts.answerNext(Answer::No); // Want to Print
    pressF10();
    ASSERT_EQ(p->mLastSavedNo, "B41") << (prompts.messages.isEmpty() ? "" : prompts.messages.last().text.toStdString());
    EXPECT_EQ(storedExpiry("B41"), QList<QDate>{kLotExpiryDay});

    prompts.messages.clear();
    p->txtSalesNo->setText("B41");
    p->txtSalesNo_LostFocus();
    ASSERT_EQ(p->Tag, "1");
    ASSERT_EQ(p->grdItem->Rows(), 2);
    EXPECT_EQ(p->grdItem->TextMatrix(1, line::ExpDate), "Mar-2027");
    EXPECT_EQ(lotExpiry(*p->lvwDupItem), kLotExpiryDay);
    prompts.answerNext(Answer::No); // Want to Print
    pressF10();
    EXPECT_EQ(storedExpiry("B41"), QList<QDate>{kLotExpiryDay});
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << prompts.unexpected.join('\n').toStdString();
}

} // namespace invoicetest
