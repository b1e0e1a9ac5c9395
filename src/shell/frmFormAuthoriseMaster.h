#pragma once
// The windows whose masters need authorisation, branch by branch: every registered window in a
// grid, marked 1 where a save through it in the chosen branch is to be approved.
#include "core/MasterWindow.h"

class QLabel;
class QLineEdit;
namespace quillora::ui {
class FlexGrid;
}

class frmFormAuthoriseMaster : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmFormAuthoriseMaster(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* txtBranchId;
    QLineEdit* txtBranchName;
    QPushButton* cmdSearchBranch;
    QPushButton* cmdClearBranch;
    quillora::ui::FlexGrid* grdAllForms;
    QPushButton* cmdNew;
    QPushButton* cmdSave;
    QPushButton* cmdDelete;
    QPushButton* btnCancel;
    QPushButton* cmdProcess;

    void Grid_AlignAllForm();
    void ALL_AllForms();
    void ReStore_AuthoriseMaster();
    void Clear_Fields();
    void grdAllForms_Click();
    void txtBranchId_KeyDown();
    void cmdSearchBranch_Click() { txtBranchId_KeyDown(); }
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdProcess_Click();
    void cmdClearBranch_Click();
    void btnCancel_Click();

    // The branch the last look-up chose; 0 for none.
    int branchCode() const { return m_branchCode; }

private:
    void Form_Load();
    void buildControls();

    int m_branchCode = 0;
    QString m_baseCaption;
};
