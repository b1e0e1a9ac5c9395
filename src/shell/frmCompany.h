#pragma once
// The profile of the business: name, signatory, address, state and area, contact and
// statutory numbers, kept in the one COMPANY row.
#include "core/MasterWindow.h"

#include <QHash>

class QLineEdit;

class frmCompany : public quillora::MasterWindow {
    Q_OBJECT
public:
    struct Pair; // a look-up pair of the window: state, area
    explicit frmCompany(QWidget* parent = nullptr);

    // A box by its control name ("txtCoName", "txtStateID", ...).
    QLineEdit* box(const QString& name) const { return m_boxes.value(name); }
    QPushButton* btnSave;
    QPushButton* btnExit;
    QPushButton* btnSearchState;
    QPushButton* btnStateID;
    QPushButton* btnAddState;
    QPushButton* btnSearchArea;
    QPushButton* btnAreaID;
    QPushButton* btnAddArea;

    void Load_Company();
    // True when the save must stop.
    bool Save_Check();
    void btnSave_Click();
    void btnExit_Click();
    void txtStateID_KeyDown();
    void txtStateID_LostFocus();
    void txtAreaID_KeyDown();
    void txtAreaID_LostFocus();
    void btnSearchState_Click() { txtStateID_KeyDown(); }
    void btnSearchArea_Click() { txtAreaID_KeyDown(); }
    void btnStateID_Click();
    void btnAreaID_Click();

    int mlngAreaCode = 0;

private:
    void Form_Load();
    void buildControls();
    int& codeOf(const Pair& pair);
    QLineEdit* idBox(const Pair& pair) const;
    QLineEdit* nameBox(const Pair& pair) const;

    QHash<QString, QLineEdit*> m_boxes;
    bool mbooApprovalRequired = false;
};
