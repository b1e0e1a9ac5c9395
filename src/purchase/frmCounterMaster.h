#pragma once
// The shop's billing counters: list, add, change and remove them. Opened from the counter
// choice of the sign-in, which disables New and Delete and takes a counter added here back.
#include "core/MasterWindow.h"
#include "purchase/CounterStore.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace quillora::ui {
class ListView;
}

class frmCounterMaster : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmCounterMaster(QWidget* parent = nullptr);

    QLineEdit* txtCounterID;
    QLineEdit* txtCounterName;
    QLineEdit* txtComputerName;
    QLineEdit* txtCashLimit;
    QCheckBox* chkCounterWiseSalesNo;
    QPushButton* btnCounterID;
    QPushButton* btnSearchCounter;
    QPushButton* btnNew;
    QPushButton* btnSave;
    QPushButton* btnRemove;
    QPushButton* btnExit;
    quillora::ui::ListView* lvwCounter;

    void Load_ValuesInList();
    void Restore_CounterValues(int counterCode);
    void btnNew_Click();
    void btnSave_Click();
    void btnRemove_Click();
    void btnExit_Click();
    void btnCounterID_Click();
    void btnSearchCounter_Click();
    // F2: the counter look-up.
    void txtCounterID_KeyDown();
    void txtCounterID_LostFocus();
    void txtComputerName_LostFocus();
    void lvwCounter_Click();
    void lvwCounter_ColumnClick(int column);

    // The counter in the boxes; 0 for none.
    int counterCode() const { return m_counterCode; }

private:
    void Form_Load();
    void buildControls();
    int CounterMaster_Add(const quillora::purchase::CounterRow& counter);
    quillora::purchase::CounterRow typedCounter() const;
    void loadFound(int counterCode);
    // The window was opened by the counter choice, which hides New: it ends once a save is done.
    bool openedForChoice() const;

    int m_counterCode = 0;
    bool m_sortAscending = true; // the order of the next column click
};
