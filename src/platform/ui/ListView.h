#pragma once
#include <QTreeWidget>

namespace quillora::ui {

// A row of a ListView: its text (the first column), sub-items 1, 2, ... (the next columns),
// a tick, and a tag that carries a hidden value.
class ListItem : public QTreeWidgetItem {
public:
    using QTreeWidgetItem::setText;

    QString Text() const { return text(0); }
    void setText(const QString& text) { setText(0, text); }
    QString SubItems(int index) const;
    void setSubItems(int index, const QString& text);
    bool Checked() const { return checkState(0) == Qt::Checked; }
    void setChecked(bool checked) { setCheckState(0, checked ? Qt::Checked : Qt::Unchecked); }
    QString Tag() const { return data(0, Qt::UserRole).toString(); }
    void setTag(const QString& tag) { setData(0, Qt::UserRole, tag); }
    bool Selected() const { return isSelected(); }
    int Index() const; // position in the list, from 1

private:
    friend class ListView;
    ListItem() : QTreeWidgetItem(UserType) {}
    void checkSubItem(int index) const;
};

// A list in report view: column headers with widths in twips (15 to a pixel; 0 hides a column
// that still holds data) and rows numbered from 1, as the windows are written against.
// Column headers are numbered from 1 too: header 1 is over the items' Text, header n over SubItems(n - 1).
class ListView : public QTreeWidget {
public:
    explicit ListView(QWidget* parent = nullptr);

    void addColumnHeader(const QString& text, int widthTwips, Qt::Alignment alignment = Qt::AlignLeft);
    int columnHeaderCount() const { return columnCount(); }
    QString ColumnHeaderText(int index) const;
    int ColumnHeaderWidth(int index) const; // twips
    void setColumnHeaderWidth(int index, int twips);
    void clearColumnHeaders();

    ListItem* addListItem(const QString& text); // appended at the end
    ListItem* ListItems(int index) const;       // from 1
    void removeListItem(int index);
    int count() const { return topLevelItemCount(); }
    void Clear(); // all rows; the column headers stay

    bool Checkboxes() const { return m_checkboxes; }
    void setCheckboxes(bool on);

    ListItem* SelectedItem() const; // the current row, nullptr when there is none
    void setSelectedItem(ListItem* item);

private:
    int column(int index) const; // header index from 1 to column from 0
    static ListItem* listItem(QTreeWidgetItem* item);
    bool m_checkboxes = false;
};

} // namespace quillora::ui
