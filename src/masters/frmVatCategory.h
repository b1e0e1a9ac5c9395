#pragma once
// The VAT categories under which purchase and sales documents are taxed and reported: list,
// add, change and remove them. The installed categories (codes up to 100) are only shown.
#include "core/MasterWindow.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
namespace quillora::ui {
class ListView;
}

class frmVatCategory : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmVatCategory(QWidget* parent = nullptr);

    QLineEdit* txtVATCategoryID;
    QLineEdit* txtVATCategoryName;
    QLineEdit* txtPrefix;
    QRadioButton* optPurchase;
    QRadioButton* optSales;
    QPushButton* cmdVATCategoryInsert;
    QPushButton* cmdVATCategoryClear;
    QPushButton* btnNew;
    QPushButton* btnSave;
    QPushButton* btnDelete;
    QPushButton* btnExit;
    quillora::ui::ListView* lvwVAT;

    void btnNew_Click();
    void btnSave_Click();
    void btnDelete_Click();
    void btnExit_Click();
    void cmdVATCategoryInsert_Click();
    void cmdVATCategoryClear_Click();
    // F2: the category look-up. Leaving the ID box loads the category of a stored ID, so that
    // a second category of that ID is not added.
    void txtVATCategoryID_KeyDown();
    void lvwVAT_Click();
    void lvwVAT_ColumnClick(int column);

    // The category shown: -1 when the window has just opened, 0 for none.
    int currentCode() const { return m_code; }

private:
    void Form_Load();
    void buildControls();
    void Clear_Fields();
    void showFound();

    int m_code = -1;
    const LookupPair* m_pair = nullptr;
    bool m_approvalRequired = false;
    bool m_sortAscending = true;
};
