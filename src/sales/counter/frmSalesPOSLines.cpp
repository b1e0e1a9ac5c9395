// The lines of the counter bill: the bill grid laid out, the strip emptied, the Add step and its
// checks, a plain line added or merged, a line changed in place, a line taken back into the strip
// and removed with its hidden rows; and the window's wiring.
#include "sales/counter/frmSalesPOS.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "core/StockLookups.h"
#include "sales/common/FreeItemRefit.h"
#include "sales/common/LineState.h"
#include "sales/common/modGodown.h"
#include "sales/common/modSales.h"
#include "sales/common/modTax.h"
#include "sales/invoice/modInvoice.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace ui = quillora::ui;
namespace line = modInvoice::line;

namespace {

const QString kSalesPOSLinesMoney = QStringLiteral("0.00");

QString posPlain(double v) { return QString::number(v, 'g', 15); }

} // namespace

void frmSalesPOS::Grid_Align() {
    run(QStringLiteral("Grid_Align"), [&] {
        // The bill shows no batch; the removed lines show it when batches are kept.
        alignLineGrids({500, 0, 2000, 3500, 800, 0, 0, 0, 0, 0, 0, 1200, 1200, 1500},
                       {500, 0, 1500, 6000, 1000, 0, 0, 0, 0, gBatchNumberYN ? 1500 : 0,
                        gBatchNumberYN && gExpDateYN ? 1500 : 0, 1500, 1500, 2000});
    });
}

void frmSalesPOS::Clear_ItemDetails() {
    run(QStringLiteral("Clear_ItemDetails"), [&] {
        mLotPickedYN = mRateChosenYN = false;
        mPickedLots.clear();
        mItemCode = 0;
        m_discountTyped = false;
        if (cmbSalesExciseType->currentIndex() != 1)
            mLotSupplierCode = 0;
        mEditLineYN = false;
        clearStripBoxes(QStringLiteral("1"));
        if (mSalesManYN && !mSalesManBillwiseYN) {
            txtSalesManID->clear();
            txtSalesmanName->clear();
            mLineSalesmanCode = 0;
        }
        txtItemRefNo->setFocus();
    });
}

bool frmSalesPOS::lineChanged() const {
    const int r = grdItem->Row();
    if (r < 1)
        return false;
    const auto differs = [&](int c, const QLineEdit* box) {
        return leadingNumber(grdItem->TextMatrix(r, c)) != leadingNumber(box->text());
    };
    return differs(line::Quantity, txtItemQuantity) || differs(line::Rate, txtItemRate) ||
           differs(line::DisPercent, txtDiscountPercent) || differs(line::DisValue, txtDiscountValue);
}

