// The exchange: goods of an earlier bill of this branch taken back in the bill on screen. The panel
// names the earlier bill, proposes what is still returnable of an item on it at the rate it was sold
// at, and collects the goods in the exchange grid, whose total the bill's totals deduct. The save
// stores the grid as the bill's exchange return.
#include "sales/counter/frmSalesPOS.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/MasterWindow.h"
#include "core/Public_Dec.h"
#include "shell/frmSearch.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace ui = quillora::ui;

namespace {

const QString kSalesPOSExchangeMoney = QStringLiteral("0.00");

// Columns of the exchange grid.
namespace ex {
constexpr int Sl = 0, ItemCode = 1, ItemId = 2, ItemName = 3, Quantity = 4, Rate = 5, Value = 6, PurchaseNo = 7,
              PurchaseFinYear = 8, Supplier = 9, PurchasePrice = 10, TaxCode = 11, Godown = 12, ExSalesNo = 13;
}

QString exPlain(double v) { return QString::number(v, 'g', 15); }

} // namespace

void frmSalesPOS::Grid_Exchange() {
    run(QStringLiteral("Grid_Exchange"), [&] {
        static const char* const headings[] = {"Sl",         "Item Code",           "Item ID",      "Item Name",
                                               "Quantity",   "Rate",                "Value",        "PurchaseNo",
                                               "PurchaseFinYearCode", "SupplierCode", "PurchasePrice", "ItemTaxCode",
                                               "GodownCode", "ExSalesNo"};
        const int widths[] = {400, 0, 1400, 3200, 1200, 1200, 1200, 0, 0, 0, 0, 0, 0, 0};
        grdExchange->Clear();
        grdExchange->setRows(1);
        grdExchange->setCols(14);
        for (int c = 0; c < 14; ++c) {
            grdExchange->setTextMatrix(0, c, QLatin1String(headings[c]));
            grdExchange->setColWidth(c, widths[c]);
        }
    });
}

void frmSalesPOS::Clear_ExItemDetail() {
    run(QStringLiteral("Clear_ExItemDetail"), [&] {
        txtExItemID->clear();
        txtExItemName->clear();
        for (QLineEdit* e : {txtExItemQuantity, txtExItemRate, txtExItemValue})
            e->setText(QStringLiteral("0"));
        mExItemCode = mExSupplierCode = mExTaxCode = 0;
        mExPurchaseNo.clear();
        mExPurchaseFinYearCode = gFinYearCode;
        mExPurchasePrice = mExRate = mExReturnable = 0;
        mExGodownCode = gLineGodownCode;
        mExEditLineYN = false;
    });
}

void frmSalesPOS::Calc_ExchangeAmount() {
    run(QStringLiteral("Calc_ExchangeAmount"), [&] {
        double total = 0;
        for (int r = 1; r < grdExchange->Rows(); ++r)
            total += leadingNumber(grdExchange->TextMatrix(r, ex::Value));
        lblExNetAmount->setText(formatNumber(total, kSalesPOSExchangeMoney));
        txtExchangeAmount->setText(lblExNetAmount->text());
        Cal_NetAmount();
    });
}

int frmSalesPOS::Get_ExItemCode() {
    return quillora::guarded(formName(), QStringLiteral("Get_ExItemCode"), [&] {
        return gADOConnection
            .scalar(QStringLiteral("SELECT ItemCode FROM ITEM WHERE ItemRefNo = ?"), {txtExItemID->text().trimmed()})
            .toInt();
    }, 0);
}

// Goods taken back become a sales return: the panel opens for a user who may enter one.
void frmSalesPOS::fraExchange_Toggle() {
    run(QStringLiteral("fraExchange_Toggle"), [&] {
        const bool opening = fraExchange->isHidden();
        if (opening && !Get_UserRights(QStringLiteral("frmSalesReturn"), 2)) {
            tell(RightDeniedMessage(2), ui::Icon::Critical);
            return;
        }
        fraExchange->setHidden(!opening);
        focusAndSelect(opening ? txtSalesNumber : txtItemRefNo);
    });
}

// The earlier bill is one of this branch, in the year chosen.
void frmSalesPOS::txtSalesNumber_LostFocus() {
    run(QStringLiteral("txtSalesNumber_LostFocus"), [&] {
        if (txtSalesNumber->text().trimmed().isEmpty())
            return;
        const auto date =
            modPOS::Exchange_BillDate(txtSalesNumber->text(), cmbBasedOnFinYear->currentData().toInt(), gBranchCode);
        if (!date) {
            lblSalesDate->clear();
            tell(QStringLiteral("Sales Number Does not exit"), ui::Icon::Critical);
            return;
        }
        lblSalesDate->setText(date->toString(QStringLiteral("dd/MM/yyyy")));
    });
}

