#pragma once
// What the windows of the start-up chain share: the end of the program, the version text,
// the key preview of a window, and the hand-over from one window of the chain to the next.
#include "platform/ui/WindowRegistry.h"

#include <functional>

namespace quillora::shell {

// Ends the program: the shared connection is closed and the event loop left (or the process
// ended when no loop runs yet). The start-up chain goes no further once it has been called.
void EndProgram();
// True once EndProgram has been called.
bool ProgramEnded();
// Replaces what EndProgram does, so tests record the end instead of leaving; nullptr restores
// the real one. Either way ProgramEnded() is false again.
void InstallEndProgram(std::function<void()> handler);

// The program's version: major, minor and revision joined with ".".
QString VersionText();

// The window sees every key before its controls: it becomes the event filter of each of them,
// ahead of any filter installed earlier.
void KeyPreview(QWidget* window);

// The last step of the start-up chain: the main window bound at start-up opens.
void ShowMainForm();

// Creates the next window of the chain (which loads it) and shows it, unless loading it ended
// the program.
template <class W>
W* ShowNext() {
    W& next = ui::WindowRegistry::single<W>();
    if (ProgramEnded()) {
        next.close();
        ui::WindowRegistry::forget(&next);
        return nullptr;
    }
    next.show();
    return &next;
}

} // namespace quillora::shell
