// The customer's own IDs and names for items: edited in the list on screen, stored with the
// customer by its save.
#include "core/Public_Dec.h"
#include "masters/frmCustomer.h"
#include "platform/ui/ListView.h"

#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using namespace quillora;

namespace {
enum Column { ItemCodeColumn = 1, DisplayIdColumn = 2, DisplayNameColumn = 3 };
}

void frmCustomer::Clear_Item() {
    txtCustomerItemID->clear();
    txtCustomerItemName->clear();
    txtItemID->clear();
    txtItemName->clear();
    mlngItemCode = 0;
}

void frmCustomer::cmdClearItem_Click() {
    referenceClear(QStringLiteral("txtItemID"));
}

void frmCustomer::cmdItemAdd_Click() {
    run("cmdItemAdd_Click", [this] {
        const QString title = windowTitle();
        // A row needs an item behind it: an ID that was refused leaves the code 0.
        const std::pair<QLineEdit*, const char*> required[] = {{txtItemID, "Enter the Item ID "},
                                                               {txtItemName, "Enter the Item Name "},
                                                               {txtCustomerItemID, "Enter the Item ID "},
                                                               {txtCustomerItemName, "Enter the Item Name "}};
        for (const auto& [entry, message] : required)
            if (entry->text().isEmpty() || (entry == txtItemID && mlngItemCode == 0)) {
                Tell(message, ui::Icon::Information, title);
                entry->setFocus();
                return;
            }
        ui::ListItem* row = nullptr;
        if (!mbooProductEdit)
            row = lvwCustomerProducts->addListItem(QString::number(lvwCustomerProducts->count() + 1));
        else if (lvwCustomerProducts->count() > 0)
            row = lvwCustomerProducts->SelectedItem();
        if (row) {
            row->setSubItems(ItemCodeColumn, QString::number(mlngItemCode));
            row->setSubItems(DisplayIdColumn, txtCustomerItemID->text());
            row->setSubItems(DisplayNameColumn, txtCustomerItemName->text());
        }
        if (mbooProductEdit) {
            cmdItemAdd->setText("&ADD");
            mbooProductEdit = false;
        }
        Clear_Item();
        txtItemID->setFocus();
    });
}

void frmCustomer::cmdItemRemove_Click() {
    run("cmdItemRemove_Click", [this] {
        const QString displayId = txtCustomerItemID->text().trimmed();
        for (int i = lvwCustomerProducts->count(); i >= 1; --i)
            if (lvwCustomerProducts->ListItems(i)->SubItems(DisplayIdColumn).trimmed() == displayId) {
                lvwCustomerProducts->removeListItem(i);
                cmdItemAdd->setText("&ADD");
                mbooProductEdit = false;
            }
        for (int i = 1; i <= lvwCustomerProducts->count(); ++i)
            lvwCustomerProducts->ListItems(i)->setText(QString::number(i));
        mlngItemCode = 0;
        txtCustomerItemID->setText(" ");
        txtCustomerItemName->setText(" ");
    });
}

void frmCustomer::lvwCustomerProducts_Click() {
    run("lvwCustomerProducts_Click", [this] {
        const ui::ListItem* row = lvwCustomerProducts->SelectedItem();
        if (lvwCustomerProducts->count() == 0 || !row)
            return;
        mlngItemCode = row->SubItems(ItemCodeColumn).toInt();
        txtCustomerItemID->setText(row->SubItems(DisplayIdColumn));
        txtCustomerItemName->setText(row->SubItems(DisplayNameColumn));
        cmdItemAdd->setText("&Edit");
        mbooProductEdit = true;
    });
}

void frmCustomer::Load_ValuesInList() {
    run("Load_ValuesInList", [this] {
        lvwCustomerProducts->Clear();
        for (const masters::CustomerProduct& p : masters::Load_CustomerProducts(gADOConnection, mlngCustCode)) {
            ui::ListItem* row = lvwCustomerProducts->addListItem(QString::number(lvwCustomerProducts->count() + 1));
            row->setSubItems(ItemCodeColumn, QString::number(p.ItemCode));
            row->setSubItems(DisplayIdColumn, p.CustomerItemID);
            row->setSubItems(DisplayNameColumn, p.CustomerItemName);
        }
    });
}

QList<masters::CustomerProduct> frmCustomer::products() const {
    QList<masters::CustomerProduct> rows;
    for (int i = 1; i <= lvwCustomerProducts->count(); ++i) {
        const ui::ListItem* row = lvwCustomerProducts->ListItems(i);
        rows.append({row->SubItems(ItemCodeColumn).toInt(), row->SubItems(DisplayIdColumn),
                     row->SubItems(DisplayNameColumn)});
    }
    return rows;
}
