#pragma once
// The salesmen, with their commission, and the sales executives over them.
#include "masters/CodeMasterWindow.h"

class QLineEdit;
class QPlainTextEdit;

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
