#pragma once
// The running counters and prefixes of every document number series of a branch and
// financial year (the CODINGTRANS row), and the digits of sales numbers. For type 1 users.
#include "core/MasterWindow.h"
#include "platform/db/Connection.h"

#include <QHash>
#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;

class frmNumberInitialize : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmNumberInitialize(QWidget* parent = nullptr);

    QComboBox* cmbBranchName;
    QComboBox* cmbFinYear;
    QPushButton* cmdRetrieve;
    QPushButton* btnUpdate;
    QPushButton* btnClose;
    QLineEdit* txtSalesFormatDigits;
    QWidget* Picture1;  // never shown: holds the second series
    QGroupBox* fraDummy;
    // A prefix or counter box by its control name ("txtPOPrefix", "txtPONumber", ...).
    QLineEdit* box(const QString& name) const { return m_boxes.value(name); }

    void Clear_Fields();
    void Load_cmbFYear();
    void Load_Branch();
    void cmdRetrieve_Click();
    void Number_Initialize();
    void btnUpdate_Click();
    void btnClose_Click();
    // Picking another branch or year loads nothing by itself.
    void cmbBranchName_Click() {}
    void cmbFinYear_Click() {}

private:
    void buildControls();
    void Form_Load();
    quillora::db::Params pickedKey() const;
    // A counter box left with a text that is not a number shows 0.
    void txtSales_LostFocus(QLineEdit* counter);

    QHash<QString, QLineEdit*> m_boxes;
    // The branch and year the boxes were retrieved for: only that row is ever updated.
    std::optional<quillora::db::Params> m_retrieved;
};
