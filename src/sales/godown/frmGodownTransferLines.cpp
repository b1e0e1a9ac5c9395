// The godown transfer window: line entry, the line grid, and the source and destination godowns.
#include "sales/godown/frmGodownTransfer.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/MasterWindow.h"
#include "core/Public_Dec.h"
#include "core/StockLookups.h"
#include "platform/ui/Prompts.h"
#include "sales/common/modGodown.h"
#include "sales/common/LineState.h"
#include "sales/common/modSales.h"
#include "sales/godown/GodownTransferStore.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using quillora::leadingNumber;
using quillora::ui::Buttons;
using quillora::ui::Icon;
namespace godown = quillora::godown;

namespace {

const QString kGodownTransferLinesForm = QStringLiteral("frmGodownTransfer");

} // namespace

void frmGodownTransfer::Grid_Align() {
    quillora::guarded(kGodownTransferLinesForm, QStringLiteral("Grid_Align"), [&] {
        grdItem->setRows(1);
        grdItem->setCols(ColCount);
        const int lotWidth = gPriceLookUpYN ? 1200 : 0;
        const std::pair<const char*, int> columns[ColCount] = {
            {"Sl.", 500},           {"ItemCode", 0},         {"Item Id", 1000},        {"Item Name", 2500},
            {"Item Quantity", 1500}, {"FromGoDownCode", 0},  {"From GoDown Id", 0},    {"From GoDown Name", 2500},
            {"To GoDown Code", 0},  {"To GoDown Id", 0},     {"To GoDown Name", 2500}, {"BatchNo", 0},
            {"EXP Date", 0},        {"Purc No", lotWidth},   {"Purc Price", lotWidth}, {"SalePrice", 0},
            {"DealerPrice", 0},     {"MRPPrice", 0}};
        for (int c = 0; c < ColCount; ++c) {
            grdItem->setTextMatrix(0, c, QLatin1String(columns[c].first));
            grdItem->setColWidth(c, columns[c].second);
        }
    });
}

double frmGodownTransfer::Get_FormQty(int itemCode, int godownCode) const {
    return quillora::guarded(kGodownTransferLinesForm, QStringLiteral("Get_FormQty"), [&] {
        Is_SubQty(itemCode);
        double total = 0;
        for (int r = 1; r < grdItem->Rows(); ++r)
            if (leadingNumber(grdItem->TextMatrix(r, ItemCode)) == itemCode &&
                leadingNumber(grdItem->TextMatrix(r, FromCode)) == godownCode)
                total += Counted_Quantity(grdItem->TextMatrix(r, ItemQuantity));
        return total;
    }, 0.0);
}

void frmGodownTransfer::Clear_ItemDetails() {
    quillora::guarded(kGodownTransferLinesForm, QStringLiteral("Clear_ItemDetails"), [&] {
        mstrPurchaseNoList.clear();
        glngItemCode = 0;
        for (QLineEdit* b : {txtItemId, txtItemName, txtItemQuantity, txtItemRate})
            b->clear();
        for (QLabel* l : {lblStock, lblFromStock, lblToStock})
            l->setText(QStringLiteral("0"));
        cmdAdd->setText(QStringLiteral("&Add"));
        cmdRemove->setEnabled(false);
        mbooEditLine = false;
        txtItemId->setFocus();
    });
}

// ---- The item ----

void frmGodownTransfer::txtItemId_KeyDown() {
    quillora::guarded(kGodownTransferLinesForm, QStringLiteral("txtItemId_KeyDown"), [&] {
        gbooSubFormOpen = true;
        const auto found = quillora::MasterWindow::search(
            {QStringLiteral(" ITEM "), QStringLiteral(" ITEM.ItemCode "), QStringLiteral(" ITEM.ItemRefNo "),
             QStringLiteral(" ITEM.ItemName "), QString()},
            txtItemId->text().trimmed(), txtItemName->text().trimmed());
        gbooSubFormOpen = false;
        glngItemCode = found.code;
        if (glngItemCode > 0 && GetData(QStringLiteral("ITEM"), QStringLiteral("ItemCode"), glngItemCode)) {
            txtItemId->setText(gstrSearchID);
            txtItemName->setText(gstrSearchName);
            mbooRateTax = IsRateTax(glngItemCode, false);
            Is_SubQty(glngItemCode);
            lblStock->setText(modSales::Shown_Quantity(Get_Stock(glngItemCode, 1)));
            Show_FromStock();
            Show_ToStock();
        }
    });
}

