// The purchase window's item: the switches of the settings row, the item chosen by its ID or the
// search and the strip filled with its purchase defaults for the supplier (item master, price list,
// discount list or the latest purchase), the manufacturer of an earlier purchase, the stock check of
// a saved line, and what leaving each box of the strip checks and recomputes.
#include "purchase/frmPurchase.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/MasterHost.h"
#include "core/MasterWindow.h"
#include "core/Public_Dec.h"
#include "masters/frmProductNormal.h"
#include "purchase/PurchaseDocumentStore.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/modSales.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace ui = quillora::ui;

namespace {

const QString kPurchaseItemMoney = QStringLiteral("0.00");
QString purchaseItemMoney(double v) { return formatNumber(v, kPurchaseItemMoney); }

} // namespace

void frmPurchase::Set_SoftControl_Variables() {
    run(QStringLiteral("Set_SoftControl_Variables"), [&] {
        auto rs = gADOConnection.query(QStringLiteral("SELECT LastPurchaseRateYN, DiscountPercentYN FROM CONTROLS"));
        if (rs.eof())
            return;
        mbooLastPurchaseRateYN = rs.getInt("LastPurchaseRateYN") == 1;
        mbooDiscountPercentYN = rs.getInt("DiscountPercentYN") == 1;
    });
}

double frmPurchase::Last_PurchaseRate(int supplierCode, int itemCode) {
    return quillora::guarded(formName(), QStringLiteral("Last_PurchaseRate"), [&] {
        const auto last = modPurchase::Last_Purchase(supplierCode, itemCode);
        if (!last) {
            mdblLastPurchaseDiscount = 0;
            return 0.0;
        }
        mdblLastPurchaseDiscount = leadingNumber(purchaseItemMoney(last->discountPercent));
        txtMRPPrice->setText(purchaseItemMoney(last->mrp));
        txtDealerprice->setText(purchaseItemMoney(last->dealerPrice));
        return leadingNumber(purchaseItemMoney(last->rate));
    }, 0.0);
}

void frmPurchase::Is_Supplier_As_ExistDealer(int supplierCode, int itemCode) {
    run(QStringLiteral("Is_Supplier_As_ExistDealer"), [&] {
        const auto m = modPurchase::Manufacturer_Of(supplierCode, itemCode);
        if (!m)
            return;
        txtMFName->setText(m->name);
        txtMFAddress->setText(m->address);
        txtMFExiseRegisterNumber->setText(m->registerNumber);
        txtMFEccNumber->setText(m->eccNumber);
        txtMFExiseRange->setText(m->range);
        txtMFExiseRangeAddress->setText(m->rangeAddress);
        txtMFExiseDivisionNumber->setText(m->division);
        txtMFExiseCollectRate->setText(m->collectRate);
        txtMFInvoiceNo->setText(m->invoiceNo);
        if (m->invoiceDate.isValid())
            dtpMFInvoiceDate->setDate(m->invoiceDate);
    });
}

bool frmPurchase::Check_Stock(int itemCode, const QString& batchNo) {
    return quillora::guarded(formName(), QStringLiteral("Check_Stock"), [&] {
        quillora::purchase::PurchaseLine line;
        line.ItemCode = itemCode;
        line.BatchNo = batchNo;
        return mstrEntryMode == QLatin1String("C") &&
               quillora::purchase::Check_Stock(gADOConnection, txtPurchaseNo->text(), line);
    }, true);
}

