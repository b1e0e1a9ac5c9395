#pragma once
// The statements of the supplier master: the SUPPLIER row and the supplier's own ledger account
// in ACCMASTER, written together inside the caller's transaction. No widget here.
#include "masters/CodeMasterStore.h"

#include <QString>

namespace quillora::masters {

inline constexpr int kFirstSupplierCode = 5000000;

struct SupplierRecord {
    int SuppCode = 0;
    QString SuppName, SuppRefName;
    // The supplier's ledger account; 0 on a new supplier gives it its own account.
    int SupplierAccountCode = 0;
    // The other columns the supplier window fills, by their SUPPLIER names; a name outside the
    // window's columns is refused. SuppState and SuppArea follow StateCode and AreaCode.
    Columns values;
};

// The next supplier code: the highest + 1, or 5000000 when there is no supplier, passing over
// codes that another ledger account holds.
int Supplier_Add(db::Connection& c);

// True when a customer or supplier, or a customer or supplier ledger account, other than the
// supplier `exceptCode` already has this ID.
bool SupplierId_Taken(db::Connection& c, const QString& refName, int exceptCode);

// Adds the supplier under the next code, drawn here (serialised with other computers adding a
// supplier), and, when it has no other account, its own ledger account; fills in the code and
// the account used.
void Supplier_Save(db::Connection& c, SupplierRecord& supplier, const Author& audit);
// Rewrites the supplier and its own ledger account (created when missing), keeping the carried
// forward opening balance of both; false, writing nothing, when the supplier is gone.
bool Supplier_Update(db::Connection& c, const SupplierRecord& supplier, const Author& audit);

// The supplier with the IDs and names of the masters it refers to (empty text when the master
// row is missing), in one statement; no row when the supplier does not exist.
db::Recordset RestoreItem(db::Connection& c, int suppCode);

// The first kind of entry that names the supplier: purchase orders and purchases, or purchase
// returns, or vouchers, post-dated cheques, the opening balance and bills on its own account, or
// another party posting to its account.
enum class SupplierUse { None, PurchaseDocument, PurchaseReturn, Voucher, OtherParty };
SupplierUse Supplier_Use(db::Connection& c, int suppCode);
// Removes the supplier and its own ledger account (an account of that code that is not a
// supplier account stays); false when the supplier was not there.
bool Supplier_Delete(db::Connection& c, int suppCode);

} // namespace quillora::masters
