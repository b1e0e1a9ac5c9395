// The bill-amount offer window driven as the operator does: items typed into the grid, the
// save and its refusals, loading an offer, and the delete that asks first.
#include "masters/GridCellEditor.h"
#include "masters/FreeOfferStore.h"
#include "masters/frmAmountWiseDiscount.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/frmSearch.h"
#include "support/TestDb.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>

using namespace quillora;
using namespace Public_Dec;
using ui::Answer;

namespace {

class FreeOfferWindowTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().execute("INSERT INTO UOM (UOMCode, UOMName) VALUES (1, 'NOS')");
        db().execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode) VALUES (1, 'BATH SOAP', 'BS', 1), "
                     "(2, 'COMB', 'CB', 1)");
        w = &ui::WindowRegistry::single<frmAmountWiseDiscount>();
    }
    void TearDown() override {
        if (QWidget* open = ui::WindowRegistry::find("frmAmountWiseDiscount")) {
            ui::WindowRegistry::forget(open);
            delete open;
        }
        DbTest::TearDown();
    }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
    int count(const QString& sql) { return db().scalar(sql).toInt(); }
    // Types an item ID and its quantity into the current row, Enter after each, as the operator does.
    void typeLine(const QString& id, const QString& quantity) {
        w->grdFreeItems->setCol(2);
        w->grdFreeItems_Click();
        w->txtGrid->setText(id);
        w->txtGrid_KeyDown(Qt::Key_Return);
        w->txtGrid->setText(quantity);
        w->txtGrid_KeyDown(Qt::Key_Return);
    }
    void fillOffer() {
        w->txtAmount->setText("500");
        w->dtpFrom->setDate(QDate(2026, 4, 1));
        w->dtpTo->setDate(QDate(2026, 4, 30));
        w->grdFreeItems->setRow(1);
        typeLine("BS", "2");
        typeLine("CB", "1");
    }
    frmAmountWiseDiscount* w = nullptr;
};

TEST_F(FreeOfferWindowTest, ASavedOfferIsStoredWholeAndLoadsBack) {
    EXPECT_EQ(w->txtRefNo->text(), "1");
    fillOffer();
    EXPECT_EQ(w->grdFreeItems->TextMatrix(1, 3), "BATH SOAP");
    EXPECT_EQ(w->grdFreeItems->TextMatrix(1, 4), "NOS");
    EXPECT_EQ(w->grdFreeItems->Rows(), 4) << "Enter on the last quantity adds a blank row, which the save skips";
    w->chkBlocked->setChecked(true);
    w->btnUpdate_Click();
    EXPECT_EQ(lastMessage(), "Informations Saved Successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ITEMFREESALES WHERE FreeRefNo=1 AND Blocked=1"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmAmountWiseDiscount' AND UserAction=3 "
                    "AND RefNumber='1'"),
              1);
    EXPECT_EQ(w->txtRefNo->text(), "2");

    w->txtRefNo->setText("1");
    w->txtRefNo_LostFocus();
    EXPECT_EQ(w->loadedRefNo(), 1);
    EXPECT_EQ(w->grdFreeItems->Rows(), 3);
    EXPECT_EQ(w->txtAmount->text(), "500");
    EXPECT_EQ(w->dtpTo->date(), QDate(2026, 4, 30));
}

TEST_F(FreeOfferWindowTest, F2ListsEachOfferOnceAndLoadsTheOneChosen) {
    fillOffer();
    w->btnUpdate_Click();
    ASSERT_EQ(w->txtRefNo->text(), "2");
    int listed = -1;
    prompts.onNextDialog([&listed](QDialog& d) {
        auto& search = static_cast<frmSearch&>(d);
        search.txtId->setText("1");
        search.txtID_KeyDown(Qt::Key_F2);
        listed = search.grdSearch->Rows();
        search.cmdOk_Click();
        return d.result();
    });
    w->txtRefNo_KeyDown();
    EXPECT_EQ(listed, 1) << "two rows of one offer are listed once";
    EXPECT_EQ(w->txtRefNo->text(), "1");
    EXPECT_EQ(w->loadedRefNo(), 1);
    EXPECT_EQ(w->grdFreeItems->Rows(), 3);
}

