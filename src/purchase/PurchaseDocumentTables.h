#pragma once
// What the purchase document store's writing and reading share: the key of a document and the date
// that stands for no expiry.
#include <QDate>
#include <QString>

namespace quillora::purchase::doctables {

inline const QDate kNoExpiry(1899, 12, 30);
inline const QString kKey = QStringLiteral(" = ? AND FinYearCode = ? AND BranchCode = ?");

} // namespace quillora::purchase::doctables
