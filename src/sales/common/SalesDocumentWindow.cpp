#include "sales/common/SalesDocumentWindow.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/MasterWindow.h"
#include "core/Public_Dec.h"
#include "sales/common/SalesDocumentStore.h"
#include "sales/common/SerialStock.h"
#include "sales/invoice/modInvoice.h"
#include "sales/counter/frmSalesPOS.h"
#include "sales/invoice/frmSales.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace quillora {

template <class Window>
modSales::SalesWindow SalesDocumentWindow<Window>::salesWindow() {
    Window& f = self();
    modSales::SalesWindow w;
    w.mode = f.Tag;
    w.grdItem = f.grdItem;
    w.grdRemovedItems = f.grdRemovedItems;
    w.lvwDupItem = f.lvwDupItem;
    w.lvwRemovedDupItem = f.lvwRemovedDupItem;
    w.lvwFreeItemInfo = f.lvwFreeItemInfo;
    w.lvwRemovedFreeItemInfo = f.lvwRemovedFreeItemInfo;
    w.lvwRate = f.lvwRate;
    w.grdBatch = f.grdBatch;
    w.salesDate = f.dtpSalesDate->date();
    w.itemTotal = leadingNumber(f.lblItemTotalValue->text());
    return w;
}

template <class Window>
modSales::EntryStrip SalesDocumentWindow<Window>::strip() const {
    const Window& f = self();
    modSales::EntryStrip e;
    e.quantity = f.txtItemQuantity->text();
    e.rate = f.txtItemRate->text();
    e.value = f.txtItemValue->text();
    e.discountPercent = f.txtDiscountPercent->text();
    e.discountValue = f.txtDiscountValue->text();
    e.taxPercent = f.txtTaxPrecentage->text();
    e.taxValue = f.txtTaxValue->text();
    e.freeItem = f.cmbItemType->currentIndex() == 1;
    return e;
}

template <class Window>
void SalesDocumentWindow<Window>::tell(const QString& text, ui::Icon icon) {
    ui::MsgBox(text, ui::Buttons::OK, icon, windowTitle());
}

template <class Window>
int SalesDocumentWindow<Window>::searchStripItem() {
    Window& f = self();
    const auto found = MasterWindow::search({QStringLiteral("ITEM"), QStringLiteral(" ITEM.ItemCode "),
                                             QStringLiteral(" ITEM.ItemRefNo "), QStringLiteral(" ITEM.ItemName"),
                                             QString()},
                                            f.txtItemRefNo->text().trimmed(), f.txtItemName->text().trimmed());
    if (found.code < 1) {
        f.txtItemRefNo->clear();
        f.txtItemName->clear();
        return 0;
    }
    f.txtItemRefNo->setText(found.id);
    f.txtItemName->setText(found.name);
    return found.code;
}

template <class Window>
void SalesDocumentWindow<Window>::clearStripItem(bool lineInEdit, int& itemCode) {
    Window& f = self();
    if (lineInEdit) {
        tell(QStringLiteral("This operation not allowed int Item Edit mode"), ui::Icon::Information);
        return;
    }
    f.txtItemRefNo->clear();
    f.txtItemName->clear();
    itemCode = 0;
    f.txtItemRefNo->setFocus();
}

template <class Window>
bool SalesDocumentWindow<Window>::stripLineComplete() {
    Window& f = self();
    if (f.txtItemRefNo->text().trimmed().isEmpty()) {
        tell(QStringLiteral(" Item ID Should not be Empty "), ui::Icon::Information);
        f.txtItemRefNo->setFocus();
        return false;
    }
    if (f.txtItemName->text().trimmed().isEmpty()) {
        tell(QStringLiteral(" Item Name Should not be Empty "), ui::Icon::Information);
        return false;
    }
    if (leadingNumber(f.txtItemQuantity->text()) <= 0) {
        tell(QStringLiteral(" Item Quantity Shoud not be Zero "), ui::Icon::Information);
        f.txtItemQuantity->setFocus();
        return false;
    }
    return true;
}

template <class Window>
void SalesDocumentWindow<Window>::fillLinesSalesMan(int keyed, int customerCode) {
    Window& f = self();
    int salesMan = keyed;
    if (f.txtSalesManID->text().trimmed().isEmpty()) {
        const auto rs =
            Public_Dec::gADOConnection.query(QStringLiteral("SELECT CUSTOMER.SalesMancode, SALESMAN.SalesManRefName, "
                                                            "SALESMAN.SalesManName FROM CUSTOMER"
                                                            " JOIN SALESMAN ON SALESMAN.SalesMancode = CUSTOMER.SalesMancode"
                                                            " WHERE CUSTOMER.CustCode = ?"),
                                             {customerCode});
        if (!rs.RecordCount())
            return;
        salesMan = rs.getInt(0);
    }
    for (int i = 1; i < f.grdItem->Rows(); ++i)
        f.grdItem->setTextMatrix(i, modInvoice::line::SalesMan, QString::number(salesMan));
}

