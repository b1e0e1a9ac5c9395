#pragma once
// The salesmen, with their commission, and the sales executives over them; the salesman
// commission window.
#include "masters/CodeMasterWindow.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
namespace quillora::ui {
class FlexGrid;
class ListView;
} // namespace quillora::ui

class frmSalesMan : public quillora::masters::CodeMasterWindow {
    Q_OBJECT
public:
    explicit frmSalesMan(QWidget* parent = nullptr);

    QLineEdit* txtCommisionPercentage;
    QPlainTextEdit* txtAddress;

    // Leaving the commission box: 100 or more is refused at once.
    void txtCommisionPercentage_LostFocus();

protected:
    void layFields(QGridLayout* grid, int& row) override;
    bool checkFields() override;
    quillora::masters::Columns typedColumns(bool adding) const override;
    void showStored(const quillora::db::Recordset& row) override;
    void clearFields() override;
    QStringList storedCells(const quillora::db::Recordset& row) const override;
    QStringList typedCells() const override;

private:
    bool commissionInRange();
};

class frmSalesExecutiveMaster : public quillora::masters::CodeMasterWindow {
    Q_OBJECT
public:
    explicit frmSalesExecutiveMaster(QWidget* parent = nullptr);

    QPlainTextEdit* txtAddress;
    QLineEdit* txtContactNo;

protected:
    void layFields(QGridLayout* grid, int& row) override;
    quillora::masters::Columns typedColumns(bool adding) const override;
    void showStored(const quillora::db::Recordset& row) override;
    void clearFields() override;
    QStringList storedCells(const quillora::db::Recordset& row) const override;
    QStringList typedCells() const override;
};

// The salesman commission window: the layout of a per-item commission entry (a salesman, an
// item, its commission percentage and amount, the list of entries) beside the assignment of
// salesmen. Its entries are not stored yet, so its buttons stay disabled; Close closes it.
class frmSalesManComissionAsignEntry : public QWidget {
    Q_OBJECT
public:
    explicit frmSalesManComissionAsignEntry(QWidget* parent = nullptr);

    QLineEdit *txtSalesManID, *txtSalesManName, *txtItemID, *txtItemName, *txtCommisionPercentage,
        *txtCommisionAmount, *txtAssignSalesManID, *txtAssignSalesManName;
    QPushButton *cmdAdd, *cmdRemove, *cmdAssign;
    quillora::ui::FlexGrid *grdCommision, *grdAssign;
    quillora::ui::ListView* lvwSalesMan;
    QCheckBox *chkRefresh, *chkSelectAll;
    QPushButton *btnNew, *btnSave, *btnRemove, *btnExit;

    void btnExit_Click();

private:
    QLineEdit* newBox(const char* name, const QString& tip = {});
    QPushButton* newButton(const char* name, const QString& caption, const QString& tip = {});
    // An ID box and a name box with their search, clear and new buttons, on one line.
    QLayout* pairLine(QLineEdit* id, QLineEdit* name, const char* prefix);
};
