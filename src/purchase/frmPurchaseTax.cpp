// The purchase window's two bill grids, taxes and charges above, deductions below: a click on a cell
// lays the floating box over it when the cell may be keyed, every change in the box goes into the
// cell and the bill's totals follow at once, and the box's keys move it from cell to cell.
#include "purchase/frmPurchase.h"

#include "core/Handler.h"
#include "sales/common/modTax.h"

#include <QLineEdit>

void frmPurchase::wireTaxGrids() {
    connect(grdTax, &QTableWidget::cellClicked, this, &frmPurchase::grdTax_Click);
    connect(grdDeductions, &QTableWidget::cellClicked, this, &frmPurchase::grdDeductions_Click);
    // Typing only: the box's text put there by a click changes no cell.
    connect(txtGrid, &QLineEdit::textEdited, this, &frmPurchase::txtGrid_Change);
}

void frmPurchase::grdTax_Click() {
    run(QStringLiteral("grdTax_Click"), [&] {
        mintActiveTaxGrid = 1;
        modTax::Grd_Click(*grdTax, *txtGrid);
    });
}

void frmPurchase::grdDeductions_Click() {
    run(QStringLiteral("grdDeductions_Click"), [&] {
        mintActiveTaxGrid = 2;
        modTax::Grd_Click(*grdDeductions, *txtGrid);
    });
}

void frmPurchase::txtGrid_Change() {
    run(QStringLiteral("txtGrid_Change"), [&] {
        if (mintActiveTaxGrid != 1 && mintActiveTaxGrid != 2)
            return;
        modTax::Replace_GrdTxt(*txtGrid, mintActiveTaxGrid == 1 ? *grdTax : *grdDeductions);
        Cal_NetAmount();
    });
}

bool frmPurchase::txtGrid_KeyDown(int key) {
    static const QList<int> moving{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                   Qt::Key_Down};
    run(QStringLiteral("txtGrid_KeyDown"),
        [&] { modTax::Grd_KeyDownTax(key, *txtGrid, mintActiveTaxGrid == 1 ? *grdTax : *grdDeductions); });
    // The box has moved to its next cell with that cell's text selected: the key goes no further.
    return moving.contains(key);
}