void frmSalesPOS::btnItemAdd_Click() {
    run(QStringLiteral("btnItemAdd_Click"), [&] {
        const quillora::ItemFactsOnce itemReadOnce;
        if (gDefaultGodownCode == 0) {
            tell(QStringLiteral("Default Godown Is Required For POSMode"), ui::Icon::Critical);
            return;
        }
        const bool free = cmbItemType->currentIndex() == 1;
        const double rate = leadingNumber(txtItemRate->text());
        if (!free && rate == 0) {
            tell(QStringLiteral(" Item Rate Is Required For Billable Entry"), ui::Icon::Information);
            focusAndSelect(txtItemRate);
            return;
        }
        if (free) {
            txtItemValue->setText(QStringLiteral("0"));
            txtTaxPrecentage->setText(QStringLiteral("0"));
            txtTaxValue->setText(QStringLiteral("0"));
        }
        // A line taken back and left as it was is only put back; a changed one is written back, so
        // that what the operator keyed is never dropped without a word.
        if (btnItemAdd->text() == QLatin1String("&Clear")) {
            if (lineChanged()) {
                Cal_Line();
                if (Grid_Data_Check()) {
                    if (plugins.edit)
                        plugins.edit();
                    else
                        Edit_Item(true);
                }
            } else {
                Clear_ItemDetails();
            }
            return;
        }
        if (Tag == QLatin1String("1"))
            mLastRate = rate;
        mExciseBillYN = cmbSalesExciseType->currentIndex() == 1;
        mStockItemYN = IsStockRequired(mItemCode);
        Cal_Line();
        if (Grid_Data_Check()) {
            if (mSalesManYN && !mSalesManBillwiseYN && txtSalesManID->text().trimmed().isEmpty()) {
                const auto rs = gADOConnection.query(
                    QStringLiteral("SELECT C.SalesMancode, S.SalesManRefName, S.SalesManName FROM CUSTOMER C"
                                   " JOIN SALESMAN S ON S.SalesManCode = C.SalesMancode WHERE C.CustCode = ?"),
                    {mCustomerCode});
                if (rs.RecordCount()) {
                    txtSalesManID->setText(rs.getString("SalesManRefName"));
                    txtSalesmanName->setText(rs.getString("SalesManName"));
                    mLineSalesmanCode = rs.getInt("SalesMancode");
                }
            }
            if (mEditLineYN) {
                // The line checks joined the strip to a row of the same item: it is written back there,
                // its lots following the joined quantity.
                if (!plugins.edit)
                    Edit_Item(true);
                else if (!plugins.edit())
                    return;
            } else {
                const auto route = modPOS::Choose_Route(gPriceLookUpYN, gBatchNumberYN, mBatchItemYN, mStockItemYN,
                                                        mMasterPriceYN, mRateChosenYN);
                if (route == modPOS::Route::ChooseRate) {
                    tell(QStringLiteral(" Please Select Rate From List "), ui::Icon::Critical);
                    if (txtItemRate->isEnabled()) {
                        txtItemRate->setFocus();
                        txtItemRate_KeyDown(Qt::Key_Down);
                    }
                    return;
                }
                if (route == modPOS::Route::Allocate && mBatchItemYN && mStockItemYN &&
                    txtBatchNo->text().trimmed().isEmpty())
                    Add_Item_Without_BatchNo(mItemCode);
                else if (route == modPOS::Route::Allocate && plugins.allocate)
                    plugins.allocate();
                else
                    Add_Item(0);
            }
            if (txtItemRefNo->isEnabled())
                Clear_ItemDetails();
        }
        auto w = salesWindow();
        modSales::Renumber_GridItems(w);
    });
}

