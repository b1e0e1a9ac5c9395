// A serial-numbered item keyed in the invoice with godowns in use and no default godown: the operator
// picks the line's serials in the serial-number dialog, each serial is one unit of the lot and godown it
// names, and the save writes the serials after checking them again.
//
// PHONE 212, master price 900, bought at 50 from one supplier:
//   P1 1 Apr, 2 in godown 1 (serials A1, A2); P2 2 Apr, 1 in godown 2 (serial B1)
#include "InvoiceShop.h"

#include "core/Formatting.h"
#include "sales/common/SalesDocumentStore.h"
#include "sales/common/SerialStock.h"
#include "sales/common/frmSerialno.h"
#include "shell/frmSearch.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

namespace invoicetest {

using namespace Public_Dec;
namespace line = modInvoice::line;
namespace serials = quillora::serials;
using quillora::ui::Answer;

namespace {

constexpr int kPhone = 212;
constexpr int kSerialSupplier = 5000212;

} // namespace

class InvoiceSerialsTest : public InvoiceShop {
protected:
    void SetUp() override {
        InvoiceShop::SetUp();
        auto& d = db();
        for (int g : {1, 2}) {
            d.execute("INSERT INTO GODOWNMASTER (GodownCode, GodownID, GodownName, Branchcode) VALUES (?, ?, ?, 1)",
                      {g, QStringLiteral("G%1").arg(g), g == 1 ? "FRONT" : "BACK"});
            d.execute("INSERT INTO BRANCHGODOWNS (BranchCode, GodownCode, IsActive) VALUES (1, ?, 1)", {g});
        }
        d.execute("INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName) VALUES (?, 'ACME', 'ACME')",
                  {kSerialSupplier});
        d.execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode, SubQuantity, FormatDigits, SaleRate,"
                  " DealerSaleRate, MRPSaleRate, PurchaseRate, VATTaxCode, StockRequired, MasterPriceYN,"
                  " ItemBatchSerial) VALUES (?, 'PHONE', 'PHONE', 1, 1, 0, 900, 900, 900, 50, 21, 1, 1, 2)",
                  {kPhone});
        lot("P1", QDate(2025, 4, 1), 1, 2, {"A1", "A2"});
        lot("P2", QDate(2025, 4, 2), 2, 1, {"B1"});
        gPriceLookUpYN = true;
        gGodownYN = true;
        gDefaultGodownCode = 0;
    }
    void TearDown() override {
        gGodownYN = false;
        gintCallingScreen = 0;
        InvoiceShop::TearDown();
    }

    void lot(const char* no, QDate date, int godown, double quantity, std::initializer_list<const char*> serialNos) {
        auto& d = db();
        d.execute("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, Supplier, PurchaseType, BranchCode, FinYearCode)"
                  " VALUES (?, ?, ?, 1, 1, 1)",
                  {no, date, kSerialSupplier});
        d.execute("INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, ItemCode, BatchNo, ItemRate, SaleRate, MRPPrice,"
                  " DealerPrice, ItemType, SerialNo, BranchCode, FinYearCode)"
                  " VALUES (?, ?, ?, '', 50, 900, 900, 900, 1, 1, 1, 1)",
                  {no, date, kPhone});
        d.execute("INSERT INTO PURCHASEITEMSGODOWN (PurchaseNo, ItemCode, GodownCode, ItemQuantity, BatchNo, ItemRate,"
                  " FinYearCode, BranchCode, Supplier, ItemType) VALUES (?, ?, ?, ?, '', 50, 1, 1, ?, 1)",
                  {no, kPhone, godown, quantity, kSerialSupplier});
        for (const char* serial : serialNos)
            d.execute("INSERT INTO PURCHASEITEMSDETAILS (PurchaseNo, ItemCode, SerialNumber, GodownCode, PurchaseRate,"
                      " BranchCode, FinYearCode) VALUES (?, ?, ?, ?, 50, 1, 1)",
                      {no, kPhone, serial, godown});
    }

