// The invoice header's choices (entry type, sales type, tax type, item type, tax of the line)
// and the totals with their charge and deduction grids.
#include "sales/invoice/frmSales.h"

#include "core/Formatting.h"
#include "core/Public_Dec.h"
#include "platform/ui/Prompts.h"
#include "sales/common/modTax.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Public_Dec;
using quillora::leadingNumber;
namespace ui = quillora::ui;

void frmSales::cmbSalesEntryType_Click() {
    run(QStringLiteral("cmbSalesEntryType_Click"), [&] {
        const int entry = cmbSalesEntryType->currentIndex();
        cmbBranchName->setEnabled(entry == 3);
        if (entry != 3)
            cmbBranchName->setCurrentIndex(0);
        if (Tag == QLatin1String("0") && mlngDraftMode == 0) {
            txtSalesNo->setText(modInvoice::EntryTypeNumber(entry, mlngSalesTypeCode));
            if (entry == 4)
                mlngItemStockEffect = 1;
        }
        if (entry != 0 && cmbSalesType->count() > 3)
            cmbSalesType->setCurrentIndex(3);
    });
}

void frmSales::cmbSalesType_Click() {
    run(QStringLiteral("cmbSalesType_Click"), [&] {
        const int position = cmbSalesType->currentIndex();
        if (position < 0)
            return;
        mlngSalesTypeCode = cmbSalesType->currentData().toInt();
        if (cmbSalesEntryType->currentIndex() == 0 && Tag == QLatin1String("0") && mlngDraftMode == 0)
            txtSalesNo->setText(modInvoice::EntryTypeNumber(0, mlngSalesTypeCode));
        if (position == 0)
            txtPaymentTerms->setText(QStringLiteral("Immediate"));
        else
            cmbSalesExciseType->setCurrentIndex(position == 2 ? 1 : 0);
    });
}

// A tax type chosen while lines are in the list either works every line's tax out again or
// goes back to the type the lines were worked out with.
void frmSales::cmbSalesTaxType_Click() {
    run(QStringLiteral("cmbSalesTaxType_Click"), [&] {
        if (m_settingTaxType)
            return;
        const int chosen = cmbSalesTaxType->currentIndex();
        if (!hasLines() || chosen == mintTaxTypeShown) {
            mintTaxTypeShown = chosen;
            return;
        }
        if (!ask(QStringLiteral(" Items Are In List. Change the TaxType and work out the tax of every item again ?"))) {
            m_settingTaxType = true;
            cmbSalesTaxType->setCurrentIndex(mintTaxTypeShown);
            m_settingTaxType = false;
            return;
        }
        if (chosen == 1 || chosen == 2)
            mbooVATSale = chosen == 1;
        modInvoice::Retax_Lines(*grdItem, *grdTax, chosen, mbooVATSale);
        mintTaxTypeShown = chosen;
        Cal_NetAmount();
    });
}

void frmSales::cmbSalesTaxType_LostFocus() {
    run(QStringLiteral("cmbSalesTaxType_LostFocus"), [&] {
        if (mbooVATSale && cmbSalesTaxType->currentIndex() == 2)
            mbooVATSale = false;
        else if (!mbooVATSale && cmbSalesTaxType->currentIndex() == 1)
            mbooVATSale = true;
    });
}

void frmSales::cmbItemType_Click() {
    run(QStringLiteral("cmbItemType_Click"), [&] {
        if (cmbItemType->currentIndex() != 1)
            return;
        txtTaxPrecentage->setText(QStringLiteral("0"));
        txtDiscountPercent->setText(QStringLiteral("0"));
    });
}

void frmSales::cmbTaxPercentage_Click() {
    run(QStringLiteral("cmbTaxPercentage_Click"), [&] {
        Disable_Tax();
        if (cmbTaxPercentage->currentIndex() <= 0)
            return;
        mlngTaxCode = cmbTaxPercentage->currentData().toInt();
        txtTaxPrecentage->setText(modInvoice::TaxPercentText(cmbTaxPercentage->currentText()));
        // The operator's choice moves on to the percentage; a tax set from code leaves the focus.
        if (txtTaxPrecentage->isEnabled() && focusWidget() == cmbTaxPercentage)
            txtTaxPrecentage->setFocus();
    });
}

