// A shop that starts from a fresh database sets itself up through the windows alone: a unit,
// a group, a make, a location and a godown, then its first item that uses them.
#include "masters/ItemClassMasters.h"
#include "masters/frmProductNormal.h"
#include "masters/frmUOM.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/frmGodown.h"
#include "support/TestDb.h"

#include <QComboBox>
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
    // A master window: the ID and name typed and saved.
    template <class W>
    void add(const QString& id, const QString& name, const QString& added) {
        auto& master = ui::WindowRegistry::single<W>();
        master.idBox->setText(id);
        master.nameBox->setText(name);
        master.btnSave_Click();
        EXPECT_EQ(lastMessage(), added) << id.toStdString();
    }
};

TEST_F(NewShopTest, AFreshDatabaseSavesItsFirstItemThroughTheWindows) {
    for (const char* table : {"UOM", "ITEMGROUP", "ITEMMAKEMASTER", "LOCATION", "GODOWNMASTER", "ITEM"})
        ASSERT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(), 0) << table;

    // The unit: saved, handed back, and the unit window closes itself.
    gbooMasterAdded = false;
    auto& unit = ui::WindowRegistry::single<frmUOM>();
    unit.cmbUOM->setEditText("nos");
    unit.btnSave_Click();
    EXPECT_EQ(lastMessage(), "Unit of Measurement Added!");
    EXPECT_TRUE(gbooMasterAdded);
    EXPECT_EQ(gstrNewMasterName, "NOS");

    // The group, the make, the location and the godown, each in its own master.
    add<frmProductGroup>("SP", "SOAPS", "Item Group Added!");
    add<frmItemMakeMaster>("AC", "ACME", "New ItemMake Name Added!");
    add<frmLocation>("R1", "RACK ONE", "Successfully Saved");
    add<frmGodown>("MAIN", "MAIN STORE", "Successfully Saved");

    // The item window, opened now, lists the unit; the references are typed by their IDs.
    if (QWidget* old = ui::WindowRegistry::find("frmProductNormal")) {
        ui::WindowRegistry::forget(old);
        delete old;
    }
    auto& item = ui::WindowRegistry::single<frmProductNormal>();
    ASSERT_EQ(item.cmbItemUOM->count(), 1);
    EXPECT_EQ(item.cmbItemUOM->currentText(), "NOS");
    type(item.txtRefName, "sp");
    type(item.txtItemMakeID, "AC");
    type(item.txtLocationCode, "r1");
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
