// The counter bill's header (customer and salesman), its totals with the bill discount and the
// bill-level tax grid, and the tender: received, card and cash amounts and the change to give.
#include "sales/counter/frmSalesPOS.h"

#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/MasterHost.h"
#include "core/MasterWindow.h"
#include "core/Public_Dec.h"
#include "masters/SalesStaffMasters.h"
#include "masters/frmCustomer.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/modTax.h"
#include "sales/invoice/modInvoice.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace ui = quillora::ui;

namespace {
const QString kSalesPOSHeaderMoney = QStringLiteral("0.00");
} // namespace

// What a customer set stays with that customer: another customer, or none, starts from the cash
// customer's terms.
void frmSalesPOS::forgetCustomer() {
    mSalesAccountCode = modPOS::Get_SalesAccountCode(modPOS::kCashCustomer);
    mCustomerAccountCode = modPOS::kCashCustomer;
    mPriceBasedOn = mPriceOption = 0;
    mExciseRegNo.clear();
    mTaxFormYN = mTaxTypeFixedYN = mRateWithTaxYN = false;
    mVATSalesYN = true;
    setRateMode(false);
    cmbSalesTaxType->setCurrentIndex(0);
    cmbSalesExciseType->setCurrentIndex(0);
    lblExiseSupplier->setProperty("Tag", QString());
}

void frmSalesPOS::Restore_Customer() {
    run(QStringLiteral("Restore_Customer"), [&] {
        forgetCustomer();
        const auto c = modInvoice::Read_Customer(mCustomerCode);
        if (!c) {
            for (QLineEdit* e : {txtDespatchAddress01, txtDespatchAddress02, txtDespatchAddress03})
                e->clear();
        } else {
            txtCustRefName->setText(c->refName);
            txtCustomer->setText(c->name);
            txtCreditDays->setText(QString::number(c->creditDays));
            mSalesAccountCode = c->salesAccount;
            mCustomerAccountCode = c->customerAccount;
            mPriceBasedOn = c->priceBasedOn;
            mPriceOption = c->priceOption;
            mExciseRegNo = c->exciseRegNo;
            mTaxFormYN = c->taxForm;
            setRateMode(c->dealer);
            if (c->taxType == 0 || c->taxType == 3) {
                mTaxTypeFixedYN = true;
                cmbSalesTaxType->setCurrentIndex(c->taxType);
            }
            mVATSalesYN = c->taxType != 2;
            if (c->excise) {
                cmbSalesExciseType->setCurrentIndex(1);
                lblExiseSupplier->setProperty("Tag", QStringLiteral("EXISE"));
            }
            if (!mTaxTypeFixedYN)
                cmbSalesTaxType->setCurrentIndex(mVATSalesYN ? 1 : 2);
            mRateWithTaxYN = c->rateTaxIncluded;
            if (Tag == QLatin1String("0")) {
                mLineSalesmanCode = c->salesmanCode;
                txtSalesManID->clear();
                txtSalesmanName->clear();
                if (mSalesManYN && c->salesmanCode >= 1 &&
                    GetData(QStringLiteral("SALESMAN"), QStringLiteral("SalesManCode"), c->salesmanCode)) {
                    txtSalesManID->setText(gstrSearchID);
                    txtSalesmanName->setText(gstrSearchName);
                }
            }
        }
        if (cmbSalesEntryType->currentIndex() == 3) {
            cmbSalesTaxType->setCurrentIndex(0);
            cmbSalesExciseType->setCurrentIndex(0);
        }
        Is_PriceListCustomer();
    });
}

void frmSalesPOS::cmdCustomerSearch_Click() {
    run(QStringLiteral("cmdCustomerSearch_Click"), [&] {
        if (txtCustRefName->text().trimmed().isEmpty() && txtCustomer->text().trimmed().isEmpty())
            return;
        const auto found = quillora::MasterWindow::search(
            {QStringLiteral(" CUSTOMER "), QStringLiteral(" CUSTOMER.CustCode"), QStringLiteral(" CUSTOMER.CustRefName"),
             QStringLiteral(" CUSTOMER.CustName"), QStringLiteral(" CUSTOMER.CustCode <> 4000000")},
            txtCustRefName->text().trimmed(), txtCustomer->text().trimmed());
        txtCustRefName->setText(found.id);
        txtCustomer->setText(found.name);
        mCustomerCode = found.code;
        if (mCustomerCode > 0)
            Restore_Customer();
        else
            forgetCustomer();
    });
}

