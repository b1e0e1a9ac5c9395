#pragma once
// The general ledger and bank accounts of the chart of accounts: look them up, add, change and
// remove them. Customers' and suppliers' own accounts are their windows' business.
#include "core/MasterWindow.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmGeneral : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmGeneral(QWidget* parent = nullptr);

    QRadioButton* optGeneralLedger;
    QRadioButton* optBankLedger;
    QLineEdit* txtRefName;
    QLineEdit* txtName;
    QLineEdit* txtGrID;
    QLineEdit* txtGrName;
    QLineEdit* txtAddress[5];
    QLineEdit* txtPhone;
    QLineEdit* txtFax;
    QLineEdit* txtMobileNo;
    QLineEdit* txtEMail;
    QLineEdit* txtWebPage;
    QLineEdit* txtOpeningBalance;
    QRadioButton* optDebit;
    QRadioButton* optCredit;
    QDateEdit* dtpAsOnDate;
    QPushButton* btnSearchAcc;
    QPushButton* btnAccountCode;
    QPushButton* btnSearchGrName;
    QPushButton* btnClearGrName;
    QPushButton* btnSave;
    QPushButton* btnNew;
    QPushButton* btnRemove;
    QPushButton* btnExit;

    void btnNew_Click();
    void btnSave_Click();
    void btnRemove_Click();
    void btnExit_Click();
    void btnSearchAcc_Click();
    void btnAccountCode_Click();
    void btnSearchGrName_Click();
    void btnClearGrName_Click();
    // F2: the account look-up. Leaving the ID box loads the general account of a stored ID; an
    // unknown ID stays, the ID of a new account (or the new ID of the account shown).
    void txtRefName_KeyDown();

    // Loads the general account `mlngAcCode` (found by its code, never by its name).
    void Value_ReAssign();
    void Clear_Fields();
    bool Value_Assign(bool isNew);

    int mlngAcCode = 0;
    int mlngGrCode = 0;

private:
    void Form_Load();
    void buildControls();
    void allowLedgerChoice(bool allowed);

    const LookupPair* m_account = nullptr;
    const LookupPair* m_group = nullptr;
    bool m_approvalRequired = false;
};
