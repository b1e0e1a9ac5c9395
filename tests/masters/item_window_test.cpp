// The item master driven as the operator does: add, change, refuse, and the window that
// opens it to add an item.
#include "masters/frmProductNormal.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/frmSearch.h"
#include "support/TestDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

using namespace quillora;
using namespace Public_Dec;

namespace {

void keyClick(QWidget* control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(control, &press);
}
void typeKeys(QWidget* control, const QString& chars) {
    for (QChar ch : chars)
        keyClick(control, ch.toUpper().unicode(), Qt::NoModifier, QString(ch));
}

class ItemWindowTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().execute("INSERT INTO UOM (UOMCode, UOMName) VALUES (1, 'NOS'), (2, 'BOX')");
        db().execute("INSERT INTO ITEMGROUP (ItemGrCode, ItemGrName, ItemGrRefName) VALUES (1, 'SOAPS', 'SP')");
        db().execute("DELETE FROM TAXMASTER"); // the installed excise rows make way for these
        db().execute("INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, TaxType) VALUES (1, 'VAT5', 'VAT 5%', 1), "
                     "(2, 'CST2', 'CST 2%', 2), (3, 'EXC', 'EXCISE', 3)");
        // The sign-in made the window before the units existed: start a fresh one.
        if (QWidget* old = ui::WindowRegistry::find("frmProductNormal")) {
            ui::WindowRegistry::forget(old);
            delete old;
        }
        w = &ui::WindowRegistry::single<frmProductNormal>();
    }
    void TearDown() override {
        if (QWidget* open = ui::WindowRegistry::find("frmProductNormal")) {
            ui::WindowRegistry::forget(open);
            delete open;
        }
        DbTest::TearDown();
    }

    static void type(QLineEdit* box, const QString& text) {
        box->setText(text);
        emit box->editingFinished();
    }
    void fill(const QString& id) {
        type(w->txtRefName, "sp");
        type(w->txtItemRefName, id);
        w->txtItemName->setText(id + " NAME");
        w->txtMinimumStock->setText("0");
        type(w->txtVATTaxID, "vat5");
        type(w->txtCSTTaxID, "CST2");
    }
    int items() { return db().scalar("SELECT COUNT(*) FROM ITEM").toInt(); }
    QString lastMessage() { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
    int actions(int action) {
        return db().scalar("SELECT COUNT(*) FROM USERACTIONS WHERE FormName = 'frmProductNormal' AND UserAction = ?",
                           {action}).toInt();
    }

    // Scripts the next search dialog: it searches with what the window put in its boxes, then
    // takes the first row listed or is cancelled. `started` and `listed` report what it saw.
    void searchNext(bool choose) {
        prompts.onNextDialog([this, choose](QDialog& d) {
            auto& search = static_cast<frmSearch&>(d);
            started = search.txtId->text();
            search.txtID_KeyDown(Qt::Key_F2);
            listed = search.grdSearch->Rows();
            choose ? search.cmdOk_Click() : search.cmdCancel_Click();
            return d.result();
        });
    }

    frmProductNormal* w = nullptr;
    QString started;
    int listed = -1;
};

TEST_F(ItemWindowTest, TheSignInPointsTheProcessAtTheOneItemMaster) {
    Initial_Settings();
    EXPECT_EQ(gItemMasterForm.data(), w);
}

TEST_F(ItemWindowTest, AddingAnItemStoresItAndClearsTheWindowForTheNext) {
    fill("soap1");
    w->txtItemUnitPrice->setText("12.50");
    w->chkExpDateRequired->setChecked(true);
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "New Item Details Are Added!!");
    auto rs = db().query("SELECT * FROM ITEM WHERE ItemRefNo = 'SOAP1'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.getInt("ItemCode"), 1);
    EXPECT_EQ(rs.getInt("ItemGrCode"), 1);
    EXPECT_EQ(rs.getInt("VATTaxCode"), 1);
    EXPECT_EQ(rs.getInt("CSTTaxCode"), 2);
    EXPECT_EQ(rs.getInt("UOMCode"), 2) << "the first unit by name";
    EXPECT_EQ(rs.getInt("ExpDateRequired"), 1);
    EXPECT_DOUBLE_EQ(rs.getDouble("PurchaseRate"), 12.5);
    EXPECT_EQ(rs.getInt("StockRequired"), 1);
    EXPECT_EQ(actions(2), 1);
    EXPECT_TRUE(w->txtItemRefName->text().isEmpty());
    EXPECT_EQ(w->mstrMode, "A");
    EXPECT_FALSE(w->chkExpDateRequired->isChecked());
    EXPECT_TRUE(w->chkStockrequired->isChecked());
}

