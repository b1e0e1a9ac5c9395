#pragma once
// The customer master: customers with their ledger account, credit terms and statutory numbers.
#include "core/MasterWindow.h"
#include "masters/CustomerStore.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class frmCustomer : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmCustomer(QWidget* parent = nullptr);

    // The control of this name (the names of the layout).
    QLineEdit* box(const QString& name) const { return m_boxes.value(name); }
    QComboBox* list(const QString& name) const { return m_lists.value(name); }
    QCheckBox* check(const QString& name) const { return m_checks.value(name); }

    QLineEdit *txtCustGrID, *txtCustGrName, *txtRefName, *txtName, *txtStateID, *txtStateName, *txtCustCreditLimit,
        *txtCustCreditDays, *txtCustomerAccountID, *txtCustomerAccountName, *txtSalesAccountCodeID,
        *txtSalesAccountName;
    QPushButton *btnNew, *btnRemove, *btnSave, *btnExit, *cmdMoreAddress;

    // Window state.
    QString mstrMode = QStringLiteral("A");
    int mlngCustCode = 0;
    bool mbooApprovalRequired = false;
    int mlngCustGrCode = 0, mlngAreaCode = 0, mlngCountryCode = 0, mlngTaxFormCode = 0, mlngPriceListCode = 0,
        mlngDiscountCode = 0, mlngSalesTypeCode = 0, mlngLogisticCode = 0, mlngSalesManCode = 0,
        mlngSalesAccountCode = 0, mlngCustomerAccountCode = 0, mlngItemCode = 0;

    void btnSave_Click();
    void btnNew_Click();
    void btnExit_Click();
    // Shows the saved customer whose ID is typed in the ID box.
    void txtRefName_LostFocus();

private:
    void Form_Load();
    void Clear_Fields();
    void Company_State();
    bool Value_Assign(bool insert);
    void buildControls();
    void creditCheck(QLineEdit* box, const QString& message, const QString& title);
    // The customer as the window shows it, and the reverse.
    quillora::masters::CustomerRecord record() const;
    void showCustomer(const quillora::db::Recordset& row);

    QHash<QString, QLineEdit*> m_boxes;
    QHash<QString, QComboBox*> m_lists;
    QHash<QString, QCheckBox*> m_checks;
};
