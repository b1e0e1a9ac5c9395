// The godown transfer window driven as the operator keys it, on the hand-counted shop of SalesShop.h.
#include "../SalesShop.h"

#include "core/Public_Dec.h"
#include "sales/common/LineState.h"
#include "sales/godown/frmGodownTransfer.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace salestest;
using namespace Public_Dec;
using quillora::ui::Answer;
using TCol = frmGodownTransfer::Col;

namespace {

class TransferWindow : public SalesShop {
protected:
    void TearDown() override {
        delete w;
        gPriceLookUpYN = false;
        SalesShop::TearDown();
    }
    void open(bool priceLookUp = false) {
        gPriceLookUpYN = priceLookUp;
        w = new frmGodownTransfer;
    }
    void godowns(const char* from, const char* to) {
        w->txtGodownId->setText(from);
        w->txtGodownId_LostFocus();
        w->txtGodownIdTo->setText(to);
        w->txtGodownIdTo_LostFocus();
    }
    void key(const char* item, const char* quantity) {
        w->txtItemId->setText(item);
        w->txtItemId_LostFocus();
        w->txtItemQuantity->setText(quantity);
        w->cmdAdd_Click();
    }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
    double stockIn(int item, int godownCode) {
        return db().scalar("SELECT COALESCE(SUM(Stock), 0) FROM VW_StockLotGodown WHERE ItemCode = ? AND GodownCode = ?"
                           " AND BranchCode = 1",
                           {item, godownCode})
            .toDouble();
    }

    frmGodownTransfer* w = nullptr;
};

TEST_F(TransferWindow, KeyedLinesAreSavedReloadedAndRemoved) {
    open();
    EXPECT_EQ(w->txtEntryNo->text(), "1") << "the next number, previewed";
    EXPECT_FALSE(w->txtItemRate->isEnabled()) << "no price look-up";
    godowns("g1", "G2");
    EXPECT_EQ(w->txtGodownId->text(), "G1");
    EXPECT_EQ(w->txtGodownNameTo->text(), "BACK");
    w->txtItemId->setText("SOAP");
    w->txtItemId_LostFocus();
    EXPECT_EQ(w->lblFromStock->text(), "4.03");
    EXPECT_EQ(w->lblToStock->text(), "2.06");
    w->txtItemQuantity->setText("2.03");
    w->cmdAdd_Click();
    ASSERT_EQ(w->grdItem->Rows(), 2) << lastMessage().toStdString();
    EXPECT_EQ(w->grdItem->TextMatrix(1, TCol::ItemQuantity), "2.03");
    EXPECT_EQ(w->Get_FormQty(kSoap, 1), 27);
    // The next line of the soap sees what the first one takes.
    w->txtItemId->setText("SOAP");
    w->txtItemId_LostFocus();
    EXPECT_EQ(w->lblFromStock->text(), "2.00");

    EXPECT_TRUE(w->btnSave_Click());
    EXPECT_EQ(lastMessage(), " Saved successfully ");
    EXPECT_EQ(stockIn(kSoap, 1), 24);
    EXPECT_EQ(stockIn(kSoap, 2), 57);
    EXPECT_EQ(w->grdItem->Rows(), 1) << "a new transfer follows";
    EXPECT_EQ(w->txtEntryNo->text(), "2");

    w->txtEntryNo->setText("1");
    w->Restore_EntryItems();
    ASSERT_EQ(w->grdItem->Rows(), 2);
    EXPECT_EQ(w->grdItem->TextMatrix(1, TCol::ItemQuantity), "2.03");
    EXPECT_EQ(w->grdItem->TextMatrix(1, TCol::FromId), "G1");
    EXPECT_EQ(w->grdItem->TextMatrix(1, TCol::ToName), "BACK");
    EXPECT_EQ(w->grdItem->TextMatrix(1, TCol::PurcNo), "P1");
    EXPECT_EQ(w->txtGodownIdTo->text(), "G2");
    EXPECT_FALSE(w->btnSave->isEnabled());
    EXPECT_TRUE(w->btnRemove->isEnabled());

    prompts.answerNext(Answer::No);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Deleted ignored");
    prompts.answerNext(Answer::Yes);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), " Deleted Successfully ");
    EXPECT_EQ(stockIn(kSoap, 1), 51);
    EXPECT_EQ(w->grdItem->Rows(), 1);
}

