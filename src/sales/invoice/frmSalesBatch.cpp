// The invoice's batch box: the drop-down grid of the item's batches with stock for this bill (Down opens
// it, the arrows move through the batches, Enter takes one, typing narrows it as typed), F2 for the
// batch-wise stock list, and the check on leaving, which gives a typed batch its expiry and shows what
// the batch (or the item) still has for this bill.
#include "sales/invoice/frmSales.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/BatchBox.h"
#include "sales/common/KeyHooks.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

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
    modSales::Batch_Highlight(*grdBatch);
}

void frmSales::txtBatchNo_KeyDown(int key) {
    run(QStringLiteral("txtBatchNo_KeyDown"), [&] {
        if (!gStockCheckingYN || !mbooStockItem)
            return;
        if (key == Qt::Key_F2) {
            Align_BatchNoWiseStock();
            return;
        }
        Is_SubQty(mlngItemCode);
        const modSales::BatchBox box{txtBatchNo, grdBatch, dtpExpiryDate, txtItemQuantity, txtItemRate, lblCurrentStk};
        if (modSales::Batch_KeyDown(box, key, gstrQtyFormat, [this] { refillBatchGrid(); }) && mbooRateTaxIncluded)
            mdblRateBeforeTax = leadingNumber(txtItemRate->text());
        for (QLineEdit* b : {txtItemRate, txtItemValue, txtTaxValue})
            b->setText(formatNumber(leadingNumber(b->text()), kSalesBatchMoney));
        Cal_Line();
    });
}

void frmSales::txtBatchNo_LostFocus() {
    run(QStringLiteral("txtBatchNo_LostFocus"), [&] {
        grdBatch->hide();
        grdBatch->setRows(1);
        lblCurrentStk->setText(QStringLiteral("0"));
        const QString batch = txtBatchNo->text().trimmed();
        // A batch typed rather than taken from the list brings its expiry all the same.
        if (const QDate expiry = modSales::Batch_Expiry(mlngItemCode, batch); expiry.isValid())
            dtpExpiryDate->setDate(expiry);
        if (!gStockCheckingYN || !mbooStockItem)
            return;
        Is_SubQty(mlngItemCode);
        if (batch.isEmpty() && gPriceLookUpYN)
            mbooBatchItem = IsBatchNoRequired(mlngItemCode);
        const auto figure =
            modSales::Batch_Available(salesWindow(), mlngItemCode, batch, mintSalesNoSeries, mbooBatchItem);
        if (!figure) {
            tell(QStringLiteral(" Batch does not exist"), ui::Icon::Information);
            txtItemQuantity->setText(QStringLiteral("0"));
            focusAndSelect(txtBatchNo);
            return;
        }
        lblCurrentStk->setText(alloc::Shown_Quantity(*figure));
    });
}
