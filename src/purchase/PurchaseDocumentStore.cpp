#include "purchase/PurchaseDocumentStore.h"
#include "purchase/PurchaseBasedOn.h"
#include "purchase/PurchaseDocumentTables.h"

#include "accounts/VoucherRows.h"
#include "accounts/modDeletedBills.h"
#include "core/ActionLog.h"
#include "core/Public_Dec.h"
#include "masters/ItemStore.h"
#include "numbering/modGenCoding.h"
#include "platform/db/DbError.h"
#include "platform/db/RowInsert.h"
#include "sales/common/SerialStock.h"
#include "sales/common/StockLock.h"

#include <QHash>
#include <cmath>
#include <set>

namespace quillora::purchase {

using namespace Public_Dec;
using db::Params;
using db::TextValue;

namespace {

const QString& kPurchaseDocKey = doctables::kKey;
constexpr double kPurchaseDocTolerance = 0.005;

class PurchaseDocRefusal : public std::runtime_error {
public:
    explicit PurchaseDocRefusal(const QString& message)
        : std::runtime_error(message.toStdString()), text(message) {}
    QString text;
};

double purchaseDocRound2(double v) { return std::round(v * 100) / 100; }

Params purchaseDocKey(const QString& number) { return {number, gFinYearCode, gBranchCode}; }

// What the checks and the voucher need of the bill's items.
struct PurchaseDocItem {
    QString name;
    int batchSerial = 0, expiryRequired = 0, stockRequired = 0;
};

QHash<int, PurchaseDocItem> purchaseDocItems(db::Connection& c, const std::set<int>& codes) {
    QHash<int, PurchaseDocItem> items;
    if (codes.empty())
        return items;
    QStringList marks;
    Params params;
    for (int code : codes) {
        marks << QStringLiteral("?");
        params << code;
    }
    for (auto rs = c.query(QStringLiteral("SELECT ItemCode, ItemName, ItemBatchSerial, ExpDateRequired, StockRequired"
                                          " FROM ITEM WHERE ItemCode IN (%1)")
                               .arg(marks.join(QLatin1Char(','))),
                           params);
         !rs.eof(); rs.moveNext())
        items.insert(rs.getInt("ItemCode"), {rs.getString("ItemName").trimmed(), rs.getInt("ItemBatchSerial"),
                                             rs.getInt("ExpDateRequired"), rs.getInt("StockRequired")});
    return items;
}

QString purchaseDocItemName(const QHash<int, PurchaseDocItem>& items, int code) {
    const QString name = items.value(code).name;
    return name.isEmpty() ? QString::number(code) : name;
}

// The documents that draw on the lots of a saved bill: sales, counter bills, transfers out and
// delivery-challan-type sales (SALESITEMS), challans, sales returns and purchase returns, of any
// year. `lineCondition` narrows the bill's lines (with its parameters in `params`).
bool purchaseLotsDrawnOn(db::Connection& c, const QString& number, const QString& lineCondition = {},
                         const Params& params = {}) {
    QStringList drawn;
    for (const char* table : {"SALESITEMS", "DCITEMS", "SALESRETURNITEMS", "PURCHASERETURNITEMS"})
        drawn << QStringLiteral("EXISTS (SELECT 1 FROM %1 T WHERE T.ItemCode = L.ItemCode"
                                " AND T.PurchaseNo = L.PurchaseNo AND T.PurchaseFinYearCode = L.FinYearCode"
                                " AND T.BranchCode = L.BranchCode)")
                     .arg(QLatin1String(table));
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM PURCHASEITEMS L WHERE L.PurchaseNo") + kPurchaseDocKey +
                        lineCondition + QStringLiteral(" AND (") + drawn.join(QStringLiteral(" OR ")) +
                        QLatin1Char(')'),
                    purchaseDocKey(number) + params)
               .toInt() > 0;
}

bool purchaseHasReturn(db::Connection& c, const QString& number) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM PURCHASERETURN WHERE PurchaseNo = ?"
                                   " AND PurchaseReturnBasedOnFinYear = ? AND BranchCode = ?"),
                    purchaseDocKey(number))
               .toInt() > 0;
}

