// The purchase window's supplier buttons (search, clear, a new supplier), what else the bill reads
// of the supplier (credit days, the manufacturer's details), the supplier's bill number (the warning
// of a number entered before, and the look-up that opens the bill carrying it), the based-on
// number's buttons, and the strip's sale rate and MRP.
#include "purchase/frmPurchase.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/MasterHost.h"
#include "core/Public_Dec.h"
#include "masters/frmSupplier.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using quillora::leadingNumber;
namespace ui = quillora::ui;

namespace {

QString purchaseSupplierMoney(double v) { return quillora::formatNumber(v, QStringLiteral("0.00")); }

} // namespace

void frmPurchase::wireSupplier() {
    connect(btnSearchSupplier, &QPushButton::clicked, this, &frmPurchase::btnSearchSupplier_Click);
    connect(btnSupplierID, &QPushButton::clicked, this, &frmPurchase::btnSupplierID_Click);
    connect(btnSupplierAdd, &QPushButton::clicked, this, &frmPurchase::btnSupplierAdd_Click);
    connect(cmdSuppBillNo, &QPushButton::clicked, this, &frmPurchase::cmdSuppBillNo_Click);
    connect(cmdSupplierRefSearch, &QPushButton::clicked, this, &frmPurchase::cmdSupplierRefSearch_Click);
    connect(cmdSupplierRefClear, &QPushButton::clicked, this, &frmPurchase::cmdSupplierRefClear_Click);
    whenLeft(txtSupplierInvoiceNo, [this] { txtSupplierInvoiceNo_LostFocus(); });
    whenLeft(txtSaleRate, [this] { txtSaleRate_LostFocus(); });
    whenLeft(txtMRPPrice, [this] { txtMRPPrice_LostFocus(); });
    whenEntered(txtReoundedOfDifferrenceAmount, [this] { selectAllLater(txtReoundedOfDifferrenceAmount); });
}

// ---- the supplier ----

void frmPurchase::btnSearchSupplier_Click() {
    run(QStringLiteral("btnSearchSupplier_Click"), [&] {
        if (lvwItem->count() == 0)
            txtSuppRefName_KeyDown(Qt::Key_F2);
        else
            tell(QStringLiteral("After Item Selection,You Can't Change Supplier Name"), ui::Icon::Information);
    });
}

void frmPurchase::btnSupplierID_Click() {
    run(QStringLiteral("btnSupplierID_Click"), [&] {
        if (lvwItem->count() > 0) {
            tell(QStringLiteral("After Item Selection,You Can't Change Supplier"), ui::Icon::Information);
            return;
        }
        dropSupplier();
        if (txtSupplier->isEnabled())
            txtSuppRefName->setFocus();
    });
}

void frmPurchase::btnSupplierAdd_Click() {
    run(QStringLiteral("btnSupplierAdd_Click"), [&] {
        // The operator then takes the new supplier by its ID or through the search.
        mbooSubFormShown = true;
        quillora::ShowMasterModally(ui::WindowRegistry::single<frmSupplier>(), this);
        mbooSubFormShown = false;
    });
}

void frmPurchase::txtSupplier_KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    run(QStringLiteral("txtSupplier_KeyDown"), [&] {
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (modifiers & Qt::ControlModifier))
            txtSuppRefName->setFocus();
        else if (key == Qt::Key_F2)
            txtSuppRefName_KeyDown(key);
    });
}

int frmPurchase::Get_SupplierCreditDays(int supplierCode) {
    return quillora::guarded(formName(), QStringLiteral("Get_SupplierCreditDays"), [&] {
        return int(gADOConnection
                       .scalar(QStringLiteral("SELECT SuppCreditDays FROM SUPPLIER WHERE SuppCode = ?"), {supplierCode})
                       .toDouble());
    }, 0);
}

void frmPurchase::Is_Supplier_As_Manfacturer(int supplierCode) {
    run(QStringLiteral("Is_Supplier_As_Manfacturer"), [&] {
        auto rs = gADOConnection.query(
            QStringLiteral("SELECT SuppOffAdd1, SuppOffAdd2, SuppOffAdd3, SuppOffAdd4, ExiseCollectrate, ExiseDivision,"
                           " ExiseRegisterNumber, ECCNumber, ExiseRange, ExiseRangeAddress FROM SUPPLIER"
                           " WHERE SuppCode = ?"),
            {supplierCode});
        if (rs.eof())
            return;
        txtMFName->setText(txtSupplier->text());
        QString address;
        for (const char* line : {"SuppOffAdd1", "SuppOffAdd2", "SuppOffAdd3", "SuppOffAdd4"})
            address += rs.getString(line) + QStringLiteral("\r\n");
        txtMFAddress->setText(address);
        txtMFInvoiceNo->setText(txtSupplierInvoiceNo->text());
        dtpMFInvoiceDate->setDate(dtpSupplierInvoiceDate->date());
        txtMFExiseCollectRate->setText(rs.getString("ExiseCollectrate"));
        txtMFExiseDivisionNumber->setText(rs.getString("ExiseDivision"));
        txtMFExiseRegisterNumber->setText(rs.getString("ExiseRegisterNumber"));
        txtMFEccNumber->setText(rs.getString("ECCNumber"));
        txtMFExiseRange->setText(rs.getString("ExiseRange"));
        txtMFExiseRangeAddress->setText(rs.getString("ExiseRangeAddress"));
    });
}

