// The godown transfer window: the rate list, the stock check of the rate, the purchase-number look-up and
// the two stock pickers that fill the stock-row pick list.
#include "sales/godown/frmGodownTransfer.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "platform/ui/Prompts.h"
#include "sales/common/LineState.h"
#include "sales/common/frmItemReturnList.h"
#include "sales/common/modSales.h"
#include "sales/godown/GodownTransferStore.h"
#include "shell/frmSearchVar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Public_Dec;
using quillora::leadingNumber;
using quillora::ui::ListItem;
namespace godown = quillora::godown;

namespace {

const QString kGodownTransferPickersForm = QStringLiteral("frmGodownTransfer");

// A count of the current item's stored unit shown in main.sub notation.
QString pickerShown(double stored) {
    if (!gbooSubQty)
        return quillora::formatNumber(stored, gstrQtyFormat);
    QString text = QStringLiteral("0.") + QString::number(stored, 'f', 0);
    return quillora::formatNumber(modSales::CONVERT_TO_UOM(text, gintSubQuantity), gstrQtyFormat);
}


struct Header {
    const char* text;
    int width;
    Qt::Alignment align = Qt::AlignLeft;
};

frmItemReturnList& freshPickList(std::initializer_list<Header> headers) {
    modItemReturnList::Unload_PickList();
    auto& list = modItemReturnList::PickList();
    list.lvwItems->Clear();
    list.lvwItems->clearColumnHeaders();
    for (const Header& h : headers)
        list.lvwItems->addColumnHeader(QLatin1String(h.text), h.width, h.align);
    return list;
}

ListItem* addRow(frmItemReturnList& list, const QStringList& cells) {
    auto* row = list.lvwItems->addListItem(QString::number(list.lvwItems->count() + 1));
    for (int i = 0; i < cells.size(); ++i)
        row->setSubItems(i + 1, cells[i]);
    return row;
}

} // namespace

void frmGodownTransfer::Fill_Rate_New() {
    quillora::guarded(QStringLiteral("modSales"), QStringLiteral("Fill_Rate_New"), [&] {
        lvwRate->Clear();
        static const char* const columns[] = {"ItemRate", "SaleRate", "DealerPrice", "MRPPrice"};
        const int type = cmbpriceType->currentIndex();
        if (type < 0 || type > 3)
            return;
        for (auto rs = gADOConnection.query(QStringLiteral("SELECT DISTINCT %1 FROM PURCHASEITEMS WHERE ItemCode = ?"
                                                           " ORDER BY %1")
                                                .arg(QLatin1String(columns[type])),
                                            {glngItemCode});
             !rs.eof(); rs.moveNext())
            lvwRate->addListItem(quillora::formatNumber(rs.getDouble(0), QStringLiteral("0.00")));
        if (lvwRate->count() > 0)
            lvwRate->show();
        if (lvwRate->isVisible()) {
            lvwRate->setFocus();
            lvwRate->setCurrentItem(lvwRate->ListItems(1));
        }
    });
}

void frmGodownTransfer::lvwRate_Click() {
    quillora::guarded(kGodownTransferPickersForm, QStringLiteral("lvwRate_Click"), [&] {
        const ListItem* chosen = lvwRate->SelectedItem();
        if (!lvwRate->count() || !chosen)
            return;
        txtItemRate->setText(QString::number(leadingNumber(chosen->Text())));
        lvwRate->hide();
        txtItemQuantity->setFocus();
    });
}

// The stock of the source godown's lots at the rate of the chosen price type (and of the purchase number)
// against the quantity, both in sub units.
void frmGodownTransfer::txtItemRate_LostFocus() {
    quillora::guarded(kGodownTransferPickersForm, QStringLiteral("txtItemRate_LostFocus"), [&] {
        if (!gPriceLookUpYN || glngItemCode <= 0)
            return;
        godown::LotFilter filter;
        filter.purchaseNo = txtPurchaseNo->text().trimmed();
        filter.priceType = short(cmbpriceType->currentIndex());
        filter.price = leadingNumber(txtItemRate->text());
        double stock = 0;
        for (const godown::Lot& lot : godown::Lots_InGodown(gADOConnection, glngItemCode, mlngFromGodownCode, filter))
            stock += lot.stock;
        Is_SubQty(glngItemCode);
        lblFromStock->setText(pickerShown(stock));
        if (stock + 1e-6 < Counted_Quantity(txtItemQuantity->text())) {
            quillora::ui::MsgBox(QStringLiteral(" Stock does not exist "), quillora::ui::Buttons::OK,
                                 quillora::ui::Icon::Critical, windowTitle());
            txtItemQuantity->setFocus();
            txtItemQuantity->selectAll();
        }
    });
}

void frmGodownTransfer::txtPurchaseNo_KeyDown() {
    quillora::guarded(kGodownTransferPickersForm, QStringLiteral("txtPurchaseNo_KeyDown"), [&] {
        // The purchases of the signed-in branch, whose lots its godowns can hold.
        gstrSearchVarQuery = QStringLiteral("SELECT P.PurchaseNo, S.SuppName, P.PurchaseNo FROM PURCHASE P"
                                            " JOIN SUPPLIER S ON P.Supplier = S.SuppCode WHERE P.PurchaseType = %1"
                                            " AND P.EntryTypeIn = 0 AND P.BranchCode = %2 ORDER BY P.SortPurchaseNo DESC")
                                 .arg(mintPurchaseType)
                                 .arg(gBranchCode);
        gbooSubFormOpen = true;
        frmSearchVar dialog;
        quillora::ui::ShowModal(dialog);
        gbooSubFormOpen = false;
        if (!gstrSearchVarResult.trimmed().isEmpty())
            txtPurchaseNo->setText(gstrSearchVarResult);
    });
}

