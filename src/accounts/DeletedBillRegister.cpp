#include "accounts/DeletedBillRegister.h"

#include "core/GridExport.h"
#include "core/Handler.h"
#include "core/MainProgress.h"
#include "core/Public_Dec.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/Prompts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace quillora::accounts {

using namespace Public_Dec;
using ui::Answer;
using ui::Buttons;
using ui::Icon;
using ui::MsgBox;

namespace {

const QColor kMarked(255, 255, 192);
const QColor kUnmarked(192, 192, 192);
const QColor kAmountLine(218, 244, 245);
const QString kDay = QStringLiteral("dd/MM/yyyy");

QString dayText(const QDate& date) { return date.isValid() ? date.toString(kDay) : QString(); }
QString registerAmount(double value) { return QString::number(value, 'f', 2); }
const QString kTotalCaption = QStringLiteral("       Total ===>");

} // namespace

DeletedBillRegister::DeletedBillRegister(const DeletedBillKind& kind, QWidget* parent) : QWidget(parent), m_kind(kind) {
    setObjectName(QLatin1String(kind.formName));
    setWindowTitle(QLatin1String(kind.caption));
    fraDetails = new QGroupBox(this);
    fraDetails->setObjectName("fraDetails");
    dtpFrom = new QDateEdit(fraDetails);
    dtpTo = new QDateEdit(fraDetails);
    chkAbstract = new QCheckBox(QLatin1String(kind.abstractCaption), fraDetails);
    btnProcess = new QPushButton(QLatin1String(kind.processCaption), fraDetails);
    btnExport = new QPushButton(QStringLiteral("&Export"), fraDetails);
    btnCancel = new QPushButton(QStringLiteral("&Close"), fraDetails);
    grid = new ui::FlexGrid(this);
    const std::pair<QWidget*, const char*> names[] = {{dtpFrom, "dtpFrom"},         {dtpTo, "dtpTo"},
                                                      {chkAbstract, "chkAbstract"}, {btnProcess, "btnProcess"},
                                                      {btnExport, "btnExport"},     {btnCancel, "btnCancel"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(QLatin1String(name));
    dtpFrom->setToolTip(QStringLiteral("Date (From)"));
    dtpTo->setToolTip(QStringLiteral("Date (To)"));
    chkAbstract->setToolTip(QLatin1String(kind.abstractTip));
    btnProcess->setToolTip(QStringLiteral("Click here to Process"));
    btnExport->setToolTip(QStringLiteral("Click here to Export"));
    btnCancel->setToolTip(QStringLiteral("Click here to Close this window"));
    grid->setToolTip(QStringLiteral("List"));
    for (QDateEdit* date : {dtpFrom, dtpTo}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(kDay);
    }
    chkAbstract->setChecked(true);
    mnuPopup = new QMenu(QStringLiteral("Popup"), this);
    mnuPurge = mnuPopup->addAction(QStringLiteral("&Purge"));
    mnuPurge->setObjectName("mnuPurge");

    auto* row = new QHBoxLayout(fraDetails);
    row->addWidget(new QLabel(QStringLiteral("From"), fraDetails));
    row->addWidget(dtpFrom);
    row->addWidget(new QLabel(QStringLiteral("To"), fraDetails));
    row->addWidget(dtpTo);
    row->addWidget(chkAbstract);
    row->addStretch();
    row->addWidget(btnProcess);
    row->addWidget(btnExport);
    row->addWidget(btnCancel);
    auto* page = new QVBoxLayout(this);
    page->addWidget(fraDetails);
    page->addWidget(grid, 1);
    if (kind.totalsBar) {
        sbarTotal = new QStatusBar(this);
        sbarTotal->setObjectName("sbarTotal");
        sbarTotal->setSizeGripEnabled(false);
        page->addWidget(sbarTotal);
    }

    connect(btnProcess, &QPushButton::clicked, this, &DeletedBillRegister::btnProcess_Click);
    connect(btnExport, &QPushButton::clicked, this, &DeletedBillRegister::btnExport_Click);
    connect(btnCancel, &QPushButton::clicked, this, &DeletedBillRegister::btnCancel_Click);
    connect(chkAbstract, &QCheckBox::clicked, this, &DeletedBillRegister::chkAbstract_Click);
    connect(grid, &QTableWidget::cellClicked, this, &DeletedBillRegister::grid_Click);
    connect(mnuPurge, &QAction::triggered, this, &DeletedBillRegister::mnuPurge_Click);
    for (QWidget* w : {static_cast<QWidget*>(dtpFrom), static_cast<QWidget*>(dtpTo), static_cast<QWidget*>(chkAbstract),
                       static_cast<QWidget*>(grid)})
        w->installEventFilter(this);
    grid->viewport()->installEventFilter(this);
    ui::EnterAsTab::install(this);
    Form_Load();
}

void DeletedBillRegister::Form_Load() {
    User_Action(gUserCode, formName(), QString(), gBranchCode, gFinYearCode, 1);
    const QDate first(gWorkingDate.year(), gWorkingDate.month(), 1);
    dtpFrom->setDate(first);
    dtpTo->setDate(first.addMonths(1).addDays(-1));
    alignAbstract(true);
}

bool DeletedBillRegister::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->text() == QLatin1String("'"))
            return true; // an apostrophe is never typed here
        if (QList<int>{Qt::Key_F2, Qt::Key_F4, Qt::Key_F5, Qt::Key_Escape}.contains(key->key())) {
            Form_KeyDown(key->key());
            return true;
        }
    }
    if (watched == grid->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex at = grid->indexAt(mouse->position().toPoint());
        if (at.isValid())
            grid->setCurrentCell(at.row(), 0);
        grid_MouseDown(mouse->button(), mouse->globalPosition().toPoint());
    }
    return QWidget::eventFilter(watched, event);
}