const QString& purchaseReturnRefusal() {
    static const QString text = QStringLiteral(" This Purchase have Purchase Return ,\n"
                                               " So U can't Delete or Modify this Purchase informations ");
    return text;
}

// The items of the bill's stored lines.
std::set<int> storedPurchaseItems(db::Connection& c, const QString& number) {
    std::set<int> items;
    for (auto rs = c.query(QStringLiteral("SELECT DISTINCT ItemCode FROM PURCHASEITEMS WHERE PurchaseNo") +
                               kPurchaseDocKey,
                           purchaseDocKey(number));
         !rs.eof(); rs.moveNext())
        items.insert(rs.getInt(0));
    return items;
}

bool purchaseNoTaken(db::Connection& c, const QString& number) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM PURCHASE WHERE PurchaseNo") + kPurchaseDocKey,
                    purchaseDocKey(number))
               .toInt() > 0;
}

// The based-on document and the transfer branch.
void checkPurchaseReferences(db::Connection& c, const PurchaseHeader& h) {
    if (h.PurchaseBasedOn != kBasedOnNone) {
        const QString reference = h.PurchaseBasedOnNumber.trimmed();
        if (reference.isEmpty())
            throw PurchaseDocRefusal(QStringLiteral(" * Reference No Is Required For This BasedOn"));
        const Params key{reference, h.PurchaseBasedOnFinYear > 0 ? h.PurchaseBasedOnFinYear : gFinYearCode,
                         gBranchCode};
        if (h.PurchaseBasedOn == kBasedOnPO &&
            !c.scalar(QStringLiteral("SELECT COUNT(*) FROM POMASTER WHERE PONumber") + kPurchaseDocKey, key).toInt())
            throw PurchaseDocRefusal(QStringLiteral(" This PONumber Un Available In POMaster"));
        if (h.PurchaseBasedOn == kBasedOnPurchaseReturn &&
            !c.scalar(QStringLiteral("SELECT COUNT(*) FROM PURCHASERETURN WHERE PurchaseReturnNo") + kPurchaseDocKey,
                      key)
                 .toInt())
            throw PurchaseDocRefusal(QStringLiteral(" This Purchase ReturnNo Un Available In PurchaseReturn"));
    }
    if (h.PurchaseEntryType == kBranchTransferEntry && h.TransferFromBranchCode <= 0)
        throw PurchaseDocRefusal(QStringLiteral("Transfer Branch Is Required For Branch Transfer Entry"));
}

// Every line lies in godowns that hold its whole quantity; with batch numbers in use, every batch
// line names its batch (and its expiry where the item needs one) and every serial line has a serial
// number for each piece. The checks run whatever the bill is based on.
void checkPurchaseLines(const PurchaseDocument& d, const QHash<int, PurchaseDocItem>& items) {
    if (gGodownYN) {
        if (d.godownRows.isEmpty())
            throw PurchaseDocRefusal(QStringLiteral("Godown Details Are Required"));
        for (const PurchaseLine& l : d.lines) {
            double inGodowns = 0;
            bool any = false;
            for (const PurchaseGodownRow& g : d.godownRows)
                if (g.line == l.line) {
                    inGodowns += g.ItemQuantity;
                    any = true;
                }
            if (!any)
                throw PurchaseDocRefusal(purchaseDocItemName(items, l.ItemCode) +
                                         QStringLiteral(" Godown Details Required For This Item  * "));
            if (std::abs(inGodowns - l.ItemQuantity) > 1e-6)
                throw PurchaseDocRefusal(
                    purchaseDocItemName(items, l.ItemCode) +
                    QStringLiteral(": the godown quantities do not add up to the line's quantity"));
        }
    }
    if (!gBatchNumberYN)
        return;
    for (const PurchaseLine& l : d.lines) {
        const PurchaseDocItem item = items.value(l.ItemCode);
        if (item.batchSerial == 1) {
            if (l.BatchNo.trimmed().isEmpty())
                throw PurchaseDocRefusal(QStringLiteral(" Batch No Should Not Be Empty "));
            if (gExpDateYN && item.expiryRequired == 1 && !l.ExpiryDate.isValid())
                throw PurchaseDocRefusal(QStringLiteral(" Exp Date Should not be Empty "));
        } else if (item.batchSerial == 2) {
            if (d.serials.isEmpty())
                throw PurchaseDocRefusal(QStringLiteral("Serial Number List Is Empty"));
            int serials = 0;
            for (const PurchaseSerialRow& s : d.serials)
                serials += s.line == l.line ? 1 : 0;
            if (serials < std::lround(l.ItemQuantity))
                throw PurchaseDocRefusal(purchaseDocItemName(items, l.ItemCode) +
                                         QStringLiteral(" SerialNo Quantity Less For This Item  * "));
        }
    }
}

