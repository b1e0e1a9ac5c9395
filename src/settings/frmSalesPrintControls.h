#pragma once
// How sales bills and invoices print: print type, pre-formatted bills, headings and words on
// the bill, the bill printer's page setup, foot note and terms, company and customer details,
// and which item columns print at what width.
#include "settings/SettingsWindow.h"

#include <QList>

class frmSalesPrintControls : public quillora::settings::SettingsWindow {
    Q_OBJECT
public:
    explicit frmSalesPrintControls(QWidget* parent = nullptr);

    QCheckBox* chkPreformatBillYN;
    QGroupBox *fraPrintType, *fraPrefromated, *fraPageSetUp, *fraFormat, *fraFootNote, *fraTerms, *fraCompanyAdd,
        *fraColumnSpace;
    QRadioButton *optBillEntry, *optInvoiceEntry;
    QCheckBox *chkHeading, *chkHeadingOnInvoiceYN, *chkEstimation, *chkPrintVerticalLinesYN,
        *chkInvoicePrintCompressedYN, *chkFootNoteMessageYN, *chkItemLineGapYN, *chkOutStandingOnBillYN;
    QLineEdit *txtLinesBetweenBills, *txtInvoicePageLength, *txtInvoiceEjectLength;
    QPlainTextEdit* txtTermsAndConditions;
    QCheckBox* chkInvoiceHeadingYN;
    QLineEdit* txtInvoiceHeading;
    QCheckBox *chkCompanyMessageYN, *chkCompanySalesTaxYN, *chkCustomerSalesTaxYN, *chkCustomerOrderDetailsYN,
        *chkTermsAndConditionsYN, *chkTermsConditionsWordYN, *chkAuthorisedDesignationYN,
        *chkAuthorisedPersonNameYN, *chkReceiverSignatureYN;
    QLineEdit* txtFootNoteMessage;
    QCheckBox *chkSpaceBetweenColumnsPrint, *chkSerialNumberPrint, *chkItemReferencePrint, *chkItemNamePrint,
        *chkBatchNumberPrint, *chkExpiryDatePrint, *chkQuantityPrint, *chkUOMPrint, *chkItemRatePrint,
        *chkDiscountValuePrint, *chkDiscountPercentPrint, *chkItemWiseTaxPercentPrint, *chkItemWiseTaxValuePrint,
        *chkItemValuePrint, *chkLocationReferencePrint;
    QLineEdit *txtSpaceBetweenColumns, *txtSlNoColWidth, *txtItemRefColWidth, *txtItemNameColWidth,
        *txtBatchNoColWidth, *txtExpiryDateColWidth, *txtQuantityColWidth, *txtUOM, *txtItemRateColWidth,
        *txtDiscountValueColWidth, *txtDiscountPercentColWidth, *txtItemWiseTaxPercentColWidth,
        *txtItemWiseTaxValueColWidth, *txtItemValueColWidth, *txtLocationRefColWidth;
    QCheckBox* chkCompanyAdd;
    QLineEdit* txtCompanyAddMessage;
    QCheckBox* chkRegionalName;
    QPushButton* btnDefault;

    void btnDefault_Click();
    void chkPreformatBillYN_Click();
    void chkInvoiceHeadingYN_Click();
    void chkTermsConditionsWordYN_Click();

protected:
    void afterLoad(bool found) override;

private:
    void buildColumnWidths();
    QList<QGroupBox*> bodyFrames() const;
};
