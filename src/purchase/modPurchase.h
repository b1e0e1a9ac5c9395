#pragma once
// The purchase window's computations and look-ups, without widgets: the value, discount, tax and
// excise of the line in the entry strip, the tax total of the bill, and the statements that fill the
// strip and the header from the item, the supplier and earlier purchases.
//
// Figures live as text in the strip's boxes: read with the plain numeric conversion, written back
// "0.00", "0.0000" or as plain number text. The line computation works on a copy of those texts and
// recomputes every figure from them on each run, in the order the boxes are read and written.
#include "platform/ui/FlexGrid.h"

#include <QDate>
#include <QString>
#include <optional>

namespace modPurchase {

// The boxes of the entry strip that the line computation reads and writes.
struct Strip {
    QString quantity, rate, value, discountPercent, discountValue, taxPercent, taxValue, saleRate;
    QString excisePercent, exciseAmount, cessPercent, cessAmount, shePercent, sheAmount;
    QString assessableRate, assessableAmount, actualRate, arrivedRate;
    bool free = false; // the line's item type is "Free"
};

// The bill and supplier terms the line is computed under.
struct Terms {
    bool itemWiseTax = false;
    int taxType = 0;    // position of the tax type: 0 "[None]", 1 VAT, 2 CST, 3 "100% EOU", 4 "Import"
    int exciseType = 0; // 0 "[None]", 1 "Excise Duty"
    int entryType = 0;  // position of the entry type; 3 is "Branch Transfer"
    bool rateTaxIncluded = false, supplierExcise = false, exciseInclusive = false, dealer = false;
    double rateBeforeTax = 0, profitPercentage = 0;
    double excisePercentage = 0, cessPercentage = 0, shePercentage = 0; // the defaults of the tax master
    bool assessableKeyed = false;
    bool subUnit = false;
    short subQuantity = 1;

    bool taxApplies() const { return itemWiseTax && taxType != 0 && taxType != 3; }
    bool exciseApplies() const { return taxType != 0 && taxType != 3 && exciseType == 1; }
};

// The line's actual and arrived rate, sale rate, value, discount, duties, assessable amount and tax.
// A quantity that is no number where it is converted strictly throws; what was written before stays.
void Cal_ItemValue(Strip& s, const Terms& t);
// Excise duty ("EXISE"), cess ("CESS") or SHE cess ("SHE") charged on top of the value; every call
// writes all three amounts.
double Get_ExiseCessSHE_Amount(Strip& s, const QString& kind);
// The same duties inside the value: the assessable amount and rate are worked out first.
double Get_ExiseCessSHE_Amount_InClusive(Strip& s, const QString& kind);
// Excise duty % + cess % / 10 + SHE % / 10, from the strip's percentages.
double Get_InclusiveExcise_TaxPercentage(const Strip& s);
// The assessable amount and rate worked back from the duty amounts.
double Get_AssesableAmount(Strip& s, int exciseType);
// The duties from a keyed assessable rate.
void Get_AssessableAmount_To_ExciseDutyAmount(Strip& s);

// The charges total of the bill's tax grid: its charge rows (type 5). Rows of type 4 are in neither the
// charges nor the tax, as the bill's voucher posts neither.
QString Cal_SumCharges(const quillora::ui::FlexGrid& grdTax);
// The tax total of the bill's tax grid: VAT (type 1), CST (2) and excise (3) rows, less the taxes
// that the supplier's values already include.
QString Cal_SumTax(const quillora::ui::FlexGrid& grdTax, bool exciseInclusive, bool vatInclusive);

// Plain number text: the value's shortest decimal form, at most 15 significant digits.
QString Plain(double value);

// ---- look-ups ----

// The item as the purchase strip takes it, with the supplier's price-list rate and discount-list
// percentage when it has them.
struct ItemDefaults {
    QString refNo, name, uomName;
    int uomCode = 0, vatTaxCode = 0, cstTaxCode = 0, batchSerial = 0;
    double purchaseRate = 0, saleRate = 0, dealerSaleRate = 0, mrpSaleRate = 0, profitPercentage = 0;
    double subQuantity = 0, discountPercentage = 0;
    short formatDigits = 0;
    bool expiry = false, discountAvailable = false;
    std::optional<double> priceListRate, discountListPercentage;
};
// Empty when there is no such item, or its unit is missing.
std::optional<ItemDefaults> Item_Defaults(int itemCode, int supplierCode);

// The supplier's latest purchase line of the item (by bill date, of any branch or year).
struct LastPurchase {
    double rate = 0, rateBeforeTax = 0, dealerPrice = 0, mrp = 0, discountPercent = 0;
};
std::optional<LastPurchase> Last_Purchase(int supplierCode, int itemCode);

// The manufacturer's excise details of an earlier purchase of the item from the supplier.
struct Manufacturer {
    QString name, address, registerNumber, eccNumber, range, rangeAddress, division, collectRate, invoiceNo;
    QDate invoiceDate;
};
std::optional<Manufacturer> Manufacturer_Of(int supplierCode, int itemCode);

// The item's maximum stock; 0 when it has none or is not stock-tracked.
double Maximum_Stock(int itemCode);

// What the purchase takes from the supplier master.
struct Supplier {
    int code = 0;
    QString refName, name;
    int creditDays = 0, stateCode = 0;
    int priceOption = 0, priceBasedOn = 0;
    bool vatInclusive = false, dealer = false, excise = false, exciseInclusive = false;
};
// By reference name (as the database compares text) or by code.
std::optional<Supplier> Supplier_ByRefName(const QString& refName);
std::optional<Supplier> Supplier_ByCode(int code);

// The VAT category of a purchase from a supplier of that state: 55 within the company's state, 54
// from another.
int Default_VATCategory(int supplierStateCode);

// Writes the purchase and sale rates of the strip back to the item master: the purchase rate
// (PurchaseRate and ItemUnitPrice) or the sale rates (SaleRate, DealerSaleRate, MRPSaleRate). Needs
// the item master's update right; one transaction, logged. False when refused or failed.
bool Update_ItemPurchaseRate(int itemCode, double rate, const QString& title);
bool Update_ItemSaleRates(int itemCode, double saleRate, double dealerRate, double mrp, const QString& title);

} // namespace modPurchase
