// The sales document store's reading side: a saved invoice, a saved counter bill with what only a
// counter bill stores, and the signed-in counter's draft, each read in one transaction, with every
// godown row tied to the line it belongs to.
#include "sales/common/CounterBill.h"
#include "sales/common/SalesDocumentStore.h"
#include "sales/common/SalesDocumentTables.h"

#include "core/Public_Dec.h"

#include <algorithm>
#include <cmath>

namespace quillora::sales {

using namespace Public_Dec;
using db::Params;

namespace {

bool sameSalesDocFigure(double a, double b) { return std::abs(a - b) < doctables::kQuantityTolerance; }

SalesHeader readSalesDocHeader(const db::Recordset& rs) {
    SalesHeader h;
    h.SalesDate = rs.getDate("SalesDate");
    h.CustomerOrderNo = rs.getString("CustomerOrderNo");
    h.CustomerOrderDate = rs.getDate("CustomerOrderDate");
    h.OurDCNumber = rs.getString("OurDCNumber");
    h.Customer = rs.getInt("Customer");
    h.CustomerDisplayName = rs.getString("CustomerDisplayName");
    h.DeliveryMode = rs.getString("DeliveryMode");
    h.PaymentTerms = rs.getString("PaymentTerms");
    h.DocumentThrough = rs.getString("DocumentThrough");
    h.CreditDays = rs.getDouble("CreditDays");
    h.SalesMan = rs.getInt("SalesMan");
    h.DoctorCode = rs.getInt("DoctorCode");
    h.SalesType = rs.getInt("SalesType");
    h.OfferCardCode = rs.getInt("OfferCardCode");
    h.VATCategoryCode = rs.getInt("VATCategoryCode");
    h.DespatchAddress01 = rs.getString("DespatchAddress01");
    h.DespatchAddress02 = rs.getString("DespatchAddress02");
    h.DespatchAddress03 = rs.getString("DespatchAddress03");
    h.DespatchAddress04 = rs.getString("DespatchAddress04");
    h.SalesTypeCode = rs.getInt("SalesTypeCode");
    h.OrderFinYearCode = rs.getInt("OrderFinYearCode");
    h.DCFinYearCode = rs.getInt("DCFinYearCode");
    h.DespatchAddressCode = rs.getInt("DespatchAddressCode");
    h.SalesTaxType = rs.getInt("SalesTaxType");
    h.Supplier = rs.getInt("Supplier");
    h.SalesExciseType = rs.getInt("SalesExciseType");
    h.SalesEntryType = rs.getInt("SalesEntryType");
    h.TransferToBranchCode = rs.getInt("TransferToBranchCode");
    h.EntryBasedOn = rs.getInt("EntryBasedOn");
    h.DCBillable = rs.getInt("DCBillable");
    h.DcReturnable = rs.getInt("DcReturnable");
    h.TotalPrice = rs.getDouble("TotalPrice");
    h.DeductionAmount = rs.getDouble("DeductionAmount");
    h.TotalAmount = rs.getDouble("TotalAmount");
    h.TotalCharges = rs.getDouble("TotalCharges");
    h.TaxAmount = rs.getDouble("TaxAmount");
    h.TotalNetAmount = rs.getDouble("TotalNetAmount");
    h.RoundOffAmount = rs.getDouble("RoundOffAmount");
    h.NetAmount = rs.getDouble("NetAmount");
    return h;
}

SalesItemRow readSalesDocItem(const db::Recordset& rs) {
    SalesItemRow r;
    r.SerialNo = rs.getInt("SerialNo");
    r.group = r.SerialNo;
    r.OrderNo = rs.getString("OrderNo");
    r.DCNo = rs.getString("DCNo");
    r.Salesman = rs.getInt("Salesman");
    r.ItemCode = rs.getInt("ItemCode");
    r.ItemNotes = rs.getString("ItemNotes");
    r.BatchNo = rs.getString("BatchNo");
    const QDate expiry = rs.getDate("ExpiryDate");
    r.ExpiryDate = expiry == doctables::kNoDate ? QDate() : expiry;
    r.ItemQuantity = rs.getDouble("ItemQuantity");
    r.ItemRate = rs.getDouble("ItemRate");
    r.DiscountPercent = rs.getDouble("DiscountPercent");
    r.DiscountValue = rs.getDouble("DiscountValue");
    r.TaxPercentage = rs.getDouble("TaxPercentage");
    r.ItemValue = rs.getDouble("ItemValue");
    r.ItemRateBeforeTax = rs.getDouble("ItemRateBeforeTax");
    r.PurchaseNo = rs.getString("PurchaseNo");
    r.PurchaseFinYearCode = rs.getInt("PurchaseFinYearCode");
    r.ItemAddMethod = rs.getInt("ItemAddMethod");
    r.PurchasePrice = rs.getDouble("PurchasePrice");
    r.TaxCode = rs.getInt("TaxCode");
    r.WarrantyType = rs.getInt("WarrantyType");
    r.WarrantyinMonths = rs.getInt("WarrantyinMonths");
    r.ExciseDutyPercentage = rs.getDouble("ExciseDutyPercentage");
    r.ExciseDutyAmount = rs.getDouble("ExciseDutyAmount");
    r.CessPercentage = rs.getDouble("CessPercentage");
    r.CessAmount = rs.getDouble("CessAmount");
    r.SHEPercentage = rs.getDouble("SHEPercentage");
    r.SHEAmount = rs.getDouble("SHEAmount");
    r.Supplier = rs.getInt("Supplier");
    r.GodownCode = rs.getInt("GodownCode");
    r.ItemType = rs.getInt("ItemType");
    r.PurchaseItemType = rs.getInt("PurchaseItemType");
    r.ActualRate = rs.getDouble("ActualRate");
    r.ArrivedRate = rs.getDouble("ArrivedRate");
    r.ItemAssessableAmount = rs.getDouble("ItemAssessableAmount");
    r.ItemAssessableRate = rs.getDouble("ItemAssessableRate");
    r.ItemStockQuantity = rs.getDouble("ItemStockQuantity");
    r.BasedOnNumber = rs.getString("BasedOnNumber");
    r.BasedOnFinYearCode = rs.getInt("BasedOnFinYearCode");
    r.BaseItemCode = rs.getInt("BaseItemCode");
    r.ItemFormatQuantity = rs.getDouble("ItemFormatQuantity");
    return r;
}

GodownRow readSalesDocGodownRow(const db::Recordset& rs) {
    GodownRow g;
    g.ItemCode = rs.getInt("ItemCode");
    g.GodownCode = rs.getInt("GodownCode");
    g.ItemQuantity = rs.getDouble("ItemQuantity");
    g.BatchNo = rs.getString("BatchNo");
    g.ItemRate = rs.getDouble("ItemRate");
    g.PurchaseNo = rs.getString("PurchaseNo");
    g.PurchasePrice = rs.getDouble("PurchasePrice");
    g.Supplier = rs.getInt("Supplier");
    g.PurchaseFinYearCode = rs.getInt("PurchaseFinYearCode");
    g.ItemType = rs.getInt("ItemType");
    g.PurchaseItemType = rs.getInt("PurchaseItemType");
    g.ItemStockQuantity = rs.getDouble("ItemStockQuantity");
    return g;
}

// The godown rows do not name their line: each is tied to the row of the same item that fits it best
// (same lot, same rate, its quantity exactly what the row still lacks, or at least within it, same
// godown), the earlier row on a tie; the larger godown rows are placed first. Every row a line's
// godown rows were taken from gets them back, split rows included, so that the save after a load
// rewrites them as they were and draws none anew.
SerialRow readSalesDocSerial(const db::Recordset& rs) {
    return {rs.getInt("ItemCode"),   rs.getString("SerialNumber"), rs.getInt("GodownCode"),
            rs.getDouble("ItemRate"), rs.getString("PurchaseNo"),  rs.getDouble("PurchaseRate"),
            rs.getInt("PurchaseFinYearCode")};
}

void tieSalesDocGodownRows(SalesDocument& d) {
    QList<double> uncovered;
    for (const SalesItemRow& r : d.items)
        uncovered << r.ItemQuantity;
    QList<GodownRow*> largestFirst;
    for (GodownRow& g : d.godownRows)
        largestFirst << &g;
    std::stable_sort(largestFirst.begin(), largestFirst.end(),
                     [](const GodownRow* a, const GodownRow* b) { return a->ItemQuantity > b->ItemQuantity; });
    for (GodownRow* g : largestFirst) {
        int best = -1, bestScore = -1;
        for (int i = 0; i < d.items.size(); ++i) {
            const SalesItemRow& r = d.items[i];
            if (r.ItemCode != g->ItemCode)
                continue;
            const bool sameLot = r.PurchaseNo.trimmed() == g->PurchaseNo.trimmed() &&
                                 r.PurchaseFinYearCode == g->PurchaseFinYearCode &&
                                 sameSalesDocFigure(r.PurchasePrice, g->PurchasePrice) &&
                                 r.PurchaseItemType == g->PurchaseItemType && r.BatchNo == g->BatchNo;
            const bool fits = uncovered[i] + doctables::kQuantityTolerance >= g->ItemQuantity;
            const int score = (sameLot ? 32 : 0) + (sameSalesDocFigure(r.ItemRate, g->ItemRate) ? 16 : 0) +
                              (sameSalesDocFigure(uncovered[i], g->ItemQuantity) ? 8 : 0) + (fits ? 4 : 0) +
                              (r.GodownCode == g->GodownCode ? 1 : 0);
            if (score > bestScore) {
                best = i;
                bestScore = score;
            }
        }
        if (best < 0)
            continue; // a row of no line of the invoice keeps group 0
        g->group = d.items[best].group;
        uncovered[best] -= g->ItemQuantity;
    }
}

} // namespace

std::optional<SalesDocument> Load_SalesDocument(db::Connection& c, const QString& salesNo) {
    const Params key{salesNo.trimmed(), gFinYearCode, gBranchCode};
    const QString where = QStringLiteral(" WHERE SalesNo") + doctables::kKey;
    // Header and rows come from one state of the invoice, even while another counter saves it again.
    db::Transaction tx(c);
    const auto header = c.query(QStringLiteral("SELECT * FROM SALES") + where + QStringLiteral(" AND EntryTypeOut = 0"),
                                key);
    if (!header.RecordCount())
        return std::nullopt;
    SalesDocument d;
    d.saved = true;
    d.salesNo = header.getString("SalesNo");
    d.header = readSalesDocHeader(header);
    const QString saved = QStringLiteral(" AND DraftModeSave = 0");
    bool first = true;
    for (auto rs = c.query(QStringLiteral("SELECT * FROM SALESITEMS") + where + saved +
                               QStringLiteral(" ORDER BY SerialNo, ItemCode, PurchaseNo"),
                           key);
         !rs.eof(); rs.moveNext()) {
        if (first)
            d.itemStockEffect = rs.getInt("ItemStockEffect");
        first = false;
        d.items << readSalesDocItem(rs);
    }
    for (auto rs = c.query(QStringLiteral("SELECT * FROM SALESITEMSGODOWN") + where + saved +
                               QStringLiteral(" ORDER BY ItemCode, PurchaseNo, GodownCode"),
                           key);
         !rs.eof(); rs.moveNext())
        d.godownRows << readSalesDocGodownRow(rs);
    for (auto rs = c.query(QStringLiteral("SELECT * FROM SALESITEMSDETAILS") + where + saved +
                               QStringLiteral(" ORDER BY ItemCode, SerialNumber"),
                           key);
         !rs.eof(); rs.moveNext())
        d.serials << readSalesDocSerial(rs);
    for (auto rs = c.query(QStringLiteral("SELECT * FROM SALESTAXITEMS") + where + QStringLiteral(" ORDER BY TaxCode"),
                           key);
         !rs.eof(); rs.moveNext())
        d.taxes << TaxRow{rs.getInt("TaxCode"), rs.getDouble("TaxPercentage"), rs.getDouble("TaxValue"),
                          rs.getString("TaxText"), 0};
    tx.commit();
    tieSalesDocGodownRows(d);
    return d;
}

QList<doctables::AutomaticReceipt> doctables::automaticReceipts(db::Connection& c, const QString& salesNo) {
    QList<AutomaticReceipt> receipts;
    const QString sql =
        QStringLiteral("SELECT I.VoucherNumber, I.VoucherType, COALESCE(MAX(E.ActualNo), 0) AS ActualNo"
                       " FROM ACCOUNTENTRYITEMS I LEFT JOIN ACCOUNTENTRY E ON E.VoucherNumber = I.VoucherNumber"
                       " AND E.FinYearCode = I.FinYearCode AND E.BranchCode = I.BranchCode"
                       " AND E.VoucherType = I.VoucherType"
                       " WHERE I.ReferenceNumber = ? AND I.ReferenceFinYearCode = ? AND I.BranchCode = ?"
                       " AND I.FinYearCode = ? AND I.VoucherType IN (?, ?)"
                       " GROUP BY I.VoucherNumber, I.VoucherType ORDER BY I.VoucherType, I.VoucherNumber");
    for (auto rs = c.query(sql, {salesNo.trimmed(), gFinYearCode, gBranchCode, gFinYearCode, kCashSaleReceiptVoucher,
                                 kCardSaleReceiptVoucher});
         !rs.eof(); rs.moveNext())
        receipts << AutomaticReceipt{rs.getString("VoucherNumber"), rs.getLong("ActualNo"), rs.getInt("VoucherType")};
    return receipts;
}

std::optional<CounterBill> Load_CounterBill(db::Connection& c, const QString& salesNo) {
    db::Transaction tx(c);
    std::optional<SalesDocument> d = Load_SalesDocument(c, salesNo);
    if (!d)
        return std::nullopt;
    CounterBill bill;
    bill.document = std::move(*d);
    const Params key{bill.document.salesNo, gFinYearCode, gBranchCode};
    const auto rs = c.query(QStringLiteral("SELECT * FROM SALES WHERE SalesNo") + doctables::kKey +
                                QStringLiteral(" AND EntryTypeOut = 0"),
                            key);
    SalesHeader& h = bill.document.header;
    h.ReceivedAmount = rs.getDouble("ReceivedAmount");
    h.CreditCardAmount = rs.getDouble("CreditCardAmount");
    h.ExchangeAmount = rs.getDouble("ExchangeAmount");
    h.CreditCardNo = rs.getString("CreditCardNo");
    h.CardHolderName = rs.getString("CardHolderName");
    h.BankName = rs.getString("BankName");
    h.BankCode = rs.getInt("BankCode");
    h.NextReminderDate = rs.getDate("NextReminderDate");
    h.CashAmount = rs.getDouble("CashAmount");
    h.CardAmount = rs.getDouble("CardAmount");
    h.ChequeAmount = rs.getDouble("ChequeAmount");
    h.CoupenAmount = rs.getDouble("CoupenAmount");
    h.OtherCardAmount = rs.getDouble("OtherCardAmount");
    h.CurrencyReceived = rs.getDouble("CurrencyReceived");
    h.BalanceToPay = rs.getDouble("BalanceToPay");
    CounterColumns& k = bill.counter;
    k.CustomerMobileNumber = rs.getString("CustomerMobileNumber");
    k.CustomerDateOfBirth = rs.getDate("CustomerDateOfBirth");
    if (const auto receipts = doctables::automaticReceipts(c, bill.document.salesNo); !receipts.isEmpty())
        bill.receiptNo = receipts.first().number;
    const QString exchange = QStringLiteral("SELECT * FROM Vw_SALESRETURN_DETAILS WHERE SalesNo = ? AND FinYearCode = ?"
                                            " AND BranchCode = ? ORDER BY SalesReturnNo, SerialNo, ItemCode");
    for (auto x = c.query(exchange, key); !x.eof(); x.moveNext()) {
        ExchangeLine line;
        line.SalesReturnNo = x.getString("SalesReturnNo");
        line.ItemCode = x.getInt("ItemCode");
        line.ItemRefNo = x.getString("ItemRefNo").trimmed();
        line.ItemName = x.getString("ItemName").trimmed();
        line.ItemQuantity = x.getDouble("ItemQuantity");
        line.ItemRate = x.getDouble("ItemRate");
        line.ItemValue = x.getDouble("ItemValue");
        line.PurchaseNo = x.getString("PurchaseNo");
        line.PurchaseFinYearCode = x.getInt("PurchaseFinYearCode");
        line.Supplier = x.getInt("Supplier");
        line.PurchasePrice = x.getDouble("PurchasePrice");
        line.TaxCode = x.getInt("TaxCode");
        line.GodownCode = x.getInt("GodownCode");
        line.SalesReturnBasedOnNo = x.getString("SalesReturnBasedOnNO").trimmed();
        line.SalesReturnBasedOnFinYear = x.getInt("SalesReturnBasedOnFinYear");
        bill.exchange << line;
    }
    tx.commit();
    return bill;
}

std::optional<SalesDocument> Load_SalesDraft(db::Connection& c) {
    const Params key{gCounterCode, gBranchCode, gFinYearCode};
    const QString where = QStringLiteral(" WHERE CounterCode = ? AND BranchCode = ? AND FinYearCode = ?");
    db::Transaction tx(c);
    SalesDocument d;
    for (auto rs = c.query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(doctables::kDraftItems)) + where +
                               QStringLiteral(" ORDER BY SerialNo, ItemCode, PurchaseNo"),
                           key);
         !rs.eof(); rs.moveNext()) {
        if (d.items.isEmpty()) {
            d.salesNo = rs.getString("SalesNo");
            d.header.Customer = rs.getInt("Customer");
            d.itemStockEffect = rs.getInt("ItemStockEffect");
        }
        d.items << readSalesDocItem(rs);
    }
    if (d.items.isEmpty())
        return std::nullopt;
    for (auto rs = c.query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(doctables::kDraftGodown)) + where +
                               QStringLiteral(" ORDER BY ItemCode, PurchaseNo, GodownCode"),
                           key);
         !rs.eof(); rs.moveNext())
        d.godownRows << readSalesDocGodownRow(rs);
    for (auto rs = c.query(QStringLiteral("SELECT * FROM %1").arg(QLatin1String(doctables::kDraftSerials)) + where +
                               QStringLiteral(" ORDER BY ItemCode, SerialNumber"),
                           key);
         !rs.eof(); rs.moveNext())
        d.serials << readSalesDocSerial(rs);
    tx.commit();
    tieSalesDocGodownRows(d);
    return d;
}

} // namespace quillora::sales
