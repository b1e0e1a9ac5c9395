// The counter bill's batch lines: the batch box with the drop-down grid of the item's batches, a batch item
// keyed without a batch spread over the batches it may be sold from (the first to expire first, expired
// batches never) through the lot allocation engine, and the writer of each batch's line. A batch typed and
// left takes its purchase's expiry, as one taken from the list does.
#include "sales/counter/frmSalesPOS.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/BatchBox.h"
#include "sales/common/KeyHooks.h"
#include "sales/common/modLotAllocation.h"
#include "sales/invoice/modInvoice.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace alloc = modLotAllocation;
namespace line = modInvoice::line;
namespace ui = quillora::ui;

namespace {

const QString kSalesPOSBatchMoney = QStringLiteral("0.00");
// The document type the counter's stock look-ups count for.
constexpr short kSalesPOSStockType = 1;

} // namespace

void frmSalesPOS::Wire_BatchBox() {
    quillora::onKey(txtBatchNo, -1, [this](int key) { txtBatchNo_KeyDown(key); });
    // The batch list follows the text as it is typed.
    connect(txtBatchNo, &QLineEdit::textEdited, this, [this] {
        if (!grdBatch->isHidden())
            run(QStringLiteral("txtBatchNo_Change"), [this] { refillBatchGrid(); });
    });
    whenLeft(txtBatchNo, [this] { txtBatchNo_LostFocus(); });
    txtBatchNo->setPlaceholderText(QStringLiteral("Batch No"));
    txtBatchNo->setVisible(gBatchNumberYN);
    dtpExpiryDate->setVisible(gBatchNumberYN && gExpDateYN);
    grdBatch_Align();
}

void frmSalesPOS::grdBatch_Align() {
    run(QStringLiteral("grdBatch_Align"), [&] {
        grdBatch->setRows(1);
        grdBatch->setCols(7);
        const char* const headings[] = {"BatchNo", "Exp.Date", "Quantity", "SalePrice", "MRP", "Dealer", "Sl."};
        const int widths[] = {1500, 1500, 1200, 1200, 800};
        for (int c = 0; c < 7; ++c) {
            grdBatch->setTextMatrix(0, c, QLatin1String(headings[c]));
            if (c < 5)
                grdBatch->setColWidth(c, widths[c]);
        }
        grdBatch->resize(560, 160);
    });
}

void frmSalesPOS::refillBatchGrid() {
    auto w = salesWindow();
    modSales::Find_Restore_BatchStock(mItemCode, txtBatchNo->text().trimmed(), w, mEditLineYN, kSalesPOSStockType);
    modSales::Batch_Highlight(*grdBatch);
}

void frmSalesPOS::txtBatchNo_KeyDown(int key) {
    run(QStringLiteral("txtBatchNo_KeyDown"), [&] {
        if (!gStockCheckingYN || !mStockItemYN)
            return;
        Is_SubQty(mItemCode);
        const modSales::BatchBox box{txtBatchNo, grdBatch, dtpExpiryDate, txtItemQuantity, txtItemRate, lblCurrentStk};
        if (modSales::Batch_KeyDown(box, key, gstrQtyFormat, [this] { refillBatchGrid(); }) && gItemWiseTaxYN &&
            mRateWithTaxYN)
            mRateBeforeTax = leadingNumber(txtItemRate->text());
        for (QLineEdit* b : {txtItemRate, txtItemValue, txtTaxValue})
            b->setText(formatNumber(leadingNumber(b->text()), kSalesPOSBatchMoney));
        Cal_Line();
        // Enter takes the batch picked, or the batch typed, and goes on to the quantity.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            focusAndSelect(txtItemQuantity);
    });
}

void frmSalesPOS::txtBatchNo_LostFocus() {
    run(QStringLiteral("txtBatchNo_LostFocus"), [&] {
        grdBatch->hide();
        grdBatch->setRows(1);
        lblCurrentStk->setText(QStringLiteral("0"));
        const QString batch = txtBatchNo->text().trimmed();
        // A batch typed rather than taken from the list brings its expiry all the same.
        if (const QDate expiry = modSales::Batch_Expiry(mItemCode, batch); expiry.isValid())
            dtpExpiryDate->setDate(expiry);
        if (!gStockCheckingYN || !mStockItemYN)
            return;
        Is_SubQty(mItemCode);
        if (batch.isEmpty() && gPriceLookUpYN)
            mBatchItemYN = gBatchNumberYN && IsBatchNoRequired(mItemCode);
        const auto figure =
            modSales::Batch_Available(salesWindow(), mItemCode, batch, kSalesPOSStockType, mBatchItemYN);
        if (!figure) {
            tell(QStringLiteral(" Batch does not exist"), ui::Icon::Information);
            txtItemQuantity->setText(QStringLiteral("0"));
            focusAndSelect(txtBatchNo);
            return;
        }
        lblCurrentStk->setText(modPOS::From_Units(gbooSubQty ? std::max(*figure, 0.0) : *figure));
    });
}

