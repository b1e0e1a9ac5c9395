#include "platform/ui/Launcher.h"

#include "platform/db/ConnectionSettings.h"

#include <QFileInfo>
#include <QProcess>
#include <QSettings>

namespace quillora::ui {
namespace {

class ProcessLauncher final : public Launcher {
public:
    bool start(const QString& program, const QStringList& arguments) override {
        return QProcess::startDetached(program, arguments);
    }
};

ProcessLauncher& production() {
    static ProcessLauncher launcher;
    return launcher;
}

Launcher* current = nullptr;

// Runs the command of a setting, with the given arguments after its own.
bool run(const char* key, const QString& fallback, const QStringList& arguments) {
    QSettings ini(db::ConnectionSettings::defaultIniPath(), QSettings::IniFormat);
    QStringList command =
        QProcess::splitCommand(ini.value(QLatin1String("Launcher/") + QLatin1String(key), fallback).toString());
    if (command.isEmpty())
        return false;
    const QString program = command.takeFirst();
    return Launcher::instance().start(program, command + arguments);
}

// Absolute, so that no file name can pass for an option of the command.
QString fileArgument(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

} // namespace

Launcher& Launcher::instance() { return current ? *current : production(); }

Launcher* Launcher::install(Launcher* launcher) {
    Launcher* previous = &instance();
    current = launcher;
    return previous;
}

bool ShowTextFile(const QString& path) { return run("Viewer", QStringLiteral("xdg-open"), {fileArgument(path)}); }

bool StartCalculator() { return run("Calculator", QStringLiteral("gnome-calculator"), {}); }

bool OpenFile(const QString& path) { return run("Open", QStringLiteral("xdg-open"), {fileArgument(path)}); }

RecordingLauncher::RecordingLauncher() : m_previous(Launcher::install(this)) {}

RecordingLauncher::~RecordingLauncher() { Launcher::install(m_previous); }

bool RecordingLauncher::start(const QString& program, const QStringList& arguments) {
    calls.append({program, arguments});
    return succeeds;
}

} // namespace quillora::ui
