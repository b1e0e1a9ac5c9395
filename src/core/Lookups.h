#pragma once
// The generic master look-up: a code (or the text of a reference) turned into the row of a
// master table, whose first three columns are its code, its name and its reference or ID.
#include <QString>

namespace Public_Dec {

// Finds the row of `table` whose `field` equals `code`, or, when `code` is 0, equals
// `codeText` (unchanged). `condition` is fixed text of the program appended as it stands
// (it brings its own leading blank and conjunction). On a row found, fills glngSearchCode,
// gstrSearchName and gstrSearchID (empty for NULL) and returns true; otherwise leaves them as
// they were. Table and field names are names of the program, never typed text. A failure is
// logged and gives false.
bool GetData(const QString& table, const QString& field, int code, const QString& codeText = {},
             const QString& condition = {});

} // namespace Public_Dec

namespace Public_Dec {

// ---- Item look-ups (false or 0 for an item that does not exist) ----
bool IsSerialNoRequired(int itemCode);
bool IsBatchNoRequired(int itemCode);
bool IsExpiryDateRequired(int itemCode);
bool IsStockRequired(int itemCode);
short Get_FormatDigits(int itemCode);
// Whether the item has a sub unit; also makes it the current item: gintSubQuantity,
// gintFormatDigits, gstrQtyFormat and gbooSubQty.
bool Is_SubQty(int itemCode);

// ---- Tax and party look-ups (0 or false for a code that does not exist) ----
double Get_TaxPercentage(int taxCode);
// The rate net of tax: with the excise flag the excise duty and a tenth of the cess and SHE
// percentages are taxed too.
double Get_TaxRate(double rate, double taxPercentage, double excisePercentage, double cessPercentage,
                   double shePercentage, bool excise);
bool IsRateTax(int itemCode, bool flag);
short Get_SupplierTax(int suppCode);
bool Get_SupplierRateTaxIncluded(int suppCode);
short Get_CustomerTax(int custCode);

// The font of regional-language printing of the company's state; "Verdana" when it has none.
QString Get_RegionalFontName();
// The next godown code (highest + 1, 1 for none), also kept in glngNewCode.
int Godown_Add();

} // namespace Public_Dec

namespace quillora {

// While one lives, the item look-ups above (Is_SubQty and the Is...Required flags) read each item's
// row of the item master once: the handling of one keyed line, which asks them at many steps, reads
// its item once. Scopes nest; the rows are forgotten when the outermost one ends.
class ItemFactsOnce {
public:
    ItemFactsOnce();
    ~ItemFactsOnce();
    ItemFactsOnce(const ItemFactsOnce&) = delete;
    ItemFactsOnce& operator=(const ItemFactsOnce&) = delete;
};

} // namespace quillora

namespace modGenCoding {
int Get_CoStateCode();
int Get_SupStateCode(int suppCode);
int Get_CustStateCode(int custCode);
} // namespace modGenCoding
