#include "sales/common/SalesDocumentStore.h"

#include "core/ActionLog.h"
#include "core/Public_Dec.h"
#include "numbering/modGenCoding.h"
#include "platform/db/DbError.h"
#include "platform/db/DialectLocks.h"
#include "sales/godown/GodownTransferStore.h"

#include <QTime>
#include <cmath>
#include <set>
#include <tuple>

namespace quillora::sales {

using namespace Public_Dec;
using db::Params;
using db::TextValue;

namespace {

const QDate kSalesDocNoDate(1900, 1, 1);
// What floating-point sums of NUMERIC columns leave over.
constexpr double kSalesDocQuantityTolerance = 1e-6;
constexpr double kSalesDocAmountTolerance = 0.005;
const QString kSalesDocKey =
    QStringLiteral(" = ? AND FinYearCode = ? AND BranchCode = ?");

class SalesDocRefusal : public std::runtime_error {
public:
  explicit SalesDocRefusal(const QString &message)
      : std::runtime_error(message.toStdString()), text(message) {}
  QString text;
};

void insertSalesDocRow(db::Connection &c, const char *table,
                       const QStringList &columns, const Params &values) {
  QStringList marks;
  for (qsizetype i = 0; i < columns.size(); ++i)
    marks << QStringLiteral("?");
  c.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(QLatin1String(table), columns.join(QLatin1Char(',')),
                     marks.join(QLatin1Char(','))),
            values);
}

QVariant salesDocDate(const QDate &d) {
  return d.isValid() ? d : kSalesDocNoDate;
}

// Any sales document of the branch and year holds the number (the key of SALES
// leaves out the kind).
bool salesDocNoTaken(db::Connection &c, const QString &number) {
  return c.scalar(QStringLiteral("SELECT COUNT(*) FROM SALES WHERE SalesNo") +
                      kSalesDocKey,
                  {number, gFinYearCode, gBranchCode})
             .toInt() > 0;
}

// Two counters selling the same items take their stock one after the other, in
// item order so that they never wait on each other in a circle; SQLite's saves
// already write one at a time.
void lockSalesDocStock(db::Connection &c, const SalesDocument &d) {
  const QString lock = db::transactionLockSql(c.dialect());
  if (lock.isEmpty())
    return;
  std::set<int> items;
  for (const SalesItemRow &r : d.items)
    items.insert(r.ItemCode);
  for (const GodownRow &g : d.godownRows)
    items.insert(g.ItemCode);
  for (int item : items)
    c.query(lock, {QStringLiteral("STOCK %1").arg(item)});
}

// The counter column of CODINGTRANS an entry type other than a sale is numbered
// from.
QString salesDocEntryCounter(int salesEntryType) {
  switch (salesEntryType) {
  case 2:
    return QStringLiteral("SalesGoodsIssueNumber");
  case 3:
    return QStringLiteral("SalesStockEntryNumber");
  case 4:
    return QStringLiteral("SalesBranchTransferNumber");
  case 5:
    return QStringLiteral("DeliveryChallan");
  default:
    return {};
  }
}

// The running number of an invoice whose number was keyed: the next value of
// the common sales counter, which stays where it is.
qint64 Generate_ActualNo(db::Connection &c) {
  return c
      .scalar(QStringLiteral("SELECT COALESCE(Sales, 0) + 1 FROM CODINGTRANS "
                             "WHERE BranchCode = ?"
                             " AND FinYearCode = ?"),
              {gBranchCode, gFinYearCode})
      .toLongLong();
}

// The number of a new invoice and its sort number. A drawn number that a
// document of the branch and year already carries (one keyed by hand) is passed
// over; a keyed number must be free.
QString numberNewSalesDoc(db::Connection &c, const SalesDocument &d,
                          qint64 &plain) {
  if (!d.autoNumber) {
    const QString number = d.salesNo.trimmed();
    if (number.isEmpty())
      throw SalesDocRefusal(
          QStringLiteral("Reference Number not exist, can not be saved"));
    if (salesDocNoTaken(c, number))
      throw SalesDocRefusal(QStringLiteral(" This Sales No Already Exist"));
    plain = Generate_ActualNo(c);
    return number;
  }
  const QString counter = salesDocEntryCounter(d.header.SalesEntryType);
  QString number;
  do
    number =
        counter.isEmpty()
            ? modGenCoding::Take_SalesNumber(c, d.header.SalesTypeCode, plain)
            : modGenCoding::Take_Code(c, counter, plain);
  while (salesDocNoTaken(c, number));
  return number;
}

void insertSalesDocHeader(db::Connection &c, const SalesDocument &d,
                          const QString &number, qint64 plain) {
  const SalesHeader &h = d.header;
  const QDateTime now = QDateTime::currentDateTime();
  insertSalesDocRow(c, "SALES",
                    {"SalesNo",
                     "SalesDate",
                     "CustomerOrderNo",
                     "CustomerOrderDate",
                     "OurDCNumber",
                     "OurDCDate",
                     "Customer",
                     "CustomerDisplayName",
                     "DeliveryMode",
                     "PaymentTerms",
                     "DocumentThrough",
                     "CreditDays",
                     "Counter",
                     "SalesMan",
                     "DoctorCode",
                     "SalesType",
                     "TotalPrice",
                     "OfferCardCode",
                     "TotalCharges",
                     "RoundOffAmount",
                     "NetAmount",
                     "UserCode",
                     "VATCategoryCode",
                     "SortSalesNo",
                     "DespatchAddress01",
                     "DespatchAddress02",
                     "DespatchAddress03",
                     "DespatchAddress04",
                     "SalesTypeCode",
                     "ChequeDate",
                     "SalesTime",
                     "EntryTypeOut",
                     "BranchCode",
                     "FinYearCode",
                     "DeductionAmount",
                     "TotalAmount",
                     "TaxAmount",
                     "TotalNetAmount",
                     "OrderFinYearCode",
                     "DCFinYearCode",
                     "DespatchAddressCode",
                     "SalesTaxType",
                     "Supplier",
                     "SalesExciseType",
                     "SalesEntryType",
                     "ActualNo",
                     "TransferToBranchCode",
                     "EntryBasedOn",
                     "DCBillable",
                     "DcReturnable"},
                    {number,
                     h.SalesDate,
                     TextValue(h.CustomerOrderNo.trimmed()),
                     salesDocDate(h.CustomerOrderDate),
                     TextValue(h.OurDCNumber.trimmed()),
                     h.SalesDate,
                     h.Customer,
                     TextValue(h.CustomerDisplayName.trimmed()),
                     TextValue(h.DeliveryMode.trimmed()),
                     TextValue(h.PaymentTerms.trimmed()),
                     TextValue(h.DocumentThrough.trimmed()),
                     h.CreditDays,
                     gCounterCode,
                     h.SalesMan,
                     h.DoctorCode,
                     h.SalesType,
                     h.TotalPrice,
                     h.OfferCardCode,
                     h.TotalCharges,
                     h.RoundOffAmount,
                     h.NetAmount,
                     gUserCode,
                     h.VATCategoryCode,
                     plain,
                     TextValue(h.DespatchAddress01),
                     TextValue(h.DespatchAddress02),
                     TextValue(h.DespatchAddress03),
                     TextValue(h.DespatchAddress03),
                     h.SalesTypeCode,
                     now.date(),
                     now.time().toString(QStringLiteral("HH:mm:ss")),
                     0,
                     gBranchCode,
                     gFinYearCode,
                     h.DeductionAmount,
                     h.TotalAmount,
                     h.TaxAmount,
                     h.TotalNetAmount,
                     h.OrderFinYearCode,
                     h.DCFinYearCode,
                     h.DespatchAddressCode,
                     h.SalesTaxType,
                     h.Supplier,
                     h.SalesExciseType,
                     h.SalesEntryType,
                     plain,
                     h.TransferToBranchCode,
                     h.EntryBasedOn,
                     h.DCBillable,
                     h.DcReturnable});
}

// A saved invoice keeps its number, year, running and sort numbers, counter and
// the columns fixed when it was first saved; the rest is rewritten from the
// window.
void updateSalesDocHeader(db::Connection &c, const SalesDocument &d,
                          const QString &number) {
  const SalesHeader &h = d.header;
  const QDateTime now = QDateTime::currentDateTime();
  const qint64 touched = c.execute(
      QStringLiteral("UPDATE SALES SET SalesDate = ?, CustomerOrderNo = ?, "
                     "CustomerOrderDate = ?, OurDCNumber = ?,"
                     " OurDCDate = ?, Customer = ?, CustomerDisplayName = ?, "
                     "DeliveryMode = ?, PaymentTerms = ?,"
                     " DocumentThrough = ?, CreditDays = ?, SalesMan = ?, "
                     "DoctorCode = ?, SalesType = ?, TotalPrice = ?,"
                     " OfferCardCode = ?, TotalCharges = ?, RoundOffAmount = "
                     "?, NetAmount = ?, UserCode = ?,"
                     " VATCategoryCode = ?, DespatchAddress01 = ?, "
                     "DespatchAddress02 = ?, DespatchAddress03 = ?,"
                     " DespatchAddress04 = ?, SalesTypeCode = ?, ChequeDate = "
                     "?, SalesTime = ?, DeductionAmount = ?,"
                     " TotalAmount = ?, TaxAmount = ?, TotalNetAmount = ?, "
                     "DespatchAddressCode = ?, SalesEntryType = ?,"
                     " EntryBasedOn = ?, DCBillable = ?, DcReturnable = ?"
                     " WHERE SalesNo = ? AND FinYearCode = ? AND BranchCode = "
                     "? AND EntryTypeOut = 0"),
      {h.SalesDate,
       TextValue(h.CustomerOrderNo.trimmed()),
       salesDocDate(h.CustomerOrderDate),
       TextValue(h.OurDCNumber.trimmed()),
       h.SalesDate,
       h.Customer,
       TextValue(h.CustomerDisplayName.trimmed()),
       TextValue(h.DeliveryMode.trimmed()),
       TextValue(h.PaymentTerms.trimmed()),
       TextValue(h.DocumentThrough.trimmed()),
       h.CreditDays,
       h.SalesMan,
       h.DoctorCode,
       h.SalesType,
       h.TotalPrice,
       h.OfferCardCode,
       h.TotalCharges,
       h.RoundOffAmount,
       h.NetAmount,
       gUserCode,
       h.VATCategoryCode,
       TextValue(h.DespatchAddress01),
       TextValue(h.DespatchAddress02),
       TextValue(h.DespatchAddress03),
       TextValue(h.DespatchAddress03),
       h.SalesTypeCode,
       now.date(),
       now.time().toString(QStringLiteral("HH:mm:ss")),
       h.DeductionAmount,
       h.TotalAmount,
       h.TaxAmount,
       h.TotalNetAmount,
       h.DespatchAddressCode,
       h.SalesEntryType,
       h.EntryBasedOn,
       h.DCBillable,
       h.DcReturnable,
       number,
       gFinYearCode,
       gBranchCode});
  if (touched < 1)
    throw SalesDocRefusal(QStringLiteral("Update process Ignored "));
}

// The rows that hang on the invoice are replaced, not patched.
void removeSalesDocRows(db::Connection &c, const QString &number) {
  const Params key{number, gFinYearCode, gBranchCode};
  for (const char *table :
       {"SALESITEMS", "SALESITEMSGODOWN", "SALESITEMSDETAILS", "SALESTAXITEMS"})
    c.execute(QStringLiteral("DELETE FROM %1 WHERE SalesNo")
                      .arg(QLatin1String(table)) +
                  kSalesDocKey,
              key);
}

void Save_SalesItems(db::Connection &c, const SalesDocument &d,
                     const QString &number) {
  for (const SalesItemRow &r : d.items)
    insertSalesDocRow(c, "SALESITEMS",
                      {"SalesNo",
                       "SalesDate",
                       "OrderNo",
                       "DCNo",
                       "Salesman",
                       "ItemCode",
                       "ItemNotes",
                       "BatchNo",
                       "ExpiryDate",
                       "ItemQuantity",
                       "ItemRate",
                       "DiscountPercent",
                       "DiscountValue",
                       "TaxPercentage",
                       "ItemValue",
                       "UserCode",
                       "SerialNo",
                       "ItemRateBeforeTax",
                       "PurchaseNo",
                       "PurchaseFinYearCode",
                       "ItemAddMethod",
                       "PurchasePrice",
                       "TaxCode",
                       "FinYearCode",
                       "BranchCode",
                       "WarrantyType",
                       "WarrantyinMonths",
                       "ExciseDutyPercentage",
                       "ExciseDutyAmount",
                       "CessPercentage",
                       "CessAmount",
                       "SHEPercentage",
                       "SHEAmount",
                       "Supplier",
                       "GodownCode",
                       "ItemType",
                       "PurchaseItemType",
                       "ActualRate",
                       "ArrivedRate",
                       "ItemAssessableAmount",
                       "ItemAssessableRate",
                       "ItemStockQuantity",
                       "ItemStockEffect",
                       "BasedOnNumber",
                       "BasedOnFinYearCode",
                       "BaseItemCode",
                       "DraftModeSave",
                       "ItemFormatQuantity"},
                      {number,
                       d.header.SalesDate,
                       TextValue(r.OrderNo),
                       TextValue(r.DCNo),
                       r.Salesman,
                       r.ItemCode,
                       TextValue(r.ItemNotes),
                       TextValue(r.BatchNo),
                       salesDocDate(r.ExpiryDate),
                       r.ItemQuantity,
                       r.ItemRate,
                       r.DiscountPercent,
                       r.DiscountValue,
                       r.TaxPercentage,
                       r.ItemValue,
                       gUserCode,
                       r.SerialNo,
                       r.ItemRateBeforeTax,
                       TextValue(r.PurchaseNo.trimmed()),
                       r.PurchaseFinYearCode,
                       r.ItemAddMethod,
                       r.PurchasePrice,
                       r.TaxCode,
                       gFinYearCode,
                       gBranchCode,
                       r.WarrantyType,
                       r.WarrantyinMonths,
                       r.ExciseDutyPercentage,
                       r.ExciseDutyAmount,
                       r.CessPercentage,
                       r.CessAmount,
                       r.SHEPercentage,
                       r.SHEAmount,
                       r.Supplier,
                       r.GodownCode,
                       r.ItemType,
                       r.PurchaseItemType,
                       r.ActualRate,
                       r.ArrivedRate,
                       r.ItemAssessableAmount,
                       r.ItemAssessableRate,
                       r.ItemStockQuantity,
                       d.itemStockEffect,
                       TextValue(r.BasedOnNumber.trimmed()),
                       r.BasedOnFinYearCode,
                       r.BaseItemCode,
                       0,
                       r.ItemFormatQuantity});
}

// The godown rows as keyed; a line the operator did not split takes its lots
// from the godowns its lot rows name, so that every line moves the stock it
// sold.
QList<GodownRow> salesDocGodownRows(const SalesDocument &d) {
  QList<GodownRow> rows = d.godownRows;
  std::set<int> split;
  for (const GodownRow &g : d.godownRows)
    split.insert(g.group);
  for (const SalesItemRow &r : d.items) {
    if (r.SerialNo == kFreeItemSerialNo || split.count(r.group) ||
        r.GodownCode <= 0)
      continue;
    GodownRow g;
    g.group = r.group;
    g.ItemCode = r.ItemCode;
    g.GodownCode = r.GodownCode;
    g.ItemQuantity = r.ItemQuantity;
    g.BatchNo = r.BatchNo;
    g.ItemRate = r.ItemRate;
    g.PurchaseNo = r.PurchaseNo;
    g.PurchasePrice = r.PurchasePrice;
    g.Supplier = r.Supplier;
    g.PurchaseFinYearCode = r.PurchaseFinYearCode;
    g.ItemType = r.ItemType;
    g.PurchaseItemType = r.PurchaseItemType;
    g.ItemStockQuantity = r.ItemStockQuantity;
    rows << g;
  }
  return rows;
}

void Save_GodownItems(db::Connection &c, const SalesDocument &d,
                      const QList<GodownRow> &rows, const QString &number) {
  for (const GodownRow &g : rows)
    insertSalesDocRow(
        c, "SALESITEMSGODOWN",
        {"SalesNo", "ItemCode", "GodownCode", "ItemQuantity", "BatchNo",
         "ItemRate", "PurchaseNo", "PurchasePrice", "Supplier", "FinYearCode",
         "BranchCode", "PurchaseFinYearCode", "ItemType", "PurchaseItemType",
         "ItemStockQuantity", "ItemStockEffect", "DraftModeSave"},
        {number, g.ItemCode, g.GodownCode, g.ItemQuantity, TextValue(g.BatchNo),
         g.ItemRate, TextValue(g.PurchaseNo.trimmed()), g.PurchasePrice,
         g.Supplier, gFinYearCode, gBranchCode, g.PurchaseFinYearCode,
         g.ItemType, g.PurchaseItemType, g.ItemStockQuantity, d.itemStockEffect,
         0});
}

void Save_ItemDetails(db::Connection &c, const SalesDocument &d,
                      const QString &number) {
  for (const SerialRow &s : d.serials)
    insertSalesDocRow(
        c, "SALESITEMSDETAILS",
        {"SalesNo", "ItemCode", "SerialNumber", "GodownCode", "ItemRate",
         "PurchaseNo", "PurchaseRate", "PurchaseFinYearCode", "DraftModeSave",
         "BranchCode", "FinYearCode"},
        {number, s.ItemCode, TextValue(s.SerialNumber.trimmed()), s.GodownCode,
         s.ItemRate, TextValue(s.PurchaseNo.trimmed()), s.PurchaseRate,
         s.PurchaseFinYearCode, 0, gBranchCode, gFinYearCode});
}

// With the bill's rows written, every lot it takes must still hold at least
// nothing: a lot another counter sold meanwhile shows below zero.
void checkSalesDocLotStock(db::Connection &c, const SalesDocument &d,
                           const QList<GodownRow> &rows) {
  if (d.itemStockEffect != 1 || gNegativeStockYN)
    return;
  std::set<std::tuple<int, int, QString, int, double, int, QString>> seen;
  for (const GodownRow &g : rows) {
    const auto lot = std::make_tuple(
        g.ItemCode, g.GodownCode, g.PurchaseNo.trimmed(), g.PurchaseFinYearCode,
        g.PurchasePrice, g.PurchaseItemType, g.BatchNo);
    if (!seen.insert(lot).second)
      continue;
    const auto item = c.query(
        QStringLiteral(
            "SELECT ItemName, StockRequired FROM ITEM WHERE ItemCode = ?"),
        {g.ItemCode});
    if (item.RecordCount() && item.getInt("StockRequired") != 1)
      continue;
    const auto rs =
        c.query(QStringLiteral("SELECT COUNT(*) AS N, COALESCE(SUM(Stock), 0) "
                               "AS Stock FROM VW_StockLotGodown"
                               " WHERE ItemCode = ? AND BranchCode = ? AND "
                               "GodownCode = ? AND PurchaseNo = ?"
                               " AND FinYearCode = ? AND ItemRate = ? AND "
                               "ItemType = ? AND BatchNo = ?"),
                {g.ItemCode, gBranchCode, g.GodownCode, g.PurchaseNo.trimmed(),
                 g.PurchaseFinYearCode, g.PurchasePrice, g.PurchaseItemType,
                 TextValue(g.BatchNo)});
    double shortBy = -rs.getDouble("Stock");
    if (rs.getInt("N") ==
        0) // no such lot at all: all the bill takes of it is short
      for (const GodownRow &o : rows)
        if (std::make_tuple(o.ItemCode, o.GodownCode, o.PurchaseNo.trimmed(),
                            o.PurchaseFinYearCode, o.PurchasePrice,
                            o.PurchaseItemType, o.BatchNo) == lot)
          shortBy += o.ItemQuantity;
    if (shortBy <= kSalesDocQuantityTolerance)
      continue;
    const QString godown =
        c.scalar(QStringLiteral(
                     "SELECT GodownID FROM GODOWNMASTER WHERE GodownCode = ?"),
                 {g.GodownCode})
            .toString()
            .trimmed();
    throw SalesDocRefusal(
        QStringLiteral("Stock of %1 is short by %2 in godown %3 (lot %4): "
                       "another bill may have sold it."
                       " The bill is not saved.")
            .arg(item.RecordCount() ? item.getString("ItemName").trimmed()
                                    : QString::number(g.ItemCode),
                 godown::Shown_Quantity(c, g.ItemCode, shortBy), godown,
                 g.PurchaseNo.trimmed()));
  }
}

// Deductions first, then taxes and charges; a row counts when it has an amount,
// a zero percentage, or (a tax) a text.
void Save_TaxItems(db::Connection &c, const SalesDocument &d,
                   const QString &number) {
  auto write = [&](const TaxRow &t) {
    insertSalesDocRow(c, "SALESTAXITEMS",
                      {"SalesNo", "TaxCode", "TaxPercentage", "TaxValue",
                       "TaxText", "BranchCode", "FinYearCode"},
                      {number, t.TaxCode, t.TaxPercentage, t.TaxValue,
                       TextValue(t.TaxText.trimmed()), gBranchCode,
                       gFinYearCode});
  };
  for (const TaxRow &t : d.deductions)
    if (t.TaxValue > 0 || t.TaxPercentage == 0)
      write(t);
  for (const TaxRow &t : d.taxes)
    if (!t.TaxText.trimmed().isEmpty() || t.TaxValue > 0 ||
        t.TaxPercentage == 0)
      write(t);
}

struct SalesDocVoucherRow {
  int debitCode = 0, creditCode = 0;
  double debit = 0, credit = 0;
};

void writeSalesDocVoucher(db::Connection &c, const QString &number, int type,
                          const QDate &date, qint64 actualNo,
                          const QList<SalesDocVoucherRow> &rows) {
  for (const SalesDocVoucherRow &r : rows)
    insertSalesDocRow(c, "ACCOUNTENTRY",
                      {"VoucherNumber", "VoucherDate", "DebitCode",
                       "CreditCode", "DebitAmount", "CreditAmount",
                       "VoucherMode", "FinYearCode", "BranchCode",
                       "VoucherType", "ActualNo"},
                      {number, date, r.debitCode, r.creditCode, r.debit,
                       r.credit, 1, gFinYearCode, gBranchCode, type, actualNo});
}

void removeSalesDocVoucher(db::Connection &c, const QString &number, int type) {
  const Params key{number, gFinYearCode, gBranchCode, type};
  c.execute(QStringLiteral("DELETE FROM ACCOUNTENTRY WHERE VoucherNumber") +
                kSalesDocKey + QStringLiteral(" AND VoucherType = ?"),
            key);
  c.execute(
      QStringLiteral("DELETE FROM ACCOUNTENTRYITEMS WHERE VoucherNumber") +
          kSalesDocKey + QStringLiteral(" AND VoucherType = ?"),
      key);
}

// The bill's voucher: the party debited with the net amount; the taxes and
// charges, the round-off (with its sign) and the sales account credited.
// Refused unless it balances.
void Acc_Replace(db::Connection &c, const SalesDocument &d,
                 const QString &number, qint64 actualNo) {
  const int party = d.customerAccountCode;
  QList<SalesDocVoucherRow> rows{{party, 0, d.header.NetAmount, 0}};
  double credits = 0;
  for (const TaxRow &t : d.taxes)
    if (t.TaxValue > 0) {
      rows << SalesDocVoucherRow{party, t.AccountCode, 0, t.TaxValue};
      credits += t.TaxValue;
    }
  if (std::abs(d.header.RoundOffAmount) >= kSalesDocAmountTolerance) {
    rows << SalesDocVoucherRow{party, kRoundOffAccount, 0,
                               d.header.RoundOffAmount};
    credits += d.header.RoundOffAmount;
  }
  rows << SalesDocVoucherRow{
      party, d.salesAccountCode < 1 ? kDefaultSalesAccount : d.salesAccountCode,
      0, d.header.TotalAmount};
  credits += d.header.TotalAmount;
  if (std::abs(credits - d.header.NetAmount) >= kSalesDocAmountTolerance)
    throw SalesDocRefusal(
        QStringLiteral(
            "The bill's accounts do not balance: net amount %1, credits %2."
            " The bill is not saved.")
            .arg(d.header.NetAmount, 0, 'f', 2)
            .arg(credits, 0, 'f', 2));
  writeSalesDocVoucher(c, number, kSalesBillVoucher, d.header.SalesDate,
                       actualNo, rows);
}

struct SalesDocReceipt {
  QString number;
  qint64 actualNo = 0;
};

// The automatic receipt of this invoice, found by the row that sets it against
// the invoice.
SalesDocReceipt storedSalesDocReceipt(db::Connection &c,
                                      const QString &number) {
  const auto rs = c.query(
      QStringLiteral(
          "SELECT I.VoucherNumber, COALESCE(MAX(E.ActualNo), 0) AS ActualNo "
          "FROM ACCOUNTENTRYITEMS I"
          " LEFT JOIN ACCOUNTENTRY E ON E.VoucherNumber = I.VoucherNumber AND "
          "E.FinYearCode = I.FinYearCode"
          "  AND E.BranchCode = I.BranchCode AND E.VoucherType = I.VoucherType"
          " WHERE I.ReferenceNumber = ? AND I.ReferenceFinYearCode = ? AND "
          "I.BranchCode = ?"
          "  AND I.FinYearCode = ? AND I.VoucherType = ? GROUP BY "
          "I.VoucherNumber"),
      {number, gFinYearCode, gBranchCode, gFinYearCode,
       kCashSaleReceiptVoucher});
  if (!rs.RecordCount())
    return {};
  return {rs.getString("VoucherNumber"), rs.getLong("ActualNo")};
}

// The next receipt number, taken: the counter advances inside the save's
// transaction, so two counters never give out one number.
SalesDocReceipt Generate_SalesReceiptNo(db::Connection &c) {
  SalesDocReceipt receipt;
  receipt.number = modGenCoding::Take_Code(
      c, QStringLiteral("SalesReceiptNumber"), receipt.actualNo);
  return receipt;
}

void INSERT_DEBITDETAILS(db::Connection &c, const SalesDocument &d,
                         const SalesDocReceipt &receipt) {
  writeSalesDocVoucher(
      c, receipt.number, kCashSaleReceiptVoucher, d.header.SalesDate,
      receipt.actualNo,
      {{kCashAccount, d.customerAccountCode, 0, d.header.NetAmount}});
}

void INSERT_ACCOUNTENTRYITEMS(db::Connection &c, const SalesDocument &d,
                              const QString &number,
                              const SalesDocReceipt &receipt) {
  insertSalesDocRow(
      c, "ACCOUNTENTRYITEMS",
      {"VoucherNumber", "PartyCode", "ReferenceNumber", "ReferenceFinYearCode",
       "ReferenceAmount", "FinYearCode", "BranchCode", "VoucherType"},
      {receipt.number, d.header.Customer, number, gFinYearCode,
       d.header.NetAmount, gFinYearCode, gBranchCode, kCashSaleReceiptVoucher});
}

// The receipt: cash debited and the party account the bill debits credited with
// the net amount, and the receipt set against the invoice.
void INSERT_DATA(db::Connection &c, const SalesDocument &d,
                 const QString &number, const SalesDocReceipt &receipt) {
  writeSalesDocVoucher(c, receipt.number, kCashSaleReceiptVoucher,
                       d.header.SalesDate, receipt.actualNo,
                       {{kCashAccount, 0, d.header.NetAmount, 0}});
  INSERT_DEBITDETAILS(c, d, receipt);
  INSERT_ACCOUNTENTRYITEMS(c, d, number, receipt);
}

// A cash sale is settled at once. A saved invoice keeps the receipt number it
// was first given.
QString Acc_Replace_SalesType_CASH(db::Connection &c, const SalesDocument &d,
                                   const QString &number,
                                   SalesDocReceipt receipt) {
  if (receipt.number.isEmpty())
    receipt = Generate_SalesReceiptNo(c);
  INSERT_DATA(c, d, number, receipt);
  return receipt.number;
}

} // namespace

