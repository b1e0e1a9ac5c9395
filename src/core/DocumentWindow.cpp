#include "core/DocumentWindow.h"

#include "core/Handler.h"
#include "core/Passwords.h"
#include "core/Public_Dec.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillora {

using namespace Public_Dec;

namespace {

// What a box does as the focus leaves or enters it.
class FocusRule : public QObject {
public:
    FocusRule(QWidget* box, QEvent::Type type, std::function<void()> handler)
        : QObject(box), m_type(type), m_handler(std::move(handler)) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != m_type)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            m_handler();
        return false;
    }

private:
    QEvent::Type m_type;
    std::function<void()> m_handler;
};

bool takesFocus(const QWidget* w) {
    return w->isEnabled() && w->isVisible() && (w->focusPolicy() & Qt::TabFocus);
}

} // namespace

// Every key pressed in the window passes the window's handler first. A key that a control
// ignores travels on to its parents; the handler sees it only once, at the focused control.
class DocumentWindow::KeyPreview : public QObject {
public:
    explicit KeyPreview(DocumentWindow* window) : QObject(window), m_window(window) {}

    void watch(QWidget* w) { w->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        QWidget* focus = m_window->focusWidget();
        if (watched != focus && !(watched == m_window && !focus))
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (m_window->m_paused) {
            if (key->key() == Qt::Key_L && (key->modifiers() & Qt::ControlModifier))
                m_window->run(QStringLiteral("Form_KeyDown"), [this] { m_window->togglePause(); });
            return true;
        }
        return guarded(m_window->formName(), QStringLiteral("Form_KeyDown"),
                       [&] { return m_window->keyPreview(key->key(), key->modifiers(), key->text()); }, false);
    }

private:
    DocumentWindow* m_window;
};

template <class W>
W* DocumentWindow::made(W* control) {
    m_tabOrder.push_back(control);
    return control;
}

DocumentWindow::DocumentWindow(const QString& formName, const QString& caption, Options options, QWidget* parent)
    : QWidget(parent), m_formName(formName), m_caption(caption), m_options(options), m_body(new QWidget(this)) {
    setFocusPolicy(Qt::StrongFocus);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_body);
    setMode(Mode::New);
}

QLineEdit* DocumentWindow::makeEdit(const char* name, const QString& tip, const QString& text) {
    auto* edit = new QLineEdit(text, m_body);
    edit->setObjectName(QLatin1String(name));
    edit->setToolTip(tip);
    return made(edit);
}

QPushButton* DocumentWindow::makeButton(const char* name, const QString& text, const QString& tip) {
    auto* button = new QPushButton(text, m_body);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    return made(button);
}

QLabel* DocumentWindow::makeLabel(const char* name, const QString& text) {
    auto* label = new QLabel(text, m_body);
    label->setObjectName(QLatin1String(name));
    return label;
}

QDateEdit* DocumentWindow::makeDate(const char* name, const QString& tip) {
    auto* date = new QDateEdit(m_body);
    date->setObjectName(QLatin1String(name));
    date->setToolTip(tip);
    date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    date->setCalendarPopup(true);
    return made(date);
}

QComboBox* DocumentWindow::makeCombo(const char* name, std::initializer_list<std::pair<const char*, int>> entries) {
    auto* combo = new QComboBox(m_body);
    combo->setObjectName(QLatin1String(name));
    for (const auto& [text, data] : entries)
        combo->addItem(QLatin1String(text), data);
    return made(combo);
}

ui::FlexGrid* DocumentWindow::makeGrid(const char* name) {
    auto* grid = new ui::FlexGrid(m_body);
    grid->setObjectName(QLatin1String(name));
    return made(grid);
}

bool DocumentWindow::hasLines() const {
    if (const auto* grid = dynamic_cast<const ui::FlexGrid*>(m_lines))
        return grid->Rows() > 1;
    const auto* list = dynamic_cast<const ui::ListView*>(m_lines);
    return list && list->count() > 0;
}

void DocumentWindow::layoutDocument(QWidget* header, QWidget* strip, QWidget* lines, QWidget* totals,
                                    QWidget* buttons) {
    m_lines = lines;
    auto* layout = new QVBoxLayout(m_body);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(3);
    layout->addWidget(header);
    layout->addWidget(strip);
    layout->addWidget(lines, 1);
    layout->addWidget(totals);
    layout->addWidget(buttons);
    for (size_t i = 1; i < m_tabOrder.size(); ++i)
        setTabOrder(m_tabOrder[i - 1], m_tabOrder[i]);
}

