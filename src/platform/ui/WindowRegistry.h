#pragma once
#include <QString>
#include <QWidget>

namespace quillora::ui {

// The class name without its namespace ("frmSales"): the name a window is known by.
QString windowName(const QMetaObject& type);
QString windowName(const QObject& object);

// One instance per window class. single<W>() creates the window on first use and returns the
// same one while it lives; the window deletes itself when closed and is forgotten when it is
// destroyed, so the next use creates a fresh one. Creating does not show it.
class WindowRegistry {
public:
    template <class W>
    static W& single(QWidget* parent = nullptr) {
        if (auto* open = qobject_cast<W*>(find(windowName(W::staticMetaObject))))
            return *open;
        auto* window = new W(parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
        add(window);
        return *window;
    }

    static bool isOpen(const QString& name);
    static QWidget* find(const QString& name);
    // Drops the window from the registry (it may still be closing), so the next use creates another.
    static void forget(QWidget* window);

private:
    static void add(QWidget* window);
};

} // namespace quillora::ui
