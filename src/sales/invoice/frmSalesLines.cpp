// The lines of the invoice: the Add step and its checks, a plain line, a line changed in place,
// the strip cleared, a line taken back for change and a line removed; and the window's wiring.
#include "sales/invoice/frmSales.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "core/StockLookups.h"
#include "platform/ui/Prompts.h"
#include "sales/common/LineState.h"
#include "sales/common/modGodown.h"
#include "sales/common/modLotAllocation.h"
#include "sales/common/modTax.h"
#include "shell/frmItemNotes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace ui = quillora::ui;
namespace line = modInvoice::line;

namespace {

const QString kSalesLinesMoney = QStringLiteral("0.00");

QString plain(double v) { return QString::number(v, 'g', 15); }

// A quantity as a count: sub units for the current item when it has them.
double units(double quantity) {
    return gbooSubQty ? modSales::CONVERT_TO_SUBUOM(quantity, gintSubQuantity) : quantity;
}

// A count of the current item back in its main.sub notation, formatted.
QString fromUnits(double count) {
    if (!gbooSubQty)
        return formatNumber(count, gstrQtyFormat);
    QString text = QStringLiteral("0.") + QString::number(count, 'f', 0);
    return formatNumber(modSales::CONVERT_TO_UOM(text, gintSubQuantity), gstrQtyFormat);
}

} // namespace

void frmSales::btnItemAdd_Click() {
    run(QStringLiteral("btnItemAdd_Click"), [&] {
        const bool clearing = btnItemAdd->text() == QLatin1String("&Clear");
        if (txtCustRefName->text().trimmed().isEmpty()) {
            tell(QStringLiteral("Select Customer Name"), ui::Icon::Information);
            txtCustRefName->setFocus();
            return;
        }
        mlngDraftMode = 1;
        if (mbooBatchItem && txtBatchNo->text().trimmed().isEmpty()) {
            tell(QStringLiteral(" BatchNo Is Required"), ui::Icon::Information);
            txtBatchNo->setFocus();
            return;
        }
        const double stock = leadingNumber(lblCurrentStk->text()), quantity = leadingNumber(txtItemQuantity->text());
        if (!clearing && mbooStockItem && !gNegativeStockYN && units(stock) < units(quantity)) {
            tell(QStringLiteral("Stock Does Not Exist"), ui::Icon::Critical);
            focusAndSelect(txtItemQuantity);
            return;
        }
        const bool free = cmbItemType->currentIndex() == 1;
        if (!free && leadingNumber(txtItemRate->text()) == 0) {
            tell(QStringLiteral(" Item Rate Is Required For Billable Entry"), ui::Icon::Information);
            focusAndSelect(txtItemRate);
            return;
        }
        if (free)
            txtItemValue->setText(QStringLiteral("0"));
        if (!mbooItemEditMode && Is_ExistBillableItem()) {
            tell(free ? QStringLiteral(" This Free Item Already In List") : QStringLiteral(" This Billable Item Already In List"),
                 ui::Icon::Information);
            focusAndSelect(txtItemQuantity);
            return;
        }
        if (free) {
            txtTaxPrecentage->setText(QStringLiteral("0"));
            txtTaxValue->setText(QStringLiteral("0"));
        }
        // A line taken back and left as it was is only put back; a changed one is written back.
        if (clearing && !lineChanged()) {
            Clear_ItemDetails();
            return;
        }
        mbooExciseLine = cmbSalesExciseType->currentIndex() == 1;
        mbooStockItem = IsStockRequired(mlngItemCode);
        Cal_Line();
        if (Grid_Data_Check()) {
            if (mbooSalesManYN && !mbooSalesManBillwise && txtSalesManID->text().trimmed().isEmpty()) {
                const auto rs = gADOConnection.query(
                    QStringLiteral("SELECT S.SalesManCode, S.SalesManRefName, S.SalesManName FROM CUSTOMER C"
                                   " JOIN SALESMAN S ON S.SalesManCode = C.Salesmancode WHERE C.CustCode = ?"),
                    {mlngCustCode});
                if (rs.RecordCount()) {
                    txtSalesManID->setText(rs.getString("SalesManRefName"));
                    txtSalesManName->setText(rs.getString("SalesManName"));
                    mlngSalesManCode = rs.getInt("SalesManCode");
                }
            }
            const auto route =
                modInvoice::Choose_AddRoutine(gPriceLookUpYN, mbooStockItem, gBatchNumberYN, mbooItemEditMode);
            if (route == modInvoice::AddRoute::LotAllocation && plugins.allocate) {
                // Nothing could be placed: the strip stays as keyed, for the operator to change.
                if (!plugins.allocate(route))
                    return;
            } else if (mbooItemEditMode)
                Edit_Item(true);
            else
                Add_Item(true, 0);
            if (txtItemRefNo->isEnabled()) {
                Clear_ItemDetails();
                txtItemRefNo->setFocus();
            }
        }
        auto w = salesWindow();
        modSales::Renumber_GridItems(w);
    });
}

