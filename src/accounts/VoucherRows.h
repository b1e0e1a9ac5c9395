#pragma once
// The voucher a document posts into ACCOUNTENTRY: its rows written under one key in the signed-in
// branch and year, after a check that they balance, and removed again by the same key.
#include "platform/db/Connection.h"

#include <QDate>
#include <QList>
#include <QString>

namespace quillora::accounts {

// One ACCOUNTENTRY row: the account debited with `debit` and the account credited with `credit` (0 on
// the side a row leaves empty, or the counter account, as each document posts it).
struct VoucherRow {
    int debitCode = 0, creditCode = 0;
    double debit = 0, credit = 0;
};

struct VoucherKey {
    QString number;
    int type = 0, mode = 1;
    QDate date;
    qint64 actualNo = 0;
};

// Empty when the debits and credits of `rows` agree to the paisa; otherwise what the operator is told.
QString voucherImbalance(const QList<VoucherRow>& rows);

// Writes `rows` under `key` in the signed-in branch and year.
void writeVoucher(db::Connection& c, const VoucherKey& key, const QList<VoucherRow>& rows);

// Removes the voucher of that number and type of the signed-in branch and year, with the bills it
// settles (ACCOUNTENTRYITEMS of the same type).
void removeVoucher(db::Connection& c, const QString& number, int type);

} // namespace quillora::accounts
