// A shop that starts from a fresh database sets itself up through the windows alone: a unit,
// a group, a make, a location and a godown, then its first item that uses them.
#include "masters/ItemClassMasters.h"
#include "masters/frmProductNormal.h"
#include "masters/frmUOM.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/frmGodown.h"
#include "support/TestDb.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

using namespace quillora;
using namespace Public_Dec;

namespace {

class NewShopTest : public test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        // The taxes are kept by the tax masters; the item needs one VAT and one CST tax.
        db().execute("DELETE FROM TAXMASTER");
        db().execute("INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, TaxType) VALUES (1, 'VAT5', 'VAT 5%', 1), "
                     "(2, 'CST2', 'CST 2%', 2)");
    }
    void TearDown() override {
        for (const char* name : {"frmProductNormal", "frmUOM", "frmProductGroup", "frmItemMakeMaster", "frmLocation",
                                 "frmGodown"})
            if (QWidget* open = ui::WindowRegistry::find(QLatin1String(name))) {
                ui::WindowRegistry::forget(open);
                delete open;
            }
        DbTest::TearDown();
    }
    QString lastMessage() const { return prompts.messages.isEmpty() ? QString() : prompts.messages.last().text; }
    static void type(QLineEdit* box, const QString& text) {
        box->setText(text);
        emit box->editingFinished();
    }
    // A master opened modally by an add button of the item window: typed into and saved
    // inside its host, which it ends by hiding with the new entry.
    template <class W>
    void addFrom(QPushButton* addButton, const QString& id, const QString& name) {
        ASSERT_TRUE(addButton->isEnabled()) << addButton->objectName().toStdString();
        prompts.onNextDialog([id, name](QDialog& host) {
            W* master = host.findChild<W*>();
            if (!master)
                return int(QDialog::Rejected);
            master->idBox->setText(id);
            master->nameBox->setText(name);
            master->btnSave_Click();
            return host.result();
        });
        addButton->click();
    }
};

TEST_F(NewShopTest, AFreshDatabaseSavesItsFirstItemThroughTheWindows) {
    for (const char* table : {"UOM", "ITEMGROUP", "ITEMMAKEMASTER", "LOCATION", "GODOWNMASTER", "ITEM"})
        ASSERT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(), 0) << table;
    if (QWidget* old = ui::WindowRegistry::find("frmProductNormal")) {
        ui::WindowRegistry::forget(old);
        delete old;
    }
    auto& item = ui::WindowRegistry::single<frmProductNormal>();
    EXPECT_EQ(item.cmbItemUOM->count(), 0) << "no unit yet";

    // The unit, added from the item window's unit button, comes back selected in both lists.
    prompts.onNextDialog([](QDialog& host) {
        frmUOM* unit = host.findChild<frmUOM*>();
        if (!unit)
            return int(QDialog::Rejected);
        unit->cmbUOM->setEditText("nos");
        unit->btnSave_Click();
        return host.result();
    });
    item.btnUOMAdd_Click();
    EXPECT_EQ(item.cmbItemUOM->currentText(), "NOS");
    EXPECT_EQ(item.cmbItemSubUOM->currentText(), "NOS");

    // The group, the make and the location, each added from its add button and brought back.
    addFrom<frmProductGroup>(item.btnItemGrAdd, "SP", "SOAPS");
    addFrom<frmItemMakeMaster>(item.btnItemMakeAdd, "AC", "ACME");
    addFrom<frmLocation>(item.btnLocationAdd, "R1", "RACK ONE");
    EXPECT_EQ(item.txtRefName->text(), "SP");
    EXPECT_EQ(item.txtItemMakeID->text(), "AC");
    EXPECT_EQ(item.txtLocationCode->text(), "R1");

    // The godown, from its own master.
    auto& godown = ui::WindowRegistry::single<frmGodown>();
    godown.idBox->setText("MAIN");
    godown.nameBox->setText("MAIN STORE");
    godown.btnSave_Click();
    EXPECT_EQ(lastMessage(), "Successfully Saved");

    type(item.txtItemRefName, "soap1");
    item.txtItemName->setText("SOAP 100 G");
    type(item.txtVATTaxID, "VAT5");
    type(item.txtCSTTaxID, "CST2");
    item.btnSave_Click();
    EXPECT_EQ(lastMessage(), "New Item Details Are Added!!");
    auto rs = db().query("SELECT * FROM ITEM");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.getInt("UOMCode"), 1);
    EXPECT_EQ(rs.getInt("ItemGrCode"), 1);
    EXPECT_EQ(rs.getInt("ItemMakeCode"), 1);
    EXPECT_EQ(rs.getInt("LocationCode"), 1);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM GODOWNMASTER").toInt(), 1);

    // What the item uses now stays.
    auto& location = ui::WindowRegistry::single<frmLocation>();
    location.idBox->setText("R1");
    location.idBox_LostFocus();
    location.btnRemove_Click();
    EXPECT_EQ(lastMessage(), "Cannot Remove This Location. Because it contains one or more of your Entries!");
}

} // namespace
