#pragma once
// The tax master: every tax, charge and deduction a document's tax grids can carry, with its
// ID, name, kind, percentage, ledger account, the documents it applies to, its rounding and
// its place in the lists.
#include "core/MasterWindow.h"
#include "masters/TaxStore.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace quillora::ui {
class ListItem;
class ListView;
}

class frmTaxMaster : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmTaxMaster(QWidget* parent = nullptr);

    QPushButton* cmdSearchTax;
    QLineEdit* txtTaxID;
    QLineEdit* txtTaxName;
    QLineEdit* txtTaxPercent;
    QLineEdit* txtAccountID;
    QLineEdit* txtAccountName;
    QComboBox* cmbEffectedIn;
    QGroupBox* fraApplicable;
    QRadioButton* OptPurchase;
    QRadioButton* OptSales;
    QRadioButton* OptServiceApp;
    QRadioButton* OptAll;
    QLineEdit* txtFormula;
    QComboBox* cmbRounded;
    QCheckBox* chkActive;
    QPushButton* cmdSave;
    QPushButton* cmdNew;
    QPushButton* cmdDelete;
    QPushButton* cmdExit;
    QPushButton* cmdClearTax;
    QPushButton* cmdSearchAccount;
    QPushButton* cmdClearAccount;
    quillora::ui::ListView* lvwTaxDetails;

    void cmdNew_Click();
    void cmdSave_Click();
    void cmdDelete_Click();
    void cmdExit_Click();
    void lvwTaxDetails_Click();
    // F2 in the ID boxes and the search buttons: the tax search and the account search. The
    // account search lists the general ledger accounts a tax can post to.
    void txtTaxID_KeyDown();
    void txtAccountID_KeyDown();
    void cmdSearchTax_Click();
    void cmdSearchAccount_Click();
    void cmdClearTax_Click();
    void cmdClearAccount_Click();

    int taxCode() const { return mlngTaxCode; }
    int accountCode() const { return mlngAccountCode; }

private:
    void Form_Load();
    void buildControls();
    void Clear_Fields();
    bool Check_Save();
    bool Check_Delete();
    void Load_lvwTaxDetails();
    void ReStore_TaxDetail();
    void showTax(const quillora::masters::TaxRow& tax);
    void showAccount(int accountCode);
    void loadTax(int taxCode);
    quillora::masters::TaxRow typedTax() const;
    void fillListRow(quillora::ui::ListItem* row, const quillora::masters::TaxRow& tax);
    int applicableTo() const;
    void setApplicableTo(int code);

    int mlngTaxCode = 0;
    int mlngAccountCode = 0;
    const LookupPair* m_taxPair = nullptr;
    const LookupPair* m_accountPair = nullptr;
    bool mbooApprovalRequired = false;
};