TEST_F(ItemWindowTest, BadInputIsRefusedWithItsMessageAndKeepsWhatWasTyped) {
    fill("FIRST");
    w->btnSave_Click();
    ASSERT_EQ(items(), 1);
    struct Case {
        const char* what;
        std::function<void(frmProductNormal*)> spoil;
        const char* message;
    };
    const std::vector<Case> cases{
        {"no group", [](auto* f) { f->txtItemGrName->clear(); }, "Please Select Group Name from the List."},
        {"a group ID that names no group", [](auto* f) { type(f->txtRefName, "NOPE"); },
         "Please Select Group Name from the List."},
        {"a blank name", [](auto* f) { f->txtItemName->setText("   "); }, "Item Name Not Be Blank"},
        {"minimum above maximum", [](auto* f) { f->txtMinimumStock->setText("10"); }, "Please Check Max and Min Stock "},
        {"no VAT tax", [](auto* f) { f->txtVATTaxID->clear(); }, " * VAT Tax Is Mandatory"},
        {"a CST ID typed into the VAT box", [](auto* f) { type(f->txtVATTaxID, "CST2"); }, " * VAT Tax Is Mandatory"},
        {"an ID that exists", [](auto* f) { f->txtItemRefName->setText("first"); }, "Item ID Already Exists"},
    };
    for (const Case& c : cases) {
        fill("SECOND");
        c.spoil(w);
        const QString typedName = w->txtItemName->text();
        w->btnSave_Click();
        EXPECT_EQ(lastMessage(), QString(c.message)) << c.what;
        EXPECT_EQ(items(), 1) << c.what;
        EXPECT_EQ(w->txtItemName->text(), typedName) << c.what;
    }
}

TEST_F(ItemWindowTest, TheQuoteAndLettersCannotBeTyped) {
    w->show();
    w->txtItemRefName->setFocus();
    typeKeys(w->txtItemRefName, "a'b\"c");
    EXPECT_EQ(w->txtItemRefName->text(), "ABC");
    w->txtItemUnitPrice->clear();
    typeKeys(w->txtItemUnitPrice, "1x.5");
    EXPECT_EQ(w->txtItemUnitPrice->text(), "1.5");
    typeKeys(w->txtItemName, "a'b\"x");
    EXPECT_EQ(w->txtItemName->text(), "ABX");
    typeKeys(w->txtTariffNumber, "1'2");
    EXPECT_EQ(w->txtTariffNumber->text(), "012") << "the apostrophe is dropped in every box";
}

TEST_F(ItemWindowTest, ChangingALoadedItemRewritesItAndNeedsAnAdministrator) {
    fill("SOAP1");
    w->btnSave_Click();
    type(w->txtItemRefName, "soap1");
    ASSERT_EQ(w->mstrMode, "C");
    EXPECT_EQ(w->btnSave->text(), "&Update");
    EXPECT_TRUE(w->btnRemove->isEnabled());
    EXPECT_EQ(w->txtItemGrName->text(), "SOAPS");
    EXPECT_EQ(w->txtVATTaxID->text(), "VAT5");

    gUserType = 2;
    w->txtItemName->setText("CHANGED");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Accesss Denied");

    gUserType = 1;
    w->cmbActiveStatus->setCurrentIndex(1);
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Item Details Updated!!");
    auto rs = db().query("SELECT ItemName, ActiveStatus FROM ITEM WHERE ItemCode = 1");
    EXPECT_EQ(rs.getString("ItemName"), "CHANGED");
    EXPECT_EQ(rs.getInt("ActiveStatus"), 2);
    EXPECT_EQ(actions(3), 1);
    EXPECT_EQ(items(), 1);
}

