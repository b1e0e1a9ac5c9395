// The purchase document store's reading side: a saved bill read in one transaction, with every godown
// and serial row tied to the line it belongs to.
#include "purchase/PurchaseDocumentStore.h"
#include "purchase/PurchaseDocumentTables.h"

#include "core/Public_Dec.h"

#include <cmath>

namespace quillora::purchase {

using namespace Public_Dec;
using db::Params;

namespace {

constexpr int kPurchaseLoadDeductionKind = 6;

bool samePurchaseFigure(double a, double b) { return std::abs(a - b) < 1e-6; }

void Value_ReAssign(const db::Recordset& rs, PurchaseDocument& d) {
    d.purchaseNo = rs.getString("PurchaseNo");
    PurchaseHeader& h = d.header;
    h.PurchaseDate = rs.getDate("PurchaseDate");
    h.Supplier = rs.getInt("Supplier");
    h.SupplierInvoiceNo = rs.getString("SupplierInvoiceNo");
    h.SupplierInvoiceDate = rs.getDate("SupplierInvoiceDate");
    h.TotalPrice = rs.getDouble("TotalPrice");
    h.TotalCharges = rs.getDouble("TotalCharges");
    h.PurchaseDiscountPercent = rs.getDouble("PurchaseDiscountPercent");
    h.PurchaseDiscount = rs.getDouble("PurchaseDiscount");
    h.RoundOffAmount = rs.getDouble("RoundOffAmount");
    h.NetAmount = rs.getDouble("NetAmount");
    h.VATCategoryCode = rs.getInt("VATCategoryCode");
    h.PurchaseType = rs.getInt("PurchaseType") > 0 ? rs.getInt("PurchaseType") : 1;
    h.SuppDueDays = rs.getDouble("SuppDueDays");
    h.PONumber = rs.getString("PONumber");
    h.POFinYearCode = rs.getInt("POFinYearCode");
    h.PurchaseTaxType = rs.getInt("PurchaseTaxType");
    h.PurchaseExciseType = rs.getInt("PurchaseExciseType");
    h.PurchaseEntryType = rs.getInt("PurchaseEntryType");
    h.PurchaseBasedOn = rs.getInt("PurchaseBasedOn");
    h.PurchaseBasedOnNumber = rs.getString("PurchaseBasedOnNumber");
    h.PurchaseBasedOnFinYear = rs.getInt("PurchaseBasedOnFinYear");
    h.TransferFromBranchCode = rs.getInt("TransferFromBranchCode");
    h.ActualNo = rs.getInt("ActualNo");
}

PurchaseLine readPurchaseLine(const db::Recordset& rs) {
    PurchaseLine l;
    l.line = rs.getInt("SerialNo");
    l.ItemCode = rs.getInt("ItemCode");
    l.BatchNo = rs.getString("BatchNo");
    const QDate expiry = rs.getDate("ExpiryDate");
    l.ExpiryDate = expiry == doctables::kNoExpiry ? QDate() : expiry;
    l.ItemQuantity = rs.getDouble("ItemQuantity");
    l.ItemFormatQuantity = rs.getDouble("ItemFormatQuantity");
    l.ItemRate = rs.getDouble("ItemRate");
    l.TaxPercentage = rs.getDouble("TaxPercentage");
    l.ItemValue = rs.getDouble("ItemValue");
    l.SaleRate = rs.getDouble("PurchaseSalesRate");
    l.DiscountPercent = rs.getDouble("DiscountPercent");
    l.DiscountValue = rs.getDouble("DiscountValue");
    l.ItemRateBeforeTax = rs.getDouble("ItemRateBeforeTax");
    l.MRPPrice = rs.getDouble("MRPPrice");
    l.DealerPrice = rs.getDouble("DealerPrice");
    l.TaxCode = rs.getInt("TaxCode");
    l.ExciseDutyPercentage = rs.getDouble("ExciseDutyPercentage");
    l.ExciseDutyAmount = rs.getDouble("ExciseDutyAmount");
    l.CessPercentage = rs.getDouble("CessPercentage");
    l.CessAmount = rs.getDouble("CessAmount");
    l.SHEPercentage = rs.getDouble("SHEPercentage");
    l.SHEAmount = rs.getDouble("SHEAmount");
    l.ItemType = rs.getInt("ItemType");
    l.ItemAssessableAmount = rs.getDouble("ItemAssessableAmount");
    l.ItemAssessableRate = rs.getDouble("ItemAssessableRate");
    l.SupplierRGRefNo = rs.getString("SupplierRGRefNo");
    l.RGPageNo = rs.getString("RGPageNo");
    l.ActualRate = rs.getDouble("ActualRate");
    l.ArrivedRate = rs.getDouble("ArrivedRate");
    l.MFExiseRegisterNumber = rs.getString("MFExiseRegisterNumber");
    l.MFECCNumber = rs.getString("MFECCNumber");
    l.MFExiseRange = rs.getString("MFExiseRange");
    l.MFExiseRangeAddress = rs.getString("MFExiseRangeAddress");
    l.MFExiseDivision = rs.getString("MFExiseDivision");
    l.MFExiseCollectrate = rs.getString("MFExiseCollectrate");
    l.MFInvoiceNumber = rs.getString("MFInvoiceNumber");
    l.MFInvoiceDate = rs.getDate("MFInvoiceDate");
    l.ManufacturerName = rs.getString("ManufacturerName");
    l.ManufacturerAddress = rs.getString("ManufacturerAddress");
    l.ItemNotes = rs.getString("ItemNotes");
    return l;
}

// The line a stored row belongs to: of the lines whose lot (`sameLot`) it is, the first that still
// lacks at least the row's `amount` of what it holds (`room`), else the first of them; 0 when none.
template <typename SameLot>
int tiePurchaseRow(const QList<PurchaseLine>& lines, QList<double>& room, double amount, const SameLot& sameLot) {
    int first = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (!sameLot(lines[i]))
            continue;
        if (first < 0)
            first = i;
        if (room[i] + 1e-6 >= amount) {
            first = i;
            break;
        }
    }
    if (first < 0)
        return 0;
    room[first] -= amount;
    return lines[first].line;
}

} // namespace

