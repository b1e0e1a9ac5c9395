#pragma once
// The menu bar of the main window as one table: every item's place, caption and state, the
// window it opens, the check made first and how the window is shown.
#include "platform/ui/WindowRegistry.h"

#include <span>

class QWidget;

namespace quillora::shell {

// The state of an item when the main window is created.
enum class State { Shown, Hidden, Disabled, HiddenDisabled };

// What a command checks before it opens its window.
enum class Check {
    None,
    Right1,        // the access right of the window (Get_UserRights, right 1)
    Type1,         // users of type 1 only; others are told "Access Denied"
    Type1Tools,    // the same, worded " Access Denied" as the Reports and Tools menus have it
    Type1Password, // Type1Tools, then the administrator's password
};

enum class OpenAs {
    Modal,     // shown modally, without an owner (a dialog through ShowModal, which waits)
    Child,     // modeless, inside the main window
    OwnWindow, // modeless, a top-level window of its own
};

// Creates the one instance of a window, or returns the instance that is open.
using WindowFactory = QWidget* (*)();

template <class W>
QWidget* single() {
    return &ui::WindowRegistry::single<W>();
}

struct MenuItem {
    int depth;           // 0: a menu of the menu bar; 1: its items; 2 and 3: items of submenus
    const char* name;    // the item's object name
    const char* caption; // "-" is a separator line
    State state = State::Shown;
    const char* window = nullptr; // the class the command opens (also the name its rights are kept
                                  // under); nullptr for menus, separators and items without a command
    Check check = Check::None;
    OpenAs opens = OpenAs::Child;
    WindowFactory factory = nullptr; // nullptr while the window is not built: the item stays disabled
};

// The whole menu bar, in order; an item belongs to the nearest row above it of lower depth.
std::span<const MenuItem> menuItems();

} // namespace quillora::shell
