#include "core/frmListOfBills.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/StockLookups.h"
#include "core/TextReport.h"
#include "platform/print/Printer.h"
#include "platform/ui/Prompts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPrinter>
#include <QVBoxLayout>

namespace {

using quillora::formatNumber;
using quillora::leadingNumber;

const QString kListOfBillsForm = QStringLiteral("frmListOfBills");
const QString kListOfBillsMoney = QStringLiteral("0.00");

// The columns of the list and of its print: heading, list width in twips, print width, and whether
// it is an amount (right-aligned and totalled).
struct ListOfBillsColumn {
    const char* heading;
    int twips;
    int printWidth;
    bool amount;
};
constexpr ListOfBillsColumn kListOfBillsColumns[] = {{"Bill No", 1800, 14, false},
                                                     {"Bill Date", 1500, 10, false},
                                                     {"Bill Amount", 1900, 14, true},
                                                     {"Received", 1900, 14, true},
                                                     {"Balance", 1900, 14, true}};
constexpr int kListOfBillsPanels = 5;

QString listOfBillsCell(const quillora::ui::ListItem& item, int column) {
    return column == 0 ? item.Text() : item.SubItems(column);
}

} // namespace

frmListOfBills::frmListOfBills(QWidget* parent) : QDialog(parent) {
    setObjectName(kListOfBillsForm);
    setWindowTitle(QStringLiteral("List of Bill(s)"));
    lblParty = new QLabel(this);
    lblParty->setObjectName("lblParty");
    lvwBillDetails = new quillora::ui::ListView(this);
    lvwBillDetails->setObjectName("lvwBillDetails");
    for (const auto& c : kListOfBillsColumns)
        lvwBillDetails->addColumnHeader(QLatin1String(c.heading), c.twips, c.amount ? Qt::AlignRight : Qt::AlignLeft);
    btnPrint = new QPushButton(QStringLiteral("&Print"), this);
    btnPrint->setObjectName("btnPrint");
    btnPrint->setToolTip(QStringLiteral("Click here to Print"));
    cmdAccept = new QPushButton(QStringLiteral("&Accept"), this);
    cmdAccept->setObjectName("cmdAccept");
    cmdCancel = new QPushButton(QStringLiteral("&Close"), this);
    cmdCancel->setObjectName("cmdCancel");
    sbrTotal = new QStatusBar(this);
    sbrTotal->setObjectName("sbrTotal");
    sbrTotal->setSizeGripEnabled(false);
    for (int i = 0; i < kListOfBillsPanels; ++i) {
        auto* panel = new QLabel(i == 0 ? QStringLiteral("Total") : QString(), sbrTotal);
        panel->setAlignment(i >= 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
        panel->setFrameShape(QFrame::StyledPanel);
        sbrTotal->addWidget(panel, 1);
        m_panels << panel;
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnPrint, cmdAccept, cmdCancel})
        buttons->addWidget(b);
    auto* page = new QVBoxLayout(this);
    page->addWidget(lblParty);
    page->addWidget(lvwBillDetails, 1);
    page->addLayout(buttons);
    page->addWidget(sbrTotal);
    resize(720, 480);

    connect(btnPrint, &QPushButton::clicked, this, &frmListOfBills::btnPrint_Click);
    connect(cmdAccept, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    lvwBillDetails->installEventFilter(this);
}

bool frmListOfBills::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the list moves on to the buttons, as everywhere else; Escape closes the dialog.
    if (watched == lvwBillDetails && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QString frmListOfBills::Panel(int index) const {
    return index >= 1 && index <= m_panels.size() ? m_panels.at(index - 1)->text() : QString();
}

void frmListOfBills::Load_Bills(int acCode, const QString& partyName) {
    lblParty->setText(QStringLiteral("M/s. ") + partyName);
    lvwBillDetails->Clear();
    auto rs = modGenCoding::Customer_OutstandingBills(acCode);
    double amount = 0, received = 0, balance = 0;
    for (; !rs.eof(); rs.moveNext()) {
        auto* item = lvwBillDetails->addListItem(rs.getString("SalesNo"));
        item->setSubItems(1, rs.getDate("SalesDate").toString(QStringLiteral("dd/MM/yyyy")));
        item->setSubItems(2, formatNumber(rs.getDouble("NetAmount"), kListOfBillsMoney));
        item->setSubItems(3, formatNumber(rs.getDouble("ReceivedAmount"), kListOfBillsMoney));
        item->setSubItems(4, formatNumber(rs.getDouble("BalanceAmount"), kListOfBillsMoney));
        amount += rs.getDouble("NetAmount");
        received += rs.getDouble("ReceivedAmount");
        balance += rs.getDouble("BalanceAmount");
    }
    m_panels[1]->setText(QString::number(lvwBillDetails->count()) + QStringLiteral(" Bill(s)"));
    m_panels[2]->setText(formatNumber(amount, kListOfBillsMoney));
    m_panels[3]->setText(formatNumber(received, kListOfBillsMoney));
    m_panels[4]->setText(formatNumber(balance, kListOfBillsMoney));
    if (lvwBillDetails->count() > 0)
        lvwBillDetails->setSelectedItem(lvwBillDetails->ListItems(1));
}

void frmListOfBills::btnPrint_Click() {
    const bool printed = quillora::guarded(kListOfBillsForm, QStringLiteral("btnPrint_Click"), [&] {
        const auto settings = quillora::print::PrinterSettings::load();
        QPrinter printer(QPrinter::HighResolution);
        if (!settings.pdfFile.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(settings.pdfFile);
        } else if (!settings.queue.isEmpty()) {
            printer.setPrinterName(settings.queue);
        }
        QList<quillora::TextColumn> columns;
        for (const auto& c : kListOfBillsColumns)
            columns << quillora::TextColumn{QLatin1String(c.heading), c.printWidth, short(c.amount ? 2 : 0), c.amount};
        const auto target = quillora::reportTarget(printer);
        quillora::TextReport report(*target, {Public_Dec::gCoName, windowTitle(), lblParty->text()}, columns);
        for (int r = 1; r <= lvwBillDetails->count(); ++r) {
            QStringList cells;
            for (int c = 0; c < int(std::size(kListOfBillsColumns)); ++c)
                cells << listOfBillsCell(*lvwBillDetails->ListItems(r), c);
            report.addRow(cells);
        }
        report.finish(QStringLiteral("Total"));
        return true;
    }, false);
    if (!printed)
        quillora::ui::MsgBox(QStringLiteral("The bill list could not be printed."), quillora::ui::Buttons::OK,
                             quillora::ui::Icon::Critical, windowTitle());
}

namespace modGenCoding {

void Restore_OutStandingDetails(int acCode, int, int) {
    quillora::guarded(QStringLiteral("modGenCoding"), QStringLiteral("Restore_OutStandingDetails"), [&] {
        const auto account = Public_Dec::gADOConnection.query(
            QStringLiteral("SELECT AcName FROM ACCMASTER WHERE AcCode = ?"), {acCode});
        if (!account.RecordCount())
            return;
        frmListOfBills window(Public_Dec::gMainForm.data());
        window.Load_Bills(acCode, account.getString("AcName"));
        if (window.lvwBillDetails->count() == 0) {
            quillora::ui::MsgBox(QStringLiteral("No Pending Bill(s) for M/s. ") + account.getString("AcName"),
                                 quillora::ui::Buttons::OK, quillora::ui::Icon::Information, window.windowTitle());
            return;
        }
        window.cmdAccept->hide();
        window.lvwBillDetails->setFocus();
        quillora::ui::ShowModal(window);
    });
}

} // namespace modGenCoding
