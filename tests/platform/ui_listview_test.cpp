#include "platform/ui/ListView.h"

#include <gtest/gtest.h>

using quillora::ui::ListView;

namespace {

// A party list as the assignment windows lay it out: position, hidden code, ID, name.
struct ListViewTest : ::testing::Test {
    ListView list;
    void SetUp() override {
        list.addColumnHeader("Sl.", 600);
        list.addColumnHeader("PartyCode", 0);
        list.addColumnHeader("Party ID", 1440);
        list.addColumnHeader("Party Name", 2500, Qt::AlignRight);
        list.setCheckboxes(true);
        for (auto [code, id] : {std::pair{"17", "ACME"}, std::pair{"23", "BOLT"}}) {
            auto* item = list.addListItem(QString::number(list.count() + 1));
            item->setSubItems(1, code);
            item->setSubItems(2, id);
            item->setTag(QString(code) + "-tag");
        }
    }
};

} // namespace

TEST_F(ListViewTest, ColumnsAreNumberedFromOneAndWidthZeroHidesData) {
    EXPECT_EQ(list.columnHeaderCount(), 4);
    EXPECT_EQ(list.ColumnHeaderText(3), "Party ID");
    EXPECT_EQ(list.ColumnHeaderWidth(2), 0);
    EXPECT_TRUE(list.isColumnHidden(1));
    EXPECT_EQ(list.ColumnHeaderWidth(3), 1440);
    EXPECT_EQ(list.ListItems(2)->SubItems(1), "23"); // under the hidden header 2
    EXPECT_EQ(list.ListItems(2)->SubItems(3), "");
    list.ListItems(1)->setSubItems(3, "Acme Tools");
    EXPECT_EQ(list.ListItems(1)->textAlignment(3) & Qt::AlignRight, Qt::AlignRight);
    EXPECT_THROW(list.ListItems(1)->SubItems(4), std::out_of_range);
    EXPECT_THROW(list.ListItems(3), std::out_of_range);
}

TEST_F(ListViewTest, ItemsCarryTextTickTagAndSelection) {
    auto* second = list.ListItems(2);
    EXPECT_EQ(second->Text(), "2");
    EXPECT_EQ(second->Tag(), "23-tag");
    EXPECT_EQ(second->Index(), 2);
    EXPECT_FALSE(second->Checked()); // rows arrive unticked
    second->setChecked(true);
    EXPECT_TRUE(second->Checked());
    EXPECT_FALSE(list.ListItems(1)->Checked());

    EXPECT_EQ(list.SelectedItem(), nullptr);
    list.setSelectedItem(second);
    EXPECT_EQ(list.SelectedItem(), second);
    EXPECT_TRUE(second->Selected());

    list.removeListItem(1);
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.ListItems(1)->SubItems(2), "BOLT");
    list.Clear();
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.ColumnHeaderText(4), "Party Name");
}

TEST_F(ListViewTest, CheckboxesOffTakesTheTicksAway) {
    list.setCheckboxes(false);
    EXPECT_FALSE(list.ListItems(1)->data(0, Qt::CheckStateRole).isValid());
    list.clearColumnHeaders();
    EXPECT_EQ(list.columnHeaderCount(), 0);
    EXPECT_EQ(list.count(), 0);
}