void frmSalesPOS::cmdSearchExSalesNumber_Click() {
    run(QStringLiteral("cmdSearchExSalesNumber_Click"), [&] {
        ShowLookUp({QStringLiteral("SALES,CUSTOMER"), QStringLiteral("SALES.SalesNo"), QStringLiteral("SALES.SalesNo"),
                    QStringLiteral("CUSTOMER.CustName"),
                    QStringLiteral("SALES.Customer = CUSTOMER.CustCode AND EntryTypeOut = 0 AND SALES.BranchCode = ?"),
                    QStringLiteral("SALES.SortSalesNo"), true, {gBranchCode}},
                   true);
        const QString chosen = gstrSearchCodeText.trimmed();
        if (chosen.isEmpty())
            return;
        txtSalesNumber->setText(chosen);
        txtSalesNumber_LostFocus();
    });
}

void frmSalesPOS::txtExItemID_KeyDown(int key) {
    run(QStringLiteral("txtExItemID_KeyDown"), [&] {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (txtExItemID->text().trimmed().isEmpty())
                cmdExOk->setFocus();
            else
                moveOn(true);
            return;
        }
        if (key != Qt::Key_F2)
            return;
        if (txtSalesNumber->text().trimmed().isEmpty()) {
            tell(QStringLiteral(" !!! Please select the Sales Number "), ui::Icon::Critical);
            txtSalesNumber->setFocus();
            return;
        }
        const auto found = quillora::MasterWindow::search(
            {QStringLiteral("ITEM"), QStringLiteral(" ITEM.ItemCode"), QStringLiteral(" ITEM.ItemRefNo"),
             QStringLiteral(" ITEM.ItemName"), QString()},
            txtExItemID->text().trimmed(), txtExItemName->text().trimmed());
        mExItemCode = found.code;
        if (found.code > 0) {
            txtExItemID->setText(found.id);
            txtExItemName->setText(found.name);
        }
        txtExItemID_LostFocus();
        focusAndSelect(txtExItemQuantity);
    });
}

// What is still returnable of the item on the earlier bill, at the rate it was sold at.
void frmSalesPOS::txtExItemID_LostFocus() {
    run(QStringLiteral("txtExItemID_LostFocus"), [&] {
        if (txtExItemID->text().trimmed().isEmpty() || mExEditLineYN)
            return;
        mExItemCode = Get_ExItemCode();
        const auto l = modPOS::Exchange_Line(txtSalesNumber->text(), cmbBasedOnFinYear->currentData().toInt(),
                                             gBranchCode, txtExItemID->text());
        if (!l) {
            mExItemCode = 0;
            tell(QStringLiteral("Item Does not exit on this Sale"), ui::Icon::Critical);
            focusAndSelect(txtExItemID);
            return;
        }
        mExItemCode = l->itemCode;
        mExGodownCode = l->godown;
        mExPurchaseFinYearCode = l->purchaseFinYear;
        mExSupplierCode = l->supplier;
        mExPurchaseNo = l->purchaseNo;
        mExPurchasePrice = l->purchasePrice;
        mExTaxCode = l->taxCode;
        mExRate = l->rate;
        // What this exchange already takes back of the item is no longer returnable.
        double taken = 0;
        for (int r = 1; r < grdExchange->Rows(); ++r)
            if (leadingNumber(grdExchange->TextMatrix(r, ex::ItemCode)) == l->itemCode)
                taken += leadingNumber(grdExchange->TextMatrix(r, ex::Quantity));
        mExReturnable = std::max(l->returnable - taken, 0.0);
        txtExItemName->setText(l->itemName);
        txtExItemQuantity->setText(exPlain(mExReturnable));
        txtExItemRate->setText(formatNumber(l->rate, kSalesPOSExchangeMoney));
        txtExItemValue->setText(formatNumber(mExReturnable * l->rate, kSalesPOSExchangeMoney));
    });
}

void frmSalesPOS::txtExItemQuantity_LostFocus() {
    run(QStringLiteral("txtExItemQuantity_LostFocus"), [&] {
        txtExItemValue->setText(
            formatNumber(leadingNumber(txtExItemQuantity->text()) * mExRate, kSalesPOSExchangeMoney));
    });
}

