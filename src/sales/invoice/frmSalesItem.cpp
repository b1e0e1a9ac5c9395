// The item of the line in the entry strip and its fields: look-up by reference, name or search,
// the item's rate, discount, tax, unit and stock in the fields, quantity, rate and discount
// boxes, the rate list, and the rate mode.
#include "sales/invoice/frmSales.h"

#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "core/StockLookups.h"
#include "masters/frmProductNormal.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/LineState.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace ui = quillora::ui;

namespace {
const QString kSalesItemMoney = QStringLiteral("0.00");
} // namespace

void frmSales::setRateMode(int mode) {
    static const char* const captions[] = {"- Retail Price", "- Dealer Price", "- MRP"};
    static const char* const colours[] = {"", "background-color: #C2C9E4;", "background-color: #E8A6FB;"};
    mbooRetailRate = mode == 1;
    mbooDealerRate = mode == 2;
    mbooMRPRate = mode == 3;
    txtItemRate->setStyleSheet(QLatin1String(colours[mode - 1]));
    setCaption(gCoShortName + QLatin1String(captions[mode - 1]));
    lblRateMode->setText(QString::number(mode));
}

int frmSales::rateMode() const { return mbooDealerRate ? 2 : mbooMRPRate ? 3 : 1; }

void frmSales::setStrip(const modSales::EntryStrip& e) {
    txtItemValue->setText(e.value);
    txtDiscountValue->setText(e.discountValue);
    txtTaxValue->setText(e.taxValue);
}

void frmSales::Cal_Line() {
    auto e = strip();
    modInvoice::Cal_LineValue(e, mbooRateTaxIncluded, mdblRateBeforeTax, mlngTaxCode, m_discountTyped, m_taxTyped);
    setStrip(e);
}

void frmSales::txtItemRefNo_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    run(QStringLiteral("txtItemRefNo_KeyDown"), [&] {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (modifiers & Qt::ControlModifier)) {
            focusAndSelect(txtItemName);
            return;
        }
        if (key != Qt::Key_F2)
            return;
        if (txtCustRefName->text().trimmed().isEmpty()) {
            tell(QStringLiteral(" !!!  Select  Customer Name "), ui::Icon::Information);
            txtCustRefName->setFocus();
            return;
        }
        mlngItemCode = searchStripItem();
        if (!mlngItemCode)
            return;
        if (mbooSearchFromName) {
            txtItemRefNo->setFocus();
            moveOn(true);
        } else if (gBatchNumberYN && mbooBatchItem) {
            focusAndSelect(txtBatchNo);
        } else {
            focusAndSelect(txtItemQuantity);
        }
    });
}

void frmSales::txtItemRefNo_LostFocus() {
    run(QStringLiteral("txtItemRefNo_LostFocus"), [&] {
        if (gStockCheckingYN && gDefaultGodownCode == 0)
            lblCurrentStk->setText(QString::number(Find_Stock(mlngItemCode, 0, true, 0, false, {}, 0)));
        const QString reference = txtItemRefNo->text().trimmed();
        if (reference.isEmpty() || mbooSubFormOpen || mbooItemEditMode)
            return;
        const auto rs = gADOConnection.query(
            QStringLiteral("SELECT ItemCode, ItemRefNo, ItemName FROM ITEM WHERE ItemRefNo = ?"), {reference});
        if (!rs.RecordCount())
            return;
        mlngItemCode = rs.getInt("ItemCode");
        txtItemRefNo->setText(rs.getString("ItemRefNo").trimmed());
        txtItemName->setText(rs.getString("ItemName").trimmed());
        Restore_ItemInfo();
        if (mbooRateTaxIncluded && gItemWiseTaxYN) {
            mdblRateBeforeTax = leadingNumber(txtItemRate->text());
            txtItemRate->setText(formatNumber(
                Get_TaxRate(mdblRateBeforeTax, leadingNumber(txtTaxPrecentage->text()), 0, 0, 0, false), kSalesItemMoney));
        }
        Cal_Line();
        grdBatch->hide();
        grdBatch->setRows(1);
    });
}

