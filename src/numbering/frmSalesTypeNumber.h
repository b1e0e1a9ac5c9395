#pragma once
// The starting point of a sales bill number series: per sales type (frmSalesTypeNumber) or per
// billing counter (frmCounterNumber), in one branch and financial year. The two windows differ
// only in the key list and its table, which SeriesKind gives.
#include "core/MasterWindow.h"
#include "numbering/NumberSeriesStore.h"

#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;

class frmSalesTypeNumber : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmSalesTypeNumber(QWidget* parent = nullptr);

    QComboBox* cmbBranchName;
    QComboBox* cmbFinYear;
    QComboBox* cmbSalesType; // the sales types, or the counters in frmCounterNumber (cmbCounter)
    QLineEdit* txtSalesPrefix;
    QLineEdit* txtSalesNo;
    QLineEdit* txtFormatDigits;
    QPushButton* btnSave;
    QPushButton* btnRemove;
    QPushButton* btnNew;
    QPushButton* btnExit;
    QGroupBox* fraDSales;
    QLineEdit* txtDSalesNo;
    QLineEdit* txtDSalesPrefix;
    QLineEdit* txtDFormatDigits;

    void Load_SalesType();
    void Load_Branch();
    void Load_cmbFYear();
    // Loads the stored series of the selected branch, year and key into the boxes and sets the mode.
    void Restore_salesTypeNumber();
    void cmbSalesType_LostFocus();
    void txtSalesPrefix_GotFocus();
    void btnSave_Click();
    void btnRemove_Click();
    void btnNew_Click();
    void btnExit_Click();

protected:
    // What sets the counter window apart.
    struct SeriesKind {
        QString formName, caption, keyList, keyLabel, keyLeftName, deleteQuestion;
        quillora::ui::Icon deleteIcon;
        quillora::numbering::SeriesTable table;
        QList<quillora::numbering::Entry> (*entries)(quillora::db::Connection&);
    };
    frmSalesTypeNumber(const SeriesKind& kind, QWidget* parent);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void Form_Load();
    quillora::db::Params selectedKey() const;
    void resetFields();

    SeriesKind m_kind;
    // The key of the series the boxes were loaded from: an update writes that row alone.
    std::optional<quillora::db::Params> m_loadedKey;
};

class frmCounterNumber : public frmSalesTypeNumber {
    Q_OBJECT
public:
    explicit frmCounterNumber(QWidget* parent = nullptr);
    // The counter list (the sales-type list of the sales-type window).
    QComboBox* cmbCounter() const { return cmbSalesType; }
    void Restore_CounterNumber() { Restore_salesTypeNumber(); }
    void cmbCounter_LostFocus() { cmbSalesType_LostFocus(); }
};