// The busy mark of the stock rows of the bill's stock items, taken in item order for the save and
// given back before it commits (a rollback gives it back too); no marks when one counter works alone.
struct PurchaseStockMarks {
    QList<int> items;
};

PurchaseStockMarks markPurchaseStock(db::Connection& c, const PurchaseDocument& d,
                                     const QHash<int, PurchaseDocItem>& items) {
    PurchaseStockMarks marks;
    if (gSingleUserYN || !gStockCheckingYN)
        return marks;
    std::set<int> stocked;
    for (const PurchaseLine& l : d.lines)
        if (items.value(l.ItemCode).stockRequired == 1)
            stocked.insert(l.ItemCode);
    for (int item : stocked) {
        if (!masters::Lock_ItemStock(c, item))
            throw PurchaseDocRefusal(
                QStringLiteral("Please Wait , \nAnother User Selected this Product , \nTry Again "));
        marks.items << item;
    }
    return marks;
}

void ReAssign_Qty(db::Connection& c, const PurchaseStockMarks& marks) {
    for (int item : marks.items)
        masters::Release_ItemStock(c, item);
}

// The counter column of CODINGTRANS a new bill is numbered from; none for opening stock, which keeps
// the number keyed.
QString purchaseCounterOf(const PurchaseHeader& h) {
    switch (h.PurchaseEntryType) {
    case kPurchaseEntry: return h.PurchaseType == 2 ? QStringLiteral("DPurchase") : QStringLiteral("Purchase");
    case kGoodsInwardEntry: return QStringLiteral("PurchaseGoodsInwardNumber");
    case kStockAdjustEntry: return QStringLiteral("PurchaseStockEntryNumber");
    case kBranchTransferEntry: return QStringLiteral("PurchaseBranchTransferNumber");
    default: return {};
    }
}

// The running number of a bill whose number was not drawn: the next value of the purchase counter,
// read inside the save, which leaves the counter where it is.
qint64 Generate_ActualNo(db::Connection& c) {
    return c.scalar(QStringLiteral("SELECT COALESCE(Purchase, 0) + 1 FROM CODINGTRANS WHERE BranchCode = ? AND "
                                   "FinYearCode = ?"),
                    {gBranchCode, gFinYearCode})
        .toLongLong();
}

// The number of a new bill and its running number. A drawn number that a document of the branch and
// year already carries is passed over; a number kept as keyed must be free.
QString numberNewPurchase(db::Connection& c, const PurchaseDocument& d, qint64& plain) {
    const QString counter = purchaseCounterOf(d.header);
    if (counter.isEmpty() || d.saved) {
        const QString number = d.purchaseNo.trimmed();
        if (number.isEmpty())
            throw PurchaseDocRefusal(QStringLiteral("Please Give Proper Purchase Number"));
        if (purchaseNoTaken(c, number))
            throw PurchaseDocRefusal(QStringLiteral(" This Purchase No Already Exist"));
        plain = Generate_ActualNo(c);
        return number;
    }
    QString number;
    do
        number = modGenCoding::Take_Code(c, counter, plain);
    while (purchaseNoTaken(c, number));
    return number;
}

