#include "platform/ui/CommonDialog.h"

#include "platform/ui/Prompts.h"

#include <QStringList>

namespace quillora::ui {

namespace {

// "Log File|*.xlsx|All|*.*" becomes "Log File (*.xlsx);;All (*.*)".
QString qtFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                   QLatin1Char(')');
    return out.join(QStringLiteral(";;"));
}

} // namespace

bool CommonDialog::ShowSave() {
    FileName = Prompts::instance().saveFileName(DialogTitle, FileName, qtFilter(Filter));
    return !FileName.isEmpty();
}

} // namespace quillora::ui
