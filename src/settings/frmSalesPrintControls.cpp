#include "settings/frmSalesPrintControls.h"

#include "core/Handler.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmSalesPrintControls::frmSalesPrintControls(QWidget* parent)
    : SettingsWindow(QStringLiteral("frmSalesPrintControls"), QStringLiteral("Sales Print Settings"), parent) {
    auto* main = newFrame(this, "fraSalesPrintContrls", QStringLiteral("Sales Bill Print Controls"));
    chkPreformatBillYN = newTick(main, "chkPreformatBillYN", QStringLiteral("&Preformat Bill"),
                                 QStringLiteral("Preformated Bill - (if customer invoice formatted with thier own style)"));

    fraPrintType = newFrame(main, "fraPrintType", QStringLiteral("Sales Print Type"));
    optBillEntry = newOption(fraPrintType, "optBillEntry", QStringLiteral("Running Bill"),
                             QStringLiteral("Selected Fields Only Print in Cut Sheet (or) Rolling Sheet"));
    optInvoiceEntry = newOption(fraPrintType, "optInvoiceEntry", QStringLiteral("Invoice"),
                                QStringLiteral("Invoice format with A4 size paper"));
    optBillEntry->setChecked(true);
    auto* printType = new QHBoxLayout(fraPrintType);
    printType->addWidget(optBillEntry);
    printType->addWidget(optInvoiceEntry);

    fraPrefromated = newFrame(main, "fraPrefromated", QStringLiteral("Bill / Invoice"));
    auto* look = new QVBoxLayout(fraPrefromated);
    const auto lookTick = [&](const char* name, const char* caption, const char* tip, bool on) {
        QCheckBox* box = newTick(fraPrefromated, name, QString::fromUtf8(caption), QString::fromUtf8(tip));
        box->setChecked(on);
        look->addWidget(box);
        return box;
    };
    chkHeading = lookTick("chkHeading", "&Heading on Bill", "Print Heading on Bill - (INVOICE / SALES BILL)", false);
    chkHeadingOnInvoiceYN = lookTick("chkHeadingOnInvoiceYN", "&Heading on Invoice && DC", "Print Heading on Invoice & DC", false);
    chkEstimation = lookTick("chkEstimation", "Estimation word display", "Estimation word to be displayed on the bill", false);
    chkPrintVerticalLinesYN = lookTick("chkPrintVerticalLinesYN", "Print Vertical Lines",
                                       "Column wise seperation with a vertical line", true);
    chkInvoicePrintCompressedYN = lookTick("chkInvoicePrintCompressedYN", "&Sales Print Compressed",
                                           "If the invoice outof paper width that time we can print in compress mode", true);
    chkFootNoteMessageYN = lookTick("chkFootNoteMessageYN", "Foot-Note Message ",
                                    "Type the text here that will be displayed in the footer", true);
    chkItemLineGapYN = lookTick("chkItemLineGapYN", "Item &Line Gap Required",
                                "Each product having a gap one line to another at printing", false);
    chkOutStandingOnBillYN = lookTick("chkOutStandingOnBillYN", "OutStanding Details on Bill",
                                      "On sales running type bill, if the customer having outstanding the amount will be "
                                      "print on thier current bill in the last row", false);

    fraPageSetUp = newFrame(main, "fraPageSetUp", QStringLiteral("Page Setup"));
    auto* page = new QGridLayout(fraPageSetUp);
    txtLinesBetweenBills = newBox(fraPageSetUp, "txtLinesBetweenBills", QStringLiteral("Number of lines between successive bills"));
    txtInvoicePageLength = newBox(fraPageSetUp, "txtInvoicePageLength", QStringLiteral("Page length of Invoice"));
    txtInvoiceEjectLength = newBox(fraPageSetUp, "txtInvoiceEjectLength", QStringLiteral("Eject length of the Invoice"));
    page->addWidget(new QLabel(QStringLiteral("Lines Between Bills"), fraPageSetUp), 0, 0);
    page->addWidget(txtLinesBetweenBills, 0, 1);
    page->addWidget(new QLabel(QStringLiteral("Inv/DC Page Length"), fraPageSetUp), 1, 0);
    page->addWidget(txtInvoicePageLength, 1, 1);
    page->addWidget(new QLabel(QStringLiteral("Inv/Bill Eject Length"), fraPageSetUp), 2, 0);
    page->addWidget(txtInvoiceEjectLength, 2, 1);

    fraFormat = newFrame(main, "fraFormat", QStringLiteral("Print on Invoice && DC"));
    auto* format = new QVBoxLayout(fraFormat);
    const auto formatTick = [&](const char* name, const char* caption, const char* tip) {
        QCheckBox* box = newTick(fraFormat, name, QString::fromUtf8(caption), QString::fromUtf8(tip));
        format->addWidget(box);
        return box;
    };
    chkInvoiceHeadingYN = formatTick("chkInvoiceHeadingYN", "Invoice Heading",
                                     "Sales (Bill/Invoice) Heading in the text right side required");
    txtInvoiceHeading = newBox(fraFormat, "txtInvoiceHeading");
    txtInvoiceHeading->setEnabled(false);
    format->addWidget(txtInvoiceHeading);
    chkCompanyMessageYN = formatTick("chkCompanyMessageYN", "Company Message", "Company message (Slogan) required on bill");
    chkCompanySalesTaxYN = formatTick("chkCompanySalesTaxYN", "Company Sales Tax Numbers", "Company sales tax info like (TIN,CST)");
    chkCustomerSalesTaxYN = formatTick("chkCustomerSalesTaxYN", "Customer Sales Tax Numbers",
                                       "Customer sales tax info like (TIN,CST) number on invoice");
    chkCustomerOrderDetailsYN = formatTick("chkCustomerOrderDetailsYN", "Customer Order Details",
                                           "Customer order details like (order number, delivery mode)");
    chkTermsAndConditionsYN = formatTick("chkTermsAndConditionsYN", "Terms && Conditions", "Terms & conditions on invoice");
    chkTermsConditionsWordYN = formatTick("chkTermsConditionsWordYN", "Print the word \"Terms && Conditions\" ",
                                          "Print the heading word Terms & Conditions");
    chkAuthorisedDesignationYN = formatTick("chkAuthorisedDesignationYN", "Auth. Designation",
                                            "Autorised designation given on Company details to be print on invoice");
    chkAuthorisedPersonNameYN = formatTick("chkAuthorisedPersonNameYN", "Auth. Person's Name",
                                           "Autorised person name given on Company details to be print on invoice");
    chkReceiverSignatureYN = formatTick("chkReceiverSignatureYN", "Receiver's Siganture with Seal",
                                        "Receiver's Siganture with Seal to be print on invoice");

    fraFootNote = newFrame(main, "fraFootNote", QStringLiteral("Foot Note - Seasons Greetings Message"));
    txtFootNoteMessage = newBox(fraFootNote, "txtFootNoteMessage",
                                QStringLiteral("Foot Note Message in Bill like (Seasons Greeting Messae) on bottom of the Running Bill"));
    (new QVBoxLayout(fraFootNote))->addWidget(txtFootNoteMessage);

    fraTerms = newFrame(main, "fraTerms", QStringLiteral("Terms && Conditions"));
    txtTermsAndConditions = new QPlainTextEdit(fraTerms);
    txtTermsAndConditions->setObjectName(QStringLiteral("txtTermsAndConditions"));
    txtTermsAndConditions->setToolTip(QStringLiteral("Enter the maxium digit of 480 for Invoice Terms & Conditions"));
    (new QVBoxLayout(fraTerms))->addWidget(txtTermsAndConditions);

    fraCompanyAdd = newFrame(main, "fraCompanyAdd", QStringLiteral("Company Add Message "));
    chkCompanyAdd = newTick(fraCompanyAdd, "chkCompanyAdd", QStringLiteral("Devloped by Add"));
    txtCompanyAddMessage = newBox(fraCompanyAdd, "txtCompanyAddMessage");
    fraCompanyAdd->setVisible(false);

    buildColumnWidths();

    chkRegionalName = newTick(this, "chkRegionalName", QStringLiteral("Regional Font Name {In the place of product name}"));

    // Four columns, read from left to right as Enter moves: print type, look and page setup
    // under the pre-format switch; what an invoice prints and the foot note; the terms; the
    // column widths.
    auto* columns = new QHBoxLayout(main);
    auto* left = new QVBoxLayout;
    left->addWidget(chkPreformatBillYN);
    left->addWidget(fraPrintType);
    left->addWidget(fraPrefromated);
    left->addWidget(fraPageSetUp);
    left->addStretch();
    auto* middle = new QVBoxLayout;
    middle->addWidget(fraFormat);
    middle->addWidget(fraFootNote);
    middle->addStretch();
    columns->addLayout(left);
    columns->addLayout(middle);
    columns->addWidget(fraTerms);
    columns->addWidget(fraColumnSpace);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(main);
    auto* foot = new QHBoxLayout;
    foot->addWidget(chkRegionalName);
    foot->addWidget(buttonRow());
    layout->addLayout(foot);

    connect(chkPreformatBillYN, &QCheckBox::toggled, this, &frmSalesPrintControls::chkPreformatBillYN_Click);
    connect(chkInvoiceHeadingYN, &QCheckBox::toggled, this, &frmSalesPrintControls::chkInvoiceHeadingYN_Click);
    connect(chkTermsConditionsWordYN, &QCheckBox::toggled, this,
            &frmSalesPrintControls::chkTermsConditionsWordYN_Click);
    connect(btnDefault, &QPushButton::clicked, this, &frmSalesPrintControls::btnDefault_Click);

    // Bound in the order the row is loaded.
    bindTick(chkPreformatBillYN, "PreFormatBillYN");
    // An option is selected when its column is not 0 and cleared when it is; the bill entry
    // screen is only shown here, never saved.
    const auto option = [](QRadioButton* button) {
        return [button](const QVariant& v) {
            if (v.toInt() != 0) {
                button->setChecked(true);
                return;
            }
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        };
    };
    bind("BillEntryQuickMode", option(optBillEntry), [] { return QVariant(); });
    bind("InvoiceYN", option(optInvoiceEntry), [this] { return QVariant(optInvoiceEntry->isChecked() ? 1 : 0); });
    for (auto [box, column] : std::initializer_list<std::pair<QCheckBox*, const char*>>{
             {chkHeading, "Heading"},
             {chkHeadingOnInvoiceYN, "HeadingOnInvoiceYN"},
             {chkEstimation, "Estimation"},
             {chkPrintVerticalLinesYN, "PrintVerticalLinesYN"},
             {chkInvoicePrintCompressedYN, "InvoicePrintCompressedYN"},
             {chkFootNoteMessageYN, "FootNoteMessageYN"},
             {chkItemLineGapYN, "ItemLineGapYN"},
             {chkOutStandingOnBillYN, "OutStandingOnBillYN"},
         })
        bindTick(box, column);
    bindNumber(txtLinesBetweenBills, "LinesBetweenBills");
    bindNumber(txtInvoicePageLength, "InvoicePageLength");
    bindNumber(txtInvoiceEjectLength, "InvoiceEjectLength");
    bindText(txtTermsAndConditions, "TermsAndConditions", 468);
    bindTick(chkInvoiceHeadingYN, "InvoiceHeadingYN");
    bindText(txtInvoiceHeading, "InvoiceHeading", 50);
    for (auto [box, column] : std::initializer_list<std::pair<QCheckBox*, const char*>>{
             {chkCompanyMessageYN, "CompanyMessageYN"},
             {chkCompanySalesTaxYN, "CompanySalesTaxYN"},
             {chkCustomerSalesTaxYN, "CustomerSalesTaxYN"},
             {chkCustomerOrderDetailsYN, "CustomerOrderDetailsYN"},
             {chkTermsAndConditionsYN, "TermsAndConditionsYN"},
             {chkTermsConditionsWordYN, "TermsConditionsWordYN"},
             {chkAuthorisedDesignationYN, "AuthorisedDesignationYN"},
             {chkAuthorisedPersonNameYN, "AuthorisedPersonNameYN"},
             {chkReceiverSignatureYN, "ReceiverSignatureYN"},
         })
        bindTick(box, column);
    bindText(txtFootNoteMessage, "FootNoteMessage", 150);
    for (auto [box, width, tick, column] :
         std::initializer_list<std::tuple<QCheckBox*, QLineEdit*, const char*, const char*>>{
             {chkSpaceBetweenColumnsPrint, txtSpaceBetweenColumns, "SpaceBetweenColumnsPrint", "SpaceBetweenColumns"},
             {chkSerialNumberPrint, txtSlNoColWidth, "SerialNumberPrint", "SlNoColWidth"},
             {chkItemReferencePrint, txtItemRefColWidth, "ItemReferencePrint", "ItemRefColWidth"},
             {chkItemNamePrint, txtItemNameColWidth, "ItemNamePrint", "ItemNameColWidth"},
             {chkBatchNumberPrint, txtBatchNoColWidth, "BatchNumberPrint", "BatchNoColWidth"},
             {chkExpiryDatePrint, txtExpiryDateColWidth, "ExpiryDatePrint", "ExpiryDateColWidth"},
             {chkQuantityPrint, txtQuantityColWidth, "QuantityPrint", "QuantityColWidth"},
             {chkUOMPrint, txtUOM, "UOMPrint", "UOMColWidth"},
             {chkItemRatePrint, txtItemRateColWidth, "ItemRatePrint", "ItemRateColWidth"},
             {chkDiscountValuePrint, txtDiscountValueColWidth, "DiscountValuePrint", "DiscountValueColWidth"},
             {chkDiscountPercentPrint, txtDiscountPercentColWidth, "DiscountPercentPrint", "DiscountPercentColWidth"},
             {chkItemWiseTaxPercentPrint, txtItemWiseTaxPercentColWidth, "ItemWiseTaxPercentPrint",
              "ItemWiseTaxPercentColWidth"},
             {chkItemWiseTaxValuePrint, txtItemWiseTaxValueColWidth, "ItemWiseTaxValuePrint", "ItemWiseTaxValueColWidth"},
         }) {
        bindTick(box, tick);
        bindNumber(width, column);
    }
    bindTick(chkCompanyAdd, "SoftAddPrint");
    bindText(txtCompanyAddMessage, "SoftAddMessage", 50);
    bindTick(chkItemValuePrint, "ItemValuePrint");
    bindNumber(txtItemValueColWidth, "ItemValueColWidth");
    bindTick(chkLocationReferencePrint, "PrintLocationRefYN");
    bindNumber(txtLocationRefColWidth, "LocationRefColWidth");
    bindTick(chkRegionalName, "RegionalLanguagePrintYN");
    dropApostrophesEverywhere();
    Form_Load();
}

