#include "PurchaseShop.h"

#include "core/Formatting.h"
#include "platform/ui/WindowRegistry.h"
#include "sales/common/frmGodownItems.h"
#include "sales/common/frmSerialno.h"
#include "shell/frmSearch.h"
#include "sales/common/modTax.h"

#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>

namespace purchasetest {

using namespace Public_Dec;

namespace {

void purchaseTax(quillora::db::Connection& db, int code, const char* id, int type, double percent) {
    db.execute("INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, TaxType, TaxPercentage, ApplicableTo, IsActive,"
               " SortOrder) VALUES (?, ?, ?, ?, ?, 2, 1, ?)",
               {code, id, id, type, percent, code});
}

void purchaseItem(quillora::db::Connection& db, int code, const char* name, int uom, double rate, double sale, int vat,
                  int cst, int subQuantity, int digits, int batchSerial) {
    db.execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode, SubQuantity, FormatDigits, PurchaseRate,"
               " SaleRate, DealerSaleRate, MRPSaleRate, VATTaxCode, CSTTaxCode, StockRequired, ItemBatchSerial,"
               " ExpDateRequired) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?)",
               {code, name, name, uom, subQuantity, digits, rate, sale, sale - 1, sale + 1, vat, cst, batchSerial,
                batchSerial == 1 ? 1 : 0});
}

} // namespace

void PurchaseShop::SetUp() {
    DbTest::SetUp();
    auto& d = db();
    d.execute("INSERT INTO UOM (UOMCode, UOMName) VALUES (1, 'NOS')");
    d.execute("INSERT INTO UOM (UOMCode, UOMName) VALUES (2, 'BOX')");
    purchaseTax(d, 31, "VAT5", 1, 5);
    purchaseTax(d, 32, "VAT12.5", 1, 12.5);
    purchaseTax(d, 33, "CST2", 2, 2);
    purchaseTax(d, 34, "FREIGHT", 4, 2);
    purchaseTax(d, 35, "CARRIAGE", 5, 1);
    purchaseTax(d, 36, "CASHDISC", 6, 1);
    purchaseItem(d, kPen, "PEN", 1, 10, 15, 31, 33, 0, 0, 0);
    purchaseItem(d, kSoap, "SOAP", 2, 120, 150, 31, 0, 12, 2, 0);
    purchaseItem(d, kSyrup, "SYRUP", 1, 30, 40, 32, 0, 0, 0, 1);
    purchaseItem(d, kPhone, "PHONE", 1, 1000, 1300, 31, 0, 0, 0, 2);
    const int state = d.scalar("SELECT StateCode FROM COMPANY").toInt();
    d.execute("INSERT INTO SUPPLIER (SuppCode, SuppRefName, SuppName, TaxType, StateCode, SuppCreditDays)"
              " VALUES (?, 'S1', 'S1 TRADERS', 1, ?, 30)",
              {kS1, state});
    d.execute("INSERT INTO SUPPLIER (SuppCode, SuppRefName, SuppName, TaxType, StateCode) VALUES (?, 'S2', 'S2 MILLS',"
              " 2, ?)",
              {kS2, state + 7});
    d.execute("INSERT INTO VATCATEGORY (VATCategoryCode, VATCategoryName, VATCategoryID, VATType) VALUES"
              " (54, 'PURCHASE FROM ANOTHER STATE', 'PAS', 1), (55, 'PURCHASE WITHIN THE STATE', 'PWS', 1)");
    d.execute("INSERT INTO GODOWNMASTER (GodownCode, GodownID, GodownName, Branchcode) VALUES (1, 'G1', 'FRONT', 1)");
    d.execute("INSERT INTO GODOWNMASTER (GodownCode, GodownID, GodownName, Branchcode) VALUES (2, 'G2', 'BACK', 1)");
    d.execute("INSERT INTO BRANCHGODOWNS (BranchCode, GodownCode) VALUES (1, 1), (1, 2)");
    gItemWiseTaxYN = true;
    gIncludeItemYN = false;
    gStockCheckingYN = true;
    gMaximumStockAlertYN = false;
    gBatchNumberYN = true;
    gBatchNoLabel = QStringLiteral("Batch");
    gExpDateYN = true;
    gGodownYN = false;
    gDefaultGodownCode = 1;
    gSingleGodown.GodownId = QStringLiteral("G1");
    gSingleGodown.GodownName = QStringLiteral("FRONT");
    gDiscountPercentYN = gDiscountValueYN = false;
    gWorkingDate = gFinYearStartDate.addDays(10);
}