bool frmSales::Is_ExistBillableItem() {
    return modInvoice::Find_MatchingRow(*grdItem, mlngItemCode, leadingNumber(txtItemRate->text()), txtBatchNo->text(),
                                        cmbItemType->currentData().toInt()) > 0;
}

bool frmSales::lineChanged() const {
    const int r = grdItem->Row();
    if (r < 1)
        return false;
    const auto differs = [&](int c, const QLineEdit* box) {
        return leadingNumber(grdItem->TextMatrix(r, c)) != leadingNumber(box->text());
    };
    return differs(line::Quantity, txtItemQuantity) || differs(line::Rate, txtItemRate) ||
           differs(line::DisPercent, txtDiscountPercent) || differs(line::DisValue, txtDiscountValue) ||
           differs(line::TaxPercent, txtTaxPrecentage) || differs(line::TaxValue, txtTaxValue) ||
           grdItem->TextMatrix(r, line::Notes).trimmed() != txtItemNotes->text().trimmed();
}

bool frmSales::Grid_Data_Check() {
    return quillora::guarded(formName(), QStringLiteral("Grid_Data_Check"), [&] {
        if (!stripLineComplete())
            return false;
        const double quantity = leadingNumber(txtItemQuantity->text());
        const QDate invoice = dtpSalesDate->date(), expiry = dtpExpiryDate->date();
        if (mbooExpiryItem && mbooBatchItem && gBatchNumberYN && !txtBatchNo->text().trimmed().isEmpty() &&
            modSales::Expired_ByMonth(expiry, invoice)) {
            tell(QStringLiteral(" Item Expired "), ui::Icon::Critical);
            focusAndSelect(txtItemRefNo);
            return false;
        }
        double stock = leadingNumber(lblCurrentStk->text());
        const bool fromChallan = cmbBasedOn->currentIndex() == 1;
        if (gStockCheckingYN && mbooStockItem) {
            if (!fromChallan && !gNegativeStockYN && (stock <= 0 || units(quantity) > units(stock))) {
                tell(QStringLiteral("Stock does not exist"), gbooSubQty || stock <= 0 ? ui::Icon::Information
                                                                                     : ui::Icon::Exclamation);
                focusAndSelect(txtItemQuantity);
                return false;
            }
            if (gMinimumStockAlertYN && !modSales::IsMinimumStock(mlngItemCode, units(stock), units(quantity)))
                tell(QStringLiteral("After this Entry Quantity reduce from Minimum Stock Level "), ui::Icon::Critical);
        }
        if (!gIncludeItemYN)
            return true;
        const double rate = leadingNumber(txtItemRate->text());
        if (mbooItemEditMode) {
            if (modInvoice::Find_MatchingRow(*grdItem, mlngItemCode, rate, txtBatchNo->text(), 0, grdItem->Row()) &&
                !(gPriceLookUpYN && mbooDCListShown)) {
                tell(QStringLiteral("Item Rate Already Exist for this Item "), ui::Icon::Information);
                if (txtItemRate->isEnabled()) {
                    focusAndSelect(txtItemRate);
                    return false;
                }
            }
            return true;
        }
        if (!gPriceLookUpYN && !mbooMasterPriceItem)
            return true;
        // The line joins the first row of the same item, rate and batch; one row takes it, so no
        // quantity is ever counted twice.
        const int row = modInvoice::Find_MatchingRow(*grdItem, mlngItemCode, rate, txtBatchNo->text(),
                                                     gPriceLookUpYN ? cmbItemType->currentData().toInt() : 0);
        if (!row)
            return true;
        mbooItemEditMode = true;
        grdItem->setRow(row);
        mintMultiGroupCode = short(leadingNumber(grdItem->TextMatrix(row, line::MultiGroupCode)));
        const double held = units(leadingNumber(grdItem->TextMatrix(row, line::Quantity)));
        const double total = units(quantity) + held;
        if (gStockCheckingYN && mbooStockItem && !gPriceLookUpYN) {
            const double available = units(stock) + held;
            lblCurrentStk->setText(fromUnits(available));
            if (total > available && !gNegativeStockYN) {
                txtItemQuantity->setText(fromUnits(total));
                tell(QStringLiteral("Stock does not exist"), ui::Icon::Information);
                focusAndSelect(txtItemQuantity);
                return false;
            }
        }
        txtItemQuantity->setText(fromUnits(total));
        txtItemQuantity_LostFocus();
        return true;
    }, false);
}