// The header columns every save writes; an update rewrites only these, so that the sort number, the
// purchase order, the excise type, the discount percentage and the actual number keep their first
// values. The totals, the deductions' among them, follow the bill's lines as its voucher does.
QList<db::Column> rewrittenPurchaseHeader(const PurchaseHeader& h) {
    return {{"PurchaseDate", h.PurchaseDate},
            {"Supplier", h.Supplier},
            {"SupplierInvoiceNo", TextValue(h.SupplierInvoiceNo.trimmed())},
            {"SupplierInvoiceDate", h.SupplierInvoiceDate.isValid() ? QVariant(h.SupplierInvoiceDate) : QVariant()},
            {"TotalPrice", h.TotalPrice},
            {"PurchaseDiscount", h.PurchaseDiscount},
            {"TotalCharges", h.TotalCharges},
            {"RoundOffAmount", purchaseDocRound2(h.RoundOffAmount)},
            {"NetAmount", h.NetAmount},
            {"UserCode", gUserCode},
            {"VATCategoryCode", h.VATCategoryCode > 0 ? h.VATCategoryCode : 55},
            {"PurchaseType", h.PurchaseType},
            {"SuppDueDays", h.SuppDueDays},
            {"PurchaseTaxType", h.PurchaseTaxType},
            {"PurchaseEntryType", h.PurchaseEntryType},
            {"PurchaseBasedOn", h.PurchaseBasedOn},
            {"PurchaseBasedOnNumber", TextValue(h.PurchaseBasedOnNumber.trimmed())},
            {"PurchaseBasedOnFinYear", h.PurchaseBasedOnFinYear},
            {"TransferFromBranchCode", h.TransferFromBranchCode}};
}

void Value_Assign(db::Connection& c, const PurchaseHeader& h, const QString& number, qint64 plain) {
    db::insertColumns(c, "PURCHASE",
                      {{"PurchaseNo", number},
                       {"PurchaseDiscountPercent", h.PurchaseDiscountPercent},
                       {"SortPurchaseNo", plain},
                       {"PONumber", TextValue(h.PONumber)},
                       {"POFinYearCode", h.POFinYearCode},
                       {"BranchCode", gBranchCode},
                       {"FinYearCode", gFinYearCode},
                       {"EntryTypeIn", 0},
                       {"PurchaseExciseType", h.PurchaseExciseType},
                       {"ActualNo", plain}},
                      rewrittenPurchaseHeader(h));
}

void Value_Update(db::Connection& c, const PurchaseHeader& h, const QString& number) {
    QStringList sets;
    Params values;
    for (const db::Column& col : rewrittenPurchaseHeader(h)) {
        sets << QLatin1String(col.name) + QStringLiteral(" = ?");
        values << col.value;
    }
    if (c.execute(QStringLiteral("UPDATE PURCHASE SET %1 WHERE PurchaseNo").arg(sets.join(QLatin1Char(','))) +
                      kPurchaseDocKey + QStringLiteral(" AND EntryTypeIn = 0"),
                  values + purchaseDocKey(number)) < 1)
        throw PurchaseDocRefusal(QStringLiteral("Update process Ignored "));
}

// The rows that hang on a bill are replaced, not patched.
void removePurchaseRows(db::Connection& c, const QString& number) {
    for (const char* table : {"PURCHASEITEMS", "PURCHASEITEMSGODOWN", "PURCHASEITEMSDETAILS", "PURCHASETAXITEMS"})
        c.execute(QStringLiteral("DELETE FROM %1 WHERE PurchaseNo").arg(QLatin1String(table)) + kPurchaseDocKey,
                  purchaseDocKey(number));
    accounts::removeVoucher(c, number, kPurchaseBillVoucher);
}

// A lot keeps the last day of its expiry month.
QVariant purchaseExpiry(const QDate& d) {
    return d.isValid() ? QDate(d.year(), d.month(), 1).addMonths(1).addDays(-1) : doctables::kNoExpiry;
}