void PurchaseShop::TearDown() {
    closeWindow();
    DbTest::TearDown();
}

frmPurchase& PurchaseShop::open() {
    w = &quillora::ui::WindowRegistry::single<frmPurchase>();
    return *w;
}

void PurchaseShop::closeWindow() {
    if (!w)
        return;
    quillora::ui::WindowRegistry::forget(w);
    delete w.data();
}

void PurchaseShop::supplier(const QString& id) {
    w->txtSuppRefName->setText(id);
    w->txtSuppRefName_LostFocus();
}

void PurchaseShop::key(const QString& item, const QString& quantity, const QString& rate, const QString& batch,
                       const QDate& expiry) {
    w->txtItemRefNo->setText(item);
    w->txtItemRefNo_LostFocus();
    if (!batch.isEmpty()) {
        w->txtBatchNo->setText(batch);
        w->txtBatchNo_LostFocus();
    }
    if (expiry.isValid())
        w->dtpExpiryDate->setDate(expiry);
    w->txtItemQuantity->setText(quantity);
    w->txtItemQuantity_LostFocus();
    if (!rate.isEmpty()) {
        w->txtItemRate->setText(rate);
        w->txtItemRate_LostFocus();
    }
    w->btnItemAdd_Click();
}

void PurchaseShop::splitNext(const char* g1, const char* g2) {
    prompts.onNextDialog([g1, g2](QDialog& dialog) {
        auto& d = static_cast<frmGodownItems&>(dialog);
        for (const auto& [godown, quantity] : {std::pair{"G1", g1}, {"G2", g2}}) {
            d.txtGodownId->setText(godown);
            d.txtGodownId_LostFocus();
            d.txtItemQuantity->setText(quantity);
            d.cmdAdd_Click();
        }
        d.cmdOk_Click();
        return dialog.result();
    });
}

void PurchaseShop::serialsNext(QStringList serials) {
    prompts.onNextDialog([this, serials](QDialog& dialog) {
        auto& d = static_cast<frmSerialno&>(dialog);
        for (const QString& serial : serials) {
            prompts.onNextDialog([](QDialog& s) {
                auto& search = static_cast<frmSearch&>(s);
                search.txtId->setText("G2");
                search.txtID_KeyDown(Qt::Key_F2);
                search.cmdOk_Click();
                return s.result();
            });
            d.txtGodownID_KeyDown();
            d.txtSerialNo->setText(serial);
            d.cmdItemAdd_Click();
        }
        d.cmdOK_Click();
        return dialog.result();
    });
}

void PurchaseShop::takeBack(int row) {
    w->lvwItem->setSelectedItem(w->lvwItem->ListItems(row));
    w->lvwItem_Click();
}

QString PurchaseShop::cell(int row, int column) const {
    const auto* it = w->lvwItem->ListItems(row);
    return column == 1 ? it->Text() : it->SubItems(column - 1);
}

QString PurchaseShop::taxRow(int taxCode) const {
    for (int r = 1; r < w->grdTax->Rows(); ++r)
        if (quillora::leadingNumber(w->grdTax->TextMatrix(r, modTax::col::Code)) == taxCode)
            return w->grdTax->TextMatrix(r, modTax::col::Amount);
    return QStringLiteral("no row");
}

QStringList PurchaseShop::godownRows() const {
    QStringList rows;
    for (int r = 1; r <= w->lvwGodownItems->count(); ++r) {
        const auto* it = w->lvwGodownItems->ListItems(r);
        rows << QStringList{it->SubItems(1), it->SubItems(2), it->SubItems(3), it->SubItems(5)}.join('/');
    }
    return rows;
}

} // namespace purchasetest
