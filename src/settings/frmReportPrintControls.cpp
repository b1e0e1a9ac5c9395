#include "settings/frmReportPrintControls.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

frmReportPrintControls::frmReportPrintControls(QWidget* parent)
    : SettingsWindow(QStringLiteral("frmReportPrintControls"), QStringLiteral("Report Print Settings"), parent) {
    auto* frame = newFrame(this, "fraReportControls", QStringLiteral("Report Controls"));
    auto* form = new QFormLayout(frame);
    chkDateYN = newTick(frame, "chkDateYN", QStringLiteral("Print Date on Report"),
                        QStringLiteral("Current date will be print on report"));
    chkPageNumberYN = newTick(frame, "chkPageNumberYN", QStringLiteral("Print Page Number on Report"),
                              QStringLiteral("Page number will be print on report"));
    chkDoubleColumnPrint = newTick(frame, "chkDoubleColumnPrint", QStringLiteral("Dou&ble Column Report Print Option Required"),
                                   QStringLiteral("Some report will be print a single page with double column"));
    chkPrintCompanyDetailsYN = newTick(frame, "chkPrintCompanyDetailsYN", QStringLiteral("Print Company Details on Report Print"),
                                       QStringLiteral("Company name & address will be print on report"));
    chkReportHeadingYN = newTick(frame, "chkReportHeadingYN", QStringLiteral("Print Report Heading - (Individual Report Title)"),
                                 QStringLiteral("Corresponding report heading with criteria will be print on report"));
    txtPageLength = newBox(frame, "txtPageLength", QStringLiteral("Page Length"));
    txtEjectLength = newBox(frame, "txtEjectLength", QStringLiteral("Eject Length"));
    txtColumnSpace = newBox(frame, "txtColumnSpace",
                            QStringLiteral("Space between pages, when two pages printed in one face of paper"));
    txtReminderLetterText = new QPlainTextEdit(frame);
    txtReminderLetterText->setObjectName(QStringLiteral("txtReminderLetterText"));
    for (QCheckBox* box : {chkDateYN, chkPageNumberYN, chkDoubleColumnPrint, chkPrintCompanyDetailsYN, chkReportHeadingYN})
        form->addRow(box);
    form->addRow(QStringLiteral("Page Length - (Single Page)"), txtPageLength);
    form->addRow(QStringLiteral("Eject Length (One Page to Another Page Gap)"), txtEjectLength);
    form->addRow(QStringLiteral("Double Side Column Print Space between Columns"), txtColumnSpace);
    form->addRow(new QLabel(QStringLiteral("Reminder Letter Contents"), frame));
    form->addRow(txtReminderLetterText);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(buttonRow());

    bindTick(chkDateYN, "DateYN");
    bindTick(chkPageNumberYN, "PageNumberYN");
    bindTick(chkDoubleColumnPrint, "DoubleColumnPrint");
    bindTick(chkPrintCompanyDetailsYN, "PrintCompanyDetailsYN");
    bindTick(chkReportHeadingYN, "ReportHeadingYN");
    bindNumber(txtPageLength, "PageLength");
    bindNumber(txtEjectLength, "EjectLength");
    bindNumber(txtColumnSpace, "ColumnSpace");
    bindText(txtReminderLetterText, "ReminderLetterText", 500);
    dropApostrophes(txtReminderLetterText);
    Form_Load();
}