bool frmSalesPOS::Grid_Data_Check() {
    return quillora::guarded(formName(), QStringLiteral("Grid_Data_Check"), [&] {
        if (!stripLineComplete())
            return false;
        const double quantity = leadingNumber(txtItemQuantity->text());
        const QDate bill = dtpSalesDate->date(), expiry = dtpExpiryDate->date();
        if (gBatchNumberYN && mBatchItemYN && mExpiryItemYN && !txtBatchNo->text().trimmed().isEmpty() &&
            modSales::Expired_ByMonth(expiry, bill)) {
            tell(QStringLiteral(" Item Expired "), ui::Icon::Critical);
            focusAndSelect(txtItemRefNo);
            return false;
        }
        const double stock = leadingNumber(lblCurrentStk->text());
        const bool fromChallan = cmbBasedOn->currentIndex() == 1;
        if (gStockCheckingYN && mStockItemYN) {
            // Quantities and stock compare as counts of sub units for an item with a sub unit.
            mStockSubUnits = modPOS::Units(stock);
            mQtySubUnits = modPOS::Units(quantity);
            if (!fromChallan && !gNegativeStockYN && (stock <= 0 || mQtySubUnits > mStockSubUnits)) {
                tell(QStringLiteral("Stock does not exist"), stock <= 0 || gbooSubQty ? ui::Icon::Information
                                                                                      : ui::Icon::Critical);
                focusAndSelect(txtItemQuantity);
                return false;
            }
            if (gMinimumStockAlertYN && !modSales::IsMinimumStock(mItemCode, mStockSubUnits, mQtySubUnits))
                tell(QStringLiteral("After this Entry Quantity reduce from Minimum Stock Level "), ui::Icon::Critical);
        }
        if (gPriceLookUpYN || !gIncludeItemYN)
            return true;
        const double rate = leadingNumber(txtItemRate->text());
        const int itemType = cmbItemType->currentData().toInt();
        if (mEditLineYN) {
            if (modInvoice::Find_MatchingRow(*grdItem, mItemCode, rate, txtBatchNo->text(), itemType, grdItem->Row())) {
                tell(QStringLiteral("Item Rate Already Exist for this Item "), ui::Icon::Information);
                focusAndSelect(txtItemRate);
                return false;
            }
            return true;
        }
        if (!mMasterPriceYN)
            return true;
        // The line joins the row of the same item, rate, batch and kind; the quantities add up.
        const int row = modInvoice::Find_MatchingRow(*grdItem, mItemCode, rate, txtBatchNo->text(), itemType);
        if (!row)
            return true;
        mEditLineYN = true;
        grdItem->setRow(row);
        mGroupCode = short(leadingNumber(grdItem->TextMatrix(row, line::MultiGroupCode)));
        const double held = modPOS::Units(leadingNumber(grdItem->TextMatrix(row, line::Quantity)));
        mQtySubUnits = modPOS::Units(quantity) + held;
        txtItemQuantity->setText(modPOS::From_Units(mQtySubUnits));
        if (gStockCheckingYN && mStockItemYN) {
            mStockSubUnits = modPOS::Units(stock) + held;
            lblCurrentStk->setText(modPOS::From_Units(mStockSubUnits));
            if (mQtySubUnits > mStockSubUnits && !gNegativeStockYN) {
                tell(QStringLiteral("Stock does not exist"), ui::Icon::Information);
                focusAndSelect(txtItemQuantity);
                return false;
            }
        }
        txtItemQuantity_LostFocus();
        return true;
    }, false);
}

// Writes the strip into a row: the columns a plain line and a changed line share.
void frmSalesPOS::writeLine(int r) {
    const bool untaxed = cmbSalesTaxType->currentIndex() == 0 || cmbSalesTaxType->currentIndex() == 3;
    const bool batch = gBatchNumberYN && mBatchItemYN;
    const auto set = [&](int c, const QString& text) { grdItem->setTextMatrix(r, c, text); };
    QString quantityText = txtItemQuantity->text().trimmed();
    const double quantity =
        gbooSubQty ? modSales::CONVERT_TO_UOM(quantityText, gintSubQuantity) : leadingNumber(quantityText);
    set(line::Sl, QString::number(r));
    set(line::ItemCode, QString::number(mItemCode));
    set(line::ItemId, txtItemRefNo->text().trimmed());
    set(line::ItemName, txtItemName->text().trimmed());
    set(line::Uom, lblUOM->text().trimmed());
    set(line::DisPercent, posPlain(leadingNumber(txtDiscountPercent->text())));
    set(line::DisValue, posPlain(leadingNumber(txtDiscountValue->text())));
    set(line::TaxPercent, untaxed ? QStringLiteral("0") : posPlain(leadingNumber(txtTaxPrecentage->text())));
    set(line::TaxValue, untaxed ? QStringLiteral("0") : posPlain(leadingNumber(txtTaxValue->text())));
    set(line::BatchNo, batch ? txtBatchNo->text().trimmed() : QString());
    set(line::ExpDate, batch && gExpDateYN && mExpiryItemYN ? dtpExpiryDate->date().toString(QStringLiteral("MMM-yyyy"))
                                                            : QString());
    set(line::Quantity, formatNumber(quantity, gstrQtyFormat));
    set(line::Rate, formatNumber(leadingNumber(txtItemRate->text()), kSalesPOSLinesMoney));
    // The line's value is the strip's: after its discount, and counted in sub units where it has them.
    set(line::Value, cmbItemType->currentIndex() == 1
                         ? QStringLiteral("0")
                         : formatNumber(leadingNumber(txtItemValue->text()), kSalesPOSLinesMoney));
    set(line::Notes, txtItemNotes->text().trimmed());
    set(line::SalesMan, QString::number(mLineSalesmanCode));
    set(line::OrderNo, QString());
    set(line::RateBeforeTax, posPlain(mRateBeforeTax));
    set(line::PurchaseNo, mPurchaseNo);
    set(line::PurchasePrice, posPlain(leadingNumber(txtItemRate->property("Tag").toString())));
    set(line::MRPPrice, QStringLiteral("0"));
    set(line::DealerPrice, QStringLiteral("0"));
    set(line::TaxCode, QString::number(mTaxCode));
    if (cmbWarrantyType->currentIndex() >= 0)
        set(line::GuaranteeType, QString::number(cmbWarrantyType->currentIndex()));
    set(line::GuaranteeMonths, QStringLiteral("0"));
}

