// The invoice's batch box: the drop-down grid of the item's batches with stock for this bill (Down opens
// it, the arrows move through the batches, Enter takes one, typing narrows it as typed), F2 for the
// batch-wise stock list, and the check on leaving, which shows what the batch (or the item) still has
// for this bill.
#include "sales/invoice/frmSales.h"

#include "core/Formatting.h"
#include "core/GridHelpers.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "core/StockLookups.h"
#include "sales/common/KeyHooks.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace alloc = modLotAllocation;
namespace ui = quillora::ui;

namespace {

const QString kSalesBatchMoney = QStringLiteral("0.00");

} // namespace

void frmSales::wireBatchBox() {
    quillora::onKey(txtBatchNo, -1, [this](int key) { txtBatchNo_KeyDown(key); });
    // The batch list follows the text as it is typed.
    connect(txtBatchNo, &QLineEdit::textEdited, this, [this] {
        if (!grdBatch->isHidden())
            run(QStringLiteral("txtBatchNo_Change"), [this] { refillBatchGrid(); });
    });
    whenLeft(txtBatchNo, [this] { txtBatchNo_LostFocus(); });
}

void frmSales::refillBatchGrid() {
    auto w = salesWindow();
    modSales::Find_Restore_BatchStock(mlngItemCode, txtBatchNo->text().trimmed(), w, mbooItemEditMode,
                                      mintSalesNoSeries);
    if (grdBatch->Rows() > 1) {
        grdBatch->setRow(1);
        Select_GridRow(*grdBatch, 1, 0, 1, grdBatch->Cols() - 1);
    }
}

void frmSales::txtBatchNo_KeyDown(int key) {
    run(QStringLiteral("txtBatchNo_KeyDown"), [&] {
        if (!gStockCheckingYN || !mbooStockItem)
            return;
        if (key == Qt::Key_F2) {
            Align_BatchNoWiseStock();
            return;
        }
        const int batches = grdBatch->Rows() - 1;
        if (grdBatch->isHidden()) {
            if (key == Qt::Key_Down) {
                refillBatchGrid();
                grdBatch->show();
                grdBatch->raise();
            }
        } else if (batches > 0 && (key == Qt::Key_Down || key == Qt::Key_Up)) {
            // The arrows go round the batches; the caption row is never a batch.
            const int r = grdBatch->Row() < 1 ? 1 : grdBatch->Row();
            const int next = key == Qt::Key_Down ? (r >= batches ? 1 : r + 1) : (r <= 1 ? batches : r - 1);
            grdBatch->setRow(next);
            Select_GridRow(*grdBatch, next, 0, next, grdBatch->Cols() - 1);
        } else if (batches > 0 && (key == Qt::Key_Return || key == Qt::Key_Enter) && grdBatch->Row() >= 1) {
            const int r = grdBatch->Row();
            Is_SubQty(mlngItemCode);
            txtBatchNo->setText(grdBatch->TextMatrix(r, 0).trimmed());
            const QDate expiry = QLocale::c().toDate(grdBatch->TextMatrix(r, 1).trimmed(), QStringLiteral("MMM-yyyy"));
            if (expiry.isValid())
                dtpExpiryDate->setDate(expiry);
            txtItemQuantity->setText(formatNumber(leadingNumber(grdBatch->TextMatrix(r, 2)), gstrQtyFormat));
            txtItemRate->setText(formatNumber(leadingNumber(grdBatch->TextMatrix(r, 3)), kSalesBatchMoney));
            if (mbooRateTaxIncluded)
                mdblRateBeforeTax = leadingNumber(txtItemRate->text());
            lblCurrentStk->setText(grdBatch->TextMatrix(r, 2));
            grdBatch->setRows(1);
            grdBatch->hide();
        }
        for (QLineEdit* box : {txtItemRate, txtItemValue, txtTaxValue})
            box->setText(formatNumber(leadingNumber(box->text()), kSalesBatchMoney));
        Cal_Line();
    });
}

void frmSales::txtBatchNo_LostFocus() {
    run(QStringLiteral("txtBatchNo_LostFocus"), [&] {
        grdBatch->hide();
        grdBatch->setRows(1);
        lblCurrentStk->setText(QStringLiteral("0"));
        if (!gStockCheckingYN || !mbooStockItem)
            return;
        Is_SubQty(mlngItemCode);
        const QString batch = txtBatchNo->text().trimmed();
        if (!batch.isEmpty() &&
            !gADOConnection.query(QStringLiteral("SELECT BatchNo FROM PURCHASEITEMS WHERE BatchNo = ? AND ItemCode = ?"),
                                  {batch, mlngItemCode})
                 .RecordCount()) {
            tell(QStringLiteral(" Batch does not exist"), ui::Icon::Information);
            txtItemQuantity->setText(QStringLiteral("0"));
            focusAndSelect(txtBatchNo);
            return;
        }
        if (batch.isEmpty() && gPriceLookUpYN)
            mbooBatchItem = IsBatchNoRequired(mlngItemCode);
        // What the bill's own rows of the item (of the batch, when one is given) take and give back: the
        // lot rows with the price look-up on for items without batches, the lines otherwise.
        const bool lots = batch.isEmpty() && gPriceLookUpYN && !mbooBatchItem;
        const bool reopened = Tag == QLatin1String("1");
        double taken = 0, returned = 0;
        const auto count = [&](double item, const QString& rowBatch, const QString& q, const QString& r) {
            if (int(item) != mlngItemCode ||
                (!batch.isEmpty() && rowBatch.trimmed().compare(batch, Qt::CaseInsensitive) != 0))
                return;
            const double now = alloc::Counted(q), saved = reopened ? alloc::Counted(r) : 0;
            if (now > saved)
                taken += now - saved;
            else
                returned += saved - now;
        };
        if (lots) {
            for (int i = 1; i <= lvwDupItem->count(); ++i) {
                const auto* it = lvwDupItem->ListItems(i);
                count(leadingNumber(it->SubItems(modSales::dup::ItemCode)), QString(),
                      it->SubItems(modSales::dup::Quantity), it->SubItems(modSales::dup::RestoredQty));
            }
        } else {
            for (int r = 1; r < grdItem->Rows(); ++r)
                count(leadingNumber(grdItem->TextMatrix(r, modSales::col::ItemCode)),
                      grdItem->TextMatrix(r, modSales::col::BatchNo), grdItem->TextMatrix(r, modSales::col::Quantity),
                      grdItem->TextMatrix(r, modSales::col::RestoredQty));
            if (reopened)
                for (int r = 1; r < grdRemovedItems->Rows(); ++r)
                    count(leadingNumber(grdRemovedItems->TextMatrix(r, modSales::col::ItemCode)),
                          grdRemovedItems->TextMatrix(r, modSales::col::BatchNo), QStringLiteral("0"),
                          grdRemovedItems->TextMatrix(r, modSales::col::Quantity));
        }
        const double figure =
            Find_Stock(mlngItemCode, mintSalesNoSeries, batch.isEmpty(), 0, mbooBatchItem, batch, 0) + returned - taken;
        lblCurrentStk->setText(alloc::Shown_Quantity(figure));
    });
}
