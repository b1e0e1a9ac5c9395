#pragma once
// The kinds of sale every sales document names, with their print heading, pre-printed template
// and own number series switch: list, add, change and remove them. An added sales type is
// reported to the window that opened this one.
#include "core/MasterWindow.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
namespace quillora::ui {
class ListView;
}
namespace quillora::masters {
struct SalesTypeRow;
}

class frmSalesTypeMaster : public quillora::MasterWindow {
    Q_OBJECT
public:
    explicit frmSalesTypeMaster(QWidget* parent = nullptr);

    QLineEdit* txtSalesTypeID;
    QLineEdit* txtSalesTypeName;
    QLineEdit* txtPreFormatId;
    QLineEdit* txtPreFormatName;
    QCheckBox* chkTypeWiseSalesNo;
    QLineEdit* txtSalesPrintHeading;
    QPushButton* btnSearchSalesType;
    QPushButton* btnSalesTypeID;
    QPushButton* btnSearchPreFormat;
    QPushButton* btnClearPreFormat;
    QPushButton* btnSave;
    QPushButton* btnNew;
    QPushButton* btnRemove;
    QPushButton* btnExit;
    quillora::ui::ListView* lvwSalesType;

    void btnNew_Click();
    void btnSave_Click();
    void btnRemove_Click();
    void btnExit_Click();
    void btnSearchSalesType_Click();
    void btnSalesTypeID_Click();
    void btnSearchPreFormat_Click();
    void btnClearPreFormat_Click();
    // F2: the sales type look-up and the template look-up. Leaving the sales type's ID box
    // loads the sales type of a stored ID (an unknown ID stays, for a new sales type); leaving
    // the template's ID box reads the template of a stored ID (an unknown one leaves the
    // template chosen before).
    void txtSalesTypeID_KeyDown();
    void txtPreFormatId_KeyDown();
    void lvwSalesType_Click();
    void lvwSalesType_ColumnClick(int column);

    int mlngSalesTypeCode = 0;
    int mlngPrintFormatNo = 0;

private:
    void Form_Load();
    void buildControls();
    void Value_ReAssign();
    quillora::masters::SalesTypeRow typedSalesType() const;

    const LookupPair* m_pair = nullptr;
    const LookupPair* m_template = nullptr;
    bool m_approvalRequired = false;
    bool m_sortAscending = true;
};