SaveOutcome Save_SalesDocument(db::Connection &c, const SalesDocument &d,
                               const QString &formName) {
  const QString ignored = d.saved ? QStringLiteral("Update process Ignored ")
                                  : QStringLiteral(" Save Process Ignored ");
  try {
    db::Transaction tx(c);
    lockSalesDocStock(c, d);
    QString number = d.salesNo.trimmed();
    qint64 actualNo = 0;
    if (d.saved) {
      updateSalesDocHeader(c, d, number);
      actualNo =
          c.scalar(QStringLiteral("SELECT ActualNo FROM SALES WHERE SalesNo") +
                       kSalesDocKey + QStringLiteral(" AND EntryTypeOut = 0"),
                   {number, gFinYearCode, gBranchCode})
              .toLongLong();
    } else {
      number = numberNewSalesDoc(c, d, actualNo);
      insertSalesDocHeader(c, d, number, actualNo);
    }
    removeSalesDocRows(c, number);
    Save_SalesItems(c, d, number);
    const QList<GodownRow> godowns = salesDocGodownRows(d);
    Save_GodownItems(c, d, godowns, number);
    checkSalesDocLotStock(c, d, godowns);
    Save_ItemDetails(c, d, number);
    Save_TaxItems(c, d, number);
    removeSalesDocVoucher(c, number, kSalesBillVoucher);
    if (d.header.SalesTypeCode != kUnpostedSalesType)
      Acc_Replace(c, d, number, actualNo);
    const SalesDocReceipt receipt = storedSalesDocReceipt(c, number);
    if (!receipt.number.isEmpty())
      removeSalesDocVoucher(c, receipt.number, kCashSaleReceiptVoucher);
    QString receiptNo;
    if (d.header.SalesTypeCode == kCashSalesType)
      receiptNo = Acc_Replace_SalesType_CASH(c, d, number, receipt);
    User_Action(c, gUserCode, formName, number, gBranchCode, gFinYearCode,
                d.saved ? 3 : 2);
    tx.commit();
    return {true, number, receiptNo, {}, {}};
  } catch (const SalesDocRefusal &r) {
    return {false, {}, {}, r.text, {}};
  } catch (const db::DbError &e) {
    return {false, {}, {}, ignored, e.description()};
  } catch (const std::exception &e) {
    return {false, {}, {}, ignored, QString::fromUtf8(e.what())};
  }
}

} // namespace quillora::sales
