#include "InvoiceShop.h"

#include "core/Formatting.h"
#include "core/Passwords.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/modTax.h"

#include <QComboBox>
#include <QLineEdit>

namespace invoicetest {

using namespace Public_Dec;

namespace {

void tax(quillora::db::Connection& db, int code, const char* id, int type, double percent, int active = 1) {
    db.execute("INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, TaxType, TaxPercentage, ApplicableTo, IsActive,"
               " SortOrder) VALUES (?, ?, ?, ?, ?, 1, ?, ?)",
               {code, id, id, type, percent, active, code});
}

void item(quillora::db::Connection& db, int code, const char* name, double rate, int vat, int cst = 0,
          int subQuantity = 1, int digits = 0) {
    db.execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode, SubQuantity, FormatDigits, SaleRate,"
               " DealerSaleRate, MRPSaleRate, PurchaseRate, VATTaxCode, CSTTaxCode, StockRequired)"
               " VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, 7, ?, ?, 0)",
               {code, name, name, subQuantity, digits, rate, rate - 1, rate + 1, vat, cst});
}

void customer(quillora::db::Connection& db, int code, const char* id, int taxType, int type = 0) {
    db.execute("INSERT INTO CUSTOMER (CustCode, CustRefName, CustName, TaxType, CustomerType, CustOffAdd1,"
               " CustOffAdd2, CustOffAdd3) VALUES (?, ?, ?, ?, ?, ?, 'MAIN ROAD', 'TOWN')",
               {code, id, QString(id) + " TRADERS", taxType, type, QString(id) + " HOUSE"});
}

} // namespace

void InvoiceShop::SetUp() {
    DbTest::SetUp();
    auto& d = db();
    d.execute("INSERT INTO UOM (UOMCode, UOMName) VALUES (1, 'NOS')");
    tax(d, 21, "VAT5", 1, 5);
    tax(d, 22, "VAT12.5", 1, 12.5);
    tax(d, 23, "CST2", 2, 2);
    tax(d, 24, "VAT4", 1, 4, 0);
    tax(d, 25, "FREIGHT", 4, 2);
    item(d, kPen, "PEN", 10.15, 21, 23);
    item(d, kRice, "RICE", 100, 21, 0, 10, 1);
    item(d, kSoap, "SOAP", 20, 21);
    item(d, kFreebie, "FREEBIE", 0, 0);
    item(d, kOil, "OIL", 40, 22);
    d.execute("INSERT INTO ITEMFREEOFFER (SalesItemCode, SalesItemQuantity, FreeItemCode, FreeItemQuantity,"
              " EffectiveDateFrom, EffectiveDateTo, Blocked) VALUES (?, 2, ?, 1, ?, ?, 0)",
              {kSoap, kFreebie, QDate::currentDate().addYears(-1), QDate::currentDate().addYears(1)});
    invoicetest::customer(d, kC1, "C1", 1);
    invoicetest::customer(d, kNoTax, "NT", 0, 1);
    invoicetest::customer(d, kC3, "C3", 2);
    d.execute("UPDATE CUSTOMER SET CustCreditLimit = 5000, PriceListCode = 3, SalesAccountCode = 0 WHERE CustCode = ?",
              {kNoTax});
    d.execute("INSERT INTO CUSTOMERADDRESSES (CustomerCode, CustomerAddressCode, Address1, Address2, Address3)"
              " VALUES (?, 1, 'GODOWN STREET', 'WARD 4', 'PORT')",
              {kC1});
    gPriceLookUpYN = false;
    gItemWiseTaxYN = true;
    gBillRoundYN = true;
    gIncludeItemYN = false;
    gStockCheckingYN = true;
    gNegativeStockYN = false;
    gBatchNumberYN = false;
    gExpDateYN = false;
    gCoShortName = QStringLiteral("QS");
}

void InvoiceShop::TearDown() {
    if (w) {
        quillora::ui::WindowRegistry::forget(w);
        delete w.data();
    }
    DbTest::TearDown();
}

frmSales& InvoiceShop::open() {
    w = &quillora::ui::WindowRegistry::single<frmSales>();
    return *w;
}

void InvoiceShop::customer(const QString& id) {
    w->txtCustRefName->setText(id);
    w->txtCustRefName_LostFocus();
}

void InvoiceShop::key(const QString& item, const QString& quantity, const QString& rate) {
    w->txtItemRefNo->setText(item);
    w->txtItemRefNo_LostFocus();
    w->txtItemQuantity->setText(quantity);
    w->txtItemQuantity_LostFocus();
    if (!rate.isEmpty()) {
        w->txtItemRate->setText(rate);
        w->txtItemRate_LostFocus();
    }
    w->btnItemAdd_Click();
}

void InvoiceShop::takeBack(int row) {
    w->grdItem->setRow(row);
    w->grdItem_DblClick();
}

QString InvoiceShop::cell(int row, int col) const { return w->grdItem->TextMatrix(row, col); }

QString InvoiceShop::taxRow(int taxCode) const {
    for (int r = 1; r < w->grdTax->Rows(); ++r)
        if (quillora::leadingNumber(w->grdTax->TextMatrix(r, modTax::col::Code)) == taxCode)
            return w->grdTax->TextMatrix(r, modTax::col::Amount);
    return QStringLiteral("no row");
}

void InvoiceShop::signInClerk(int rateChange, int itemDiscount) {
    db().execute("INSERT INTO USERMASTER (UserCode, UserName, LoginName, LoginPassword, UserType)"
                 " VALUES (7, 'CLERK', 'clerk', ?, 2)",
                 {quillora::HashPassword(QStringLiteral("clerk-pw"))});
    db().execute("INSERT INTO SALESENTRYRIGHTS (UserCode, RateChange, ItemDiscount) VALUES (7, ?, ?)",
                 {rateChange, itemDiscount});
    gUserCode = 7;
    gUserName = QStringLiteral("CLERK");
    gUserType = 2;
}

} // namespace invoicetest