void frmSalesPOS::cmdCustomerClear_Click() {
    run(QStringLiteral("cmdCustomerClear_Click"), [&] {
        txtCustRefName->clear();
        txtCustomer->clear();
        mCustomerCode = 0;
        forgetCustomer();
        txtCustRefName->setFocus();
    });
}

void frmSalesPOS::cmdNewCustomerAdd_Click() {
    run(QStringLiteral("cmdNewCustomerAdd_Click"), [&] {
        mSubFormOpenYN = true;
        quillora::ShowMasterModally(ui::WindowRegistry::single<frmCustomer>(), this);
        mSubFormOpenYN = false;
        focusAndSelect(txtCustRefName);
    });
}

void frmSalesPOS::txtCustRefName_LostFocus() {
    run(QStringLiteral("txtCustRefName_LostFocus"), [&] {
        const QString reference = txtCustRefName->text().trimmed();
        if (reference.isEmpty() || mSubFormOpenYN)
            return;
        if (!GetData(QStringLiteral("CUSTOMER"), QStringLiteral("CustRefName"), 0, reference))
            return;
        mCustomerCode = glngSearchCode;
        Restore_Customer();
    });
}

void frmSalesPOS::cmdSalesManSearch_Click() {
    run(QStringLiteral("cmdSalesManSearch_Click"), [&] {
        const auto found = quillora::MasterWindow::search(
            {QStringLiteral(" SALESMAN "), QStringLiteral(" SALESMAN.Salesmancode"),
             QStringLiteral(" SALESMAN.SalesManRefName"), QStringLiteral(" SALESMAN.SalesManName"), QString()},
            txtSalesManID->text().trimmed(), txtSalesmanName->text().trimmed());
        txtSalesManID->setText(found.id);
        txtSalesmanName->setText(found.name);
        mLineSalesmanCode = found.code;
    });
}

void frmSalesPOS::cmdSalesManClear_Click() {
    run(QStringLiteral("cmdSalesManClear_Click"), [&] {
        txtSalesManID->clear();
        txtSalesmanName->clear();
        mLineSalesmanCode = 0;
        txtSalesManID->setFocus();
    });
}

void frmSalesPOS::cmdNewSalesManAdd_Click() {
    run(QStringLiteral("cmdNewSalesManAdd_Click"), [&] {
        mSubFormOpenYN = true;
        quillora::ShowMasterModally(ui::WindowRegistry::single<frmSalesMan>(), this);
        mSubFormOpenYN = false;
    });
}

void frmSalesPOS::txtSalesManID_LostFocus() {
    run(QStringLiteral("txtSalesManID_LostFocus"), [&] {
        const QString reference = txtSalesManID->text().trimmed();
        if (reference.isEmpty() || gbooSubFormOpen)
            return;
        if (!GetData(QStringLiteral("SALESMAN"), QStringLiteral("SalesmanRefName"), 0, reference))
            return;
        txtSalesManID->setText(gstrSearchID);
        txtSalesmanName->setText(gstrSearchName);
        mLineSalesmanCode = glngSearchCode;
    });
}

