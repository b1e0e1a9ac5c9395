#pragma once
// The branch and financial-year selection after sign-in: fixes the branch, the year with its
// dates, the default godown and the billing counter, then opens the main window.
#include <QWidget>

class QComboBox;
class QPushButton;

class frmBranchSelection : public QWidget {
    Q_OBJECT
public:
    explicit frmBranchSelection(QWidget* parent = nullptr);

    void Form_Load();
    void Fill_Combo();
    void cmdOk_Click();
    void cmdCancel_Click();
    // False when the year has no row, which ends the program.
    bool Assign_FinYearDate(int& finYearCode);
    void Check_IsSingleGodown();
    // True when it has consumed the key.
    bool Form_KeyDown(int keyCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QComboBox* cmbBranchName = nullptr;
    QComboBox* cmbFinYearName = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
};
