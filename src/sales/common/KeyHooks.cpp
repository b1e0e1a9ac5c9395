#include "sales/common/KeyHooks.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

namespace quillora {

namespace {

// One filter per hook, owned by the field it watches.
class Hook : public QObject {
public:
    Hook(QWidget* field, std::function<bool(QEvent*)> handle) : QObject(field), m_handle(std::move(handle)) {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return m_handle(event); }

private:
    std::function<bool(QEvent*)> m_handle;
};

int keyOf(QEvent* event) {
    return event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : -1;
}

} // namespace

void onKey(QWidget* field, int key, std::function<void()> action, bool consume) {
    new Hook(field, [=](QEvent* event) {
        const int pressed = keyOf(event);
        if (pressed != key && !(key == Qt::Key_Return && pressed == Qt::Key_Enter))
            return false;
        action();
        return consume;
    });
}

void onKey(QWidget* field, int, std::function<void(int)> action) {
    new Hook(field, [=](QEvent* event) {
        if (const int pressed = keyOf(event); pressed >= 0)
            action(pressed);
        return false;
    });
}

void onLeave(QWidget* field, std::function<void()> action) {
    new Hook(field, [=](QEvent* event) {
        if (event->type() == QEvent::FocusOut)
            action();
        return false;
    });
}

void typeToSearch(QLineEdit* box, std::function<void()> lookUp) {
    new Hook(box, [=](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (text.size() != 1)
            return false;
        const QChar c = text.front();
        // Control keys (Enter, Tab, Backspace, Escape, editing shortcuts) and the space keep their work.
        if (c.unicode() < 32 || c.unicode() == 127 || c == QLatin1Char(' '))
            return false;
        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
            return true;
        box->setText(text);
        lookUp();
        return true;
    });
}

void tabOrder(std::initializer_list<QWidget*> fields) {
    QWidget* previous = nullptr;
    for (QWidget* field : fields) {
        if (previous)
            QWidget::setTabOrder(previous, field);
        previous = field;
    }
}

} // namespace quillora
