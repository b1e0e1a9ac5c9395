#pragma once
// What the sales document store's writing and reading share: the key of a document, the date that
// stands for none, what sums of stored quantities leave over, the tables of a counter's draft, a
// bill's own exchange return and its automatic receipts.
#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>

namespace quillora::sales::doctables {

inline const QDate kNoDate(1900, 1, 1);
inline constexpr double kQuantityTolerance = 1e-6;
inline const QString kKey = QStringLiteral(" = ? AND FinYearCode = ? AND BranchCode = ?");
inline constexpr const char* kDraftItems = "SALESITEMSDRAFT";
inline constexpr const char* kDraftGodown = "SALESITEMSGODOWNDRAFT";
inline constexpr const char* kDraftSerials = "SALESITEMSDETAILSDRAFT";

// The SALESRETURN rows of a counter bill's own exchange (bill number, year, branch): the goods it took
// back are filed under its number and name the earlier bill they were sold on, where a return entered
// against a bill leaves that empty.
inline const QString kOwnExchange =
    QStringLiteral(" SalesNo = ? AND FinyearCode = ? AND BranchCode = ? AND SalesReturnBasedOnNo <> ''");

// An automatic cash or card receipt set against a bill.
struct AutomaticReceipt {
    QString number;
    qint64 actualNo = 0;
    int type = 0;
};
// The automatic receipts of the bill of that number in the signed-in branch and year.
QList<AutomaticReceipt> automaticReceipts(db::Connection& c, const QString& salesNo);

} // namespace quillora::sales::doctables
