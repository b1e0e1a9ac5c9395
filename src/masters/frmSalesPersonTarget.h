#pragma once
// A salesman's monthly sales and collection targets with their incentives: chosen salesman,
// a working list of months, saved as a whole.
#include "core/MasterWindow.h"
#include "masters/TargetStore.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
namespace quillora::ui {
class ListView;
}

class frmSalesPersonTarget : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmSalesPersonTarget(QWidget* parent = nullptr);

    QDateEdit* dtpMonthAndYear;
    QLineEdit* txtSalesManId;
    QLineEdit* txtSalesManName;
    QLineEdit* txtSalesTargetAmount;
    QLineEdit* txtSalesIncentive;
    QLineEdit* txtSalesIncentiveAmount;
    QLineEdit* txtCollectionTargetAmount;
    QLineEdit* txtCollectionIncentive;
    QLineEdit* txtCollectionIncentiveAmount;
    QPushButton* cmdAdd;
    QPushButton* cmdRemove;
    quillora::ui::ListView* lvwSalesPersonTarget;
    QPushButton* btnSave;
    QPushButton* btnNew;
    QPushButton* btnDelete;
    QPushButton* btnClose;
    QPushButton* btnClearSalesMan;
    QPushButton* btnSearchSalesMan;

    int salesManCode() const { return m_code; }

    void txtSalesManId_KeyDown();
    void Load_ValuesInList();
    void cmdAdd_Click();
    void lvwSalesPersonTarget_Click();
    // A heading click sorts the list by that column's text, the order flipping with each click.
    void lvwSalesPersonTarget_ColumnClick(int column);
    void cmdRemove_Click();
    void btnSave_Click();
    void btnDelete_Click();
    void btnNew_Click();
    void btnClearSalesMan_Click();
    void btnClose_Click();

private:
    void Clear_Account();
    void setRowEditing(bool editing);
    QList<QLineEdit*> amountBoxes() const;

    int m_code = 0;
    bool m_rowEdit = false;
    bool m_sortAscending = false; // the list starts ascending, so the first click turns it
};
