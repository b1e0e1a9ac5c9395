#pragma once
// The signed-in user replaces their own password: the present one first, then the new one
// twice. Three wrong present passwords close the window.
#include "core/MasterWindow.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QStatusBar;

class frmPassword : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmPassword(QWidget* parent = nullptr);

    QGroupBox* Frame1;
    QLabel* Label1;
    QLineEdit* txtUserName;
    QLabel* Label3;
    QLineEdit* txtOldPass;
    QLabel* Label4;
    QLineEdit* txtNewPass;
    QLabel* Label5;
    QLineEdit* txtConfirmPass;
    QPushButton* btnSubMit;
    QPushButton* btnCancel;
    QStatusBar* StatusBar1;

    void txtOldPass_LostFocus();
    void btnSubMit_Click();
    void btnCancel_Click();

private:
    void Form_Load();
    void setVerified(bool verified);

    short m_wrongCount = 0;
};