void frmPurchase::Restore_Item() {
    run(QStringLiteral("Restore_Item"), [&] {
        const auto item = modPurchase::Item_Defaults(mlngItemCode, mlngSupplierCode);
        if (!item)
            return;
        Clear_ItemDetails();
        Get_ExiseCessSHE_Percentage();
        if (mbooDealerSupplier)
            Is_Supplier_As_ExistDealer(mlngSupplierCode, mlngItemCode);
        mdblProfitPercentage = item->profitPercentage;
        txtSaleRate->setText(purchaseItemMoney(item->saleRate));
        txtItemRefNo->setText(item->refNo);
        txtItemName->setText(item->name);
        lblUOM->setText(item->uomName);
        gbooSubQty = item->subQuantity > 0;
        gintSubQuantity = gbooSubQty ? short(item->subQuantity) : short(1);
        mbooBatchItem = item->batchSerial == 1;
        mbooSerialItem = item->batchSerial == 2;
        mbooExpiryItem = item->expiry;
        gintFormatDigits = item->formatDigits;
        gstrQtyFormat = Make_Digits(gintFormatDigits);
        // The rate and prices of the item master; a rate above 0 as stored, else 0.00.
        txtItemRate->setText(item->purchaseRate > 0 ? modPurchase::Plain(item->purchaseRate) : purchaseItemMoney(0));
        if (!mbooLastPurchaseRateYN) {
            txtMRPPrice->setText(modPurchase::Plain(item->mrpSaleRate));
            txtDealerprice->setText(modPurchase::Plain(item->dealerSaleRate));
        } else {
            txtMRPPrice->setText(purchaseItemMoney(item->mrpSaleRate));
            txtDealerprice->setText(purchaseItemMoney(item->dealerSaleRate));
        }
        // The supplier's prices: its price list, or its latest bill.
        if (mintPriceOption == 2 && (mintPriceBasedOn == 1 || mintPriceBasedOn == 3))
            txtItemRate->setText(purchaseItemMoney(item->priceListRate.value_or(item->purchaseRate)));
        if (mintPriceOption == 4) {
            const double last = Last_PurchaseRate(mlngSupplierCode, mlngItemCode);
            txtItemRate->setText(last != 0 ? modPurchase::Plain(last) : purchaseItemMoney(item->purchaseRate));
        }
        mdblItemRateBeforeTax = leadingNumber(txtItemRate->text());
        if (gItemWiseTaxYN) {
            if (!mbooNoTax) {
                mlngTaxCode = mbooVATPurchase ? item->vatTaxCode : item->cstTaxCode;
                txtTaxPrecentage->setText(modPurchase::Plain(Get_TaxPercentage(mlngTaxCode)));
            }
            if (mbooSupplierRateTaxIncluded) {
                if (mdblItemRateBeforeTax <= 0) {
                    txtItemRate->setText(QStringLiteral("0"));
                    mdblRateAtFocus = 0;
                } else if (gbooSubQty) {
                    const short f = gintSubQuantity;
                    const double s = modSales::CONVERT_TO_SUBUOM(leadingNumber(txtItemQuantity->text().trimmed()), f);
                    const double r = mdblItemRateBeforeTax, p = leadingNumber(txtTaxPrecentage->text());
                    const double gross = leadingNumber(purchaseItemMoney(r / f * s));
                    txtItemRate->setText(purchaseItemMoney(Get_TaxRate(r, p, 0, 0, 0, false)));
                    const double net = leadingNumber(purchaseItemMoney(leadingNumber(txtItemRate->text()) / f * s));
                    txtTaxValue->setText(purchaseItemMoney(gross - net));
                    txtItemValue->setText(purchaseItemMoney(net));
                }
            }
        } else {
            txtTaxPrecentage->setText(QStringLiteral("0"));
        }
        // The discount offered with the item, the latest bill's or the supplier's discount list.
        const bool discountable = mbooDiscountPercentYN && item->discountAvailable;
        if (discountable) {
            txtDiscountPercent->setText(modPurchase::Plain(item->discountPercentage));
            if (mbooLastPurchaseRateYN) {
                txtDiscountPercent->setText(purchaseItemMoney(mdblLastPurchaseDiscount));
                if (item->discountPercentage > 0)
                    txtDiscountPercent->setText(modPurchase::Plain(item->discountPercentage));
            }
        }
        txtDiscountPercent->setReadOnly(!discountable);
        txtDiscountValue->setReadOnly(!discountable);
        if (mintPriceOption == 2 && (mintPriceBasedOn == 2 || mintPriceBasedOn == 3)) {
            if (item->discountListPercentage)
                txtDiscountPercent->setText(modPurchase::Plain(*item->discountListPercentage));
            else if (item->discountAvailable)
                txtDiscountPercent->setText(modPurchase::Plain(item->discountPercentage));
        }
        mbooStockItem = IsStockRequired(mlngItemCode);
        if (gStockCheckingYN && mbooStockItem) {
            QString stock = modPurchase::Plain(Find_Stock(mlngItemCode));
            if (gbooSubQty) {
                stock = QStringLiteral("0.") + stock;
                modSales::CONVERT_TO_UOM(stock, gintSubQuantity);
            }
            lblCurrentStk->setText(formatNumber(leadingNumber(stock), gstrQtyFormat));
        }
        txtBatchNo->setEnabled(mbooBatchItem);
        lblBatchNo->setEnabled(mbooBatchItem);
        dtpExpiryDate->setEnabled(mbooExpiryItem);
        lblExpiryDateLabel->setEnabled(mbooExpiryItem);
        if (mdblProfitPercentage > 0) {
            const double rate = leadingNumber(txtItemRate->text());
            txtSaleRate->setText(purchaseItemMoney(rate + rate * mdblProfitPercentage / 100));
        }
        selectTaxCode();
        Cal_ItemValue();
        if (mbooBatchItem && txtBatchNo->isVisible() && txtBatchNo->isEnabled())
            focusAndSelect(txtBatchNo);
        else if (txtItemQuantity->isEnabled())
            focusAndSelect(txtItemQuantity);
        if (cmbPurchaseTaxType->currentIndex() == 0) {
            txtTaxPrecentage->setText(QStringLiteral("0"));
            txtTaxValue->setText(QStringLiteral("0"));
            mlngTaxCode = 0;
        }
    });
}

