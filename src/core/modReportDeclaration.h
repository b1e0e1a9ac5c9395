#pragma once
// The report being printed and the window that previews it.
#include "platform/report/Report.h"

#include <QPrintPreviewDialog>
#include <memory>

namespace modReportDeclaration {

// The layout a document's print procedure prepares before it prints or previews it.
inline std::shared_ptr<quillora::report::Report> gReport;

// Points every query of gReport (its sub-reports included) at the program's own connection,
// so that a change of the connection settings applies at the next print.
void Get_ReportConnectionString();

// Prints gReport on the printer of the settings (or into its PDF file) without a dialog
// (direct), or previews it in the report viewer. False when there is nothing to print or it
// failed (logged).
bool PrintReport(bool direct);

} // namespace modReportDeclaration

// The print preview of gReport, at 100 per cent; printing from it prints the report.
class frmReportViewer : public QPrintPreviewDialog {
    Q_OBJECT
public:
    explicit frmReportViewer(QWidget* parent = nullptr);

    // Takes the current report (a second print shows the second document).
    void Form_Load();
    void paintRequested_(QPrinter* printer);

    std::shared_ptr<quillora::report::Report> report() const { return m_report; }

private:
    std::shared_ptr<quillora::report::Report> m_report;
};
