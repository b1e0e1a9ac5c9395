#include "platform/ui/WindowRegistry.h"

#include <QHash>

namespace quillora::ui {
namespace {

QHash<QString, QWidget*>& windows() {
    static QHash<QString, QWidget*> open;
    return open;
}

void drop(const QObject* window) {
    windows().removeIf([window](const auto& entry) { return entry.value() == window; });
}

} // namespace

QString windowName(const QMetaObject& type) {
    return QString::fromLatin1(type.className()).section(QLatin1String("::"), -1);
}

QString windowName(const QObject& object) { return windowName(*object.metaObject()); }

bool WindowRegistry::isOpen(const QString& name) { return find(name) != nullptr; }

QWidget* WindowRegistry::find(const QString& name) { return windows().value(name); }

void WindowRegistry::forget(QWidget* window) { drop(window); }

void WindowRegistry::add(QWidget* window) {
    windows().insert(windowName(*window), window);
    QObject::connect(window, &QObject::destroyed, [](QObject* gone) { drop(gone); });
}

} // namespace quillora::ui
