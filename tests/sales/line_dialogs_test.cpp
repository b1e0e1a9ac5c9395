// The shared line dialogs driven as the operator uses them: the godown split, the stock-row pick list and
// the payment split of a counter bill, on the hand-counted shop of SalesShop.h.
#include "SalesShop.h"

#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/LineState.h"
#include "sales/common/frmGodownItems.h"
#include "sales/common/frmItemReturnList.h"
#include "sales/common/frmSalesReceipt.h"
#include "sales/common/modGodown.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace salestest;
using namespace Public_Dec;
using quillora::ui::ListItem;

namespace {

class LineDialogs : public SalesShop {
protected:
    void SetUp() override {
        SalesShop::SetUp();
        gGodownYN = true;
        for (int g : {1, 2})
            insert("BRANCHGODOWNS", {{"BranchCode", 1}, {"GodownCode", g}, {"IsActive", 1}});
        for (int c = 0; c <= 14; ++c)
            godownList.addColumnHeader(QString::number(c), 600);
    }
    void TearDown() override {
        modGodown::Unload_GodownDialog();
        modItemReturnList::Unload_PickList();
        gintCallingScreen = 0;
        SalesShop::TearDown();
    }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }

    quillora::ui::ListView godownList;
};

void chooseGodown(frmGodownItems& d, const char* id, const char* quantity) {
    d.txtGodownId->setText(id);
    d.txtGodownId_LostFocus();
    d.txtItemQuantity->setText(quantity);
    d.cmdAdd_Click();
}

TEST_F(LineDialogs, TheSplitCountsPiecesAndWhatTheOtherLinesTake) {
    // Another line of the bill already takes a box of soap from godown 1: 51 - 12 = 39 pieces (3.03) left.
    auto* other = godownList.addListItem("1");
    other->setSubItems(1, QString::number(kSoap));
    other->setSubItems(2, "1");
    other->setSubItems(3, "1.00");
    other->setSubItems(5, "120");
    modGodown::LineWindow line{"frmSales", "SOAP", "SOAP", "5.00", "", false, "120", &godownList};
    modGodown::InvoiceBoxes invoice;
    invoice.tag = "0";
    QStringList stock;
    prompts.onNextDialog([&](QDialog& dialog) {
        auto& d = static_cast<frmGodownItems&>(dialog);
        d.txtGodownId->setText("G1");
        d.txtGodownId_LostFocus();
        stock << d.lblStock->text();
        chooseGodown(d, "G1", "3.04");
        stock << lastMessage();
        chooseGodown(d, "G1", "3.03");
        stock << d.txtItemQuantity->text() << d.lblTotQuantity->text();
        d.cmdOk_Click();
        stock << lastMessage();
        chooseGodown(d, "G2", "1.9"); // 21 pieces: one box and nine
        stock << d.lblTotQuantity->text();
        d.cmdOk_Click();
        return d.result();
    });
    ASSERT_TRUE(modGodown::Godown_Add(line, false, modGodown::Sales, false, 0, false, invoice));
    EXPECT_EQ(stock, (QStringList{"3.03", " * Available Stock Is Only  3.03", "1.09", "3.03",
                                  "Quantity Not matched ", "5.00"}));
    auto& d = modGodown::GodownDialog();
    ASSERT_EQ(d.grdItem->Rows(), 3);
    EXPECT_EQ(d.grdItem->TextMatrix(2, 5), "1.09");
}