// The entry of the tax combo that carries the line's tax code, when there is one.
void frmPurchase::selectTaxCode() {
    if (cmbTaxPercentage->count() == 0 || cmbTaxPercentage->currentText().trimmed() == QLatin1String("No Tax"))
        return;
    const int i = cmbTaxPercentage->findData(mlngTaxCode);
    if (i < 0)
        return;
    cmbTaxPercentage->setCurrentIndex(i);
    cmbTaxPercentage_Click();
}

// ---- the strip's fields ----

bool frmPurchase::txtItemRefNo_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    return quillora::guarded(formName(), QStringLiteral("txtItemRefNo_KeyDown"), [&] {
        if (txtSuppRefName->text().trimmed().isEmpty()) {
            tell(QStringLiteral("Supplier Name Is Mandatory"), ui::Icon::Information);
            txtItemRefNo->clear();
            txtSuppRefName->setFocus();
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (modifiers & Qt::ControlModifier)) {
            txtItemName->setFocus();
            return true;
        }
        if (key != Qt::Key_F2)
            return false;
        mbooSubFormShown = true;
        const auto found = quillora::MasterWindow::search(
            {QStringLiteral("ITEM"), QStringLiteral("ItemCode"), QStringLiteral("ItemRefNo"), QStringLiteral("ItemName"),
             QString()},
            txtItemRefNo->text().trimmed(), txtItemName->text().trimmed());
        mbooSubFormShown = false;
        mlngItemCode = found.code;
        if (mlngItemCode > 0)
            Restore_Item();
        return true;
    }, true);
}

bool frmPurchase::txtItemName_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (modifiers & Qt::ControlModifier)) {
        txtItemRefNo->setFocus();
        return true;
    }
    return key == Qt::Key_F2 && txtItemRefNo_KeyDown(key, {});
}

void frmPurchase::txtItemRefNo_LostFocus() {
    run(QStringLiteral("txtItemRefNo_LostFocus"), [&] {
        const QString id = txtItemRefNo->text().trimmed();
        if (id.isEmpty() || mbooSubFormShown)
            return;
        if (!GetData(QStringLiteral("ITEM"), QStringLiteral("ItemRefNo"), 0, id))
            return;
        txtItemRefNo->setText(gstrSearchID.trimmed());
        txtItemName->setText(gstrSearchName.trimmed());
        mlngItemCode = glngSearchCode;
        if (mlngItemCode > 0)
            Restore_Item();
    });
}