    // The operator keys PHONE and, in the serial-number dialog, takes `picks` (godown ID, serial).
    void keySerials(const QString& quantity, const std::vector<std::pair<const char*, const char*>>& picks) {
        scriptSerials(picks);
        key("PHONE", quantity);
    }
    // The next serial-number dialog: the operator takes `picks` and confirms.
    void scriptSerials(std::vector<std::pair<const char*, const char*>> picks) {
        prompts.onNextDialog([this, picks](QDialog& dialog) {
            auto& d = static_cast<frmSerialno&>(dialog);
            for (auto [godown, serial] : picks) {
                prompts.onNextDialog([godown](QDialog& s) {
                    auto& search = static_cast<frmSearch&>(s);
                    search.txtId->setText(godown);
                    search.txtID_KeyDown(Qt::Key_F2);
                    search.cmdOk_Click();
                    return s.result();
                });
                d.txtGodownID_KeyDown();
                for (int r = 1; r < d.grdSlNo->Rows(); ++r)
                    if (d.grdSlNo->TextMatrix(r, frmSerialno::ColSerial) == serial) {
                        d.grdSlNo->setRow(r);
                        d.grdSlNo_DblClick();
                    }
                d.cmdMultipGodownItemsAdd_Click();
            }
            d.cmdOK_Click();
            return dialog.result();
        });
    }

    // A cash invoice of C1 with number A300, PHONE 2: A2 from godown 1, B1 from godown 2.
    void keyInvoice() {
        open();
        w->cmbSalesType->setCurrentIndex(w->cmbSalesType->findData(quillora::sales::kCashSalesType));
        w->cmbSalesType_Click();
        w->mbooAutoBillEntry = false;
        w->txtSalesNo->setText("A300");
        customer("C1");
        keySerials("2", {{"G1", "A2"}, {"G2", "B1"}});
    }

    // Lot rows as "lot/godown:quantity@sale rate#group", godown rows as "lot/godown:quantity@rate#group",
    // serial rows as "serial/godown/lot@rate#tag".
    QString lotRows() const {
        QStringList out;
        for (int r = 1; r <= w->lvwDupItem->count(); ++r) {
            const auto* it = w->lvwDupItem->ListItems(r);
            out << QStringLiteral("%1/g%2:%3@%4#%5")
                       .arg(it->SubItems(2), it->SubItems(9), it->SubItems(4), it->SubItems(8), it->SubItems(5));
        }
        return out.join(' ');
    }
    QString godownRows() const {
        QStringList out;
        for (int r = 1; r <= w->lvwGodownItems->count(); ++r) {
            const auto* it = w->lvwGodownItems->ListItems(r);
            out << QStringLiteral("%1/g%2:%3@%4#%5")
                       .arg(it->SubItems(8), it->SubItems(2), it->SubItems(3), it->SubItems(5), it->SubItems(7));
        }
        return out.join(' ');
    }
    QString serialRows() const {
        QStringList out;
        for (int r = 1; r <= w->lvwItemDetails->count(); ++r) {
            const auto* it = w->lvwItemDetails->ListItems(r);
            out << QStringLiteral("%1/g%2/%3@%4#%5")
                       .arg(it->SubItems(serials::SerialNumber), it->SubItems(serials::GodownCode),
                            it->SubItems(serials::PurchaseNo), it->SubItems(serials::LineRate), it->Tag());
        }
        return out.join(' ');
    }
    QString stored(const QString& sql) {
        auto rs = db().query(sql);
        QStringList out;
        for (; !rs.eof(); rs.moveNext()) {
            QStringList cells;
            for (int c = 0; c < rs.fieldCount(); ++c)
                cells << rs.getString(c);
            out << cells.join('/');
        }
        return out.join(' ');
    }
};

