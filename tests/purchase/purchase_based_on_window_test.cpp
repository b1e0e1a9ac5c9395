// A purchase based on a purchase order or on a branch transfer, keyed in the window: F2 in the
// based-on number box looks the order or transfer up, the pick list ticks its lines and the lines
// come into the bill. The orders of the shop, worked out by hand:
//   PO1 of S1 (VAT category PAS): 10 pens at 10.00, of which an earlier bill took 4: 6 to come;
//       2 boxes of soap (24 pieces) at 120.00 a box, rate with VAT 126.00; a 2 % cash discount
//   PO2 of S2: 5 pens, all cancelled: nothing to come
//   PO3 of S2: 5 pens at 10.00, nothing taken yet
// Branch 2 sent this branch transfer T9: 5 pens at 10.00.
#include "PurchaseShop.h"

#include "purchase/PurchaseBasedOn.h"
#include "sales/common/frmItemReturnList.h"
#include "shell/frmSearch.h"
#include "support/AtOnce.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <mutex>

namespace purchasetest {

using namespace Public_Dec;
namespace pstore = quillora::purchase;

class PurchaseBasedOnWindowTest : public PurchaseShop {
protected:
    void SetUp() override {
        PurchaseShop::SetUp();
        gGodownYN = true;
        db().execute("UPDATE CODINGTRANS SET Purchase = 40, PurchaseBranchTransferNumber = 0,"
                     " PurchaseBranchTransferNumberPrefix = 'BT' WHERE BranchCode = 1 AND FinYearCode = 1");
        db().execute("INSERT INTO POMASTER (PONumber, Supplier, VATCategoryCode, SortPONumber, FinYearCode,"
                     " BranchCode) VALUES ('PO1', ?, 54, 1, 1, 1), ('PO2', ?, 0, 2, 1, 1), ('PO3', ?, 0, 3, 1, 1)",
                     {kS1, kS2, kS2});
        db().execute("INSERT INTO POITEMS (PONumber, ItemCode, ItemQuantity, ItemCancelledQuantity, ItemRate, SaleRate,"
                     " TaxPercentage, TaxCode, ItemRateBeforeTax, SerialNo, FinYearCode, BranchCode) VALUES"
                     " ('PO1', 301, 10, 0, 10, 15, 5, 31, 10.5, 1, 1, 1),"
                     " ('PO1', 302, 24, 0, 120, 150, 5, 31, 126, 2, 1, 1),"
                     " ('PO2', 301, 5, 5, 10, 15, 5, 31, 10.5, 1, 1, 1),"
                     " ('PO3', 301, 5, 0, 10, 15, 5, 31, 10.5, 1, 1, 1)");
        db().execute("INSERT INTO POTAXITEMS (PONumber, TaxCode, TaxPercentage, TaxValue, BranchCode, FinYearCode)"
                     " VALUES ('PO1', 36, 2, 6.8, 1, 1)");
        // The earlier bill of PO1: 4 pens.
        pstore::PurchaseDocument d;
        d.header.PurchaseDate = gWorkingDate;
        d.header.Supplier = kS1;
        d.header.PONumber = d.header.PurchaseBasedOnNumber = QStringLiteral("PO1");
        d.header.PurchaseBasedOn = pstore::kBasedOnPO;
        d.header.POFinYearCode = 1;
        pstore::PurchaseLine pen;
        pen.line = 1;
        pen.ItemCode = kPen;
        pen.ItemQuantity = pen.ItemFormatQuantity = 4;
        pen.ItemRate = 10;
        pen.ItemValue = d.header.TotalPrice = d.header.NetAmount = 40;
        d.lines << pen;
        d.godownRows << pstore::PurchaseGodownRow{1, 1, 4};
        const pstore::PurchaseOutcome out = pstore::Save_PurchaseDocument(db(), d, QStringLiteral("frmPurchase"));
        ASSERT_TRUE(out.saved) << out.message.toStdString() << out.failure.toStdString();
    }

