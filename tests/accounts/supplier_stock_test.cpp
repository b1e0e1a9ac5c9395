// The excise supplier pick list keeps its ticks with one supplier, the bill's own once it has one.
#include "accounts/frmSupplierStock.h"

#include <gtest/gtest.h>

namespace {

using quillora::ui::ListItem;

struct SupplierStock : ::testing::Test {
    frmSupplierStock dialog;
    ListItem* row(const QString& supplier, const QString& stock) {
        auto* item = dialog.lvwSupplier->addListItem(QString::number(dialog.lvwSupplier->count() + 1));
        item->setSubItems(1, supplier);
        item->setSubItems(5, stock);
        return item;
    }
    SupplierStock() {
        for (const char* heading : {"Sl.", "SupplierCode", "SupplierId", "SupplierName", "Rate", "Stock"})
            dialog.lvwSupplier->addColumnHeader(heading, 1000);
    }
};

TEST_F(SupplierStock, TicksStayWithOneSupplier) {
    ListItem* a1 = row("11", "5");
    ListItem* a2 = row("11", "2");
    ListItem* empty = row("11", "0");
    ListItem* b = row("12", "3");
    a1->setChecked(true);
    a2->setChecked(true);
    EXPECT_TRUE(a1->Checked() && a2->Checked());
    b->setChecked(true); // another supplier: the first one's ticks go
    EXPECT_TRUE(b->Checked());
    EXPECT_FALSE(a1->Checked() || a2->Checked());
    empty->setChecked(true); // no stock: never stays ticked
    EXPECT_FALSE(empty->Checked());

    // The bill already has supplier 11: a row of supplier 12 unticks everything, itself included.
    dialog.lblExiseSupplier = 11;
    a1->setChecked(true);
    EXPECT_TRUE(a1->Checked());
    b->setChecked(true);
    EXPECT_FALSE(a1->Checked() || b->Checked());

    dialog.cmdClose_Click();
    EXPECT_EQ(dialog.lvwSupplier->count(), 0);
}

} // namespace
