// The customer of the invoice and what it brings (accounts, price terms, rate mode, tax and
// excise, despatch addresses, salesman), the other masters of the header (VAT category,
// salesman, offer card, area) and the documents an invoice is based on.
#include "sales/invoice/frmSales.h"

#include "core/Lookups.h"
#include "core/MasterHost.h"
#include "core/MasterWindow.h"
#include "core/Public_Dec.h"
#include "masters/SalesStaffMasters.h"
#include "masters/frmCustomer.h"
#include "masters/frmVatCategory.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/modTax.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
namespace ui = quillora::ui;

int frmSales::lookUp(const QString& table, const QString& code, const QString& id, const QString& name,
                     const QString& where, QLineEdit* idBox, QLineEdit* nameBox) {
    const auto found = quillora::MasterWindow::search({table, code, id, name, where}, idBox->text().trimmed(),
                                                      nameBox->text().trimmed());
    idBox->setText(found.id);
    nameBox->setText(found.name);
    return found.code;
}

void frmSales::openMaster(QWidget* master) {
    mbooSubFormOpen = true;
    quillora::ShowMasterModally(*master, this);
    mbooSubFormOpen = false;
}

// What a customer set stays with that customer: another customer, or none, starts from the
// window's own defaults.
void frmSales::forgetCustomer() {
    mbooNoTax = mbooCustTaxForm = mbooRateTaxIncluded = false;
    mbooPriceListCustomer = mbooDiscountCustomer = false;
    mdblCreditLimit = 0;
    mlngSalesAccountCode = mlngCustomerAccountCode = 0;
    mlngPriceBasedOn = mlngPriceOption = mlngPriceListCode = mlngDiscountCode = 0;
    mstrExciseRegNo.clear();
    mlngCustCode = 0;
    setRateMode(1);
    cmbDespatchAddressCode->clear();
    for (QLabel* l : {lblDespatchAddressLine01, lblDespatchAddressLine02, lblDespatchAddressLine03})
        l->clear();
}

void frmSales::takeCustomer(const modInvoice::Customer& c) {
    txtCustRefName->setText(c.refName);
    txtCustomer->setText(c.name);
    txtCreditDays->setText(QString::number(c.creditDays));
    mdblCreditLimit = c.creditLimit;
    mlngSalesAccountCode = c.salesAccount;
    mlngCustomerAccountCode = c.customerAccount;
    mlngPriceBasedOn = c.priceBasedOn;
    mlngPriceOption = c.priceOption;
    mstrExciseRegNo = c.exciseRegNo;
    mbooCustTaxForm = c.taxForm;
    setRateMode(c.dealer ? 2 : 1);
    if (c.taxType == 0 || c.taxType == 3)
        mbooNoTax = true;
    else if (c.taxType == 1 || c.taxType == 2)
        mbooVATSale = c.taxType == 1;
    cmbSalesTaxType->setCurrentIndex(c.taxType == 3 ? 3 : mbooNoTax ? 0 : mbooVATSale ? 1 : 2);
    cmbSalesExciseType->setCurrentIndex(c.excise ? 1 : 0);
    if (c.excise)
        lblExiseSupplier->setProperty("Tag", QStringLiteral("EXISE"));
}

void frmSales::Restore_Customer() {
    run(QStringLiteral("Restore_Customer"), [&] {
        const auto c = modInvoice::Read_Customer(mlngCustCode);
        if (!c) {
            const QSignalBlocker quiet(cmbDespatchAddressCode);
            cmbDespatchAddressCode->clear();
            cmbDespatchAddressCode->addItem(QStringLiteral("0"), 0);
            for (QLabel* l : {lblDespatchAddressLine01, lblDespatchAddressLine02, lblDespatchAddressLine03})
                l->clear();
            Restore_DespatchAddress();
        } else {
            takeCustomer(*c);
            Load_CustomerMoreAddress();
            if (Tag == QLatin1String("0")) {
                mlngSalesManCode = c->salesmanCode;
                txtSalesManID->clear();
                txtSalesManName->clear();
                const auto rs = gADOConnection.query(
                    QStringLiteral("SELECT SalesManRefName, SalesManName FROM SALESMAN WHERE SalesManCode = ?"),
                    {c->salesmanCode});
                if (mbooSalesManYN && rs.RecordCount()) {
                    txtSalesManID->setText(rs.getString("SalesManRefName").trimmed());
                    txtSalesManName->setText(rs.getString("SalesManName").trimmed());
                }
            }
        }
        if (cmbSalesEntryType->currentIndex() == 3) {
            cmbSalesTaxType->setCurrentIndex(0);
            cmbSalesExciseType->setCurrentIndex(0);
        }
    });
}

