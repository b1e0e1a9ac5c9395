#pragma once
// The operator's part in the search dialog of the set-up windows' tests.
#include "platform/ui/ScriptedPrompts.h"
#include "shell/frmSearch.h"

namespace quillora::test {

// The operator picks the row of this ID in the search dialog that the next action opens.
inline void pickInSearch(ui::ScriptedPrompts& prompts, const QString& id) {
    prompts.onNextDialog([id](QDialog& d) {
        auto& search = static_cast<frmSearch&>(d);
        search.txtName->clear();
        search.txtId->setText(id);
        search.txtID_KeyDown(Qt::Key_F2);
        search.cmdOk_Click();
        return d.result();
    });
}

} // namespace quillora::test