TEST_F(LineDialogs, TheSplitComparesStockInPiecesNotDecimals) {
    Is_SubQty(kSoap);
    frmGodownItems d;
    d.txtItemId->setText("SOAP");
    d.lblMode->setText("3");
    d.txtQuantity->setText("2.00");
    struct Case {
        const char* stock;
        const char* quantity;
        bool added;
    };
    // 1.10 is 22 pieces, 1.9 is 21 and 1.11 23.
    for (const Case& c : {Case{"1.10", "1.9", true}, Case{"1.10", "1.11", false}}) {
        modGodown::Grid_Align_GodownItems(*d.grdItem);
        d.txtGodownId->setText("G1");
        d.txtGodownId_LostFocus();
        d.lblStock->setText(c.stock);
        d.txtItemQuantity->setText(c.quantity);
        d.cmdAdd_Click();
        EXPECT_EQ(d.grdItem->Rows() == 2, c.added) << c.stock << " against " << c.quantity;
    }
    // Godown 3 belongs to branch 2: its ID is not taken here.
    modGodown::Grid_Align_GodownItems(*d.grdItem);
    d.cmdGodownClear_Click();
    d.txtGodownId->setText("G3");
    d.txtGodownId_LostFocus();
    d.lblStock->setText("9.00");
    d.txtItemQuantity->setText("1");
    d.cmdAdd_Click();
    EXPECT_EQ(prompts.messages.last().text, " * Godown Should Not Be Empty ");
    EXPECT_EQ(d.grdItem->Rows(), 1);
}

TEST_F(LineDialogs, TheSplitAddsDecimalQuantitiesWithinATolerance) {
    item(106, "OIL", 1, 3, 0, 10);
    Is_SubQty(106);
    frmGodownItems d;
    d.txtItemId->setText("OIL");
    d.txtQuantity->setText("0.3");
    d.grdItem->setRows(3);
    d.grdItem->setTextMatrix(1, 5, "0.1");
    d.grdItem->setTextMatrix(2, 5, "0.2");
    EXPECT_TRUE(d.Check_Quantity(false)) << "0.1 + 0.2 is 0.3";
    d.grdItem->setTextMatrix(2, 5, "0.21");
    EXPECT_FALSE(d.Check_Quantity(false));
}

// The pick list as a godown transfer fills it: lots of the item in every godown, ticks only in the source.
TEST_F(LineDialogs, PickListTicksAndCoversTheRequiredQuantity) {
    gintCallingScreen = 20;
    auto& list = modItemReturnList::PickList();
    for (int c = 1; c <= 14; ++c)
        list.lvwItems->addColumnHeader(QString::number(c), 600);
    const auto row = [&](const char* godown, const char* stock) {
        auto* r = list.lvwItems->addListItem(QString::number(list.lvwItems->count() + 1));
        r->setSubItems(1, godown);
        r->setSubItems(13, stock);
        return r;
    };
    ListItem* a = row("1", "4.00");
    ListItem* b = row("1", "5.00");
    ListItem* elsewhere = row("2", "9.00");
    ListItem* c = row("1", "2.00");
    list.sourceGodownCode = 1;
    list.lblItemStock->setText("10");
    QStringList seen;
    prompts.onNextDialog([&](QDialog& dialog) {
        auto& d = static_cast<frmItemReturnList&>(dialog);
        elsewhere->setChecked(true);
        seen << (elsewhere->Checked() ? "ticked" : "refused");
        a->setChecked(true);
        b->setChecked(true);
        d.btnOk_Click();
        seen << lastMessage();
        c->setChecked(true);
        d.btnOk_Click();
        return d.result();
    });
    EXPECT_EQ(quillora::ui::ShowModal(list), QDialog::Accepted);
    EXPECT_EQ(seen, (QStringList{"refused", " Quantity Not Match"}));
    EXPECT_EQ(list.lblItemStock->text(), "0");
    EXPECT_TRUE(a->Checked() && b->Checked() && c->Checked());

    // Closed with the close box: nothing comes back.
    prompts.onNextDialog([](QDialog&) { return QDialog::Rejected; });
    quillora::ui::ShowModal(list);
    EXPECT_EQ(list.lvwItems->count(), 0);
}

