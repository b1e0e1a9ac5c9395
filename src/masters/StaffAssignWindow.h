#pragma once
// The windows that hand members to one head in bulk: customers to a salesman, salesmen to a
// sales executive. Choose the head, list the members, tick those that are the head's, Update.
#include "core/MasterWindow.h"
#include "masters/StaffAssignStore.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace quillora::ui {
class ListView;
}

namespace quillora::masters {

struct AssignForm {
    const Assignment* assignment;
    QString formName, caption;
    const char *idBox, *nameBox, *searchButton, *clearButton, *list;
    QString label, idTip, nameTip;
    MasterWindow::Lookup heads;               // the head's table for the search dialog
    QStringList headers;          // member ID, member name, member code (hidden), head's name
    QString missing;              // leaving the ID box with an ID no head has
    QString noHead;               // Update without a head chosen
    int processRight2 = 0;        // a second right that listing needs (0: none)
    int updateRight2 = 0;         // a second right that Update needs
};

class StaffAssignWindow : public MasterWindow {
    Q_OBJECT
public:
    QLineEdit* idBox;
    QLineEdit* nameBox;
    QCheckBox* chkOnly;
    QCheckBox* chkUnAssigned;
    QPushButton* btnProcess;
    ui::ListView* list;
    QPushButton* btnNew;
    QPushButton* btnSave;
    QPushButton* btnExit;
    QPushButton* searchButton;
    QPushButton* clearButton;

    int chosenCode() const { return m_chosen; }

    void btnProcess_Click();
    void btnSave_Click();
    void btnNew_Click();
    void btnExit_Click();
    void clear_Click();
    // F2, the search button or a character typed into the ID box: the head's look-up.
    void search_Click();
    void idBox_LostFocus();

protected:
    StaffAssignWindow(AssignForm form, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();

    AssignForm m_form;
    int m_chosen = 0;
};

} // namespace quillora::masters

class frmSalesmanAssign : public quillora::masters::StaffAssignWindow {
    Q_OBJECT
public:
    explicit frmSalesmanAssign(QWidget* parent = nullptr);
};

class frmSalesExecutiveAssign : public quillora::masters::StaffAssignWindow {
    Q_OBJECT
public:
    explicit frmSalesExecutiveAssign(QWidget* parent = nullptr);
};
