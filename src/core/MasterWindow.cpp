#include "core/MasterWindow.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "platform/ui/EnterAsTab.h"
#include "shell/frmSearch.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <vector>

namespace quillora {

using namespace Public_Dec;

void Tell(const QString& text, ui::Icon icon, const QString& title) {
    if (title.isEmpty())
        ui::MsgBox(text, ui::Buttons::OK, icon);
    else
        ui::MsgBox(text, ui::Buttons::OK, icon, title);
}

namespace {

// What a box does as the focus enters or leaves it.
class FocusRule : public QObject {
public:
    FocusRule(QWidget* box, std::function<void()> onLeave) : QObject(box), m_onLeave(std::move(onLeave)) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && !m_onLeave)
            if (auto* edit = qobject_cast<QLineEdit*>(watched))
                QMetaObject::invokeMethod(edit, [edit] { edit->selectAll(); }, Qt::QueuedConnection);
        if (event->type() == QEvent::FocusOut && m_onLeave) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                m_onLeave();
        }
        return false;
    }

private:
    std::function<void()> m_onLeave; // empty: the rule selects the text on entry
};

} // namespace

// The keys of the window and of single fields, seen before the focused control gets them.
class MasterWindow::Keys : public QObject {
public:
    explicit Keys(MasterWindow* window) : QObject(window), m_window(window) {}

    void bind(QWidget* field, QKeyCombination key, std::function<void()> action) {
        m_bindings.push_back({field, key, std::move(action)});
        if (field)
            field->installEventFilter(this);
    }

    // The window's own keys reach it from every control, and so does the apostrophe rule.
    void watchWindow(bool refuseApostrophe) {
        m_refuseApostrophe = refuseApostrophe;
        m_window->installEventFilter(this);
        for (QWidget* control : m_window->findChildren<QWidget*>())
            control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const bool press = event->type() == QEvent::KeyPress;
        if (!press && event->type() != QEvent::ShortcutOverride)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // A key the window takes is accepted, so that it does not travel on to the parents.
        if (press && m_refuseApostrophe && key->text() == QLatin1String("'")) {
            event->accept();
            return true;
        }
        const Binding* binding = find(watched, QKeyCombination(key->modifiers() & ~Qt::KeypadModifier,
                                                               Qt::Key(key->key())));
        if (!binding)
            return false;
        event->accept(); // also claims the key from a shortcut of the main window
        if (!press)
            return true;
        const QString procedure = binding->field ? binding->field->objectName() + QStringLiteral("_KeyDown")
                                                 : QStringLiteral("Form_KeyDown");
        guarded(m_window->formName(), procedure, binding->action);
        return true;
    }

private:
    struct Binding {
        QPointer<QWidget> field; // nullptr: the whole window
        QKeyCombination key;
        std::function<void()> action;
    };

    const Binding* find(QObject* watched, QKeyCombination key) const {
        const Binding* windowKey = nullptr;
        for (const Binding& b : m_bindings) {
            if (b.key != key)
                continue;
            if (!b.field && !windowKey)
                windowKey = &b;
            else if (b.field && (b.field == watched || b.field->isAncestorOf(qobject_cast<QWidget*>(watched))))
                return &b;
        }
        return windowKey;
    }

    MasterWindow* m_window;
    std::vector<Binding> m_bindings;
    bool m_refuseApostrophe = false;
};

MasterWindow::MasterWindow(const QString& formName, const QString& caption, Options options, QWidget* parent)
    : QWidget(parent), m_formName(formName), m_caption(caption), m_options(options), m_keys(new Keys(this)) {
    setWindowTitle(caption);
}

MasterWindow::Found MasterWindow::search(const Lookup& lookup, const QString& idText, const QString& nameText) {
    ShowLookUp({lookup.table, lookup.codeField, lookup.idField, lookup.nameField, lookup.where}, false, idText,
               nameText);
    return {glngSearchCode, gstrSearchID, gstrSearchName};
}

void MasterWindow::setVisible(bool visible) {
    if (visible && !isVisible() && m_options.openRight > 0 && !Get_UserRights(m_formName, m_options.openRight)) {
        Tell(RightDeniedMessage(m_options.openRight), ui::Icon::Critical, windowTitle());
        Terminate(false, this);
        return;
    }
    QWidget::setVisible(visible);
}

