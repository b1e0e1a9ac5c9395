#include "platform/ui/EnterAsTab.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace quillora::ui {
namespace {

bool movesOnEnter(const QWidget* control) {
    // The line edit inside a combo or spin box hands its focus to its owner, which gets the keys.
    if (control->focusProxy())
        return false;
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QComboBox*>(control) ||
           qobject_cast<const QAbstractSpinBox*>(control) || qobject_cast<const QCheckBox*>(control);
}

void selectText(QWidget* control) {
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        spin->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        combo->lineEdit()->selectAll();
}

} // namespace

EnterAsTab::EnterAsTab(QWidget* window) : QObject(window), m_window(window) {}

void EnterAsTab::install(QWidget* window) {
    auto* filter = new EnterAsTab(window);
    for (QWidget* control : window->findChildren<QWidget*>())
        if (movesOnEnter(control))
            control->installEventFilter(filter);
}

QWidget* EnterAsTab::nextInTabOrder(QWidget* from) const {
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain()) {
        if (m_window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && !w->focusProxy() &&
            w->isEnabled() && w->isVisibleTo(m_window))
            return w;
    }
    return nullptr;
}

bool EnterAsTab::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;

    QPointer<QWidget> control = static_cast<QWidget*>(watched);
    const QPointer<QWidget> focusBefore = m_window->focusWidget();
    watched->event(event); // the control's own handling of Enter comes first
    if (control && m_window->focusWidget() == focusBefore) {
        if (QWidget* next = nextInTabOrder(control)) {
            next->setFocus(Qt::TabFocusReason);
            selectText(next);
        }
    }
    // A line edit leaves Enter ignored for its dialog's default button; here Enter has moved on.
    event->accept();
    return true;
}

} // namespace quillora::ui
