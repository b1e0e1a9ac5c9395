#pragma once
// The customer master: customers with their ledger account, references to the other masters,
// credit terms, statutory numbers, the customer's own names for items and extra addresses.
// The window is split by concern: new, load, save and delete (frmCustomer.cpp), the controls,
// layout and wiring (frmCustomerLayout.cpp), the fields and their columns (frmCustomerFields.cpp),
// the reference look-ups (frmCustomerLookups.cpp) and the products list (frmCustomerProducts.cpp).
#include "core/MasterWindow.h"
#include "masters/CustomerAddressStore.h"
#include "masters/CustomerStore.h"

#include <QHash>
#include <QStyle>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
namespace quillora::ui {
class ListView;
}

class frmCustomer : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmCustomer(QWidget* parent = nullptr);

    // The control of this name (the names of the layout).
    QLineEdit* box(const QString& name) const { return m_boxes.value(name); }
    QComboBox* list(const QString& name) const { return m_lists.value(name); }
    QCheckBox* check(const QString& name) const { return m_checks.value(name); }
    QPushButton* button(const QString& name) const { return m_buttons.value(name); }

    QLineEdit *txtCustGrID, *txtCustGrName, *txtRefName, *txtName, *txtStateID, *txtStateName, *txtCustCreditLimit,
        *txtCustCreditDays, *txtCustomerAccountID, *txtCustomerAccountName, *txtSalesAccountCodeID,
        *txtSalesAccountName, *txtItemID, *txtItemName, *txtCustomerItemID, *txtCustomerItemName;
    QPushButton *btnNew, *btnRemove, *btnSave, *btnExit, *cmdMoreAddress, *cmdItemAdd, *cmdItemRemove;
    quillora::ui::ListView* lvwCustomerProducts;

    // Window state.
    QString mstrMode = QStringLiteral("A");
    int mlngCustCode = 0;
    bool mbooApprovalRequired = false;
    int mlngCustGrCode = 0, mlngAreaCode = 0, mlngCountryCode = 0, mlngTaxFormCode = 0, mlngPriceListCode = 0,
        mlngDiscountCode = 0, mlngSalesTypeCode = 0, mlngLogisticCode = 0, mlngSalesManCode = 0,
        mlngSalesAccountCode = 0, mlngCustomerAccountCode = 0, mlngItemCode = 0;
    bool mbooProductEdit = false;

    // ---- frame, save, load, delete ----
    void btnSave_Click();
    void btnNew_Click();
    void btnExit_Click();
    void btnRemove_Click();
    void cmdMoreAddress_Click();
    // Loads the saved customer whose code is in mlngCustCode.
    void Restore_Item();
    // The F2 look-up of the customer ID and the look-up of a typed ID when the box is left.
    void txtRefName_KeyDown();
    void txtRefName_LostFocus();

    // ---- products list ----
    void cmdItemAdd_Click();
    void cmdItemRemove_Click();
    void cmdClearItem_Click();
    void lvwCustomerProducts_Click();
    void Clear_Item();
    void Load_ValuesInList();

    // ---- reference look-ups, by the name of the reference's ID box ----
    // F2 in the ID box, or its Search button.
    void referenceSearch(const QString& idBox);
    // The reference's Clear button.
    void referenceClear(const QString& idBox);

    // The extra addresses kept for a customer not saved yet; stored by its save.
    QList<quillora::masters::CustomerAddressRow> mPendingAddresses;

    // One reference of the table in frmCustomerLookups.cpp.
    struct Reference;

private:
    void Form_Load();
    void Clear_Fields();
    void Company_State();
    bool Value_Assign(bool insert);
    // Shows the customer the last look-up found (glngSearchCode) and switches to edit mode.
    void enterLoadedState();
    void buildControls();
    // Creates the text boxes, lists and check boxes the fields tables list.
    void createFields();
    // A button with a standard icon, out of the Tab order, kept under its name.
    QPushButton* pictureButton(const char* name, QStyle::StandardPixmap icon, const QString& tip);
    void wireReferences();
    // The Add, Search and Clear buttons of the reference whose name box this is; nullptr for
    // a box that is no reference's name box.
    QWidget* referenceButtons(const QString& nameBox);
    void creditCheck(QLineEdit* box, const QString& message, const QString& title);
    // Runs `handler` when the box loses the focus to another control of the window (not when
    // another window comes up over it).
    void onLostFocus(QWidget* box, const QString& procedure, std::function<void()> handler);
    QList<quillora::masters::CustomerProduct> products() const;
    // The customer as the window shows it, and the reverse.
    quillora::masters::CustomerRecord record() const;
    void showCustomer(const quillora::db::Recordset& row);

    QHash<QString, QLineEdit*> m_boxes;
    QHash<QString, QComboBox*> m_lists;
    QHash<QString, QCheckBox*> m_checks;
    QHash<QString, QPushButton*> m_buttons;
    QHash<QString, const LookupPair*> m_pairs; // by the name of the ID box
    // True while mlngCustCode is a stored customer (loaded, or just added here): its extra
    // addresses are then written at once, else kept for its save.
    bool m_customerStored = false;
};
