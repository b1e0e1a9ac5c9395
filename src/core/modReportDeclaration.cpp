#include "core/modReportDeclaration.h"

#include "core/Handler.h"
#include "platform/print/Printer.h"
#include "platform/ui/Prompts.h"

#include <QPrintPreviewWidget>
#include <QPrinter>

namespace modReportDeclaration {

void Get_ReportConnectionString() {
    quillora::guarded(QStringLiteral(""), QStringLiteral("Get_ReportConnectionString"), [] {
        if (!gReport)
            throw quillora::db::DbError(91, QStringLiteral("Object variable not set"));
        gReport->setConnection(&Public_Dec::gADOConnection);
    });
}

bool PrintReport(bool direct) {
    return quillora::guarded(QStringLiteral("modReportDeclaration"), QStringLiteral("PrintReport"), [&] {
        if (!gReport)
            return false;
        if (direct) {
            // The printer of the settings, or its PDF file.
            const auto settings = quillora::print::PrinterSettings::load();
            if (!settings.pdfFile.isEmpty()) {
                gReport->savePdf(settings.pdfFile);
                return true;
            }
            QPrinter printer;
            if (!settings.queue.isEmpty())
                printer.setPrinterName(settings.queue);
            printer.setCopyCount(1);
            gReport->print(printer);
            return true;
        }
        frmReportViewer viewer(Public_Dec::gMainForm.data());
        quillora::ui::ShowModal(viewer);
        return true;
    }, false);
}

} // namespace modReportDeclaration

frmReportViewer::frmReportViewer(QWidget* parent) : QPrintPreviewDialog(parent) {
    setObjectName(QStringLiteral("frmReportViewer"));
    setWindowTitle(QStringLiteral("Report Viewer"));
    connect(this, &QPrintPreviewDialog::paintRequested, this, &frmReportViewer::paintRequested_);
    Form_Load();
}

void frmReportViewer::Form_Load() {
    m_report = modReportDeclaration::gReport;
    if (auto* preview = findChild<QPrintPreviewWidget*>()) {
        preview->setZoomMode(QPrintPreviewWidget::CustomZoom);
        preview->setZoomFactor(1.0);
        preview->updatePreview();
    }
}

void frmReportViewer::paintRequested_(QPrinter* printer) {
    quillora::guarded(QStringLiteral("frmReportViewer"), QStringLiteral("paintRequested"), [&] {
        if (m_report)
            m_report->print(*printer);
    });
}
