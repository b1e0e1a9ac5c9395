#pragma once
// Each user's rights on each registered window, edited as a grid of windows by rights.
#include "core/MasterWindow.h"

class QLabel;
class QLineEdit;
class QPushButton;
namespace quillora::ui {
class FlexGrid;
}

class frmFormRights : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmFormRights(QWidget* parent = nullptr);

    QLabel* Label1;
    QLineEdit* txtUserId;   // the chosen user's UserName
    QLineEdit* txtUserName; // the chosen user's LoginName
    QPushButton* cmdSearchUserID;
    QPushButton* cmdClearUser;
    quillora::ui::FlexGrid* grdAllForms;
    QPushButton* cmdProcess;
    QPushButton* cmdNew;
    QPushButton* cmdSave;
    QPushButton* cmdDelete;
    QPushButton* btnCancel;

    void Grid_AlignAllForm();
    void ALL_AllForms();
    void ReStore_Rights();
    void Clear_Fields();

    void txtUserId_KeyDown();
    void cmdSearchUserID_Click();
    void cmdClearUser_Click();
    void grdAllForms_EnterCell();
    void grdAllForms_DblClick();
    void cmdProcess_Click();
    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void btnCancel_Click();

    int userCode() const { return m_userCode; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void buildControls();
    // A character typed into a user box becomes its text and starts the user look-up; the
    // quotes are dropped; Enter, space and Backspace pass. True when the key is consumed.
    bool txtUserId_KeyPress(const QString& text);
    bool txtUserName_KeyPress(const QString& text);
    bool typedIntoUserBox(QLineEdit* box, const QString& text);
    // Writes a right cell: "1" on light green, "0" on orange.
    void setRight(int row, int col, bool granted);
    bool checkAdministrator();

    int m_userCode = 0;
    bool m_loading = false;
};