void DeletedBillRegister::keyPressEvent(QKeyEvent* event) {
    Form_KeyDown(event->key());
    QWidget::keyPressEvent(event);
}

void DeletedBillRegister::Form_KeyDown(int key) {
    switch (key) {
    case Qt::Key_F2: (dtpFrom->hasFocus() ? dtpTo : dtpFrom)->setFocus(); break;
    case Qt::Key_F4: Terminate(false, this); break;
    case Qt::Key_F5: btnProcess_Click(); break;
    case Qt::Key_Escape: Terminate(true, this); break;
    default: break;
    }
}

void DeletedBillRegister::btnCancel_Click() { Terminate(true, this); }

void DeletedBillRegister::chkAbstract_Click() {
    if (chkAbstract->isChecked())
        alignAbstract(false);
    else
        alignDetail();
}

void DeletedBillRegister::alignAbstract(bool reset) {
    if (reset) {
        grid->Clear();
        grid->setRows(2);
        grid->setCols(10);
        setTotalPanels({{kTotalCaption, 6200}, {registerAmount(0), 1500}, {QStringLiteral(" "), 5500}});
    }
    static const int right[] = {1, 6, 7, 8};
    for (int c = 0; c < 10; ++c) {
        grid->setTextMatrix(0, c, QLatin1String(m_kind.abstractHeadings[c]));
        grid->setColWidth(c, m_kind.abstractWidths[c]);
        grid->setColAlignment(
            c, (std::find(std::begin(right), std::end(right), c) != std::end(right) ? Qt::AlignRight : Qt::AlignLeft) |
                   Qt::AlignVCenter);
    }
}

void DeletedBillRegister::alignDetail() {
    grid->Clear();
    grid->setRows(2);
    grid->setCols(16);
    static const int right[] = {1, 2, 9, 10, 11, 12, 13, 14};
    for (int c = 0; c < 16; ++c) {
        grid->setTextMatrix(0, c, QLatin1String(m_kind.detailHeadings[c]));
        grid->setColWidth(c, m_kind.detailWidths[c]);
        grid->setColAlignment(
            c, (std::find(std::begin(right), std::end(right), c) != std::end(right) ? Qt::AlignRight : Qt::AlignLeft) |
                   Qt::AlignVCenter);
    }
    setTotalPanels({{kTotalCaption, 7650}, {registerAmount(0), 800}, {QString(), 2000}, {registerAmount(0), 1000}});
}

