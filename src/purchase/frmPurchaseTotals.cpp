// The purchase window's figures: the line in the strip (value, discount, duties, tax) worked out by
// modPurchase from the strip's boxes, the default duty percentages, and the bill's totals under the
// line list and the two grids.
#include "purchase/frmPurchase.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "sales/common/modTax.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;

namespace {

const QString kPurchaseTotalsMoney = QStringLiteral("0.00");
QString purchaseTotal(double v) { return formatNumber(v, kPurchaseTotalsMoney); }
double purchaseLabel(const QLabel* l) { return leadingNumber(l->text()); }

} // namespace

modPurchase::Strip frmPurchase::strip() const {
    modPurchase::Strip s;
    s.quantity = txtItemQuantity->text();
    s.rate = txtItemRate->text();
    s.value = txtItemValue->text();
    s.discountPercent = txtDiscountPercent->text();
    s.discountValue = txtDiscountValue->text();
    s.taxPercent = txtTaxPrecentage->text();
    s.taxValue = txtTaxValue->text();
    s.saleRate = txtSaleRate->text();
    s.excisePercent = txtExiseDutyPercentage->text();
    s.exciseAmount = txtExiseDutyAmount->text();
    s.cessPercent = txtCessPercentage->text();
    s.cessAmount = txtCessAmount->text();
    s.shePercent = txtSHEPercentage->text();
    s.sheAmount = txtSHEAmount->text();
    s.assessableRate = txtItemAssessableRate->text();
    s.assessableAmount = txtItemAssessableAmount->text();
    s.actualRate = txtActualRate->text();
    s.arrivedRate = txtArrivedRate->text();
    s.free = cmbItemType->currentIndex() == 1;
    return s;
}

void frmPurchase::setStrip(const modPurchase::Strip& s) {
    const std::pair<QLineEdit*, const QString*> boxes[] = {
        {txtItemQuantity, &s.quantity},           {txtItemRate, &s.rate},
        {txtItemValue, &s.value},                 {txtDiscountPercent, &s.discountPercent},
        {txtDiscountValue, &s.discountValue},     {txtTaxPrecentage, &s.taxPercent},
        {txtTaxValue, &s.taxValue},               {txtSaleRate, &s.saleRate},
        {txtExiseDutyPercentage, &s.excisePercent}, {txtExiseDutyAmount, &s.exciseAmount},
        {txtCessPercentage, &s.cessPercent},      {txtCessAmount, &s.cessAmount},
        {txtSHEPercentage, &s.shePercent},        {txtSHEAmount, &s.sheAmount},
        {txtItemAssessableRate, &s.assessableRate}, {txtItemAssessableAmount, &s.assessableAmount},
        {txtActualRate, &s.actualRate},           {txtArrivedRate, &s.arrivedRate}};
    for (const auto& [box, text] : boxes)
        if (box->text() != *text)
            box->setText(*text);
}

modPurchase::Terms frmPurchase::terms() const {
    modPurchase::Terms t;
    t.itemWiseTax = mbooItemWiseTax;
    t.taxType = cmbPurchaseTaxType->currentIndex();
    t.exciseType = cmbPurchaseExiseType->currentIndex();
    t.entryType = cmbPurchaseEntryType->currentIndex();
    t.rateTaxIncluded = mbooSupplierRateTaxIncluded;
    t.supplierExcise = mbooExciseSupplier;
    t.exciseInclusive = mbooExciseInclusive;
    t.dealer = mbooDealerSupplier;
    t.rateBeforeTax = mdblItemRateBeforeTax;
    t.profitPercentage = mdblProfitPercentage;
    t.excisePercentage = mdblExcisePercentage;
    t.cessPercentage = mdblCessPercentage;
    t.shePercentage = mdblSHEPercentage;
    t.assessableKeyed = mbooAssessableKeyed;
    t.subUnit = gbooSubQty;
    t.subQuantity = gintSubQuantity;
    return t;
}

// Each procedure works on the strip's texts and puts back what it wrote, also when it failed half-way.
void frmPurchase::Cal_ItemValue() {
    auto s = strip();
    run(QStringLiteral("Cal_ItemValue"), [&] { modPurchase::Cal_ItemValue(s, terms()); });
    setStrip(s);
}

double frmPurchase::Get_ExiseCessSHE_Amount(const QString& kind) {
    auto s = strip();
    const double amount = quillora::guarded(formName(), QStringLiteral("Get_ExiseCessSHE_Amount"),
                                            [&] { return modPurchase::Get_ExiseCessSHE_Amount(s, kind); }, 0.0);
    setStrip(s);
    return amount;
}

double frmPurchase::Get_AssesableAmount() {
    auto s = strip();
    run(QStringLiteral("Get_AssesableAmount"),
        [&] { modPurchase::Get_AssesableAmount(s, cmbPurchaseExiseType->currentIndex()); });
    setStrip(s);
    return 0;
}

