#pragma once
// A godown chosen in a window: an ID box and a name box that show the godown whose code the window
// keeps. The godown split, the serial-number dialog and the godown transfer all work them alike.
#include <QString>

class QLineEdit;

namespace quillora {

struct GodownPair {
    QLineEdit* idBox;
    QLineEdit* nameBox;
    int* code;

    // Empties both boxes and the code and puts the focus in the ID box.
    void clear() const;
    // The search dialog over GODOWNMASTER (the rows `where` allows, all when empty), starting from
    // both boxes: the chosen godown fills the boxes and the code; a cancelled search leaves code 0
    // and both boxes empty.
    void lookUp(const QString& where = {}) const;
    // Shows the godown of `godownCode` in the boxes; false when GODOWNMASTER has no such godown.
    bool show(int godownCode) const;
};

// The search condition of the godowns the signed-in branch works with.
QString branchGodowns();

} // namespace quillora
