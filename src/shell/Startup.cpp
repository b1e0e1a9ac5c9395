#include "shell/Startup.h"
#include "core/Public_Dec.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdlib>

namespace quillora::shell {

namespace {

constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 0;
constexpr int kVersionRevision = 0;

void leaveProgram() {
    Public_Dec::gADOConnection.close();
    if (QCoreApplication::instance() && QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
    else
        std::exit(0);
}

std::function<void()>& endProgram() {
    static std::function<void()> handler = leaveProgram;
    return handler;
}

bool& ended() {
    static bool flag = false;
    return flag;
}

} // namespace

void EndProgram() {
    ended() = true;
    endProgram()();
}

bool ProgramEnded() { return ended(); }

void InstallEndProgram(std::function<void()> handler) {
    endProgram() = handler ? std::move(handler) : leaveProgram;
    ended() = false;
}

QString VersionText() { return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision); }

void KeyPreview(QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>())
        control->installEventFilter(window);
}

void ShowMainForm() {
    if (Public_Dec::gMainForm)
        Public_Dec::gMainForm->show();
}

} // namespace quillora::shell
