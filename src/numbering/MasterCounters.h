#pragma once
// The master-code counters of the one-row CODING table: the last code given out of each kind
// of master numbered from a counter rather than from its own table.
#include "platform/db/Connection.h"

namespace modGenCoding {

enum class MasterCounter { AccGeneral, AccGroup, VAT };

// Takes the next code of the counter: one atomic statement inside the caller's transaction,
// so two computers never draw the same code and a save that is undone gives its code back.
// A code that a row of the numbered table already holds is passed over. 0 when there is no
// counter row: no row may then be written.
int Take_MasterCode(quillora::db::Connection& c, MasterCounter counter);

// The code the VAT counter gives next, without taking it.
int VAT_Add(quillora::db::Connection& c);

// Records the newest state or area code in CODING (read by nothing; kept for the installed data).
enum class NewestCode { StateCode, AreaCode };
void Set_NewestCode(quillora::db::Connection& c, NewestCode column, int code);

} // namespace modGenCoding
