// The print jobs: a document laid out page by page through its template, sent
// whole to the printer, the port or the preview file, or not at all.
#include "printing/PreFormatInternal.h"

#include "core/Formatting.h"
#include "platform/ui/Launcher.h"
#include "platform/ui/Prompts.h"
#include "shell/modMain.h"

#include <cmath>
#include <functional>

namespace modPreFormat {

using quillora::leadingNumber;
using quillora::db::DbError;
namespace ui = quillora::ui;

void Start_Job(const QString& docNo, const QString& docType, int finYearCode, int branchCode) {
    job = JobState{};
    job.mstrDocNo = docNo.trimmed();
    job.mstrDocType = docType;
    job.mlngFinYearCode = finYearCode ? finYearCode : Public_Dec::gFinYearCode;
    job.mlngBranchCode = branchCode ? branchCode : Public_Dec::gBranchCode;
    job.mlngTaxFinYearCode = job.mlngFinYearCode;
}

QString previewPath() { return modMain::programFolder() + QStringLiteral("/Print3.txt"); }

namespace {

int partyCode() {
    const QString& kind = job.mstrDocType;
    QString code;
    if (isSalesKind(kind))
        code = Get_Sales(QStringLiteral("Customer"));
    else if (kind == QLatin1String("SALESORDER"))
        code = Get_SalesOrder(QStringLiteral("Customer"));
    else if (kind == QLatin1String("QUOTATION"))
        code = Get_Quotation(QStringLiteral("Customer"));
    else if (kind == QLatin1String("DC"))
        code = Get_DC(QStringLiteral("Customer"));
    else if (kind == QLatin1String("PO"))
        code = Get_PO(QStringLiteral("Supplier"));
    else if (kind == QLatin1String("RECEIPT"))
        code = Get_Receipt(QStringLiteral("CrCode"));
    else if (kind == QLatin1String("PAYMENT"))
        code = Get_Payment(QStringLiteral("DrCode"));
    return int(leadingNumber(code));
}

using Section = std::function<void(const QString& column, bool values)>;

// Every page: the header, its body rows, on the last page the blank rows that
// bring the footer to its place on the stationery, then the footer (with the
// totals on the last page only).
void runPages(int formatNo, const Section& section) {
    int perPage = short(leadingNumber(templateColumn(formatNo, QStringLiteral("PBodyLines"))));
    const int rows = countBodyRows(job.mstrDocNo);
    if (perPage == 1)
        perPage = rows; // one body line a page: every row on one page
    if (perPage <= 0 && rows > 0)
        throw DbError(11, QStringLiteral("The template prints no body lines on a page"));
    const auto fill = [&](int missing) {
        if (missing <= 0)
            return;
        const QString blank = Get_EmptyLine(formatNo, QStringLiteral("PBodyText"));
        const int lines = missing * Get_BrCount(formatNo);
        for (int i = 0; i < lines; ++i)
            Print_PreFormatLine(blank, false, 0);
    };
    if (perPage < rows) {
        const int rest = rows % perPage;
        const int missing = rest > 0 ? perPage - rest : 0;
        const int pages = (rows + missing) / perPage;
        job.mintLastPageNo = short(pages);
        for (int page = 1; page <= pages; ++page) {
            job.mintPageNo = short(page);
            job.mintPageCount = short(pages);
            section(QStringLiteral("PHeaderText"), true);
            for (int k = 0; k < perPage && job.mintBodyRow < rows; ++k) {
                ++job.mintBodyRow;
                section(QStringLiteral("PBodyText"), true);
            }
            if (page == pages)
                fill(missing);
            section(QStringLiteral("PFooterText"), page == pages);
        }
        return;
    }
    job.mintPageNo = 1;
    job.mintPageCount = 1;
    section(QStringLiteral("PHeaderText"), true);
    for (int r = 1; r <= rows; ++r) {
        job.mintBodyRow = short(r);
        section(QStringLiteral("PBodyText"), true);
    }
    fill(perPage - rows);
    section(QStringLiteral("PFooterText"), true);
}

// Ends a job: the marks and rows of the document go with it.
void endJob() {
    job.rows = {};
    job.rowsLoaded = false;
    job.ItemAddMethod.clear();
    job.BrandCode.clear();
}

// Runs a job; a failure is logged and told to the operator, and nothing of it
// is sent.
bool runJob(const QString& procedure, const std::function<void()>& work) {
    bool done = false;
    try {
        work();
        done = true;
    } catch (const CodingError& e) {
        Public_Dec::Log_Error(kModule, procedure, 0, e.message.trimmed());
        ui::MsgBox(e.message, ui::Buttons::OK, e.information ? ui::Icon::Information : ui::Icon::None);
    } catch (const std::exception& e) {
        Public_Dec::Log_Error(kModule, procedure, e);
        const auto* failure = dynamic_cast<const DbError*>(&e);
        ui::MsgBox(QStringLiteral("The document was not printed: ") +
                       (failure ? failure->description() : QString::fromStdString(e.what())),
                   ui::Buttons::OK, ui::Icon::Exclamation);
    }
    endJob();
    return done;
}

void requireTemplate(int formatNo) {
    if (!templateExists(formatNo))
        throw DbError(5, QStringLiteral("There is no print template numbered ") + QString::number(formatNo));
}

QString fontName(int formatNo) {
    const QString name = templateColumn(formatNo, QStringLiteral("FontName")).trimmed();
    return name.isEmpty() ? QStringLiteral("Courier New") : name;
}

// Sends what the job collected to the printer or the port of the settings.
void send(const QString& font, int size) {
    const auto settings = quillora::print::PrinterSettings::load();
    if (job.sink == JobState::Sink::Port) {
        job.mstrOutputFile = settings.port;
        quillora::print::writeToPort(settings, job.output);
    } else {
        job.mstrOutputFile = settings.pdfFile.isEmpty() ? settings.queue : settings.pdfFile;
        quillora::print::printLines(settings, font, size, job.printed);
    }
}

void showPreview() {
    quillora::print::writeFile(previewPath(), job.output);
    job.mstrOutputFile = previewPath();
    if (!ui::ShowTextFile(previewPath()))
        throw DbError(53, QStringLiteral("The text viewer could not be started for ") + previewPath());
}

} // namespace

bool Make_PrintPreFormat(const QString& docNo, int formatNo, const QString& docType, short& fontSize,
                         bool /*printFlag: not used*/, int finYearCode, int branchCode) {
    return runJob(QStringLiteral("Make_PrintPreFormat"), [&] {
        requireTemplate(formatNo);
        Start_Job(docNo, docType, finYearCode, branchCode);
        job.sink = Public_Dec::gDMPYN ? JobState::Sink::Port : JobState::Sink::Printer;
        fontSize = short(std::nearbyint(leadingNumber(templateColumn(formatNo, QStringLiteral("FontSize")))));
        if (!Public_Dec::gDMPYN && fontSize <= 6)
            fontSize = 10;
        job.mlngPartyCode = partyCode();
        runPages(formatNo, [&](const QString& column, bool values) { Print_Page(formatNo, column, values, fontSize); });
        send(fontName(formatNo), fontSize > 0 ? fontSize : 8);
    });
}

bool Make_PreviewPreFormat(const QString& docNo, int finYearCode, int formatNo, const QString& docType,
                           short /*fontSize: not used*/, int branchCode) {
    return runJob(QStringLiteral("Make_PreviewPreFormat"), [&] {
        requireTemplate(formatNo);
        Start_Job(docNo, docType, finYearCode, branchCode);
        job.sink = JobState::Sink::Preview;
        job.mlngPartyCode = partyCode();
        runPages(formatNo, [&](const QString& column, bool values) { Print_Page_Dup(formatNo, column, values); });
        showPreview();
    });
}

bool Priview_Page(int formatNo) {
    if (!templateExists(formatNo))
        return false;
    return runJob(QStringLiteral("Priview_Page"), [&] {
        Start_Job({}, {});
        job.sink = JobState::Sink::Preview;
        drawDesign(formatNo, true);
        showPreview();
    });
}

bool Print_Priview_Page(int formatNo) {
    if (!templateExists(formatNo))
        return false;
    return runJob(QStringLiteral("Print_Priview_Page"), [&] {
        Start_Job({}, {});
        job.sink = Public_Dec::gDMPYN ? JobState::Sink::Port : JobState::Sink::Printer;
        const int size = int(leadingNumber(templateColumn(formatNo, QStringLiteral("FontSize"))));
        job.mintFontSize = short(size > 0 ? size : 10);
        drawDesign(formatNo, false);
        send(fontName(formatNo), job.mintFontSize);
    });
}

} // namespace modPreFormat