// ---- the supplier's bill number ----

void frmPurchase::cmdSuppBillNo_Click() { txtSupplierInvoiceNo_KeyDown(Qt::Key_F2); }

void frmPurchase::txtSupplierInvoiceNo_KeyDown(int key) {
    run(QStringLiteral("txtSupplierInvoiceNo_KeyDown"), [&] {
        if (key != Qt::Key_F2)
            return;
        // The bills that carry a supplier's bill number; a number keyed starts the search.
        searchPurchaseBills(QStringLiteral("PURCHASE.SupplierInvoiceNo"),
                            QStringLiteral("PURCHASE.SupplierInvoiceNo <> ''"), {},
                            txtSupplierInvoiceNo->text().trimmed().toUpper());
        txtSupplierInvoiceNo->setText(gstrSearchID.trimmed());
        Get_PurchaseNo(glngSearchCode);
        txtPurchaseNo_LostFocus();
    });
}

void frmPurchase::txtSupplierInvoiceNo_LostFocus() {
    run(QStringLiteral("txtSupplierInvoiceNo_LostFocus"), [&] {
        txtSupplierInvoiceNo->setText(txtSupplierInvoiceNo->text().toUpper());
        const QString existing = IsExist_SupplierInvoiceNo();
        if (existing.isEmpty())
            return;
        tell(QStringLiteral("Bill No Exist For This Purchase No ! ") + existing, ui::Icon::Critical);
        focusAndSelect(txtSupplierInvoiceNo);
    });
}

QString frmPurchase::IsExist_SupplierInvoiceNo() {
    return quillora::guarded(formName(), QStringLiteral("IsExist_SupplierInvoiceNo"), [&] {
        const QString bill = txtSupplierInvoiceNo->text().trimmed();
        if (Tag == QLatin1String("1") || bill.isEmpty())
            return QString();
        auto rs = gADOConnection.query(
            QStringLiteral("SELECT PurchaseNo FROM PURCHASE WHERE Supplier = ? AND FinYearCode = ? AND"
                           " SupplierInvoiceNo = ? ORDER BY BranchCode, SortPurchaseNo"),
            {mlngSupplierCode, gFinYearCode, bill});
        return rs.eof() ? QString() : rs.getString("PurchaseNo").trimmed();
    }, QString());
}

void frmPurchase::Get_PurchaseNo(int supplierCode) {
    run(QStringLiteral("Get_PurchaseNo"), [&] {
        const QString bill = txtSupplierInvoiceNo->text().trimmed();
        if (bill.isEmpty())
            return;
        auto rs = gADOConnection.query(
            QStringLiteral("SELECT PurchaseNo FROM PURCHASE WHERE SupplierInvoiceNo = ? AND Supplier = ? AND"
                           " PurchaseType = ? AND EntryTypeIn = 0 AND PurchaseEntryType = 1 AND FinYearCode = ? AND"
                           " BranchCode = ? ORDER BY SortPurchaseNo DESC LIMIT 1"),
            {bill, supplierCode, mintPurchaseType, gFinYearCode, gBranchCode});
        if (!rs.eof())
            txtPurchaseNo->setText(rs.getString("PurchaseNo").trimmed());
    });
}

// ---- the based-on number ----

// The search is the based-on number box's own F2.
void frmPurchase::cmdSupplierRefSearch_Click() {
    run(QStringLiteral("cmdSupplierRefSearch_Click"), [&] {
        txtPurchaseBasedOnNumber->setFocus();
        if (focusWidget() == txtPurchaseBasedOnNumber)
            keyPreview(Qt::Key_F2, Qt::NoModifier, QString());
    });
}

void frmPurchase::cmdSupplierRefClear_Click() { txtPurchaseBasedOnNumber->clear(); }

// ---- the strip's selling prices ----

void frmPurchase::txtSaleRate_LostFocus() {
    run(QStringLiteral("txtSaleRate_LostFocus"), [&] {
        const QString sale = purchaseSupplierMoney(leadingNumber(txtSaleRate->text()));
        txtSaleRate->setText(sale);
        // An item without an MRP is sold at most at its sale rate.
        if (leadingNumber(txtMRPPrice->text()) == 0)
            txtMRPPrice->setText(sale);
    });
}

void frmPurchase::txtMRPPrice_LostFocus() {
    run(QStringLiteral("txtMRPPrice_LostFocus"),
        [&] { txtMRPPrice->setText(purchaseSupplierMoney(leadingNumber(txtMRPPrice->text()))); });
}
