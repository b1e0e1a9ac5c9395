// The counter bill's entry strip: the item reference (typed or scanned) and its look-up with the
// item's prices, tax and stock, the quantity, rate and discount boxes with their checks, and the
// rate list of the prices the item is in stock at.
#include "sales/counter/frmSalesPOS.h"

#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "core/StockLookups.h"
#include "sales/common/LineState.h"
#include "sales/common/modSales.h"
#include "sales/invoice/modInvoice.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace ui = quillora::ui;

namespace {
const QString kSalesPOSItemMoney = QStringLiteral("0.00");
} // namespace

// The discount boxes open exactly for a user who may give an item discount (the administrator
// always may), and never while the customer's rates include the tax.
bool frmSalesPOS::discountAllowed() const {
    return !(gItemWiseTaxYN && mRateWithTaxYN) && (gUserType == 1 || modSales::Is_Allowed(4, gUserCode));
}

void frmSalesPOS::Cal_Line() {
    auto e = strip();
    modInvoice::Cal_LineValue(e, mRateWithTaxYN, mRateBeforeTax, mTaxCode, m_discountTyped, false);
    txtItemValue->setText(e.value);
    txtDiscountValue->setText(e.discountValue);
    txtTaxValue->setText(e.taxValue);
}

void frmSalesPOS::txtItemRefNo_KeyDown(int key, Qt::KeyboardModifiers) {
    run(QStringLiteral("txtItemRefNo_KeyDown"), [&] {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (!txtItemRefNo->text().trimmed().isEmpty()) {
                moveOn(true);
                return;
            }
            // An Enter in the empty box finishes the bill: the tender takes what the customer pays.
            const QString net = formatNumber(leadingNumber(lblNetAmount->text()), kSalesPOSItemMoney);
            if (cmbSalesType->currentIndex() == modPOS::kCashSale)
                txtReceivedAmount->setText(net);
            if (cmbSalesType->currentIndex() == modPOS::kCardSale) {
                txtCreditCardAmount->setText(net);
                if (cmbBankName->currentIndex() < 0) {
                    ui::MsgBox(QStringLiteral("Please Select the Bank Name"), ui::Buttons::OK);
                    return;
                }
            }
            if (!hasLines())
                return;
            mConfirmSaveYN = true;
            btnSave_Click();
            return;
        }
        if (key != Qt::Key_F2)
            return;
        if (txtCustRefName->text().trimmed().isEmpty()) {
            tell(QStringLiteral(" !!! Please select the Customer "), ui::Icon::Information);
            txtCustRefName->setFocus();
            return;
        }
        mItemCode = searchStripItem();
        if (!mItemCode)
            return;
        if (mNameSearchYN) {
            txtItemRefNo->setFocus();
            moveOn(true);
        } else {
            focusAndSelect(txtItemQuantity);
        }
    });
}

void frmSalesPOS::txtItemRefNo_LostFocus() {
    run(QStringLiteral("txtItemRefNo_LostFocus"), [&] {
        const quillora::ItemFactsOnce itemReadOnce; // a scan with automatic quantity adds its line here
        const QString reference = txtItemRefNo->text().trimmed();
        if (reference.isEmpty() || mSubFormOpenYN || mEditLineYN)
            return;
        const QVariant code = gADOConnection.scalar(QStringLiteral("SELECT ItemCode FROM ITEM WHERE ItemRefNo = ?"),
                                                    {reference.toUpper()});
        if (!code.isNull()) {
            mItemCode = code.toInt();
            Restore_ItemInfo();
        }
        grdBatch->hide();
        grdBatch->setRows(1);
        if (gbooManualLotPick) {
            // On an excise bill the stock shown is what the excise supplier's lots hold in the default godown.
            const bool excise = cmbSalesExciseType->currentIndex() == 1 && mLotSupplierCode > 0;
            lblCurrentStk->setText(
                excise ? modPOS::From_Units(Get_SupplierStockGodown(gDefaultGodownCode, mLotSupplierCode, mItemCode))
                       : formatNumber(mPickedLotStock, gstrQtyFormat));
        }
    });
}

