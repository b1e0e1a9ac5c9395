#pragma once
// The suppliers whose stock of one item can serve a sales line, one row per
// group of a supplier's stock (columns: Sl., SupplierCode, SupplierId,
// SupplierName, Rate, Stock, PriceListCode, PriceListName, DiscountCode,
// DiscountName), filled by the window that opens it. Ticks stay with one
// supplier, and with the bill's excise supplier once the bill has one; a row
// without stock cannot be ticked. OK keeps the ticks for the opener; Close
// discards the list.
#include "platform/ui/ListView.h"

#include <QDialog>
#include <QPushButton>

class frmSupplierStock : public QDialog {
    Q_OBJECT
public:
    explicit frmSupplierStock(QWidget* parent = nullptr);

    quillora::ui::ListView* lvwSupplier;
    QPushButton *cmdOk, *cmdClose;
    // The code of the excise supplier the bill already has (the sales window's
    // lblExiseSupplier), 0 for none.
    int lblExiseSupplier = 0;

    void lvwSupplier_ItemCheck(quillora::ui::ListItem* clicked);
    void cmdOk_Click();
    void cmdClose_Click();

private:
    bool m_checking = false;
};