void frmSales::Write_StripRow(int r, bool withBatch, bool untaxed, double quantity, double rate, double tax) {
    const auto set = [&](int c, const QString& text) { grdItem->setTextMatrix(r, c, text); };
    set(line::Sl, QString::number(r));
    set(line::ItemCode, QString::number(mlngItemCode));
    set(line::ItemId, txtItemRefNo->text().trimmed());
    set(line::ItemName, txtItemName->text().trimmed());
    set(line::Uom, lblUOM->text().trimmed());
    set(line::DisPercent, plain(leadingNumber(txtDiscountPercent->text())));
    set(line::DisValue, plain(leadingNumber(txtDiscountValue->text())));
    set(line::TaxPercent, untaxed ? QStringLiteral("0") : plain(leadingNumber(txtTaxPrecentage->text())));
    set(line::TaxValue, plain(tax));
    set(line::BatchNo, withBatch ? txtBatchNo->text().trimmed() : QString());
    set(line::ExpDate, withBatch && gExpDateYN && mbooExpiryItem
                           ? dtpExpiryDate->date().toString(QStringLiteral("MMM-yyyy"))
                           : QString());
    set(line::Quantity, formatNumber(quantity, gstrQtyFormat));
    set(line::Rate, formatNumber(rate, kSalesLinesMoney));
    set(line::Value, formatNumber(leadingNumber(txtItemValue->text()), kSalesLinesMoney));
    set(line::Notes, txtItemNotes->text().trimmed());
    set(line::SalesMan, QString::number(mlngSalesManCode));
    set(line::OrderNo, txtOrderNo->text().trimmed());
    set(line::DCNo, txtOurDCNumber->text().trimmed());
    set(line::RateBeforeTax, plain(mdblRateBeforeTax));
    set(line::PurchaseNo, mstrPurchaseNo);
    set(line::PurchasePrice, plain(leadingNumber(txtItemRate->property("Tag").toString())));
    set(line::MRPPrice, QStringLiteral("0"));
    set(line::DealerPrice, QStringLiteral("0"));
    set(line::TaxCode, QString::number(mlngTaxCode));
    if (cmbWarrantyType->currentIndex() >= 0)
        set(line::GuaranteeType, QString::number(cmbWarrantyType->currentIndex()));
    set(line::GuaranteeMonths, plain(leadingNumber(txtGuranateeInMonths->text())));
}