void frmSalesPOS::Restore_ItemInfo() {
    run(QStringLiteral("Restore_ItemInfo"), [&] {
        mLotPickedYN = false;
        mPickedLots.clear();
        gbooManualLotPick = false;
        m_discountTyped = false;
        const auto item = modPOS::Read_Item(mItemCode);
        if (item && item->withdrawn) {
            // An item the item master marks cancelled is no longer sold.
            tell(QStringLiteral("This item is withdrawn from sale"), ui::Icon::Information);
            txtItemRefNo->clear();
            txtItemName->clear();
            mItemCode = 0;
            focusAndSelect(txtItemRefNo);
            return;
        }
        if (item) {
            // The list and the cost price below come from one reading of the item's lots.
            const auto prices = modSales::Read_RateList(mItemCode);
            mRateChosenYN = false;
            Is_SubQty(mItemCode);
            txtItemRefNo->setText(item->refNo);
            txtItemName->setText(item->name);
            if (mLastCustomerSaleRateYN) {
                txtItemRate->setText(formatNumber(item->saleRate > 0 ? item->saleRate : item->purchaseRate,
                                                  kSalesPOSItemMoney));
            } else if (!gPriceLookUpYN) {
                // Without the price look-up an item sells at its price of the rate mode, never at cost.
                txtItemRate->setText(formatNumber(modSales::Get_ItemRate(mItemCode, mDealerRateYN ? 2 : 1),
                                                  kSalesPOSItemMoney));
            } else {
                auto w = salesWindow();
                modSales::Fill_Rate_New(mItemCode, prices, w);
                if (lvwRate->count() > 0) {
                    lvwRate->setSelectedItem(lvwRate->ListItems(1));
                    LvwRate_Process();
                }
            }
            mRateBeforeTax = 0;
            if (gItemWiseTaxYN) {
                txtTaxPrecentage->setText(QString::number(mVATSalesYN ? item->vatPercent : item->cstPercent));
                txtDiscountPercent->setEnabled(discountAllowed());
                txtDiscountValue->setEnabled(discountAllowed());
                if (mPriceOption == 2) {
                    if (mPriceBasedOn == 1 || mPriceBasedOn == 3) {
                        const double listed =
                            modPOS::Get_PriceListRate_Discount(mCustomerCode, mItemCode, QStringLiteral("PRICELIST"));
                        if (listed > 0)
                            txtItemRate->setText(QString::number(listed));
                    }
                    if (mPriceBasedOn == 2 || mPriceBasedOn == 3)
                        txtDiscountPercent->setText(QString::number(modPOS::Get_PriceListRate_Discount(
                            mCustomerCode, mItemCode, QStringLiteral("DISCOUNT"))));
                }
                mTaxCode = mVATSalesYN ? item->vatCode : item->cstCode;
            } else {
                txtTaxPrecentage->setText(QStringLiteral("0"));
            }
            if (!mVATSalesYN && !mTaxFormYN) {
                // An inter-state sale without a tax form takes the concessional tax 12 of the tax master.
                mTaxCode = 12;
                txtTaxPrecentage->setText(QString::number(Get_TaxPercentage(12)));
            }
            mLookupRate = leadingNumber(txtItemRate->text());
            txtItemRate->setProperty("Tag",
                                     QString::number(modPOS::Get_PurchasePrice(prices, mLookupRate)));
            lblUOM->setText(item->uom);
            mBatchItemYN = item->batchSerial == 1 && gBatchNumberYN;
            mExpiryItemYN = mBatchItemYN && item->expiry;
            txtBatchNo->setEnabled(mBatchItemYN);
            dtpExpiryDate->setEnabled(mExpiryItemYN);
            mSerialItemYN = item->batchSerial == 2;
            mMasterPriceYN = item->masterPrice;
            if (mMasterPriceYN)
                txtItemRate->setText(QString::number(item->saleRate));
            if (gStockCheckingYN) {
                double stock = modSales::RoundHalfEven(Get_Stock(mItemCode), 2) -
                               modPOS::Bill_Holds(*grdItem, *grdRemovedItems, Tag, mItemCode);
                lblCurrentStk->setText(modPOS::From_Units(gbooSubQty ? std::max(stock, 0.0) : stock));
            } else {
                lblCurrentStk->setText(QStringLiteral("0"));
            }
            txtItemRate->setText(formatNumber(leadingNumber(txtItemRate->text()), kSalesPOSItemMoney));
            if (gItemWiseTaxYN && mRateWithTaxYN) {
                // The customer's rate includes the tax: the line is priced without it.
                mRateBeforeTax = leadingNumber(txtItemRate->text());
                txtItemRate->setText(formatNumber(
                    Get_TaxRate(mRateBeforeTax, leadingNumber(txtTaxPrecentage->text()), 0, 0, 0, false),
                    kSalesPOSItemMoney));
                mLookupRate = leadingNumber(txtItemRate->text());
            }
            Cal_Line();
            if (mAutoQuantityYN) {
                txtItemQuantity->setText(QStringLiteral("1"));
                txtItemQuantity_LostFocus();
                if (leadingNumber(txtItemQuantity->text()) > 0)
                    btnItemAdd_Click();
                txtItemRefNo->setFocus();
            }
        }
        mStockItemYN = IsStockRequired(mItemCode);
        if (!mStockItemYN)
            lblCurrentStk->setText(QStringLiteral("0"));
    });
}

