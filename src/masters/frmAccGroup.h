#pragma once
// The account groups under which the ledger accounts are classified: list, add, change and
// remove them. The groups the system refers to by code are kept.
#include "core/MasterWindow.h"
#include "masters/AccountStore.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
namespace quillora::ui {
class ListView;
}

class frmAccGroup : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmAccGroup(QWidget* parent = nullptr);

    QLineEdit* txtItemGroupID;
    QLineEdit* txtItemGroup;
    QRadioButton* optAssets;
    QRadioButton* optLiability;
    QRadioButton* optTrading;
    QRadioButton* optIncome;
    QRadioButton* optExpenditure;
    QPushButton* btnGroupName;
    QPushButton* btnAccountGroup;
    QPushButton* btnNew;
    QPushButton* btnSave;
    QPushButton* btnDelete;
    QPushButton* btnClose;
    quillora::ui::ListView* lvwAccGroup;

    void btnNew_Click();
    void btnSave_Click();
    void btnDelete_Click();
    void btnClose_Click();
    void btnGroupName_Click();
    void btnAccountGroup_Click();
    // F2: the group look-up. Leaving the ID box loads the group of a stored ID; an unknown ID
    // stays, the ID of a new group (or the new ID of the group shown).
    void txtItemGroupID_KeyDown();
    void lvwAccGroup_Click();
    void lvwAccGroup_ColumnClick(int column);

    // The group shown; 0 for none.
    int mlngGrCode = 0;
    // The type letter of the group being saved or loaded.
    QString mstrGrType;

private:
    void Form_Load();
    void buildControls();
    void LoadAccountGroup();
    void showFound();
    QString chosenType() const;
    void chooseType(const QString& type);

    const LookupPair* m_pair = nullptr;
    bool m_approvalRequired = false;
    bool m_sortAscending = true;
};
