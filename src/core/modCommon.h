#pragma once
#include "platform/db/Recordset.h"

namespace modCommon {
// Closes a record set that is open and releases it.
void Terminate_RecSet(quillora::db::Recordset& rs);
} // namespace modCommon
