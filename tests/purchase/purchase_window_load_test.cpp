// The purchase window's saved bills: printed and previewed with their rights from the number box,
// opened by their number into the window so that saving them again rewrites the same rows, and
// deleted after the operator's yes.
#include "PurchaseShop.h"

#include "core/modReportDeclaration.h"
#include "shell/frmSearch.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

namespace purchasetest {

using namespace Public_Dec;

class PurchaseWindowLoadTest : public PurchaseShop {
protected:
    void SetUp() override {
        PurchaseShop::SetUp();
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath("purchase.pdf");
        m_config = qgetenv("QUILLORA_CONFIG");
        const QString ini = dir.filePath("quillora.ini");
        QSettings(ini, QSettings::IniFormat).setValue("Printer/PdfFile", pdf);
        qputenv("QUILLORA_CONFIG", ini.toUtf8());
        db().execute("UPDATE CODINGTRANS SET Purchase = 40 WHERE BranchCode = 1 AND FinYearCode = 1");
    }
    void TearDown() override {
        if (m_config.isNull())
            qunsetenv("QUILLORA_CONFIG");
        else
            qputenv("QUILLORA_CONFIG", m_config);
        modReportDeclaration::gReport.reset();
        PurchaseShop::TearDown();
    }
    bool takePrinted() {
        QFile f(pdf);
        if (!f.open(QIODevice::ReadOnly))
            return false;
        const bool isPdf = f.read(5).startsWith("%PDF");
        f.close();
        f.remove();
        return isPdf;
    }
    // A clerk (user 7) holding on the window only the rights given.
    void signInClerk(const QString& rights) {
        gUserCode = 7;
        db().execute(QStringLiteral("INSERT INTO FORMRIGHTS (UserCode, FormCode, DataFormName, %1) VALUES (7, 1,"
                                    " 'frmPurchase', 1)")
                         .arg(rights));
    }

    // Every stored row of bill 41 (save stamps and row ids left out), sorted, table by table.
    QStringList billRows() {
        QStringList rows;
        for (const char* table : {"PURCHASE", "PURCHASEITEMS", "PURCHASEITEMSGODOWN", "PURCHASEITEMSDETAILS",
                                  "PURCHASETAXITEMS"}) {
            QStringList found;
            for (auto rs = db().query(QStringLiteral("SELECT * FROM %1 WHERE PurchaseNo = '41'").arg(table)); !rs.eof();
                 rs.moveNext()) {
                QStringList fields;
                for (int f = 0; f < rs.fieldCount(); ++f)
                    if (rs.fieldName(f).compare("Id", Qt::CaseInsensitive) != 0 &&
                        !rs.fieldName(f).contains("DateTime", Qt::CaseInsensitive) &&
                        !rs.fieldName(f).startsWith("Modified", Qt::CaseInsensitive))
                        fields << rs.fieldName(f) + "=" + rs.getString(f);
                found << QString(table) + ": " + fields.join(' ');
            }
            found.sort();
            rows << found;
        }
        QStringList voucher;
        for (auto rs = db().query("SELECT DebitCode, CreditCode, DebitAmount, CreditAmount, VoucherMode, ActualNo"
                                  " FROM ACCOUNTENTRY WHERE VoucherNumber = '41' AND VoucherType = 4");
             !rs.eof(); rs.moveNext())
            voucher << QStringLiteral("voucher %1 %2 %3 %4 %5 %6")
                           .arg(rs.getInt(0))
                           .arg(rs.getInt(1))
                           .arg(rs.getDouble(2))
                           .arg(rs.getDouble(3))
                           .arg(rs.getInt(4))
                           .arg(rs.getInt(5));
        voucher.sort();
        return rows + voucher;
    }
    // SOAP 2.06 split over G1 and G2, SYRUP of batch B7, PHONE with two serials in G2: bill 41.
    void saveThreeLines() {
        gGodownYN = true;
        gDefaultGodownCode = 0;
        open();
        supplier("S1");
        w->txtSupplierInvoiceNo->setText("inv-77");
        splitNext("1", "1.06");
        key("SOAP", "2.06");
        splitNext("3", "1");
        key("SYRUP", "4", {}, "B7", QDate(gWorkingDate.year() + 1, 3, 10));
        serialsNext({"PH-1", "PH-2"});
        key("PHONE", "2");
        prompts.answerNext(quillora::ui::Answer::No); // "Want To Print"
        w->keyPreview(Qt::Key_F10, Qt::NoModifier, {});
        ASSERT_EQ(w->txtPurchaseNo->text(), "42") << "bill 41 saved";
    }
    void openBill(const QString& number) {
        w->txtPurchaseNo->setText(number);
        w->txtPurchaseNo_LostFocus();
    }