// The line's tax in the bill's tax grid, as the sales module books it: on a VAT or CST bill for a
// billable line, and for any line whose rate includes the tax.
bool frmSalesPOS::taxBooked() const {
    if (!gItemWiseTaxYN)
        return false;
    const bool taxedBill = cmbSalesTaxType->currentIndex() == 1 || cmbSalesTaxType->currentIndex() == 2;
    const bool billable = cmbItemType->currentIndex() == 0;
    return mRateWithTaxYN ? taxedBill || billable : taxedBill && billable;
}

void frmSalesPOS::Add_Item(int groupCode, bool mayMerge) {
    run(QStringLiteral("Add_Item"), [&] {
        const double rate = leadingNumber(txtItemRate->text());
        const int item = mItemCode;
        // A serial item's scans keep rows of their own (each picked its serials in its own dialog) unless
        // the include-item setting joins them.
        int r = mayMerge && (gIncludeItemYN || !mSerialItemYN) ? Is_ExistBillableItem() : 0;
        const bool merged = r > 0;
        double before = 0;
        if (merged) {
            // The same item at the same rate joins its row: the quantities add up (as counts of sub
            // units) and the row's tax is booked again for the whole.
            before = modPOS::Units(leadingNumber(grdItem->TextMatrix(r, line::Quantity)));
            txtItemQuantity->setText(modPOS::From_Units(before + modPOS::Units(leadingNumber(txtItemQuantity->text()))));
            Cal_Line();
            double oldTax = leadingNumber(grdItem->TextMatrix(r, line::TaxValue)), none = 0;
            if (const int oldCode = int(leadingNumber(grdItem->TextMatrix(r, line::TaxCode))); oldCode > 0)
                modTax::RemoveTax(oldCode, oldTax, none, none, none, *grdTax);
        } else {
            r = grdItem->Rows();
            grdItem->setRows(r + 1);
            grdItem->setTextMatrix(r, line::MultiGroupCode, QString::number(groupCode));
            grdItem->setTextMatrix(r, line::ItemType, QString::number(cmbItemType->currentData().toInt()));
        }
        grdItem->setRow(r);
        writeLine(r);
        const QTableWidgetItem* written = grdItem->item(r - grdItem->FixedRows(), line::ItemCode);
        grdItem->setTextMatrix(r, line::DCNo, txtOurDCNumber->text().trimmed());
        grdItem->setTextMatrix(r, line::RestoredQty, QStringLiteral("0"));
        grdItem->scrollToItem(grdItem->item(r - 1, 0));
        if (taxBooked() && mTaxCode > 0) {
            double tax = leadingNumber(grdItem->TextMatrix(r, line::TaxValue)), none = 0;
            modTax::AddTax(mTaxCode, tax, none, none, none, *grdTax);
        }
        const double sold = modPOS::Units(leadingNumber(grdItem->TextMatrix(r, line::Quantity)));
        if (merged)
            Edit_FreeItems(item, before, rate, sold, short(r), rate);
        else if (rate > 0) {
            auto w = salesWindow();
            modSales::Add_FreeItems(w, item, short(r), sold, rate, 0);
        }
        Cal_NetAmount();
        auto w = salesWindow();
        modSales::Add_FreeItems_For_SalesAmount(w);
        Cal_NetAmount();
        // The written row stays the current one, wherever its free items went.
        if (const int at = grdItem->row(written); at >= 0)
            grdItem->setRow(at + grdItem->FixedRows());
        Is_SubQty(item);
    });
}