void frmGodownTransfer::txtItemId_LostFocus() {
    quillora::guarded(kGodownTransferLinesForm, QStringLiteral("txtItemId_LostFocus"), [&] {
        const QString ref = txtItemId->text().trimmed();
        if (ref.isEmpty() || gbooSearchOpen)
            return;
        if (GetData(QStringLiteral("ITEM"), QStringLiteral("ItemRefNo"), 0, ref)) {
            txtItemId->setText(gstrSearchID);
            txtItemName->setText(gstrSearchName);
            glngItemCode = glngSearchCode;
            Is_SubQty(glngItemCode);
            lblStock->setText(modSales::Shown_Quantity(Get_Stock(glngItemCode, 1)));
            mbooRateTax = IsRateTax(glngItemCode, false);
        }
        Show_FromStock();
        Show_ToStock();
    });
}

void frmGodownTransfer::cmdItemSql_Click() {
    txtItemId->clear();
    txtItemName->clear();
    glngItemCode = 0;
    txtItemId->setFocus();
}

void frmGodownTransfer::txtItemQuantity_KeyDown(int key) {
    quillora::guarded(kGodownTransferLinesForm, QStringLiteral("txtItemQuantity_KeyDown"), [&] {
        if (txtGodownId->text().trimmed().isEmpty()) {
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                return;
            quillora::ui::MsgBox(QStringLiteral("First Select From Godown"), Buttons::OK, Icon::Information,
                                 windowTitle());
            txtGodownId->setFocus();
            return;
        }
        if (key == Qt::Key_F2)
            Align_ShowMultiGodownPurchaseNoWiseStock();
    });
}

void frmGodownTransfer::txtItemQuantity_LostFocus() {
    quillora::guarded(kGodownTransferLinesForm, QStringLiteral("txtItemQuantity_LostFocus"), [&] {
        QString text = txtItemQuantity->text().trimmed();
        if (leadingNumber(text) > 0 && gbooSubQty)
            modSales::CONVERT_TO_UOM(text, gintSubQuantity);
        txtItemQuantity->setText(quillora::formatNumber(leadingNumber(text), gstrQtyFormat));
    });
}

// Columns 0 to 10 of a row from the fields; `quantity` into column 4.
void frmGodownTransfer::writeLine(int r, const QString& quantity) {
    grdItem->setTextMatrix(r, SlNo, QString::number(r));
    grdItem->setTextMatrix(r, ItemCode, QString::number(glngItemCode));
    grdItem->setTextMatrix(r, ItemId, txtItemId->text().trimmed());
    grdItem->setTextMatrix(r, ItemName, txtItemName->text().trimmed());
    grdItem->setTextMatrix(r, ItemQuantity, quantity);
    grdItem->setTextMatrix(r, FromCode, QString::number(mlngFromGodownCode));
    grdItem->setTextMatrix(r, FromId, txtGodownId->text().trimmed());
    grdItem->setTextMatrix(r, FromName, txtGodownName->text().trimmed());
    grdItem->setTextMatrix(r, ToCode, QString::number(mlngToGodownCode));
    grdItem->setTextMatrix(r, ToId, txtGodownIdTo->text().trimmed());
    grdItem->setTextMatrix(r, ToName, txtGodownNameTo->text().trimmed());
}

// Spreads `wanted` (stored unit) over the lots of the source godown that the rate, the purchase number
// and the ticked purchase numbers allow, oldest first, less what the grid's rows already take from each
// lot; one row per lot drawn on. Adds nothing and says so when those lots hold less.
bool frmGodownTransfer::addFromLots(double wanted) {
    godown::LotFilter filter;
    filter.purchaseNo = txtPurchaseNo->text().trimmed();
    filter.purchaseNos = mstrPurchaseNoList;
    filter.priceType = short(cmbpriceType->currentIndex());
    filter.price = leadingNumber(txtItemRate->text());
    QList<std::pair<godown::Lot, double>> shares;
    double left = wanted;
    for (godown::Lot lot : godown::Lots_InGodown(gADOConnection, glngItemCode, mlngFromGodownCode, filter)) {
        for (int r = 1; r < grdItem->Rows(); ++r)
            if (leadingNumber(grdItem->TextMatrix(r, ItemCode)) == glngItemCode &&
                leadingNumber(grdItem->TextMatrix(r, FromCode)) == mlngFromGodownCode &&
                grdItem->TextMatrix(r, PurcNo).trimmed().compare(lot.purchaseNo, Qt::CaseInsensitive) == 0 &&
                leadingNumber(grdItem->TextMatrix(r, PurcPrice)) == lot.rate)
                lot.stock -= Counted_Quantity(grdItem->TextMatrix(r, ItemQuantity));
        if (lot.stock <= 0 || left <= 0)
            continue;
        const double taken = std::min(lot.stock, left);
        shares.append({lot, taken});
        left -= taken;
    }
    if (left > 1e-6) {
        quillora::ui::MsgBox(QStringLiteral(" Stock does not exist "), Buttons::OK, Icon::Critical, windowTitle());
        txtItemQuantity->setFocus();
        txtItemQuantity->selectAll();
        return false;
    }
    for (const auto& [lot, taken] : shares) {
        const int r = grdItem->Rows();
        grdItem->setRows(r + 1);
        grdItem->setRow(r);
        writeLine(r, modSales::Shown_Quantity(taken));
        grdItem->setTextMatrix(r, PurcNo, lot.purchaseNo.trimmed());
        grdItem->setTextMatrix(r, PurcPrice, QString::number(lot.rate));
        grdItem->setTextMatrix(r, SalePrice, QString::number(lot.saleRate));
        grdItem->setTextMatrix(r, DealerPrice, QString::number(lot.dealerPrice));
        grdItem->setTextMatrix(r, MRPPrice, QString::number(lot.mrpPrice));
    }
    return true;
}