    QTemporaryDir dir;
    QString pdf;
    QByteArray m_config;
};

TEST_F(PurchaseWindowLoadTest, ASavedBillPrintsIntoThePdfFileWithTheRightsOfPrintAndPreview) {
    open();
    supplier("S1");
    key("PEN", "3");
    prompts.answerNext(quillora::ui::Answer::Yes); // "Want To Print"
    w->keyPreview(Qt::Key_F10, Qt::NoModifier, {});
    ASSERT_GE(prompts.messages.size(), 2);
    ASSERT_EQ(prompts.messages[prompts.messages.size() - 2].text, "New Purchase Details Added Successfully");
    EXPECT_TRUE(takePrinted()) << "Yes to the save's question prints the bill just saved";
    ASSERT_TRUE(modReportDeclaration::gReport);
    EXPECT_EQ(modReportDeclaration::gReport->parameter("@PurchaseNo").toString(), "41");
    EXPECT_TRUE(modReportDeclaration::gReport->html().contains("No: 41"));

    // The print button prints the number in the box; the preview shows it and prints nothing.
    w->txtPurchaseNo->setText("41");
    w->btnPrint->click();
    EXPECT_TRUE(takePrinted());
    QString shown;
    prompts.onNextDialog([&](QDialog& d) {
        if (auto* viewer = qobject_cast<frmReportViewer*>(&d))
            shown = viewer->report()->html();
        return int(QDialog::Accepted);
    });
    w->cmdPreview->click();
    EXPECT_TRUE(shown.contains("No: 41"));
    EXPECT_FALSE(takePrinted());

    // A blank box: told, and the focus goes to it.
    w->txtPurchaseNo->setText(" ");
    w->btnPrint->click();
    EXPECT_EQ(prompts.messages.last().text, "Select PurchaseNo");
    EXPECT_FALSE(takePrinted());

    // A clerk who may preview but not print.
    signInClerk("DataPreview");
    w->txtPurchaseNo->setText("41");
    const auto dialogs = prompts.dialogs.size();
    w->btnPrint->click();
    EXPECT_EQ(prompts.messages.last().text, "Access Deneid For Print");
    EXPECT_FALSE(takePrinted());
    prompts.onNextDialog([](QDialog&) { return int(QDialog::Accepted); });
    w->cmdPreview->click();
    EXPECT_EQ(prompts.dialogs.size(), dialogs + 1) << "the preview is allowed";
}

TEST_F(PurchaseWindowLoadTest, ASavedBillOpensByItsNumberAndSavesBackToTheSameRows) {
    saveThreeLines();
    const QStringList stored = billRows();
    ASSERT_GT(stored.size(), 8);

    // A number with no bill leaves the window on its new bill.
    openBill("77");
    EXPECT_EQ(w->mstrEntryMode, "A");
    EXPECT_EQ(w->lvwItem->count(), 0);

    // F2 in the number box: the bill picked in the search opens.
    prompts.onNextDialog([](QDialog& dialog) {
        auto& search = static_cast<frmSearch&>(dialog);
        search.txtId->setText("41");
        search.txtID_KeyDown(Qt::Key_F2);
        search.cmdOk_Click();
        return dialog.result();
    });
    w->txtPurchaseNo->setFocus();
    w->keyPreview(Qt::Key_F2, Qt::NoModifier, {});
    EXPECT_EQ(w->txtPurchaseNo->text(), "41");
    EXPECT_EQ(w->mstrEntryMode, "C");
    EXPECT_EQ(w->Tag, "1");
    EXPECT_EQ(w->btnSave->text(), "&Update");
    EXPECT_TRUE(w->btnDelete->isEnabled());
    EXPECT_EQ(w->txtSuppRefName->text(), "S1");
    EXPECT_EQ(w->txtSupplierInvoiceNo->text(), "INV-77");
    ASSERT_EQ(w->lvwItem->count(), 3);
    EXPECT_EQ((QStringList{cell(1, frmPurchase::colItemId), cell(1, frmPurchase::colQuantity),
                           cell(1, frmPurchase::colDBQty), cell(2, frmPurchase::colBatch),
                           cell(3, frmPurchase::colRate)}),
              (QStringList{"SOAP", "2.06", "2.06", "B7", "1000.00"}));
    EXPECT_EQ(godownRows().size(), 5);
    EXPECT_EQ(w->lvwItemDetails->count(), 2);
    EXPECT_EQ(w->lblTotalNetAmount->text(), "2549.76");
    EXPECT_EQ(taxRow(31).toStdString(), "115.00");

    // Saved again unchanged: the same rows, the same voucher.
    prompts.answerNext(quillora::ui::Answer::No); // "Want To Print"
    w->keyPreview(Qt::Key_F10, Qt::NoModifier, {});
    ASSERT_EQ(prompts.messages[prompts.messages.size() - 2].text, "Given Purchase Details Are Updated Successfully");
    EXPECT_EQ(billRows().join('\n').toStdString(), stored.join('\n').toStdString());
}

TEST_F(PurchaseWindowLoadTest, DeletingTheOpenBillAsksFirstAndNeedsTheDeleteRight) {
    saveThreeLines();
    openBill("41");
    const QStringList stored = billRows();

    prompts.answerNext(quillora::ui::Answer::No);
    w->btnDelete->click();
    EXPECT_EQ(prompts.messages.last().text, "Are U Sure Want To Remove This Purchase No.!!");
    EXPECT_EQ(billRows(), stored) << "No keeps the bill";
    EXPECT_EQ(w->mstrEntryMode, "C");

    signInClerk("DataSave");
    w->btnDelete->click();
    EXPECT_EQ(prompts.messages.last().text, "Access Denied ");
    EXPECT_EQ(billRows(), stored);

    gUserCode = 1;
    prompts.answerNext(quillora::ui::Answer::Yes);
    w->btnDelete->click();
    EXPECT_EQ(prompts.messages.last().text, "Given Purchase Number Is Deleted Successfully");
    EXPECT_EQ(billRows(), QStringList{});
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM DELETEDPURCHASE WHERE PurchaseNo = '41'").toInt(), 1);
    EXPECT_EQ(w->mstrEntryMode, "A") << "the window starts a new bill";
    EXPECT_EQ(w->lvwItem->count(), 0);
    EXPECT_FALSE(w->btnDelete->isEnabled());
}

} // namespace purchasetest
