#pragma once
// Moves the signed-in operator to another of their branches and another financial year
// without signing in again. The document windows open in the main window are closed first.
#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;

class frmFinYear : public QWidget {
    Q_OBJECT
public:
    explicit frmFinYear(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label3;
    QComboBox* cmdBranchName;
    QLabel* Label2;
    QComboBox* cmbFinYear;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    void Load_Branch();
    void Load_cmbFYear();
    void cmdOk_Click();
    void cmdCancel_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
};

namespace quillora::shell {
// Makes the branch and year current in the sign-in record with what depends on them: the
// year's dates and closed flag, the default godown and the single-godown details. False (and
// nothing changed) when the year has no row.
bool Switch_BranchAndYear(int branchCode, const QString& branchName, int finYearCode);
} // namespace quillora::shell