void DeletedBillRegister::setTotalPanels(const QList<std::pair<QString, int>>& panels) {
    if (!sbarTotal)
        return;
    for (QLabel* old : sbarTotal->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        sbarTotal->removeWidget(old);
        delete old;
    }
    for (int i = 0; i < panels.size(); ++i) {
        auto* panel = new QLabel(panels[i].first, sbarTotal);
        panel->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        panel->setFixedWidth(panels[i].second / 15);
        if (i > 0)
            panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sbarTotal->addWidget(panel);
    }
}

void DeletedBillRegister::setTotal(int panel, double value) {
    if (sbarTotal)
        if (auto* label = sbarTotal->findChild<QLabel*>(QStringLiteral("Panel%1").arg(panel)))
            label->setText(registerAmount(value));
}

QString DeletedBillRegister::statement(bool detail) const {
    const DeletedBillKind& k = m_kind;
    QString sql = QStringLiteral("SELECT H.%1 AS BillNo, H.%2 AS BillDate, H.NetAmount, "
                                 "H.DeletedDate, H.DeletedTime,"
                                 " P.%3 AS PartyCode, P.%4 AS PartyRef, P.%5 AS PartyName, U.UserName")
                      .arg(k.numberColumn, k.dateColumn, k.partyCode, k.partyRef, k.partyName);
    if (detail)
        sql += QStringLiteral(", L.ItemCode, I.ItemRefNo, I.ItemName, "
                              "L.ItemQuantity, L.ItemRate, L.ItemValue");
    sql += QStringLiteral(" FROM %1 H JOIN %2 P ON P.%3 = H.%4 LEFT JOIN "
                          "USERMASTER U ON U.UserCode = H.DeletedUser")
               .arg(k.headerTable, k.partyTable, k.partyCode, k.partyColumn);
    const QString sameBill = QStringLiteral("L.%1 = H.%1 AND L.%2 = H.%2 AND L.FinYearCode = H.FinYearCode AND "
                                            "L.BranchCode = H.BranchCode")
                                 .arg(k.numberColumn, k.dateColumn);
    if (detail)
        sql += QStringLiteral(" JOIN %1 L ON %2 JOIN ITEM I ON I.ItemCode = L.ItemCode").arg(k.linesTable, sameBill);
    sql += QStringLiteral(" WHERE H.DeletedDate BETWEEN ? AND ? AND "
                          "H.FinYearCode = ? AND H.BranchCode = ?");
    if (!detail)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 L WHERE %2)").arg(k.linesTable, sameBill);
    sql += QStringLiteral(" ORDER BY H.%1, H.%2").arg(k.numberColumn, k.dateColumn);
    if (detail)
        sql += QStringLiteral(", L.SerialNo");
    return sql;
}

void DeletedBillRegister::btnProcess_Click() {
    if (!Get_UserRights(formName(), 5)) {
        MsgBox(RightDeniedMessage(5), Buttons::OK, Icon::Critical, windowTitle());
        return;
    }
    if (chkAbstract->isChecked())
        listAbstract();
    else
        listDetail();
    User_Action(gUserCode, formName(), gNextNumber, gBranchCode, gFinYearCode, 5);
}

void DeletedBillRegister::listAbstract() {
    alignAbstract(true);
    quillora::guarded(formName(), QStringLiteral("AbstractDeleted"), [&] {
        auto rs = gADOConnection.query(statement(false), {dtpFrom->date(), dtpTo->date(), gFinYearCode, gBranchCode});
        MainProgress progress(rs.RecordCount());
        double amount = 0;
        for (int r = 1; !rs.eof(); rs.moveNext(), ++r, progress.step()) {
            if (r >= grid->Rows())
                grid->setRows(r + 1);
            const QStringList cells{QString::number(r),
                                    rs.getString("BillNo"),
                                    dayText(rs.getDate("BillDate")),
                                    rs.getString("PartyCode"),
                                    rs.getString("PartyRef"),
                                    rs.getString("PartyName"),
                                    registerAmount(rs.getDouble("NetAmount")),
                                    dayText(rs.getDate("DeletedDate")),
                                    rs.getString("DeletedTime"),
                                    rs.getString("UserName")};
            for (int c = 0; c < cells.size(); ++c)
                grid->setTextMatrix(r, c, cells[c]);
            amount += rs.getDouble("NetAmount");
        }
        setTotal(2, amount);
    });
}

