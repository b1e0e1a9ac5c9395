#pragma once
// The areas that customers, suppliers, the company and the branches refer to: list, add,
// change and remove them.
#include "core/MasterWindow.h"

class QLineEdit;
class QPushButton;
namespace quillora::ui {
class ListView;
}

class frmAreaMaster : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmAreaMaster(QWidget* parent = nullptr);

    QLineEdit* txtAreaID;
    QLineEdit* txtAreaName;
    QPushButton* btnSearchState;
    QPushButton* btnStateID;
    QPushButton* btnNew;
    QPushButton* btnSave;
    QPushButton* btnRemove;
    QPushButton* btnExit;
    quillora::ui::ListView* lvwArea;

    void btnNew_Click();
    void btnSave_Click();
    void btnRemove_Click();
    void btnExit_Click();
    void btnSearchState_Click();
    void btnStateID_Click();
    // F2: the area look-up. Leaving the ID box loads the area of a stored ID; an unknown ID
    // stays, the ID of a new area (or the new ID of the area shown).
    void txtAreaID_KeyDown();
    void lvwArea_Click();
    void lvwArea_ColumnClick(int column);

    // The area shown; 0 for none.
    int areaCode() const { return m_areaCode; }

private:
    void Form_Load();
    void buildControls();
    void showArea();

    const LookupPair* m_pair = nullptr;
    int m_areaCode = 0;
    bool m_approvalRequired = false;
    bool m_sortAscending = true;
};
