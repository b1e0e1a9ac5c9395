#pragma once
// The list look-up dialog: lists the rows of the statement the calling window puts in gstrSearchVarQuery (reference,
// description), narrows them in memory as the operator types, and leaves the chosen reference in gstrSearchVarResult,
// empty when the dialog closes without a choice.
#include "shell/modSearch.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QListWidget;
class QPushButton;

class frmSearchVar : public QDialog {
    Q_OBJECT

public:
    explicit frmSearchVar(QWidget* parent = nullptr);

    QLineEdit* txtRef;
    QLineEdit* txtName;
    QListWidget* lstSearch;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    // Every line as loaded; lstSearch shows those that pass the description filter.
    QList<modSearch::SearchLine> lstSearch2;

    void Form_Load();
    void txtName_Change();
    void txtRef_Change();
    // Enter moves on, Down goes into the list; true when the key was taken.
    bool txtRef_KeyDown(int key);
    bool txtName_KeyDown(int key);
    bool lstSearch_KeyDown(int key);
    void lstSearch_DblClick();
    void cmdOk_Click();
    void cmdCancel_Click();
    // Escape and F4, seen before the focused control; true when the key was the dialog's.
    bool Form_KeyDown(int key);
    // True when the typed character is thrown away.
    bool Form_KeyPress(const QString& text);

    // The visible line that is selected, -1 when none.
    int SelectedLine() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLines();
    void enterList();
    void takeSelectedLine();

    QList<int> m_shown; // for each visible line, its index in lstSearch2
};
