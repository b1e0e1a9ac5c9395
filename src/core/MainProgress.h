#pragma once
// The main window's progress bar during a long loop: shown in place of its
// status bar for as long as the object lives, advanced one step a row, and the
// status bar back when the loop ends, however it ends. Without a main window
// (a test, a tool) it does nothing.
class QProgressBar;
class QStatusBar;

namespace quillora {

// The main window's progress bar; nullptr when there is no main window.
QProgressBar* mainProgressBar();

class MainProgress {
public:
    explicit MainProgress(int maximum);
    ~MainProgress();
    MainProgress(const MainProgress&) = delete;
    MainProgress& operator=(const MainProgress&) = delete;

    void step();

private:
    QProgressBar* m_bar;
    QStatusBar* m_status;
};

} // namespace quillora
