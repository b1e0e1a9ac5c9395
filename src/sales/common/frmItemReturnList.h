#pragma once
// The stock-row pick list: rows an entry window has filled (lots, batches, godown stock, pending order,
// quotation or challan lines) with a tick box each. The window lays out the columns, fills the rows, may
// set the quantity the ticked rows must cover (lblItemStock), shows the list modally through PickList()
// and reads the ticked rows back. OK keeps the rows; the close box empties the list, so nothing is picked.
// The tick rules follow gintCallingScreen (the kind of window that filled the list).
#include "platform/ui/ListView.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmItemReturnList : public QDialog {
    Q_OBJECT
public:
    explicit frmItemReturnList(QWidget* parent = nullptr);

    QLineEdit* txtList;    // the quantity typed for one row (column 12)
    QPushButton* cmdDeSelectAll;
    QPushButton* cmdSelectAll;
    QPushButton* btnOk;
    quillora::ui::ListView* lvwItems;
    QLabel* lblItemStock; // the quantity the ticked rows must cover; 0 for none

    // What the sales window that filled a list of calling screen 1 is doing (its own controls).
    struct SalesState {
        int cmbBasedOn = 0;               // list index: 1 delivery challan, 3 quotation, 4 order acceptance
        int cmbSalesEntryType = 0;        // list index: 4 "DC Entry"
        QString lblRateWise;              // "RATEWISE", "BATCHWISE" or empty
        bool mbooMasterPriceMode = false; // the line is priced at the item's master price
        bool exciseBill = false;          // lblExiseSupplier's tag is "EXISE"
        int lblExiseSupplier = 0;         // the bill's excise supplier, 0 while none
        int lvwDupItemRows = 0;           // rows of the bill's lot list lvwDupItem
    } sales;
    // The columns of a calling-screen-1 list that hold what the sales rules read; 0 where the list has
    // no such column (the rule that needs it then leaves the row alone).
    struct SalesColumns {
        int supplier = 4, stock = 11, balance = 14, saleRate = 6;
    } salesColumns;
    // The column OK adds up against lblItemStock (stock or balance of the row).
    int coverColumn = 14;
    // Sub units per main unit of the listed item (the current item of Is_SubQty) when the quantities are
    // main.sub; 1 otherwise.
    short subQuantity = 1;
    // A godown transfer's godown-wise lot list: only rows of this source godown (column 2) may be ticked.
    int sourceGodownCode = 0;

    void btnOk_Click();
    void cmdSelectAll_Click();
    void cmdDeSelectAll_Click();
    void lvwItems_Click();
    void lvwItems_ItemCheck(quillora::ui::ListItem* row);
    void Check_SelectedItems(double number);
    void txtList_Change();
    void txtList_KeyDown(int key);

protected:
    void done(int result) override; // closed other than by OK: the list is emptied

private:
    QString cell(const quillora::ui::ListItem* row, int column) const; // empty for a column the list lacks
    double value(const quillora::ui::ListItem* row, int column) const;
    double counted(const QString& quantity) const;
    void tick(quillora::ui::ListItem* row, bool on);
    void untickAll();
    void salesRules(quillora::ui::ListItem* row, double rate);
    bool m_applying = false; // ticks set by the rules themselves do not run the rules again
};

namespace modItemReturnList {
// The one pick list of the process, made on first use; Unload_PickList starts it afresh.
frmItemReturnList& PickList();
void Unload_PickList();
// A column of a pick list as the window filling it lays it out: caption, width in twips (0 hides it).
struct PickColumn {
    const char* caption;
    int width;
    bool right = false;
};
// Empties the list and lays out its columns.
void Lay_Out(quillora::ui::ListView& list, std::initializer_list<PickColumn> columns);
} // namespace modItemReturnList