template <class Window>
bool SalesDocumentWindow<Window>::removeShownBill(bool deleteAllowed, const QString& question, ui::Icon questionIcon,
                                                  bool& notFound) {
    notFound = false;
    const QString number = self().txtSalesNo->text().trimmed();
    if (number.isEmpty())
        return false;
    if (!Public_Dec::Get_UserRights(formName(), 4)) {
        tell(QStringLiteral("Access Denied "), ui::Icon::Critical);
        return false;
    }
    if (Public_Dec::gUserCode != 1 && !deleteAllowed) {
        tell(QStringLiteral("Access Denied, Contact Administrator"), ui::Icon::Critical);
        return false;
    }
    if (ui::MsgBox(question, ui::Buttons::YesNo, questionIcon, windowTitle()) != ui::Answer::Yes) {
        tell(QStringLiteral(" Delete Ignored "), ui::Icon::Critical);
        return false;
    }
    const sales::SaveOutcome out = sales::Remove_SalesDocument(number, formName());
    if (!out.saved) {
        if (!out.failure.isEmpty())
            Public_Dec::Log_Error(formName(), QStringLiteral("btnRemove_Click"), 0, out.failure);
        notFound = out.message == QLatin1String(" This Sales No Not Found ");
        tell(out.message, notFound ? ui::Icon::Information : ui::Icon::Critical);
        return false;
    }
    tell(QStringLiteral(" Deleted Successfully "), ui::Icon::Information);
    return true;
}

SalesSettings ReadSalesSettings() {
    SalesSettings s;
    const auto rs = Public_Dec::gADOConnection.query(
        QStringLiteral("SELECT AfterSaveMessageYN, AutoBillEntry, LastCustomerSaleRate, AutoRateYN, AutoQuantityYN,"
                       " SalesManYN, SalesManBillwiseYN, AfterSaveAutoPrintYN FROM CONTROLS"));
    if (rs.RecordCount()) {
        s.afterSaveMessage = rs.getInt("AfterSaveMessageYN") == 1;
        s.autoBillEntry = rs.getInt("AutoBillEntry") == 1;
        s.lastCustomerSaleRate = rs.getInt("LastCustomerSaleRate") == 1;
        s.autoRate = rs.getInt("AutoRateYN") == 1;
        s.autoQuantity = rs.getInt("AutoQuantityYN") == 1;
        s.salesMan = rs.getInt("SalesManYN") == 1;
        s.salesManBillwise = s.salesMan && rs.getInt("SalesManBillwiseYN") == 1;
        s.afterSaveAutoPrint = rs.getInt("AfterSaveAutoPrintYN") == 1;
    }
    const auto rights = Public_Dec::gADOConnection.query(
        QStringLiteral("SELECT SalesEntryDelete, SalesEntryUpdate FROM SALESENTRYRIGHTS WHERE UserCode = ?"),
        {Public_Dec::gUserCode});
    if (rights.RecordCount()) {
        s.rightsRow = true;
        s.entryDelete = rights.getInt("SalesEntryDelete") == 1;
        s.entryUpdate = rights.getInt("SalesEntryUpdate") == 1;
    }
    return s;
}

