#pragma once
// The switches that concern the whole system: orders and challans, negative stock, day close,
// counters, after-save actions, automatic numbers, inspections, user mode, printer type,
// price look-up, bar codes, godowns, cheque alerts and the entry print format.
#include "settings/SettingsWindow.h"

class frmCommonControls : public quillora::settings::SettingsWindow {
    Q_OBJECT
public:
    explicit frmCommonControls(QWidget* parent = nullptr);

    QGroupBox* Frame2;
    QRadioButton *optEntryPrintTypeDMP, *optEntryPrintTypeJet, *optEntryPrintTypeCrystal;
    QCheckBox *chkDCInspection, *chkInwardInspection, *chkBillToBill, *chkDropDownSearchYN, *chkPurchaseOrderEntryYN,
        *chkOrderStatusEntryYN, *chkAfterSaveAutoPrintYN, *chkAfterSaveMessageYN, *chkAutoCounterYN,
        *chkDayOverProcessYN, *chkCounterYN, *chkOrderBill, *chkDCRequiredYN, *chkZeroDisplay, *chkLastPurchaseRateYN,
        *chkAutoOrderEntry, *chkAutoBillEntry, *chkAutoDCEntry, *chkAutoReceiptEntry;
    QGroupBox* Frame1;
    QRadioButton *optSingleUser, *optMultiUser;
    QGroupBox* Frame10;
    QRadioButton *optDMP, *optOthers, *optCrystalReport;
    QCheckBox *chkPrintEject, *chkMainScreenShortCutYN, *chkPriceLookUpRequired, *chkBarCodeYN, *chkGodownRequired,
        *chkChequeAlertsYN;

protected:
    void afterLoad(bool found) override;
    void afterSave() override;
};
