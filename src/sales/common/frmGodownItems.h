#pragma once
// The godown split dialog: the line's quantity spread over godowns of the branch, one grid row per
// godown. The entry windows prepare it through modGodown (Godown_Add, Godown_Edit), show it modally
// and read its grid back.
#include "platform/ui/FlexGrid.h"

#include <QCheckBox>
#include <QDialog>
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
    // The godown row being keyed: its ID (the godown looked up in the branch) and quantity.
    QLineEdit* txtGodownID;
    QLineEdit* txtGodownName;
    QLineEdit* txtGodownQuantity;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    int itemCode = 0; // the line's item, for the stock of a godown keyed in

    // The row of the godown keyed in txtGodownID takes txtGodownQuantity (a quantity of 0 drops it).
    void txtGodownQuantity_Enter();
    void grdItem_Click();
    void cmdOk_Click();
    void cmdCancel_Click();

private:
    void Show_Total();
};
