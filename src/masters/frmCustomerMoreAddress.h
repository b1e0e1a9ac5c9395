#pragma once
// The extra delivery addresses of one customer, numbered 1, 2, 3 ... within the customer.
#include "core/MasterWindow.h"
#include "masters/CustomerAddressStore.h"

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmCustomerMoreAddress : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmCustomerMoreAddress(QWidget* parent = nullptr);

    // The customer whose addresses the window shows: a saved customer, whose addresses are
    // stored at once, or a customer still being entered, whose addresses are kept in
    // `pending` until its save. Set before Form_Load.
    void CustomerAddress(int lngCustCode);
    void CustomerAddress(int lngCustCode, QList<quillora::masters::CustomerAddressRow>& pending);

    QLabel* lblCustomerName;
    QComboBox* cmbCustAddCode;
    QLineEdit* txtAddress[5]; // txtAddress1 to txtAddress5
    QPushButton *btnNew, *btnSave, *btnDelete, *btnClose;

    void Form_Load();
    void btnNew_Click();
    void cmbCustAddCode_LostFocus();
    void btnSave_Click();
    void btnDelete_Click();
    void btnClose_Click();

private:
    void Load_cmbCustAddCode();
    void Clear_Fields();
    bool Save_Check();
    // Stores the address on screen under the customer's next number, which it returns.
    int CustomerAddress_Add();
    bool Delete_Check();
    quillora::masters::AddressLines lines() const;
    bool linesEmpty() const;

    int mlngCustCode = 0;
    int mlngAddressCode = 0; // the address last loaded, or the number given to the one added
    std::optional<quillora::masters::CustomerAddressBook> m_book;
};
