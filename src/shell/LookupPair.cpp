#include "shell/LookupPair.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"

#include <QLineEdit>

using namespace Public_Dec;

namespace quillora::shell {

namespace {
// The ID and name of the row GetData found last, whatever the order of the table's columns.
void showFound(const LookupPair& pair, QLineEdit* idBox, QLineEdit* nameBox) {
    idBox->setText((pair.idSecond ? gstrSearchName : gstrSearchID).trimmed());
    nameBox->setText((pair.idSecond ? gstrSearchID : gstrSearchName).trimmed());
}
} // namespace

void SearchPair(const LookupPair& pair, QLineEdit* idBox, QLineEdit* nameBox, int& code, bool clearsOnCancel) {
    const MasterWindow::Found found = MasterWindow::search(
        {QLatin1String(pair.table), QLatin1String(pair.codeField), QLatin1String(pair.idField),
         QLatin1String(pair.nameField), QString()},
        idBox->text().trimmed(), nameBox->text().trimmed());
    if (found.code == 0) {
        if (clearsOnCancel)
            ClearPair(idBox, nameBox, code);
        return;
    }
    nameBox->setFocus();
    code = found.code;
    ShowPair(pair, idBox, nameBox, code);
    gbooSubFormOpen = false;
}

void LeavePair(const LookupPair& pair, QLineEdit* idBox, QLineEdit* nameBox, int& code) {
    const QString typed = idBox->text().trimmed();
    if (typed.isEmpty() || gbooSubFormOpen || gbooSearchOpen || !gbooSearchCodeText)
        return;
    if (GetData(QLatin1String(pair.table), QLatin1String(pair.idField), 0, typed)) {
        showFound(pair, idBox, nameBox);
        code = glngSearchCode;
        return;
    }
    code = 0;
    Tell(QStringLiteral(" ID Not Available in %1 ! \rPlease Insert the ID Info in %1 ").arg(QLatin1String(pair.masterWord)),
         ui::Icon::Critical, QStringLiteral("Warning"));
    idBox->selectAll();
    idBox->setFocus();
}

void ClearPair(QLineEdit* idBox, QLineEdit* nameBox, int& code) {
    idBox->clear();
    nameBox->clear();
    code = 0;
    idBox->setFocus();
}

void ShowPair(const LookupPair& pair, QLineEdit* idBox, QLineEdit* nameBox, int& code) {
    if (code > 0 && GetData(QLatin1String(pair.table), QLatin1String(pair.codeField), code)) {
        showFound(pair, idBox, nameBox);
        code = glngSearchCode;
        return;
    }
    idBox->clear();
    nameBox->clear();
    code = 0;
}

} // namespace quillora::shell
