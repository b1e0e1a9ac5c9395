#include "sales/counter/modPOS.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "sales/common/modSales.h"
#include "sales/invoice/modInvoice.h"

#include <QVariant>

namespace modPOS {

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;

namespace {
const QString kPosModule = QStringLiteral("modPOS");
const QString kPosMoney = QStringLiteral("0.00");
} // namespace

std::optional<Tender> Tender_For(int salesTypePosition, double netAmount) {
    const QString net = formatNumber(netAmount, kPosMoney);
    switch (salesTypePosition) {
    case kCashSale:
        return Tender{net, QStringLiteral("0")};
    case kCreditSale:
        return Tender{QStringLiteral("0"), QStringLiteral("0")};
    case kCardSale:
        return Tender{QStringLiteral("0"), net};
    default:
        return std::nullopt;
    }
}

QString Change_ToGive(double cashHandedOver, double netAmount) {
    return formatNumber(cashHandedOver - netAmount, kPosMoney);
}

QString Card_Kept(const QString& typed) {
    QString digits;
    for (const QChar c : typed)
        if (c.isDigit())
            digits += c;
    return digits.size() <= 4 ? digits : QStringLiteral("XXXX") + digits.right(4);
}

Route Choose_Route(bool priceLookUp, bool batchSetting, bool batchItem, bool stockItem, bool masterPrice,
                   bool rateChosen) {
    if (!priceLookUp)
        return Route::Plain;
    if (!batchSetting)
        return Route::Allocate;
    if (batchItem)
        return Route::Allocate;
    if (!stockItem)
        return Route::Plain;
    return masterPrice || rateChosen ? Route::Allocate : Route::ChooseRate;
}

double Units(double quantity) {
    return gbooSubQty ? modSales::CONVERT_TO_SUBUOM(quantity, gintSubQuantity) : quantity;
}

QString From_Units(double count) {
    return modSales::Shown_Quantity(count);
}

double Bill_Holds(const FlexGrid& grdItem, const FlexGrid& grdRemovedItems, const QString& mode, int itemCode,
                  int skipRow) {
    namespace line = modInvoice::line;
    const bool loaded = mode == QLatin1String("1");
    if (!loaded && mode != QLatin1String("0"))
        return 0;
    double held = 0;
    for (int r = 1; r < grdItem.Rows(); ++r) {
        if (r == skipRow || leadingNumber(grdItem.TextMatrix(r, line::ItemCode)) != itemCode)
            continue;
        const double now = Units(leadingNumber(grdItem.TextMatrix(r, line::Quantity)));
        held += loaded ? now - Units(leadingNumber(grdItem.TextMatrix(r, line::RestoredQty))) : now;
    }
    if (loaded)
        for (int r = 1; r < grdRemovedItems.Rows(); ++r)
            if (leadingNumber(grdRemovedItems.TextMatrix(r, line::ItemCode)) == itemCode)
                held -= Units(leadingNumber(grdRemovedItems.TextMatrix(r, line::Quantity)));
    return held;
}

int Get_SalesAccountCode(int custCode) {
    return quillora::guarded(QString(), QStringLiteral("Get_SalesAccountCode"), [&] {
        const auto rs = gADOConnection.query(QStringLiteral("SELECT SalesAccountCode FROM CUSTOMER WHERE CustCode = ?"),
                                             {custCode});
        return rs.RecordCount() ? rs.getInt("SalesAccountCode") : 2;
    }, 0);
}

double Get_PriceListRate_Discount(int custCode, int itemCode, const QString& kind) {
    return quillora::guarded(kPosModule, QStringLiteral("Get_PriceListRate_Discount"), [&] {
        const QString sql = kind == QLatin1String("PRICELIST")
                                ? QStringLiteral("SELECT ItemRate FROM ITEMPRICELIST WHERE PartyType = 2 AND"
                                                 " PartyCode = ? AND ItemCode = ?")
                                : QStringLiteral("SELECT DiscountPercentage FROM ITEMDISCOUNT WHERE PartyType = 2 AND"
                                                 " PartyCode = ? AND ItemCode = ?");
        return quillora::db::Recordset::toDouble(gADOConnection.scalar(sql, {custCode, itemCode}));
    }, 0.0);
}

double Get_PurchasePrice(const std::vector<modSales::RatePrice>& prices, double saleRate) {
    for (const auto& price : prices)
        if (modSales::RoundHalfEven(price.saleRate, 2) == modSales::RoundHalfEven(saleRate, 2))
            return price.purchaseRate;
    return 0.0;
}

std::optional<Item> Read_Item(int itemCode) {
    // An item without a unit or tax code is still sold: it then has no unit name or tax.
    const auto rs = gADOConnection.query(
        QStringLiteral("SELECT I.ItemRefNo, I.ItemName, I.StockRequired, I.ItemBatchSerial, I.ExpDateRequired,"
                       " I.PurchaseRate, I.SaleRate, I.MasterPriceYN, I.VATTaxCode, I.CSTTaxCode, I.ActiveStatus,"
                       " U.UOMName, V.TaxPercentage AS VATTaxPercentage, C.TaxPercentage AS CSTTaxPercentage"
                       " FROM ITEM I LEFT JOIN UOM U ON U.UOMCode = I.UOMCode"
                       " LEFT JOIN TAXMASTER V ON V.TaxCode = I.VATTaxCode"
                       " LEFT JOIN TAXMASTER C ON C.TaxCode = I.CSTTaxCode WHERE I.ItemCode = ?"),
        {itemCode});
    if (!rs.RecordCount())
        return std::nullopt;
    Item i;
    i.refNo = rs.getString("ItemRefNo").trimmed();
    i.name = rs.getString("ItemName").trimmed();
    i.uom = rs.getString("UOMName").trimmed();
    i.saleRate = rs.getDouble("SaleRate");
    i.purchaseRate = rs.getDouble("PurchaseRate");
    i.vatPercent = rs.getDouble("VATTaxPercentage");
    i.cstPercent = rs.getDouble("CSTTaxPercentage");
    i.vatCode = rs.getInt("VATTaxCode");
    i.cstCode = rs.getInt("CSTTaxCode");
    i.batchSerial = rs.getInt("ItemBatchSerial");
    i.stockRequired = rs.getInt("StockRequired") == 1;
    i.expiry = rs.getInt("ExpDateRequired") == 1;
    i.masterPrice = rs.getInt("MasterPriceYN") == 1;
    i.withdrawn = rs.getInt("ActiveStatus") == 2; // the item master's "Cancel"
    return i;
}

std::optional<QDate> Exchange_BillDate(const QString& salesNo, int finYear, int branch) {
    const auto rs = gADOConnection.query(
        QStringLiteral("SELECT SalesDate FROM SALES WHERE SalesNo = ? AND FinYearCode = ? AND BranchCode = ?"),
        {salesNo.trimmed(), finYear, branch});
    if (!rs.RecordCount())
        return std::nullopt;
    return rs.getDate("SalesDate");
}

std::optional<ExchangeLine> Exchange_Line(const QString& salesNo, int finYear, int branch, const QString& itemRef) {
    const auto rs = gADOConnection.query(
        QStringLiteral("SELECT I.ItemCode, I.ItemName, SI.ItemRate, SI.PurchaseNo, SI.PurchaseFinYearCode,"
                       " SI.PurchasePrice, SI.GodownCode, SI.TaxCode, SI.Supplier FROM SALESITEMS SI"
                       " JOIN ITEM I ON I.ItemCode = SI.ItemCode"
                       " JOIN SALES S ON S.SalesNo = SI.SalesNo AND S.FinYearCode = SI.FinYearCode"
                       " AND S.BranchCode = SI.BranchCode"
                       " WHERE I.ItemRefNo = ? AND SI.SalesNo = ? AND SI.FinYearCode = ? AND SI.BranchCode = ?"
                       " ORDER BY SI.ItemType, SI.SerialNo"),
        {itemRef.trimmed().toUpper(), salesNo.trimmed(), finYear, branch});
    if (!rs.RecordCount())
        return std::nullopt;
    ExchangeLine l;
    l.itemCode = rs.getInt("ItemCode");
    l.itemName = rs.getString("ItemName").trimmed();
    l.rate = rs.getDouble("ItemRate");
    l.purchaseNo = rs.getString("PurchaseNo");
    l.purchaseFinYear = rs.getInt("PurchaseFinYearCode");
    l.purchasePrice = rs.getDouble("PurchasePrice");
    l.godown = rs.getInt("GodownCode");
    l.taxCode = rs.getInt("TaxCode");
    l.supplier = rs.getInt("Supplier");
    const double sold = quillora::db::Recordset::toDouble(gADOConnection.scalar(
        QStringLiteral("SELECT COALESCE(SUM(ItemQuantity), 0) FROM SALESITEMS WHERE SalesNo = ? AND FinYearCode = ?"
                       " AND BranchCode = ? AND ItemCode = ? AND ItemType = 1"),
        {salesNo.trimmed(), finYear, branch, l.itemCode}));
    // An exchange names the bill it took goods back from; a plain return is entered against it.
    const double returned = quillora::db::Recordset::toDouble(gADOConnection.scalar(
        QStringLiteral("SELECT COALESCE(SUM(RI.ItemQuantity), 0) FROM SALESRETURNITEMS RI"
                       " JOIN SALESRETURN R ON R.SalesReturnNo = RI.SalesReturnNo AND R.FinyearCode = RI.FinYearCode"
                       " AND R.BranchCode = RI.BranchCode WHERE RI.ItemCode = ? AND"
                       " ((R.SalesReturnBasedOnNo = ? AND R.SalesReturnBasedOnFinYear = ?) OR"
                       " (R.SalesReturnBasedOnNo = '' AND R.SalesNo = ? AND R.SalesReturnBasedOnFinYear IN (?, 0)))"),
        {l.itemCode, salesNo.trimmed(), finYear, salesNo.trimmed(), finYear}));
    l.returnable = std::max(sold - returned, 0.0);
    return l;
}

QString KeyHelp() {
    static const char* const rows[][3] = {
        {"F2", "7", "Search For All ID"},       {"F3", "7", "New Sales Entry"},
        {"F4", "7", "Exit"},                    {"F5", "7", "Credit Card"},
        {"F6", "7", "Sales Type"},              {"F7", "7", "Cash Received and To Pay"},
        {"F8", "7", "Item ID"},                 {"F9", "7", "Customer OutStanding"},
        {"F10", "6", "Save"},                   {"F11", "6", "Print"},
        {"F12", "6", "Save & Print"},           {"Ctrl+B", "2", "Bank Name"},
        {"Ctrl+D", "2", "Sales Discount"},      {"Ctrl+E", "2", "Exchange Details"},
        {"Ctrl+G", "2", "To Select Grid"},
        {"Ctrl+I", "2", "Item ID"},             {"Ctrl+L", "2", "Lock the Entry Screen"},
        {"Ctrl+M", "2", "Sales Man"},           {"Ctrl+Q", "2", "Quantity"},
        {"Ctrl+R", "2", "Rate"},                {"Ctrl+T", "2", "Tax Details"},
        {"Ctrl+V", "2", "Received Amount"},     {"Ctrl+X", "2", "Next Reminder Date"},
        {"Ctrl+F11", "2", "Select PreFormat Invoice"}, {"Ctrl+F12", "2", "Excise Details Print"}};
    return modSales::Key_HelpText(rows, int(std::size(rows)));
}

} // namespace modPOS