bool frmSales::Add_Item(bool addFlag, int multiGroupCode) {
    return quillora::guarded(formName(), QStringLiteral("Add_Item"), [&] {
        const int r = grdItem->Rows();
        grdItem->setRows(r + 1);
        grdItem->setRow(r);
        const bool untaxed = cmbSalesTaxType->currentIndex() == 0 || cmbSalesTaxType->currentIndex() == 3;
        const bool free = cmbItemType->currentIndex() == 1;
        QString quantityText = txtItemQuantity->text().trimmed();
        const double quantity =
            gbooSubQty ? modSales::CONVERT_TO_UOM(quantityText, gintSubQuantity) : leadingNumber(quantityText);
        const double rate = leadingNumber(txtItemRate->text());
        double tax = untaxed ? 0 : leadingNumber(txtTaxValue->text());
        Write_StripRow(r, true, untaxed, quantity, rate, tax);
        const auto set = [&](int c, const QString& text) { grdItem->setTextMatrix(r, c, text); };
        set(line::RestoredQty, QStringLiteral("0"));
        set(line::MultiGroupCode, QString::number(multiGroupCode));
        set(line::ItemType, QString::number(cmbItemType->currentData().toInt()));
        if (gDefaultGodownCode == 0)
            set(line::Godown, QString::number(gLineGodownCode));
        grdItem->scrollToItem(grdItem->item(r - 1, 0));
        // Every taxed line puts its tax into the tax grid, an item with a sub unit as any other.
        if (gItemWiseTaxYN && !untaxed && (mbooRateTaxIncluded || !free)) {
            double none = 0;
            modTax::AddTax(mlngTaxCode, tax, none, none, none, *grdTax);
        }
        const int item = mlngItemCode;
        if (rate > 0) {
            auto w = salesWindow();
            modSales::Add_FreeItems(w, item, short(r), units(quantity), rate, 0);
        }
        Cal_NetAmount();
        auto w = salesWindow();
        modSales::Add_FreeItems_For_SalesAmount(w);
        Is_SubQty(item);
        mbooLineWritten = addFlag;
        return true;
    }, false);
}

void frmSales::Edit_FreeItems(int itemCode, double oldQuantity, double oldRate, double newQuantity, short row,
                              double rate) {
    run(QStringLiteral("Edit_FreeItems"), [&] {
        if (oldQuantity == newQuantity && oldRate == rate)
            return;
        auto w = salesWindow();
        QList<int> freeItems;
        for (int i = 1; i <= lvwFreeItemInfo->count(); ++i) {
            const auto* e = lvwFreeItemInfo->ListItems(i);
            if (leadingNumber(e->Text()) == itemCode && leadingNumber(e->SubItems(modSales::fre::ItemRate)) == oldRate)
                freeItems << int(leadingNumber(e->SubItems(modSales::fre::FreeItemCode)));
        }
        for (int freeItem : freeItems) {
            double all = 1e15; // every piece the line earned
            modSales::Remove_FreeItems(itemCode, freeItem, oldRate, all, w);
        }
        if (rate > 0 && newQuantity > 0)
            modSales::Add_FreeItems(w, itemCode, row, newQuantity, rate, 0);
        Is_SubQty(itemCode);
    });
}

bool frmSales::Edit_Item(bool clearAfter) {
    return quillora::guarded(formName(), QStringLiteral("Edit_Item"), [&] {
        const int r = grdItem->Rows() == 2 ? 1 : grdItem->Row();
        grdItem->setRow(r);
        const auto cell = [&](int c) { return grdItem->TextMatrix(r, c); };
        const double oldQuantity = units(leadingNumber(cell(line::Quantity))), oldRate = leadingNumber(cell(line::Rate));
        const double oldTax = leadingNumber(cell(line::TaxValue));
        const int oldTaxCode = int(leadingNumber(cell(line::TaxCode)));
        const bool untaxed = cmbSalesTaxType->currentIndex() == 0 || cmbSalesTaxType->currentIndex() == 3;
        const bool batch = gBatchNumberYN && mbooBatchItem;
        QString quantityText = txtItemQuantity->text().trimmed();
        const double quantity =
            gbooSubQty ? modSales::CONVERT_TO_UOM(quantityText, gintSubQuantity) : leadingNumber(quantityText);
        const double rate = leadingNumber(txtItemRate->text());
        double tax = untaxed ? 0 : leadingNumber(txtTaxValue->text());
        Write_StripRow(r, batch, untaxed, quantity, rate, tax);
        if (!batch)
            txtBatchNo->setEnabled(false);
        // The tax grid follows the changed line, so that it always holds the lines' taxes.
        if (gItemWiseTaxYN) {
            double none = 0, old = oldTax;
            if (oldTaxCode > 0)
                modTax::RemoveTax(oldTaxCode, old, none, none, none, *grdTax);
            if (!untaxed && mlngTaxCode > 0)
                modTax::AddTax(mlngTaxCode, tax, none, none, none, *grdTax);
        }
        const int item = mlngItemCode;
        Edit_FreeItems(item, oldQuantity, oldRate, units(quantity), short(r), rate);
        Cal_NetAmount();
        auto w = salesWindow();
        modSales::Add_FreeItems_For_SalesAmount(w);
        Is_SubQty(item);
        mbooLineWritten = clearAfter;
        if (clearAfter)
            Clear_ItemDetails();
        return true;
    }, false);
}

