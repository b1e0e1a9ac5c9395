#pragma once
// Customer and item rows collected on screen with an effect date and a rate type. The list is
// the operator's working note: it is kept by no table and goes when the window closes.
#include "core/MasterWindow.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
namespace quillora::ui {
class ListView;
}

class frmCustomerPriceList : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmCustomerPriceList(QWidget* parent = nullptr);

    QLineEdit* txtCustRefName;
    QLineEdit* txtCustomer;
    QPushButton* cmdCustomerSearch;
    QPushButton* cmdCustomerClear;
    QLineEdit* txtItemRefNo;
    QLineEdit* txtItemName;
    QPushButton* cmdItemSearch;
    QPushButton* cmdItemclear;
    QDateEdit* dtpEffectDate;
    QComboBox* cmbRateType;
    quillora::ui::ListView* lvwPriceList;
    QPushButton* cmdItemADD;
    QPushButton* cmdItemRemove;
    QPushButton* btnNew;
    QPushButton* btnSave;
    QPushButton* btnDelete;
    QPushButton* btnClose;

    int customerCode() const { return m_customerCode; }
    int itemCode() const { return m_itemCode; }

    void cmdCustomerSearch_Click();
    void cmdItemSearch_Click();
    void cmdCustomerClear_Click();
    void cmdItemclear_Click();
    void cmdItemADD_Click();
    void btnSave_Click();
    void btnDelete_Click();
    void FillRate_Type();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Nothing of the list is stored: Save and Delete check the right and say so.
    void nothingStored(int rightNumber);

    int m_customerCode = 0;
    int m_itemCode = 0;
};
