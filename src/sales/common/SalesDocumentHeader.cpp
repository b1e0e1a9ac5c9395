// A sales document's number and its header row of SALES.
#include "sales/common/SalesDocumentSave.h"

#include "core/Public_Dec.h"
#include "numbering/modGenCoding.h"

#include <QDateTime>
#include <QStringList>

namespace quillora::sales::docsave {

using namespace Public_Dec;
using db::Params;
using db::TextValue;

namespace {

// Any sales document of the branch and year holds the number (the key of SALES
// leaves out the kind).
bool salesDocNoTaken(db::Connection& c, const QString& number) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM SALES WHERE SalesNo") + kSalesDocKey,
                    {number, gFinYearCode, gBranchCode})
               .toInt() > 0;
}

// The counter column of CODINGTRANS an entry type other than a sale is numbered
// from.
QString salesDocEntryCounter(int salesEntryType) {
    switch (salesEntryType) {
    case 2: return QStringLiteral("SalesGoodsIssueNumber");
    case 3: return QStringLiteral("SalesStockEntryNumber");
    case 4: return QStringLiteral("SalesBranchTransferNumber");
    case 5: return QStringLiteral("DeliveryChallan");
    default: return {};
    }
}

// The running number of an invoice whose number was keyed: the next value of
// the common sales counter, which stays where it is.
qint64 Generate_ActualNo(db::Connection& c) {
    const QString sql =
        QStringLiteral("SELECT COALESCE(Sales, 0) + 1 FROM CODINGTRANS WHERE BranchCode = ? AND FinYearCode = ?");
    return c.scalar(sql, {gBranchCode, gFinYearCode}).toLongLong();
}

// The header columns that every save writes from the window; an update rewrites only these.
QList<db::Column> rewrittenSalesDocHeader(const SalesHeader& h) {
    const QDateTime now = QDateTime::currentDateTime();
    return {
            {"SalesDate", h.SalesDate},
            {"CustomerOrderNo", TextValue(h.CustomerOrderNo.trimmed())},
            {"CustomerOrderDate", salesDocDate(h.CustomerOrderDate)},
            {"OurDCNumber", TextValue(h.OurDCNumber.trimmed())},
            {"OurDCDate", h.SalesDate},
            {"Customer", h.Customer},
            {"CustomerDisplayName", TextValue(h.CustomerDisplayName.trimmed())},
            {"DeliveryMode", TextValue(h.DeliveryMode.trimmed())},
            {"PaymentTerms", TextValue(h.PaymentTerms.trimmed())},
            {"DocumentThrough", TextValue(h.DocumentThrough.trimmed())},
            {"CreditDays", h.CreditDays},
            {"SalesMan", h.SalesMan},
            {"DoctorCode", h.DoctorCode},
            {"SalesType", h.SalesType},
            {"TotalPrice", h.TotalPrice},
            {"OfferCardCode", h.OfferCardCode},
            {"TotalCharges", h.TotalCharges},
            {"RoundOffAmount", h.RoundOffAmount},
            {"NetAmount", h.NetAmount},
            {"UserCode", gUserCode},
            {"VATCategoryCode", h.VATCategoryCode},
            {"DespatchAddress01", TextValue(h.DespatchAddress01)},
            {"DespatchAddress02", TextValue(h.DespatchAddress02)},
            {"DespatchAddress03", TextValue(h.DespatchAddress03)},
            {"DespatchAddress04", TextValue(h.DespatchAddress04)},
            {"SalesTypeCode", h.SalesTypeCode},
            {"ChequeDate", now.date()},
            {"SalesTime", now.time().toString(QStringLiteral("HH:mm:ss"))},
            {"DeductionAmount", h.DeductionAmount},
            {"TotalAmount", h.TotalAmount},
            {"TaxAmount", h.TaxAmount},
            {"TotalNetAmount", h.TotalNetAmount},
            {"DespatchAddressCode", h.DespatchAddressCode},
            {"SalesEntryType", h.SalesEntryType},
            {"EntryBasedOn", h.EntryBasedOn},
            {"DCBillable", h.DCBillable},
            {"DcReturnable", h.DcReturnable},
    };
}

