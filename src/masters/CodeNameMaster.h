#pragma once
// The code-and-name master window: a master of a numeric code, a short ID and a name (the tax
// form also a print name), with the list of its rows, New, Save, Delete and Close. The country,
// logistic provider, tax form, price list and discount list masters are this window with their
// own names and texts (their Design).
#include "core/MasterWindow.h"
#include "masters/PartyReferenceStore.h"

class QLineEdit;
class QPushButton;
namespace quillora::ui {
class ListItem;
class ListView;
}

namespace quillora::masters {

class CodeNameMaster : public MasterWindow {
    Q_OBJECT
public:
    struct Design {
        ReferenceKind kind;
        const char* formName;
        const char* caption;
        const char* label;       // over the ID and name boxes
        const char* word;        // "Country": the messages name the master by it
        const char* idBox;
        const char* nameBox;
        const char* printNameBox; // nullptr: no print name
        const char* list;
        const char* searchButton;
        const char* clearButton;
        const char* deleteButton;
        const char* closeButton;
        int idLength;
        const char* headings[5]; // serial, code, ID, name, print name (nullptr: no column)
        const char* tips[8];     // ID, name, print name, search, clear, save, delete, new
        bool nameF2;             // F2 in the name box searches as in the ID box
        bool rightFirst;         // the right of the mode is checked before the empty boxes
        bool searchEnablesDelete;
        bool clearRunsNew;
        bool uniqueNameOnAdd;
        bool leaveWaitsForSubForm; // leaving the ID box looks nothing up while an add window is open
        bool iconOnAddedRows;
        const char* confirmQuestion; // nullptr: "Are you sure to Remove this <word>!!"
        const char* removedMessage;  // nullptr: "<word> Master Removed!!"
    };

    // The loaded row's code, 0 for none.
    int loadedCode() const { return m_code; }

    QLineEdit* txtID;
    QLineEdit* txtName;
    QLineEdit* txtPrintName = nullptr;
    QPushButton* btnSearch;
    QPushButton* btnClear;
    QPushButton* btnSave;
    QPushButton* btnDelete;
    QPushButton* btnNew;
    QPushButton* btnClose;
    ui::ListView* lvw;

    void btnNew_Click();
    void btnClear_Click();
    void btnSearch_Click();
    void btnSave_Click();
    void btnDelete_Click();
    void btnClose_Click();
    void lvw_Click();
    void lvw_ColumnClick(int column);
    void txtID_LostFocus();
    // F2 in the ID box (or the name box where the design says so): the search dialog.
    void txtID_KeyDown();

protected:
    CodeNameMaster(const Design& design, QWidget* parent);

private:
    void Form_Load();
    void Load_ValuesInList();
    void buildControls();
    QString named(const char* suffix) const; // "<word><suffix>"
    QString procedure(const char* control, const char* event) const;
    ReferenceRow typed() const;
    void showRow(const ReferenceRow& row);
    void selectListRows(int code);
    void fillListRow(ui::ListItem* row, const ReferenceRow& values);
    void renumberList();
    void focusIdWhenActive();
    // The row of `code` into the boxes, mode Edit; false when no row has it.
    bool loadCode(int code);

    const Design& m_design;
    int m_code = 0;
    bool m_approvalRequired = false;
    bool m_sortAscending = true;
};

} // namespace quillora::masters
