#pragma once
// How printed reports look: date, page number, headings, company details, double column,
// page and eject length, column space, and the reminder letter's text.
#include "settings/SettingsWindow.h"

class frmReportPrintControls : public quillora::settings::SettingsWindow {
    Q_OBJECT
public:
    explicit frmReportPrintControls(QWidget* parent = nullptr);

    QCheckBox* chkDateYN;
    QCheckBox* chkPageNumberYN;
    QCheckBox* chkDoubleColumnPrint;
    QCheckBox* chkPrintCompanyDetailsYN;
    QCheckBox* chkReportHeadingYN;
    QLineEdit* txtPageLength;
    QLineEdit* txtEjectLength;
    QLineEdit* txtColumnSpace;
    QPlainTextEdit* txtReminderLetterText;
};