TEST_F(LineDialogs, PickListRulesOfTheCallingScreens) {
    struct Case {
        const char* what;
        short screen;
        QString rateWise;
        int column;      // the column set to `cell` on the row ticked
        const char* cell;
        bool stays;      // the ticked row keeps its tick
        bool othersStay; // the row ticked before keeps its tick
    };
    const Case cases[] = {
        {"branch transfer receipt, no balance", 4, {}, 9, "0", false, true},
        {"branch transfer receipt, a balance", 4, {}, 9, "3", true, true},
        {"purchase order pick, no balance", 6, {}, 10, "0", false, true},
        {"sales, rate-wise, another rate", 1, "RATEWISE", 6, "13.50", true, false},
        {"sales, rate-wise, the same rate", 1, "RATEWISE", 6, "12.50", true, true},
        {"sales, batch-wise", 1, "BATCHWISE", 6, "12.50", true, false},
    };
    for (const Case& c : cases) {
        modItemReturnList::Unload_PickList();
        gintCallingScreen = c.screen;
        gDefaultGodownCode = 0;
        gbooManualLotPick = false;
        auto& list = modItemReturnList::PickList();
        list.sales.lblRateWise = c.rateWise;
        for (int col = 1; col <= 16; ++col)
            list.lvwItems->addColumnHeader(QString::number(col), 600);
        auto* first = list.lvwItems->addListItem("1");
        first->setSubItems(5, "12.50");
        first->setSubItems(8, "5");
        first->setSubItems(9, "5");
        auto* second = list.lvwItems->addListItem("2");
        second->setSubItems(c.column - 1, c.cell);
        prompts.onNextDialog([&](QDialog&) {
            first->setChecked(true);
            second->setChecked(true);
            return QDialog::Accepted;
        });
        quillora::ui::ShowModal(list);
        EXPECT_EQ(second->Checked(), c.stays) << c.what;
        EXPECT_EQ(first->Checked(), c.othersStay) << c.what;
    }
}

TEST_F(LineDialogs, PaymentSplitOfACounterBill) {
    struct Case {
        const char* what;
        QStringList amounts; // cash, card, cheque, coupon, other card
        const char* total;
        bool accepted;
    };
    const Case cases[] = {
        {"cash and card", {"100", "50", "", "", ""}, "150.00", true},
        {"a paisa short", {"149.99", "", "", "", ""}, "149.99", false},
        {"rounded to the paisa shown", {"149.996", "", "", "", ""}, "150.00", true},
        {"text after a number", {"12abc", "abc", "138", "", ""}, "150.00", true},
    };
    for (const Case& c : cases) {
        PaymentSplit split; // a new bill starts with nothing in the boxes
        QString total, cash;
        prompts.messages.clear();
        prompts.onNextDialog([&](QDialog& dialog) {
            auto& d = static_cast<frmSalesReceipt&>(dialog);
            cash = d.txtCashAmount->text();
            QLineEdit* boxes[] = {d.txtCashAmount, d.txtCardAmount, d.txtChequeAmount, d.txtCoupenAmount,
                                  d.txtOtherCardAmount};
            for (int i = 0; i < 5; ++i)
                boxes[i]->setText(c.amounts[i]);
            total = d.lblTotalAmount->text();
            d.cmdOk_Click();
            return d.isVisible() ? QDialog::Rejected : d.result();
        });
        EXPECT_EQ(Split_Payment(150, split), c.accepted) << c.what;
        EXPECT_EQ(cash, "0.00") << c.what;
        EXPECT_EQ(total, c.total) << c.what;
        EXPECT_EQ(lastMessage(), c.accepted ? QString() : QString("Please check the amount total")) << c.what;
        EXPECT_EQ(split.CashAmount, c.accepted ? quillora::leadingNumber(c.amounts[0]) : 0) << c.what;
    }
    // A reopened bill shows its stored split; cancelling leaves it as it was.
    PaymentSplit stored{100, 50, 0, 0, 0};
    QString shownTotal;
    prompts.onNextDialog([&](QDialog& dialog) {
        auto& d = static_cast<frmSalesReceipt&>(dialog);
        shownTotal = d.lblTotalAmount->text();
        d.txtCashAmount->setText("10");
        d.cmdCancel->click();
        return d.result();
    });
    EXPECT_FALSE(Split_Payment(150, stored));
    EXPECT_EQ(shownTotal, "150.00");
    EXPECT_EQ(stored.CashAmount, 100);
}

} // namespace
