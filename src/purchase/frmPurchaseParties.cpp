// The purchase window's supplier (chosen by its reference name or through the search), what the bill
// takes from it (credit days, accounts, tax type, excise, price settings, VAT category), the VAT
// category boxes and the tax percentages of the strip.
#include "purchase/frmPurchase.h"

#include "core/Lookups.h"
#include "core/MasterWindow.h"
#include "core/Public_Dec.h"
#include "purchase/PurchaseDocumentStore.h"
#include "sales/common/modTax.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Public_Dec;
namespace ui = quillora::ui;

void frmPurchase::txtSuppRefName_LostFocus() {
    run(QStringLiteral("txtSuppRefName_LostFocus"), [&] {
        if (txtSuppRefName->text().trimmed().isEmpty() || mbooSubFormShown)
            return;
        if (const auto s = modPurchase::Supplier_ByRefName(txtSuppRefName->text()))
            chooseSupplier(*s);
        // A branch transfer carries no tax and no excise.
        if (branchTransfer()) {
            cmbPurchaseTaxType->setCurrentIndex(0);
            cmbPurchaseExiseType->setCurrentIndex(0);
        }
    });
}

void frmPurchase::chooseSupplier(const modPurchase::Supplier& s) {
    txtSuppRefName->setText(s.refName);
    txtSupplier->setText(s.name);
    mlngSupplierCode = s.code;
    txtCreditDays->setText(QString::number(Get_SupplierCreditDays(mlngSupplierCode)));
    txtCreditDays_LostFocus();
    Set_VAT();
    // The supplier's tax type: 0 none, 1 VAT, 2 CST, 3 a 100% export unit.
    int taxPosition = cmbPurchaseTaxType->currentIndex();
    const short taxType = Get_SupplierTax(mlngSupplierCode);
    if (taxType >= 0 && taxType <= 3) {
        mbooNoTax = taxType == 0 || taxType == 3;
        if (taxType == 1 || taxType == 2)
            mbooVATPurchase = taxType == 1;
        taxPosition = taxType;
    }
    if (txtSupplierInvoiceNo->isEnabled())
        txtSupplierInvoiceNo->setFocus();
    mlngPurchaseAccountCode = quillora::purchase::Get_PurchaseAccountCode(gADOConnection, mlngSupplierCode);
    mlngSupplierAccountCode = quillora::purchase::Get_SupplierAccountCode(gADOConnection, mlngSupplierCode);
    Get_SupplierExiseRegNo(QStringLiteral("EXCISEDUTY"));
    if (mbooExciseSupplier)
        Get_SupplierExiseRegNo(QStringLiteral("REGNO"));
    else
        mstrExciseRegNo.clear();
    cmbPurchaseExiseType->setCurrentIndex(mbooExciseSupplier ? 1 : 0);
    if (!mbooNoTax)
        taxPosition = mbooVATPurchase ? 1 : 2;
    {
        const QSignalBlocker quiet(cmbPurchaseTaxType);
        cmbPurchaseTaxType->setCurrentIndex(taxPosition);
    }
    // The tax type's own action fills the strip's tax entries, also when the type stays as it was.
    cmbPurchaseTaxType_Click();
    if (cmbPurchaseTaxType->currentIndex() > 0) {
        mbooSupplierRateTaxIncluded = modTax::PartyIncludedTax(mlngSupplierCode, QStringLiteral("SUPPLIER"));
        Get_ExiseCessSHE_Percentage();
    }
}

// No supplier: the bill takes nothing from one.
void frmPurchase::dropSupplier() {
    mlngSupplierCode = 0;
    txtSuppRefName->clear();
    txtSupplier->clear();
    mbooNoTax = mbooExciseSupplier = mbooExciseInclusive = mbooVATInclusive = false;
    mstrExciseRegNo.clear();
    cmbPurchaseTaxType->setCurrentIndex(0);
    cmbPurchaseExiseType->setCurrentIndex(0);
    cmbTaxPercentage->clear();
    mlngTaxCode = 0;
}

void frmPurchase::txtSuppRefName_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    run(QStringLiteral("txtSuppRefName_KeyDown"), [&] {
        // A saved bill keeps the supplier settings it was loaded with.
        if (Tag == QLatin1String("1"))
            return;
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (modifiers & Qt::ControlModifier)) {
            txtSupplier->setFocus();
        } else if (key == Qt::Key_Insert) {
            btnSupplierAdd_Click();
        } else if (key == Qt::Key_F2) {
            const auto found = quillora::MasterWindow::search(
                {QStringLiteral("SUPPLIER"), QStringLiteral("SuppCode"), QStringLiteral("SuppRefName"),
                 QStringLiteral("SuppName"), QString()},
                txtSuppRefName->text().trimmed(), txtSupplier->text().trimmed());
            // Nothing chosen leaves the bill without a supplier.
            const auto s = found.code > 0 ? modPurchase::Supplier_ByCode(found.code) : std::nullopt;
            if (s)
                chooseSupplier(*s);
            else
                dropSupplier();
        }
    });
}

