#pragma once
// The register of deleted bills of one kind (purchase or sales) of the
// signed-in branch and year: the bills deleted in a range of days, as an
// abstract (one row a bill) or in detail (one row a line, the bill's amount on
// a one-line bill or on an amount line after its last line), exported as a
// workbook or an HTML page, and marked bills purged for good.
#include "platform/ui/FlexGrid.h"

#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>

namespace quillora::accounts {

// What tells the two registers apart.
struct DeletedBillKind {
    const char* formName; // frmDeletedPurchase, frmDeletedSales
    const char* caption;
    const char* abstractCaption; // of chkAbstract, with its tool tip
    const char* abstractTip;
    const char* processCaption;
    const char* headerTable;  // DELETEDPURCHASE
    const char* linesTable;   // DELETEDPURCHASEITEMS
    const char* numberColumn; // PurchaseNo
    const char* dateColumn;   // PurchaseDate
    const char* partyColumn;  // Supplier
    const char* partyTable;   // SUPPLIER
    const char* partyCode;    // SuppCode
    const char* partyRef;     // SuppRefName
    const char* partyName;    // SuppName
    const char* abstractHeadings[10];
    int abstractWidths[10];
    const char* detailHeadings[16];
    int detailWidths[16];
    const char* amountLine; // "Net. Purchase Value ===>"
    const char* removedMessage;
    const char* exportName; // the save dialog's file name
    const char* exportTitle;
    bool totalsBar; // the sales register shows the listing's totals under the grid
};

class DeletedBillRegister : public QWidget {
    Q_OBJECT
public:
    DeletedBillRegister(const DeletedBillKind& kind, QWidget* parent);

    QGroupBox* fraDetails;
    QDateEdit *dtpFrom, *dtpTo;
    QCheckBox* chkAbstract;
    QPushButton *btnProcess, *btnExport, *btnCancel;
    ui::FlexGrid* grid;
    // The totals under the grid: the bills' amount (abstract), or the quantity
    // and the bills' amount (detail). nullptr in a register without totals.
    QStatusBar* sbarTotal = nullptr;
    QMenu* mnuPopup;
    QAction* mnuPurge;

    void Form_Load();
    void Form_KeyDown(int key);
    void btnProcess_Click();
    void btnExport_Click();
    void btnCancel_Click();
    void chkAbstract_Click();
    // Toggles the mark of the current row (rows without a bill number cannot be
    // marked).
    void grid_Click();
    // The pop-up menu at `at` when the right button is pressed on a marked row.
    void grid_MouseDown(Qt::MouseButton button, const QPoint& at);
    void mnuPurge_Click();

    void alignAbstract(bool reset);
    void alignDetail();
    void listAbstract();
    void listDetail();
    // The number of lines a deleted bill has.
    int detailsCount(const QString& number, const QDate& date);
    void SetColor(int row);
    bool isMarked(int row) const;
    // Asks, then removes every marked bill in one transaction; false when nothing
    // was removed.
    bool Process();
    // Removes one bill and its lines (inside the purge's transaction).
    void PurgeProcess(const QString& number, const QDate& date);

    // The listing statement of the abstract or the detail (bounds, year and
    // branch bound as parameters).
    QString statement(bool detail) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Rebuilds the totals bar's panels: texts and widths in twips.
    void setTotalPanels(const QList<std::pair<QString, int>>& panels);
    void setTotal(int panel, double value);
    QString formName() const { return QLatin1String(m_kind.formName); }
    const DeletedBillKind& m_kind;
};

} // namespace quillora::accounts
