#pragma once
// What the sales document store's writing and reading share: the key of a document, the date that
// stands for none, what sums of stored quantities leave over, and the tables of a counter's draft.
#include <QDate>
#include <QString>

namespace quillora::sales::doctables {

inline const QDate kNoDate(1900, 1, 1);
inline constexpr double kQuantityTolerance = 1e-6;
inline const QString kKey = QStringLiteral(" = ? AND FinYearCode = ? AND BranchCode = ?");
inline constexpr const char* kDraftItems = "SALESITEMSDRAFT";
inline constexpr const char* kDraftGodown = "SALESITEMSGODOWNDRAFT";
inline constexpr const char* kDraftSerials = "SALESITEMSDETAILSDRAFT";

} // namespace quillora::sales::doctables
