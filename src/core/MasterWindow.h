#pragma once
// The base of the master windows: the New / Save-Update / Delete / Close buttons and their
// mode, the window keys (F3 New, F10 Save, F4 closes without asking, Escape closes, Enter
// moves to the next field), the keys of single fields (F2 search, Insert adds the referenced
// master), the apostrophe refused in every box, the checks before a save and the save itself
// (one transaction, the action log inside it, a duplicate reported with the window's own
// message), and the report of an added entry to the window that opened this one.
#include "core/Typing.h"
#include "platform/ui/Prompts.h"

#include <QKeyCombination>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QLineEdit;
class QPushButton;

namespace quillora {

class MasterWindow : public QWidget {
    Q_OBJECT
public:
    enum class Mode { New = 1, Edit = 2 };

    // The internal name ("frmUserMaster"): rights, the action log and the error log use it.
    const QString& formName() const { return m_formName; }
    // The caption as designed, without a mode.
    const QString& caption() const { return m_caption; }
    Mode mode() const { return m_mode; }

    // A row found with the search dialog; code 0 when nothing was chosen.
    struct Found {
        int code = 0;
        QString id;
        QString name;
    };
    // The master table the search dialog lists: its code, ID and name columns (fixed names
    // of the program) and an optional fixed condition.
    struct Lookup {
        QString table, codeField, idField, nameField, where;
    };
    // Shows the search dialog with the two texts in its ID and name boxes and returns the row
    // the operator chose.
    static Found search(const Lookup& lookup, const QString& idText, const QString& nameText);

protected:
    struct Options {
        bool escapeAsks = true;        // Escape asks "Are you sure to Exit ?" first; F4 never asks
        bool captionShowsMode = false; // the caption ends in "-New Mode" or "-Edit Mode"
        bool refuseApostrophe = true;  // false where free text (an address) may hold one
    };
    MasterWindow(const QString& formName, const QString& caption, Options options, QWidget* parent = nullptr);

    // ---- controls ----
    // A push button with its control name, caption and tooltip.
    QPushButton* makeButton(const char* name, const QString& text, const QString& tip);
    // The buttons the mode switches. New: Save reads "&Save" and Delete is disabled. Edit:
    // Save reads "&Update" and New, Save and Delete are enabled.
    void setModeButtons(QPushButton* newButton, QPushButton* saveButton, QPushButton* deleteButton);
    void setMode(Mode mode);

    // ---- keys ----
    // Call once the controls exist: F3 runs `onNew` and F10 `onSave` (also when their buttons
    // are disabled), F4 closes without asking, Escape closes as the options say, Enter moves
    // to the next field and the apostrophe is dropped in every box. The window sees these
    // keys before its controls.
    void installKeys(std::function<void()> onNew, std::function<void()> onSave);
    // A further key: of the whole window (field nullptr) or of one field (F2, Insert ...).
    void bindKey(QWidget* field, QKeyCombination key, std::function<void()> action);

    // ---- focus ----
    // Runs `handler` when the box loses the focus to another control of the window; a window
    // coming up over this one (a message, the search dialog) is no leaving.
    void whenLeft(QWidget* box, std::function<void()> handler);
    // The box selects its whole text when it is entered.
    void selectOnEntry(QLineEdit* box);

    // ---- closing ----
    // The Close button: asks "Are you sure to Exit ?", closes on Yes.
    void closeAsking();

    // ---- checks before a save; each failing one shows its message and returns false ----
    // The trimmed text of the box is not empty; else `message` (information icon) and the
    // focus goes to the box. An empty title is the application's title.
    bool checkFilled(QLineEdit* box, const QString& message, const QString& title = {});
    // Right 1 to 12 of this window; else "Access Deneid For ..." (critical icon, caption).
    bool checkRight(int rightNumber);
    // The signed-in user is of type 1 (admin); else `message` (critical icon) under `title`.
    bool checkAdminType(const QString& message, const QString& title);

    // ---- the save ----
    // What a write stored: the code (the reference of the action log) and name of the entry.
    // `added` marks a new entry, reported to the window that opened this one.
    struct Saved {
        int code = 0;
        QString name;
        bool added = false;
    };
    // Opens the transaction, runs `write` (nullopt: nothing to store, the save is undone),
    // logs action 2 (New) or 3 (Edit) with the code inside the transaction and commits. A
    // duplicate key is tried once more (a code drawn at the same moment by another computer
    // is drawn again) and then shows `duplicateMessage` (information icon, `title`) with the
    // focus in `duplicateBox`; any other failure is logged under `procedure`. True only when
    // committed; the caller shows its success message then.
    bool saveInTransaction(const QString& procedure, const std::function<std::optional<Saved>()>& write,
                           const QString& duplicateMessage, QWidget* duplicateBox, const QString& title = {});
    // The delete of an entry: in one transaction `remove` (the row and the rows that depend on
    // it) and action 4 with the code; a failure is logged under `procedure` and undoes all.
    bool deleteInTransaction(const QString& procedure, int code, const std::function<void()>& remove);
    // The action log of this window: the signed-in user, branch and year.
    void logAction(int rightNumber, const QVariant& reference);

    // Runs an event procedure; a failure is logged under this window and `procedure`.
    void run(const QString& procedure, const std::function<void()>& body);

private:
    class Keys;

    QString m_formName;
    QString m_caption;
    Options m_options;
    Mode m_mode = Mode::New;
    QPushButton* m_newButton = nullptr;
    QPushButton* m_saveButton = nullptr;
    QPushButton* m_deleteButton = nullptr;
    Keys* m_keys = nullptr;
};

// A message box with the OK button alone; an empty title is the application's title.
void Tell(const QString& text, ui::Icon icon, const QString& title = {});

} // namespace quillora