void frmSales::Is_PriceListCustomer() {
    run(QStringLiteral("Is_PriceListCustomer"), [&] {
        const auto c = modInvoice::Read_Customer(mlngCustCode);
        mlngPriceListCode = c ? c->priceListCode : 0;
        mlngDiscountCode = c ? c->discountCode : 0;
        mbooPriceListCustomer = mlngPriceListCode > 0;
        mbooDiscountCustomer = mlngDiscountCode > 0;
    });
}

// A customer chosen in the look-up or typed into the ID box takes over the whole invoice header.
void frmSales::Customer_Chosen() {
    const int chosen = mlngCustCode;
    forgetCustomer();
    mlngCustCode = chosen;
    if (chosen <= 0)
        return;
    Restore_Customer();
    Is_PriceListCustomer();
    mbooRateTaxIncluded = modTax::PartyIncludedTax(mlngCustCode, QStringLiteral("CUSTOMER"));
    Restore_TaxPercentage(mbooVATSale ? 1 : 2);
}

void frmSales::txtCustRefName_LostFocus() {
    run(QStringLiteral("txtCustRefName_LostFocus"), [&] {
        const QString typed = txtCustRefName->text().trimmed();
        if (typed.isEmpty() || mbooSubFormOpen)
            return;
        const auto current = modInvoice::Read_Customer(mlngCustCode);
        if (current && current->refName.compare(typed, Qt::CaseInsensitive) == 0)
            return;
        if (!GetData(QStringLiteral("CUSTOMER"), QStringLiteral("CustRefName"), 0, typed,
                     QStringLiteral(" AND CustCode <> 4000000")))
            return;
        mlngCustCode = glngSearchCode;
        Customer_Chosen();
    });
}

void frmSales::cmdCustomerClear_Click() {
    run(QStringLiteral("cmdCustomerClear_Click"), [&] {
        txtCustRefName->clear();
        txtCustomer->clear();
        forgetCustomer();
        cmbSalesTaxType->setCurrentIndex(0);
        cmbSalesExciseType->setCurrentIndex(0);
        Restore_TaxPercentage(1);
        txtCustRefName->setFocus();
    });
}

void frmSales::cmdNewCustomerAdd_Click() {
    run(QStringLiteral("cmdNewCustomerAdd_Click"), [&] { openMaster(&ui::WindowRegistry::single<frmCustomer>()); });
}

void frmSales::Load_CustomerMoreAddress() {
    run(QStringLiteral("Load_CustomerMoreAddress"), [&] {
        {
            const QSignalBlocker quiet(cmbDespatchAddressCode);
            cmbDespatchAddressCode->clear();
            cmbDespatchAddressCode->addItem(QStringLiteral("0"), 0);
            for (auto rs = gADOConnection.query(
                     QStringLiteral("SELECT CustomerAddressCode, Address1 FROM CUSTOMERADDRESSES WHERE CustomerCode = ?"
                                    " ORDER BY CustomerAddressCode"),
                     {mlngCustCode});
                 !rs.eof(); rs.moveNext())
                cmbDespatchAddressCode->addItem(rs.getString("Address1"), rs.getInt("CustomerAddressCode"));
            cmbDespatchAddressCode->setCurrentIndex(0);
        }
        Restore_DespatchAddress();
    });
}

