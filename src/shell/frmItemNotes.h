#pragma once
// A small modal editor of one free text: the notes of the item line being keyed, or the
// payment terms of a purchase order. The caller hands its text in and takes the edited text
// back only when the operator pressed OK.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class frmItemNotes : public QDialog {
    Q_OBJECT
public:
    explicit frmItemNotes(QWidget* parent = nullptr);

    // Shows the dialog over `notes`: the edited text after OK, `notes` unchanged when the
    // dialog is closed any other way.
    static QString Edit_Notes(const QString& notes);

    QPlainTextEdit* txtItemNotes;
    QPushButton* btnOk;

    void btnOk_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void limitLength();
};