void frmGodownTransfer::cmdAdd_Click() {
    quillora::guarded(kGodownTransferLinesForm, QStringLiteral("cmdAdd_Click"), [&] {
        const QString title = windowTitle();
        const auto refuse = [&](const char* text, QLineEdit* focus, Icon icon = Icon::Critical) {
            quillora::ui::MsgBox(QLatin1String(text), Buttons::OK, icon, title);
            if (focus) {
                focus->setFocus();
                focus->selectAll();
            }
        };
        const double keyed = leadingNumber(txtItemQuantity->text());
        if (txtItemId->text().trimmed().isEmpty() || glngItemCode <= 0)
            return refuse(" Item should not be empty ", txtItemId);
        if (txtGodownId->text().trimmed().isEmpty() || mlngFromGodownCode <= 0)
            return refuse(" From Godown should not be empty ", txtGodownId);
        if (txtGodownIdTo->text().trimmed().isEmpty() || mlngToGodownCode <= 0)
            return refuse(" To Godown should not be empty ", txtGodownIdTo);
        if (mlngFromGodownCode == mlngToGodownCode)
            return refuse(" Both Godowns Are equal ", nullptr);
        const double rate = leadingNumber(txtItemRate->text());
        const int current = grdItem->Row();
        for (int r = 1; r < grdItem->Rows(); ++r) {
            if (mbooEditLine && r == current)
                continue;
            if (leadingNumber(grdItem->TextMatrix(r, ItemCode)) == glngItemCode &&
                leadingNumber(grdItem->TextMatrix(r, FromCode)) == mlngFromGodownCode &&
                leadingNumber(grdItem->TextMatrix(r, SalePrice)) == rate &&
                (!mbooEditLine || leadingNumber(grdItem->TextMatrix(r, ToCode)) == mlngToGodownCode))
                return refuse(" Item and Godown already exist ", nullptr);
        }
        if (keyed <= 0)
            return refuse(" Quantity should not be empty ", txtItemQuantity);
        // The source godown's stock less what the other lines already take from it, in sub units.
        Is_SubQty(glngItemCode);
        double free = modGodown::Get_GoDownStock(mlngFromGodownCode, glngItemCode, QString(), false, QString(), 0, 0) -
                      Get_FormQty(glngItemCode, mlngFromGodownCode);
        // The row being changed gives back what it took, when it took it from the same godown.
        if (mbooEditLine && current >= 1 && leadingNumber(grdItem->TextMatrix(current, ItemCode)) == glngItemCode &&
            leadingNumber(grdItem->TextMatrix(current, FromCode)) == mlngFromGodownCode)
            free += Counted_Quantity(grdItem->TextMatrix(current, ItemQuantity));
        const double wanted = Counted_Quantity(txtItemQuantity->text());
        if (free + 1e-6 < wanted)
            return refuse(" Stock does not exist ", txtItemQuantity);
        if (mbooEditLine) {
            writeLine(current, QString::number(keyed));
            if (!gPriceLookUpYN) {
                grdItem->setTextMatrix(current, PurcNo, QString());
                for (int c : {int(PurcPrice), int(SalePrice), int(DealerPrice), int(MRPPrice)})
                    grdItem->setTextMatrix(current, c, QStringLiteral("0"));
            }
        } else if (gPriceLookUpYN) {
            if (!addFromLots(wanted))
                return;
        } else {
            const int r = grdItem->Rows();
            grdItem->setRows(r + 1);
            grdItem->setRow(r);
            writeLine(r, QString::number(keyed));
            for (int c : {int(PurcPrice), int(SalePrice), int(DealerPrice), int(MRPPrice)})
                grdItem->setTextMatrix(r, c, QStringLiteral("0"));
        }
        Clear_ItemDetails();
    });
}