void DeletedBillRegister::listDetail() {
    alignDetail();
    quillora::guarded(formName(), QStringLiteral("DetailDeleted"), [&] {
        auto rs = gADOConnection.query(statement(true), {dtpFrom->date(), dtpTo->date(), gFinYearCode, gBranchCode});
        MainProgress progress(rs.RecordCount());
        int serial = 1, lines = 0, line = 0, r = 1;
        double quantity = 0, amount = 0;
        QString previous;
        const auto billColumns = [&](int at) {
            amount += rs.getDouble("NetAmount");
            grid->setTextMatrix(at, 12, registerAmount(rs.getDouble("NetAmount")));
            grid->setTextMatrix(at, 13, dayText(rs.getDate("DeletedDate")));
            grid->setTextMatrix(at, 14, rs.getString("DeletedTime"));
            grid->setTextMatrix(at, 15, rs.getString("UserName"));
        };
        for (; !rs.eof(); rs.moveNext(), progress.step()) {
            if (r >= grid->Rows())
                grid->setRows(r + 1);
            const QString bill = rs.getString("BillNo") + QLatin1Char('|') + dayText(rs.getDate("BillDate"));
            if (bill != previous) {
                lines = detailsCount(rs.getString("BillNo"), rs.getDate("BillDate"));
                line = 1;
            } else {
                ++line;
            }
            previous = bill;
            const QStringList cells{
                QString::number(serial),      rs.getString("BillNo"),           dayText(rs.getDate("BillDate")),
                rs.getString("PartyCode"),    rs.getString("PartyRef"),         rs.getString("PartyName"),
                rs.getString("ItemCode"),     rs.getString("ItemRefNo"),        rs.getString("ItemName"),
                rs.getString("ItemQuantity"), registerAmount(rs.getDouble("ItemRate")), registerAmount(rs.getDouble("ItemValue"))};
            for (int c = 0; c < cells.size(); ++c)
                grid->setTextMatrix(r, c, cells[c]);
            quantity += rs.getDouble("ItemQuantity");
            if (lines == 1) {
                billColumns(r);
                ++serial;
            } else if (line == lines) {
                ++r;
                grid->setRows(r + 1);
                grid->setTextMatrix(r, 5, QLatin1String(m_kind.amountLine));
                billColumns(r);
                for (int c = 1; c < 16; ++c) {
                    grid->setRow(r);
                    grid->setCol(c);
                    grid->setCellBackColor(kAmountLine);
                }
                ++serial;
            }
            ++r;
        }
        setTotal(2, quantity);
        setTotal(4, amount);
        grid->MergeEqualCells(0, 5); // a bill's serial, number, date and party show once
    });
}

int DeletedBillRegister::detailsCount(const QString& number, const QDate& date) {
    return quillora::guarded(formName(), QStringLiteral("Details_Count"), [&] {
        return gADOConnection
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? AND %3 = ? "
                                   "AND FinYearCode = ? AND BranchCode = ?")
                        .arg(m_kind.linesTable, m_kind.numberColumn, m_kind.dateColumn),
                    {number, date, gFinYearCode, gBranchCode})
            .toInt();
    });
}

bool DeletedBillRegister::isMarked(int row) const {
    const auto* cell = grid->item(row - grid->FixedRows(), 0);
    return cell && cell->background().color() == kMarked;
}

void DeletedBillRegister::SetColor(int row) {
    const bool marked = isMarked(row);
    grid->setRow(row);
    grid->setCol(0);
    grid->setCellBackColor(marked ? kUnmarked : kMarked);
}

