#pragma once
// The window of a small master that keeps an ID and a name under a code (item group, make,
// location, customer group, godown, salesman, sales executive): the two boxes with their search
// and clear buttons, the list of every row, New / Save-Update / Delete / Close. Each master is a
// small class that names its controls, its texts and its table, and adds its further fields.
#include "core/MasterWindow.h"
#include "masters/CodeMasterStore.h"

class QGridLayout;
class QLineEdit;
class QPushButton;
namespace quillora::ui {
class ListView;
}

namespace quillora::masters {

// What one master window names and says.
struct CodeMasterForm {
    const CodeTable* table;
    QString formName, caption;
    // Control names, the label of the two boxes, their tooltips and lengths.
    const char *idBox, *nameBox, *searchButton, *clearButton, *list;
    QString label, idTip, nameTip;
    int idLength = 10, nameLength = 50;
    // The list's headers: serial number, code (hidden), ID, name, then the further columns,
    // of which the first `shownFurther` are shown and the rest only carry their values.
    QStringList headers;
    int shownFurther = 0;
    QString newTip, saveTip, deleteTip, closeTip;
    // Save: the empty-box messages (the name is checked first where `nameFirst`), an ID that
    // another row has, the two success messages; `updateAdmin`: a change needs user type 1.
    QString idEmpty, nameEmpty;
    bool nameFirst = false;
    QString idTaken, added, modified;
    bool updateAdmin = true;
    // Delete: user type 1 where `deleteAdmin`, the empty-box messages, a row in use, the
    // question and its title, the success message and its icon, the answer No.
    bool deleteAdmin = true;
    QString idEmptyOnDelete, nameEmptyOnDelete;
    QString inUse, ask, askTitle, removed;
    ui::Icon removedIcon = ui::Icon::Critical;
    QString ignored, ignoredTitle;
    int openRight = 1; // 0: opened without a rights check
};

class CodeMasterWindow : public MasterWindow {
    Q_OBJECT
public:
    QLineEdit* idBox;
    QLineEdit* nameBox;
    QPushButton* searchButton;
    QPushButton* clearButton;
    QPushButton* btnNew;
    QPushButton* btnSave;
    QPushButton* btnRemove;
    QPushButton* btnExit;
    ui::ListView* list;

    // The row in the boxes; 0 when none is loaded.
    int currentCode() const { return m_code; }

    void Load_ValuesInList();
    void btnNew_Click();
    void btnSave_Click();
    void btnRemove_Click();
    void btnExit_Click();
    // The clear button: both boxes emptied, nothing loaded, New.
    void clear_Click();
    // F2 in the ID box and the search button: the search dialog on the table.
    void search_Click();
    // Leaving the ID box: a typed ID of a stored row loads it; an unknown ID stays for a new row.
    void idBox_LostFocus();
    void list_Click();
    void list_ColumnClick(int column);

protected:
    CodeMasterWindow(CodeMasterForm form, QWidget* parent);
    // Called by the subclass once its own fields exist: lays the window out, wires it and loads it.
    void finish();

    // The further fields of a master, between the boxes and the list.
    virtual void layFields(QGridLayout* grid, int& row) {}
    virtual bool checkFields() { return true; }
    virtual Columns typedColumns(bool adding) const { return {}; }
    virtual void showStored(const db::Recordset& row) {}
    virtual void clearFields() {}
    // The list's further cells of a stored row and of the typed fields.
    virtual QStringList storedCells(const db::Recordset& row) const { return {}; }
    virtual QStringList typedCells() const { return {}; }

    const CodeMasterForm& form() const { return m_form; }

private:
    void Form_Load();
    void load(int code);
    void selectRow(int code);

    CodeMasterForm m_form;
    int m_code = 0;
    bool m_approvalRequired = false;
    bool m_sortAscending = true;
};

} // namespace quillora::masters
