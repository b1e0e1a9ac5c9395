#pragma once
// The branches of the company: the branch record (ID, name, address, contact and statutory
// numbers, state, area, default godown) with its computers, users and godowns, all saved in
// one transaction.
#include "core/MasterWindow.h"
#include "shell/BranchStore.h"

#include <QHash>

class QCheckBox;
class QLineEdit;
namespace quillora::ui {
class ListView;
}

class frmBranchMaster : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmBranchMaster(QWidget* parent = nullptr);

    // A box by its control name ("txtBranchID", "txtStateID", "txtComputerIP", ...).
    QLineEdit* box(const QString& name) const { return m_boxes.value(name); }
    QCheckBox* chkGodownSelectionReqOnSales;
    QCheckBox* chkGodownActive;
    QCheckBox* chkAutoLoad;
    QPushButton* cmdSearchbranch;
    QPushButton* btnAddState, *btnSearchState, *btnStateID;
    QPushButton* btnAddArea, *btnSearchArea, *btnAreaID;
    QPushButton* btnAddDefaultGodown, *btnSearchDefaultGodown, *btnClearDefaultGodown;
    QPushButton* btnAddGodown, *btnSearchGodown, *btnClearLocation;
    QPushButton* cmdAdd, *cmdRemove;
    QPushButton* cmdSearchUser, *cmdAddUser, *cmdRemoveUser;
    QPushButton* cmdAddGodown, *cmdRemoveGodown;
    QPushButton* btnSave, *btnNew, *btnRemove, *btnExit;
    quillora::ui::ListView* lvwBranchComputer;
    quillora::ui::ListView* lvwBranchUsers;
    quillora::ui::ListView* lvwGodown;

    // ---- the branch record ----
    void btnNew_Click();
    void btnSave_Click();
    void btnRemove_Click();
    void btnExit_Click();
    bool Save_Check();
    void Restore_Branch();
    void Clear_Fields();
    void txtBranchID_KeyDown();
    void txtBranchID_LostFocus();
    // F2 in the ID box, or the search button beside it: the look-up of the pair.
    void txtStateID_KeyDown() { lookUpPair(*m_state); }
    void txtAreaID_KeyDown() { lookUpPair(*m_area); }
    void txtDefaultGodownId_KeyDown() { lookUpPair(*m_defaultGodown); }

    // ---- the lists ----
    void cmdAdd_Click();
    // True (after its message) when the list holds this computer already.
    bool IsExistComputer(const QString& ip, const QString& id) const;
    void cmdRemove_Click();
    void lvwBranchComputer_Click();
    void Clear_ItemDetails();
    void txtUserName_KeyDown();
    void cmdSearchUser_Click();
    void cmdAddUser_Click();
    void cmdRemoveUser_Click();
    void lvwBranchUsers_Click();
    void txtGodownID_KeyDown();
    void btnSearchGodown_Click();
    // The godown master, to add a godown that the list then takes.
    void btnAddGodown_Click();
    void cmdAddGodown_Click();
    void cmdRemoveGodown_Click();
    void lvwGodown_Click();
    void Clear_GodownDetails();
    void Arrange_SerialNoGodown();
    bool Check_ExistGodown() const;
    // The lists as saved for mlngBranchCode.
    void Restore_BranchComputer();
    void Restore_BranchUsers();
    void Restore_BranchGodowns();

    int mlngBranchCode = 0;
    int mlngAreaCode = 0;
    int mlngDefaultGodownCode = 0;
    int mlngUserCode = 0;
    int mlngSelGodownCode = 0;
    bool mbooComputerEdit = false;
    bool mbooUserEdit = false;
    bool mbooGodownEdit = false;

private:
    void Form_Load();
    void buildControls();
    void buildLists();
    void wireLists();
    quillora::shell::BranchValues typedBranch() const;
    quillora::shell::BranchLists typedLists() const;
    void clearLists();
    void addPairs();

    const LookupPair* m_state = nullptr; // the process-wide state code
    const LookupPair* m_area = nullptr;
    const LookupPair* m_defaultGodown = nullptr;
    QLineEdit* addBox(const char* name, QWidget* parent = nullptr);

    QHash<QString, QLineEdit*> m_boxes;
    bool mbooApprovalRequired = false;
};
