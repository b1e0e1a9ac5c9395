#pragma once
// The users who may sign in: add, change and remove them. Opened by administrators (type 1).
#include "core/MasterWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmUserMaster : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmUserMaster(QWidget* parent = nullptr);

    QLabel* lblHeading;
    QLineEdit* txtLoginName;
    QLineEdit* txtUserName;
    QLineEdit* txtPassword;
    QLineEdit* txtReTypePwd;
    QRadioButton* optUserType1;
    QRadioButton* optUserType2;
    QRadioButton* optUserType3;
    QPushButton* btnSearchUser;
    QPushButton* btnNew;
    QPushButton* btnSave;
    QPushButton* btnRemove;
    QPushButton* btnClose;

    void btnNew_Click();
    void btnSave_Click();
    void btnRemove_Click();
    void btnClose_Click();
    void btnSearchUser_Click();
    // F2: the user look-up.
    void txtLoginName_KeyDown();
    void txtReTypePwd_GotFocus();

    // The user loaded or just chosen; 0 for none.
    int userCode() const { return m_userCode; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void buildControls();
    void Seek_UserName();
    void searchUser();
    short chosenType() const;
    void chooseType(short type);

    int m_userCode = 0;
    bool m_approvalRequired = false;
};
