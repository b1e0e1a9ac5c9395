#include "masters/MasterList.h"

namespace quillora::masters {

ui::ListItem* AppendListRow(ui::ListView* list, const QStringList& cells) {
    ui::ListItem* row = list->addListItem(QString::number(list->count() + 1));
    SetListRow(row, cells);
    return row;
}

void SetListRow(ui::ListItem* row, const QStringList& cells) {
    for (qsizetype i = 0; i < cells.size(); ++i)
        row->setSubItems(int(i) + 1, cells[i]);
}

bool SelectListRow(ui::ListView* list, int codeColumn, int code) {
    for (int i = 1; i <= list->count(); ++i)
        if (list->ListItems(i)->SubItems(codeColumn).toInt() == code) {
            list->setSelectedItem(list->ListItems(i));
            return true;
        }
    return false;
}

void ShowSavedRow(ui::ListView* list, const QStringList& cells) {
    // The code is the first cell, kept in the list's second column.
    if (SelectListRow(list, 1, cells.value(0).toInt()))
        SetListRow(list->SelectedItem(), cells);
    else
        list->setSelectedItem(AppendListRow(list, cells));
}

void RemoveListRows(ui::ListView* list, int codeColumn, int code) {
    for (int i = list->count(); i >= 1; --i)
        if (list->ListItems(i)->SubItems(codeColumn).toInt() == code)
            list->removeListItem(i);
    for (int i = 1; i <= list->count(); ++i)
        list->ListItems(i)->setText(QString::number(i));
}

void SortListByColumn(ui::ListView* list, int column, bool& ascending) {
    list->sortItems(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    ascending = !ascending;
}

} // namespace quillora::masters