void frmSales::Disable_Tax() {
    run(QStringLiteral("Disable_Tax"), [&] {
        const bool taxed = cmbTaxPercentage->currentIndex() > 0;
        if (!taxed) {
            txtTaxPrecentage->setText(QStringLiteral("0"));
            txtTaxValue->setText(QStringLiteral("0"));
        }
        txtTaxPrecentage->setEnabled(taxed);
        txtTaxValue->setEnabled(taxed);
    });
}

// The list holds the active taxes of the type only, so that an inactive tax is never offered.
void frmSales::Restore_TaxPercentage(int taxType) {
    run(QStringLiteral("Restore_TaxPercentage"), [&] {
        const QSignalBlocker quiet(cmbTaxPercentage);
        cmbTaxPercentage->clear();
        cmbTaxPercentage->addItem(QStringLiteral("No Tax"), 0);
        for (auto rs = gADOConnection.query(QStringLiteral("SELECT TaxCode, TaxPercentage, TaxID FROM TAXMASTER"
                                                           " WHERE TaxType = ? AND IsActive = 1 ORDER BY TaxCode"),
                                            {taxType});
             !rs.eof(); rs.moveNext())
            cmbTaxPercentage->addItem(rs.getString("TaxID").trimmed() + QStringLiteral(" - ") +
                                          QString::number(rs.getDouble("TaxPercentage")),
                                      rs.getInt("TaxCode"));
        cmbTaxPercentage->setCurrentIndex(mbooNoTax || cmbTaxPercentage->count() < 2 ? 0 : 1);
    });
    cmbTaxPercentage_Click();
}

void frmSales::Cal_ItemTotalValue() {
    run(QStringLiteral("Cal_ItemTotalValue"), [&] {
        double total = 0;
        for (int r = 1; r < grdItem->Rows(); ++r)
            total += leadingNumber(grdItem->TextMatrix(r, modInvoice::line::Value));
        lblItemTotalValue->setText(quillora::formatNumber(total, QStringLiteral("0.00")));
    });
}

void frmSales::Cal_NetAmount() {
    run(QStringLiteral("Cal_NetAmount"), [&] {
        const auto t = modInvoice::Cal_Totals(*grdItem, *grdTax, *grdDeductions,
                                              txtReoundedOfDifferrenceAmount->text(), gBillRoundYN);
        lblItemTotalValue->setText(t.itemTotal);
        lblDeductionAmount->setText(t.deductions);
        lblTotalAmount->setText(t.totalAmount);
        lblChargesAmount->setText(t.charges);
        lblTaxAmount->setText(t.tax);
        lblTotalNetAmount->setText(t.totalNet);
        {
            const QSignalBlocker quiet(txtReoundedOfDifferrenceAmount);
            txtReoundedOfDifferrenceAmount->setText(t.roundOff);
        }
        lblNetAmount->setText(t.net);
    });
}

void frmSales::txtReoundedOfDifferrenceAmount_Change() {
    run(QStringLiteral("txtReoundedOfDifferrenceAmount_Change"), [&] {
        if (leadingNumber(lblItemTotalValue->text()) <= 0)
            return;
        lblNetAmount->setText(quillora::formatNumber(
            leadingNumber(lblTotalNetAmount->text()) + leadingNumber(txtReoundedOfDifferrenceAmount->text()),
            QStringLiteral("0.00")));
    });
}

void frmSales::txtReoundedOfDifferrenceAmount_GotFocus() { selectAllLater(txtReoundedOfDifferrenceAmount); }

void frmSales::grdTax_Click() {
    run(QStringLiteral("grdTax_Click"), [&] {
        mintTaxGridEdit = 1;
        modTax::Grd_Click(*grdTax, *txtGrid);
    });
}

void frmSales::grdDeductions_Click() {
    run(QStringLiteral("grdDeductions_Click"), [&] {
        mintTaxGridEdit = 2;
        modTax::Grd_Click(*grdDeductions, *txtGrid);
    });
}

void frmSales::txtGrid_Change() {
    run(QStringLiteral("txtGrid_Change"), [&] {
        if (mintTaxGridEdit == 0)
            return;
        modTax::Replace_GrdTxt(*txtGrid, mintTaxGridEdit == 1 ? *grdTax : *grdDeductions);
        Cal_NetAmount();
    });
}
