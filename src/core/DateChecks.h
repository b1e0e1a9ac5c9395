#pragma once
// The checks every entry date passes: inside the open financial year, and after the last
// closed day when days are closed.
#include <QDate>

class QDateTimeEdit;

namespace Public_Dec {

// True when the date lies in the current financial year and that year is open; a closed year
// says so ("This Financial Year already closed") and gives false.
bool chkDateFinYearRange(const QDate& date);
bool chkDateFinYearRange(const QDateTimeEdit* dateField);
// True when an entry of that date is allowed under the day-over rule: only the day after the
// last closed day. Says why otherwise; with no CODINGTRANS row refuses silently.
bool ChkDayOver(const QDate& date);

} // namespace Public_Dec
