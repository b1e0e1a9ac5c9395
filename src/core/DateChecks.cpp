#include "core/DateChecks.h"

#include "core/Handler.h"
#include "platform/ui/Prompts.h"

#include <QDateTimeEdit>

namespace Public_Dec {

using quillora::ui::Buttons;
using quillora::ui::Icon;
using quillora::ui::MsgBox;

bool chkDateFinYearRange(const QDate& date) {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("chkDateFinYearRange"), [&] {
        if (date < gFinYearStartDate || date > gFinYearEndDate)
            return false;
        if (gFinYearClosed) {
            MsgBox(QStringLiteral("This Financial Year already closed"), Buttons::OK, Icon::Critical,
                   QStringLiteral("Financial Year Closed"));
            return false;
        }
        return true;
    }, false);
}

bool chkDateFinYearRange(const QDateTimeEdit* dateField) {
    return chkDateFinYearRange(dateField ? dateField->date() : QDate());
}

bool ChkDayOver(const QDate& date) {
    return quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("ChkDayOver"), [&] {
        if (!gDayOverProcessYN)
            return true;
        // The day close of the signed-in branch and year.
        const auto rs = gADOConnection.query(
            QStringLiteral("SELECT DayOver FROM CODINGTRANS WHERE BranchCode = ? AND FinYearCode = ?"),
            {gBranchCode, gFinYearCode});
        if (rs.RecordCount() == 0)
            return false;
        const QDate closed = rs.getDate(QStringLiteral("DayOver"));
        if (closed.isValid() && date <= closed) {
            MsgBox(QStringLiteral("Day Over Process completed"), Buttons::OK, Icon::Critical);
            return false;
        }
        if (!closed.isValid() || date == closed.addDays(1))
            return true;
        MsgBox(QStringLiteral("Day Over Process not completed"), Buttons::OK, Icon::Critical);
        return false;
    }, false);
}

} // namespace Public_Dec