TEST_F(ItemWindowTest, AnItemWhoseStockRowsAreHeldElsewhereWaits) {
    fill("SOAP1");
    w->btnSave_Click();
    db().execute("INSERT INTO ITEMSTOCK (ItemCode, Selected) VALUES (1, 1)");
    gSingleUserYN = false;
    type(w->txtItemRefName, "SOAP1");
    w->txtItemName->setText("CHANGED");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Please Wait , \nAnother User Selected this Product , \nTry Again ");
    EXPECT_EQ(db().scalar("SELECT ItemName FROM ITEM").toString(), "SOAP1 NAME");
    EXPECT_EQ(db().scalar("SELECT Selected FROM ITEMSTOCK").toInt(), 1);
    EXPECT_EQ(w->txtItemName->text(), "CHANGED");

    db().execute("UPDATE ITEMSTOCK SET Selected = 0");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Item Details Updated!!");
    EXPECT_EQ(db().scalar("SELECT Selected FROM ITEMSTOCK").toInt(), 0) << "the save released the rows";
}

TEST_F(ItemWindowTest, AFailedUpdateSaysSoAndKeepsTheEntries) {
    fill("SOAP1");
    w->btnSave_Click();
    type(w->txtItemRefName, "SOAP1");
    db().execute("DELETE FROM ITEM"); // another counter removed it meanwhile
    w->txtItemName->setText("CHANGED");
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Item details not saved");
    EXPECT_EQ(w->txtItemName->text(), "CHANGED");
    EXPECT_EQ(actions(3), 0);
}

TEST_F(ItemWindowTest, AnOrderWindowThatWaitsGetsTheNewItemBack) {
    gbooMasterAdded = false;
    w->btnNew->setEnabled(false);
    w->btnRemove->setEnabled(false);
    w->show();
    fill("NEWITEM");
    w->btnSave_Click();
    EXPECT_FALSE(w->isVisible()) << "the save hides the window, returning to the opener";
    EXPECT_TRUE(gbooMasterAdded);
    EXPECT_EQ(glngNewMasterCode, 1);
    EXPECT_EQ(gstrNewMasterID, "NEWITEM");
    EXPECT_EQ(gstrNewMasterName, "NEWITEM NAME");
    EXPECT_FALSE(w->btnNew->isEnabled());

    // Shown again, it still holds that item in add mode: saving it again is refused.
    w->show();
    w->btnSave_Click();
    EXPECT_EQ(lastMessage(), "Item ID Already Exists");
    EXPECT_EQ(items(), 1);
}

TEST_F(ItemWindowTest, AltF10KeepsTheValuesForASimilarItem) {
    fill("A1");
    w->show();
    keyClick(w->txtItemName, Qt::Key_F10, Qt::AltModifier);
    EXPECT_EQ(lastMessage(), "New Item Details Are Added!!");
    EXPECT_EQ(w->txtItemName->text(), "A1 NAME");
    EXPECT_EQ(w->mstrMode, "A");
    w->txtItemRefName->setText("A2");
    w->btnSave_Click();
    EXPECT_EQ(db().scalar("SELECT ItemCode FROM ITEM WHERE ItemRefNo = 'A2'").toInt(), 2);
}

