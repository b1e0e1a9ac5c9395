#pragma once
// The states that customers, suppliers, the company and the branches refer to, with the font
// of each state's regional language: list, add, change and remove them. The state shown is
// left in glngStateCode for the window that opened this one.
#include "core/MasterWindow.h"

class QLineEdit;
class QPushButton;
namespace quillora::ui {
class ListView;
}

class frmStateMaster : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmStateMaster(QWidget* parent = nullptr);

    QLineEdit* txtStateID;
    QLineEdit* txtStateName;
    QLineEdit* txtRegionalFontName;
    QPushButton* btnSearchState;
    QPushButton* btnStateID;
    QPushButton* btnNew;
    QPushButton* btnSave;
    QPushButton* btnRemove;
    QPushButton* btnExit;
    quillora::ui::ListView* lvwState;

    void btnNew_Click();
    void btnSave_Click();
    void btnRemove_Click();
    void btnExit_Click();
    void btnSearchState_Click();
    void btnStateID_Click();
    // F2: the state look-up. Leaving the ID box loads the state of a stored ID; an unknown ID
    // stays, the ID of a new state (or the new ID of the state shown).
    void txtStateID_KeyDown();
    void lvwState_Click();
    void lvwState_ColumnClick(int column);

private:
    void Form_Load();
    void buildControls();
    void showState();

    const LookupPair* m_pair = nullptr;
    bool m_approvalRequired = false;
    bool m_sortAscending = true;
};
