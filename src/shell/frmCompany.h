#pragma once
// The profile of the business: name, signatory, address, state and area, contact and
// statutory numbers, kept in the one COMPANY row.
#include "core/MasterWindow.h"

#include <QHash>
#include <QPushButton>

class QLineEdit;

class frmCompany : public quillora::MasterWindow {
    Q_OBJECT
public:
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
    // F2 in the ID box, or the search button beside it: the look-up of the state or the area.
    void txtStateID_KeyDown() { lookUpPair(*m_state); }
    void txtAreaID_KeyDown() { lookUpPair(*m_area); }
    // The buttons beside the boxes; the look-up pairs run their clicks.
    void btnAddState_Click() { btnAddState->click(); }
    void btnSearchArea_Click() { btnSearchArea->click(); }
    void btnAreaID_Click() { btnAreaID->click(); }
    void btnAddArea_Click() { btnAddArea->click(); }

    int mlngAreaCode = 0;

private:
    void Form_Load();
    void buildControls();
    // The state (the process-wide state code) and the area of the company.
    const LookupPair* m_state = nullptr;
    const LookupPair* m_area = nullptr;

    QHash<QString, QLineEdit*> m_boxes;
    bool mbooApprovalRequired = false;
};
