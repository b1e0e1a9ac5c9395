// The party price list and discount list editors driven as the operator does: list items and
// parties, type values, tick, save; and every refusal of the save.
#include "masters/CodeMasterWindow.h"
#include "masters/GridCellEditor.h"
#include "masters/frmPartyListEditors.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/frmSearch.h"
#include "support/TestDb.h"

#include <QComboBox>
#include <QLineEdit>

using namespace quillora;
using namespace Public_Dec;
using masters::PartyListEditor;

namespace {

class PartyListWindowTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().execute("INSERT INTO ITEMGROUP (ItemGrCode, ItemGrName, ItemGrRefName) VALUES (1, 'SOAPS', 'SP')");
        db().execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, ItemGrCode) VALUES (1, 'BATH SOAP', 'BS', 1), "
                     "(2, 'ALOE SOAP', 'AS', 1)");
        db().execute("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName) VALUES (4000001, 'RAVI STORES', 'RAVI')");
    }
    void TearDown() override {
        for (const char* name : {"frmPriceListSettings", "frmDiscountMasterItems", "frmProductGroup", "frmItemMakeMaster"})
            if (QWidget* open = ui::WindowRegistry::find(name)) {
                ui::WindowRegistry::forget(open);
                delete open;
            }
        DbTest::TearDown();
    }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
    int count(const QString& sql) { return db().scalar(sql).toInt(); }

    // Both items listed item-wise with these values, and the customers listed.
    void listItemsAndCustomers(PartyListEditor* w, const QStringList& values) {
        w->cmbProcessType->setCurrentIndex(1);
        w->cmdProcess_Click();
        ASSERT_EQ(w->grdItems->Rows(), 3);
        for (int r = 1; r <= 2; ++r) {
            w->grdItems->setRow(r);
            w->grdItems->setCol(4);
            w->grdItems_Click();
            w->txtValueGrid->setText(values[r - 1]);
        }
        w->cmbPartyType->setCurrentIndex(1);
        w->cmdPartyProcess_Click();
    }
    void tick(PartyListEditor* w, int customerCode) {
        for (int i = 1; i <= w->lvwCustomer->count(); ++i)
            if (w->lvwCustomer->ListItems(i)->SubItems(1).toInt() == customerCode)
                w->lvwCustomer->ListItems(i)->setChecked(true);
    }
};

TEST_F(PartyListWindowTest, TickedCustomersGetTheTypedRatesAndTheSaveIsLogged) {
    auto* w = &ui::WindowRegistry::single<frmPriceListSettings>();
    listItemsAndCustomers(w, {"12.5", ""});
    EXPECT_EQ(w->grdItems->TextMatrix(1, 4), "12.5") << "typing writes into the cell";
    tick(w, 4000001);
    w->cmdSave_Click();
    EXPECT_EQ(lastMessage(), "Record Saved Successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ITEMPRICELIST WHERE PartyType=2 AND PartyCode=4000001"), 2);
    EXPECT_DOUBLE_EQ(db().scalar("SELECT ItemRate FROM ITEMPRICELIST WHERE ItemCode=2").toDouble(), 12.5)
        << "ALOE SOAP is listed first";
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE FormName='frmPriceListSettings' AND UserAction=2"), 1);
    EXPECT_EQ(w->lvwCustomer->count(), 0) << "the window starts afresh";
}

TEST_F(PartyListWindowTest, ChangingThePartyOrProcessTypeAfterListingClearsThatList) {
    auto* w = &ui::WindowRegistry::single<frmPriceListSettings>();
    listItemsAndCustomers(w, {"10", "20"});
    ASSERT_GT(w->lvwCustomer->count(), 0);
    w->cmbPartyType->setCurrentIndex(0);
    EXPECT_EQ(w->lvwCustomer->count(), 0) << "customers are not saved as suppliers";
    w->cmbProcessType->setCurrentIndex(0);
    EXPECT_EQ(w->grdItems->Rows(), 1) << "item codes are not saved as group codes";
}