TEST_F(FreeOfferWindowTest, RefusedSaves) {
    struct Case {
        const char* amount;
        QDate from, to;
        const char* quantity;
        const char* message;
    };
    const QDate a(2026, 4, 1), b(2026, 4, 30);
    const Case cases[] = {
        {"0", a, b, "1", " Amount Should not be Zero "},
        {"500", b, a, "1", "The Effective From Date should not be after the To Date"},
        {"500", a, b, "0", "Quantity Should be Greater than Zero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        w->cmdNew_Click();
        w->grdFreeItems->setRow(1);
        typeLine("BS", c.quantity);
        w->txtAmount->setText(c.amount);
        w->dtpFrom->setDate(c.from);
        w->dtpTo->setDate(c.to);
        w->btnUpdate_Click();
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ITEMFREESALES"), 0);
    }
    gUserType = 2;
    w->btnUpdate_Click();
    EXPECT_EQ(lastMessage(), " Access Denied ");
}

TEST_F(FreeOfferWindowTest, ANewOfferNeverReplacesOneSavedMeanwhileUnderTheNumberShown) {
    ASSERT_EQ(w->txtRefNo->text(), "1");
    {
        db::Transaction tx(db()); // another counter saves its offer first
        masters::Save_FreeOffer(db(), {0, QDate(2026, 4, 1), QDate(2026, 4, 1), QDate(2026, 4, 2), 100, false,
                                       {{2, {}, {}, {}, 5}}},
                                true, 1);
        tx.commit();
    }
    fillOffer();
    w->btnUpdate_Click();
    EXPECT_EQ(lastMessage(), "Informations Saved Successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ITEMFREESALES WHERE FreeRefNo=1"), 1) << "the other offer is whole";
    EXPECT_EQ(count("SELECT COUNT(*) FROM ITEMFREESALES WHERE FreeRefNo=2"), 2);
}

TEST_F(FreeOfferWindowTest, AnItemHeldByAnotherRowIsRefusedEvenWhenThatRowIsTheLast) {
    w->grdFreeItems->setRow(1);
    typeLine("BS", "1");
    // Row 2, the last row, takes the comb; no Enter after its quantity, so no row follows it.
    w->grdFreeItems->setCol(2);
    w->grdFreeItems_Click();
    w->txtGrid->setText("CB");
    w->txtGrid_KeyDown(Qt::Key_Return);
    w->txtGrid->setText("1");
    ASSERT_EQ(w->grdFreeItems->Rows(), 3);
    // Row 1 is changed to the comb as well.
    w->grdFreeItems->setRow(1);
    w->grdFreeItems->setCol(2);
    w->grdFreeItems_Click();
    w->txtGrid->setText("CB");
    w->txtGrid_KeyDown(Qt::Key_Return);
    EXPECT_EQ(lastMessage(), "Item Already Exist in Grid");
    EXPECT_EQ(w->grdFreeItems->TextMatrix(1, 1), "1") << "the row keeps its item";
}

TEST_F(FreeOfferWindowTest, AClickOnTheAmountADateOrTheWindowParksTheGridBoxWithItsText) {
    QWidget* clicked[] = {w->txtAmount, w->dtpFrom, w->dtpTo, w};
    for (QWidget* control : clicked) {
        w->grdFreeItems->setRow(1);
        w->grdFreeItems->setCol(2);
        w->grdFreeItems_Click();
        w->txtGrid->setText("BS");
        ASSERT_FALSE(w->txtGrid->isHidden());
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(control, &press);
        EXPECT_TRUE(w->txtGrid->isHidden()) << control->objectName().toStdString();
        EXPECT_EQ(w->grdFreeItems->TextMatrix(1, 2), "BS") << "the cell keeps what was typed";
    }
}

TEST_F(FreeOfferWindowTest, DeleteAsksFirst) {
    fillOffer();
    w->btnUpdate_Click();
    w->txtRefNo->setText("1");
    w->txtRefNo_LostFocus();
    prompts.answerNext(Answer::No);
    w->btnRemove_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM ITEMFREESALES"), 2);
    prompts.answerNext(Answer::Yes);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), " Information Deleted successfully ");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ITEMFREESALES"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE UserAction=4 AND RefNumber='1'"), 1);
    prompts.messages.clear();
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Nothing To Remove");
    EXPECT_EQ(prompts.messages.size(), 1);
}

} // namespace