// The lines, then each line's godown rows (a line without any lies whole in the branch's default
// godown), so that every lot brings its stock in.
void Insert_PurchaseItems(db::Connection& c, const PurchaseDocument& d, const QString& number) {
    int serialNo = 0;
    for (const PurchaseLine& l : d.lines)
        db::insertColumns(c, "PURCHASEITEMS",
                          {{"PurchaseNo", number},
                           {"PurchaseDate", d.header.PurchaseDate},
                           {"ItemCode", l.ItemCode},
                           {"BatchNo", TextValue(l.BatchNo.trimmed())},
                           {"ExpiryDate", purchaseExpiry(l.ExpiryDate)},
                           {"ItemQuantity", l.ItemQuantity},
                           {"ItemRate", purchaseDocRound2(l.ItemRate)},
                           {"TaxPercentage", gItemWiseTaxYN ? purchaseDocRound2(l.TaxPercentage) : 0.0},
                           {"ItemValue", purchaseDocRound2(l.ItemValue)},
                           {"SaleRate", purchaseDocRound2(l.SaleRate)},
                           {"UserCode", gUserCode},
                           {"SerialNo", ++serialNo},
                           {"DiscountPercent", purchaseDocRound2(l.DiscountPercent)},
                           {"DiscountValue", purchaseDocRound2(l.DiscountValue)},
                           {"ItemRateBeforeTax", l.ItemRateBeforeTax},
                           {"MRPPrice", l.MRPPrice},
                           {"DealerPrice", l.DealerPrice},
                           {"TaxCode", l.TaxCode},
                           {"ExciseDutyPercentage", l.ExciseDutyPercentage},
                           {"ExciseDutyAmount", l.ExciseDutyAmount},
                           {"CessPercentage", l.CessPercentage},
                           {"CessAmount", l.CessAmount},
                           {"SHEPercentage", l.SHEPercentage},
                           {"SHEAmount", l.SHEAmount},
                           {"ItemType", l.ItemType},
                           {"Supplier", d.header.Supplier},
                           {"ItemAssessableAmount", l.ItemAssessableAmount},
                           {"ItemAssessableRate", l.ItemAssessableRate},
                           {"SupplierRGRefNo", TextValue(l.SupplierRGRefNo.trimmed())},
                           {"RGPageNo", TextValue(l.RGPageNo.trimmed())},
                           {"ActualRate", l.ActualRate},
                           {"ArrivedRate", l.ArrivedRate},
                           {"MFExiseRegisterNumber", TextValue(l.MFExiseRegisterNumber.trimmed())},
                           {"MFECCNumber", TextValue(l.MFECCNumber.trimmed())},
                           {"MFExiseRange", TextValue(l.MFExiseRange.trimmed())},
                           {"MFExiseRangeAddress", TextValue(l.MFExiseRangeAddress.trimmed())},
                           {"MFExiseDivision", TextValue(l.MFExiseDivision.trimmed())},
                           {"MFExiseCollectrate", TextValue(l.MFExiseCollectrate.trimmed())},
                           {"MFInvoiceNumber", TextValue(l.MFInvoiceNumber.trimmed())},
                           {"MFInvoiceDate", l.MFInvoiceDate.isValid() ? QVariant(l.MFInvoiceDate) : QVariant()},
                           {"ManufacturerName", TextValue(l.ManufacturerName.trimmed())},
                           {"ManufacturerAddress", TextValue(l.ManufacturerAddress.trimmed())},
                           {"ItemNotes", TextValue(l.ItemNotes.trimmed())},
                           {"BranchCode", gBranchCode},
                           {"FinYearCode", gFinYearCode},
                           {"ItemFormatQuantity", l.ItemFormatQuantity}});
    for (const PurchaseLine& l : d.lines) {
        QList<PurchaseGodownRow> rows;
        for (const PurchaseGodownRow& g : d.godownRows)
            if (g.line == l.line)
                rows << g;
        if (rows.isEmpty())
            rows << PurchaseGodownRow{l.line, gDefaultGodownCode, l.ItemQuantity};
        for (const PurchaseGodownRow& g : rows)
            db::insertColumns(c, "PURCHASEITEMSGODOWN",
                              {{"PurchaseNo", number},
                               {"ItemCode", l.ItemCode},
                               {"GodownCode", g.GodownCode},
                               {"ItemQuantity", g.ItemQuantity},
                               {"BatchNo", TextValue(l.BatchNo.trimmed())},
                               {"ItemRate", purchaseDocRound2(l.ItemRate)},
                               {"FinYearCode", gFinYearCode},
                               {"BranchCode", gBranchCode},
                               {"Supplier", d.header.Supplier},
                               {"ItemType", l.ItemType}});
    }
}