    // F2 in the based-on number box, with the look-up played by `pick` and the pick list, when one is
    // expected, by `tick`, which returns how it is closed.
    void pressF2(std::function<void(frmSearch&)> pick, std::function<int(frmItemReturnList&)> tick = {}) {
        prompts.onNextDialog([pick](QDialog& d) {
            pick(static_cast<frmSearch&>(d));
            return d.result();
        });
        if (tick)
            prompts.onNextDialog([tick](QDialog& d) { return tick(static_cast<frmItemReturnList&>(d)); });
        w->txtPurchaseBasedOnNumber->setFocus();
        w->keyPreview(Qt::Key_F2, Qt::NoModifier, {});
    }
    // What the look-up lists (the ID column), and the number picked in it.
    static QStringList listed(frmSearch& search) {
        search.txtId->clear();
        search.txtID_KeyDown(Qt::Key_F2);
        QStringList ids;
        for (int r = 0; r < search.grdSearch->Rows(); ++r)
            ids << search.grdSearch->TextMatrix(r, 1).trimmed();
        ids.sort();
        return ids;
    }
    static void choose(frmSearch& search, const QString& number) {
        search.txtId->setText(number);
        search.txtID_KeyDown(Qt::Key_F2);
        search.cmdOk_Click();
    }
    static int tickAll(frmItemReturnList& list) {
        list.cmdSelectAll->click();
        list.btnOk->click();
        return QDialog::Accepted;
    }
    // The line list, a row "item/quantity/rate/value" each, rows apart by blanks.
    std::string lines() const {
        QStringList rows;
        for (int r = 1; r <= w->lvwItem->count(); ++r)
            rows << QStringList{cell(r, frmPurchase::colItemId), cell(r, frmPurchase::colQuantity),
                                cell(r, frmPurchase::colRate), cell(r, frmPurchase::colValue)}
                        .join('/');
        return rows.join(' ').toStdString();
    }
    std::string godowns() const { return godownRows().join(' ').toStdString(); }
    // Branch 2 sends T9 to this branch.
    void sendT9() {
        db().execute("INSERT INTO BRANCHMASTER (BranchCode, BranchID, BranchName) VALUES (2, 'EAST', 'East Branch')");
        db().execute("INSERT INTO CUSTOMER (CustCode, CustRefName, CustName) VALUES (5000201, 'EAST', 'EAST BRANCH')");
        db().execute("INSERT INTO SALES (SalesNo, SalesDate, Customer, SalesEntryType, TransferToBranchCode,"
                     " SortSalesNo, BranchCode, FinYearCode) VALUES ('T9', ?, 5000201, 4, 1, 9, 2, 1)",
                     {gWorkingDate});
        db().execute("INSERT INTO SALESITEMS (SalesNo, SalesDate, ItemCode, ItemQuantity, ItemRate, TaxCode, SerialNo,"
                     " ItemType, PurchaseNo, BranchCode, FinYearCode) VALUES ('T9', ?, 301, 5, 10, 31, 1, 1, 'A', 2, 1)",
                     {gWorkingDate});
    }
    void saveWithoutPrinting() {
        prompts.answerNext(quillora::ui::Answer::No); // "Want To Print"
        w->keyPreview(Qt::Key_F10, Qt::NoModifier, {});
        ASSERT_GE(prompts.messages.size(), 2);
        ASSERT_EQ(prompts.messages[prompts.messages.size() - 2].text, "New Purchase Details Added Successfully");
    }
};

// Without a supplier every order with goods to come is offered; with one chosen, only its own. A
// first pull of PO1's pens brings S1 with them; a line of soap is keyed; a second pull of the whole
// order replaces both lines, their godown rows and their tax:
//   pens 6 x 10.00 = 60.00, VAT 3.00; soap 2 boxes x 120.00 = 240.00, VAT 24 x 126 / 12 - 240 = 12.00
//   lines 300.00; the order's cash discount 2 % 6.00; 294.00; carriage 1 % 2.94; VAT 15.00; total 311.94
// Saved, the order has nothing left to come and is no longer offered.
TEST_F(PurchaseBasedOnWindowTest, AnOrdersOutstandingLinesReplaceTheBillsAndTheSavedBillReceivesThem) {
    open();
    w->cmbPurchaseBasedOn->setCurrentIndex(1);
    pressF2([](frmSearch& search) {
        EXPECT_EQ(listed(search), (QStringList{"PO1", "PO3"}));
        search.cmdCancel_Click();
    });
    EXPECT_EQ(w->txtPurchaseBasedOnNumber->text(), "");
    EXPECT_EQ(w->lvwItem->count(), 0);

    pressF2([](frmSearch& search) { choose(search, "PO1"); },
            [](frmItemReturnList& list) {
                list.lvwItems->ListItems(1)->setChecked(true);
                list.btnOk->click();
                return int(QDialog::Accepted);
            });
    EXPECT_EQ(lines(), "PEN/6/10.00/60.00");
    EXPECT_EQ(w->txtSuppRefName->text(), "S1");
    EXPECT_EQ(w->txtSupplier->text(), "S1 TRADERS");
    EXPECT_EQ(w->txtVATCategoryID->text(), "PAS");
    EXPECT_EQ(w->txtCreditDays->text(), "30");
    EXPECT_EQ(w->mlngPOFinYearCode, 1);

    key("SOAP", "1");
    ASSERT_EQ(w->lvwItem->count(), 2);
    EXPECT_EQ(taxRow(31).toStdString(), "9.00");
    // A number typed is not looked up.
    w->txtPurchaseBasedOnNumber->setText("PO3");
    w->txtPurchaseBasedOnNumber->setFocus();
    w->keyPreview(Qt::Key_Return, Qt::NoModifier, {});
    EXPECT_EQ(w->lvwItem->count(), 2);

    pressF2(
        [](frmSearch& search) {
            EXPECT_EQ(listed(search), (QStringList{"PO1"})) << "S1's orders alone";
            choose(search, "PO1");
        },
        [](frmItemReturnList& list) {
            EXPECT_EQ(list.lvwItems->count(), 2);
            EXPECT_EQ(list.lvwItems->ListItems(1)->SubItems(9), "6") << "the pens' balance";
            EXPECT_EQ(list.lvwItems->ListItems(2)->SubItems(9), "2.00") << "the soap's balance, in boxes";
            return tickAll(list);
        });
    EXPECT_EQ(w->txtPurchaseBasedOnNumber->text(), "PO1");
    EXPECT_EQ(lines(), "PEN/6/10.00/60.00 SOAP/2.00/120.00/240.00");
    EXPECT_EQ(cell(1, frmPurchase::colPONo), "PO1");
    EXPECT_EQ(godowns(), "301/1/6/10 302/1/2.00/120") << "the earlier lines' rows went with them";
    EXPECT_EQ(taxRow(31).toStdString(), "15.00") << "the earlier lines' tax went with them";
    EXPECT_EQ(w->lblDeductionAmount->text(), "6.00");
    EXPECT_EQ(w->lblTotalNetAmount->text(), "311.94");

    saveWithoutPrinting();
    const auto bill = db().query("SELECT PONumber, POFinYearCode, PurchaseBasedOn, Supplier, VATCategoryCode,"
                                 " NetAmount FROM PURCHASE WHERE PurchaseNo = '42' AND BranchCode = 1"
                                 " AND FinYearCode = 1");
    ASSERT_EQ(bill.RecordCount(), 1);
    EXPECT_EQ(bill.getString("PONumber"), "PO1");
    EXPECT_EQ(bill.getInt("POFinYearCode"), 1);
    EXPECT_EQ(bill.getInt("PurchaseBasedOn"), 1);
    EXPECT_EQ(bill.getInt("Supplier"), kS1);
    EXPECT_EQ(bill.getInt("VATCategoryCode"), 54);
    EXPECT_DOUBLE_EQ(bill.getDouble("NetAmount"), 311.94);
    EXPECT_TRUE(pstore::Outstanding_POrderLines(db(), "PO1").isEmpty());

    w->cmbPurchaseBasedOn->setCurrentIndex(1);
    supplier("S1");
    pressF2([](frmSearch& search) {
        EXPECT_EQ(listed(search), QStringList{});
        search.cmdCancel_Click();
    });
}

// The pick list closed by its close box, or by OK with nothing ticked, leaves the bill as it was.
TEST_F(PurchaseBasedOnWindowTest, APickListClosedWithNothingTickedKeepsTheBill) {
    open();
    w->cmbPurchaseBasedOn->setCurrentIndex(1);
    supplier("S1");
    key("PEN", "3", "11");
    const std::string keyed = lines();
    const std::string keptGodowns = godowns();
    struct Case {
        const char* how;
        std::function<int(frmItemReturnList&)> close;
    } const cases[] = {{"close box",
                        [](frmItemReturnList& list) {
                            list.lvwItems->ListItems(1)->setChecked(true);
                            return int(QDialog::Rejected);
                        }},
                       {"OK with nothing ticked", [](frmItemReturnList& list) {
                            list.cmdSelectAll->click();
                            list.cmdDeSelectAll->click();
                            list.btnOk->click();
                            return int(QDialog::Accepted);
                        }}};
    for (const Case& c : cases) {
        pressF2([](frmSearch& search) { choose(search, "PO1"); }, c.close);
        EXPECT_EQ(lines(), keyed) << c.how;
        EXPECT_EQ(godowns(), keptGodowns) << c.how;
        EXPECT_EQ(taxRow(31).toStdString(), "1.65") << c.how;
        EXPECT_EQ(w->lblTotalNetAmount->text(), "34.65") << c.how;
    }
}

// T9 pulled into a branch-transfer entry, once: a second pull into the same bill is refused, and once
// the bill is saved the transfer is received and a new bill cannot take it again.
TEST_F(PurchaseBasedOnWindowTest, ABranchTransferIsTakenInOnce) {
    sendT9();
    open();
    const auto transferEntry = [&] {
        w->cmbPurchaseEntryType->setCurrentIndex(3);
        w->cmbBranchName->setCurrentIndex(w->cmbBranchName->findData(2));
        supplier("S1");
    };
    transferEntry();
    pressF2(
        [](frmSearch& search) {
            EXPECT_EQ(listed(search), (QStringList{"T9"}));
            choose(search, "T9");
        },
        tickAll);
    EXPECT_EQ(lines(), "PEN/5/10.00/50.00");
    EXPECT_EQ(godowns(), "301/1/5/10");

    pressF2([](frmSearch& search) { choose(search, "T9"); });
    EXPECT_EQ(prompts.messages.last().text, "Branch Transfer Items Are Already In The List");
    EXPECT_EQ(lines(), "PEN/5/10.00/50.00") << "not doubled";

    saveWithoutPrinting();
    const auto bill = db().query("SELECT PurchaseEntryType, PurchaseBasedOnNumber, PurchaseBasedOnFinYear,"
                                 " TransferFromBranchCode FROM PURCHASE WHERE PurchaseNo = 'BT1'");
    ASSERT_EQ(bill.RecordCount(), 1);
    EXPECT_EQ(bill.getInt(0), 4);
    EXPECT_EQ(bill.getString(1), "T9");
    EXPECT_EQ(bill.getInt(2), 1);
    EXPECT_EQ(bill.getInt(3), 2);

    transferEntry();
    const int shown = int(prompts.dialogs.count("frmItemReturnList"));
    pressF2([](frmSearch& search) { choose(search, "T9"); });
    EXPECT_EQ(prompts.messages.last().text, "This Branch Transfer Already Received");
    EXPECT_EQ(prompts.dialogs.count("frmItemReturnList"), shown) << "no pick list";
    EXPECT_EQ(w->lvwItem->count(), 0);
}

// Eight counters take T9 in at the same moment, each on a connection of its own: one bill receives
// it, the other seven are told it was received, and none fails.
TEST_F(PurchaseBasedOnWindowTest, EightCountersTakingInOneTransferAtOnceReceiveItOnce) {
    sendT9();
    std::optional<pstore::PurchaseDocument> pulled = pstore::Restore_BranchTransferSalesItems(
        db(), "T9", 2, 1, pstore::BranchTransfer_Lines(db(), "T9", 2, 1));
    ASSERT_TRUE(pulled);
    pstore::PurchaseDocument d = *pulled;
    d.header.PurchaseDate = gWorkingDate;
    d.header.Supplier = kS1;
    d.header.TotalPrice = d.header.NetAmount = 50;
    constexpr int kCounters = 8;
    std::mutex guard;
    QStringList outcomes;
    quillora::test::RunAtOnce(settings, kCounters, [&](quillora::db::Connection& c, int) {
        const pstore::PurchaseOutcome out = pstore::Save_PurchaseDocument(c, d, QStringLiteral("frmPurchase"));
        const std::lock_guard lock(guard);
        outcomes << (out.saved ? QStringLiteral("saved") : out.message + out.failure);
    });
    outcomes.sort();
    QStringList expected(kCounters - 1, QStringLiteral("This Branch Transfer Already Received"));
    expected << QStringLiteral("saved");
    EXPECT_EQ(outcomes.join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_DOUBLE_EQ(db().scalar("SELECT SUM(ItemQuantity) FROM PURCHASEITEMS WHERE PurchaseNo LIKE 'BT%'").toDouble(),
                     5);
}

} // namespace purchasetest