void DocumentWindow::setCaption(const QString& caption) {
    m_caption = caption;
    setMode(m_mode);
}

void DocumentWindow::setMode(Mode mode) {
    m_mode = mode;
    if (!m_options.captionShowsMode)
        setWindowTitle(m_caption);
    else
        setWindowTitle(m_caption + (mode == Mode::Edit ? QStringLiteral("-Edit Mode") : QStringLiteral("-New Mode")));
}

void DocumentWindow::installKeys() {
    auto* preview = new KeyPreview(this);
    preview->watch(this);
    for (QWidget* control : findChildren<QWidget*>())
        preview->watch(control);
}

void DocumentWindow::moveOn(bool selectText) {
    QMetaObject::invokeMethod(
        this,
        [this, selectText] {
            QWidget* from = focusWidget();
            if (!from || !isAncestorOf(from))
                return;
            // A date or combo box's own line edit is part of it, not the next field.
            QWidget* next = from->nextInFocusChain();
            while (next != from && (!isAncestorOf(next) || from->isAncestorOf(next) || !takesFocus(next)))
                next = next->nextInFocusChain();
            if (next == from)
                return;
            next->setFocus(Qt::TabFocusReason);
            if (selectText)
                selectAllLater(next);
        },
        Qt::QueuedConnection);
}

void DocumentWindow::selectAllLater(QWidget* box) {
    QMetaObject::invokeMethod(
        box,
        [box] {
            if (auto* edit = qobject_cast<QLineEdit*>(box))
                edit->selectAll();
            else if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit())
                combo->lineEdit()->selectAll();
        },
        Qt::QueuedConnection);
}

void DocumentWindow::whenLeft(QWidget* box, std::function<void()> handler) {
    new FocusRule(box, QEvent::FocusOut, std::move(handler));
}

void DocumentWindow::whenEntered(QWidget* box, std::function<void()> handler) {
    new FocusRule(box, QEvent::FocusIn, std::move(handler));
}

bool DocumentWindow::passwordGiven() {
    QDialog prompt(this);
    prompt.setWindowTitle(windowTitle());
    auto* entry = new QLineEdit(&prompt);
    entry->setObjectName(QStringLiteral("txtPassword"));
    entry->setEchoMode(QLineEdit::Password);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &prompt);
    connect(buttons, &QDialogButtonBox::accepted, &prompt, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &prompt, &QDialog::reject);
    auto* layout = new QVBoxLayout(&prompt);
    layout->addWidget(new QLabel(QStringLiteral("Password of %1 to resume the entry").arg(gUserName), &prompt));
    layout->addWidget(entry);
    layout->addWidget(buttons);
    if (ui::ShowModal(prompt) != QDialog::Accepted)
        return false;
    const QVariant stored =
        gADOConnection.scalar(QStringLiteral("SELECT LoginPassword FROM USERMASTER WHERE UserCode = ?"), {gUserCode});
    if (!stored.isNull() && VerifyPassword(stored.toString(), entry->text()))
        return true;
    ui::MsgBox(QStringLiteral("Invalid Password, Try Again!"), ui::Buttons::OK, ui::Icon::Critical, windowTitle());
    return false;
}

void DocumentWindow::togglePause() {
    if (!m_paused) {
        m_paused = true;
        m_body->setEnabled(false);
        setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!passwordGiven())
        return;
    m_paused = false;
    m_body->setEnabled(true);
}

bool DocumentWindow::closeDocument(bool askAlways, const QString& question) {
    if ((askAlways || hasLines()) &&
        ui::MsgBox(question, ui::Buttons::YesNo, ui::Icon::Question, windowTitle()) != ui::Answer::Yes)
        return false;
    return Terminate(false, this);
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    run(QStringLiteral("Form_Unload"), [this] { documentClosing(); });
    QWidget::closeEvent(event);
}

void DocumentWindow::run(const QString& procedure, const std::function<void()>& body) {
    guarded(m_formName, procedure, body);
}

QWidget* captionRow(std::initializer_list<std::pair<const char*, QWidget*>> cells) {
    auto* holder = new QWidget;
    auto* h = new QHBoxLayout(holder);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(4);
    for (const auto& [caption, control] : cells) {
        if (caption)
            h->addWidget(new QLabel(QLatin1String(caption)));
        h->addWidget(control);
    }
    h->addStretch();
    return holder;
}

void narrow(std::initializer_list<QWidget*> widgets, int width) {
    for (QWidget* w : widgets)
        w->setMaximumWidth(width);
}

} // namespace quillora
