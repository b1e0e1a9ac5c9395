#pragma once
// The supplier master: suppliers with their own ledger account, purchase settings, statutory
// numbers and references to the other masters. Split by concern: new, load, save and delete
// (frmSupplier.cpp), the fields, their columns and the layout (frmSupplierFields.cpp) and the
// reference look-ups (frmSupplierLookups.cpp).
#include "core/MasterWindow.h"
#include "masters/SupplierStore.h"

#include <QHash>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class frmSupplier : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmSupplier(QWidget* parent = nullptr);

    // The control of this name (the names of the layout).
    QLineEdit* box(const QString& name) const { return m_boxes.value(name); }
    QComboBox* list(const QString& name) const { return m_lists.value(name); }
    QCheckBox* check(const QString& name) const { return m_checks.value(name); }
    QPushButton* button(const QString& name) const { return m_buttons.value(name); }

    QLineEdit *txtRefName, *txtName, *txtStateID, *txtStateName;
    QPushButton *btnSave, *btnNew, *btnRemove, *btnExit, *btnSearchSupplier, *btnSupplierID;

    // Window state.
    int mlngSuppCode = 0;
    bool mbooApprovalRequired = false;
    int mlngStateCode = 0, mlngAreaCode = 0, mlngCountryCode = 0, mlngPriceListCode = 0, mlngDiscountCode = 0,
        mlngPurchaseAccountCode = 0, mlngSupplierAccountCode = 0, mlngTaxFormCode = 0;

    void btnNew_Click();
    void btnSave_Click();
    void btnRemove_Click();
    void btnExit_Click();
    void btnSearchSupplier_Click();
    void btnSupplierID_Click();
    // F2: the supplier look-up; leaving the ID box loads the supplier of a typed ID.
    void txtRefName_KeyDown();
    void txtRefName_LostFocus();
    // Loads the supplier mlngSuppCode.
    void RestoreItem();
    void Clear_Fields();

    // ---- reference look-ups, by the name of the reference's ID box ----
    // F2 in the ID box, or its Search button.
    void referenceSearch(const QString& idBox);
    void referenceClear(const QString& idBox);

    // One reference of the table in frmSupplierLookups.cpp.
    struct Reference;

private:
    void Form_Load();
    void buildControls();
    void createFields();
    void wireReferences();
    // The Add, Search and Clear buttons beside a reference's boxes.
    QWidget* referenceButtons(const QString& idBox);
    // A picture button beside a field: narrow, and no tab stop.
    static void compactButton(QPushButton* b);
    void Company_State();
    void Purchase_Account();
    void resetLists();
    void enterLoadedState();
    // The supplier as the window shows it, and the reverse.
    quillora::masters::SupplierRecord record() const;
    void showSupplier(const quillora::db::Recordset& row);
    void refuseId();

    QHash<QString, QLineEdit*> m_boxes;
    QHash<QString, QComboBox*> m_lists;
    QHash<QString, QCheckBox*> m_checks;
    QHash<QString, QPushButton*> m_buttons;
    QHash<QString, const LookupPair*> m_pairs; // by the name of the ID box
};