TEST_F(PartyListWindowTest, RefusedSaves) {
    auto* w = &ui::WindowRegistry::single<frmDiscountMasterItems>();
    w->cmdSave_Click();
    EXPECT_EQ(lastMessage(), "Atleast one party Wants To Save");

    struct Case {
        QStringList values;
        bool tickCustomer;
        const char* message;
    };
    const Case cases[] = {
        {{"150", "5"}, true, "Discount % Should be between 0 and 100"},
        {{"5", "-5"}, true, "Discount % Should be between 0 and 100"},
        {{"5", "10"}, false, "No Party is Ticked; Nothing is Saved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        w->cmdNew_Click();
        listItemsAndCustomers(w, c.values);
        if (c.tickCustomer)
            tick(w, 4000001);
        w->cmdSave_Click();
        EXPECT_EQ(lastMessage(), c.message);
        EXPECT_EQ(count("SELECT COUNT(*) FROM ITEMDISCOUNT"), 0);
    }

    auto* prices = &ui::WindowRegistry::single<frmPriceListSettings>();
    listItemsAndCustomers(prices, {"-1", "5"});
    tick(prices, 4000001);
    prices->cmdSave_Click();
    EXPECT_EQ(lastMessage(), "Item Rate Should not be Negative");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ITEMPRICELIST"), 0);
}

TEST_F(PartyListWindowTest, AFailingStatementUndoesTheWholeSaveAndSaysSo) {
    // The last ticked party's rows cannot be written.
    if (test::usingPostgres()) {
        // Run unprepared: a function body cannot be a prepared statement.
        db().executeScript("CREATE FUNCTION refuse_party() RETURNS trigger AS $$ BEGIN IF NEW.PartyCode = 4000001 "
                           "THEN RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql;\n"
                           "CREATE TRIGGER refuse_party BEFORE INSERT ON ITEMDISCOUNT FOR EACH ROW "
                           "EXECUTE FUNCTION refuse_party();\n");
    } else {
        db().execute("CREATE TRIGGER refuse_party BEFORE INSERT ON ITEMDISCOUNT WHEN NEW.PartyCode = 4000001 "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    auto* w = &ui::WindowRegistry::single<frmDiscountMasterItems>();
    listItemsAndCustomers(w, {"5", "10"});
    ASSERT_EQ(w->lvwCustomer->ListItems(w->lvwCustomer->count())->SubItems(1), "4000001")
        << "the failing party comes after the one written first";
    tick(w, 4000001);
    tick(w, 20001);
    w->cmdSave_Click();
    EXPECT_EQ(lastMessage(), "The Save Failed and was Undone; Nothing is Saved");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ITEMDISCOUNT"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM USERACTIONS WHERE UserAction=2"), 0);
    EXPECT_EQ(w->grdItems->Rows(), 3) << "what was typed stays";
}

TEST_F(PartyListWindowTest, RestoringAPartyListsItsStoredRatesAndARemovedItemLosesItsRow) {
    db().execute("INSERT INTO ITEMPRICELIST (PartyType, PartyCode, ItemCode, ItemRate, BranchCode) VALUES "
                 "(2, 4000001, 1, 10, 1), (2, 4000001, 2, 20, 1)");
    auto* w = &ui::WindowRegistry::single<frmPriceListSettings>();
    w->cmbRestorePartyType->setCurrentIndex(1);
    w->txtRestorePartyId->setText("RAVI");
    prompts.onNextDialog([](QDialog& d) {
        auto& search = static_cast<frmSearch&>(d);
        search.txtID_KeyDown(Qt::Key_F2);
        search.cmdOk_Click();
        return d.result();
    });
    w->cmdSearchRestoreParty->click();
    ASSERT_EQ(w->codeOf(PartyListEditor::Pair::RestoreParty), 4000001);
    w->cmdRestore_Click();
    ASSERT_EQ(w->grdItems->Rows(), 3);
    EXPECT_EQ(w->grdItems->TextMatrix(1, 4), "20");
    EXPECT_EQ(w->cmbPartyType->currentIndex(), 1);
    ASSERT_EQ(w->lvwCustomer->count(), 1);
    w->grdItems->setRow(2);
    w->grdItems_DblClick();
    w->cmdRemoveItem_Click();
    EXPECT_EQ(w->grdItems->Rows(), 2);
    w->lvwCustomer->ListItems(1)->setChecked(true);
    w->cmdSave_Click();
    EXPECT_EQ(lastMessage(), "Record Saved Successfully");
    EXPECT_EQ(count("SELECT COUNT(*) FROM ITEMPRICELIST"), 1);
    EXPECT_EQ(count("SELECT ItemCode FROM ITEMPRICELIST"), 2);
}

TEST_F(PartyListWindowTest, AGroupOrMakeAddedFromTheEditorComesBackIntoItsBoxes) {
    auto* w = &ui::WindowRegistry::single<frmPriceListSettings>();
    const auto addIn = [this](const QString& id, const QString& name) {
        prompts.onNextDialog([id, name](QDialog& host) {
            if (auto* master = host.findChild<masters::CodeMasterWindow*>()) {
                master->idBox->setText(id);
                master->nameBox->setText(name);
                master->btnSave_Click();
            }
            host.reject();
            return host.result();
        });
    };
    addIn("TP", "TOOTH PASTES");
    w->btnAddItemGroup->click();
    EXPECT_EQ(w->txtItemGroupId->text(), "TP");
    EXPECT_EQ(w->txtItemGroupName->text(), "TOOTH PASTES");
    EXPECT_EQ(w->codeOf(PartyListEditor::Pair::Group),
              count("SELECT ItemGrCode FROM ITEMGROUP WHERE ItemGrRefName = 'TP'"));
    addIn("CG", "COLGATE");
    w->btnAddItemMake->click();
    EXPECT_EQ(w->txtItemMakeName->text(), "COLGATE");
    EXPECT_EQ(w->codeOf(PartyListEditor::Pair::Make),
              count("SELECT ItemMakeCode FROM ITEMMAKEMASTER WHERE ItemMakeID = 'CG'"));
}

} // namespace