void frmSales::Clear_ItemDetails() {
    run(QStringLiteral("Clear_ItemDetails"), [&] {
        mlngGodownCode = 0;
        if (btnItemAdd->text() == QLatin1String("&Clear"))
            mlngDraftMode = 0;
        if (mlngDraftMode == 1 && plugins.storeDraft)
            plugins.storeDraft();
        mbooLotPopupUsed = mbooRateWise = false;
        gbooManualLotPick = false;
        // The next line draws on no lot until one is picked for it.
        mstrPurchaseNo.clear();
        m_pickedLots.clear();
        mlngItemCode = 0;
        m_discountTyped = m_taxTyped = false;
        if (cmbSalesExciseType->currentIndex() != 1)
            mlngExciseSupplierCode = 0;
        mbooItemEditMode = false;
        clearStripBoxes(QStringLiteral("0"));
        txtItemRate->setProperty("Tag", kSalesLinesMoney);
        if (mbooSalesManYN && !mbooSalesManBillwise) {
            txtSalesManID->clear();
            txtSalesManName->clear();
            mlngSalesManCode = 0;
        }
    });
}

void frmSales::grdItem_DblClick() {
    run(QStringLiteral("grdItem_DblClick"), [&] {
        lvwRate->hide();
        lvwRate->Clear();
        mlngGodownRowsItemCode = mlngSerialRowsItemCode = 0;
        if (grdItem->Rows() > 1 && grdItem->Row() > 0) {
            const int r = grdItem->Row();
            const auto cell = [&](int c) { return grdItem->TextMatrix(r, c); };
            const auto number = [&](int c) { return plain(leadingNumber(cell(c))); };
            mbooItemEditMode = true;
            mlngItemCode = int(leadingNumber(cell(line::ItemCode)));
            if (gStockCheckingYN)
                mbooStockItem = IsStockRequired(mlngItemCode);
            mbooMasterPriceItem = true;
            Is_SubQty(mlngItemCode);
            btnItemAdd->setText(QStringLiteral("&Clear"));
            txtItemRefNo->setEnabled(false);
            txtItemName->setEnabled(false);
            const bool discountAllowed = !(gItemWiseTaxYN && mbooRateTaxIncluded) &&
                                         (gUserType == 1 || modSales::Is_Allowed(4, gUserCode));
            txtDiscountPercent->setEnabled(discountAllowed);
            txtDiscountValue->setEnabled(discountAllowed);
            mbooBatchItem = IsBatchNoRequired(mlngItemCode);
            mbooExpiryItem = IsExpiryDateRequired(mlngItemCode);
            mbooSerialItem = IsSerialNoRequired(mlngItemCode);
            txtItemRefNo->setText(cell(line::ItemId));
            txtItemName->setText(cell(line::ItemName));
            lblUOM->setText(cell(line::Uom));
            txtDiscountPercent->setText(number(line::DisPercent));
            txtDiscountValue->setText(number(line::DisValue));
            txtTaxPrecentage->setText(number(line::TaxPercent));
            txtTaxValue->setText(formatNumber(leadingNumber(cell(line::TaxValue)), kSalesLinesMoney));
            txtBatchNo->setText(gBatchNumberYN && mbooBatchItem ? cell(line::BatchNo).trimmed() : QString());
            txtBatchNo->setEnabled(false);
            dtpExpiryDate->setEnabled(false);
            txtItemQuantity->setText(formatNumber(leadingNumber(cell(line::Quantity)), gstrQtyFormat));
            txtItemRate->setText(formatNumber(leadingNumber(cell(line::Rate)), kSalesLinesMoney));
            mdblLineRate = leadingNumber(cell(line::Rate));
            txtItemRate->setProperty("Tag", number(line::PurchasePrice));
            mintMultiGroupCode = short(leadingNumber(cell(line::MultiGroupCode)));
            txtItemValue->setText(formatNumber(leadingNumber(cell(line::Value)), kSalesLinesMoney));
            txtItemNotes->setText(cell(line::Notes).trimmed());
            mlngSalesManCode = int(leadingNumber(cell(line::SalesMan)));
            {
                const QSignalBlocker quiet(cmbItemType);
                cmbItemType->setCurrentIndex(int(leadingNumber(cell(line::ItemType))) - 1);
            }
            txtSalesManID->clear();
            txtSalesManName->clear();
            if (mbooSalesManYN && !mbooSalesManBillwise && mlngSalesManCode > 0) {
                const auto rs = gADOConnection.query(
                    QStringLiteral("SELECT SalesManRefName, SalesManName FROM SALESMAN WHERE SalesManCode = ?"),
                    {mlngSalesManCode});
                if (rs.RecordCount()) {
                    txtSalesManID->setText(rs.getString("SalesManRefName"));
                    txtSalesManName->setText(rs.getString("SalesManName"));
                }
            }
            if (!cell(line::OrderNo).trimmed().isEmpty())
                txtOrderNo->setText(cell(line::OrderNo).trimmed());
            if (!gIncludeItemYN && !cell(line::DCNo).trimmed().isEmpty())
                txtOurDCNumber->setText(cell(line::DCNo).trimmed());
            mstrPurchaseNo = cell(line::PurchaseNo);
            mdblRateBeforeTax = leadingNumber(cell(line::RateBeforeTax));
            mlngTaxCode = int(leadingNumber(cell(line::TaxCode)));
            {
                const QSignalBlocker quiet(cmbTaxPercentage);
                cmbTaxPercentage->setCurrentIndex(std::max(0, cmbTaxPercentage->findData(mlngTaxCode)));
            }
            Disable_Tax();
            if (const int type = int(leadingNumber(cell(line::GuaranteeType))); type >= 0 && type <= 2)
                cmbWarrantyType->setCurrentIndex(type);
            QLineEdit* const excise[] = {txtExiseDutyPercentage, txtExiseDutyAmount, txtCessPercentage,
                                         txtCessAmount,          txtSHEPercentage,   txtSHEAmount};
            for (int i = 0; i < 6; ++i)
                excise[i]->setText(number(line::ExciseDutyPercent + i));
            gLineGodownCode = int(leadingNumber(cell(line::Godown)));
            txtGuranateeInMonths->setText(number(line::GuaranteeMonths));
            double stock = gDefaultGodownCode < 1 ? Get_Stock(mlngItemCode) : modGodown::Find_GodownStock(mlngItemCode);
            if (gStockCheckingYN && mbooStockItem)
                mbooMasterPriceItem = modSales::Is_MasterPriceRequired(mlngItemCode);
            lblCurrentStk->setText(fromUnits(std::max(stock, 0.0)));
            QLineEdit* const assessable[] = {txtActualRate, txtArrivedRate, txtItemAssessableAmount,
                                             txtItemAssessableRate};
            for (int i = 0; i < 4; ++i)
                assessable[i]->setText(number(line::ActualRate + i));
        }
        if (txtItemQuantity->isEnabled())
            focusAndSelect(txtItemQuantity);
    });
}

