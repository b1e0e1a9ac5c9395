#pragma once
// The loadmen that documents name. Code 0 is the default loadman and stays.
#include "core/MasterWindow.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class frmLoadMan : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmLoadMan(QWidget* parent = nullptr);

    QComboBox* cmbLoadManName;
    QLineEdit* txtLoadManRefName;
    QPushButton* btnSave;
    QPushButton* btnRemove;
    QPushButton* btnNew;
    QPushButton* btnExit;

    void cmbLoadManName_Click(int index);
    void btnSave_Click();
    void btnRemove_Click();
    void btnNew_Click();
    void btnExit_Click();

    int currentCode() const { return m_code; }

private:
    void Form_Load();
    void focusNameWhenActive();

    int m_code = 0;
    int m_picked = -1;
};
