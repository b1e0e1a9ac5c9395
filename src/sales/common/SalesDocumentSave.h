#pragma once
// The steps of a sales document's save, shared by the store's own files only: the number and the
// header (SalesDocumentHeader.cpp), the lines, godown, serial and tax rows (SalesDocumentLines.cpp),
// the stock re-check (SalesDocumentStock.cpp), the voucher and the automatic receipts
// (SalesDocumentPostings.cpp) and a counter bill's exchange return (SalesExchangeReturn.cpp).
#include "platform/db/Connection.h"
#include "platform/db/RowInsert.h"
#include "sales/common/SalesDocumentStore.h"
#include "sales/common/SalesDocumentTables.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <stdexcept>

namespace quillora::sales::docsave {

inline constexpr double kSalesDocQuantityTolerance = doctables::kQuantityTolerance;
inline const QString& kSalesDocKey = doctables::kKey;

// What the operator is told when a save is refused; the save rolls back.
class SalesDocRefusal : public std::runtime_error {
public:
    explicit SalesDocRefusal(const QString& message) : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

// Where a bill's lines, godown rows and serial rows go, and the columns that mark them: a saved bill's
// rows (DraftModeSave 0), or the draft of the signed-in counter in draft tables of their own.
struct SalesDocRowTables {
    const char *items, *godown, *serials;
    QList<db::Column> itemsMark, rowsMark;
};

using SalesDocReceipt = doctables::AutomaticReceipt;

// A counter bill's exchange return: its number and sort number.
struct SalesDocReturn {
    QString number;
    qint64 sort = 0;
};

// The number and the header.
QString numberNewSalesDoc(db::Connection& c, const SalesDocument& d, qint64& plain);
void insertSalesDocHeader(db::Connection& c, const SalesDocument& d, const QString& number, qint64 plain);
void updateSalesDocHeader(db::Connection& c, const SalesDocument& d, const QString& number);

// The rows.
QVariant salesDocDate(const QDate& d);
void removeSalesDocRows(db::Connection& c, const QString& number);
void Save_SalesItems(db::Connection& c, const SalesDocument& d, const QString& number, const SalesDocRowTables& to);
QList<GodownRow> salesDocGodownRows(const SalesDocument& d);
void Save_GodownItems(db::Connection& c, const SalesDocument& d, const QList<GodownRow>& rows, const QString& number,
                      const SalesDocRowTables& to);
void Save_ItemDetails(db::Connection& c, const SalesDocument& d, const QString& number, const SalesDocRowTables& to);
void Save_TaxItems(db::Connection& c, const SalesDocument& d, const QString& number);

// The stock.
void lockSalesDocStock(db::Connection& c, const SalesDocument& d);
void Check_SalesSerials(db::Connection& c, const SalesDocument& d, const QString& number);
void checkSalesDocLotStock(db::Connection& c, const SalesDocument& d, const QList<GodownRow>& rows);

// The voucher and the receipts.
void Acc_Replace(db::Connection& c, const SalesDocument& d, const QString& number, qint64 actualNo);
QString Acc_Replace_SalesType_CASH(db::Connection& c, const SalesDocument& d, const QString& number,
                                   const SalesDocReceipt& receipt);
QString Acc_Replace_SalesType_Card(db::Connection& c, const SalesDocument& d, const QString& number,
                                   const SalesDocReceipt& receipt);

// A counter bill's exchange return.
SalesDocReturn storedExchangeReturn(db::Connection& c, const QString& number);
void removeExchangeReturn(db::Connection& c, const SalesDocReturn& r);
void removeSalesDocExchange(db::Connection& c, const QString& number);
void lockExchangeBill(db::Connection& c, const SalesDocument& d);
void Save_SalesReturn(db::Connection& c, const SalesDocument& d, const QString& number, qint64 actualNo,
                      SalesDocReturn& r);
void Save_SalesReturn_Items(db::Connection& c, const SalesDocument& d, const SalesDocReturn& r);
void Save_SalesReturn_Items_Godown(db::Connection& c, const SalesDocument& d, const SalesDocReturn& r);
void checkExchangeReturnable(db::Connection& c, const SalesDocument& d);

} // namespace quillora::sales::docsave
