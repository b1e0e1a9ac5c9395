#include "sales/common/BatchBox.h"

#include "core/Formatting.h"
#include "core/GridHelpers.h"
#include "core/Public_Dec.h"
#include "core/StockLookups.h"
#include "sales/common/modLotAllocation.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

namespace modSales {

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;

void Batch_Highlight(quillora::ui::FlexGrid& grid) {
    if (grid.Rows() > 1) {
        grid.setRow(1);
        Select_GridRow(grid, 1, 0, 1, grid.Cols() - 1);
    }
}

bool Batch_KeyDown(const BatchBox& b, int key, const QString& qtyFormat, const std::function<void()>& refill) {
    auto& grid = *b.grdBatch;
    const int batches = grid.Rows() - 1;
    if (grid.isHidden()) {
        if (key == Qt::Key_Down) {
            refill();
            // The list drops under the box it belongs to.
            if (QWidget* holder = grid.parentWidget())
                grid.move(b.txtBatchNo->mapTo(holder, QPoint(0, b.txtBatchNo->height())));
            grid.show();
            grid.raise();
        }
        return false;
    }
    if (batches > 0 && (key == Qt::Key_Down || key == Qt::Key_Up)) {
        const int r = grid.Row() < 1 ? 1 : grid.Row();
        const int next = key == Qt::Key_Down ? (r >= batches ? 1 : r + 1) : (r <= 1 ? batches : r - 1);
        grid.setRow(next);
        Select_GridRow(grid, next, 0, next, grid.Cols() - 1);
        return false;
    }
    if (batches <= 0 || (key != Qt::Key_Return && key != Qt::Key_Enter) || grid.Row() < 1)
        return false;
    const int r = grid.Row();
    b.txtBatchNo->setText(grid.TextMatrix(r, 0).trimmed());
    const QDate expiry = QLocale::c().toDate(grid.TextMatrix(r, 1).trimmed(), QStringLiteral("MMM-yyyy"));
    if (expiry.isValid())
        b.dtpExpiryDate->setDate(expiry);
    b.txtItemQuantity->setText(formatNumber(leadingNumber(grid.TextMatrix(r, 2)), qtyFormat));
    b.txtItemRate->setText(formatNumber(leadingNumber(grid.TextMatrix(r, 3)), QStringLiteral("0.00")));
    b.lblCurrentStk->setText(grid.TextMatrix(r, 2));
    grid.setRows(1);
    grid.hide();
    return true;
}

std::optional<double> Batch_Available(const SalesWindow& w, int itemCode, const QString& batch, short stockType,
                                      bool batchItem) {
    namespace alloc = modLotAllocation;
    if (!batch.isEmpty() &&
        !gADOConnection
             .query(QStringLiteral("SELECT BatchNo FROM PURCHASEITEMS WHERE BatchNo = ? AND ItemCode = ?"),
                    {batch, itemCode})
             .RecordCount())
        return std::nullopt;
    const bool byLots = batch.isEmpty() && gPriceLookUpYN && !batchItem;
    const bool reopened = w.mode == QLatin1String("1");
    double balance = 0;
    const auto count = [&](double item, const QString& rowBatch, const QString& q, const QString& r) {
        if (int(item) != itemCode || (!batch.isEmpty() && rowBatch.trimmed().compare(batch, Qt::CaseInsensitive) != 0))
            return;
        balance += (reopened ? alloc::Counted(r) : 0) - alloc::Counted(q);
    };
    if (byLots) {
        for (int i = 1; i <= w.lvwDupItem->count(); ++i) {
            const auto* it = w.lvwDupItem->ListItems(i);
            count(leadingNumber(it->SubItems(dup::ItemCode)), QString(), it->SubItems(dup::Quantity),
                  it->SubItems(dup::RestoredQty));
        }
    } else {
        for (int r = 1; r < w.grdItem->Rows(); ++r)
            count(leadingNumber(w.grdItem->TextMatrix(r, col::ItemCode)), w.grdItem->TextMatrix(r, col::BatchNo),
                  w.grdItem->TextMatrix(r, col::Quantity), w.grdItem->TextMatrix(r, col::RestoredQty));
        if (reopened && w.grdRemovedItems)
            for (int r = 1; r < w.grdRemovedItems->Rows(); ++r)
                count(leadingNumber(w.grdRemovedItems->TextMatrix(r, col::ItemCode)),
                      w.grdRemovedItems->TextMatrix(r, col::BatchNo), QStringLiteral("0"),
                      w.grdRemovedItems->TextMatrix(r, col::Quantity));
    }
    return Find_Stock(itemCode, stockType, batch.isEmpty(), 0, batchItem, batch, 0) + balance;
}

} // namespace modSales