void DeletedBillRegister::grid_Click() {
    const int row = grid->Row();
    if (row >= 1 && !grid->TextMatrix(row, 1).isEmpty())
        SetColor(row);
}

void DeletedBillRegister::grid_MouseDown(Qt::MouseButton button, const QPoint& at) {
    if (button == Qt::RightButton && grid->Row() >= 1 && isMarked(grid->Row()) && gUserType == 1)
        mnuPopup->popup(at);
}

void DeletedBillRegister::mnuPurge_Click() {
    if (!Process())
        return;
    MsgBox(QLatin1String(m_kind.removedMessage), Buttons::OK, Icon::Information, windowTitle());
    btnProcess_Click();
}

bool DeletedBillRegister::Process() {
    if (!Get_UserRights(formName(), 4)) {
        MsgBox(RightDeniedMessage(4), Buttons::OK, Icon::Critical, windowTitle());
        return false;
    }
    if (MsgBox(QStringLiteral("Are U Sure To ") + QStringLiteral("Remove") + QStringLiteral(" The Selected Bills !!"),
               Buttons::YesNo, Icon::Question, windowTitle()) != Answer::Yes)
        return false;
    QList<std::pair<QString, QDate>> bills;
    for (int r = 1; r < grid->Rows(); ++r) {
        if (!isMarked(r))
            continue;
        const std::pair bill{grid->TextMatrix(r, 1), QDate::fromString(grid->TextMatrix(r, 2), kDay)};
        if (!bills.contains(bill))
            bills << bill;
    }
    if (bills.isEmpty())
        return false;
    QStringList numbers;
    try {
        db::Transaction tx(gADOConnection);
        for (const auto& [number, date] : bills) {
            PurgeProcess(number, date);
            numbers << number;
        }
        tx.commit();
    } catch (const std::exception& e) {
        Log_Error(formName(), QStringLiteral("Process"), e);
        MsgBox(QStringLiteral("The selected bills could not be removed; nothing was removed."), Buttons::OK,
               Icon::Exclamation, windowTitle());
        return false;
    }
    User_Action(gUserCode, formName(), numbers.join(QStringLiteral(", ")), gBranchCode, gFinYearCode, 4);
    return true;
}

void DeletedBillRegister::PurgeProcess(const QString& number, const QDate& date) {
    const db::Params key{number, date, gFinYearCode, gBranchCode};
    for (const char* table : {m_kind.linesTable, m_kind.headerTable})
        gADOConnection.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3 = ? AND FinYearCode "
                                              "= ? AND BranchCode = ?")
                                   .arg(QLatin1String(table), m_kind.numberColumn, m_kind.dateColumn),
                               key);
}

void DeletedBillRegister::btnExport_Click() {
    if (!Get_UserRights(formName(), 7)) {
        MsgBox(RightDeniedMessage(7), Buttons::OK, Icon::Critical, windowTitle());
        return;
    }
    if (grid->TextMatrix(1, 1).isEmpty()) {
        MsgBox(QStringLiteral("No Results to Export"), Buttons::OK, Icon::Information, windowTitle());
        return;
    }
    const QString file = ui::Prompts::instance().saveFileName(windowTitle(), QLatin1String(m_kind.exportName),
                                                              QStringLiteral("Excel File (*.xlsx);;HTML File (*.htm)"));
    if (file.isEmpty())
        return;
    const bool html = file.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
                      file.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
    const QString title = QLatin1String(m_kind.exportTitle);
    const bool done =
        html ? ExportToHTML(file, title, *grid, nullptr) : ExportToExcel(file, gCoName, title, *grid, nullptr);
    MsgBox(done ? QStringLiteral("Data's Are Exported Successfully") : QStringLiteral("Unable To Export The Data's !!"),
           Buttons::OK, done ? Icon::Information : Icon::Exclamation, windowTitle());
    User_Action(gUserCode, formName(), gNextNumber, gBranchCode, gFinYearCode, 7);
}

} // namespace quillora::accounts
