// Every master and set-up window fits a shop's 1366x768 screen: at its own size it is at most
// 1366 pixels wide and 740 high (the rest of the screen is the desktop's panel).
// With QUILLORA_WINDOW_PICTURES set to a folder, a picture of each window is saved there:
//   QUILLORA_WINDOW_PICTURES=docs/windows build/tests/test_shell --gtest_filter='WindowSizes*'
#include "masters/ItemClassMasters.h"
#include "masters/SalesStaffMasters.h"
#include "masters/StaffAssignWindow.h"
#include "masters/frmAccGroup.h"
#include "masters/frmAmountWiseDiscount.h"
#include "masters/frmAreaMaster.h"
#include "masters/frmCustomer.h"
#include "masters/frmCustomerGroupMaster.h"
#include "masters/frmCustomerPriceList.h"
#include "masters/frmGeneral.h"
#include "masters/frmPartyListEditors.h"
#include "masters/frmProductNormal.h"
#include "masters/frmReferenceMasters.h"
#include "masters/frmSalesPersonTarget.h"
#include "masters/frmSalesTypeMaster.h"
#include "masters/frmStateMaster.h"
#include "masters/frmSupplier.h"
#include "masters/frmTaxMaster.h"
#include "masters/frmUOM.h"
#include "masters/frmVatCategory.h"
#include "numbering/frmNumberInitialize.h"
#include "numbering/frmSalesTypeNumber.h"
#include "platform/ui/WindowRegistry.h"
#include "purchase/frmCounterMaster.h"
#include "sales/common/frmGodown.h"
#include "sales/common/frmLoadMan.h"
#include "sales/counter/frmSalesPOS.h"
#include "settings/frmCommonControls.h"
#include "settings/frmReportPrintControls.h"
#include "settings/frmSalesEntryControls.h"
#include "settings/frmSalesPrintControls.h"
#include "shell/frmBranchMaster.h"
#include "shell/frmCompany.h"
#include "shell/frmFormAuthoriseMaster.h"
#include "shell/frmFormMaster.h"
#include "shell/frmFormRights.h"
#include "shell/frmPassword.h"
#include "shell/frmUserMaster.h"
#include "support/TestDb.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QPixmap>

using namespace quillora;

namespace {

constexpr int kWidest = 1366;
constexpr int kHighest = 740;

struct Window {
    const char* name;
    QWidget& (*open)();
};

template <class W>
QWidget& single() {
    return ui::WindowRegistry::single<W>();
}

const Window kWindows[] = {
    {"frmProductNormal", &single<frmProductNormal>},
    {"frmCustomer", &single<frmCustomer>},
    {"frmSupplier", &single<frmSupplier>},
    {"frmGeneral", &single<frmGeneral>},
    {"frmAccGroup", &single<frmAccGroup>},
    {"frmVatCategory", &single<frmVatCategory>},
    {"frmStateMaster", &single<frmStateMaster>},
    {"frmAreaMaster", &single<frmAreaMaster>},
    {"frmSalesTypeMaster", &single<frmSalesTypeMaster>},
    {"frmTaxMaster", &single<frmTaxMaster>},
    {"frmCountryMaster", &single<frmCountryMaster>},
    {"frmLogisticMaster", &single<frmLogisticMaster>},
    {"frmTaxFormMaster", &single<frmTaxFormMaster>},
    {"frmPriceListMaster", &single<frmPriceListMaster>},
    {"frmDiscountMaster", &single<frmDiscountMaster>},
    {"frmPriceListSettings", &single<frmPriceListSettings>},
    {"frmDiscountMasterItems", &single<frmDiscountMasterItems>},
    {"frmCustomerPriceList", &single<frmCustomerPriceList>},
    {"frmAmountWiseDiscount", &single<frmAmountWiseDiscount>},
    {"frmLocation", &single<frmLocation>},
    {"frmUOM", &single<frmUOM>},
    {"frmItemMakeMaster", &single<frmItemMakeMaster>},
    {"frmProductGroup", &single<frmProductGroup>},
    {"frmCustomerGroupMaster", &single<frmCustomerGroupMaster>},
    {"frmSalesMan", &single<frmSalesMan>},
    {"frmSalesExecutiveMaster", &single<frmSalesExecutiveMaster>},
    {"frmSalesmanAssign", &single<frmSalesmanAssign>},
    {"frmSalesExecutiveAssign", &single<frmSalesExecutiveAssign>},
    {"frmSalesPersonTarget", &single<frmSalesPersonTarget>},
    {"frmSalesManComissionAsignEntry", &single<frmSalesManComissionAsignEntry>},
    {"frmGodown", &single<frmGodown>},
    {"frmLoadMan", &single<frmLoadMan>},
    {"frmCounterMaster", &single<frmCounterMaster>},
    {"frmCompany", &single<frmCompany>},
    {"frmBranchMaster", &single<frmBranchMaster>},
    {"frmFormMaster", &single<frmFormMaster>},
    {"frmFormAuthoriseMaster", &single<frmFormAuthoriseMaster>},
    {"frmUserMaster", &single<frmUserMaster>},
    {"frmFormRights", &single<frmFormRights>},
    {"frmPassword", &single<frmPassword>},
    {"frmNumberInitialize", &single<frmNumberInitialize>},
    {"frmSalesTypeNumber", &single<frmSalesTypeNumber>},
    {"frmCounterNumber", &single<frmCounterNumber>},
    {"frmCommonControls", &single<frmCommonControls>},
    {"frmSalesEntryControls", &single<frmSalesEntryControls>},
    {"frmSalesPrintControls", &single<frmSalesPrintControls>},
    {"frmReportPrintControls", &single<frmReportPrintControls>},
    {"frmSalesPOS", &single<frmSalesPOS>},
};

using WindowSizes = test::DbTest;

TEST_F(WindowSizes, EveryMasterAndSetUpWindowFitsTheScreen) {
    const QString pictures = qEnvironmentVariable("QUILLORA_WINDOW_PICTURES");
    if (!pictures.isEmpty())
        ASSERT_TRUE(QDir().mkpath(pictures));
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        QWidget& window = w.open();
        const bool sized = window.testAttribute(Qt::WA_Resized);
        window.show();
        ASSERT_TRUE(window.isVisible()) << "the window came up";
        // Its own size: the one it gives itself, else the one its layout asks for (the test
        // screen is smaller than a shop's, so the size it is shown at here says nothing).
        const QSize own = (sized ? window.size() : window.sizeHint())
                              .expandedTo(window.minimumSizeHint());
        EXPECT_LE(own.width(), kWidest);
        EXPECT_LE(own.height(), kHighest);
        window.resize(own);
        if (!pictures.isEmpty())
            EXPECT_TRUE(window.grab().save(QDir(pictures).filePath(QLatin1String(w.name) + ".png"), "PNG"));
        ui::WindowRegistry::forget(&window);
        delete &window;
    }
}

// A label's single ampersand marks the letter that, with Alt, takes the operator to its field:
// the label needs that field as its buddy, or the ampersand shows as it is.
TEST_F(WindowSizes, EveryLabelWithAnAccessKeyLeadsToItsField) {
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.name);
        QWidget& window = w.open();
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            static const QRegularExpression accessKey(QStringLiteral("&[A-Za-z0-9]"));
            const QString text = QString(label->text()).remove(QStringLiteral("&&"));
            if (label->textFormat() != Qt::RichText && text.contains(accessKey))
                EXPECT_NE(label->buddy(), nullptr) << label->text().toStdString();
        }
        ui::WindowRegistry::forget(&window);
        delete &window;
    }
}

} // namespace