void frmSales::Restore_DespatchAddress() {
    run(QStringLiteral("Restore_DespatchAddress"), [&] {
        if (mlngCustCode == 0 || cmbDespatchAddressCode->currentIndex() < 0)
            return;
        const bool office = cmbDespatchAddressCode->currentData().toInt() <= 0;
        const auto rs =
            office ? gADOConnection.query(QStringLiteral("SELECT CustOffAdd1, CustOffAdd2, CustOffAdd3 FROM CUSTOMER"
                                                         " WHERE CustCode = ?"),
                                          {mlngCustCode})
                   : gADOConnection.query(QStringLiteral("SELECT Address1, Address2, Address3 FROM CUSTOMERADDRESSES"
                                                         " WHERE CustomerCode = ? AND CustomerAddressCode = ?"),
                                          {mlngCustCode, cmbDespatchAddressCode->currentData()});
        if (!rs.RecordCount())
            return;
        lblDespatchAddressLine01->setText(rs.getString(0));
        lblDespatchAddressLine02->setText(rs.getString(1));
        lblDespatchAddressLine03->setText(rs.getString(2));
    });
}

void frmSales::cmbDespatchAddressCode_Click() { Restore_DespatchAddress(); }

void frmSales::cmbDespatchAddressCode_LostFocus() { Restore_DespatchAddress(); }

void frmSales::cmdAddVat_Click() {
    run(QStringLiteral("cmdAddVat_Click"), [&] {
        openMaster(&ui::WindowRegistry::single<frmVatCategory>());
        txtVATCategoryID->setFocus();
    });
}

void frmSales::cmdNewSalesManAdd_Click() {
    run(QStringLiteral("cmdNewSalesManAdd_Click"), [&] { openMaster(&ui::WindowRegistry::single<frmSalesMan>()); });
}

void frmSales::txtVATCategoryID_LostFocus() {
    run(QStringLiteral("txtVATCategoryID_LostFocus"), [&] {
        const QString typed = txtVATCategoryID->text().trimmed();
        if (typed.isEmpty() || mbooSubFormOpen)
            return;
        const auto rs = gADOConnection.query(
            QStringLiteral("SELECT VATCategoryCode, VATCategoryID, VATCategoryName FROM VATCATEGORY"
                           " WHERE VATType = 2 AND VATCategoryID = ?"),
            {typed});
        if (!rs.RecordCount())
            return;
        txtVATCategoryID->setText(rs.getString("VATCategoryID").trimmed());
        txtVATCategoryName->setText(rs.getString("VATCategoryName").trimmed());
        mlngVATCategoryCode = rs.getInt("VATCategoryCode");
    });
}

void frmSales::txtSalesManID_LostFocus() {
    run(QStringLiteral("txtSalesManID_LostFocus"), [&] {
        const QString typed = txtSalesManID->text().trimmed();
        if (typed.isEmpty() || gbooSearchOpen)
            return;
        const auto rs = gADOConnection.query(
            QStringLiteral("SELECT SalesManCode, SalesManRefName, SalesManName FROM SALESMAN WHERE SalesManRefName = ?"),
            {typed});
        if (!rs.RecordCount())
            return;
        txtSalesManID->setText(rs.getString("SalesManRefName").trimmed());
        txtSalesManName->setText(rs.getString("SalesManName").trimmed());
        mlngSalesManCode = rs.getInt("SalesManCode");
    });
}

void frmSales::txtAreaId_LostFocus() {
    run(QStringLiteral("txtAreaId_LostFocus"), [&] {
        const QString typed = txtAreaId->text().trimmed();
        if (typed.isEmpty() || mbooSubFormOpen)
            return;
        const auto rs = gADOConnection.query(
            QStringLiteral("SELECT AreaCode, AreaID, AreaName FROM AREAMASTER WHERE AreaID = ?"), {typed});
        if (!rs.RecordCount()) {
            tell(QStringLiteral(" Id does not exist "), ui::Icon::Information);
            focusAndSelect(txtAreaId);
            return;
        }
        txtAreaId->setText(rs.getString("AreaID").trimmed());
        txtAreaName->setText(rs.getString("AreaName").trimmed());
        mlngAreaCode = rs.getInt("AreaCode");
    });
}

