#pragma once
// The units items are counted in. Opened by the item window to add a unit, which it takes back.
#include "core/MasterWindow.h"

class QComboBox;
class QPushButton;

class frmUOM : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmUOM(QWidget* parent = nullptr);

    QComboBox* cmbUOM;
    QPushButton* btnNew;
    QPushButton* btnRemove;
    QPushButton* btnSave;
    QPushButton* btnExit;

    void cmbUOM_Click(int index);
    void btnSave_Click();
    void btnRemove_Click();
    void btnNew_Click();
    void btnExit_Click();

private:
    void Form_Load();

    int m_code = 0;       // the unit last picked from the list
    int m_picked = -1;    // its place in the list
};
