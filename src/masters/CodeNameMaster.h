#pragma once
// The code-and-name master window: a master of a numeric code, a short ID and a name (the tax
// form also a print name), with the list of its rows, New, Save, Delete and Close. The country,
// logistic provider, tax form, price list and discount list masters are this window with their
// own names and texts (their Design).
#include "core/MasterWindow.h"
#include "masters/CodeMasterStore.h"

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
        const CodeTable* table;
        // Adds a row under the next code (Country_Add, ...).
        Result (*add)(db::Connection& c, const QString& id, const QString& name, const Columns& more,
                      const Author& author);
        const char* formName;
        const char* caption;
        const char* label;       // over the ID and name boxes
        const char* word;        // "Country": the messages name the master by it
        const char* idBox;
        const char* nameBox;
        const char* printNameBox; // nullptr: no print name
        const char* printNameColumn;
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
    void btnSave_Click();
    void btnDelete_Click();
    void btnClose_Click();
    void lvw_Click();
    void lvw_ColumnClick(int column);
    // F2 in the ID box (or the name box where the design says so) and the search button: the
    // search dialog; a chosen row is loaded. Leaving the ID box loads the row of a stored ID;
    // an unknown one stays, the ID of a new row (or the new ID of the loaded one).
    void txtID_KeyDown();

protected:
    CodeNameMaster(const Design& design, QWidget* parent);

private:
    void Form_Load();
    void Load_ValuesInList();
    void buildControls();
    QString named(const char* suffix) const; // "<word><suffix>"
    QString procedure(const char* control, const char* event) const;
    QString printName() const;
    Columns printNameColumns() const;
    // The row read into the ID and name boxes: its print name too, mode Edit, Delete enabled.
    void showLoaded();
    void showRow(int code, const QString& id, const QString& name, const QString& print);
    void selectListRows(int code);
    void fillListRow(ui::ListItem* row, int code, const QString& id, const QString& name, const QString& print);
    void renumberList();

    const Design& m_design;
    const LookupPair* m_pair = nullptr;
    int m_code = 0;
    bool m_approvalRequired = false;
    bool m_sortAscending = true;
};

} // namespace quillora::masters