QPushButton* MasterWindow::makeButton(const char* name, const QString& text, const QString& tip) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    return button;
}

void MasterWindow::setModeButtons(QPushButton* newButton, QPushButton* saveButton, QPushButton* deleteButton) {
    m_newButton = newButton;
    m_saveButton = saveButton;
    m_deleteButton = deleteButton;
}

void MasterWindow::setMode(Mode mode) {
    m_mode = mode;
    const bool edit = mode == Mode::Edit;
    if (m_saveButton) {
        m_saveButton->setText(edit ? QStringLiteral("&Update") : QStringLiteral("&Save"));
        m_saveButton->setEnabled(true);
    }
    if (m_deleteButton)
        m_deleteButton->setEnabled(edit);
    if (m_newButton && edit)
        m_newButton->setEnabled(true);
    if (m_options.captionShowsMode)
        setWindowTitle(m_caption + (edit ? QStringLiteral("-Edit Mode") : QStringLiteral("-New Mode")));
}

void MasterWindow::installKeys(std::function<void()> onNew, std::function<void()> onSave) {
    ui::EnterAsTab::install(this);
    bindKey(nullptr, Qt::Key_F3, std::move(onNew));
    bindKey(nullptr, Qt::Key_F10, std::move(onSave));
    bindKey(nullptr, Qt::Key_F4, [this] { Terminate(false, this); });
    bindKey(nullptr, Qt::Key_Escape, [this] { Terminate(m_options.escapeAsks, this); });
    m_keys->watchWindow(m_options.refuseApostrophe);
}

void MasterWindow::bindKey(QWidget* field, QKeyCombination key, std::function<void()> action) {
    m_keys->bind(field, key, std::move(action));
}

void MasterWindow::whenLeft(QWidget* box, std::function<void()> handler) {
    new FocusRule(box, std::move(handler));
}

void MasterWindow::selectOnEntry(QLineEdit* box) {
    new FocusRule(box, nullptr);
}

void MasterWindow::closeAsking() {
    Terminate(true, this);
}

bool MasterWindow::checkFilled(QLineEdit* box, const QString& message, const QString& title) {
    if (!box->text().trimmed().isEmpty())
        return true;
    Tell(message, ui::Icon::Information, title);
    box->setFocus();
    return false;
}

bool MasterWindow::checkRight(int rightNumber) {
    if (Get_UserRights(m_formName, rightNumber))
        return true;
    Tell(RightDeniedMessage(rightNumber), ui::Icon::Critical, windowTitle());
    return false;
}

bool MasterWindow::checkAdminType(const QString& message, const QString& title) {
    if (gUserType == 1)
        return true;
    Tell(message, ui::Icon::Critical, title);
    return false;
}

bool MasterWindow::saveInTransaction(const QString& procedure, const std::function<std::optional<Saved>()>& write,
                                     const QString& duplicateMessage, QWidget* duplicateBox, const QString& title) {
    try {
        db::Transaction tx(gADOConnection);
        const std::optional<Saved> saved = write();
        if (!saved)
            return false;
        logAction(m_mode == Mode::Edit ? 3 : 2, saved->code);
        tx.commit();
        if (saved->added) {
            gbooMasterAdded = true;
            glngNewMasterCode = saved->code;
            gstrNewMasterName = saved->name;
            gstrNewMasterID = saved->id;
        }
        return true;
    } catch (const db::DbError& e) {
        // Codes are drawn under the table's lock, so a duplicate is a name or ID that another
        // row has (one saved by another computer since the window's own check).
        if (!db::isUniqueViolation(e)) {
            Log_Error(m_formName, procedure, e);
            return false;
        }
        Tell(duplicateMessage, ui::Icon::Information, title);
        if (duplicateBox)
            duplicateBox->setFocus();
        return false;
    } catch (const std::exception& e) {
        Log_Error(m_formName, procedure, e);
        return false;
    }
}

