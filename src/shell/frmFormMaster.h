#pragma once
// The register of the program's windows (FORMMASTER): a window can be given rights only when
// it stands here under its internal name.
#include "core/MasterWindow.h"
#include "shell/FormMasterStore.h"

class QComboBox;
class QLabel;
class QLineEdit;
namespace quillora::ui {
class ListView;
}

class frmFormMaster : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmFormMaster(QWidget* parent = nullptr);

    QLineEdit* txtDescription;
    QLineEdit* txtFormName;
    QComboBox* cmbFormType;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* btnSearchForm;
    QPushButton* btnClearForm;
    QPushButton* btnNew;
    QPushButton* btnSave;
    QPushButton* btnRemove;
    QPushButton* btnExit;
    quillora::ui::ListView* lvwFormMaster;

    void Load_ValuesInList();
    void FormRestore();
    void btnNew_Click();
    void btnSave_Click();
    void btnRemove_Click();
    void btnClearForm_Click();
    void btnSearchForm_Click();
    void btnExit_Click();
    void lvwFormMaster_Click();
    void lvwFormMaster_ColumnClick(int column);
    // F2 in either box: the look-up.
    void txtDescription_KeyDown();
    void txtFormName_KeyDown() { txtDescription_KeyDown(); }
    void txtDescription_LostFocus();

    // The window shown in the boxes; 0 for none.
    int formCode() const { return m_formCode; }

private:
    void Form_Load();
    void buildControls();
    // Shows the row the last look-up found and selects it in the list.
    void showFound();
    void selectInList();
    quillora::shell::FormRow typedForm() const;

    int m_formCode = 0;
    bool m_approvalRequired = false;
    bool m_sortAscending = true;
};