// Removing a line takes its own serial numbers and the free items it earned with it.
void frmSales::btnItemRemove_Click() {
    run(QStringLiteral("btnItemRemove_Click"), [&] {
        if (!mbooItemEditMode || grdItem->Rows() < 2 || grdItem->Row() < 1)
            return;
        if (!ask(QStringLiteral(" Remove this Item from the List ?")))
            return;
        const int r = grdItem->Row();
        const double rate = leadingNumber(txtItemRate->text());
        const int item = mlngItemCode;
        const int itemType = cmbItemType->currentData().toInt();
        const double quantityOf = leadingNumber(grdItem->TextMatrix(r, line::Quantity));
        // Every line has a group of its own, an excise line too: only its own rows go with it.
        const short group = short(leadingNumber(grdItem->TextMatrix(r, line::MultiGroupCode)));
        if (mbooSerialItem)
            Remove_SeialNumberItems();
        modGodown::EntryWindow godowns;
        godowns.name = formName();
        godowns.lvwGodownItems = lvwGodownItems;
        modGodown::Remove_GodownItems(godowns, rate, item, grdItem->TextMatrix(r, line::PurchaseNo).trimmed(), 0, 0,
                                      modGodown::Sales, itemType, group);
        // The godown rows the line's lots were booked into, or that opening the invoice brought back,
        // carry its group and go with it whatever the godown switch: a re-save would sell them again.
        if (group > 0)
            modLotAllocation::Remove_LineRows(*lvwDupItem, *lvwGodownItems, item, group);
        double tax = leadingNumber(grdItem->TextMatrix(r, line::TaxValue));
        double excise = leadingNumber(txtExiseDutyAmount->text()), cess = leadingNumber(txtCessAmount->text()),
               she = leadingNumber(txtSHEAmount->text());
        modTax::RemoveTax(int(leadingNumber(grdItem->TextMatrix(r, line::TaxCode))), tax, excise, cess, she, *grdTax);
        modSales::Remove_lvwDupItems(*lvwDupItem, item, rate, itemType, group);
        grdItem->RemoveItem(r);
        Edit_FreeItems(item, units(quantityOf), rate, 0, 0, rate);
        Clear_ItemDetails();
        Cal_NetAmount();
        auto w = salesWindow();
        modSales::Add_FreeItems_For_SalesAmount(w);
        Cal_NetAmount();
        Arange_SerialNumber();
        Remove_DraftMode_Data();
    });
}