int frmSalesPOS::Is_ExistBillableItem() {
    return quillora::guarded(formName(), QStringLiteral("Is_ExistBillableItem"), [&] {
        return modInvoice::Find_MatchingRow(*grdItem, mItemCode, leadingNumber(txtItemRate->text()),
                                            txtBatchNo->text(), cmbItemType->currentData().toInt());
    }, 0);
}

void frmSalesPOS::Edit_Item(bool clearAfter) {
    run(QStringLiteral("Edit_Item"), [&] {
        const int r = grdItem->Rows() == 2 ? 1 : grdItem->Row();
        grdItem->setRow(r);
        const auto cell = [&](int c) { return leadingNumber(grdItem->TextMatrix(r, c)); };
        const double oldQuantity = modPOS::Units(cell(line::Quantity)), oldRate = cell(line::Rate);
        double oldTax = cell(line::TaxValue), none = 0;
        const int oldTaxCode = int(cell(line::TaxCode));
        writeLine(r);
        grdItem->setTextMatrix(r, line::DCNo, QString());
        if (!(gBatchNumberYN && mBatchItemYN))
            txtBatchNo->setEnabled(false);
        // The tax grid follows the changed line, so that it always holds the lines' taxes.
        if (oldTaxCode > 0)
            modTax::RemoveTax(oldTaxCode, oldTax, none, none, none, *grdTax);
        if (taxBooked() && mTaxCode > 0) {
            double tax = cell(line::TaxValue);
            modTax::AddTax(mTaxCode, tax, none, none, none, *grdTax);
        }
        const int item = mItemCode;
        const double rate = cell(line::Rate);
        Edit_FreeItems(item, oldQuantity, oldRate, modPOS::Units(cell(line::Quantity)), short(r), rate);
        Cal_NetAmount();
        auto w = salesWindow();
        modSales::Add_FreeItems_For_SalesAmount(w);
        Cal_NetAmount();
        Is_SubQty(item);
        if (clearAfter)
            Clear_ItemDetails();
    });
}

void frmSalesPOS::Edit_FreeItems(int itemCode, double oldQuantity, double oldRate, double newQuantity, short row,
                                 double rate) {
    run(QStringLiteral("Edit_FreeItems"), [&] {
        auto w = salesWindow();
        modSales::Refit_FreeItems(w, itemCode, oldQuantity, oldRate, newQuantity, row, rate);
    });
}

