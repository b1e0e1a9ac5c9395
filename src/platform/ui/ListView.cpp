#include "platform/ui/ListView.h"

#include <QHeaderView>
#include <cmath>
#include <stdexcept>

namespace quillora::ui {
namespace {

constexpr double kListTwipsPerPixel = 15.0;

[[noreturn]] void listOutOfRange(const char* what, int value) {
    throw std::out_of_range(QStringLiteral("ListView: %1 %2 out of range").arg(QLatin1String(what)).arg(value)
                                .toStdString());
}

} // namespace

void ListItem::checkSubItem(int index) const {
    if (index < 1 || !treeWidget() || index >= treeWidget()->columnCount())
        listOutOfRange("sub-item", index);
}

QString ListItem::SubItems(int index) const {
    checkSubItem(index);
    return text(index);
}

void ListItem::setSubItems(int index, const QString& text) {
    checkSubItem(index);
    setText(index, text);
    // A cell lines up as its column header says.
    setData(index, Qt::TextAlignmentRole, treeWidget()->headerItem()->data(index, Qt::TextAlignmentRole));
}

int ListItem::Index() const {
    const QTreeWidget* list = treeWidget();
    return list ? list->indexOfTopLevelItem(const_cast<ListItem*>(this)) + 1 : 0;
}

ListView::ListView(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(0);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    header()->setStretchLastSection(false);
}

int ListView::column(int index) const {
    if (index < 1 || index > columnCount())
        listOutOfRange("column header", index);
    return index - 1;
}

void ListView::addColumnHeader(const QString& text, int widthTwips, Qt::Alignment alignment) {
    const int c = columnCount();
    setColumnCount(c + 1);
    headerItem()->setText(c, text);
    headerItem()->setTextAlignment(c, alignment | Qt::AlignVCenter);
    setColumnHeaderWidth(c + 1, widthTwips);
}

QString ListView::ColumnHeaderText(int index) const { return headerItem()->text(column(index)); }

int ListView::ColumnHeaderWidth(int index) const {
    const int c = column(index);
    return isColumnHidden(c) ? 0 : static_cast<int>(std::lround(columnWidth(c) * kListTwipsPerPixel));
}

void ListView::setColumnHeaderWidth(int index, int twips) {
    const int c = column(index);
    setColumnHidden(c, twips <= 0);
    if (twips > 0)
        setColumnWidth(c, static_cast<int>(std::lround(twips / kListTwipsPerPixel)));
}

void ListView::clearColumnHeaders() {
    clear();
    setColumnCount(0);
}

ListItem* ListView::addListItem(const QString& text) {
    auto* item = new ListItem;
    item->setText(text);
    if (m_checkboxes)
        item->setChecked(false);
    addTopLevelItem(item);
    return item;
}

ListItem* ListView::listItem(QTreeWidgetItem* item) {
    auto* listItem = dynamic_cast<ListItem*>(item);
    if (item && !listItem)
        throw std::logic_error("ListView: a row was added without addListItem");
    return listItem;
}

ListItem* ListView::ListItems(int index) const {
    if (index < 1 || index > count())
        listOutOfRange("item", index);
    return listItem(topLevelItem(index - 1));
}

void ListView::removeListItem(int index) { delete ListItems(index); }

void ListView::Clear() { clear(); }

void ListView::setCheckboxes(bool on) {
    m_checkboxes = on;
    for (int i = 1; i <= count(); ++i) {
        ListItem* item = ListItems(i);
        if (on)
            item->setChecked(item->Checked());
        else
            item->setData(0, Qt::CheckStateRole, QVariant());
    }
}

ListItem* ListView::SelectedItem() const { return listItem(currentItem()); }

void ListView::setSelectedItem(ListItem* item) { setCurrentItem(item); }

} // namespace quillora::ui