void frmPurchase::txtItemRefNo_Click() {
    if (txtItemRefNo->isEnabled())
        selectAllLater(txtItemRefNo);
}

void frmPurchase::cmdItemSearch_Click() {
    run(QStringLiteral("cmdItemSearch_Click"), [&] { txtItemRefNo_KeyDown(Qt::Key_F2, {}); });
}

void frmPurchase::cmdItemclear_Click() {
    run(QStringLiteral("cmdItemclear_Click"), [&] {
        txtItemRefNo->clear();
        txtItemName->clear();
        mlngItemCode = 0;
        if (txtItemRefNo->isEnabled())
            txtItemRefNo->setFocus();
    });
}

void frmPurchase::cmdNewItemAdd_Click() {
    run(QStringLiteral("cmdNewItemAdd_Click"), [&] {
        mbooSubFormShown = true;
        quillora::ShowMasterModally(ui::WindowRegistry::single<frmProductNormal>(), this);
        mbooSubFormShown = false;
    });
}

void frmPurchase::txtBatchNo_LostFocus() {
    run(QStringLiteral("txtBatchNo_LostFocus"), [&] {
        if (!txtBatchNo->text().isEmpty())
            txtBatchNo->setText(txtBatchNo->text().toUpper());
    });
}

void frmPurchase::txtItemQuantity_LostFocus() {
    run(QStringLiteral("txtItemQuantity_LostFocus"), [&] {
        mdblQtyDifference = 0;
        Is_SubQty(mlngItemCode);
        if (gbooSubQty) {
            QString quantity = txtItemQuantity->text().trimmed();
            modSales::CONVERT_TO_UOM(quantity, gintSubQuantity);
            txtItemQuantity->setText(modPurchase::Plain(leadingNumber(quantity)));
        }
        txtItemQuantity->setText(formatNumber(leadingNumber(txtItemQuantity->text()), gstrQtyFormat));
        if (mstrEntryMode == QLatin1String("C") && mbooLineEdit)
            if (const auto* row = selectedRow())
                mdblQtyDifference = leadingNumber(
                    formatNumber(leadingNumber(txtItemQuantity->text()) - leadingNumber(cell(row, colDBQty)),
                                 gstrQtyFormat));
        bool number = false;
        const double q = txtItemQuantity->text().trimmed().toDouble(&number);
        if (!number || q <= 0)
            txtItemQuantity->setText(QStringLiteral("0"));
        else
            txtItemValue->setText(purchaseItemMoney(q * leadingNumber(txtItemRate->text())));
        Cal_ItemValue();
    });
}

void frmPurchase::txtItemRate_GotFocus() {
    if (gItemWiseTaxYN && mbooSupplierRateTaxIncluded)
        mdblRateAtFocus = leadingNumber(txtItemRate->text());
}

void frmPurchase::txtItemRate_LostFocus() {
    run(QStringLiteral("txtItemRate_LostFocus"), [&] {
        const double r = leadingNumber(txtItemRate->text());
        if (r != mdblRateAtFocus && mbooSupplierRateTaxIncluded && gItemWiseTaxYN && r > 0) {
            mdblItemRateBeforeTax = r;
            txtItemRate->setText(purchaseItemMoney(r / (1 + leadingNumber(txtTaxPrecentage->text()) / 100)));
        }
        if (mdblProfitPercentage > 0) {
            const double rate = leadingNumber(txtItemRate->text());
            txtSaleRate->setText(purchaseItemMoney(rate + rate * mdblProfitPercentage / 100));
        }
        Cal_ItemValue();
    });
}

