#pragma once
// The monthly sales and collection targets of the salesmen (SALESPERSONTARGETSETTING).
#include "platform/db/Connection.h"

#include <QDate>
#include <QList>

namespace quillora::masters {

struct MonthTarget {
    QDate month; // only the month and year count
    double salesTarget = 0, salesIncentivePercentage = 0, salesIncentiveAmount = 0;
    double collectionTarget = 0, collectionIncentivePercentage = 0, collectionIncentiveAmount = 0;
};

// The stored targets of a salesman, by month.
QList<MonthTarget> Read_Targets(db::Connection& c, int salesManCode);
// Inside the caller's transaction: each target replaces the stored rows of the salesman with
// the same month, year, sales target and collection target, and is stored with the branch and
// year of the save, which the target report groups on.
void Save_Targets(db::Connection& c, int salesManCode, const QList<MonthTarget>& targets, int branchCode,
                  int finYearCode);
// Every stored month of the salesman; returns how many rows went.
int Delete_Targets(db::Connection& c, int salesManCode);

} // namespace quillora::masters
