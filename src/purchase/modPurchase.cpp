#include "purchase/modPurchase.h"

#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "masters/ItemStore.h"
#include "numbering/modGenCoding.h"
#include "sales/common/modSales.h"
#include "sales/common/modTax.h"

#include <functional>
#include <stdexcept>

namespace modPurchase {

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;

namespace {

const QString kPurchaseMoney = QStringLiteral("0.00");
const QString kPurchaseDuty = QStringLiteral("0.0000");

double n(const QString& text) { return leadingNumber(text); }
QString f2(double v) { return formatNumber(v, kPurchaseMoney); }
QString f4(double v) { return formatNumber(v, kPurchaseDuty); }
double round2(double v) { return leadingNumber(f2(v)); }

// A box converted strictly: a text that is no number is a failure, as the line computation has it.
double strict(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        throw std::invalid_argument("not a number: " + text.toStdString());
    return v;
}

double checkedDivision(double a, double b) {
    if (b == 0)
        throw std::domain_error("division by zero");
    return a / b;
}

double dutyOf(const QString& kind, double ex, double cs, double sh) {
    const QString k = kind.toUpper();
    return k == QLatin1String("EXISE") ? ex : k == QLatin1String("CESS") ? cs : k == QLatin1String("SHE") ? sh : 0;
}

} // namespace

QString Plain(double value) { return formatNumber(value, {}); }

double Get_ExiseCessSHE_Amount(Strip& s, const QString& kind) {
    const double ex = n(s.value) * n(s.excisePercent) / 100;
    s.exciseAmount = f4(ex);
    const double cs = n(s.cessPercent) * ex / 100;
    s.cessAmount = f4(cs);
    const double sh = n(s.shePercent) * ex / 100;
    s.sheAmount = f4(sh);
    return dutyOf(kind, ex, cs, sh);
}

double Get_InclusiveExcise_TaxPercentage(const Strip& s) {
    return n(s.excisePercent) + n(s.cessPercent) / 10 + n(s.shePercent) / 10;
}

double Get_ExiseCessSHE_Amount_InClusive(Strip& s, const QString& kind) {
    const double p = Get_InclusiveExcise_TaxPercentage(s);
    s.assessableAmount = f4(strict(s.value) / (p / 100 + 1));
    s.assessableRate = f4(checkedDivision(n(s.assessableAmount), n(s.quantity)));
    const double ex = n(s.assessableAmount) * n(s.excisePercent) / 100;
    s.exciseAmount = f4(ex);
    const double cs = n(s.cessPercent) * ex / 100;
    s.cessAmount = f4(cs);
    const double sh = n(s.shePercent) * ex / 100;
    s.sheAmount = f4(sh);
    return dutyOf(kind, ex, cs, sh);
}

double Get_AssesableAmount(Strip& s, int exciseType) {
    if (exciseType == 0) {
        s.assessableAmount = s.assessableRate = QStringLiteral("0");
        return 0;
    }
    const double duties = n(s.exciseAmount) + n(s.cessAmount) + n(s.sheAmount);
    const double p = Get_InclusiveExcise_TaxPercentage(s);
    s.assessableAmount = p > 0 ? f4(duties * 100 / p) : kPurchaseDuty;
    if (n(s.quantity) > 0)
        s.assessableRate = f4(n(s.assessableAmount) / n(s.quantity));
    return 0;
}

void Get_AssessableAmount_To_ExciseDutyAmount(Strip& s) {
    s.assessableAmount = f4(n(s.quantity) * n(s.assessableRate));
    s.exciseAmount = f4(n(s.excisePercent) / 100 * n(s.assessableAmount));
    s.cessAmount = f4(n(s.cessPercent) / 100 * n(s.exciseAmount));
    s.sheAmount = f4(n(s.shePercent) / 100 * n(s.exciseAmount));
}

void Cal_ItemValue(Strip& s, const Terms& t) {
    const short f = t.subQuantity > 0 ? t.subQuantity : 1;
    // 1-2. Actual and arrived rate, from the tax and duties as they stand before this run.
    if (const double q = n(s.quantity); q > 0) {
        const double rate = n(s.rate), discount = n(s.discountValue);
        s.actualRate = f2(rate - discount / q);
        s.arrivedRate = Plain(round2(rate - discount / q) + n(s.taxValue) / q + n(s.exciseAmount) / q +
                              n(s.cessAmount) / q + n(s.sheAmount) / q);
    }
    bool arrivedIsNumber = false;
    const double arrived = s.arrivedRate.trimmed().toDouble(&arrivedIsNumber);
    if (arrivedIsNumber)
        s.arrivedRate = f2(arrived);
    // 3. Sale rate from the profit percentage, when none is given.
    if (n(s.saleRate) <= 0)
        s.saleRate = f2(n(s.rate) * t.profitPercentage / 100 + n(s.rate));
    // 4. Discount from its percentage.
    if (n(s.discountPercent) > 0) {
        if (!t.subUnit) {
            s.value = f2(n(s.rate) * n(s.quantity));
        } else {
            const double u = modSales::CONVERT_TO_SUBUOM(strict(s.quantity), f);
            s.value = f2(n(Plain(n(s.rate) / f * u)));
        }
        s.discountValue = f2(n(s.value) * n(s.discountPercent) / 100);
    }
    // 5. No discount on rates that include tax.
    if (t.rateTaxIncluded) {
        s.discountPercent = QStringLiteral("0");
        s.discountValue = kPurchaseMoney;
    }
    // 6-7. Value.
    if (!t.subUnit) {
        s.value = f2(n(s.quantity) * n(s.rate) - n(s.discountValue));
    } else {
        const double u = modSales::CONVERT_TO_SUBUOM(n(s.quantity), f);
        s.value = Plain(n(s.rate) / f * u);
        s.value = Plain(n(s.value) - n(s.discountValue));
        s.value = f2(n(s.value));
    }
    if (t.entryType == 3)
        s.value = kPurchaseMoney;
    // 8. Duties.
    double ex = 0, cs = 0, sh = 0;
    if (t.exciseApplies() && !t.assessableKeyed) {
        const auto duty = [&](const char* kind) {
            return t.exciseInclusive ? Get_ExiseCessSHE_Amount_InClusive(s, QLatin1String(kind))
                                     : Get_ExiseCessSHE_Amount(s, QLatin1String(kind));
        };
        ex = duty("EXISE");
        s.exciseAmount = f2(ex);
        cs = duty("CESS");
        s.cessAmount = Plain(cs);
        sh = duty("SHE");
        s.sheAmount = Plain(sh);
        Get_AssesableAmount(s, t.exciseType);
    }
    // 9. Tax.
    if (t.taxApplies()) {
        const double p = n(s.taxPercent);
        if (p <= 0) {
            s.taxValue = kPurchaseMoney;
        } else if (!t.rateTaxIncluded) {
            double base = n(s.value);
            if (t.supplierExcise && !t.exciseInclusive && !t.dealer)
                base += n(s.exciseAmount) + n(s.cessAmount) + n(s.sheAmount);
            s.taxValue = f2(base * p / 100);
        } else if (!t.subUnit) {
            s.rate = Plain(t.rateBeforeTax);
            const double r = Get_TaxRate(n(s.rate), p, t.excisePercentage, t.cessPercentage, t.shePercentage,
                                         t.supplierExcise);
            s.rate = f2(r);
            s.value = f2(n(s.rate) * n(s.quantity));
            if (!t.exciseInclusive && t.exciseType > 0) {
                ex = Get_ExiseCessSHE_Amount(s, QStringLiteral("EXISE"));
                cs = Get_ExiseCessSHE_Amount(s, QStringLiteral("CESS"));
                sh = Get_ExiseCessSHE_Amount(s, QStringLiteral("SHE"));
            }
            Get_AssesableAmount(s, t.exciseType);
            const double q = n(s.quantity);
            s.taxValue = Plain(round2(q * t.rateBeforeTax - q * n(s.rate)) - (cs + ex + sh));
        } else {
            // The rate box has had only the tax taken out (the rate box's own handling), so the tax is
            // the tax-inclusive value less the tax-free value; the duties are no part of it.
            const double u = modSales::CONVERT_TO_SUBUOM(strict(s.quantity), f);
            s.taxValue = Plain(t.rateBeforeTax / f * u);
            s.taxValue = Plain(n(s.taxValue) - n(s.rate) / f * u);
            s.taxValue = f2(n(s.taxValue));
        }
    }
    // 10. A free line has no value of its own.
    if (s.free)
        s.value = QStringLiteral("0");
}

namespace {

QString gridTotal(const quillora::ui::FlexGrid& grid, const std::function<bool(int type)>& counted) {
    double sum = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        if (counted(int(n(grid.TextMatrix(r, modTax::col::Type)))))
            sum += n(grid.TextMatrix(r, modTax::col::Amount));
    return f2(sum);
}

} // namespace

QString Cal_SumCharges(const quillora::ui::FlexGrid& grdTax) {
    return gridTotal(grdTax, [](int type) { return type == 5; });
}

QString Cal_SumTax(const quillora::ui::FlexGrid& grdTax, bool exciseInclusive, bool vatInclusive) {
    return gridTotal(grdTax, [&](int type) {
        return type == 2 || (type == 1 && !vatInclusive) || (type == 3 && !exciseInclusive);
    });
}

std::optional<ItemDefaults> Item_Defaults(int itemCode, int supplierCode) {
    auto rs = gADOConnection.query(
        QStringLiteral(
            "SELECT I.ItemUnitPrice, I.SaleRate, I.PurchaseRate, I.FormatDigits, I.VATTaxCode, I.CSTTaxCode,"
            " I.SubQuantity, I.ItemRefNo, I.ItemName, I.BatchNoRequired, I.ExpDateRequired, I.ItemBatchSerial,"
            " I.UOMCode, I.ItemDiscountAvailable, I.ItemDiscountPercentage, U.UOMName, I.ProfitPercentage,"
            " I.DealerSaleRate, I.MRPSaleRate,"
            " (SELECT P.ItemRate FROM ITEMPRICELIST P WHERE P.ItemCode = I.ItemCode AND P.PartyCode = ?"
            "   AND P.PartyType = 1) AS PriceListRate,"
            " (SELECT D.DiscountPercentage FROM ITEMDISCOUNT D WHERE D.ItemCode = I.ItemCode AND D.PartyCode = ?"
            "   AND D.PartyType = 1) AS DiscountListPercentage"
            " FROM ITEM I JOIN UOM U ON U.UOMCode = I.UOMCode WHERE I.ItemCode = ?"),
        {supplierCode, supplierCode, itemCode});
    if (rs.eof())
        return std::nullopt;
    ItemDefaults d;
    d.refNo = rs.getString("ItemRefNo").trimmed();
    d.name = rs.getString("ItemName").trimmed();
    d.uomName = rs.getString("UOMName").trimmed();
    d.uomCode = rs.getInt("UOMCode");
    d.vatTaxCode = rs.getInt("VATTaxCode");
    d.cstTaxCode = rs.getInt("CSTTaxCode");
    d.batchSerial = rs.getInt("ItemBatchSerial");
    d.purchaseRate = rs.getDouble("PurchaseRate");
    d.saleRate = rs.getDouble("SaleRate");
    d.dealerSaleRate = rs.getDouble("DealerSaleRate");
    d.mrpSaleRate = rs.getDouble("MRPSaleRate");
    d.profitPercentage = round2(rs.getDouble("ProfitPercentage"));
    d.subQuantity = rs.getDouble("SubQuantity");
    d.discountPercentage = rs.getDouble("ItemDiscountPercentage");
    d.formatDigits = short(rs.getInt("FormatDigits"));
    d.expiry = rs.getInt("ExpDateRequired") == 1;
    d.discountAvailable = rs.getInt("ItemDiscountAvailable") == 1;
    if (!rs.isNull("PriceListRate"))
        d.priceListRate = rs.getDouble("PriceListRate");
    if (!rs.isNull("DiscountListPercentage"))
        d.discountListPercentage = rs.getDouble("DiscountListPercentage");
    return d;
}

std::optional<LastPurchase> Last_Purchase(int supplierCode, int itemCode) {
    // The latest bill date of this supplier for this item; of several lines on that date, the
    // latest saved (highest line number of the highest bill number) is taken.
    auto rs = gADOConnection.query(
        QStringLiteral("SELECT L.ItemRate AS IRate, L.ItemRateBeforeTax AS RateBeTax, L.DealerPrice AS DelPrice,"
                       " L.MRPPrice AS Mrp, L.DiscountPercent AS DisPer"
                       " FROM PURCHASEITEMS L JOIN PURCHASE P ON P.PurchaseNo = L.PurchaseNo"
                       " AND P.FinYearCode = L.FinYearCode AND P.BranchCode = L.BranchCode"
                       " WHERE P.Supplier = ? AND L.ItemCode = ?"
                       " ORDER BY P.PurchaseDate DESC, P.SortPurchaseNo DESC, L.SerialNo DESC LIMIT 1"),
        {supplierCode, itemCode});
    if (rs.eof())
        return std::nullopt;
    return LastPurchase{rs.getDouble("IRate"), rs.getDouble("RateBeTax"), rs.getDouble("DelPrice"), rs.getDouble("Mrp"),
                        rs.getDouble("DisPer")};
}

std::optional<Manufacturer> Manufacturer_Of(int supplierCode, int itemCode) {
    auto rs = gADOConnection.query(
        QStringLiteral("SELECT L.ManufacturerName, L.ManufacturerAddress, L.MFExiseRegisterNumber, L.MFECCNumber,"
                       " L.MFExiseRange, L.MFExiseRangeAddress, L.MFExiseDivision, L.MFExiseCollectrate,"
                       " L.MFInvoiceNumber, L.MFInvoiceDate"
                       " FROM PURCHASEITEMS L JOIN PURCHASE P ON P.PurchaseNo = L.PurchaseNo"
                       " AND P.FinYearCode = L.FinYearCode AND P.BranchCode = L.BranchCode"
                       " WHERE P.Supplier = ? AND L.ItemCode = ? AND L.ManufacturerName <> ''"
                       " ORDER BY P.PurchaseDate DESC LIMIT 1"),
        {supplierCode, itemCode});
    if (rs.eof())
        return std::nullopt;
    return Manufacturer{rs.getString("ManufacturerName"),   rs.getString("ManufacturerAddress"),
                        rs.getString("MFExiseRegisterNumber"), rs.getString("MFECCNumber"),
                        rs.getString("MFExiseRange"),       rs.getString("MFExiseRangeAddress"),
                        rs.getString("MFExiseDivision"),    rs.getString("MFExiseCollectrate"),
                        rs.getString("MFInvoiceNumber"),    rs.getDate("MFInvoiceDate")};
}

double Maximum_Stock(int itemCode) {
    const QVariant v = gADOConnection.scalar(
        QStringLiteral("SELECT MaximumStock FROM ITEM WHERE ItemCode = ? AND StockRequired = 1"), {itemCode});
    return v.isNull() ? 0 : v.toDouble();
}

namespace {

std::optional<Supplier> supplierWhere(const QString& condition, const QVariant& value) {
    auto rs = gADOConnection.query(
        QStringLiteral("SELECT SuppCode, SuppRefName, SuppName, SuppCreditDays, StateCode, PriceOption, PriceBasedOn,"
                       " VATCalculation, SupplierType, ExciseType, ExiseCalculation FROM SUPPLIER WHERE ") +
            condition,
        {value});
    if (rs.eof())
        return std::nullopt;
    Supplier s;
    s.code = rs.getInt("SuppCode");
    s.refName = rs.getString("SuppRefName").trimmed();
    s.name = rs.getString("SuppName").trimmed();
    s.creditDays = int(rs.getDouble("SuppCreditDays"));
    s.stateCode = rs.getInt("StateCode");
    s.priceOption = rs.getInt("PriceOption");
    s.priceBasedOn = rs.getInt("PriceBasedOn");
    s.vatInclusive = rs.getInt("VATCalculation") == 2;
    s.dealer = rs.getInt("SupplierType") == 2;
    s.excise = rs.getInt("ExciseType") == 1;
    s.exciseInclusive = s.excise && rs.getInt("ExiseCalculation") == 2;
    return s;
}

} // namespace

std::optional<Supplier> Supplier_ByRefName(const QString& refName) {
    return supplierWhere(QStringLiteral("SuppRefName = ?"), refName.trimmed());
}

std::optional<Supplier> Supplier_ByCode(int code) { return supplierWhere(QStringLiteral("SuppCode = ?"), code); }

int Default_VATCategory(int supplierStateCode) {
    return supplierStateCode == modGenCoding::Get_CoStateCode() ? 55 : 54;
}

bool Update_ItemPurchaseRate(int itemCode, double rate, const QString& title) {
    const double r = round2(rate);
    return quillora::masters::Update_ItemRates(itemCode, {{"PurchaseRate", r}, {"ItemUnitPrice", r}}, title);
}

bool Update_ItemSaleRates(int itemCode, double saleRate, double dealerRate, double mrp, const QString& title) {
    return quillora::masters::Update_ItemRates(
        itemCode, {{"SaleRate", round2(saleRate)}, {"DealerSaleRate", round2(dealerRate)}, {"MRPSaleRate", round2(mrp)}},
        title);
}

} // namespace modPurchase