void frmPurchase::Get_AssessableAmount_To_ExciseDutyAmount() {
    auto s = strip();
    run(QStringLiteral("Get_AssessableAmount_To_ExciseDutyAmount"),
        [&] { modPurchase::Get_AssessableAmount_To_ExciseDutyAmount(s); });
    setStrip(s);
}

void frmPurchase::Get_ExiseCessSHE_Percentage() {
    run(QStringLiteral("Get_ExiseCessSHE_Percentage"), [&] {
        for (auto rs = gADOConnection.query(QStringLiteral(
                 "SELECT TaxCode, TaxPercentage FROM TAXMASTER WHERE TaxType = 3 AND TaxCode IN (1, 2, 3)"));
             !rs.eof(); rs.moveNext()) {
            const double p = rs.getDouble("TaxPercentage");
            const QString text = modPurchase::Plain(p);
            switch (rs.getInt("TaxCode")) {
            case 1:
                mdblExcisePercentage = p;
                txtExiseDutyPercentage->setText(text);
                break;
            case 2:
                mdblCessPercentage = p;
                txtCessPercentage->setText(text);
                break;
            default:
                mdblSHEPercentage = p;
                txtSHEPercentage->setText(text);
            }
        }
    });
}

// ---- the bill's totals ----

void frmPurchase::Cal_ItemTotalValue() {
    run(QStringLiteral("Cal_ItemTotalValue"), [&] {
        lblItemTotalValue->setText(QStringLiteral("0"));
        for (int r = 1; r <= lvwItem->count(); ++r) {
            const auto* row = lvwItem->ListItems(r);
            if (leadingNumber(cell(row, colItemType)) == 1)
                lblItemTotalValue->setText(
                    purchaseTotal(leadingNumber(cell(row, colValue)) + purchaseLabel(lblItemTotalValue)));
        }
    });
}

void frmPurchase::Cal_Total() {
    run(QStringLiteral("Cal_Total"), [&] {
        double sum = 0;
        for (int r = 1; r <= lvwItem->count(); ++r)
            sum += leadingNumber(cell(lvwItem->ListItems(r), colValue));
        lblItemTotalValue->setText(purchaseTotal(sum));
    });
}

void frmPurchase::Cal_SumDeductions() {
    run(QStringLiteral("Cal_SumDeductions"),
        [&] { lblDeductionAmount->setText(modTax::Cal_SumDeductions(*grdDeductions)); });
}

void frmPurchase::Cal_SumCharges() {
    run(QStringLiteral("Cal_SumCharges"), [&] { lblChargesAmount->setText(modPurchase::Cal_SumCharges(*grdTax)); });
}

void frmPurchase::Cal_SumTax() {
    run(QStringLiteral("Cal_SumTax"),
        [&] { lblTaxAmount->setText(modPurchase::Cal_SumTax(*grdTax, mbooExciseInclusive, mbooVATInclusive)); });
}

// The net amount of the bill from the figures above it; `recompute` lets the percentage-based charges
// and deductions follow the new totals (a bill just loaded keeps the amounts it was saved with).
void frmPurchase::netAmount(bool recompute) {
    for (QLabel* l : {lblItemTotalValue, lblChargesAmount, lblTotalAmount, lblTaxAmount, lblDeductionAmount,
                      lblNetAmount, lblTotalNetAmount})
        l->setText(QStringLiteral("0"));
    Cal_ItemTotalValue();
    if (recompute)
        modTax::Cal_Deduction(purchaseLabel(lblItemTotalValue), *grdDeductions);
    Cal_SumDeductions();
    lblTotalAmount->setText(purchaseTotal(purchaseLabel(lblItemTotalValue) - purchaseLabel(lblDeductionAmount)));
    if (recompute)
        modTax::Cal_Charges(purchaseLabel(lblTotalAmount), *grdTax);
    Cal_SumCharges();
    Cal_SumTax();
    if (purchaseLabel(lblItemTotalValue) <= 0)
        return;
    lblTotalNetAmount->setText(
        purchaseTotal(purchaseLabel(lblChargesAmount) + purchaseLabel(lblTotalAmount) + purchaseLabel(lblTaxAmount)));
    lblNetAmount->setText(
        purchaseTotal(leadingNumber(txtReoundedOfDifferrenceAmount->text()) + purchaseLabel(lblTotalNetAmount)));
}

void frmPurchase::Cal_NetAmount() {
    run(QStringLiteral("Cal_NetAmount"), [&] { netAmount(true); });
}

void frmPurchase::Cal_NetAmountOnLoad() {
    run(QStringLiteral("Cal_NetAmount"), [&] { netAmount(false); });
}

void frmPurchase::txtReoundedOfDifferrenceAmount_Change() {
    run(QStringLiteral("txtReoundedOfDifferrenceAmount_Change"), [&] {
        lblNetAmount->setText(
            purchaseTotal(purchaseLabel(lblTotalNetAmount) + leadingNumber(txtReoundedOfDifferrenceAmount->text())));
    });
}