void frmSales::cmdItemSearch_Click() {
    run(QStringLiteral("cmdItemSearch_Click"), [&] {
        if (mbooItemEditMode) {
            tell(QStringLiteral("This operation not allowed in Item Edit mode"), ui::Icon::Information);
            return;
        }
        txtItemRefNo_KeyDown(Qt::Key_F2);
        txtItemRefNo_LostFocus();
    });
}

void frmSales::cmdItemclear_Click() {
    run(QStringLiteral("cmdItemclear_Click"), [&] { clearStripItem(mbooItemEditMode, mlngItemCode); });
}

void frmSales::cmdNewItemAdd_Click() {
    run(QStringLiteral("cmdNewItemAdd_Click"), [&] {
        if (mbooItemEditMode) {
            tell(QStringLiteral("This operation not allowed int Item Edit mode"), ui::Icon::Information);
            return;
        }
        openMaster(&ui::WindowRegistry::single<frmProductNormal>());
        focusAndSelect(txtItemRefNo);
    });
}

void frmSales::Restore_ItemInfo() {
    run(QStringLiteral("Restore_ItemInfo"), [&] {
        gbooLotsPicked = false;
        m_discountTyped = m_taxTyped = false;
        // An item without a unit or tax code is still sold: it then has no unit name or tax.
        const auto rs = gADOConnection.query(
            QStringLiteral("SELECT I.ItemRefNo, I.ItemName, I.StockRequired, I.ItemBatchSerial, I.ExpDateRequired,"
                           " I.PurchaseRate, I.SaleRate, I.ItemDiscountPercentage, I.ItemDiscountAvailable,"
                           " I.MasterPriceYN, I.VATTaxCode, I.CSTTaxCode, U.UOMName, V.TaxPercentage AS VATTaxPercentage,"
                           " C.TaxPercentage AS CSTTaxPercentage FROM ITEM I LEFT JOIN UOM U ON U.UOMCode = I.UOMCode"
                           " LEFT JOIN TAXMASTER V ON V.TaxCode = I.VATTaxCode"
                           " LEFT JOIN TAXMASTER C ON C.TaxCode = I.CSTTaxCode WHERE I.ItemCode = ?"),
            {mlngItemCode});
        if (rs.RecordCount()) {
            mbooRateWise = false;
            Is_SubQty(mlngItemCode);
            mbooStockItem = gStockCheckingYN && rs.getInt("StockRequired") == 1;
            txtItemRefNo->setText(rs.getString("ItemRefNo").trimmed());
            txtItemName->setText(rs.getString("ItemName").trimmed());
            const double saleRate = rs.getDouble("SaleRate"), purchaseRate = rs.getDouble("PurchaseRate");
            const bool ownDiscount = rs.getInt("ItemDiscountAvailable") == 1;
            const QString itemDiscount = QString::number(rs.getDouble("ItemDiscountPercentage"));
            if (mlngPriceOption == 4) {
                const double last = Last_SaleRate(mlngCustCode, mlngItemCode, mintSalesNoSeries);
                txtItemRate->setText(formatNumber(last > 0 ? last : saleRate > 0 ? saleRate : purchaseRate, kSalesItemMoney));
            } else if (!gPriceLookUpYN) {
                // A sale without the price look-up takes the item's price of the rate mode, never its cost.
                txtItemRate->setText(formatNumber(modSales::Get_ItemRate(mlngItemCode, short(rateMode())), kSalesItemMoney));
            } else {
                auto w = salesWindow();
                modSales::Fill_Rate_New(mlngItemCode, w);
                if (lvwRate->count() > 0) {
                    lvwRate->setSelectedItem(lvwRate->ListItems(1));
                    LvwRate_Process();
                }
            }
            if (mlngPriceOption == 2) {
                if (mlngPriceBasedOn == 1 || mlngPriceBasedOn == 3) {
                    const double listed =
                        gADOConnection
                            .scalar(QStringLiteral("SELECT ItemRate FROM ITEMPRICELIST WHERE PartyCode = ? AND"
                                                   " ItemCode = ? AND PartyType = 2"),
                                    {mlngCustCode, mlngItemCode})
                            .toDouble();
                    if (listed > 0)
                        txtItemRate->setText(formatNumber(listed, kSalesItemMoney));
                }
                if (mlngPriceBasedOn == 2 || mlngPriceBasedOn == 3) {
                    const double listed =
                        gADOConnection
                            .scalar(QStringLiteral("SELECT DiscountPercentage FROM ITEMDISCOUNT WHERE PartyCode = ?"
                                                   " AND ItemCode = ? AND PartyType = 2"),
                                    {mlngCustCode, mlngItemCode})
                            .toDouble();
                    txtDiscountPercent->setText(listed == 0 && ownDiscount ? itemDiscount : QString::number(listed));
                }
            }
            mdblRateBeforeTax = 0;
            mlngTaxCode = mbooVATSale ? rs.getInt("VATTaxCode") : rs.getInt("CSTTaxCode");
            txtTaxPrecentage->setText(QString::number(mbooVATSale ? rs.getDouble("VATTaxPercentage")
                                                                  : rs.getDouble("CSTTaxPercentage")));
            if (ownDiscount)
                txtDiscountPercent->setText(itemDiscount);
            const bool discountAllowed = gUserType == 1 || modSales::Is_Allowed(4, gUserCode);
            if (gItemWiseTaxYN && mbooRateTaxIncluded) {
                mdblRateBeforeTax = leadingNumber(txtItemRate->text());
                txtDiscountPercent->setEnabled(false);
                txtDiscountValue->setEnabled(false);
            } else {
                txtDiscountPercent->setEnabled(discountAllowed);
                txtDiscountValue->setEnabled(discountAllowed);
            }
            if (!gItemWiseTaxYN)
                txtTaxPrecentage->setText(QStringLiteral("0"));
            if (!mbooVATSale && mbooCustTaxForm) {
                // The concessional rate against a tax form is tax 12 of the tax master.
                mlngTaxCode = 12;
                txtTaxPrecentage->setText(QString::number(Get_TaxPercentage(12)));
            }
            if (const int entry = cmbTaxPercentage->findData(mlngTaxCode); entry >= 0)
                cmbTaxPercentage->setCurrentIndex(entry);
            if (const int type = cmbSalesTaxType->currentIndex(); type == 0 || type == 3) {
                mlngTaxCode = 0;
                txtTaxPrecentage->setText(QStringLiteral("0"));
                txtTaxValue->setText(QStringLiteral("0"));
                const QSignalBlocker quiet(cmbTaxPercentage);
                cmbTaxPercentage->setCurrentIndex(0);
            }
            lblUOM->setText(rs.getString("UOMName"));
            mbooBatchItem = rs.getInt("ItemBatchSerial") == 1 && gBatchNumberYN;
            mbooExpiryItem = mbooBatchItem && rs.getInt("ExpDateRequired") == 1;
            txtBatchNo->setEnabled(mbooBatchItem);
            mbooSerialItem = rs.getInt("ItemBatchSerial") == 2;
            mbooAllRateStock = true;
            mbooMasterPriceItem = mbooMasterPriceMode = rs.getInt("MasterPriceYN") == 1;
            if (mbooMasterPriceItem)
                txtItemRate->setText(QString::number(saleRate));
            if (gStockCheckingYN) {
                double stock = txtBatchNo->text().trimmed().isEmpty()
                                   ? Get_Stock(mlngItemCode)
                                   : Find_StockBatch(mlngItemCode, txtBatchNo->text().trimmed(), 0, 0);
                // An excise bill sells out of the default godown, from the supplier of the lots picked.
                if (cmbSalesExciseType->currentIndex() == 1 && gDefaultGodownCode > 0)
                    stock = Get_SupplierStockGodown(mlngExciseSupplierCode, mlngItemCode);
                stock = modSales::RoundHalfEven(stock, 2);
                if (Tag == QLatin1String("1"))
                    for (int r = 1; r < grdItem->Rows(); ++r) {
                        if (leadingNumber(grdItem->TextMatrix(r, modInvoice::line::ItemCode)) != mlngItemCode)
                            continue;
                        const double restored = leadingNumber(grdItem->TextMatrix(r, modInvoice::line::RestoredQty));
                        const double now = leadingNumber(grdItem->TextMatrix(r, modInvoice::line::Quantity));
                        if (restored > now)
                            stock += gbooSubQty ? modSales::CONVERT_TO_SUBUOM(restored, gintSubQuantity) -
                                                      modSales::CONVERT_TO_SUBUOM(now, gintSubQuantity)
                                                : restored - now;
                    }
                if (gbooSubQty) {
                    QString units = QStringLiteral("0.") + QString::number(std::max(stock, 0.0), 'f', 0);
                    stock = modSales::CONVERT_TO_UOM(units, gintSubQuantity);
                }
                lblCurrentStk->setText(formatNumber(stock, gstrQtyFormat));
            } else {
                mbooStockItem = false;
                lblCurrentStk->setText(QStringLiteral("0"));
            }
            txtItemRate->setText(formatNumber(leadingNumber(txtItemRate->text()), kSalesItemMoney));
            if (mbooRateTaxIncluded) {
                txtDiscountPercent->setText(QStringLiteral("0"));
                txtDiscountValue->setText(kSalesItemMoney);
            }
            if (mbooAutoQuantity) {
                txtItemQuantity_LostFocus();
                if (leadingNumber(txtItemQuantity->text()) > 0)
                    btnItemAdd_Click();
            }
        }
        dtpExpiryDate->setEnabled(false);
    });
}