TEST_F(TransferWindow, AddRefusalsComeWithTheirMessages) {
    open();
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        const char* item;
        const char* quantity;
        const char* message;
    };
    const Case cases[] = {
        {"no item", "G1", "G2", "", "1", " Item should not be empty "},
        {"no destination", "G1", "", "SOAP", "1", " To Godown should not be empty "},
        {"one godown", "G1", "G1", "SOAP", "1", " Both Godowns Are equal "},
        {"no quantity", "G1", "G2", "SOAP", "0", " Quantity should not be empty "},
        // 3.50 boxes are 86 pieces: more than the 51 (4.03) in godown 1, though 3.50 < 4.03 as decimals.
        {"quantity over stock, in pieces", "G1", "G2", "SOAP", "3.50", " Stock does not exist "},
    };
    for (const Case& c : cases) {
        w->btnNew_Click();
        godowns(c.from, c.to);
        key(c.item, c.quantity);
        EXPECT_EQ(lastMessage(), c.message) << c.what;
        EXPECT_EQ(w->grdItem->Rows(), 1) << c.what;
    }
    w->btnNew_Click();
    godowns("G1", "G2");
    key("SOAP", "3.15"); // 51 pieces: the whole godown
    EXPECT_EQ(w->grdItem->Rows(), 2);
    key("SOAP", "0.01");
    EXPECT_EQ(lastMessage(), " Item and Godown already exist ");
}

TEST_F(TransferWindow, SaveRefusals) {
    open();
    w->txtEntryNo->clear();
    EXPECT_FALSE(w->btnSave_Click());
    EXPECT_EQ(lastMessage(), " Entry no should not be empty ");
    w->btnNew_Click();
    EXPECT_FALSE(w->btnSave_Click());
    EXPECT_EQ(lastMessage(), " Atleast one Item should be select ");
    godowns("G1", "G2");
    key("PEN", "5");
    w->dtpEntryDate->setDate(gFinYearStartDate.addDays(-1));
    EXPECT_FALSE(w->btnSave_Click()) << "a date before the year";
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SALES WHERE SalesEntryType = 6").toInt(), 0);
    // Another counter takes the pens meanwhile: the save is refused and says why.
    w->dtpEntryDate->setDate(QDate::currentDate());
    sold("X1", 1, kPen, "P2", 2, 1, 3, "", 3);
    EXPECT_FALSE(w->btnSave_Click());
    EXPECT_EQ(lastMessage(), "Stock of PEN in godown G1 is short by 3");
    EXPECT_EQ(w->grdItem->Rows(), 2) << "the keyed lines stay";
}

TEST_F(TransferWindow, PriceLookUpSpreadsALineOverTheLotsAndLeavesTheSettingAlone) {
    purchaseLine("P4", 1, QDate(2025, 3, 1), kPen, 1.5, 3, 1);
    inGodown("P4", 1, kPen, 1.5, 1, 2);
    open(true);
    godowns("G1", "G2");
    w->cmbpriceType->setCurrentIndex(1);
    key("PEN", "6");
    ASSERT_EQ(w->grdItem->Rows(), 3) << lastMessage().toStdString();
    EXPECT_EQ(w->grdItem->TextMatrix(1, TCol::PurcNo), "P4") << "oldest lot first";
    EXPECT_EQ(w->grdItem->TextMatrix(1, TCol::ItemQuantity), "2");
    EXPECT_EQ(w->grdItem->TextMatrix(2, TCol::PurcNo), "P2");
    EXPECT_EQ(w->grdItem->TextMatrix(2, TCol::ItemQuantity), "4");
    // A rate of the chosen price type keeps to the lots at that price.
    w->txtItemId->setText("PEN");
    w->txtItemId_LostFocus();
    w->cmbpriceType->setCurrentIndex(3);
    w->txtItemRate->setText("8");
    w->txtItemQuantity->setText("2");
    w->cmdAdd_Click();
    EXPECT_EQ(lastMessage(), " Stock does not exist ") << "one pen left, the grid's rows counted";
    EXPECT_TRUE(w->btnSave_Click());
    EXPECT_TRUE(gPriceLookUpYN);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SALESITEMSGODOWN WHERE SalesNo = '1'").toInt(), 2);
    EXPECT_EQ(stockIn(kPen, 2), 6);
}

} // namespace