void frmSales::cmdArea_Click() {
    run(QStringLiteral("cmdArea_Click"), [&] {
        fraArea->show();
        txtAreaId->setFocus();
    });
}

void frmSales::txtBasedOnNumber_KeyDown(int key) {
    run(QStringLiteral("txtBasedOnNumber_KeyDown"), [&] {
        if (txtCustRefName->text().trimmed().isEmpty()) {
            tell(QStringLiteral("Select Any Customer First"), ui::Icon::Information);
            txtCustRefName->setFocus();
            return;
        }
        if (key != Qt::Key_F2)
            return;
        if (cmbSalesEntryType->currentIndex() == 4) {
            tell(QStringLiteral("Dc Detail Not Available For This Entry Type ! Dc Entry"), ui::Icon::Information);
            return;
        }
        const auto& bill = cmbBasedOn->currentIndex() == 4   ? plugins.billOrders
                           : cmbBasedOn->currentIndex() == 3 ? plugins.billQuotations
                                                             : plugins.billChallanSales;
        if (bill)
            bill();
    });
}

void frmSales::cmdOrderNoSearch_Click() {
    txtOrderNo->setFocus();
    txtOrderNo_KeyDown(Qt::Key_F2);
}

void frmSales::cmdQuotationSearch_Click() {
    txtQuotationNo->setFocus();
    txtQuotationNo_KeyDown(Qt::Key_F2);
}

void frmSales::cmdDCSearch_Click() {
    txtOurDCNumber->setFocus();
    txtOurDCNumber_KeyDown(Qt::Key_F2);
}

void frmSales::txtOrderNo_LostFocus() {
    run(QStringLiteral("txtOrderNo_LostFocus"), [&] {
        mbooOrderBased = false;
        if (mbooSubFormOpen)
            return;
        mbooOrderBased = !txtOrderNo->text().trimmed().isEmpty();
        if (mbooOrderBased && plugins.billOrders)
            plugins.billOrders();
    });
}

void frmSales::txtQuotationNo_LostFocus() {
    run(QStringLiteral("txtQuotationNo_LostFocus"), [&] {
        mbooQuotationBased = !txtQuotationNo->text().trimmed().isEmpty();
        if (!mbooSubFormOpen && plugins.billQuotations)
            plugins.billQuotations();
    });
}

void frmSales::txtOurDCNumber_LostFocus() {
    run(QStringLiteral("txtOurDCNumber_LostFocus"), [&] {
        if (mbooSubFormOpen)
            return;
        const bool typed = !txtOurDCNumber->text().trimmed().isEmpty();
        if (!typed && (mlngCustCode <= 0 || mbooDCListShown))
            return;
        if (!typed)
            mbooDCListShown = true;
        if (plugins.billChallans)
            plugins.billChallans();
    });
}

