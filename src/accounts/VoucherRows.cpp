#include "accounts/VoucherRows.h"

#include "core/Public_Dec.h"
#include "platform/db/RowInsert.h"

#include <cmath>

namespace quillora::accounts {

using Public_Dec::gBranchCode;
using Public_Dec::gFinYearCode;

QString voucherImbalance(const QList<VoucherRow>& rows) {
    double debits = 0, credits = 0;
    for (const VoucherRow& r : rows) {
        debits += r.debit;
        credits += r.credit;
    }
    if (std::abs(debits - credits) < 0.005)
        return {};
    return QStringLiteral("The bill's accounts do not balance: debits %1, credits %2. The bill is not saved.")
        .arg(debits, 0, 'f', 2)
        .arg(credits, 0, 'f', 2);
}

void writeVoucher(db::Connection& c, const VoucherKey& key, const QList<VoucherRow>& rows) {
    db::RowBatch entries(c);
    for (const VoucherRow& r : rows)
        db::insertColumns(entries, "ACCOUNTENTRY",
                          {{"VoucherNumber", key.number},
                           {"VoucherDate", key.date},
                           {"DebitCode", r.debitCode},
                           {"CreditCode", r.creditCode},
                           {"DebitAmount", r.debit},
                           {"CreditAmount", r.credit},
                           {"VoucherMode", key.mode},
                           {"FinYearCode", gFinYearCode},
                           {"BranchCode", gBranchCode},
                           {"VoucherType", key.type},
                           {"ActualNo", key.actualNo}});
    entries.write();
}

void removeVoucher(db::Connection& c, const QString& number, int type) {
    const db::Params key{number, gFinYearCode, gBranchCode, type};
    const QString where =
        QStringLiteral(" WHERE VoucherNumber = ? AND FinYearCode = ? AND BranchCode = ? AND VoucherType = ?");
    c.execute(QStringLiteral("DELETE FROM ACCOUNTENTRY") + where, key);
    c.execute(QStringLiteral("DELETE FROM ACCOUNTENTRYITEMS") + where, key);
}

} // namespace quillora::accounts
