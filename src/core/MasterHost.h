#pragma once
// A master window shown modally for the window that needs a new entry of it (an add button,
// Insert in a look-up box, the counter choice). The master stays an ordinary master window;
// the host only gives it a modal frame through the prompts service, so that tests never block.
#include <QString>
#include <optional>

class QWidget;

namespace quillora {

// The entry the master added while it was shown: what its save reported in the sign-in record
// (gbooMasterAdded, glngNewMasterCode, gstrNewMasterID, gstrNewMasterName).
struct AddedMaster {
    int code = 0;
    QString id;
    QString name;
};

// Shows `master` modally over `opener`, its New and Delete buttons disabled, until it hides itself (its work is done: it stays
// loaded, hidden, with what it holds) or is closed (it is unloaded). Returns the entry it
// added, if any. A master the signed-in user may not open is refused as it opens and shown
// not at all.
std::optional<AddedMaster> ShowMasterModally(QWidget& master, QWidget* opener);

} // namespace quillora