void frmSalesPrintControls::buildColumnWidths() {
    fraColumnSpace = newFrame(this, "fraColumnSpace", QStringLiteral("Column width for Bill / Invoice"));
    auto* grid = new QGridLayout(fraColumnSpace);
    const struct {
        QCheckBox** box;
        const char* boxName;
        const char* caption;
        const char* tip;
        QLineEdit** width;
        const char* widthName;
        const char* widthTip;
    } rows[] = {
        {&chkSpaceBetweenColumnsPrint, "chkSpaceBetweenColumnsPrint", "Space Between Column",
         "Column space between one to another", &txtSpaceBetweenColumns, "txtSpaceBetweenColumns", "Space Between two Columns"},
        {&chkSerialNumberPrint, "chkSerialNumberPrint", "Serial Number", "Serial number column required on print",
         &txtSlNoColWidth, "txtSlNoColWidth", "Width of Serial number"},
        {&chkItemReferencePrint, "chkItemReferencePrint", "Item ID", "Item ID column required on print",
         &txtItemRefColWidth, "txtItemRefColWidth", "Width of column Item Reference"},
        {&chkItemNamePrint, "chkItemNamePrint", "Product Name", "Product Name column required on print",
         &txtItemNameColWidth, "txtItemNameColWidth", "Width of Column Item Name"},
        {&chkBatchNumberPrint, "chkBatchNumberPrint", "Batch Number", "Batch number column required on print",
         &txtBatchNoColWidth, "txtBatchNoColWidth", "Width of column Batch Number"},
        {&chkExpiryDatePrint, "chkExpiryDatePrint", "Expiry Date", "Expiry date column required on print",
         &txtExpiryDateColWidth, "txtExpiryDateColWidth", "Width of column Expiry Date"},
        {&chkQuantityPrint, "chkQuantityPrint", "Quantity", "Quantity column required on print", &txtQuantityColWidth,
         "txtQuantityColWidth", "Width of column Quantity"},
        {&chkUOMPrint, "chkUOMPrint", "UOM", "Unit of Measurement column required on print", &txtUOM, "txtUOM",
         "Width of column UOM"},
        {&chkItemRatePrint, "chkItemRatePrint", "Rate", "Item Rate column required on print", &txtItemRateColWidth,
         "txtItemRateColWidth", "Width of Column Rate"},
        {&chkDiscountPercentPrint, "chkDiscountPercentPrint", "Discount Percent",
         "Item discount percentage column required on print", &txtDiscountPercentColWidth,
         "txtDiscountPercentColWidth", "Width of Column Discount Percentage"},
        {&chkDiscountValuePrint, "chkDiscountValuePrint", "Discount Value", "Item discount value column required on print",
         &txtDiscountValueColWidth, "txtDiscountValueColWidth", "Width of Column Discount Value"},
        {&chkItemWiseTaxPercentPrint, "chkItemWiseTaxPercentPrint", "Tax %",
         "If the tax type item wise, then tax% column required on print", &txtItemWiseTaxPercentColWidth,
         "txtItemWiseTaxPercentColWidth", ""},
        {&chkItemWiseTaxValuePrint, "chkItemWiseTaxValuePrint", "Tax Value",
         "If the tax type item wise, then value column required on print", &txtItemWiseTaxValueColWidth,
         "txtItemWiseTaxValueColWidth", ""},
        {&chkItemValuePrint, "chkItemValuePrint", "Item Value", "Item value column required on print",
         &txtItemValueColWidth, "txtItemValueColWidth", "Width of column Item Value"},
        {&chkLocationReferencePrint, "chkLocationReferencePrint", "Location Reference",
         "Item Location column required on print", &txtLocationRefColWidth, "txtLocationRefColWidth",
         "Width of column Location Reference"},
    };
    int r = 0;
    for (const auto& row : rows) {
        *row.box = newTick(fraColumnSpace, row.boxName, QString::fromUtf8(row.caption), QString::fromUtf8(row.tip));
        (*row.box)->setChecked(true);
        *row.width = newBox(fraColumnSpace, row.widthName, QString::fromUtf8(row.widthTip));
        grid->addWidget(*row.box, r, 0);
        grid->addWidget(*row.width, r++, 1);
    }
    // Product name and item value always print: shown, never changed here.
    chkItemNamePrint->setEnabled(false);
    chkItemValuePrint->setEnabled(false);
    btnDefault = new QPushButton(QStringLiteral("Load &Default"), fraColumnSpace);
    btnDefault->setObjectName(QStringLiteral("btnDefault"));
    btnDefault->setToolTip(QStringLiteral("This will load the default value of the columns & widths"));
    grid->addWidget(btnDefault, r, 0, 1, 2);
}