void frmSalesPOS::txtItemQuantity_KeyDown(int key) {
    run(QStringLiteral("txtItemQuantity_KeyDown"), [&] {
        // F2: the line's lots are picked from the purchase-lot list.
        if (key == Qt::Key_F2 && mStockItemYN && !mEditLineYN) {
            Align_PurchaseNoWiseStock();
            focusAndSelect(txtItemQuantity);
            return;
        }
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return;
        if (leadingNumber(txtItemQuantity->text()) > 0) {
            Cal_Line();
            if (mAutoRateYN) {
                btnItemAdd_Click();
                focusAndSelect(txtItemRefNo);
                return;
            }
        }
        moveOn(true);
    });
}

void frmSalesPOS::txtItemQuantity_LostFocus() {
    run(QStringLiteral("txtItemQuantity_LostFocus"), [&] {
        mStockItemYN = IsStockRequired(mItemCode);
        const double quantity = leadingNumber(txtItemQuantity->text());
        if (gStockCheckingYN && mStockItemYN && quantity > 0 && !txtItemRefNo->text().trimmed().isEmpty() &&
            !mSubFormOpenYN) {
            const double stock = leadingNumber(lblCurrentStk->text());
            if (stock > 0 || gNegativeStockYN) {
                // main.sub quantities are compared as counts of sub units.
                mStockSubUnits = modPOS::Units(stock);
                mQtySubUnits = modPOS::Units(quantity);
                if (gbooSubQty && mQtySubUnits > mStockSubUnits && !gNegativeStockYN) {
                    tell(QStringLiteral("Stock does not exist "), ui::Icon::Information);
                    focusAndSelect(txtItemQuantity);
                    return;
                }
            } else {
                if (!mEditLineYN) {
                    tell(QStringLiteral("Stock does not exist "), ui::Icon::Critical);
                    txtItemQuantity->setEnabled(true);
                    focusAndSelect(txtItemQuantity);
                }
                return;
            }
        }
        if (quantity <= 0) {
            txtItemQuantity->setText(QStringLiteral("0"));
            return;
        }
        QString text = txtItemQuantity->text().trimmed();
        const double normal = gbooSubQty ? modSales::CONVERT_TO_UOM(text, gintSubQuantity) : quantity;
        txtItemQuantity->setText(formatNumber(normal, gstrQtyFormat));
        Cal_Line();
    });
}

