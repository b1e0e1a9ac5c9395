#pragma once
// The statements of the chart of accounts: account groups (ACCGROUP) and the general ledger
// and bank accounts of ACCMASTER. No widget here; writes run inside the caller's transaction.
#include "masters/CodeMasterStore.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace quillora::masters {

inline constexpr int kCashBankGroup = 10001;
inline constexpr int kCashAccount = 20001;
inline constexpr int kPurchaseAccount = 3;

// The groups the system refers to by code: cash and bank, customers, suppliers.
bool AccGroup_Fixed(int grCode);
// The accounts the system relies on by code: the cash, purchase and control accounts.
bool Account_Fixed(int acCode);

// ---- Account groups ----
struct AccGroupRow {
    int GrCode = 0;
    QString GrID, GrName, GrType; // GrType: A, L, T, I or E
};
QList<AccGroupRow> Read_AccGroups(db::Connection& c); // by name
std::optional<AccGroupRow> Read_AccGroup(db::Connection& c, int grCode);
// Adds the group under the next code of the AccGroup counter, taken here; 0 (nothing written)
// when there is no counter. The name is kept as typed.
int AccGroup_Add(db::Connection& c, const AccGroupRow& group, const Author& audit);
bool AccGroup_Update(db::Connection& c, const AccGroupRow& group, const Author& audit);
// An account is classified under the group.
bool AccGroup_InUse(db::Connection& c, int grCode);

// ---- General ledger and bank accounts ----
struct GeneralAccount {
    int AcCode = 0;
    QString AcName, AcRefName;
    QString Address[5];
    QString Phone, FaxNo, MobileNo, EmailId, WebPage;
    double AcOpBl = 0;   // the opening amount, without sign
    QString AcDrCr;      // "D", "C" or empty
    QDate AsOnDate;
    int GrCode = 0;
    // The signed opening balance: debit positive.
    double NaOpBl() const { return AcDrCr == QLatin1String("C") ? -AcOpBl : AcDrCr == QLatin1String("D") ? AcOpBl : 0; }
};
// The account of this code unless it is a customer's or supplier's own account.
std::optional<GeneralAccount> Read_GeneralAccount(db::Connection& c, int acCode);
// Adds the account under the next code of the AccGeneral counter, taken here; 0 (nothing
// written) when there is no counter.
int AccGeneral_Add(db::Connection& c, const GeneralAccount& account, const Author& audit);
// Rewrites the account; false when it is gone or is a party's own account.
bool GeneralAccount_Update(db::Connection& c, const GeneralAccount& account, const Author& audit);
// Another account, of any kind, has this ID.
bool AccountId_Taken(db::Connection& c, const QString& refName, int exceptCode);
// Anything posts to the account or is classified under it: vouchers and the bills they settle,
// opening balances, post-dated cheques, customers, suppliers and taxes posting to it, accounts
// of its sub-ledger.
bool Account_InUse(db::Connection& c, int acCode);

} // namespace quillora::masters