TEST_F(ItemWindowTest, TheLookUpsFillTheirPairAndACancelKeepsTheChoice) {
    db().execute("INSERT INTO ITEMMAKEMASTER (ItemMakeCode, ItemMakeName, ItemMakeID) VALUES (1, 'ACME', 'AC'), "
                 "(2, 'BOLT', 'BO')");
    searchNext(true);
    typeKeys(w->txtItemMakeID, "b");
    EXPECT_EQ(started, "B") << "the letter typed starts the make look-up";
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(w->mlngItemMakeCode, 2);
    EXPECT_EQ(w->txtItemMakeID->text(), "BO");
    EXPECT_EQ(w->txtItemMakeName->text(), "BOLT");

    searchNext(false);
    keyClick(w->txtItemMakeID, Qt::Key_F2);
    EXPECT_EQ(w->mlngItemMakeCode, 2) << "a cancelled look-up keeps the make the boxes show";
    EXPECT_EQ(w->txtItemMakeID->text(), "BO");

    searchNext(true);
    w->cmdSearchVATTax->click();
    EXPECT_EQ(listed, 1) << "the VAT look-up lists VAT taxes only";
    EXPECT_EQ(w->mlngVATTaxCode, 1);
    EXPECT_EQ(w->txtVATTaxID->text(), "VAT5");
    EXPECT_EQ(w->txtVATTaxName->text(), "VAT 5%");

    w->btnItemMakeId->click();
    w->cmdClearVATTax->click();
    EXPECT_EQ(w->mlngItemMakeCode, 0);
    EXPECT_EQ(w->mlngVATTaxCode, 0);
    EXPECT_TRUE(w->txtItemMakeName->text().isEmpty());
    EXPECT_TRUE(w->txtVATTaxID->text().isEmpty());
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(ItemWindowTest, TheItemLookUpListsTheChosenGroupAndLoadsTheItem) {
    db().execute("INSERT INTO ITEMGROUP (ItemGrCode, ItemGrName, ItemGrRefName) VALUES (2, 'OILS', 'OL')");
    fill("SOAP1");
    w->btnSave_Click();
    fill("OIL1");
    type(w->txtRefName, "OL");
    w->btnSave_Click();

    searchNext(false);
    w->btnSerachItem->click();
    EXPECT_EQ(listed, 2) << "no group chosen: every item";
    type(w->txtRefName, "SP");
    searchNext(true);
    keyClick(w->txtItemRefName, Qt::Key_F2);
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(w->mstrMode, "C");
    EXPECT_EQ(w->btnSave->text(), "&Update");
    EXPECT_TRUE(w->btnRemove->isEnabled());
    EXPECT_EQ(w->txtItemRefName->text(), "SOAP1");
    EXPECT_EQ(w->txtItemName->text(), "SOAP1 NAME");
    EXPECT_EQ(w->txtCSTTaxID->text(), "CST2");

    // Cleared, the ID box names no item; the first key typed makes it a new one.
    w->btnItemID->click();
    EXPECT_EQ(w->mlngItemCode, 0);
    EXPECT_EQ(w->btnSave->text(), "&Update");
    typeKeys(w->txtItemRefName, "n");
    EXPECT_EQ(w->btnSave->text(), "&Save");
}

TEST_F(ItemWindowTest, LeavingAnIdBoxThatNamesNothing) {
    db().execute("INSERT INTO ITEMMAKEMASTER (ItemMakeCode, ItemMakeName, ItemMakeID) VALUES (1, 'ACME', 'AC')");
    db().execute("INSERT INTO LOCATION (LocationCode, LocationName, LocationRef) VALUES (1, 'SHELF', 'S1')");
    fill("SOAP1");
    type(w->txtItemMakeID, "ac");
    type(w->txtLocationCode, "s1");
    ASSERT_EQ(w->mlngItemMakeCode, 1);
    ASSERT_EQ(w->mlngLocationCode, 1);
    ASSERT_EQ(w->txtLocationName->text(), "SHELF");
    ASSERT_TRUE(prompts.messages.isEmpty());
    struct Case {
        QLineEdit* box;
        int frmProductNormal::*code;
        int codeAfter;
        const char* message; // nullptr: none, the pair is emptied
        ui::Icon icon;
        const char* title;
    };
    const Case cases[] = {
        {w->txtRefName, &frmProductNormal::mlngItemGrCode, 0, "ID Not Exist  ", ui::Icon::Information, "Item Master"},
        {w->txtItemMakeID, &frmProductNormal::mlngItemMakeCode, 1, " Id does not exist", ui::Icon::Information,
         "Item Master"},
        {w->txtLocationCode, &frmProductNormal::mlngLocationCode, 0,
         " ID Not Available in LocationMaster ! \rPlease Insert the ID Info in LocationMaster ", ui::Icon::Critical,
         "Warning"},
        {w->txtVATTaxID, &frmProductNormal::mlngVATTaxCode, 0, nullptr, ui::Icon::None, nullptr},
    };
    for (const Case& c : cases) {
        const auto before = prompts.messages.size();
        type(c.box, "NOPE");
        EXPECT_EQ(w->*c.code, c.codeAfter) << c.box->objectName().toStdString();
        if (!c.message) {
            EXPECT_EQ(prompts.messages.size(), before);
            EXPECT_TRUE(c.box->text().isEmpty());
            continue;
        }
        ASSERT_EQ(prompts.messages.size(), before + 1) << c.box->objectName().toStdString();
        EXPECT_EQ(prompts.messages.last().text, QString(c.message));
        EXPECT_EQ(prompts.messages.last().icon, c.icon);
        EXPECT_EQ(prompts.messages.last().title, QString(c.title));
        EXPECT_EQ(c.box->text(), "NOPE") << "the typed ID stays to be corrected";
    }
}

TEST_F(ItemWindowTest, AnItemInUseStaysAndAnUnusedOneGoesAfterYes) {
    fill("SOAP1");
    w->btnSave_Click();
    type(w->txtItemRefName, "SOAP1");
    ASSERT_EQ(w->mstrMode, "C");

    gUserCode = 2; // a user without the delete right
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Access Deneid For Delete");
    gUserCode = 1;

    db().execute("INSERT INTO SALESITEMS (SalesNo, SalesDate, ItemCode, BranchCode, FinYearCode) "
                 "VALUES ('1', ?, 1, 1, 1)",
                 {QDate(2025, 5, 1)});
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Cannot Remove This Item. Because it contains one or more of your Entries!");
    db().execute("DELETE FROM SALESITEMS");

    prompts.answerNext(ui::Answer::No);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Deletion of Product Ignored!!");
    EXPECT_EQ(items(), 1);
    EXPECT_EQ(w->txtItemRefName->text(), "SOAP1");

    prompts.answerNext(ui::Answer::Yes);
    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Item Deleted sucessfully");
    EXPECT_EQ(items(), 0);
    EXPECT_EQ(actions(4), 1);
    EXPECT_EQ(w->mstrMode, "A");
    EXPECT_TRUE(w->txtItemRefName->text().isEmpty());
    EXPECT_FALSE(w->btnRemove->isEnabled());

    w->btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Nothing To Remove!!");
}

TEST_F(ItemWindowTest, TwoCountersSavingAtOnceGetTheirOwnCodesAndTheIdStaysOne) {
    // Another counter saves an item on its own connection and holds its transaction open a
    // moment, so that this window's save runs into it.
    const auto otherCounter = [this](const QString& id) {
        auto holding = std::make_shared<std::promise<void>>();
        std::future<void> held = holding->get_future();
        std::thread counter([settings = settings, id, holding] {
            db::Connection other;
            bool signalled = false;
            try {
                other.open(settings);
                db::Transaction tx(other);
                masters::ItemRecord item;
                item.ItemRefNo = id;
                item.ItemName = id;
                masters::Insert_Item(other, item, 1, false);
                holding->set_value();
                signalled = true;
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                tx.commit();
            } catch (const std::exception& e) {
                ADD_FAILURE() << "the other counter failed: " << e.what();
            }
            if (!signalled)
                holding->set_value();
            other.close();
        });
        held.wait();
        return counter;
    };
    const int errors = db().scalar("SELECT COUNT(*) FROM ERRENTRY").toInt();

    std::thread counter = otherCounter("OTHER1");
    fill("MINE1");
    w->btnSave_Click();
    counter.join();
    EXPECT_EQ(lastMessage(), "New Item Details Are Added!!");
    EXPECT_EQ(db().scalar("SELECT ItemCode FROM ITEM WHERE ItemRefNo = 'OTHER1'").toInt(), 1);
    EXPECT_EQ(db().scalar("SELECT ItemCode FROM ITEM WHERE ItemRefNo = 'MINE1'").toInt(), 2);

    counter = otherCounter("SAME");
    fill("SAME");
    w->btnSave_Click();
    counter.join();
    EXPECT_EQ(lastMessage(), "Item ID Already Exists");
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ITEM WHERE ItemRefNo = 'SAME'").toInt(), 1);
    EXPECT_EQ(w->txtItemName->text(), "SAME NAME") << "the entries stay to be corrected";
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ERRENTRY").toInt(), errors) << "no database error was logged";
}

TEST_F(ItemWindowTest, RateAndQuantityBoxesCorrectThemselvesWhenLeft) {
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {w->txtItemUnitPrice, "12.5", "12.50"}, {w->txtItemUnitPrice, "", "0.00"},
        {w->txtSaleRate, "1.2.3", "0.00"},      {w->txtMRPSalePrice, "7", "7.00"},
        {w->txtFormatDigits, "", "0"},          {w->txtFormatDigits, "2.5", "2.5"},
        {w->txtSubQuantity, "100000", "100000"}, {w->txtSubQuantity, "", ""},
    };
    for (const auto& c : cases) {
        type(c.box, c.typed);
        EXPECT_EQ(c.box->text(), QString(c.shown)) << c.box->objectName().toStdString() << " " << c.typed;
    }
    EXPECT_TRUE(prompts.messages.isEmpty());
    type(w->txtSubQuantity, "100001");
    EXPECT_EQ(lastMessage(), "Not a valid Sub Quantity");
    EXPECT_EQ(w->txtSubQuantity->text(), "100001");

    type(w->txtItemName, "SOAP");
    EXPECT_EQ(w->txtItemPrintName->text(), "SOAP") << "an empty print name takes the name";
    w->txtItemPrintName->setText("SOAP BAR");
    type(w->txtItemName, "SOAPS");
    EXPECT_EQ(w->txtItemPrintName->text(), "SOAP BAR");
}

