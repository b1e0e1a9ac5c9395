#pragma once
// The file dialog as the windows use it: they set a suggested name and a filter ("Log File|*.xlsx",
// pairs of description and pattern separated by "|"), show it, and read the chosen name back.
// It goes through the prompts service.
#include <QString>

namespace quillora::ui {

struct CommonDialog {
    QString DialogTitle;
    QString FileName;
    QString Filter;

    // True when the operator chose a name; FileName then holds it. Cancel leaves FileName empty.
    bool ShowSave();
};

} // namespace quillora::ui