// A counter bill's own columns that every save writes.
QList<db::Column> counterSalesDocHeader(const SalesHeader& h) {
    return {
            {"BankCode", h.BankCode},
            {"CreditCardNo", TextValue(h.CreditCardNo)},
            {"CardHolderName", TextValue(h.CardHolderName)},
            {"BankName", TextValue(h.BankName)},
            {"CreditCardAmount", h.CreditCardAmount},
            {"ReceivedAmount", h.ReceivedAmount},
            {"ExchangeAmount", h.ExchangeAmount},
            {"NextReminderDate", salesDocDate(h.NextReminderDate)},
            {"CashAmount", h.CashAmount},
            {"CardAmount", h.CardAmount},
            {"ChequeAmount", h.ChequeAmount},
            {"CoupenAmount", h.CoupenAmount},
            {"OtherCardAmount", h.OtherCardAmount},
    };
}

QList<db::Column> savedSalesDocHeader(const SalesDocument& d) {
    QList<db::Column> columns = rewrittenSalesDocHeader(d.header);
    if (d.counterBill)
        columns << counterSalesDocHeader(d.header);
    return columns;
}

} // namespace

// The number of a new invoice and its sort number. A drawn number that a
// document of the branch and year already carries (one keyed by hand) is passed
// over; a keyed number must be free.
QString numberNewSalesDoc(db::Connection& c, const SalesDocument& d, qint64& plain) {
    if (!d.autoNumber) {
        const QString number = d.salesNo.trimmed();
        if (number.isEmpty())
            throw SalesDocRefusal(QStringLiteral("Reference Number not exist, can not be saved"));
        if (salesDocNoTaken(c, number))
            throw SalesDocRefusal(QStringLiteral(" This Sales No Already Exist"));
        plain = Generate_ActualNo(c);
        return number;
    }
    const QString counter = salesDocEntryCounter(d.header.SalesEntryType);
    QString number;
    do
        number = counter.isEmpty() ? modGenCoding::Take_SalesNumber(c, d.header.SalesTypeCode, plain)
                                   : modGenCoding::Take_Code(c, counter, plain);
    while (salesDocNoTaken(c, number));
    return number;
}

void insertSalesDocHeader(db::Connection& c, const SalesDocument& d, const QString& number, qint64 plain) {
    const SalesHeader& h = d.header;
    QList<db::Column> columns = savedSalesDocHeader(d);
    if (d.counterBill)
        columns << db::Column{"CurrencyReceived", h.CurrencyReceived}
                << db::Column{"BalanceToPay", h.BalanceToPay};
    db::insertColumns(c, "SALES",
                      {{"SalesNo", number},
                       {"Counter", gCounterCode},
                       {"SortSalesNo", plain},
                       {"EntryTypeOut", 0},
                       {"BranchCode", gBranchCode},
                       {"FinYearCode", gFinYearCode},
                       {"OrderFinYearCode", h.OrderFinYearCode},
                       {"DCFinYearCode", h.DCFinYearCode},
                       {"SalesTaxType", h.SalesTaxType},
                       {"Supplier", h.Supplier},
                       {"SalesExciseType", h.SalesExciseType},
                       {"ActualNo", plain},
                       {"TransferToBranchCode", h.TransferToBranchCode}},
                      columns);
}

// A saved invoice keeps its number, year, running and sort numbers, counter and the columns fixed when it
// was first saved; the rest is rewritten from the window. A counter bill also keeps who saved it first,
// when, and the cash handed over then.
void updateSalesDocHeader(db::Connection& c, const SalesDocument& d, const QString& number) {
    static const QStringList kFirstSaveOfCounterBill{"UserCode", "SalesTime", "ChequeDate", "CustomerOrderDate"};
    QStringList sets;
    Params values;
    for (const db::Column& col : savedSalesDocHeader(d)) {
        if (d.counterBill && kFirstSaveOfCounterBill.contains(QLatin1String(col.name)))
            continue;
        sets << QLatin1String(col.name) + QStringLiteral(" = ?");
        values << col.value;
    }
    values << number << gFinYearCode << gBranchCode;
    const qint64 touched =
        c.execute(QStringLiteral("UPDATE SALES SET %1 WHERE SalesNo").arg(sets.join(QLatin1Char(','))) + kSalesDocKey +
                      QStringLiteral(" AND EntryTypeOut = 0"),
                  values);
    if (touched < 1)
        throw SalesDocRefusal(QStringLiteral("Update process Ignored "));
}

} // namespace quillora::sales::docsave
