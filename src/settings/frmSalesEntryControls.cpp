#include "settings/frmSalesEntryControls.h"

#include "core/Public_Dec.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

frmSalesEntryControls::frmSalesEntryControls(QWidget* parent)
    : SettingsWindow(QStringLiteral("frmSalesEntryControls"), QStringLiteral("Sales Entry Controls"), parent) {
    auto* switches = new QWidget(this);
    auto* grid = new QGridLayout(switches);
    // Bound as they are made: the batch box before the expiry box, so that loading runs the
    // batch interlock first.
    const auto tick = [&](const char* name, const char* column, const char* caption, int row, int col) {
        QCheckBox* box = newTick(switches, name, QString::fromUtf8(caption));
        grid->addWidget(box, row, col);
        bindTick(box, column);
        return box;
    };
    // Rates and quantities, then stock, then what a line carries, then the bill.
    chkAutoRateYN = tick("chkAutoRateYN", "AutoRateYN", "Auto &Rate Entry", 0, 0);
    chkAutoQuantityYN = tick("chkAutoQuantityYN", "AutoQuantityYN", "Auto &Quantity as One", 1, 0);
    chkLastCustomerSaleRate = tick("chkLastCustomerSaleRate", "LastCustomerSaleRate", "Last customer item sale rate", 2, 0);
    chkQuantityRoundOff = tick("chkQuantityRoundOff", "QuantityRoundOff", "Quantity RoundOff", 3, 0);
    chkBillRoundYN = tick("chkBillRoundYN", "RoundYN", "&Sales Bill Amount  Roundoff", 4, 0);
    chkCustCreditLimitYN = tick("chkCustCreditLimitYN", "CustCreditLimitYN", "&Check Credit Limit", 5, 0);
    chkToPayYN = tick("chkToPayYN", "ToPayYN", "\"Balance To Pay\" - &Message Show", 6, 0);
    chkSalesDiscountYN = tick("chkSalesDiscountYN", "SalesDiscountYN", "Overall Sales &Discount", 7, 0);
    chkStockCheckingYN = tick("chkStockCheckingYN", "StockCheckingYN", "&Stock Checking", 0, 1);
    chkMinimumStockAlert = tick("chkMinimumStockAlert", "MinimumStockAlert", "&Minimum Stock Alert", 1, 1);
    chkMaximumStockAlert = tick("chkMaximumStockAlert", "MaximumStockAlert", "Ma&ximum Stock Alert", 2, 1);
    chkNillStockSoundYN = tick("chkNillStockSoundYN", "NillStockSoundYN", "&Nill Stock Alert Sound", 3, 1);
    chkItemNotesYN = tick("chkItemNotesYN", "ItemNotesYN", "Item &Notes Required", 4, 1);
    chkRetrieveDCYN = tick("chkRetrieveDCYN", "RetrieveDCYN", "Product Master as Easy && Quick Mode", 5, 1);
    chkIncludeItemYN = tick("chkIncludeItemYN", "IncludeItemYN", "Include in Same Item", 6, 1);
    chkDoctor = tick("chkDoctor", "DoctorEntryYN", "Doctor Entry Required", 7, 1);
    chkBatchNumberYN = tick("chkBatchNumberYN", "BatchNumberYN", "&Batch Number Required", 0, 2);
    chkExpiryDateYN = tick("chkExpiryDateYN", "ExpDateYN", "Expiry Date Required", 1, 2);
    txtRefNo = newBox(switches, "txtRefNo", QStringLiteral("Text for Batch number like (Ref Number, Part Number)"));
    grid->addWidget(txtRefNo, 2, 2);
    chkDiscountPercentYN = tick("chkDiscountPercentYN", "DiscountPercentYN", "&Item Wise Discount Percentage", 3, 2);
    chkDiscountValueYN = tick("chkDiscountValueYN", "DiscountValueYN", "Item Wise Discount &Value", 4, 2);
    chkLocationYN = tick("chkLocationYN", "LocationYN", "Item &Location Identification", 5, 2);
    chkSalesManYN = tick("chkSalesManYN", "SalesManYN", "&Sales Man Entry", 6, 2);
    chkSalesSMSRequired = tick("chkSalesSMSRequired", "SalesSMSRequired", "SMS Required on Sales POS", 8, 0);
    chkMultipleSalesTypeRequired = tick("chkMultipleSalesTypeRequired", "MultipleSalesTypeRequired", "Multiple Sales Receipt Required", 8, 1);
    chkSalesBaseReminderRequired = tick("chkSalesBaseReminderRequired", "SalesBaseReminderRequired", "Sales base Reminder Required", 8, 2);

    fraSalesBillEntryScreen = newOptionFrame("fraSalesBillEntryScreen", QStringLiteral("Sales Bill Entry Screen"),
                                             {{&optBillEntryQuickMode, "optBillEntryQuickMode", "POS - Mode"},
                                              {&optBillEntryNormalMode, "optBillEntryNormalMode", "Invoice Mode"}});
    fraSalesManEntry = newOptionFrame("fraSalesManEntry", QStringLiteral("Sales Man"),
                                      {{&optSalesManBillWiseYN, "optSalesManBillWiseYN", "&Bill wise"},
                                       {&optSalesManItemwiseYN, "optSalesManItemwiseYN", "&Item wise"}});
    Frame1 = newOptionFrame("Frame1", QStringLiteral("Sales Number Generation"),
                            {{&optCommonNumber, "optCommonNumber", "Common Number"},
                             {&optCounterWise, "optCounterWise", "Counter wise"},
                             {&optSalesTypeWise, "optSalesTypeWise", "Salestype wise"}});
    txtRefNo->setMaxLength(12);

    auto* frames = new QHBoxLayout;
    frames->addWidget(fraSalesBillEntryScreen);
    frames->addWidget(fraSalesManEntry);
    frames->addWidget(Frame1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(switches);
    layout->addLayout(frames);
    layout->addWidget(buttonRow());

    connect(chkBatchNumberYN, &QCheckBox::toggled, this, &frmSalesEntryControls::chkBatchNumberYN_Click);
    connect(chkSalesManYN, &QCheckBox::toggled, this, &frmSalesEntryControls::chkSalesManYN_Click);

    bindText(txtRefNo, "RefNo", 12);
    bindChoice({{optBillEntryQuickMode, 1}, {optBillEntryNormalMode, 2}}, "BillEntryQuickMode", 2);
    bindChoice({{optSalesManBillWiseYN, 1}, {optSalesManItemwiseYN, 2}}, "SalesManBillwiseYN", 2);
    bind("SalesNumberGeneration",
         [this](const QVariant& v) {
             const int n = v.toInt();
             if (n >= 1 && n <= 3)
                 (n == 1 ? optCommonNumber : n == 2 ? optCounterWise : optSalesTypeWise)->setChecked(true);
         },
         [] { return QVariant(int(Public_Dec::gSalesNumberGeneration)); });
    dropApostrophesEverywhere();
    Form_Load();
}

void frmSalesEntryControls::chkBatchNumberYN_Click() {
    const bool on = chkBatchNumberYN->isChecked();
    if (!on)
        chkExpiryDateYN->setChecked(false);
    chkExpiryDateYN->setEnabled(on);
    txtRefNo->setEnabled(on);
}

void frmSalesEntryControls::chkSalesManYN_Click() {
    fraSalesManEntry->setVisible(chkSalesManYN->isChecked());
}

void frmSalesEntryControls::afterLoad(bool) {
    chkSalesManYN_Click();
    // The bill entry screen is not chosen here: every save stores the invoice screen.
    optBillEntryNormalMode->setChecked(true);
    fraSalesBillEntryScreen->setEnabled(false);
}

void frmSalesEntryControls::beforeSave() {
    if (optCommonNumber->isChecked())
        Public_Dec::gSalesNumberGeneration = 1;
    else if (optCounterWise->isChecked())
        Public_Dec::gSalesNumberGeneration = 2;
    else if (optSalesTypeWise->isChecked())
        Public_Dec::gSalesNumberGeneration = 3;
}