void frmSales::Remove_SeialNumberItems() {
    run(QStringLiteral("Remove_SeialNumberItems"), [&] {
        // Only the line's own serials: those tagged with its group (rows kept without a tag as well).
        const double rate = leadingNumber(txtItemRate->text());
        const QString tag = serialTag(grdItem->Row());
        for (int i = lvwItemDetails->count(); i >= 1; --i) {
            const auto* row = lvwItemDetails->ListItems(i);
            const QString rowTag = row->Tag().trimmed();
            if (leadingNumber(row->SubItems(2)) == mlngItemCode && leadingNumber(row->SubItems(5)) == rate &&
                (rowTag == tag || rowTag.isEmpty()))
                lvwItemDetails->removeListItem(i);
        }
    });
}

void frmSales::Arange_SerialNumber() {
    run(QStringLiteral("Arange_SerialNumber"), [&] {
        for (int r = 1; r < grdItem->Rows(); ++r)
            grdItem->setTextMatrix(r, line::Sl, QString::number(r));
    });
}

void frmSales::btnItemNotes_Click() {
    run(QStringLiteral("btnItemNotes_Click"), [&] {
        frmItemNotes notes(this);
        notes.txtItemNotes->setPlainText(txtItemNotes->text().trimmed());
        mbooSubFormOpen = true;
        const bool taken = ui::ShowModal(notes) == QDialog::Accepted;
        mbooSubFormOpen = false;
        if (taken)
            txtItemNotes->setText(notes.txtItemNotes->toPlainText().trimmed());
    });
}

void frmSales::wireEvents() {
    connect(cmbSalesEntryType, &QComboBox::currentIndexChanged, this, &frmSales::cmbSalesEntryType_Click);
    connect(cmbSalesType, &QComboBox::currentIndexChanged, this, &frmSales::cmbSalesType_Click);
    connect(cmbSalesTaxType, &QComboBox::currentIndexChanged, this, &frmSales::cmbSalesTaxType_Click);
    whenLeft(cmbSalesTaxType, [this] { cmbSalesTaxType_LostFocus(); });
    whenLeft(txtSalesNo, [this] { txtSalesNo_LostFocus(); });
    whenLeft(dtpSalesDate, [this] { dtpSalesDate_LostFocus(); });
    connect(txtReoundedOfDifferrenceAmount, &QLineEdit::textChanged, this,
            &frmSales::txtReoundedOfDifferrenceAmount_Change);
    whenEntered(txtReoundedOfDifferrenceAmount, [this] { txtReoundedOfDifferrenceAmount_GotFocus(); });
    connect(grdTax, &QTableWidget::cellClicked, this, &frmSales::grdTax_Click);
    connect(grdDeductions, &QTableWidget::cellClicked, this, &frmSales::grdDeductions_Click);
    connect(txtGrid, &QLineEdit::textEdited, this, &frmSales::txtGrid_Change);
    connect(btnNew, &QPushButton::clicked, this, &frmSales::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnPrint, &QPushButton::clicked, this, &frmSales::btnPrint_Click);
    connect(cmdPreview, &QPushButton::clicked, this, &frmSales::cmdPreview_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmSales::btnExit_Click);
    wireParties();
    wireStrip();
    Wire_LotAllocation();
}
