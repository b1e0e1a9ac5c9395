#pragma once
// The copies of deleted bills that the deleted-bill registers list: the deletes
// of the purchase and sales documents call these inside their own transaction,
// before they remove the bill, so that a bill is either deleted and kept here,
// or neither.
#include <QString>

namespace modDeletedBills {

// Copies the purchase bill's header into DELETEDPURCHASE and its lines into
// DELETEDPURCHASEITEMS, stamped with the working date, the time and the
// signed-in user. Throws when the copy fails or the bill does not exist.
void Save_DeletedPurchase(const QString& purchaseNo, int finYearCode, int branchCode);
// The same for a sales bill: DELETEDSALES and DELETEDSALESITEMS.
void Save_DeletedSales(const QString& salesNo, int finYearCode, int branchCode);

} // namespace modDeletedBills