void frmSalesPOS::grdItem_DblClick() {
    run(QStringLiteral("grdItem_DblClick"), [&] {
        lvwRate->hide();
        lvwRate->Clear();
        mGodownClearedItem = mLotClearedItem = 0;
        const int r = grdItem->Row();
        if (grdItem->Rows() > 1 && r > 0) {
            const auto cell = [&](int c) { return grdItem->TextMatrix(r, c); };
            const auto number = [&](int c) { return posPlain(leadingNumber(cell(c))); };
            mEditLineYN = true;
            mItemCode = int(leadingNumber(cell(line::ItemCode)));
            mStockItemYN = gStockCheckingYN && IsStockRequired(mItemCode);
            mMasterPriceYN = true;
            Is_SubQty(mItemCode);
            btnItemAdd->setText(QStringLiteral("&Clear"));
            txtItemRefNo->setEnabled(false);
            txtItemName->setEnabled(false);
            txtDiscountPercent->setEnabled(discountAllowed());
            txtDiscountValue->setEnabled(discountAllowed());
            mBatchItemYN = IsBatchNoRequired(mItemCode);
            mExpiryItemYN = IsExpiryDateRequired(mItemCode);
            mSerialItemYN = IsSerialNoRequired(mItemCode);
            txtItemRefNo->setText(cell(line::ItemId));
            txtItemName->setText(cell(line::ItemName));
            lblUOM->setText(cell(line::Uom));
            txtDiscountPercent->setText(number(line::DisPercent));
            txtDiscountValue->setText(number(line::DisValue));
            txtTaxPrecentage->setText(number(line::TaxPercent));
            txtTaxValue->setText(formatNumber(leadingNumber(cell(line::TaxValue)), kSalesPOSLinesMoney));
            txtBatchNo->setText(gBatchNumberYN && mBatchItemYN ? cell(line::BatchNo).trimmed() : QString());
            txtBatchNo->setEnabled(false);
            if (!(gExpDateYN && mExpiryItemYN))
                dtpExpiryDate->setEnabled(false);
            txtItemQuantity->setText(formatNumber(leadingNumber(cell(line::Quantity)), gstrQtyFormat));
            txtItemRate->setText(formatNumber(leadingNumber(cell(line::Rate)), kSalesPOSLinesMoney));
            mLookupRate = leadingNumber(cell(line::Rate));
            txtItemRate->setProperty("Tag", number(line::PurchasePrice));
            mGroupCode = short(leadingNumber(cell(line::MultiGroupCode)));
            txtItemValue->setText(formatNumber(leadingNumber(cell(line::Value)), kSalesPOSLinesMoney));
            txtItemNotes->setText(cell(line::Notes).trimmed());
            mLineSalesmanCode = int(leadingNumber(cell(line::SalesMan)));
            txtSalesManID->clear();
            txtSalesmanName->clear();
            if (mSalesManYN && !mSalesManBillwiseYN && mLineSalesmanCode > 0 &&
                GetData(QStringLiteral("SALESMAN"), QStringLiteral("SalesManCode"), mLineSalesmanCode)) {
                txtSalesManID->setText(gstrSearchID);
                txtSalesmanName->setText(gstrSearchName);
            }
            if (const int type = int(leadingNumber(cell(line::ItemType))); type >= 1 && type <= 2) {
                const QSignalBlocker quiet(cmbItemType);
                cmbItemType->setCurrentIndex(type - 1);
            }
            if (!gIncludeItemYN && !cell(line::DCNo).trimmed().isEmpty())
                txtOurDCNumber->setText(cell(line::DCNo).trimmed());
            mPurchaseNo = cell(line::PurchaseNo);
            mRateBeforeTax = leadingNumber(cell(line::RateBeforeTax));
            mTaxCode = int(leadingNumber(cell(line::TaxCode)));
            if (const int type = int(leadingNumber(cell(line::GuaranteeType))); type >= 0 && type <= 2)
                cmbWarrantyType->setCurrentIndex(type);
            QLineEdit* const excise[] = {txtExiseDutyPercentage, txtExiseDutyAmount, txtCessPercentage,
                                         txtCessAmount,          txtSHEPercentage,   txtSHEAmount};
            for (int i = 0; i < 6; ++i)
                excise[i]->setText(number(line::ExciseDutyPercent + i));
            gLineGodownCode = int(leadingNumber(cell(line::Godown)));
            if (gStockCheckingYN && mStockItemYN)
                mMasterPriceYN = modSales::Is_MasterPriceRequired(mItemCode);
            // The stock this line may take: the item's stock less what the bill's other lines hold.
            const double stock = modSales::RoundHalfEven(Get_Stock(mItemCode), 2) -
                                 modPOS::Bill_Holds(*grdItem, *grdRemovedItems, Tag, mItemCode, r);
            lblCurrentStk->setText(modPOS::From_Units(std::max(stock, 0.0)));
            QLineEdit* const assessable[] = {txtActualRate, txtArrivedRate, txtItemAssessableAmount,
                                             txtItemAssessableRate};
            for (int i = 0; i < 4; ++i)
                assessable[i]->setText(number(line::ActualRate + i));
        }
        if (txtItemQuantity->isEnabled())
            focusAndSelect(txtItemQuantity);
    });
}