void frmSales::txtItemQuantity_KeyDown(int key) {
    run(QStringLiteral("txtItemQuantity_KeyDown"), [&] {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && leadingNumber(txtItemQuantity->text()) > 0) {
            Cal_Line();
            if (mbooAutoRate) {
                const bool changing = mbooItemEditMode;
                btnItemAdd_Click();
                if (changing)
                    txtDocumentThrough->setFocus();
            }
        } else if (key == Qt::Key_F2 && mbooBatchItem) {
            tell(QStringLiteral("This Is Batch Item,Press F2 In BatchNo"), ui::Icon::Information);
            if (txtBatchNo->isEnabled())
                txtBatchNo->setFocus();
        } else if (key == Qt::Key_F2) {
            if (gDefaultGodownCode <= 0)
                Align_ShowMultiGodownPurchaseNoWiseStock();
            else
                Align_PurchaseNoWiseStock();
            mbooLotPopupUsed = true;
            gbooManualLotPick = true;
        }
    });
}

void frmSales::txtItemQuantity_LostFocus() {
    run(QStringLiteral("txtItemQuantity_LostFocus"), [&] {
        if (cmbItemType->currentIndex() == 1) {
            txtTaxPrecentage->setText(QStringLiteral("0"));
            txtDiscountPercent->setText(QStringLiteral("0"));
        }
        const double quantity = leadingNumber(txtItemQuantity->text());
        if (gStockCheckingYN && mbooStockItem && quantity > 0 && !txtItemRefNo->text().trimmed().isEmpty() &&
            !mbooSubFormOpen && leadingNumber(lblCurrentStk->text()) <= 0 && !gNegativeStockYN) {
            if (!mbooItemEditMode) {
                tell(QStringLiteral("Stock does not exist "), ui::Icon::Critical);
                txtItemQuantity->setEnabled(true);
                focusAndSelect(txtItemQuantity);
            }
            return;
        }
        Disable_Tax();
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

void frmSales::txtItemRate_GotFocus() {
    run(QStringLiteral("txtItemRate_GotFocus"), [&] {
        if (!gItemWiseTaxYN || !mbooRateTaxIncluded)
            return;
        txtItemRate->setText(formatNumber(
            Get_TaxRate(mdblRateBeforeTax, leadingNumber(txtTaxPrecentage->text()), 0, 0, 0, false), kSalesItemMoney));
        mdblRateShown = leadingNumber(txtItemRate->text());
    });
}

void frmSales::txtItemRate_KeyDown(int key) {
    run(QStringLiteral("txtItemRate_KeyDown"), [&] {
        if (leadingNumber(txtItemRate->text()) <= 0)
            mdblRateBeforeTax = 0;
        if (key == Qt::Key_F2 && !mbooLotPopupUsed) {
            if (mbooBatchItem) {
                tell(QStringLiteral("This Is Batch Item,Press F2 In BatchNo"), ui::Icon::Information);
                txtBatchNo->setFocus();
            } else {
                lblRateWise->setText(QStringLiteral("RATEWISE"));
                mbooRateWise = true;
                Align_ShowRateWiseStock();
                if (mbooMasterPriceItem)
                    mbooRateWise = false;
            }
            return;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            mbooRateEntered = true;
            lvwRate->hide();
        }
        if (gBatchNumberYN && mbooBatchItem)
            return;
        if (key == Qt::Key_Down && gStockCheckingYN && mbooStockItem && gPriceLookUpYN && !mbooItemEditMode &&
            !lvwRate->isVisible()) {
            auto w = salesWindow();
            modSales::Fill_Rate_New(mlngItemCode, w);
            lvwRate->show();
            lvwRate->raise();
            if (lvwRate->count() > 0) {
                lvwRate->setSelectedItem(lvwRate->ListItems(1));
                lvwRate->setFocus();
            }
        } else if ((key == Qt::Key_Down || key == Qt::Key_Up) && lvwRate->isVisible() && lvwRate->count() > 0) {
            const int n = lvwRate->count();
            const int at = lvwRate->SelectedItem() ? lvwRate->SelectedItem()->Index() : 1;
            const int next = key == Qt::Key_Down ? at % n + 1 : (at + n - 2) % n + 1;
            lvwRate->setSelectedItem(lvwRate->ListItems(next));
        }
    });
}

void frmSales::txtItemRate_LostFocus() {
    run(QStringLiteral("txtItemRate_LostFocus"), [&] {
        const double rate = leadingNumber(txtItemRate->text());
        mdblRateLeft = rate;
        if (rate > 0 && mbooRateTaxIncluded && rate != mdblRateShown && mbooRateEntered && gItemWiseTaxYN) {
            mdblRateBeforeTax = rate;
            txtItemRate->setText(
                formatNumber(Get_TaxRate(rate, leadingNumber(txtTaxPrecentage->text()), 0, 0, 0, false), kSalesItemMoney));
        }
        Disable_Tax();
        Cal_Line();
        // A new line of an excise bill shows its duty at the window's sales percentages (a line taken back
        // keeps the duty it carries, which its removal takes out of the tax grid).
        if (cmbSalesExciseType->currentIndex() == 1 && !mbooItemEditMode) {
            txtExiseDutyAmount->setText(formatNumber(Get_ExiseCessSHE_Amount(QStringLiteral("EXISE")), kSalesItemMoney));
            txtCessAmount->setText(formatNumber(Get_ExiseCessSHE_Amount(QStringLiteral("CESS")), kSalesItemMoney));
            txtSHEAmount->setText(formatNumber(Get_ExiseCessSHE_Amount(QStringLiteral("SHE")), kSalesItemMoney));
        }
        txtTaxPrecentage->setEnabled(true);
        mbooRateEntered = false;
    });
}

// The rate of the price mode, the purchase price and the stock of the selected rate list row. The row's
// purchase price is always the line's (never the previous item's), and in MRP mode the row's MRP is the
// rate whether or not rates include tax.
void frmSales::LvwRate_Process() {
    run(QStringLiteral("LvwRate_Process"), [&] {
        const auto* row = lvwRate->SelectedItem();
        if (!row)
            throw std::runtime_error("no rate list row is selected");
        const int column = mbooMRPRate ? 2 : mbooDealerRate ? 3 : 1;
        txtItemRate->setText(formatNumber(leadingNumber(row->SubItems(column)), kSalesItemMoney));
        if (mbooRateTaxIncluded)
            mdblRateBeforeTax = leadingNumber(txtItemRate->text());
        txtItemRate->setProperty("Tag", formatNumber(leadingNumber(row->SubItems(4)), kSalesItemMoney));
        if (!mbooMasterPriceItem)
            lblCurrentStk->setText(formatNumber(leadingNumber(row->Text()), gstrQtyFormat));
    });
}

void frmSales::lvwRate_KeyDown(int key) {
    run(QStringLiteral("lvwRate_KeyDown"), [&] {
        if ((key != Qt::Key_Return && key != Qt::Key_Enter) || !lvwRate->isVisible() || !lvwRate->SelectedItem())
            return;
        const auto* row = lvwRate->SelectedItem();
        lvwRate->hide();
        mbooRateWise = true;
        const double price = leadingNumber(row->SubItems(mbooMRPRate ? 2 : mbooDealerRate ? 3 : 1));
        if (mbooRateTaxIncluded)
            mdblRateBeforeTax = leadingNumber(formatNumber(price, kSalesItemMoney));
        txtItemRate->setText(formatNumber(price, kSalesItemMoney));
        mdblListPrice = leadingNumber(formatNumber(price, kSalesItemMoney));
        txtItemRate->setProperty("Tag", formatNumber(leadingNumber(row->SubItems(4)), kSalesItemMoney));
        lblprice->setText(mbooRetailRate ? QString::number(leadingNumber(row->Text())) : QString::number(price));
        if (!(mbooMasterPriceItem && mbooRateTaxIncluded))
            lblCurrentStk->setText(formatNumber(leadingNumber(row->Text()), gstrQtyFormat));
        focusAndSelect(txtItemQuantity);
        Cal_Line();
    });
}

void frmSales::txtDiscountPercent_LostFocus() {
    run(QStringLiteral("txtDiscountPercent_LostFocus"), [&] {
        if (leadingNumber(txtDiscountPercent->text()) > 0)
            txtDiscountValue->setEnabled(false);
        else
            txtDiscountValue->setEnabled(gUserType == 1 || modSales::Is_Allowed(4, gUserCode));
        Cal_Line();
    });
}

void frmSales::wireStrip() {
    connect(cmdItemSearch, &QPushButton::clicked, this, &frmSales::cmdItemSearch_Click);
    connect(cmdItemclear, &QPushButton::clicked, this, &frmSales::cmdItemclear_Click);
    connect(cmdNewItemAdd, &QPushButton::clicked, this, &frmSales::cmdNewItemAdd_Click);
    whenLeft(txtItemRefNo, [this] { txtItemRefNo_LostFocus(); });
    whenLeft(txtItemQuantity, [this] { txtItemQuantity_LostFocus(); });
    whenEntered(txtItemRate, [this] { txtItemRate_GotFocus(); });
    whenLeft(txtItemRate, [this] { txtItemRate_LostFocus(); });
    whenLeft(txtDiscountPercent, [this] { txtDiscountPercent_LostFocus(); });
    for (QLineEdit* box : {txtDiscountValue, txtTaxPrecentage, txtTaxValue})
        whenLeft(box, [this, box] { run(box->objectName() + QStringLiteral("_LostFocus"), [this] { Cal_Line(); }); });
    connect(txtDiscountValue, &QLineEdit::textEdited, this, [this] { m_discountTyped = true; });
    connect(txtDiscountPercent, &QLineEdit::textEdited, this, [this] { m_discountTyped = false; });
    connect(txtTaxValue, &QLineEdit::textEdited, this, [this] { m_taxTyped = true; });
    connect(txtTaxPrecentage, &QLineEdit::textEdited, this, [this] { m_taxTyped = false; });
    connect(btnItemAdd, &QPushButton::clicked, this, &frmSales::btnItemAdd_Click);
    connect(btnItemRemove, &QPushButton::clicked, this, &frmSales::btnItemRemove_Click);
    connect(btnItemNotes, &QPushButton::clicked, this, &frmSales::btnItemNotes_Click);
    connect(cmbItemType, &QComboBox::currentIndexChanged, this, &frmSales::cmbItemType_Click);
    connect(cmbTaxPercentage, &QComboBox::currentIndexChanged, this, &frmSales::cmbTaxPercentage_Click);
    connect(grdItem, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        grdItem->setRow(row + grdItem->FixedRows());
        grdItem_DblClick();
    });
    connect(lvwRate, &QTreeWidget::itemDoubleClicked, this, [this] {
        lvwRate_KeyDown(Qt::Key_Return);
        focusAndSelect(txtItemRate);
    });
}
