#include "sales/common/GodownPair.h"

#include "core/Lookups.h"
#include "core/MasterWindow.h"
#include "core/Public_Dec.h"

#include <QLineEdit>

namespace quillora {

using namespace Public_Dec;

void GodownPair::clear() const {
    idBox->clear();
    nameBox->clear();
    *code = 0;
    idBox->setFocus();
}

void GodownPair::lookUp(const QString& where) const {
    const auto found = MasterWindow::search({QStringLiteral("GODOWNMASTER"), QStringLiteral("GodownCode"),
                                             QStringLiteral("GodownId"), QStringLiteral("GodownName"), where},
                                            idBox->text().trimmed(), nameBox->text().trimmed());
    *code = found.code;
    idBox->setText(found.id);
    nameBox->setText(found.name);
    if (found.code > 0)
        show(found.code);
}

// GODOWNMASTER lists the ID before the name, so GetData gives them back as its name and ID.
bool GodownPair::show(int godownCode) const {
    if (!GetData(QStringLiteral("GODOWNMASTER"), QStringLiteral("GodownCode"), godownCode))
        return false;
    idBox->setText(gstrSearchName);
    nameBox->setText(gstrSearchID);
    return true;
}

QString branchGodowns() {
    return QStringLiteral("GodownCode IN (SELECT GodownCode FROM BRANCHGODOWNS WHERE BranchCode = %1)").arg(gBranchCode);
}

} // namespace quillora