// Removing a line takes its lots, godown rows, its own serial numbers, its tax and the free items
// it earned with it.
void frmSalesPOS::btnItemRemove_Click() {
    run(QStringLiteral("btnItemRemove_Click"), [&] {
        const int r = grdItem->Row();
        if (!mEditLineYN || grdItem->Rows() < 2 || r < 1)
            return;
        const double rate = leadingNumber(txtItemRate->text());
        const int item = mItemCode;
        const int itemType = cmbItemType->currentData().toInt();
        const short group = short(leadingNumber(grdItem->TextMatrix(r, line::MultiGroupCode)));
        const double quantity = modPOS::Units(leadingNumber(grdItem->TextMatrix(r, line::Quantity)));
        if (mSerialItemYN)
            Remove_SeialNumberItems();
        modGodown::EntryWindow godowns;
        godowns.name = formName();
        godowns.lvwGodownItems = lvwGodownItems;
        const bool excise = cmbSalesExciseType->currentIndex() == 1;
        modGodown::Remove_GodownItems(godowns, rate, item,
                                      excise ? grdItem->TextMatrix(r, line::PurchaseNo).trimmed() : QString(),
                                      excise ? leadingNumber(grdItem->TextMatrix(r, line::PurchasePrice)) : 0, 0,
                                      modGodown::Sales, itemType, group);
        double tax = leadingNumber(grdItem->TextMatrix(r, line::TaxValue));
        double duty = leadingNumber(txtExiseDutyAmount->text()), cess = leadingNumber(txtCessAmount->text()),
               she = leadingNumber(txtSHEAmount->text());
        if (const int code = int(leadingNumber(grdItem->TextMatrix(r, line::TaxCode))); code > 0)
            modTax::RemoveTax(code, tax, duty, cess, she, *grdTax);
        modSales::Remove_lvwDupItems(*lvwDupItem, item, rate, itemType, group);
        if (grdItem->Rows() > 2)
            grdItem->RemoveItem(r);
        else
            Grid_Align();
        Edit_FreeItems(item, quantity, rate, 0, 0, rate);
        Clear_ItemDetails();
        Cal_NetAmount();
        auto w = salesWindow();
        modSales::Add_FreeItems_For_SalesAmount(w);
        Cal_NetAmount();
        Arange_SerialNumber();
    });
}

// The serial numbers picked for this line: its item at its rate.
void frmSalesPOS::Remove_SeialNumberItems() {
    run(QStringLiteral("Remove_SeialNumberItems"), [&] {
        const double rate = leadingNumber(txtItemRate->text());
        for (int i = lvwItemDetails->count(); i >= 1; --i) {
            const auto* row = lvwItemDetails->ListItems(i);
            if (leadingNumber(row->SubItems(2)) == mItemCode && leadingNumber(row->SubItems(5)) == rate)
                lvwItemDetails->removeListItem(i);
        }
    });
}

void frmSalesPOS::Arange_SerialNumber() {
    run(QStringLiteral("Arange_SerialNumber"), [&] {
        for (int r = 1; r < grdItem->Rows(); ++r)
            grdItem->setTextMatrix(r, line::Sl, QString::number(r));
    });
}

