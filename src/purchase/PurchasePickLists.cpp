#include "purchase/PurchasePickLists.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "platform/ui/Prompts.h"
#include "sales/common/frmItemReturnList.h"

#include <QDialog>
#include <QPushButton>

namespace quillora::purchase {

using namespace Public_Dec;

namespace {

const QString kPurchasePickForm = QStringLiteral("frmPurchase");

struct PurchasePickColumn {
    const char* caption;
    int width;
    bool right = false;
};

// A fresh pick list for the calling screen, its columns laid out.
frmItemReturnList& purchasePickList(int callingScreen, std::initializer_list<PurchasePickColumn> columns) {
    modItemReturnList::Unload_PickList();
    frmItemReturnList& d = modItemReturnList::PickList();
    for (const PurchasePickColumn& c : columns)
        d.lvwItems->addColumnHeader(QLatin1String(c.caption), c.width, c.right ? Qt::AlignRight : Qt::AlignLeft);
    gintCallingScreen = callingScreen;
    d.cmdSelectAll->setVisible(true);
    d.cmdDeSelectAll->setVisible(true);
    return d;
}

void purchasePickRow(frmItemReturnList& d, const QStringList& cells) {
    ui::ListItem* row = d.lvwItems->addListItem(QString::number(d.lvwItems->count() + 1));
    for (int i = 0; i < cells.size(); ++i)
        row->setSubItems(i + 1, cells[i]);
}

// Shows the list and gives the positions (from 0) of the rows ticked when it was closed by OK.
QList<int> purchasePickTicked(frmItemReturnList& d) {
    QList<int> ticked;
    if (ui::ShowModal(d) != QDialog::Accepted)
        return ticked;
    for (int i = 1; i <= d.lvwItems->count(); ++i)
        if (d.lvwItems->ListItems(i)->Checked())
            ticked << i - 1;
    return ticked;
}

QString purchasePickPlain(double v) { return QString::number(v, 'g', 15); }

} // namespace

QList<POrderLine> Align_POrderLvw(const QString& poNumber) {
    return guarded(kPurchasePickForm, QStringLiteral("Align_POrderLvw"), [&] {
        frmItemReturnList& d = purchasePickList(
            6, {{"Sl.", 500},
                {"FinYear", 1000},
                {"PO Number", 1000},
                {"ItemCode", 0},
                {"Item ID", 1000},
                {"Item Name", 4000},
                {"Item Rate", 1000, true},
                {"Order Qty", 1000, true},
                {"Purchase Qty", 1000, true},
                {"Balance Qty", 1000, true},
                {"UOM", 0},
                {"Cancelled Qty", 1000, true},
                {"Returned Qty", 1000, true}});
        const QList<POrderLine> lines = Outstanding_POrderLines(gADOConnection, poNumber);
        for (const POrderLine& l : lines)
            purchasePickRow(d, {QString::number(l.FinYearCode), l.PONumber, QString::number(l.ItemCode), l.ItemRefNo,
                                l.ItemName, formatNumber(l.ItemRate, QStringLiteral("0.00")), l.shown(l.ordered),
                                l.shown(l.purchased), l.shown(l.balance()), QString(), l.shown(l.cancelled),
                                l.shown(l.returned)});
        QList<POrderLine> picked;
        for (int i : purchasePickTicked(d))
            picked << lines[i];
        return picked;
    });
}

QList<TransferLine> Align_BranchTransferLvw(const QString& transferNo, int fromBranch, int finYear) {
    return guarded(kPurchasePickForm, QStringLiteral("Restore_BranchTransferSalesItems"), [&] {
        frmItemReturnList& d = purchasePickList(
            4, {{"Sl.", 500},
                {"ItemCode", 1000},
                {"ItemId", 1000},
                {"ItemName", 2400},
                {" Rate", 1000},
                {"ItemType", 1000},
                {"SalesQty", 2000, true},
                {"Purchase Qty", 2000, true},
                {"BalanceQty", 2000, true},
                {"UOM", 2000, true},
                {"DiscounPercent", 2000, true},
                {"DiscounValue", 2000, true},
                {"TaxCode", 2000, true},
                {"ActualRate", 2000, true},
                {"ArrivedRate", 2000, true}});
        const QList<TransferLine> lines = BranchTransfer_Lines(gADOConnection, transferNo, fromBranch, finYear);
        for (const TransferLine& l : lines)
            purchasePickRow(d, {QString::number(l.ItemCode), l.ItemRefNo, l.ItemName, purchasePickPlain(l.ItemRate),
                                QString::number(l.ItemType), purchasePickPlain(l.SalesQty),
                                purchasePickPlain(l.PurchaseQty), purchasePickPlain(l.BalanceQty), l.UOMName,
                                purchasePickPlain(l.DiscountPercent), purchasePickPlain(l.DiscountValue),
                                QString::number(l.TaxCode), purchasePickPlain(l.ActualRate),
                                purchasePickPlain(l.ArrivedRate)});
        QList<TransferLine> picked;
        for (int i : purchasePickTicked(d))
            picked << lines[i];
        return picked;
    });
}

} // namespace quillora::purchase