QList<QGroupBox*> frmSalesPrintControls::bodyFrames() const {
    return {fraPrintType, fraPrefromated, fraPageSetUp, fraTerms, fraFormat, fraFootNote, fraColumnSpace};
}

void frmSalesPrintControls::chkPreformatBillYN_Click() {
    for (QGroupBox* frame : bodyFrames())
        frame->setEnabled(!chkPreformatBillYN->isChecked());
}

void frmSalesPrintControls::chkInvoiceHeadingYN_Click() {
    txtInvoiceHeading->setEnabled(chkInvoiceHeadingYN->isChecked());
}

void frmSalesPrintControls::chkTermsConditionsWordYN_Click() {
    txtTermsAndConditions->setEnabled(chkTermsConditionsWordYN->isChecked());
}

void frmSalesPrintControls::afterLoad(bool found) {
    if (!found)
        return;
    fraPrintType->setEnabled(true);
    for (QCheckBox* box : {chkBatchNumberPrint, chkExpiryDatePrint}) {
        box->setEnabled(true);
        box->setChecked(true);
    }
}

void frmSalesPrintControls::btnDefault_Click() {
    quillora::guarded(formName(), QStringLiteral("btnDefault_Click"), [&] {
        if (quillora::ui::MsgBox(QStringLiteral("Are you sure to reset with Software's default setting"),
                                 quillora::ui::Buttons::YesNo, quillora::ui::Icon::None,
                                 QStringLiteral("Confirmation")) != quillora::ui::Answer::Yes)
            return;
        for (auto [box, width] : std::initializer_list<std::pair<QLineEdit*, int>>{
                 {txtSpaceBetweenColumns, 2}, {txtSlNoColWidth, 4},       {txtItemRefColWidth, 8},
                 {txtItemNameColWidth, 15},   {txtBatchNoColWidth, 12},   {txtExpiryDateColWidth, 10},
                 {txtQuantityColWidth, 10},   {txtUOM, 4},                {txtItemRateColWidth, 7},
                 {txtDiscountPercentColWidth, 5}, {txtDiscountValueColWidth, 9}, {txtItemValueColWidth, 11},
                 {txtLocationRefColWidth, 6}})
            box->setText(QString::number(width));
    });
}