void frmGodownTransfer::grdItem_Click() {
    quillora::guarded(kGodownTransferLinesForm, QStringLiteral("grdItem_Click"), [&] {
        const int r = grdItem->Row();
        if (grdItem->Rows() <= 1 || r < 1)
            return;
        mbooEditLine = true;
        glngItemCode = int(leadingNumber(grdItem->TextMatrix(r, ItemCode)));
        Is_SubQty(glngItemCode);
        lblStock->setText(modSales::Shown_Quantity(Get_Stock(glngItemCode, 1)));
        const int from = int(leadingNumber(grdItem->TextMatrix(r, FromCode)));
        const int to = int(leadingNumber(grdItem->TextMatrix(r, ToCode)));
        lblFromStock->setText(modSales::Shown_Quantity(modGodown::Get_GodownStockPricewise(
            from, glngItemCode, QString(), false, QString(), QString::number(leadingNumber(txtItemRate->text())), 1,
            QString())));
        lblToStock->setText(modSales::Shown_Quantity(modGodown::Get_GoDownStock(to, glngItemCode, QString(), false, QString(), 0, 0)));
        cmdRemove->setEnabled(true);
    });
}

void frmGodownTransfer::cmdRemove_Click() {
    quillora::guarded(kGodownTransferLinesForm, QStringLiteral("cmdRemove_Click"), [&] {
        if (grdItem->Rows() <= 1)
            return;
        if (grdItem->Rows() == 2)
            grdItem->setRows(1);
        else if (grdItem->Row() >= 1)
            grdItem->RemoveItem(grdItem->Row());
        Clear_ItemDetails();
    });
}

// ---- The source and destination godowns ----

quillora::GodownPair frmGodownTransfer::fromGodown() { return {txtGodownId, txtGodownName, &mlngFromGodownCode}; }
quillora::GodownPair frmGodownTransfer::toGodown() { return {txtGodownIdTo, txtGodownNameTo, &mlngToGodownCode}; }

void frmGodownTransfer::txtGodownId_KeyDown() {
    quillora::guarded(kGodownTransferLinesForm, QStringLiteral("txtGodownId_KeyDown"), [&] {
        fromGodown().lookUp();
        Show_FromStock();
    });
}

void frmGodownTransfer::txtGodownIdTo_KeyDown() {
    quillora::guarded(kGodownTransferLinesForm, QStringLiteral("txtGodownIdTo_KeyDown"), [&] {
        toGodown().lookUp();
        Show_ToStock();
    });
}

bool frmGodownTransfer::txtGodownIdTo_Enter() {
    if (!txtItemId->text().trimmed().isEmpty() || !txtItemName->text().trimmed().isEmpty() || grdItem->Rows() <= 1)
        return false;
    btnSave->setFocus();
    return true;
}

// An ID box left with the ID of a godown takes that godown; an ID that names none puts the chosen
// godown back (or empties the side when none was chosen), so that the boxes always show the code kept.
bool frmGodownTransfer::resolveGodown(const quillora::GodownPair& godown) {
    const QString id = godown.idBox->text().trimmed();
    if (id.isEmpty() || gbooSearchOpen)
        return false;
    if (GetData(QStringLiteral("GODOWNMASTER"), QStringLiteral("GodownID"), 0, id))
        *godown.code = glngSearchCode;
    if (*godown.code <= 0 || !godown.show(*godown.code)) {
        godown.idBox->clear();
        godown.nameBox->clear();
    }
    return true;
}

void frmGodownTransfer::txtGodownId_LostFocus() {
    quillora::guarded(kGodownTransferLinesForm, QStringLiteral("txtGodownId_LostFocus"), [&] {
        if (resolveGodown(fromGodown()))
            Show_FromStock();
    });
}

void frmGodownTransfer::txtGodownIdTo_LostFocus() {
    quillora::guarded(kGodownTransferLinesForm, QStringLiteral("txtGodownIdTo_LostFocus"), [&] {
        if (resolveGodown(toGodown()))
            Show_ToStock();
    });
}

void frmGodownTransfer::cmdGodownClear_Click() { fromGodown().clear(); }

void frmGodownTransfer::cmdGodownClearTo_Click() { toGodown().clear(); }

// What the source godown still holds for this transfer: its stock less the grid's lines from it.
void frmGodownTransfer::Show_FromStock() {
    const double stock =
        modGodown::Get_GoDownStock(mlngFromGodownCode, glngItemCode, QString(), false, QString(), 0, 0) -
        Get_FormQty(glngItemCode, mlngFromGodownCode);
    lblFromStock->setText(stock <= 0 ? QStringLiteral("0") : modSales::Shown_Quantity(stock));
}

void frmGodownTransfer::Show_ToStock() {
    lblToStock->setText(
        modSales::Shown_Quantity(modGodown::Get_GoDownStock(mlngToGodownCode, glngItemCode, QString(), false, QString(), 0, 0)));
}