void frmPurchase::txtDiscountPercent_LostFocus() {
    run(QStringLiteral("txtDiscountPercent_LostFocus"), [&] {
        const double p = leadingNumber(txtDiscountPercent->text());
        if (p > 100) {
            tell(QStringLiteral(" Discount Percentage Exceeded "), ui::Icon::Information);
            return;
        }
        bool number = false;
        txtDiscountPercent->text().trimmed().toDouble(&number);
        if (!number || p == 0)
            txtDiscountPercent->setText(kPurchaseItemMoney);
        else
            txtDiscountValue->setText(purchaseItemMoney(p / 100 * leadingNumber(txtItemValue->text())));
        Cal_ItemValue();
    });
}

void frmPurchase::txtDiscountValue_LostFocus() {
    run(QStringLiteral("txtDiscountValue_LostFocus"), [&] {
        const double gross = leadingNumber(txtItemQuantity->text()) * leadingNumber(txtItemRate->text());
        if (gross >= leadingNumber(txtDiscountValue->text())) {
            Cal_ItemValue();
            return;
        }
        tell(QStringLiteral("Discount Value Exceeded "), ui::Icon::Information);
        focusAndSelect(txtDiscountValue);
    });
}

void frmPurchase::txtDealerprice_LostFocus() {
    run(QStringLiteral("txtDealerprice_LostFocus"),
        [&] { txtDealerprice->setText(purchaseItemMoney(leadingNumber(txtDealerprice->text()))); });
}

// The excise duty and cess percentage boxes.
void frmPurchase::txtExiseDutyPercentage_LostFocus() {
    run(QStringLiteral("txtExiseDutyPercentage_LostFocus"), [&] {
        if (cmbPurchaseExiseType->currentIndex() == 1) {
            if (!mbooExciseInclusive) {
                // Each duty call rewrites all three boxes: the amounts are written once all are known,
                // so that they show in one form.
                const double excise = Get_ExiseCessSHE_Amount(QStringLiteral("EXISE"));
                const double cess = Get_ExiseCessSHE_Amount(QStringLiteral("CESS"));
                const double she = Get_ExiseCessSHE_Amount(QStringLiteral("SHE"));
                txtExiseDutyAmount->setText(modPurchase::Plain(excise));
                txtCessAmount->setText(modPurchase::Plain(cess));
                txtSHEAmount->setText(modPurchase::Plain(she));
            }
            Get_AssesableAmount();
        } else {
            for (QLineEdit* e : {txtExiseDutyAmount, txtCessAmount, txtSHEAmount})
                e->setText(QStringLiteral("0"));
        }
        if (mbooExciseInclusive)
            Cal_ItemValue();
    });
}

// The excise duty and cess amount boxes.
void frmPurchase::txtExiseDutyAmount_LostFocus() {
    run(QStringLiteral("txtExiseDutyAmount_LostFocus"), [&] {
        if (!mbooExciseInclusive)
            return;
        if (exciseApplies())
            Get_AssesableAmount();
        Cal_ItemValue();
    });
}

void frmPurchase::txtItemAssessableRate_KeyDown(int key) {
    run(QStringLiteral("txtItemAssessableRate_KeyDown"), [&] {
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return;
        mbooAssessableKeyed = true;
        Get_AssessableAmount_To_ExciseDutyAmount();
    });
}

void frmPurchase::txtTaxPrecentage_GotFocus() { mdblRateAtFocus = leadingNumber(txtTaxPrecentage->text()); }

void frmPurchase::txtTaxPrecentage_LostFocus() {
    run(QStringLiteral("txtTaxPrecentage_LostFocus"), [&] { Cal_ItemValue(); });
}

void frmPurchase::txtTaxValue_LostFocus() {
    run(QStringLiteral("txtTaxValue_LostFocus"),
        [&] { txtTaxValue->setText(purchaseItemMoney(leadingNumber(txtTaxValue->text()))); });
}

void frmPurchase::txtCreditDays_LostFocus() {
    run(QStringLiteral("txtCreditDays_LostFocus"), [&] {
        const QDate due = dtpPurchaseDate->date().addDays(qint64(leadingNumber(txtCreditDays->text())));
        if (due.isValid())
            dtpFinalDate->setDate(due);
    });
}
