// The invoice window's save command on the shop of InvoiceShop.h: a cash
// invoice keyed and saved through the window, and a refused save that leaves
// the keyed bill on screen.
#include "InvoiceShop.h"

#include "core/Formatting.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/SalesDocumentStore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

namespace invoicetest {

using namespace Public_Dec;
using quillora::ui::Answer;
using quillora::ui::Icon;

class InvoiceSaveTest : public InvoiceShop {
protected:
    // A cash invoice of C1: PEN 3, RICE 2.5 (two bags and five kg) and SOAP 4,
    // which earns FREEBIE 2.
    void keyCashInvoice(const QString& number) {
        open();
        w->cmbSalesType->setCurrentIndex(w->cmbSalesType->findData(quillora::sales::kCashSalesType));
        w->cmbSalesType_Click();
        w->mbooAutoBillEntry = false;
        w->txtSalesNo->setText(number);
        customer("C1");
        key("PEN", "3");
        key("RICE", "2.5");
        key("SOAP", "4");
        ASSERT_EQ(w->grdItem->Rows(), 5);
    }
    int count(const QString& sql, const quillora::db::Params& params = {}) { return db().scalar(sql, params).toInt(); }
    QStringList messages() const {
        QStringList texts;
        for (const auto& m : prompts.messages)
            texts << m.text;
        return texts;
    }
};

TEST_F(InvoiceSaveTest, ACashInvoiceKeyedInTheWindowIsSavedWhole) {
    db().execute("UPDATE CODINGTRANS SET SalesReceiptNumberPrefix = 'CR', "
                 "SalesReceiptNumber = 0"
                 " WHERE BranchCode = 1 AND FinYearCode = 1");
    keyCashInvoice(QStringLiteral("A100"));
    const double net = quillora::leadingNumber(w->lblNetAmount->text());
    ASSERT_GT(net, 0);
    const QString vat = taxRow(21);
    prompts.answerNext(Answer::No);
    EXPECT_TRUE(w->btnSave_Click());
    EXPECT_EQ(messages().join('|'), " Saved Successfully |Want to Print");
    EXPECT_EQ(w->grdItem->Rows(), 1) << "the window is ready for the next invoice";
    EXPECT_EQ(w->Tag, "0");

    EXPECT_DOUBLE_EQ(db().scalar("SELECT NetAmount FROM SALES WHERE SalesNo = "
                                 "'A100' AND BranchCode = 1"
                                 " AND FinYearCode = 1")
                         .toDouble(),
                     net);
    // Three lines of their own (no lots: the items are not kept in stock) and the
    // free item.
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = 'A100' AND "
                    "SerialNo < 10000"),
              3);
    EXPECT_EQ(count("SELECT BaseItemCode FROM SALESITEMS WHERE SalesNo = 'A100' "
                    "AND SerialNo = 10000"),
              kSoap);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT ItemQuantity FROM SALESITEMS WHERE "
                                 "SalesNo = 'A100' AND ItemCode = ?",
                                 {kRice})
                         .toDouble(),
                     25)
        << "kilograms";
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(DebitAmount) - SUM(CreditAmount) "
                                 "FROM ACCOUNTENTRY WHERE"
                                 " VoucherNumber = 'A100' AND VoucherType = 5")
                         .toDouble(),
                     0);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT DebitAmount FROM ACCOUNTENTRY WHERE "
                                 "VoucherNumber = 'CR1' AND VoucherType = ?"
                                 " AND DebitCode = 1 AND CreditCode = 0",
                                 {quillora::sales::kCashSaleReceiptVoucher})
                         .toDouble(),
                     net);
    EXPECT_EQ(db().scalar("SELECT TaxValue FROM SALESTAXITEMS WHERE SalesNo = "
                          "'A100' AND TaxCode = 21")
                  .toDouble(),
              vat.toDouble());
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << prompts.unexpected.join('\n').toStdString();
}

TEST_F(InvoiceSaveTest, ARefusedSaveLeavesTheKeyedBillOnScreen) {
    db().execute("INSERT INTO SALES (SalesNo, SalesDate, BranchCode, "
                 "FinYearCode) VALUES ('A100', '2025-05-01', 1, 1)");
    keyCashInvoice(QStringLiteral("A100"));
    EXPECT_FALSE(w->btnSave_Click());
    ASSERT_EQ(prompts.messages.size(), 1) << "no print question after a failed save";
    EXPECT_EQ(prompts.messages.last().text, " This Sales No Already Exist");
    EXPECT_EQ(prompts.messages.last().icon, Icon::Critical);
    EXPECT_EQ(w->grdItem->Rows(), 5);
    EXPECT_EQ(w->txtCustRefName->text(), "C1");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = 'A100'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRY"), 0);

    // The operator keys a free number and saves again: nothing was lost.
    w->txtSalesNo->setText(QStringLiteral("A101"));
    prompts.answerNext(Answer::No);
    EXPECT_TRUE(w->btnSave_Click());
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = 'A101'"), 4);
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << prompts.unexpected.join('\n').toStdString();
}

TEST_F(InvoiceSaveTest, DeleteAsksFirstAndRemovesTheWholeInvoice) {
    keyCashInvoice(QStringLiteral("A100"));
    prompts.answerNext(Answer::No);
    ASSERT_TRUE(w->btnSave_Click());
    prompts.messages.clear();
    w->txtSalesNo->setText(QStringLiteral("A100"));
    prompts.answerNext(Answer::No);
    w->btnRemove_Click();
    EXPECT_EQ(messages().join('|'), "Are You Wish To Delete This Sales Informations ? ...| Delete Ignored ");
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESITEMS WHERE SalesNo = 'A100'"), 4);

    prompts.messages.clear();
    prompts.answerNext(Answer::Yes);
    w->btnRemove_Click();
    EXPECT_EQ(messages().join('|'), "Are You Wish To Delete This Sales Informations ? ...| Deleted Successfully ");
    for (const char* table : {"SALES", "SALESITEMS", "SALESTAXITEMS"})
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE SalesNo = 'A100'").arg(QLatin1String(table))), 0)
            << table;
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACCOUNTENTRY"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM DELETEDSALES WHERE SalesNo = 'A100'"), 1);
    EXPECT_TRUE(prompts.unexpected.isEmpty()) << prompts.unexpected.join('\n').toStdString();
}

// The refusals of the command, each before anything is written; the clerk has the delete right but not the
// save right.
TEST_F(InvoiceSaveTest, TheCommandRefusesWhatCannotBeSaved) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString message;
    };
    const QList<Case> cases{
        {"no line", [&] { open(); }, "Atleast One Item Required For Save"},
        {"branch transfer without a branch",
         [&] {
             keyCashInvoice(QStringLiteral("A100"));
             w->cmbSalesEntryType->setCurrentIndex(3);
             w->cmbBranchName->setCurrentIndex(0);
         },
         "Transfer Branch Is Required For BranchTransfer Entry"},
        {"no save right",
         [&] {
             keyCashInvoice(QStringLiteral("A100"));
             signInClerk(1, 1);
             db().execute("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName, DataAccess, DataSave,"
                          " DataDelete) VALUES (7, 1, 'frmSales', 1, 0, 1)");
         },
         " Access Denied "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        prompts.messages.clear();
        EXPECT_FALSE(w->btnSave_Click());
        EXPECT_EQ(messages().join('|'), c.message);
        EXPECT_EQ(count("SELECT COUNT(*) FROM SALES WHERE SalesNo = 'A100'"), 0);
        quillora::ui::WindowRegistry::forget(w);
        delete w.data();
    }
}

} // namespace invoicetest