// The bill is rounded once, on its net amount after the exchange; without the round-off setting
// the net amount is the total itself, so a loaded bill's stored round-off is never added again.
void frmSalesPOS::Cal_NetAmount() {
    run(QStringLiteral("Cal_NetAmount"), [&] {
        const auto t = modInvoice::Cal_Totals(*grdItem, *grdTax, *grdDeductions, QStringLiteral("0"), gBillRoundYN,
                                              leadingNumber(txtExchangeAmount->text()));
        lblItemTotalValue->setText(t.itemTotal);
        lblDeductionAmount->setText(t.deductions);
        lblTotalAmount->setText(t.totalAmount);
        lblChargesAmount->setText(t.charges);
        lblTaxAmount->setText(t.tax);
        lblTotalNetAmount->setText(t.totalNet);
        lblNetAmount->setText(t.net);
        if (leadingNumber(t.itemTotal) <= 0)
            return;
        txtReoundedOfDifferrenceAmount->setText(t.roundOff);
        if (const auto tender = modPOS::Tender_For(cmbSalesType->currentIndex(), leadingNumber(t.net))) {
            txtReceivedAmount->setText(tender->received);
            txtCreditCardAmount->setText(tender->card);
        }
        txtCashReceived_Change();
    });
}

void frmSalesPOS::txtSalesDiscountPercent_LostFocus() {
    run(QStringLiteral("txtSalesDiscountPercent_LostFocus"), [&] {
        if (grdDeductions->Rows() < 2)
            return;
        const double percent = leadingNumber(txtSalesDiscountPercent->text());
        const double value = leadingNumber(lblItemTotalValue->text()) * percent / 100;
        txtSalesDiscount->setText(formatNumber(value, kSalesPOSHeaderMoney));
        grdDeductions->setTextMatrix(1, modTax::col::Percent, QString::number(percent));
        grdDeductions->setTextMatrix(1, modTax::col::Amount, QString::number(value));
        Cal_NetAmount();
        if (percent > 0)
            txtSalesDiscount->setText(grdDeductions->TextMatrix(1, modTax::col::Amount));
    });
}

// A discount value typed by the operator is the discount: the percentage gives way to it.
void frmSalesPOS::txtSalesDiscount_LostFocus() {
    run(QStringLiteral("txtSalesDiscount_LostFocus"), [&] {
        if (grdDeductions->Rows() < 2)
            return;
        const double value = leadingNumber(txtSalesDiscount->text());
        if (value != leadingNumber(grdDeductions->TextMatrix(1, modTax::col::Amount)))
            txtSalesDiscountPercent->setText(QStringLiteral("0"));
        grdDeductions->setTextMatrix(1, modTax::col::Percent, QString::number(leadingNumber(txtSalesDiscountPercent->text())));
        grdDeductions->setTextMatrix(1, modTax::col::Amount, QString::number(value));
        Cal_NetAmount();
    });
}

void frmSalesPOS::grdTax_Click() {
    run(QStringLiteral("grdTax_Click"), [&] {
        mTaxGridInEdit = 1;
        modTax::Grd_Click(*grdTax, *txtGrid);
    });
}

void frmSalesPOS::txtGrid_Change() {
    run(QStringLiteral("txtGrid_Change"), [&] {
        if (mTaxGridInEdit != 1)
            return;
        modTax::Replace_GrdTxt(*txtGrid, *grdTax);
        Cal_NetAmount();
    });
}

void frmSalesPOS::cmbBankName_Click() {
    run(QStringLiteral("cmbBankName_Click"), [&] {
        mBankCode = cmbSalesType->currentIndex() == modPOS::kCardSale ? cmbBankName->currentData().toInt() : 0;
    });
}

// The change is worked out from what the customer pays: the net amount after round-off.
void frmSalesPOS::txtCashReceived_Change() {
    run(QStringLiteral("txtCashReceived_Change"), [&] {
        lblToPay->setText(
            modPOS::Change_ToGive(leadingNumber(txtCashReceived->text()), leadingNumber(lblNetAmount->text())));
    });
}

// Only the last digits of a card stay in the window, and so in the bill.
void frmSalesPOS::txtCreditCardNo_LostFocus() {
    run(QStringLiteral("txtCreditCardNo_LostFocus"), [&] {
        txtCreditCardNo->setText(modPOS::Card_Kept(txtCreditCardNo->text()));
    });
}

void frmSalesPOS::txtBalanceAmt_LostFocus() {
    run(QStringLiteral("txtBalanceAmt_LostFocus"), [&] { Cal_NetAmount(); });
}