// The serial numbers, each under its own line's item and rate, checked inside the save: a number
// already in hand in the branch, or given twice, refuses the bill.
void Save_ItemDetails(db::Connection& c, const PurchaseDocument& d, const QString& number) {
    QList<serials::SerialRow> rows;
    for (const PurchaseSerialRow& s : d.serials)
        for (const PurchaseLine& l : d.lines)
            if (l.line == s.line) {
                const double rate = purchaseDocRound2(l.ItemRate);
                rows << serials::SerialRow{number, l.ItemCode, s.SerialNumber.trimmed(), s.GodownCode,
                                           rate,   number,     rate,                     gFinYearCode};
                break;
            }
    const serials::SerialSave saved = serials::Save_SerialRows(c, serials::PurchaseScreen, number, rows, 0);
    if (!saved.refusal.isEmpty())
        throw PurchaseDocRefusal(saved.refusal);
    if (!saved.done)
        throw db::DbError(0, QStringLiteral("The serial numbers of the bill were not written"),
                          QStringLiteral("Save_ItemDetails"));
}

// Deductions first, then taxes and charges, each in grid order; a row with a percentage but no amount
// (a tax or charge the bill did not take) is not kept, a row without a percentage always is.
void Insert_TaxItems(db::Connection& c, const PurchaseDocument& d, const QString& number) {
    for (const QList<PurchaseTaxRow>* grid : {&d.deductions, &d.taxes})
        for (const PurchaseTaxRow& t : *grid)
            if (t.TaxPercentage == 0 || t.TaxValue > 0)
                db::insertColumns(c, "PURCHASETAXITEMS",
                                  {{"PurchaseNo", number},
                                   {"TaxCode", t.TaxCode},
                                   {"TaxPercentage", t.TaxPercentage},
                                   {"TaxValue", t.TaxValue},
                                   {"BranchCode", gBranchCode},
                                   {"FinYearCode", gFinYearCode}});
}

// The supplier's facts the voucher needs.
struct PurchaseDocSupplier {
    int account = 0, purchaseAccount = kDefaultPurchaseAccount;
    bool exciseInclusive = false, vatInclusive = false;
};

PurchaseDocSupplier purchaseDocSupplier(db::Connection& c, int supplier) {
    PurchaseDocSupplier s;
    s.account = supplier;
    const auto rs = c.query(QStringLiteral("SELECT SupplierAccountCode, PurchaseAccountCode, ExciseType,"
                                           " ExiseCalculation, VATCalculation FROM SUPPLIER WHERE SuppCode = ?"),
                            {supplier});
    if (!rs.RecordCount())
        return s;
    if (rs.getInt("SupplierAccountCode") > 0)
        s.account = rs.getInt("SupplierAccountCode");
    if (rs.getInt("PurchaseAccountCode") > 0)
        s.purchaseAccount = rs.getInt("PurchaseAccountCode");
    s.exciseInclusive = rs.getInt("ExciseType") == 1 && rs.getInt("ExiseCalculation") == 2;
    s.vatInclusive = rs.getInt("VATCalculation") == 2;
    return s;
}