void frmSalesPOS::txtItemRate_KeyDown(int key) {
    run(QStringLiteral("txtItemRate_KeyDown"), [&] {
        if (leadingNumber(txtItemRate->text()) <= 0)
            mRateBeforeTax = 0;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The price picked with the arrows is taken; without the list the rate stands as typed.
            if (lvwRate->isVisible() && lvwRate->SelectedItem()) {
                lvwRate_KeyDown(key);
                return;
            }
            lvwRate->hide();
            moveOn(true);
        }
        if (gBatchNumberYN && mBatchItemYN)
            return;
        // F2: the rate and its lots are picked from the stock per price, unless the lots were picked.
        if (key == Qt::Key_F2 && mStockItemYN && !mEditLineYN && !mLotPickedYN) {
            Align_ShowRateWiseStock();
            focusAndSelect(txtItemQuantity);
            return;
        }
        const int n = lvwRate->count();
        if (key == Qt::Key_Down && mStockItemYN && !mEditLineYN && gPriceLookUpYN && !lvwRate->isVisible()) {
            auto w = salesWindow();
            modSales::Fill_Rate_New(mItemCode, w);
            lvwRate->show();
            lvwRate->raise();
            if (lvwRate->count() > 0)
                lvwRate->setSelectedItem(lvwRate->ListItems(1));
        } else if ((key == Qt::Key_Down || key == Qt::Key_Up) && lvwRate->isVisible() && n > 0) {
            const int at = lvwRate->SelectedItem() ? lvwRate->SelectedItem()->Index() : 1;
            lvwRate->setSelectedItem(lvwRate->ListItems(key == Qt::Key_Down ? at % n + 1 : (at + n - 2) % n + 1));
        }
    });
}

void frmSalesPOS::txtItemRate_LostFocus() {
    run(QStringLiteral("txtItemRate_LostFocus"), [&] {
        const double rate = leadingNumber(txtItemRate->text());
        mLastRate = rate;
        if (rate != mLookupRate && rate > 0 && mRateWithTaxYN && gItemWiseTaxYN) {
            mRateBeforeTax = rate;
            txtItemRate->setText(formatNumber(Get_TaxRate(rate, leadingNumber(txtTaxPrecentage->text()), 0, 0, 0, false),
                                              kSalesPOSItemMoney));
            mLookupRate = leadingNumber(txtItemRate->text());
        }
        Cal_Line();
    });
}

void frmSalesPOS::txtDiscountPercent_LostFocus() {
    run(QStringLiteral("txtDiscountPercent_LostFocus"), [&] {
        txtDiscountValue->setEnabled(leadingNumber(txtDiscountPercent->text()) <= 0 && discountAllowed());
        Cal_Line();
    });
}

void frmSalesPOS::cmdItemclear_Click() {
    run(QStringLiteral("cmdItemclear_Click"), [&] { clearStripItem(mEditLineYN, mItemCode); });
}

void frmSalesPOS::lvwRate_KeyDown(int key) {
    run(QStringLiteral("lvwRate_KeyDown"), [&] {
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !lvwRate->isVisible() || !lvwRate->count() ||
            !lvwRate->SelectedItem())
            return;
        const auto* row = lvwRate->SelectedItem();
        lvwRate->hide();
        mRateChosenYN = true;
        const double price = modSales::RoundHalfEven(leadingNumber(row->SubItems(mDealerRateYN ? 3 : 1)), 2);
        if (mRateWithTaxYN)
            mRateBeforeTax = price;
        txtItemRate->setText(formatNumber(price, kSalesPOSItemMoney));
        mChosenListRate = price;
        txtItemRate->setProperty("Tag", formatNumber(leadingNumber(row->SubItems(4)), kSalesPOSItemMoney));
        if (!(mRateWithTaxYN && mMasterPriceYN))
            lblCurrentStk->setText(formatNumber(leadingNumber(row->Text()), gstrQtyFormat));
        focusAndSelect(txtItemQuantity);
        Cal_Line();
    });
}

void frmSalesPOS::lvwRate_DblClick() {
    run(QStringLiteral("lvwRate_DblClick"), [&] {
        if (!lvwRate->count())
            return;
        lvwRate_KeyDown(Qt::Key_Return);
        focusAndSelect(txtItemRate);
    });
}

// The first price of the list as the starting rate of the line; not a choice of the operator.
void frmSalesPOS::LvwRate_Process() {
    run(QStringLiteral("LvwRate_Process"), [&] {
        if (const auto* row = lvwRate->SelectedItem())
            txtItemRate->setText(formatNumber(leadingNumber(row->SubItems(mDealerRateYN ? 3 : 1)), kSalesPOSItemMoney));
    });
}