TEST_F(InvoiceSerialsTest, TwoSerialsInTwoGodownsAreOneLineOverTheirOwnLotsAndAreSaved) {
    keyInvoice();
    ASSERT_EQ(w->grdItem->Rows(), 2) << prompts.messages.size();
    EXPECT_EQ(cell(1, line::Quantity), "2");
    EXPECT_EQ(cell(1, line::Rate), "900.00");
    const QString group = cell(1, line::MultiGroupCode);
    // Each serial is one unit of the lot it was bought in, in its own godown: A2 is of P1 in godown 1,
    // B1 of P2 in godown 2 (the older lot P1 would otherwise have given both units).
    EXPECT_EQ(lotRows().toStdString(), QStringLiteral("P1/g1:1@900#%1 P2/g2:1@900#%1").arg(group).toStdString());
    EXPECT_EQ(godownRows().toStdString(), QStringLiteral("P1/g1:1@900#%1 P2/g2:1@900#%1").arg(group).toStdString());
    EXPECT_EQ(serialRows().toStdString(), QStringLiteral("A2/g1/P1@900#%1 B1/g2/P2@900#%1").arg(group).toStdString());

    prompts.answerNext(Answer::No);
    ASSERT_TRUE(w->btnSave_Click());
    EXPECT_EQ(stored("SELECT SerialNumber, GodownCode, ItemRate, PurchaseNo, PurchaseRate FROM SALESITEMSDETAILS"
                     " WHERE SalesNo = 'A300' ORDER BY SerialNumber"),
              "A2/1/900/P1/50 B1/2/900/P2/50");
    EXPECT_EQ(stored("SELECT PurchaseNo, GodownCode, ItemQuantity FROM SALESITEMSGODOWN WHERE SalesNo = 'A300'"
                     " ORDER BY PurchaseNo"),
              "P1/1/1 P2/2/1");
    EXPECT_EQ(stored("SELECT SUM(ItemQuantity) FROM SALESITEMS WHERE SalesNo = 'A300' AND ItemCode = 212"), "2");
}

TEST_F(InvoiceSerialsTest, ASerialSoldMeanwhileRefusesTheSaveAndLosesNothing) {
    keyInvoice();
    ASSERT_EQ(w->grdItem->Rows(), 2);
    // Another counter sells B1 while this bill is on screen.
    db().execute("INSERT INTO SALESITEMSDETAILS (SalesNo, ItemCode, SerialNumber, GodownCode, ItemRate, PurchaseNo,"
                 " PurchaseRate, PurchaseFinYearCode, BranchCode, FinYearCode)"
                 " VALUES ('S9', 212, 'B1', 2, 900, 'P2', 50, 1, 1, 1)");
    prompts.messages.clear();
    EXPECT_FALSE(w->btnSave_Click());
    ASSERT_FALSE(prompts.messages.isEmpty());
    EXPECT_EQ(prompts.messages.first().text, "Serial No B1 is no longer in stock");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SALES WHERE SalesNo = 'A300'"), "0");
    EXPECT_EQ(stored("SELECT COUNT(*) FROM SALESITEMSDETAILS WHERE SalesNo = 'A300'"), "0");
    EXPECT_EQ(w->grdItem->Rows(), 2) << "the keyed bill stays on screen";
    EXPECT_EQ(w->lvwItemDetails->count(), 2);
}

TEST_F(InvoiceSerialsTest, RemovingTheLineTakesItsSerialsAndACancelledDialogAddsNothing) {
    open();
    customer("C1");
    keySerials("2", {{"G1", "A1"}, {"G2", "B1"}});
    ASSERT_EQ(w->grdItem->Rows(), 2);
    takeBack(1);
    prompts.answerNext(Answer::Yes);
    w->btnItemRemove_Click();
    EXPECT_EQ(w->grdItem->Rows(), 1);
    EXPECT_EQ(serialRows(), "");
    EXPECT_EQ(lotRows(), "");
    EXPECT_EQ(godownRows(), "");

    prompts.onNextDialog([](QDialog& d) {
        static_cast<frmSerialno&>(d).cmdCancel_Click();
        return d.result();
    });
    key("PHONE", "1");
    EXPECT_EQ(w->grdItem->Rows(), 1);
    EXPECT_EQ(lotRows(), "");
    EXPECT_EQ(w->lvwItemDetails->count(), 0);
    EXPECT_EQ(w->txtItemRefNo->text(), "") << "the strip is cleared";
    keySerials("1", {{"G2", "B1"}});
    EXPECT_EQ(serialRows().toStdString(), QStringLiteral("B1/g2/P2@900#%1").arg(cell(1, line::MultiGroupCode)).toStdString());
}

