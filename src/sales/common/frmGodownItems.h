#pragma once
// The godown split dialog: the line's quantity spread over godowns of the branch, one grid row per
// godown. The entry windows prepare it through modGodown (Godown_Add, Godown_Edit), show it modally
// and read its grid back. Quantities of an item with a sub unit are added and compared in sub units.
#include "platform/ui/FlexGrid.h"
#include "sales/common/GodownPair.h"

#include <QCheckBox>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class frmGodownItems : public QDialog {
public:
    explicit frmGodownItems(QWidget* parent = nullptr);

    QLineEdit* txtItemId;
    QLineEdit* txtItemName;
    QLineEdit* txtQuantity; // the line quantity; read back after the dialog closes
    QLabel* lblMode;        // document kind 1 to 5
    QLabel* lblPrice;
    QLabel* lblBatchNo;
    QLabel* lblSalesType;
    QLabel* lblRateMode;
    QLabel* lblExiseDuty;
    QLabel* lblSuppCode;
    QLabel* lblFormname;
    QLabel* lblTotQuantity;
    QLabel* lblStock;
    QCheckBox* chkClickMode;   // 0 a new line, 1 an edited line
    QCheckBox* chkMasterPrice; // the item is sold at its master price
    quillora::ui::FlexGrid* grdItem;
    // The godown row being keyed.
    QLineEdit* txtGodownId;
    QLineEdit* txtGodownName;
    QPushButton* cmdGodownSearch;
    QPushButton* cmdGodownClear;
    QLineEdit* txtItemQuantity;
    QPushButton* cmdAdd;
    QPushButton* cmdRemove;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    int mlngItemCode = 0; // the line's item
    // What the sales invoice that opened the dialog is doing: its mode ("0" new, "1" a saved bill), its
    // number, and the godowns its last stock pick narrowed the look-up to.
    QString invoiceTag, invoiceNo;
    int invoiceGodownCode = 0;
    QString invoiceGodownCodes;
    // What the other lines of the open document already take from each godown, in the item's stored unit.
    QHash<int, double> takenByOtherLines;

    void txtGodownId_KeyDown(); // F2: the godown look-up
    void txtGodownId_LostFocus();
    void cmdGodownClear_Click();
    void grdItem_Click();
    void cmdRemove_Click();
    void Clear_Item();
    void cmdOk_Click();
    void cmdCancel_Click();
    // Quantity side.
    void Set_Stock();
    double Get_BalanceQty();
    void Cal_Quantity();
    bool Check_Quantity(bool useCurrentRow);
    void cmdAdd_Click();
    void txtItemQuantity_LostFocus();

private:
    quillora::GodownPair godownPair();
    void lookUpItem();
    void Show_GodownStock();
    double stockFigure();
    double counted(const QString& text) const; // a quantity in the stored unit
    QString shown(double stored) const;        // a stored-unit count as the dialog shows it
    int kind() const;
    int mlngSelGodownCode = 0;
    bool mbooEditLine = false;
};