void frmPurchase::Get_SupplierExiseRegNo(const QString& kind) {
    run(QStringLiteral("Get_SupplierExiseRegNo"), [&] {
        const auto s = modPurchase::Supplier_ByCode(mlngSupplierCode);
        if (!s) {
            mstrExciseRegNo.clear();
            mbooExciseSupplier = mbooExciseInclusive = mbooVATInclusive = false;
            return;
        }
        mbooVATInclusive = s->vatInclusive;
        mbooDealerSupplier = s->dealer;
        if (!mbooDealerSupplier)
            Is_Supplier_As_Manfacturer(mlngSupplierCode);
        mintPriceBasedOn = s->priceBasedOn;
        mintPriceOption = s->priceOption;
        if (kind == QLatin1String("REGNO")) {
            mstrExciseRegNo = gADOConnection
                                  .scalar(QStringLiteral("SELECT ExiseRegisterNumber FROM SUPPLIER WHERE SuppCode = ?"),
                                          {mlngSupplierCode})
                                  .toString()
                                  .trimmed();
        } else {
            mbooExciseSupplier = s->excise;
            mbooExciseInclusive = s->exciseInclusive;
        }
    });
}

void frmPurchase::Set_VAT() {
    run(QStringLiteral("Set_VAT"), [&] {
        const auto s = modPurchase::Supplier_ByCode(mlngSupplierCode);
        mlngVATCategoryCode = modPurchase::Default_VATCategory(s ? s->stateCode : 0);
        if (GetData(QStringLiteral("VATCATEGORY"), QStringLiteral("VATCategoryCode"), mlngVATCategoryCode)) {
            txtVATCategoryName->setText(gstrSearchName.trimmed());
            txtVATCategoryID->setText(gstrSearchID.trimmed());
        }
    });
}

void frmPurchase::Restore_TaxPercentage(int taxType) {
    run(QStringLiteral("Restore_TaxPercentage"), [&] {
        {
            const QSignalBlocker quiet(cmbTaxPercentage);
            cmbTaxPercentage->clear();
            for (auto rs = gADOConnection.query(
                     QStringLiteral("SELECT TaxCode, TaxPercentage, TaxID FROM TAXMASTER WHERE TaxType = ?"
                                    " ORDER BY SortOrder, TaxCode"),
                     {taxType});
                 !rs.eof(); rs.moveNext())
                cmbTaxPercentage->addItem(rs.getString("TaxID").trimmed() + QStringLiteral(" - ") +
                                              modPurchase::Plain(rs.getDouble("TaxPercentage")),
                                          rs.getInt("TaxCode"));
            if (cmbTaxPercentage->count() == 0)
                return;
            cmbTaxPercentage->setCurrentIndex(0);
        }
        cmbTaxPercentage_Click();
    });
}

namespace {

const quillora::MasterWindow::Lookup kPurchaseVatLookup{QStringLiteral("VATCATEGORY"),
                                                        QStringLiteral("VATCategoryCode"), QStringLiteral("VATCategoryID"),
                                                        QStringLiteral("VATCategoryName"), QStringLiteral(" VATType = 1 ")};

} // namespace

void frmPurchase::cmdVATCategoryInsert_Click() {
    run(QStringLiteral("cmdVATCategoryInsert_Click"), [&] {
        const auto found = quillora::MasterWindow::search(kPurchaseVatLookup, txtVATCategoryID->text().trimmed(),
                                                          txtVATCategoryName->text().trimmed());
        mlngVATCategoryCode = found.code;
        txtVATCategoryID->setText(found.id);
        txtVATCategoryName->setText(found.name);
    });
}

void frmPurchase::txtVATCategoryID_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    run(QStringLiteral("txtVATCategoryID_KeyDown"), [&] {
        if (key == Qt::Key_F2)
            cmdVATCategoryInsert_Click();
        else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (modifiers & Qt::ControlModifier))
            txtVATCategoryName->setFocus();
    });
}

void frmPurchase::cmdVATCategoryClear_Click() {
    run(QStringLiteral("cmdVATCategoryClear_Click"), [&] {
        txtVATCategoryID->clear();
        txtVATCategoryName->clear();
        mlngVATCategoryCode = 0;
        if (txtVATCategoryID->isEnabled())
            txtVATCategoryID->setFocus();
    });
}

void frmPurchase::txtVATCategoryID_LostFocus() {
    run(QStringLiteral("txtVATCategoryID_LostFocus"), [&] {
        const QString id = txtVATCategoryID->text().trimmed();
        if (id.isEmpty() || mbooSubFormShown)
            return;
        auto rs = gADOConnection.query(QStringLiteral("SELECT VATCategoryCode, VATCategoryID, VATCategoryName"
                                                      " FROM VATCATEGORY WHERE VATType = 1 AND VATCategoryID = ?"),
                                       {id});
        if (rs.eof()) {
            tell(QStringLiteral(" ID Not Exist "), ui::Icon::Information);
            focusAndSelect(txtVATCategoryID);
            return;
        }
        // The category shown is the bill's category.
        mlngVATCategoryCode = rs.getInt("VATCategoryCode");
        txtVATCategoryID->setText(rs.getString("VATCategoryID"));
        txtVATCategoryName->setText(rs.getString("VATCategoryName"));
    });
}
