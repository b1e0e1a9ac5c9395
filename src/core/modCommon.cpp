#include "core/modCommon.h"
#include "core/Handler.h"

namespace modCommon {

void Terminate_RecSet(quillora::db::Recordset& rs) {
    quillora::guarded(QStringLiteral("modGenRoutines"), QStringLiteral("Terminate_RecSet"), [&] { rs.close(); });
}

} // namespace modCommon
