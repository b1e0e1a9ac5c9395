#pragma once
// The base of the master windows: the New / Save-Update / Delete / Close buttons and their
// mode, the window keys (F3 New, F10 Save, F4 closes without asking, Escape closes, Enter
// moves to the next field), the keys of single fields (F2 search, Insert adds the referenced
// master), the apostrophe refused in every box, the checks before a save and the save itself
// (one transaction, the action log inside it, a duplicate reported with the window's own
// message), and the report of an added entry to the window that opened this one.
#include "core/Typing.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompts.h"

#include <QKeyCombination>
#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <list>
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

    // A reference to another master shown as an ID box and a name box, filled through the
    // search dialog. Only the boxes, the code, the lookup and the buttons are needed; the rest
    // are the options in which references differ. Register it with addLookupPair().
    //   F2 in the ID box or the search button: the search dialog starting from both boxes;
    //     a chosen row is read back (by code, with `kind`) into the boxes and the code.
    //   A printable character typed into a box (`typed`) replaces its text, in capitals, and
    //     opens the search; the quotes are dropped.
    //   Ctrl+Enter moves between the two boxes (`ctrlEnterSwitches`).
    //   Leaving the ID box (`leave`) resolves the typed ID; an unknown one is kept, emptied
    //     or warned about.
    //   The clear button empties both boxes and the code.
    //   Insert in the ID box and the add button open the master window `addWindow` makes,
    //     modally (see core/MasterHost.h); the entry added there comes back into the pair.
    // Failures are logged under the control's procedure: <idBox>_KeyDown (F2, search button),
    // <box>_KeyPress (typing), <idBox>_LostFocus, <add>_Click.
    struct LookupPair {
        enum class Typed { None, IdOnly, IdAndName }; // the boxes in which typing opens the search
        enum class Leave { NoCheck, Keep, Empty, Warn }; // an unknown ID when the box is left

        QLineEdit* idBox = nullptr;
        QLineEdit* nameBox = nullptr;
        int* code = nullptr; // the code the window saves
        Lookup lookup;       // the table, its columns and the search dialog's condition
        QString kind;        // a fixed condition of the rows the pair takes (" AND TaxType = 1")
        // A condition decided when the search opens; when it gives text, it replaces lookup.where.
        std::function<QString()> searchWhere;
        // A table decided at each use (the kind of party chosen beside the boxes); when set, it
        // replaces `lookup`.
        std::function<Lookup()> lookupOf;
        bool idBeforeName = false;  // the table lists the ID after the name: the boxes swap
        bool trimFound = true;      // the boxes show the found values trimmed
        bool missClearsCode = true; // a chosen row no longer there also clears the code
        QPushButton* search = nullptr;
        QPushButton* clear = nullptr;
        QPushButton* add = nullptr;
        Typed typed = Typed::IdAndName;
        bool typingDropsControls = false; // control characters other than Enter, Tab, Escape,
                                          // Backspace (Ctrl+V among them) are dropped too
        bool ctrlEnterSwitches = false;
        Leave leave = Leave::NoCheck;
        bool leaveOnEditingFinished = false; // else: when the focus goes to another control
        bool heldBySearch = true;    // no check on leaving while the search dialog is open
        bool heldBySubForm = false;  // nor while the opener's sub-window flag is up
        QString missing;             // Leave::Warn: the message, its icon and title (empty: the
        ui::Icon icon = ui::Icon::Information; // caption), and whether the code chosen
        QString title;               // before stays
        bool keepsCode = false;
        std::function<void()> found; // after a row has been read into the pair
        std::function<void()> leftOnRow; // after leaving the ID box has read a row into the pair
        QWidget* afterSearch = nullptr; // the search button then puts the focus here
        bool clearFocusesId = true;
        // The master window that adds an entry (a window of WindowRegistry); empty while that
        // master is not part of the program: the add button is disabled and Insert does nothing.
        std::function<QWidget*()> addWindow;
        bool addFocusesId = false; // without addWindow, the add button only focuses the ID box
    };
    // What removeEntry() (the Delete button of a master) needs. In this order, each refusal
    // showing its message and ending the removal: right 4; the boxes of `filled` (the first
    // empty one shows its refusal and, in the active window, takes the focus); `adminOnly`, the
    // admin type (`notAdmin`); `code` 0 shows `nothing`; `fixed` (a row the program needs); `inUse`
    // (a check made with masters::IsInUse; a failing check is logged under "Check_Exist" and
    // refuses); the Yes/No `question` (No shows `ignored`). Then, in one transaction, `inUse`
    // again (a document saved meanwhile by another counter keeps the entry), `remove` (the row
    // and its dependants) and action 4 with the code; a failure is logged under
    // "btnRemove_Click" and undoes all. Finally `done`.
    struct Refusal {
        QString text; // empty: nothing is shown
        ui::Icon icon = ui::Icon::Information;
        QString title;            // empty: the application's title
        QWidget* focus = nullptr; // takes the focus after the message
    };
    struct Removal {
        int code = 0;
        QList<std::pair<QLineEdit*, Refusal>> filled;
        bool adminOnly = false;
        Refusal notAdmin{QStringLiteral("Access denied"), ui::Icon::Critical, QStringLiteral("Warning")};
        Refusal nothing;
        std::function<std::optional<Refusal>(int code)> fixed;
        std::function<std::optional<Refusal>(db::Connection& c, int code)> inUse;
        QString question;
        ui::Icon questionIcon = ui::Icon::Question;
        QString questionTitle; // empty: the application's title
        Refusal ignored;
        std::function<void(db::Connection& c, int code)> remove;
        Refusal done;
    };
    // What saveEntry() (the Save button of a master) needs: the loaded row's `code` (0 for
    // none), the ID and name reported when an entry is added, `add` (draws the code and writes
    // the row; 0 when no code could be drawn and nothing was written: `notAdded` is told) and
    // `update` (rewrites the loaded row; false when no row has the code any more: `gone` is told,
    // as it is for a change with nothing loaded). Duplicates as saveInTransaction() tells them.
    struct EntrySave {
        int code = 0;
        QString id, name;
        std::function<int()> add;
        std::function<bool()> update;
        QString duplicate;
        QWidget* duplicateBox = nullptr;
        QString duplicateTitle;
        Refusal notAdded;
        Refusal gone;
    };
    // Reads a row by code (or, with code 0, by the ID text) into the pair; false when none.
    bool fetchPair(const LookupPair& pair, int code, const QString& id = {});
    // The pair's search dialog (F2 and the search button run this).
    void lookUpPair(const LookupPair& pair);
    // Both boxes emptied and the code 0.
    static void emptyPair(const LookupPair& pair);
    // The pair's clear button: emptyPair(), then the focus in the ID box where the pair says so.
    void clearPair(const LookupPair& pair);

    // Showing the window first checks the open right: a user without it gets the window's
    // access message, and the window closes instead of coming up.
    void setVisible(bool visible) override;

