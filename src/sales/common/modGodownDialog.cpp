// The godown dialog prepared for a line of an entry window, shown, and its answer handed back.
#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "platform/ui/Prompts.h"
#include "sales/common/frmGodownItems.h"
#include "sales/common/modGodown.h"
#include "sales/common/modSales.h"

#include <cmath>

namespace modGodown {

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;

namespace {

const QString kGodownDialogModule = QStringLiteral("modGodown");
// Made on first use and never destroyed after the application object: a widget must not outlive it.
frmGodownItems* dialog = nullptr;

void fillCommon(frmGodownItems& d, const LineWindow& w, short kind, bool forEveryKind) {
    d.txtItemId->setText(w.itemRefNo.trimmed());
    d.txtItemName->setText(w.itemName.trimmed());
    d.txtQuantity->setText(w.itemQuantity);
    d.lblMode->setText(QString::number(kind));
    if (kind != Challan || forEveryKind) {
        const bool batch = w.batchShown && !w.batchNo.trimmed().isEmpty();
        d.lblBatchNo->setVisible(batch);
        d.lblBatchNo->setText(batch ? w.batchNo.trimmed() : QString());
    }
    d.mlngItemCode = int(Get_ItemCode(d.txtItemId->text()));
}

// What the window's other lines take from each godown (stored unit), for the kinds that take stock out:
// the rows of the item, of the line's batch when it has one, except those of the line itself (its rate).
void otherLines(frmGodownItems& d, const LineWindow& w, short kind, int itemCode, const double* ownRate) {
    d.takenByOtherLines.clear();
    if (!w.lvwGodownItems || (kind != PurchaseReturn && kind != Sales && kind != Challan))
        return;
    Is_SubQty(itemCode);
    const QString batch = d.lblBatchNo->text().trimmed();
    const auto& list = *w.lvwGodownItems;
    for (int i = 1; i <= list.count(); ++i) {
        const auto& it = *list.ListItems(i);
        if (leadingNumber(it.SubItems(1)) != itemCode || (ownRate && leadingNumber(it.SubItems(5)) == *ownRate) ||
            (!batch.isEmpty() && it.SubItems(4).trimmed() != batch))
            continue;
        const double q = leadingNumber(it.SubItems(3));
        d.takenByOtherLines[int(leadingNumber(it.SubItems(2)))] +=
            gbooSubQty ? modSales::CONVERT_TO_SUBUOM(q, gintSubQuantity) : q;
    }
}

// Shows the dialog; on OK with a quantity the window's quantity box takes it.
bool showAndAnswer(LineWindow& w) {
    const int result = quillora::ui::ShowModal(GodownDialog());
    if (result != QDialog::Accepted) {
        Unload_GodownDialog();
        return false;
    }
    const QString quantity = GodownDialog().txtQuantity->text();
    if (leadingNumber(quantity) <= 0)
        return false;
    w.itemQuantity = quantity;
    return true;
}

int appendRow(frmGodownItems& d, int godown) {
    auto& g = *d.grdItem;
    const int r = g.Rows();
    g.setRows(r + 1);
    g.setRow(r);
    g.setTextMatrix(r, 0, QString::number(r));
    g.setTextMatrix(r, 1, QString::number(godown));
    const auto rs = gADOConnection.query(
        QStringLiteral("SELECT GodownID, GodownName FROM GODOWNMASTER WHERE GodownCode = ?"), {godown});
    if (rs.RecordCount()) {
        g.setTextMatrix(r, 2, rs.getString("GodownID"));
        g.setTextMatrix(r, 3, rs.getString("GodownName"));
    }
    return r;
}

} // namespace

frmGodownItems& GodownDialog() {
    if (!dialog)
        dialog = new frmGodownItems;
    return *dialog;
}

void Unload_GodownDialog() {
    delete dialog;
    dialog = nullptr;
}

double Get_ItemCode(const QString& itemRefNo) {
    return quillora::guarded(kGodownDialogModule, QStringLiteral("Get_ItemCode"), [&] {
        return gADOConnection.scalar(QStringLiteral("SELECT ItemCode FROM ITEM WHERE ItemRefNo = ?"), {itemRefNo})
            .toDouble();
    }, 0.0);
}

bool Godown_Add(LineWindow& w, bool lineEdit, short kind, bool exciseLine, int supplier, bool rateModeFlag,
                const InvoiceBoxes& invoice) {
    return quillora::guarded(kGodownDialogModule, QStringLiteral("Godown_Add"), [&] {
        if (!gGodownYN || w.itemRefNo.trimmed().isEmpty() || leadingNumber(w.itemQuantity) <= 0 || lineEdit)
            return false;
        Unload_GodownDialog();
        auto& d = GodownDialog();
        d.chkClickMode->setChecked(false);
        fillCommon(d, w, kind, false);
        d.lblPrice->setText(w.rateTag);
        d.chkMasterPrice->setChecked(false);
        if (kind == Sales) {
            d.lblSalesType->setText(invoice.salesTypeGodown);
            if (modSales::Is_MasterPriceRequired(d.mlngItemCode))
                d.chkMasterPrice->setChecked(true);
            else if (rateModeFlag)
                d.lblRateMode->setText(QString::number(leadingNumber(invoice.rateMode)));
        }
        d.setProperty("Tag", kind == Purchase ? QStringLiteral("1") : QString());
        d.invoiceTag = invoice.tag;
        d.invoiceNo = invoice.salesNo.trimmed();
        otherLines(d, w, kind, d.mlngItemCode, nullptr);
        d.lblExiseDuty->setText(exciseLine ? QStringLiteral("EXISE") : QString());
        d.lblSuppCode->setText(exciseLine ? QString::number(supplier) : QStringLiteral("0"));
        return showAndAnswer(w);
    }, false);
}

void Restore_DcGodownItems(int itemCode, const InvoiceBoxes& invoice) {
    quillora::guarded(kGodownDialogModule, QStringLiteral("Restore_DcGodownItems"), [&] {
        auto& d = GodownDialog();
        Grid_Align_GodownItems(*d.grdItem);
        // The challan by its number, year and branch.
        auto rs = gADOConnection.query(QStringLiteral("SELECT GodownCode, ItemQuantity FROM DCITEMSGODOWN"
                                                      " WHERE DcNo = ? AND FinYearCode = ? AND BranchCode = ?"
                                                      " AND ItemCode = ?"),
                                       {invoice.ourDCNumber.trimmed(), invoice.ourDCFinYear, gBranchCode, itemCode});
        for (; !rs.eof(); rs.moveNext()) {
            const int r = appendRow(d, rs.getInt("GodownCode"));
            d.grdItem->setTextMatrix(r, 4, QString::number(Get_GoDownStock(rs.getInt("GodownCode"), itemCode, QString(),
                                                                           false, QString(), 0, 0)));
            Is_SubQty(itemCode);
            d.grdItem->setTextMatrix(r, 5, modSales::Shown_Quantity(rs.getDouble("ItemQuantity")));
        }
    });
}

bool Godown_Edit(LineWindow& w, bool lineEdit, int itemCode, double rate, const QString& batch, short kind,
                 const QString& entryTag, const QString& lotNo, double lotPrice, int lotGodown, bool lotMatch,
                 int itemType, const InvoiceBoxes& invoice) {
    return quillora::guarded(kGodownDialogModule, QStringLiteral("Godown_Edit"), [&] {
        const bool batchItem = IsBatchNoRequired(itemCode);
        if (!gGodownYN || w.itemRefNo.trimmed().isEmpty() || leadingNumber(w.itemQuantity) <= 0 || !lineEdit)
            return false;
        Unload_GodownDialog();
        auto& d = GodownDialog();
        d.lblFormname->setText(w.name);
        d.chkClickMode->setChecked(true);
        fillCommon(d, w, kind, true);
        d.lblPrice->setText(QString::number(rate));
        d.setProperty("Tag", QString::number(kind));
        d.invoiceTag = invoice.tag;
        d.invoiceNo = invoice.salesNo.trimmed();
        otherLines(d, w, kind, itemCode, &rate);
        bool masterPrice = false;
        if (kind == Sales) {
            d.lblSalesType->setText(invoice.salesTypeGodown);
            masterPrice = modSales::Is_MasterPriceRequired(d.mlngItemCode);
            d.chkMasterPrice->setChecked(masterPrice);
            if (!masterPrice) {
                d.lblRateMode->setText(QString::number(leadingNumber(invoice.rateMode)));
                d.lblPrice->setText(QString::number(leadingNumber(w.rateTag)));
            }
        }
        if (kind == Sales && entryTag != QLatin1String("1") && !invoice.ourDCNumber.trimmed().isEmpty()) {
            Restore_DcGodownItems(itemCode, invoice);
            return showAndAnswer(w);
        }
        Grid_Align_GodownItems(*d.grdItem);
        const bool reopened = invoice.tag == QLatin1String("1");
        // The stock of a godown as the line sees it: a saved bill being edited gives its own rows back.
        const auto stockOf = [&](int godown, bool byBatch) -> double {
            if (byBatch && kind == Sales)
                return Get_GoDownStock(godown, itemCode, batch, reopened, invoice.salesNo, 0, 0);
            if (byBatch && kind == Challan)
                return Get_GoDownStock(godown, itemCode, batch, false, invoice.dcNo, 0, 0);
            if (byBatch)
                return 0;
            if (kind == Sales && masterPrice)
                return Get_GoDownStock(godown, itemCode, batch, true, invoice.salesNo, rate, 0);
            if (kind == Sales)
                return Get_GodownStockPricewise(godown, itemCode, batch, reopened, invoice.salesNo,
                                                QString::number(leadingNumber(d.lblPrice->text())),
                                                short(std::lround(leadingNumber(d.lblRateMode->text()))), QString());
            return kind == Challan ? 0 : Get_Stock_Purchase(godown, itemCode);
        };
        auto& g = *d.grdItem;
        const auto& list = *w.lvwGodownItems;
        const int rows = list.count();
        for (int i = 1; i <= rows; ++i) {
            const auto& it = *list.ListItems(i);
            if (leadingNumber(it.SubItems(1)) != itemCode || leadingNumber(it.SubItems(5)) != rate)
                continue;
            const int godown = int(leadingNumber(it.SubItems(2)));
            int row = 0;
            bool byBatch = false;
            if (batchItem) {
                if (it.SubItems(4).trimmed() != batch.trimmed())
                    continue;
                byBatch = true;
            } else if (lotMatch && kind == SalesReturn) {
                if (it.SubItems(8).trimmed() != lotNo.trimmed() || leadingNumber(it.SubItems(9)) != lotPrice ||
                    godown != lotGodown)
                    continue;
            } else {
                const double key = kind == Purchase ? leadingNumber(it.SubItems(8))
                                   : kind == PurchaseReturn ? leadingNumber(it.SubItems(9))
                                                            : 0;
                if (std::floor(key) != itemType)
                    continue;
                for (int r = 1; r < g.Rows() && !row; ++r)
                    if (leadingNumber(g.TextMatrix(r, 1)) == godown)
                        row = r;
            }
            // Quantities of one godown add in the stored unit, never as main.sub decimals.
            const double quantity = gbooSubQty ? modSales::CONVERT_TO_SUBUOM(leadingNumber(it.SubItems(3)), gintSubQuantity)
                                               : leadingNumber(it.SubItems(3));
            if (row) {
                const double before = gbooSubQty ? modSales::CONVERT_TO_SUBUOM(leadingNumber(g.TextMatrix(row, 5)),
                                                                              gintSubQuantity)
                                                 : leadingNumber(g.TextMatrix(row, 5));
                g.setTextMatrix(row, 5, gbooSubQty ? modSales::Shown_Quantity(before + quantity) : formatNumber(before + quantity, gstrQtyFormat));
                continue;
            }
            const double stock = stockOf(godown, byBatch);
            row = appendRow(d, godown);
            g.setTextMatrix(row, 4, modSales::Shown_Quantity(stock));
            g.setTextMatrix(row, 5, gbooSubQty ? modSales::Shown_Quantity(quantity) : formatNumber(quantity, gstrQtyFormat));
        }
        double total = 0;
        for (int r = 1; r < g.Rows(); ++r)
            total += gbooSubQty ? modSales::CONVERT_TO_SUBUOM(leadingNumber(g.TextMatrix(r, 5)), gintSubQuantity)
                                : leadingNumber(g.TextMatrix(r, 5));
        d.lblTotQuantity->setText(modSales::Shown_Quantity(total));
        gbooSubFormOpen = true;
        const bool accepted = showAndAnswer(w);
        gbooSubFormOpen = false;
        return accepted;
    }, false);
}

} // namespace modGodown