template <class Window>
void SalesDocumentWindow<Window>::alignLineGrids(const std::array<int, 14>& itemWidths,
                                                 const std::array<int, 14>& removedWidths) {
    Window& f = self();
    static const char* const headings[] = {
        "Sl.", "ItemCode", "Item ID", "Item Name", "UOM", "Dis%", "DisVal", "Tax%", "Tax Value", "BatchNo",
        "ExpDate", "Quantity", "Rate", "Value", "ItemNotes", "SalesManCode", "OrderNo", "DCNo", "RateBeforeTax",
        "Restored Qty", "PurchaseNo", "PurchasePrice", "MultiGroupCode", "Checked", "MRPPrice", "DealerPrice",
        "TaxCode", "GuaranteeType", "GuaranteeInMonths", "Godown Code", "Exise Duty Percentage",
        "Exise Duty Amount", "CESS Percentage", "CESS Amount", "SHE Percentage", "SHE Amount", "Supplier",
        "PurchaseFinYear", "ItemType", "PurchaseItemType", "ActualRate", "ArrivedRate", "ItemAssessableAmount",
        "ItemAssessableRate", "ItemStockQty", "DcFinYear"};
    for (auto* g : {f.grdItem, f.grdRemovedItems}) {
        const bool bill = g == f.grdItem;
        const int cols = bill ? 46 : 22;
        g->Clear();
        g->setRows(1);
        g->setCols(cols);
        for (int c = 0; c < cols; ++c) {
            g->setTextMatrix(0, c, QLatin1String(headings[c]));
            g->setColWidth(c, c < 14 ? (bill ? itemWidths : removedWidths)[c] : 0);
            if (c <= 4 || c == 9 || c == 10)
                g->setColAlignment(c, Qt::AlignLeft | Qt::AlignVCenter);
            else if (c <= 21)
                g->setColAlignment(c, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
}

template <class Window>
void SalesDocumentWindow<Window>::clearStripBoxes(const QString& quantity) {
    Window& f = self();
    const QString money = QStringLiteral("0.00");
    for (QWidget* w : {static_cast<QWidget*>(f.btnItemAdd), static_cast<QWidget*>(f.txtItemRefNo),
                       static_cast<QWidget*>(f.txtItemName)})
        w->setEnabled(true);
    f.txtBatchNo->setEnabled(Public_Dec::gBatchNumberYN);
    f.dtpExpiryDate->setEnabled(Public_Dec::gBatchNumberYN && Public_Dec::gExpDateYN);
    f.cmbItemType->setCurrentIndex(0);
    for (QLineEdit* e : {f.txtExiseDutyPercentage, f.txtExiseDutyAmount, f.txtCessPercentage, f.txtCessAmount,
                         f.txtSHEPercentage, f.txtSHEAmount, f.txtActualRate, f.txtArrivedRate,
                         f.txtItemAssessableAmount, f.txtItemAssessableRate})
        e->setText(QStringLiteral("0"));
    for (QLineEdit* e : {f.txtItemRefNo, f.txtItemName, f.txtItemNotes, f.txtBatchNo})
        e->clear();
    f.lblUOM->clear();
    f.txtItemQuantity->setText(quantity);
    for (QLineEdit* e : {f.txtItemRate, f.txtDiscountPercent, f.txtDiscountValue, f.txtTaxPrecentage, f.txtTaxValue,
                         f.txtItemValue})
        e->setText(money);
    f.lblCurrentStk->setText(money);
    f.btnItemAdd->setText(QStringLiteral("&Add"));
    f.lvwRate->hide();
    f.lvwRate->Clear();
}

template <class Window>
bool SalesDocumentWindow<Window>::Check_SerialItems() {
    namespace line = modInvoice::line;
    return guarded(
        formName(), QStringLiteral("Check_SerialItems"),
        [&] {
            const Window& f = self();
            for (int r = 1; r < f.grdItem->Rows(); ++r) {
                const int item = int(leadingNumber(f.grdItem->TextMatrix(r, line::ItemCode)));
                if (!Public_Dec::IsSerialNoRequired(item))
                    continue;
                const double quantity = leadingNumber(f.grdItem->TextMatrix(r, line::Quantity));
                if (quantity != std::floor(quantity)) {
                    tell(QStringLiteral("%1 : a serial numbered item is sold in whole units")
                             .arg(f.grdItem->TextMatrix(r, line::ItemName).trimmed()),
                         ui::Icon::Critical);
                    return false;
                }
                // The line's own serials: those tagged with its group, or, untagged, those of its rate.
                const QString group = f.grdItem->TextMatrix(r, line::MultiGroupCode).trimmed();
                const double rate = leadingNumber(f.grdItem->TextMatrix(r, line::Rate));
                int count = 0;
                for (int s = 1; s <= f.lvwItemDetails->count(); ++s) {
                    const auto* row = f.lvwItemDetails->ListItems(s);
                    const QString tag = row->Tag().trimmed();
                    if (int(leadingNumber(row->SubItems(serials::ItemCode))) == item &&
                        (tag.isEmpty() ? leadingNumber(row->SubItems(serials::LineRate)) == rate : tag == group))
                        ++count;
                }
                if (count != quantity) {
                    tell(QStringLiteral(" Serial Items Quantity Not Matched "), ui::Icon::Critical);
                    return false;
                }
            }
            return true;
        },
        false);
}

template class SalesDocumentWindow<frmSales>;
template class SalesDocumentWindow<frmSalesPOS>;

} // namespace quillora