bool MasterWindow::deleteInTransaction(const QString& procedure, int code, const std::function<void()>& remove) {
    try {
        db::Transaction tx(gADOConnection);
        remove();
        logAction(4, code);
        tx.commit();
        return true;
    } catch (const std::exception& e) {
        Log_Error(m_formName, procedure, e);
        return false;
    }
}

void MasterWindow::tellRefusal(const Refusal& refusal) {
    if (!refusal.text.isEmpty())
        Tell(refusal.text, refusal.icon, refusal.title);
    if (refusal.focus && refusal.focus->isEnabled())
        refusal.focus->setFocus();
}

bool MasterWindow::removeEntry(const Removal& r) {
    if (!checkRight(4))
        return false;
    for (const auto& [box, refusal] : r.filled)
        if (box->text().trimmed().isEmpty()) {
            Tell(refusal.text, refusal.icon, refusal.title);
            if (isActiveWindow())
                (refusal.focus ? refusal.focus : box)->setFocus();
            return false;
        }
    if (r.adminOnly && gUserType != 1) {
        tellRefusal(r.notAdmin);
        return false;
    }
    if (r.code == 0) {
        tellRefusal(r.nothing);
        return false;
    }
    if (r.fixed)
        if (const std::optional<Refusal> refusal = r.fixed(r.code)) {
            tellRefusal(*refusal);
            return false;
        }
    // A check that cannot be made gives no answer, and an entry that may be in use stays.
    const auto inUse = [&]() -> std::optional<Refusal> { return r.inUse ? r.inUse(gADOConnection, r.code) : std::nullopt; };
    try {
        if (const std::optional<Refusal> refusal = inUse()) {
            tellRefusal(*refusal);
            return false;
        }
    } catch (const std::exception& e) {
        Log_Error(m_formName, QStringLiteral("Check_Exist"), e);
        return false;
    }
    const QString questionTitle = r.questionTitle.isEmpty() ? QStringLiteral("Quillora_ZR") : r.questionTitle;
    if (ui::MsgBox(r.question, ui::Buttons::YesNo, r.questionIcon, questionTitle) != ui::Answer::Yes) {
        tellRefusal(r.ignored);
        return false;
    }
    std::optional<Refusal> lateRefusal;
    try {
        db::Transaction tx(gADOConnection);
        // Checked again where it counts: a document another counter saved since the question
        // keeps the entry.
        lateRefusal = inUse();
        if (!lateRefusal) {
            r.remove(gADOConnection, r.code);
            logAction(4, r.code);
            tx.commit();
        }
    } catch (const std::exception& e) {
        Log_Error(m_formName, QStringLiteral("btnRemove_Click"), e);
        return false;
    }
    if (lateRefusal) {
        tellRefusal(*lateRefusal);
        return false;
    }
    tellRefusal(r.done);
    return true;
}

int MasterWindow::saveEntry(const EntrySave& e) {
    const bool adding = m_mode == Mode::New;
    int code = adding ? 0 : e.code;
    const Refusal* refusal = nullptr;
    const bool saved = saveInTransaction(
        QStringLiteral("btnSave_Click"),
        [&]() -> std::optional<Saved> {
            if (adding)
                code = e.add();
            else if (code > 0 && !e.update())
                code = 0;
            if (code <= 0) {
                refusal = adding ? &e.notAdded : &e.gone;
                return std::nullopt;
            }
            return Saved{code, e.name, adding, e.id};
        },
        e.duplicate, e.duplicateBox, e.duplicateTitle);
    // Told once the transaction has ended, so that no other computer waits on a message box.
    if (refusal)
        tellRefusal(*refusal);
    if (!saved)
        return 0;
    if (adding)
        gNextNumber = code;
    return code;
}

void MasterWindow::logAction(int rightNumber, const QVariant& reference) {
    // The log keeps "no reference" as empty text, not as a null.
    QString text = reference.toString();
    if (text.isNull())
        text = QStringLiteral("");
    User_Action(gUserCode, m_formName, text, gBranchCode, gFinYearCode, rightNumber);
}

void MasterWindow::run(const QString& procedure, const std::function<void()>& body) {
    guarded(m_formName, procedure, body);
}

} // namespace quillora
