// The customer window's Add buttons open the masters of its references, and the entry added
// there comes back into the reference.
#include "customer_fixture.h"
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

} // namespace
