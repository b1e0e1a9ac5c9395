#pragma once
#include <QList>
#include <QString>
#include <QStringList>

namespace quillora::ui {

// Starts the desktop's helper programs: the text viewer, the calculator, the program that opens
// a file. Their commands are settings of the program's INI file ([Launcher] Viewer, Calculator,
// Open) and may carry arguments of their own; the file name is passed as one argument, never
// through a shell. Tests install RecordingLauncher, which records the calls instead.
class Launcher {
public:
    virtual ~Launcher() = default;

    // Starts the program detached; false when it could not be started.
    virtual bool start(const QString& program, const QStringList& arguments) = 0;

    static Launcher& instance();
    // Replaces the service (tests); returns the previous one. Passing nullptr restores the production one.
    static Launcher* install(Launcher* launcher);
};

bool ShowTextFile(const QString& path); // the viewer, default "xdg-open"
bool StartCalculator();                 // default "gnome-calculator"
bool OpenFile(const QString& path);     // default "xdg-open"

// Installs itself for its lifetime and records each call instead of starting a program.
class RecordingLauncher : public Launcher {
public:
    struct Call {
        QString program;
        QStringList arguments;
    };

    RecordingLauncher();
    ~RecordingLauncher() override;
    RecordingLauncher(const RecordingLauncher&) = delete;
    RecordingLauncher& operator=(const RecordingLauncher&) = delete;

    bool start(const QString& program, const QStringList& arguments) override;

    QList<Call> calls;
    bool succeeds = true; // what start() answers

private:
    Launcher* m_previous;
};

} // namespace quillora::ui
