#include "settings/frmCommonControls.h"

#include "core/Public_Dec.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

frmCommonControls::frmCommonControls(QWidget* parent)
    : SettingsWindow(QStringLiteral("frmCommonControls"), QStringLiteral("Common Controls"), parent) {
    auto* switches = new QWidget(this);
    auto* grid = new QGridLayout(switches);
    const auto tick = [&](const char* name, const char* column, const char* caption, int row, int col,
                          const char* tip = "") {
        QCheckBox* box = newTick(switches, name, QString::fromUtf8(caption), QString::fromUtf8(tip));
        grid->addWidget(box, row, col);
        bindTick(box, column);
        return box;
    };
    // Orders and stock, then numbering, then what follows a save.
    chkOrderBill = tick("chkOrderBill", "OrderBillYN", "Sales Order Entry Required", 0, 0);
    chkOrderStatusEntryYN = tick("chkOrderStatusEntryYN", "OrderStatusEntryYN", "Sales Order Status Entry Required", 1, 0);
    chkPurchaseOrderEntryYN = tick("chkPurchaseOrderEntryYN", "PurchaseOrderEntryYN", "Negative Stock Allowed", 2, 0,
                                   "Negative stock can be allowed in sales entry");
    chkPurchaseOrderEntryYN->setStyleSheet(QStringLiteral("color: #800000; background: #FFC0C0;"));
    chkDCRequiredYN = tick("chkDCRequiredYN", "DCRequiredYN", "Stock Transfer (Mode 1 to 2)", 3, 0, "Stock calculation from both modes");
    chkDCRequiredYN->setStyleSheet(QStringLiteral("background: #FFE0B0;"));
    chkDCInspection = tick("chkDCInspection", "DCInspectionRequiredYN", "DC Inspection Required", 4, 0);
    chkInwardInspection = tick("chkInwardInspection", "InwardInspectionRequiredYN", "Inward Inspection Required(IIR)", 5, 0);
    chkGodownRequired = tick("chkGodownRequired", "GodownRequired", "Godown Method Required", 6, 0);
    chkPriceLookUpRequired = tick("chkPriceLookUpRequired", "PriceLookUpYN", "Price Look Up Required", 7, 0);
    chkBarCodeYN = tick("chkBarCodeYN", "BarCodeYN", "BarCode use in sales", 8, 0);
    chkAutoOrderEntry = tick("chkAutoOrderEntry", "AutoOrderEntry", "Sales Order Number Automatic Generation", 0, 1);
    chkAutoBillEntry = tick("chkAutoBillEntry", "AutoBillEntry", "Sales Number Automatic Generation", 1, 1);
    chkAutoDCEntry = tick("chkAutoDCEntry", "AutoDCEntry", "DC Number Automatic Generation", 2, 1);
    chkAutoReceiptEntry = tick("chkAutoReceiptEntry", "AutoReceiptEntry", "Receipt Number Automatic Generation", 3, 1);
    chkLastPurchaseRateYN = tick("chkLastPurchaseRateYN", "LastPurchaseRateYN", "Auto Last Purchase Rate", 4, 1);
    chkZeroDisplay = tick("chkZeroDisplay", "ZeroValueDisplay", "Zero Tax Value to be Displayed", 5, 1);
    chkBillToBill = tick("chkBillToBill", "BillToBillYN", "Bill To Bill Receipt Entry", 6, 1);
    chkChequeAlertsYN = tick("chkChequeAlertsYN", "ChequeAlertsYN", "Cheque Alerts Required", 7, 1);
    chkDropDownSearchYN = tick("chkDropDownSearchYN", "DropDownSearchYN", "Dropdown Search Required", 8, 1);
    chkAfterSaveMessageYN = tick("chkAfterSaveMessageYN", "AfterSaveMessageYN", "After Save Confirmation Message Display Required", 0, 2);
    chkAfterSaveAutoPrintYN = tick("chkAfterSaveAutoPrintYN", "AfterSaveAutoPrintYN", "Automatically Print  Process Start, After Save Process", 1, 2);
    chkPrintEject = tick("chkPrintEject", "PrintEject", "Paper Eject Required after Print required", 2, 2);
    chkCounterYN = tick("chkCounterYN", "CounterYN", "&Counter Selection Required", 3, 2);
    chkAutoCounterYN = tick("chkAutoCounterYN", "AutoCounterYN", "Auto Counter when software load", 4, 2);
    chkDayOverProcessYN = tick("chkDayOverProcessYN", "DayOverProcessYN", "Day Over Process Required", 5, 2);
    chkMainScreenShortCutYN = tick("chkMainScreenShortCutYN", "MainScreenShortCutYN", "Main Screen Shotcuts required", 6, 2);
    chkMainScreenShortCutYN->setChecked(true);

    Frame2 = newOptionFrame("Frame2", QStringLiteral("Entry Print Format Design"),
                            {{&optEntryPrintTypeDMP, "optEntryPrintTypeDMP", "Dot Matrix"},
                             {&optEntryPrintTypeJet, "optEntryPrintTypeJet", "Others - Jet Type"},
                             {&optEntryPrintTypeCrystal, "optEntryPrintTypeCrystal", "Crystal Report - Print"}});
    Frame1 = newOptionFrame("Frame1", QStringLiteral("Process Type"),
                            {{&optSingleUser, "optSingleUser", "Single User"},
                             {&optMultiUser, "optMultiUser", "Multi User"}});
    Frame10 = newOptionFrame("Frame10", QStringLiteral("Printer Type"),
                             {{&optDMP, "optDMP", "Dot Matrix"},
                              {&optOthers, "optOthers", "Others - Jet Type"},
                              {&optCrystalReport, "optCrystalReport", "Crystal Report - Print"}});
    auto* frames = new QHBoxLayout;
    frames->addWidget(Frame1);
    frames->addWidget(Frame10);
    frames->addWidget(Frame2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(switches);
    layout->addLayout(frames);
    layout->addWidget(buttonRow());

    bindChoice({{optSingleUser, 1}, {optMultiUser, 2}}, "ProcessType", 2);
    // Stored as dot matrix or not: a crystal-report printer opens as "Others" next time.
    bind("DMPYN", [this](const QVariant& v) { (v.toInt() == 1 ? optDMP : optOthers)->setChecked(true); },
         [this] { return QVariant(optDMP->isChecked() ? 1 : 0); });
    bindChoice({{optEntryPrintTypeDMP, 1}, {optEntryPrintTypeJet, 2}, {optEntryPrintTypeCrystal, 3}}, "EntryPrintType", 3);
    setEscapeCloses(true);
    Form_Load();
}

void frmCommonControls::afterLoad(bool found) {
    // Bar codes cannot be switched on here.
    if (found) {
        chkBarCodeYN->setChecked(false);
        chkBarCodeYN->setEnabled(false);
    }
}

void frmCommonControls::afterSave() {
    Public_Dec::gSingleUserYN = optSingleUser->isChecked();
}
