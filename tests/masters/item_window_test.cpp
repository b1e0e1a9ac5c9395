// The item master driven as the operator does: add, change, refuse, and the window that
// opens it to add an item.
#include "masters/frmProductNormal.h"
#include "platform/ui/WindowRegistry.h"
#include "support/TestDb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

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

    frmProductNormal* w = nullptr;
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
    typeKeys(w->txtItemName, "it's");
    EXPECT_EQ(w->txtItemName->text(), "its") << "the apostrophe is dropped in every box";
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

} // namespace
