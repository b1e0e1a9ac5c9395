#include "accounts/modDeletedBills.h"

#include "core/Public_Dec.h"

#include <QTime>

namespace modDeletedBills {

using Public_Dec::gADOConnection;
using quillora::db::DbError;

namespace {

void requireOne(qint64 rows, const QString& what, const QString& number) {
    if (rows != 1)
        throw DbError(5, QStringLiteral("The %1 %2 could not be kept as deleted").arg(what, number));
}

quillora::db::Params stamp(const QString& number, int finYearCode, int branchCode) {
    return {Public_Dec::gWorkingDate,
            QTime::currentTime().toString(QStringLiteral("HH:mm:ss")),
            Public_Dec::gUserCode,
            number.trimmed(),
            finYearCode,
            branchCode};
}

} // namespace

void Save_DeletedPurchase(const QString& purchaseNo, int finYearCode, int branchCode) {
    const auto params = stamp(purchaseNo, finYearCode, branchCode);
    requireOne(gADOConnection.execute(QStringLiteral("INSERT INTO DELETEDPURCHASE (PurchaseNo, PurchaseDate, "
                                                     "Supplier, NetAmount, UserCode,"
                                                     " DeletedDate, DeletedTime, DeletedUser, SupplierInvoiceNo, "
                                                     "FinYearCode, BranchCode)"
                                                     " SELECT PurchaseNo, PurchaseDate, Supplier, NetAmount, "
                                                     "UserCode, ?, ?, ?,"
                                                     " SupplierInvoiceNo, FinYearCode, BranchCode FROM PURCHASE"
                                                     " WHERE PurchaseNo = ? AND FinYearCode = ? AND BranchCode = ?"),
                                      params),
               QStringLiteral("purchase bill"), purchaseNo);
    gADOConnection.execute(QStringLiteral("INSERT INTO DELETEDPURCHASEITEMS SELECT * FROM PURCHASEITEMS"
                                          " WHERE PurchaseNo = ? AND FinYearCode = ? AND BranchCode = ?"),
                           params.mid(3));
}

void Save_DeletedSales(const QString& salesNo, int finYearCode, int branchCode) {
    const auto params = stamp(salesNo, finYearCode, branchCode);
    requireOne(gADOConnection.execute(QStringLiteral("INSERT INTO DELETEDSALES (SalesNo, SalesDate, Customer, "
                                                     "NetAmount, DeletedDate,"
                                                     " DeletedTime, DeletedUser, UserCode, FinYearCode, BranchCode)"
                                                     " SELECT SalesNo, SalesDate, Customer, NetAmount, ?, ?, ?, "
                                                     "UserCode, FinYearCode,"
                                                     " BranchCode FROM SALES WHERE SalesNo = ? AND FinYearCode = ? "
                                                     "AND BranchCode = ?"),
                                      params),
               QStringLiteral("sales bill"), salesNo);
    gADOConnection.execute(QStringLiteral("INSERT INTO DELETEDSALESITEMS (SalesNo, SalesDate, ItemCode, "
                                          "ItemQuantity,"
                                          " ItemRate, ItemValue, SerialNo, FinYearCode, BranchCode)"
                                          " SELECT SalesNo, SalesDate, ItemCode, ItemQuantity, ItemRate, "
                                          "ItemValue,"
                                          " SerialNo, FinYearCode, BranchCode FROM SALESITEMS"
                                          " WHERE SalesNo = ? AND FinYearCode = ? AND BranchCode = ?"),
                           params.mid(3));
}

} // namespace modDeletedBills
