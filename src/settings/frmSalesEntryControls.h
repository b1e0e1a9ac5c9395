#pragma once
// The switches of sales entry: automatic rate and quantity, rounding, credit limit, stock
// alerts, batch and expiry, discounts, salesman, the sales number series, POS SMS and receipts.
#include "settings/SettingsWindow.h"

class frmSalesEntryControls : public quillora::settings::SettingsWindow {
    Q_OBJECT
public:
    explicit frmSalesEntryControls(QWidget* parent = nullptr);

    QCheckBox *chkAutoRateYN, *chkAutoQuantityYN, *chkLastCustomerSaleRate, *chkQuantityRoundOff, *chkBillRoundYN,
        *chkCustCreditLimitYN, *chkStockCheckingYN, *chkMinimumStockAlert, *chkMaximumStockAlert,
        *chkNillStockSoundYN, *chkItemNotesYN, *chkToPayYN, *chkRetrieveDCYN, *chkIncludeItemYN, *chkSalesManYN,
        *chkDoctor, *chkBatchNumberYN, *chkExpiryDateYN, *chkDiscountPercentYN, *chkDiscountValueYN, *chkLocationYN,
        *chkSalesDiscountYN, *chkSalesSMSRequired, *chkMultipleSalesTypeRequired, *chkSalesBaseReminderRequired;
    QLineEdit* txtRefNo;
    QGroupBox* fraSalesBillEntryScreen;
    QRadioButton *optBillEntryQuickMode, *optBillEntryNormalMode;
    QGroupBox* fraSalesManEntry;
    QRadioButton *optSalesManBillWiseYN, *optSalesManItemwiseYN;
    QGroupBox* Frame1;
    QRadioButton *optCommonNumber, *optCounterWise, *optSalesTypeWise;

    void chkBatchNumberYN_Click();
    void chkSalesManYN_Click();

protected:
    void afterLoad(bool found) override;
    void beforeSave() override;
};
