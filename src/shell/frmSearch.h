#pragma once
// The shared look-up dialog. The calling window describes what to list in the sign-in record's look-up variables
// (gstrSearchTable, gstrSearchCodeField, gstrSearchIDField, gstrSearchNameField, gstrSearchWhere, gstrSearchSortField,
// gbooSearchDocMode, gbooSearchCodeText), may put text in txtId or txtName, shows a new dialog with
// quillora::ui::ShowModal and reads glngSearchCode or gstrSearchCodeText, gstrSearchID and gstrSearchName: 0 / empty
// when nothing was chosen.
#include "shell/modSearch.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace quillora::ui {
class FlexGrid;
}

class frmSearch : public QDialog {
    Q_OBJECT

public:
    explicit frmSearch(QWidget* parent = nullptr);

    QLineEdit* txtId;
    QLineEdit* txtName;
    QPushButton* cmdClear;
    quillora::ui::FlexGrid* grdSearch; // code (hidden), ID, name; no heading row
    QLabel* Label1;
    QRadioButton* optStandard;
    QRadioButton* optAdvanced;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

    void Form_Activate();
    // F2 searches the box's column; true when the key was taken.
    bool txtID_KeyDown(int key);
    bool txtName_KeyDown(int key);
    void optStandard_Click();
    void optAdvanced_Click();
    void Fill_Grid();
    void cmdOk_Click();
    void grdSearch_DblClick();
    void cmdCancel_Click();
    void cmdClear_Click();
    // The dialog's keys, seen before the focused control; true when the key was the dialog's.
    bool Form_KeyDown(int key);
    // True when the typed character is thrown away.
    bool txtId_KeyPress(const QString& text);
    bool txtName_KeyPress(const QString& text);
    void Form_Unload();

    // True while rows of the last search remain to be read (they follow as the operator moves down).
    bool MoreRows() const { return m_moreRows; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runSearch(QLineEdit* box, bool nameOrdered);
    void searchAgain();
    void appendRows(quillora::db::Recordset rs, qint64 count);
    // Reads up to `count` further rows of the last search onto the end of the grid.
    void fetchRows(qint64 count);
    // Reads rows until `row` is listed or none remain; true when it is listed.
    bool ensureRow(int row);
    void highlight(int row);

    std::optional<modSearch::SearchQry> m_query; // the statement last built
    bool m_moreRows = false;
    bool m_nothingChosen = true;
};

// Shows the look-up dialog over `lookup`, with `idText` and `nameText` in its boxes, as every window's look-up does: the
// chosen code comes back as text in gstrSearchCodeText when `codeAsText`, else as a number in glngSearchCode, with
// gstrSearchID and gstrSearchName. Afterwards the look-up variables are idle again (no condition, no sort, not open, the
// code as text).
void ShowLookUp(const modSearch::Lookup& lookup, bool codeAsText, const QString& idText = {},
                const QString& nameText = {});