// The bill's voucher: the supplier credited with the net amount; the purchase account debited with the
// goods less deductions (with the excise duties on top), and each tax or charge account with its row.
// A row counts exactly when the bill's net amount counts it: charges (kind 5), CST (2), VAT (1) and the
// excise duties (3) unless the supplier's values already include them; kind 4 counts in neither. The
// round-off goes to its account with its sign. Refused unless it balances.
void Acc_Replace(db::Connection& c, const PurchaseDocument& d, const QString& number, qint64 actualNo) {
    const PurchaseDocSupplier supplier = purchaseDocSupplier(c, d.header.Supplier);
    QHash<int, std::pair<int, int>> kinds; // tax code: kind, ledger account
    for (auto rs = c.query(QStringLiteral("SELECT TaxCode, TaxType, AccountCode FROM TAXMASTER")); !rs.eof();
         rs.moveNext())
        kinds.insert(rs.getInt(0), {rs.getInt(1), rs.getInt(2)});
    double deductions = 0, excise = 0;
    for (const PurchaseTaxRow& t : d.deductions)
        deductions += t.TaxValue;
    const int party = supplier.account;
    QList<accounts::VoucherRow> rows{{0, party, 0, d.header.NetAmount}};
    for (const PurchaseTaxRow& t : d.taxes) {
        const auto [kind, account] = kinds.value(t.TaxCode);
        const bool counted = kind == 2 || kind == 5 || (kind == 1 && !supplier.vatInclusive) ||
                             (kind == 3 && !supplier.exciseInclusive);
        if (!counted)
            continue;
        if (kind == 3)
            excise += t.TaxValue;
        else if (t.TaxValue > 0)
            rows << accounts::VoucherRow{account, party, t.TaxValue, 0};
    }
    const double roundOff = purchaseDocRound2(d.header.RoundOffAmount);
    if (roundOff >= kPurchaseDocTolerance)
        rows << accounts::VoucherRow{kPurchaseRoundOffAccount, party, roundOff, 0};
    else if (roundOff <= -kPurchaseDocTolerance)
        rows << accounts::VoucherRow{party, kPurchaseRoundOffAccount, 0, -roundOff};
    rows << accounts::VoucherRow{supplier.purchaseAccount, party, d.header.TotalPrice - deductions + excise, 0};
    if (const QString unbalanced = accounts::voucherImbalance(rows); !unbalanced.isEmpty())
        throw PurchaseDocRefusal(unbalanced);
    accounts::writeVoucher(c, {number, kPurchaseBillVoucher, kPurchaseVoucherMode, d.header.PurchaseDate, actualNo},
                           rows);
}

std::set<int> purchaseDocItemCodes(const PurchaseDocument& d) {
    std::set<int> codes;
    for (const PurchaseLine& l : d.lines)
        codes.insert(l.ItemCode);
    return codes;
}

} // namespace