void frmSales::wireParties() {
    const auto customerSearch = [this] {
        run(QStringLiteral("txtCustRefName_KeyDown"), [&] {
            mlngCustCode = lookUp(QStringLiteral("CUSTOMER"), QStringLiteral("CustCode"), QStringLiteral("CustRefName"),
                                  QStringLiteral("CustName"), QStringLiteral("CUSTOMER.CustCode <> 4000000 "),
                                  txtCustRefName, txtCustomer);
            Customer_Chosen();
        });
    };
    connect(cmdCustomerSearch, &QPushButton::clicked, this, customerSearch);
    connect(cmdCustomerClear, &QPushButton::clicked, this, &frmSales::cmdCustomerClear_Click);
    connect(cmdNewCustomerAdd, &QPushButton::clicked, this, &frmSales::cmdNewCustomerAdd_Click);
    whenLeft(txtCustRefName, [this] { txtCustRefName_LostFocus(); });
    connect(cmbDespatchAddressCode, &QComboBox::currentIndexChanged, this, &frmSales::cmbDespatchAddressCode_Click);
    whenLeft(cmbDespatchAddressCode, [this] { cmbDespatchAddressCode_LostFocus(); });

    const auto pair = [this](QPushButton* search, QPushButton* clear, QLineEdit* id, QLineEdit* name, int* code,
                             const char* table, const char* codeColumn, const char* idColumn, const char* nameColumn) {
        connect(search, &QPushButton::clicked, this, [=, this] {
            run(search->objectName() + QStringLiteral("_Click"), [&] {
                *code = lookUp(QLatin1String(table), QLatin1String(codeColumn), QLatin1String(idColumn),
                               QLatin1String(nameColumn), {}, id, name);
            });
        });
        connect(clear, &QPushButton::clicked, this, [=] {
            id->clear();
            name->clear();
            *code = 0;
            id->setFocus();
        });
    };
    pair(cmdVATCategoryInsert, cmdVATCategoryClear, txtVATCategoryID, txtVATCategoryName, &mlngVATCategoryCode,
         "VATCATEGORY", "VATCategoryCode", "VATCategoryID", "VATCategoryName");
    pair(cmdSalesManSearch, cmdSalesManClear, txtSalesManID, txtSalesManName, &mlngSalesManCode, "SALESMAN",
         "SalesManCode", "SalesManRefName", "SalesManName");
    pair(cmdSearchOfferCard, cmdClearOfferCard, txtOfferCardID, txtOfferCardName, &mlngOfferCardCode,
         "OFFERCARDMASTER", "CardCode", "CardID", "CardName");
    connect(cmdAreaSearch, &QPushButton::clicked, this, [this] {
        run(QStringLiteral("cmdAreaSearch_Click"), [&] {
            mbooSubFormOpen = true;
            const auto found = quillora::MasterWindow::search(
                {QStringLiteral("AREAMASTER"), QStringLiteral("AreaCode"), QStringLiteral("AreaID"),
                 QStringLiteral("AreaName"), {}},
                {}, {});
            mbooSubFormOpen = false;
            mlngAreaCode = found.code;
            if (found.code > 0) {
                txtAreaId->setText(found.id);
                txtAreaName->setText(found.name);
            }
        });
    });
    connect(cmdAreaClear, &QPushButton::clicked, this, [this] {
        txtAreaId->clear();
        txtAreaName->clear();
        mlngAreaCode = 0;
        txtAreaId->setFocus();
    });
    connect(cmdAreaOk, &QPushButton::clicked, this, [this] { fraArea->setVisible(!fraArea->isVisible()); });
    connect(cmdArea, &QPushButton::clicked, this, &frmSales::cmdArea_Click);
    connect(cmdAddVat, &QPushButton::clicked, this, &frmSales::cmdAddVat_Click);
    connect(cmdNewSalesManAdd, &QPushButton::clicked, this, &frmSales::cmdNewSalesManAdd_Click);
    whenLeft(txtVATCategoryID, [this] { txtVATCategoryID_LostFocus(); });
    whenLeft(txtSalesManID, [this] { txtSalesManID_LostFocus(); });
    whenLeft(txtAreaId, [this] { txtAreaId_LostFocus(); });
    whenLeft(txtOrderNo, [this] { txtOrderNo_LostFocus(); });
    whenLeft(txtQuotationNo, [this] { txtQuotationNo_LostFocus(); });
    whenLeft(txtOurDCNumber, [this] { txtOurDCNumber_LostFocus(); });
    const auto clearBox = [this](QPushButton* button, QLineEdit* box) {
        connect(button, &QPushButton::clicked, this, [box] {
            box->clear();
            box->setFocus();
        });
    };
    connect(cmdSaleSearch, &QPushButton::clicked, this, &frmSales::cmdSaleSearch_Click);
    connect(cmdOrderNoSearch, &QPushButton::clicked, this, &frmSales::cmdOrderNoSearch_Click);
    connect(cmdQuotationSearch, &QPushButton::clicked, this, &frmSales::cmdQuotationSearch_Click);
    connect(cmdDCSearch, &QPushButton::clicked, this, &frmSales::cmdDCSearch_Click);
    clearBox(cmdClearOrderNo, txtOrderNo);
    clearBox(cmdClearQuotation, txtQuotationNo);
    clearBox(cmdDCClear, txtOurDCNumber);
}
