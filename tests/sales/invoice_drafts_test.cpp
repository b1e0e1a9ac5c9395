// The invoice window's draft on the shop of InvoiceShop.h: the lines keyed at a counter come back
// when the window is opened again after the program ended without closing it; the operator's save,
// New and Close discard that counter's draft only, and never touch a saved invoice.
#include "InvoiceShop.h"

#include "platform/ui/WindowRegistry.h"
#include "sales/common/SalesDocumentStore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace invoicetest {

using namespace Public_Dec;
using quillora::ui::Answer;

class InvoiceDraftsTest : public InvoiceShop {
protected:
    // The window ends as when the program stops: no close, nothing discarded.
    void endWindow() {
        quillora::ui::WindowRegistry::forget(w);
        delete w.data();
    }
    int draftRows(int counter, const char* table = "SALESITEMSDRAFT") {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CounterCode = ?").arg(QLatin1String(table)),
                           {counter})
            .toInt();
    }
    int rows(const QString& sql) { return db().scalar(sql).toInt(); }
    // A cash invoice of C1 with the number given, saved through the window.
    void saveInvoice(const QString& number, const QString& item) {
        open();
        w->cmbSalesType->setCurrentIndex(w->cmbSalesType->findData(quillora::sales::kCashSalesType));
        w->cmbSalesType_Click();
        w->mbooAutoBillEntry = false;
        w->txtSalesNo->setText(number);
        customer("C1");
        key(item, "2");
        prompts.answerNext(Answer::No); // no print
        ASSERT_TRUE(w->btnSave_Click());
    }
};

TEST_F(InvoiceDraftsTest, TheLinesKeyedComeBackWhenTheWindowIsOpenedAgain) {
    open();
    customer("C1");
    key("PEN", "3");
    key("RICE", "2.5");
    key("SOAP", "4"); // earns FREEBIE 2
    ASSERT_EQ(w->grdItem->Rows(), 5);
    const QString net = w->lblNetAmount->text(), pen = cell(1, 11), rice = cell(2, 11);
    EXPECT_EQ(draftRows(0), 4);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM SALESITEMS"), 0) << "a draft is no saved line";

    endWindow();
    open();
    ASSERT_EQ(w->grdItem->Rows(), 5);
    EXPECT_EQ(cell(1, 1).toInt(), kPen);
    EXPECT_EQ(cell(1, 11), pen);
    EXPECT_EQ(cell(2, 11), rice);
    EXPECT_EQ(w->lvwFreeItemInfo->count(), 1) << "the free item comes back as a free item";
    EXPECT_EQ(w->lblNetAmount->text(), net);
    EXPECT_TRUE(cell(1, 19).isEmpty()) << "a draft took nothing from stock";

    // Another line rewrites the draft in full; closing the window discards it.
    key("OIL", "1");
    EXPECT_EQ(draftRows(0), 5);
    // A removed line leaves the draft at once.
    int oil = 1;
    while (oil < w->grdItem->Rows() && cell(oil, 1).toInt() != kOil)
        ++oil;
    takeBack(oil);
    prompts.answerNext(Answer::Yes);
    w->btnItemRemove_Click();
    EXPECT_EQ(draftRows(0), 4);
    prompts.answerNext(Answer::Yes);
    w->btnExit_Click();
    EXPECT_EQ(draftRows(0), 0);
    EXPECT_EQ(draftRows(0, "SALESITEMSGODOWNDRAFT") + draftRows(0, "SALESITEMSDETAILSDRAFT"), 0);
}

TEST_F(InvoiceDraftsTest, ASavedInvoiceRemovesItsOwnCounterDraftOnly) {
    gCounterCode = 1;
    saveInvoice(QStringLiteral("A1"), QStringLiteral("PEN"));
    // Counter 2, signed in as the same user, keeps a draft of its own.
    gCounterCode = 2;
    endWindow();
    open();
    customer("C1");
    key("OIL", "1");
    ASSERT_EQ(draftRows(2), 1);
    endWindow();

    gCounterCode = 1;
    saveInvoice(QStringLiteral("A2"), QStringLiteral("RICE"));
    EXPECT_EQ(draftRows(1), 0);
    EXPECT_EQ(draftRows(2), 1) << "another counter's draft stays";
    EXPECT_EQ(rows("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = 'A1'"), 1) << "a saved invoice stays";
    EXPECT_EQ(rows("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = 'A2'"), 1);
    EXPECT_EQ(rows("SELECT COUNT(*) FROM SALESITEMS WHERE DraftModeSave <> 0"), 0);
}

TEST_F(InvoiceDraftsTest, TwoCountersDraftsStayApart) {
    gCounterCode = 1;
    open();
    customer("C1");
    key("PEN", "3");
    endWindow();

    gCounterCode = 2;
    open();
    EXPECT_EQ(w->grdItem->Rows(), 1) << "counter 1's draft is not counter 2's";
    customer("C1");
    key("OIL", "1");
    key("SOAP", "1");
    EXPECT_EQ(draftRows(2), 2);
    w->btnNew_Click();
    EXPECT_EQ(draftRows(2), 0) << "New discards the draft";
    EXPECT_EQ(draftRows(1), 1);
    endWindow();

    gCounterCode = 1;
    open();
    ASSERT_EQ(w->grdItem->Rows(), 2);
    EXPECT_EQ(cell(1, 1).toInt(), kPen);
}

} // namespace invoicetest
