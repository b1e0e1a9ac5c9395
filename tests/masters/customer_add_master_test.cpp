// The customer window's Add buttons and Insert keys open the masters of its references, and the
// entry added there comes back into the reference.
#include "customer_fixture.h"
#include "core/MasterWindow.h"
#include "masters/frmSalesTypeMaster.h"

using namespace quillora;
using test::CustomerWindowTest;

namespace {

TEST_F(CustomerWindowTest, ASalesTypeAddedFromTheCustomerComesBackIntoItsBoxes) {
    prompts.onNextDialog([](QDialog& host) {
        auto* master = host.findChild<frmSalesTypeMaster*>();
        if (!master)
            return host.result();
        master->txtSalesTypeID->setText("WHOLE");
        master->txtSalesTypeName->setText("WHOLESALE");
        master->btnSave_Click();
        host.reject();
        return host.result();
    });
    w->button("btnAddSalesType")->click();
    EXPECT_EQ(w->box("txtSalesTypeID")->text(), "WHOLE");
    EXPECT_EQ(w->box("txtSalesTypeName")->text(), "WHOLESALE");
    EXPECT_EQ(w->mlngSalesTypeCode, 5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM SALESTYPEMASTER WHERE SalesTypeID = 'WHOLE'"), 1);
}

// The masters keep the reference's box names, so one name serves the master and the customer.
struct AddCase {
    const char* add;     // the customer's Add button, or nullptr: Insert in the ID box
    const char* master;  // the window that opens
    const char* idBox;
    const char* nameBox;
    const char* codeQuery; // the code of the ID given as its parameter
    int frmCustomer::*code;
};

TEST_F(CustomerWindowTest, EachReferenceAddOpensItsMasterAndTakesTheNewEntry) {
    const AddCase cases[] = {
        {"btnCountryInsert", "frmCountryMaster", "txtCountryId", "txtCountryName",
         "SELECT CountryCode FROM COUNTRYMASTER WHERE CountryID = ?", &frmCustomer::mlngCountryCode},
        {nullptr, "frmCountryMaster", "txtCountryId", "txtCountryName",
         "SELECT CountryCode FROM COUNTRYMASTER WHERE CountryID = ?", &frmCustomer::mlngCountryCode},
        {"btnTaxFormInsert", "frmTaxFormMaster", "txtTaxFormID", "txtTaxFormName",
         "SELECT TaxFormCode FROM TAXFORMMASTER WHERE TaxFormID = ?", &frmCustomer::mlngTaxFormCode},
        {"btnLogisticAdd", "frmLogisticMaster", "txtLogisticId", "txtLogisticName",
         "SELECT LogisticCode FROM LOGISTICMASTER WHERE LogisticID = ?", &frmCustomer::mlngLogisticCode},
        {"btnAddPriceList", "frmPriceListMaster", "txtPriceListID", "txtPriceListName",
         "SELECT PriceListCode FROM PRICELISTMASTER WHERE PriceListID = ?", &frmCustomer::mlngPriceListCode},
        {"btnAddDiscountList", "frmDiscountMaster", "txtDiscountID", "txtDiscountName",
         "SELECT DiscountCode FROM DISCOUNTMASTER WHERE DiscountID = ?", &frmCustomer::mlngDiscountCode},
    };
    int round = 0;
    for (const AddCase& c : cases) {
        SCOPED_TRACE(std::string(c.master) + (c.add ? " by its button" : " by Insert"));
        const QString id = QStringLiteral("NEW%1").arg(++round);
        const QString name = QStringLiteral("NEW ENTRY %1").arg(round);
        QString opened;
        prompts.onNextDialog([&](QDialog& host) {
            auto* master = host.findChild<MasterWindow*>();
            if (!master)
                return host.result();
            opened = master->formName();
            master->findChild<QLineEdit*>(c.idBox)->setText(id);
            master->findChild<QLineEdit*>(c.nameBox)->setText(name);
            master->findChild<QPushButton*>("btnSave")->click();
            host.reject();
            return host.result();
        });
        if (c.add)
            w->button(c.add)->click();
        else
            press(w->box(c.idBox), Qt::Key_Insert);
        EXPECT_EQ(opened, c.master);
        EXPECT_EQ(w->box(c.idBox)->text(), id);
        EXPECT_EQ(w->box(c.nameBox)->text(), name);
        EXPECT_EQ(w->*c.code, count(c.codeQuery, {id}));
        EXPECT_NE(w->*c.code, 0);
    }
}

} // namespace