PurchaseOutcome Save_PurchaseDocument(db::Connection& c, const PurchaseDocument& d, const QString& formName) {
    const QString ignored = d.saved ? QStringLiteral("Error On Purchase Updating... Please Contact Vendor")
                                    : QStringLiteral("Error On Adding Purchase Details..");
    try {
        db::Transaction tx(c);
        QString number = d.purchaseNo.trimmed();
        const bool rewrite = d.saved && purchaseNoTaken(c, number);
        // The stock of every item the bill brings in, or brought in before, is taken first, so that a
        // sale of the same lots waits for this save, and this save for it.
        std::set<int> codes = purchaseDocItemCodes(d);
        if (rewrite)
            codes.merge(storedPurchaseItems(c, number));
        lockItemStock(c, codes);
        const QHash<int, PurchaseDocItem> items = purchaseDocItems(c, codes);

        checkPurchaseReferences(c, d.header);
        // A branch transfer is taken in no more than it sent; the items' stock held above keeps two
        // counters taking in one transfer apart.
        if (const QString refusal = Check_BranchTransferReceipt(c, d, rewrite ? number : QString()); !refusal.isEmpty())
            throw PurchaseDocRefusal(refusal);
        checkPurchaseLines(d, items);
        if (d.header.Supplier <= 0)
            throw PurchaseDocRefusal(QStringLiteral("Supplier Code Should not be Zero "));
        if (d.lines.isEmpty())
            throw PurchaseDocRefusal(QStringLiteral("Atleast One Item To Need For Creating Purchase '''"));
        if (rewrite && purchaseHasReturn(c, number))
            throw PurchaseDocRefusal(purchaseReturnRefusal());
        const PurchaseStockMarks marks = markPurchaseStock(c, d, items);
        if (rewrite && purchaseLotsDrawnOn(c, number))
            throw PurchaseDocRefusal(QStringLiteral("This Purchase Entry already used in sales, can not be updated"));

        qint64 actualNo = 0;
        if (rewrite) {
            Value_Update(c, d.header, number);
            actualNo = c.scalar(QStringLiteral("SELECT ActualNo FROM PURCHASE WHERE PurchaseNo") + kPurchaseDocKey,
                                purchaseDocKey(number))
                           .toLongLong();
            removePurchaseRows(c, number);
        } else {
            number = numberNewPurchase(c, d, actualNo);
            Value_Assign(c, d.header, number, actualNo);
        }
        Insert_PurchaseItems(c, d, number);
        Insert_TaxItems(c, d, number);
        Save_ItemDetails(c, d, number);
        Acc_Replace(c, d, number, actualNo);
        ReAssign_Qty(c, marks);
        User_Action(c, gUserCode, formName, number, gBranchCode, gFinYearCode, rewrite ? 3 : 2);
        tx.commit();
        return {true, number, {}, {}};
    } catch (const PurchaseDocRefusal& r) {
        return {false, {}, r.text, {}};
    } catch (const db::DbError& e) {
        return {false, {}, ignored, e.description()};
    } catch (const std::exception& e) {
        return {false, {}, ignored, QString::fromUtf8(e.what())};
    }
}

PurchaseOutcome Remove_PurchaseDocument(const QString& purchaseNo, const QString& formName) {
    db::Connection& c = gADOConnection; // the deleted-bill register is written on the shared connection
    const QString number = purchaseNo.trimmed();
    try {
        db::Transaction tx(c);
        // A sale that takes one of the bill's lots at this moment waits, or is waited for.
        lockItemStock(c, storedPurchaseItems(c, number));
        if (!c.scalar(QStringLiteral("SELECT COUNT(*) FROM PURCHASE WHERE PurchaseNo") + kPurchaseDocKey +
                          QStringLiteral(" AND EntryTypeIn = 0"),
                      purchaseDocKey(number))
                 .toInt())
            throw PurchaseDocRefusal(QStringLiteral(" This Purchase No Not Found "));
        if (purchaseHasReturn(c, number))
            throw PurchaseDocRefusal(purchaseReturnRefusal());
        if (purchaseLotsDrawnOn(c, number))
            throw PurchaseDocRefusal(QStringLiteral(" This PurchaseNo Used In Sales Entry"));
        modDeletedBills::Save_DeletedPurchase(number, gFinYearCode, gBranchCode);
        c.execute(QStringLiteral("DELETE FROM PURCHASE WHERE PurchaseNo") + kPurchaseDocKey, purchaseDocKey(number));
        removePurchaseRows(c, number);
        User_Action(c, gUserCode, formName, number, gBranchCode, gFinYearCode, 4);
        tx.commit();
        return {true, number, {}, {}};
    } catch (const PurchaseDocRefusal& r) {
        return {false, {}, r.text, {}};
    } catch (const std::exception& e) {
        return {false, {}, QStringLiteral(" Delete Ignored "), QString::fromUtf8(e.what())};
    }
}

bool Check_Stock(db::Connection& c, const QString& purchaseNo, const PurchaseLine& line) {
    return purchaseLotsDrawnOn(c, purchaseNo.trimmed(), QStringLiteral(" AND L.ItemCode = ? AND L.BatchNo = ?"),
                               {line.ItemCode, TextValue(line.BatchNo.trimmed())});
}

int Get_SupplierAccountCode(db::Connection& c, int supplier) { return purchaseDocSupplier(c, supplier).account; }

int Get_PurchaseAccountCode(db::Connection& c, int supplier) {
    return purchaseDocSupplier(c, supplier).purchaseAccount;
}

} // namespace quillora::purchase