void frmSalesPOS::wireEvents() {
    connect(cmbSalesType, &QComboBox::currentIndexChanged, this, &frmSalesPOS::cmbSalesType_Click);
    connect(cmbSalesEntryType, &QComboBox::currentIndexChanged, this, &frmSalesPOS::cmbSalesEntryType_Click);
    whenLeft(dtpSalesDate, [this] { dtpSalesDate_LostFocus(); });
    connect(tmrTime, &QTimer::timeout, this, &frmSalesPOS::tmrTime_Timer);
    connect(btnNew, &QPushButton::clicked, this, &frmSalesPOS::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnPrint, &QPushButton::clicked, this, &frmSalesPOS::btnPrint_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmSalesPOS::btnExit_Click);
    // header
    connect(cmdCustomerSearch, &QPushButton::clicked, this, &frmSalesPOS::cmdCustomerSearch_Click);
    connect(cmdCustomerClear, &QPushButton::clicked, this, &frmSalesPOS::cmdCustomerClear_Click);
    connect(cmdNewCustomerAdd, &QPushButton::clicked, this, &frmSalesPOS::cmdNewCustomerAdd_Click);
    whenLeft(txtCustRefName, [this] { txtCustRefName_LostFocus(); });
    connect(cmdSalesManSearch, &QPushButton::clicked, this, &frmSalesPOS::cmdSalesManSearch_Click);
    connect(cmdSalesManClear, &QPushButton::clicked, this, &frmSalesPOS::cmdSalesManClear_Click);
    whenLeft(txtSalesManID, [this] { txtSalesManID_LostFocus(); });
    // totals and tender
    whenLeft(txtSalesDiscountPercent, [this] { txtSalesDiscountPercent_LostFocus(); });
    whenLeft(txtSalesDiscount, [this] { txtSalesDiscount_LostFocus(); });
    connect(grdTax, &QTableWidget::cellClicked, this, &frmSalesPOS::grdTax_Click);
    connect(txtGrid, &QLineEdit::textChanged, this, &frmSalesPOS::txtGrid_Change);
    connect(cmbBankName, &QComboBox::currentIndexChanged, this, &frmSalesPOS::cmbBankName_Click);
    connect(txtCashReceived, &QLineEdit::textChanged, this, &frmSalesPOS::txtCashReceived_Change);
    whenLeft(txtCreditCardNo, [this] { txtCreditCardNo_LostFocus(); });
    whenLeft(txtBalanceAmt, [this] { txtBalanceAmt_LostFocus(); });
    // strip
    whenLeft(txtItemRefNo, [this] { txtItemRefNo_LostFocus(); });
    whenLeft(txtItemQuantity, [this] { txtItemQuantity_LostFocus(); });
    whenLeft(txtItemRate, [this] { txtItemRate_LostFocus(); });
    whenLeft(txtDiscountPercent, [this] { txtDiscountPercent_LostFocus(); });
    for (QLineEdit* box : {txtDiscountValue, txtTaxPrecentage})
        whenLeft(box, [this, box] { run(box->objectName() + QStringLiteral("_LostFocus"), [this] { Cal_Line(); }); });
    connect(txtDiscountValue, &QLineEdit::textEdited, this, [this] { m_discountTyped = true; });
    connect(txtDiscountPercent, &QLineEdit::textEdited, this, [this] { m_discountTyped = false; });
    connect(cmdItemClear, &QPushButton::clicked, this, &frmSalesPOS::cmdItemclear_Click);
    connect(btnItemAdd, &QPushButton::clicked, this, &frmSalesPOS::btnItemAdd_Click);
    connect(btnItemRemove, &QPushButton::clicked, this, &frmSalesPOS::btnItemRemove_Click);
    connect(grdItem, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        grdItem->setRow(row + grdItem->FixedRows());
        grdItem_DblClick();
    });
    connect(lvwRate, &QTreeWidget::itemDoubleClicked, this, &frmSalesPOS::lvwRate_DblClick);
    wireExchange();
    Wire_LotAllocation();
    Wire_Load();
    Wire_Save();
    Wire_BatchBox();
    // The box being keyed stands out in light yellow; leaving it gives it back its own colour.
    for (QLineEdit* box : {txtItemRefNo, txtItemName, txtItemQuantity, txtItemRate, txtDiscountPercent, txtSalesNumber,
                           txtExItemID, txtExItemName, txtExItemQuantity, txtExItemRate}) {
        whenEntered(box, [box] {
            box->setProperty("ownStyle", box->styleSheet());
            box->setStyleSheet(QStringLiteral("background-color: #FFFF80;"));
        });
        whenLeft(box, [box] { box->setStyleSheet(box->property("ownStyle").toString()); });
    }
}