TEST_F(ItemWindowTest, LoadingAnItemMakesItsQuantityFormatTheCurrentOne) {
    fill("SOAP1");
    w->txtFormatDigits->setText("3");
    w->btnSave_Click();
    gintFormatDigits = 0;
    gstrQtyFormat.clear();
    type(w->txtItemRefName, "SOAP1");
    ASSERT_EQ(w->mstrMode, "C");
    EXPECT_EQ(gintFormatDigits, 3);
    EXPECT_EQ(gstrQtyFormat, "0.000");
    EXPECT_EQ(w->txtFormatDigits->text(), "3");
    // Without sub units the stock limits take that format.
    type(w->txtMaximumStock, "5");
    EXPECT_EQ(w->txtMaximumStock->text(), "5.000");
}

TEST_F(ItemWindowTest, StockLimitsOfAnItemWithSubUnitsCarryWholeMainUnits) {
    const struct {
        const char* subQuantity;
        const char* digits;
        const char* format; // the current one before
        const char* typed;
        const char* shown;
        const char* formatAfter;
    } cases[] = {
        {"12", "2", "", "0.15", "1.03", "0.00"},     {"12", "2", "", "1.5", "1.05", "0.00"},
        {"12", "2", "", "1.50", "1.05", "0.00"},     {"12", "2", "", "", "0.00", "0.00"},
        {"12", "2", "", "0.24", "2.00", "0.00"},     {"12.5", "2.7", "", "0.13", "1.01", "0.00"},
        {"1", "0", "0.00", "2.5", "3", "0"},         {"100", "2", "", "3.5", "3.05", "0.00"},
        // no sub units: the current format, none yet, or a text that is no number
        {"0", "3", "0.00", "5", "5.00", "0.00"},     {"0", "3", "", "5", "5", ""},
        {"", "3", "0.0", "1.2.3", "1.2.3", "0.0"},
        // a factor beyond the conversions is a failure, logged: the box keeps its text
        {"40000", "2", "", "1.5", "1.5", "0.00"},
    };
    for (const auto& c : cases) {
        for (QLineEdit* box : {w->txtMinimumStock, w->txtMaximumStock}) {
            gstrQtyFormat = c.format;
            w->txtSubQuantity->setText(c.subQuantity);
            w->txtFormatDigits->setText(c.digits);
            type(box, c.typed);
            const std::string what = box->objectName().toStdString() + " " + c.subQuantity + " " + c.typed;
            EXPECT_EQ(box->text(), QString(c.shown)) << what;
            EXPECT_EQ(gstrQtyFormat, QString(c.formatAfter)) << what;
        }
    }
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM ERRENTRY WHERE FormName = 'frmProductNormal' AND "
                          "ModuleName = 'txtMinimumStock_LostFocus'")
                  .toInt(),
              1);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

} // namespace