TEST_F(InvoiceSerialsTest, AChangedLineTakesOnlyItsOwnNewSerials) {
    open();
    customer("C1");
    keySerials("2", {{"G1", "A2"}, {"G2", "B1"}});
    ASSERT_EQ(w->grdItem->Rows(), 2);
    const QString group = cell(1, line::MultiGroupCode);
    takeBack(1);
    w->txtItemQuantity->setText("1");
    w->txtItemQuantity_LostFocus();
    // In godown 2 the dialog shows the line's serials marked; the operator unmarks A2 and keeps B1.
    scriptSerials({{"G2", "A2"}});
    w->btnItemAdd_Click();
    ASSERT_EQ(w->grdItem->Rows(), 2);
    EXPECT_EQ(cell(1, line::Quantity), "1");
    EXPECT_EQ(serialRows().toStdString(), QStringLiteral("B1/g2/P2@900#%1").arg(group).toStdString());
    EXPECT_EQ(lotRows().toStdString(), QStringLiteral("P2/g2:1@900#%1").arg(group).toStdString());
    EXPECT_EQ(godownRows().toStdString(), QStringLiteral("P2/g2:1@900#%1").arg(group).toStdString());
}

// Before a save each serial-numbered line is checked against its own serials (those tagged with its group),
// not against every serial of its item and rate: a line of 2 holding one serial of its own and one tagged
// with a group no longer on the bill is refused, and two lines at one rate, each with its own serial, go.
TEST_F(InvoiceSerialsTest, TheSaveChecksEachSerialLineAgainstItsOwnSerials) {
    open();
    w->txtSalesNo->setText("A301");
    customer("C1");
    const auto addLine = [&](const char* quantity, int group) {
        const int r = w->grdItem->Rows();
        w->grdItem->setRows(r + 1);
        w->grdItem->setTextMatrix(r, line::ItemCode, QString::number(kPhone));
        w->grdItem->setTextMatrix(r, line::ItemName, "PHONE");
        w->grdItem->setTextMatrix(r, line::Quantity, quantity);
        w->grdItem->setTextMatrix(r, line::Rate, "900.00");
        w->grdItem->setTextMatrix(r, line::MultiGroupCode, QString::number(group));
    };
    const auto addSerial = [&](const char* serial, const char* tag) {
        auto* it = w->lvwItemDetails->addListItem(QString::number(w->lvwItemDetails->count() + 1));
        it->setSubItems(serials::ItemCode, QString::number(kPhone));
        it->setSubItems(serials::SerialNumber, serial);
        it->setSubItems(serials::LineRate, "900");
        it->setTag(tag);
    };
    const struct {
        const char* name;
        std::function<void()> fill;
        const char* told; // what the operator is told; nothing when the bill may be saved
    } cases[] = {
        {"a line of 2 with one serial of its own and one of a group no longer on the bill",
         [&] { addLine("2", 1), addSerial("A1", "1"), addSerial("A2", "7"); }, " Serial Items Quantity Not Matched "},
        {"two lines at one rate, each with its own serial",
         [&] { addLine("1", 1), addLine("1", 2), addSerial("A1", "1"), addSerial("A2", "2"); }, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->Grid_Align();
        w->lvwItemDetails->Clear();
        c.fill();
        w->lblItemTotalValue->setText("1800.00");
        w->lblNetAmount->setText("1800.00");
        prompts.messages.clear();
        EXPECT_EQ(w->Data_Check(), *c.told != 0);
        QStringList told;
        for (const auto& m : prompts.messages)
            told << m.text;
        EXPECT_EQ(told.join('|').toStdString(), c.told);
    }
}

TEST_F(InvoiceSerialsTest, ASerialWhoseLotIsNotInItsGodownAddsNoLine) {
    // C1 was bought on P1 but is kept in godown 2, where P1 has no stock row.
    db().execute("INSERT INTO PURCHASEITEMSDETAILS (PurchaseNo, ItemCode, SerialNumber, GodownCode, PurchaseRate,"
                 " BranchCode, FinYearCode) VALUES ('P1', 212, 'C1', 2, 50, 1, 1)");
    open();
    customer("C1");
    keySerials("1", {{"G2", "C1"}});
    ASSERT_FALSE(prompts.messages.isEmpty());
    EXPECT_EQ(prompts.messages.last().text, "Serial No C1 : its purchase is not found in this godown");
    EXPECT_EQ(w->grdItem->Rows(), 1);
    EXPECT_EQ(serialRows(), "") << "the line's serials go with it";
    EXPECT_EQ(lotRows(), "");
    EXPECT_EQ(godownRows(), "");
}

} // namespace invoicetest