void frmGodownTransfer::cmdPurchaseClear_Click() {
    txtPurchaseNo->clear();
    txtPurchaseNo->setFocus();
}

void frmGodownTransfer::Align_ShowRateWiseStock() {
    quillora::guarded(kGodownTransferPickersForm, QStringLiteral("Align_ShowRateWiseStock"), [&] {
        auto& list = freshPickList({{"Sl.", 500},
                                    {"ItemCode", 0},
                                    {"ItemId", 0},
                                    {"ItemName", 3700},
                                    {" Qty", 1000, Qt::AlignRight},
                                    {"Sale Rate", 1300},
                                    {"MRP Rate", 1300},
                                    {"Dealer", 0, Qt::AlignRight},
                                    {"Pur.Rate", 0},
                                    {"ItemType", 0, Qt::AlignRight},
                                    {"PurchaseNo", 1500, Qt::AlignRight}});
        Is_SubQty(glngItemCode);
        for (auto rs = gADOConnection.query(
                 QStringLiteral("SELECT PurchaseNo, ItemCode, ItemRefNo, ItemName, ItemType, SaleRate, ItemRate,"
                                " MRPPrice, DealerPrice, SUM(Stock) AS Stock FROM VW_GODOWNWISERATESTOCK"
                                " WHERE ItemCode = ? AND GodownCode = ? AND BranchCode = ?"
                                " GROUP BY PurchaseNo, ItemCode, ItemRefNo, ItemName, ItemType, SaleRate, ItemRate,"
                                " MRPPrice, DealerPrice"),
                 {glngItemCode, mlngFromGodownCode, gBranchCode});
             !rs.eof(); rs.moveNext()) {
            if (rs.getDouble("Stock") <= 0)
                continue;
            addRow(list, {QString::number(rs.getInt("ItemCode")), rs.getString("ItemRefNo"), rs.getString("ItemName"),
                          pickerShown(rs.getDouble("Stock")), QString::number(rs.getDouble("SaleRate")),
                          QString::number(rs.getDouble("MRPPrice")), QString::number(rs.getDouble("DealerPrice")),
                          QString::number(rs.getDouble("ItemRate")), QString(), rs.getString("PurchaseNo")});
        }
        quillora::ui::ShowModal(list);
        for (int i = 1; i <= list.lvwItems->count(); ++i)
            if (list.lvwItems->ListItems(i)->Checked())
                mstrPurchaseNoList << list.lvwItems->ListItems(i)->SubItems(10).trimmed();
    });
}

void frmGodownTransfer::Align_ShowMultiGodownPurchaseNoWiseStock() {
    quillora::guarded(kGodownTransferPickersForm, QStringLiteral("Align_ShowMultiGodownPurchaseNoWiseStock"), [&] {
        auto& list = freshPickList({{"Sl.", 500},
                                    {"GodownCode", 1000},
                                    {"GodownId", 1000},
                                    {"GodownName", 1000},
                                    {"PurchaseNo", 1000},
                                    {"Pur.Date", 1300},
                                    {"SupplierCode", 0},
                                    {"SupplierName", 3000},
                                    {"ItemCode", 0},
                                    {"ItemId", 0},
                                    {"ItemName", 3700},
                                    {"Pur.Rate", 1000},
                                    {"Pur.FinYear", 0},
                                    {"Stock", 1300, Qt::AlignRight}});
        Is_SubQty(glngItemCode);
        // Stock and quantities of an item with a sub unit stay main.sub; the list counts them in sub units.
        list.subQuantity = gbooSubQty ? gintSubQuantity : short(1);
        list.sourceGodownCode = mlngFromGodownCode;
        list.coverColumn = 14;
        list.lblItemStock->setText(QString::number(leadingNumber(txtItemQuantity->text())));
        QString sql = QStringLiteral("SELECT * FROM VW_MULTIPLEGODOWNSTOCK WHERE ItemCode = ? AND BranchCode = ?");
        quillora::db::Params params{glngItemCode, gBranchCode};
        if (!chkShowAllGodown->isChecked()) {
            sql += QStringLiteral(" AND GodownCode = ?");
            params << mlngFromGodownCode;
        }
        sql += QStringLiteral(" ORDER BY PurchaseDate");
        for (auto rs = gADOConnection.query(sql, params); !rs.eof(); rs.moveNext()) {
            if (rs.getDouble("Stock") <= 0)
                continue;
            addRow(list, {QString::number(rs.getInt("GodownCode")), rs.getString("GodownId").trimmed(),
                          rs.getString("GodownName"), rs.getString("PurchaseNo").trimmed(),
                          rs.getDate("PurchaseDate").toString(QStringLiteral("dd/MM/yyyy")),
                          QString::number(rs.getInt("SuppCode")), rs.getString("SuppName"),
                          QString::number(rs.getInt("ItemCode")), rs.getString("ItemRefNo"), rs.getString("ItemName"),
                          quillora::formatNumber(rs.getDouble("ItemRate"), QStringLiteral("0.00")),
                          QString::number(rs.getInt("FinYearCode")),
                          gbooSubQty ? pickerShown(rs.getDouble("Stock"))
                                     : quillora::formatNumber(rs.getDouble("Stock"), QStringLiteral("0.00"))});
        }
        quillora::ui::ShowModal(list);
        double total = 0;
        for (int i = 1; i <= list.lvwItems->count(); ++i) {
            const ListItem* row = list.lvwItems->ListItems(i);
            if (row->Checked() && leadingNumber(row->SubItems(13)) > 0)
                total += Counted_Quantity(row->SubItems(13));
        }
        const QString quantity = gbooSubQty ? pickerShown(total) : QString::number(total);
        txtItemQuantity->setText(quantity);
        lblFromStock->setText(quantity);
    });
}