std::optional<PurchaseDocument> Load_PurchaseDocument(db::Connection& c, const QString& purchaseNo) {
    const Params key{purchaseNo.trimmed(), gFinYearCode, gBranchCode};
    const QString where = QStringLiteral(" WHERE PurchaseNo") + doctables::kKey;
    // Header and rows come from one state of the bill, even while another counter saves it again.
    db::Transaction tx(c);
    const auto header =
        c.query(QStringLiteral("SELECT * FROM PURCHASE") + where + QStringLiteral(" AND EntryTypeIn = 0"), key);
    if (!header.RecordCount())
        return std::nullopt;
    PurchaseDocument d;
    d.saved = true;
    Value_ReAssign(header, d);
    // Restore_PurchaseItems: every line, also of an item no longer on the master, so that the next
    // save keeps it.
    for (auto rs = c.query(QStringLiteral("SELECT PURCHASEITEMS.*, SaleRate AS PurchaseSalesRate FROM PURCHASEITEMS") +
                               where + QStringLiteral(" ORDER BY SerialNo"),
                           key);
         !rs.eof(); rs.moveNext())
        d.lines << readPurchaseLine(rs);
    QList<double> room;
    for (const PurchaseLine& l : d.lines)
        room << l.ItemQuantity;
    for (auto rs = c.query(QStringLiteral("SELECT ItemCode, GodownCode, ItemQuantity, BatchNo, ItemRate, ItemType"
                                          " FROM PURCHASEITEMSGODOWN") +
                               where + QStringLiteral(" ORDER BY Id"),
                           key);
         !rs.eof(); rs.moveNext()) {
        const double quantity = rs.getDouble("ItemQuantity");
        const int line = tiePurchaseRow(d.lines, room, quantity, [&](const PurchaseLine& l) {
            return l.ItemCode == rs.getInt("ItemCode") && l.BatchNo == rs.getString("BatchNo") &&
                   samePurchaseFigure(l.ItemRate, rs.getDouble("ItemRate")) && l.ItemType == rs.getInt("ItemType");
        });
        d.godownRows << PurchaseGodownRow{line, rs.getInt("GodownCode"), quantity};
    }
    room.clear();
    for (const PurchaseLine& l : d.lines)
        room << std::round(l.ItemQuantity);
    for (auto rs = c.query(QStringLiteral("SELECT ItemCode, SerialNumber, GodownCode, PurchaseRate FROM "
                                          "PURCHASEITEMSDETAILS") +
                               where + QStringLiteral(" ORDER BY ItemCode, SerialNumber"),
                           key);
         !rs.eof(); rs.moveNext()) {
        const int line = tiePurchaseRow(d.lines, room, 1, [&](const PurchaseLine& l) {
            return l.ItemCode == rs.getInt("ItemCode") && samePurchaseFigure(l.ItemRate, rs.getDouble("PurchaseRate"));
        });
        d.serials << PurchaseSerialRow{line, rs.getString("SerialNumber"), rs.getInt("GodownCode")};
    }
    for (auto rs = c.query(QStringLiteral("SELECT T.TaxCode, T.TaxPercentage, T.TaxValue, COALESCE(M.TaxType, 0)"
                                          " FROM PURCHASETAXITEMS T LEFT JOIN TAXMASTER M ON M.TaxCode = T.TaxCode"
                                          " WHERE T.PurchaseNo = ? AND T.FinYearCode = ? AND T.BranchCode = ?"
                                          " ORDER BY T.TaxCode"),
                           key);
         !rs.eof(); rs.moveNext())
        (rs.getInt(3) == kPurchaseLoadDeductionKind ? d.deductions : d.taxes)
            << PurchaseTaxRow{rs.getInt(0), rs.getDouble(1), rs.getDouble(2)};
    tx.commit();
    return d;
}

} // namespace quillora::purchase