// Goods come back at most as many as are still returnable, more than none, at the bill's rate.
void frmSalesPOS::cmdExAddItem_Click() {
    run(QStringLiteral("cmdExAddItem_Click"), [&] {
        if (mExEditLineYN) {
            tell(QStringLiteral("This operation not allowed int Item Edit mode"), ui::Icon::Information);
            return;
        }
        if (txtExItemID->text().trimmed().isEmpty() || mExItemCode == 0) {
            tell(QStringLiteral("Please select the Item"), ui::Icon::Critical);
            return;
        }
        for (int r = 1; r < grdExchange->Rows(); ++r)
            if (leadingNumber(grdExchange->TextMatrix(r, ex::ItemCode)) == mExItemCode &&
                leadingNumber(grdExchange->TextMatrix(r, ex::Rate)) == mExRate) {
                tell(QStringLiteral(" Item Already In List"), ui::Icon::Information);
                focusAndSelect(txtExItemQuantity);
                return;
            }
        const double quantity = leadingNumber(txtExItemQuantity->text());
        if (quantity <= 0 || quantity > mExReturnable) {
            tell(QStringLiteral("Only %1 of this item can be taken back on this bill").arg(exPlain(mExReturnable)),
                 ui::Icon::Information);
            focusAndSelect(txtExItemQuantity);
            return;
        }
        const int r = grdExchange->Rows();
        grdExchange->setRows(r + 1);
        grdExchange->setRow(r);
        const auto set = [&](int c, const QString& text) { grdExchange->setTextMatrix(r, c, text); };
        set(ex::Sl, QString::number(r));
        set(ex::ItemCode, QString::number(mExItemCode));
        set(ex::ItemId, txtExItemID->text());
        set(ex::ItemName, txtExItemName->text());
        set(ex::Quantity, exPlain(quantity));
        set(ex::Rate, exPlain(mExRate));
        set(ex::Value, exPlain(leadingNumber(formatNumber(quantity * mExRate, kSalesPOSExchangeMoney))));
        set(ex::PurchaseNo, mExPurchaseNo);
        set(ex::PurchaseFinYear, QString::number(mExPurchaseFinYearCode));
        set(ex::Supplier, QString::number(mExSupplierCode));
        set(ex::PurchasePrice, exPlain(mExPurchasePrice));
        set(ex::TaxCode, QString::number(mExTaxCode));
        set(ex::Godown, QString::number(mExGodownCode));
        Clear_ExItemDetail();
        Calc_ExchangeAmount();
        txtExItemID->setFocus();
    });
}

void frmSalesPOS::cmdExRemoveItem_Click() {
    run(QStringLiteral("cmdExRemoveItem_Click"), [&] {
        const int r = grdExchange->Row();
        if (r < 1 || r >= grdExchange->Rows() || mExItemCode <= 0)
            return;
        if (ui::MsgBox(QStringLiteral("Are you sure to remove"), ui::Buttons::YesNo, ui::Icon::Question) !=
            ui::Answer::Yes)
            return;
        if (grdExchange->Rows() > 2)
            grdExchange->RemoveItem(r);
        else
            grdExchange->setRows(1);
        Clear_ExItemDetail();
        Calc_ExchangeAmount();
    });
}

void frmSalesPOS::grdExchange_DblClick() {
    run(QStringLiteral("grdExchange_DblClick"), [&] {
        const int r = grdExchange->Row();
        if (grdExchange->Rows() < 2 || r < 1)
            return;
        const auto cell = [&](int c) { return grdExchange->TextMatrix(r, c); };
        mExEditLineYN = true;
        mExItemCode = int(leadingNumber(cell(ex::ItemCode)));
        txtExItemID->setText(cell(ex::ItemId));
        txtExItemName->setText(cell(ex::ItemName));
        txtExItemQuantity->setText(exPlain(leadingNumber(cell(ex::Quantity))));
        txtExItemRate->setText(exPlain(leadingNumber(cell(ex::Rate))));
        txtExItemValue->setText(exPlain(leadingNumber(cell(ex::Value))));
        mExPurchaseNo = cell(ex::PurchaseNo);
        mExPurchaseFinYearCode = int(leadingNumber(cell(ex::PurchaseFinYear)));
        mExSupplierCode = int(leadingNumber(cell(ex::Supplier)));
        mExPurchasePrice = leadingNumber(cell(ex::PurchasePrice));
        mExTaxCode = int(leadingNumber(cell(ex::TaxCode)));
        mExGodownCode = int(leadingNumber(cell(ex::Godown)));
        mExRate = leadingNumber(cell(ex::Rate));
        if (!cell(ex::ExSalesNo).trimmed().isEmpty())
            txtSalesNumber->setText(cell(ex::ExSalesNo).trimmed());
    });
}

// Closing the panel ends the taking back of a row: Add works again.
void frmSalesPOS::cmdExOk_Click() {
    run(QStringLiteral("cmdExOk_Click"), [&] {
        if (mExEditLineYN)
            Clear_ExItemDetail();
        fraExchange->hide();
        focusAndSelect(txtItemRefNo);
    });
}

void frmSalesPOS::wireExchange() {
    whenLeft(txtSalesNumber, [this] { txtSalesNumber_LostFocus(); });
    whenLeft(txtExItemID, [this] { txtExItemID_LostFocus(); });
    whenLeft(txtExItemQuantity, [this] { txtExItemQuantity_LostFocus(); });
    connect(cmdSearchExSalesNumber, &QPushButton::clicked, this, &frmSalesPOS::cmdSearchExSalesNumber_Click);
    connect(cmdExAddItem, &QPushButton::clicked, this, &frmSalesPOS::cmdExAddItem_Click);
    connect(cmdExRemoveItem, &QPushButton::clicked, this, &frmSalesPOS::cmdExRemoveItem_Click);
    connect(cmdExOk, &QPushButton::clicked, this, &frmSalesPOS::cmdExOk_Click);
    connect(grdExchange, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        grdExchange->setRow(row + grdExchange->FixedRows());
        grdExchange_DblClick();
    });
}
