#pragma once
// The statements of the customer master: the CUSTOMER row and the customer's own ledger
// account in ACCMASTER, written together inside the caller's transaction. No widget here.
#include "platform/db/Connection.h"

#include <QHash>
#include <QString>
#include <QVariant>

namespace quillora::masters {

// The account group of customer accounts, also the mark (AcMlCo) of a customer's own account.
inline constexpr int kCustomerGroup = 20009;
inline constexpr int kSupplierGroup = 20010;

struct CustomerRecord {
    int CustCode = 0;
    QString CustName, CustRefName;
    // The customer's ledger account; 0 on a new customer gives it its own account.
    int CustomerAccountCode = 0;
    // The other columns the customer window fills, by their CUSTOMER names (exact spelling); a
    // name outside the window's columns is refused, a column left out keeps its value (its
    // default on a new customer).
    QHash<QString, QVariant> values;
};

// The company's state code; 0 when there is no company row or no state.
int Get_CoStateCode(db::Connection& c);

// The next customer code: the highest + 1, or 4000001 when there is no customer.
int Customer_Add(db::Connection& c);

// True when a customer or supplier ledger account, or a customer, already has this ID.
bool PartyIdExists(db::Connection& c, const QString& refName);

// Adds the customer with the next code and, when it has no other account, its own ledger
// account; fills in the code and the account used. Run inside the save's transaction.
void Customer_Save(db::Connection& c, CustomerRecord& customer, int userCode, bool approvalRequired);
// Rewrites the customer (false, writing nothing, when it no longer exists) and its own
// ledger account, created when missing. An account of that code that is not a customer
// account (the cash account of the default customer) is left alone.
bool Customer_Update(db::Connection& c, const CustomerRecord& customer, int userCode, bool approvalRequired);

} // namespace quillora::masters