bool frmSalesPOS::Add_Item_Without_BatchNo(int itemCode) {
    return quillora::guarded(
        formName(), QStringLiteral("Add_Item_Without_BatchNo"),
        [&] {
            Is_SubQty(itemCode);
            const int godown = gGodownYN ? gDefaultGodownCode : 0;
            alloc::LotFilter filter;
            filter.itemCode = itemCode;
            filter.godown = godown;
            const auto lots = alloc::Sellable_Batches(alloc::Read_Lots(filter), dtpSalesDate->date(), mExpiryItemYN);
            alloc::Request request;
            request.shares = {{godown, alloc::Counted(txtItemQuantity->text())}};
            request.oneLine = false;
            request.linePerBatch = true;
            request.lineRate = leadingNumber(txtItemRate->text());
            request.priceMode =
                short(leadingNumber(lblRateMode->text()) == 2 ? alloc::DealerPrice : alloc::RetailPrice);
            const auto w = salesWindow();
            const auto plan = alloc::Plan_Allocation(
                request, lots, [&](const alloc::Lot& lot) { return alloc::Get_FormQtyGodown(w, itemCode, lot, 0); });
            return placeLines(itemCode, plan,
                              [this, itemCode](const alloc::PlannedLine& l) { return Add(itemCode, l); });
        },
        false);
}

// A shortfall is told; what could be placed is booked (lines, lot rows and godown rows, all or none).
bool frmSalesPOS::placeLines(int itemCode, const modLotAllocation::Plan& plan,
                             const modLotAllocation::LineWriter& write) {
    if (plan.shortfall() > 0) {
        tell(QStringLiteral("Stock Not Sufficient. Available Quantity : ") + alloc::Shown_Quantity(plan.allocated),
             ui::Icon::Information);
        if (plan.allocated <= 0) {
            focusAndSelect(txtItemQuantity);
            return false;
        }
    }
    bookLine(itemCode, plan, 0, write);
    return true;
}

void frmSalesPOS::putShare(double quantity, double rate) {
    txtItemQuantity->setText(alloc::Shown_Quantity(quantity));
    txtItemRate->setText(formatNumber(rate, kSalesPOSBatchMoney));
    Cal_Line();
}

short frmSalesPOS::rowGroup(int row) {
    short group = short(leadingNumber(grdItem->TextMatrix(row, line::MultiGroupCode)));
    if (group <= 0) {
        // A plain row joined by a line over lots gets a group of its own.
        group = modSales::Get_MultiGrCode(salesWindow());
        grdItem->setTextMatrix(row, line::MultiGroupCode, QString::number(group));
    }
    return group;
}

short frmSalesPOS::Add(int itemCode, const modLotAllocation::PlannedLine& l) {
    Is_SubQty(itemCode);
    const alloc::Lot& lot = l.portions.front().lot;
    txtBatchNo->setText(lot.batch.trimmed());
    if (lot.expiry.isValid())
        dtpExpiryDate->setDate(lot.expiry);
    double rate = l.rate;
    if (gItemWiseTaxYN && mRateWithTaxYN) {
        // The batch's price includes the tax the customer's rates include: the line is priced without it.
        mRateBeforeTax = rate;
        rate = Get_TaxRate(rate, leadingNumber(txtTaxPrecentage->text()), 0, 0, 0, false);
    }
    const int itemType = cmbItemType->currentData().toInt();
    const int row = modInvoice::Find_MatchingRow(*grdItem, itemCode, std::round(rate * 100) / 100, lot.batch, itemType);
    if (row > 0) {
        // The batch is on the bill at this rate already: its row is raised, once.
        grdItem->setRow(row);
        const double raised = alloc::Counted(grdItem->TextMatrix(row, line::Quantity)) + l.quantity;
        putShare(raised, rate);
        const short group = rowGroup(row);
        Edit_Item(false);
        if (alloc::Counted(grdItem->TextMatrix(row, line::Quantity)) != raised)
            throw std::runtime_error("the batch line could not be raised");
        return group;
    }
    return addOwnRow(itemCode, l.quantity, rate);
}

short frmSalesPOS::addOwnRow(int itemCode, double quantity, double rate) {
    putShare(quantity, rate);
    const short group = modSales::Get_MultiGrCode(salesWindow());
    Add_Item(group, false);
    const int r = grdItem->Row();
    if (r <= 0 || int(leadingNumber(grdItem->TextMatrix(r, line::ItemCode))) != itemCode ||
        short(leadingNumber(grdItem->TextMatrix(r, line::MultiGroupCode))) != group)
        throw std::runtime_error("the line could not be added");
    return group;
}