protected:
    struct Options {
        bool escapeAsks = true;        // Escape asks "Are you sure to Exit ?" first; F4 never asks
        bool captionShowsMode = false; // the caption ends in "-New Mode" or "-Edit Mode"
        bool refuseApostrophe = true;  // false where free text (an address) may hold one
        // The right (1 to 12) the signed-in user needs to open the window, checked whenever it
        // is shown, whichever window shows it; 0 where the opener checks something else.
        int openRight = 1;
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

    // ---- look-up pairs ----
    // Wires the pair's keys, buttons and boxes and keeps it for the window's lifetime; the
    // returned reference stays valid.
    const LookupPair& addLookupPair(LookupPair pair);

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
        QString id;
    };
    // Opens the transaction, runs `write` (nullopt: nothing to store, the save is undone),
    // logs action 2 (New) or 3 (Edit) with the code inside the transaction and commits. A
    // duplicate key (a name or ID another row has; codes are drawn under the table's lock)
    // shows `duplicateMessage` (information icon, `title`) with the focus in `duplicateBox`;
    // any other failure is logged under `procedure`. Either undoes all. True only when
    // committed; the caller shows its success message then.
    bool saveInTransaction(const QString& procedure, const std::function<std::optional<Saved>()>& write,
                           const QString& duplicateMessage, QWidget* duplicateBox, const QString& title = {});
    // The delete of an entry: in one transaction `remove` (the row and the rows that depend on
    // it) and action 4 with the code; a failure is logged under `procedure` and undoes all.
    bool deleteInTransaction(const QString& procedure, int code, const std::function<void()>& remove);
    // The Delete button of a master (Refusal and Removal are described above): true when the
    // entry is gone.
    bool removeEntry(const Removal& removal);
    // The write of a master's Save button in the window's mode, in one transaction with its
    // action log: the code saved (an added one also left in gNextNumber), 0 when nothing was.
    int saveEntry(const EntrySave& entry);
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
    std::list<LookupPair> m_pairs; // a list: the pairs' addresses stay put

    void typedIntoPair(const LookupPair& pair, QLineEdit* box, const QString& text);
    void leavePair(const LookupPair& pair);
    void addToPair(const LookupPair& pair);
    void tellRefusal(const Refusal& refusal);
};

// A message box with the OK button alone; an empty title is the application's title.
void Tell(const QString& text, ui::Icon icon, const QString& title = {});

} // namespace quillora
