// Quillora_ZR: the start-up window opens the shared connection and leads the operator through
// the sign-in and the choice of branch, financial year and counter to the main window.
#include "core/Public_Dec.h"
#include "platform/ui/ControlCharacters.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/Startup.h"
#include "shell/frmSplashZR.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <cstdio>

namespace {

// QUILLORA_STARTUP_PROBE=1, for start-up measurements: when the sign-in window is shown, print
// the time (ms since the epoch) and the resident memory (kB), then quit.
class StartupProbe : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("frmWelComeZR")) {
            QFile status(QStringLiteral("/proc/self/status"));
            QByteArray rss;
            if (status.open(QIODevice::ReadOnly))
                for (const QByteArray& line : status.readAll().split('\n'))
                    if (line.startsWith("VmRSS:"))
                        rss = line.mid(6).trimmed();
            std::printf("sign-in shown %lld VmRSS %s\n", QDateTime::currentMSecsSinceEpoch(), rss.constData());
            QCoreApplication::exit(0);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    quillora::ui::dropControlCharactersEverywhere(app);
    QApplication::setApplicationName(QStringLiteral("Quillora_ZR"));
    QApplication::setApplicationVersion(quillora::shell::VersionText());
    StartupProbe probe;
    if (qEnvironmentVariableIsSet("QUILLORA_STARTUP_PROBE"))
        app.installEventFilter(&probe);

    quillora::ui::WindowRegistry::single<frmSplashZR>().show();
    const int rc = app.exec();
    Public_Dec::gADOConnection.close();
    return rc;
}
