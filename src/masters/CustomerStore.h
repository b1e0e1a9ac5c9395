#pragma once
// The statements of the customer master: the CUSTOMER row and the customer's own ledger
// account in ACCMASTER, written together inside the caller's transaction. No widget here.
#include "platform/db/Connection.h"

#include <QHash>
#include <QList>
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

// True when a customer or supplier ledger account, or a customer, already has this ID; those
// of the customer `exceptCode` (the one being changed) do not count.
bool PartyIdExists(db::Connection& c, const QString& refName, int exceptCode = 0);

// Adds the customer with the next code and, when it has no other account, its own ledger
// account; fills in the code and the account used. Run inside the save's transaction.
void Customer_Save(db::Connection& c, CustomerRecord& customer, int userCode, bool approvalRequired);
// Rewrites the customer (false, writing nothing, when it no longer exists) and its own
// ledger account, created when missing. An account of that code that is not a customer
// account (the cash account of the default customer) is left alone.
bool Customer_Update(db::Connection& c, const CustomerRecord& customer, int userCode, bool approvalRequired);

// The customer with the IDs and names of the masters it refers to (empty text when the master
// row is missing), in one statement; no row when the customer does not exist.
db::Recordset Restore_Item(db::Connection& c, int custCode);

// One row of a customer's products list: the item and the customer's own ID and name for it.
struct CustomerProduct {
    int ItemCode = 0;
    QString CustomerItemID, CustomerItemName;
};
// Replaces the customer's products list by `products`, in their order. Run inside the save's
// transaction.
void Save_CustomerProducts(db::Connection& c, int custCode, const QList<CustomerProduct>& products, int branchCode);
QList<CustomerProduct> Load_CustomerProducts(db::Connection& c, int custCode);

// The first document table (DC, ORDERENTRY, SALES, in this order) naming the customer;
// nullptr when none does.
const char* DocumentNamingCustomer(db::Connection& c, int custCode);
// True when any entry refers to the customer or to its own ledger account: its documents,
// vouchers on its account, another customer posting to its account.
bool CustomerInUse(db::Connection& c, int custCode);
// Removes the customer with its own ledger account, its products list and its extra
// addresses (their numbers would otherwise pass to the next customer given this code). Run
// inside the delete's transaction.
void Customer_Delete(db::Connection& c, int custCode);

} // namespace quillora::masters
