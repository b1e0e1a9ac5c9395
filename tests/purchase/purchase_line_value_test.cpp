// The purchase line's figures worked out by hand: value, discount, excise duties on top of the value
// and inside it, tax on rates with and without tax, sub units, free and transferred lines; and the
// tax total that leaves out what the supplier's values include.
#include "core/Public_Dec.h"
#include "purchase/modPurchase.h"
#include "sales/common/modTax.h"

#include <gtest/gtest.h>

namespace {

using modPurchase::Strip;
using modPurchase::Terms;

Strip line(const char* quantity, const char* rate) {
    Strip s;
    s.quantity = quantity;
    s.rate = rate;
    s.value = s.discountPercent = s.discountValue = s.taxPercent = s.taxValue = s.saleRate = "0.00";
    s.excisePercent = s.exciseAmount = s.cessPercent = s.cessAmount = s.shePercent = s.sheAmount = "0";
    s.assessableRate = s.assessableAmount = s.actualRate = s.arrivedRate = "0";
    return s;
}

Terms vatBill() {
    Terms t;
    t.itemWiseTax = true;
    t.taxType = 1;
    return t;
}

std::string text(const QStringList& l) { return l.join(" | ").toStdString(); }

struct Case {
    const char* what;
    Strip strip;
    Terms terms;
    // value, discount value, tax value, excise, cess, SHE, assessable amount, sale rate
    QStringList expected;
};

class PurchaseLineValue : public ::testing::Test {
protected:
    void SetUp() override {
        Public_Dec::gbooSubQty = false;
        Public_Dec::gintSubQuantity = 1;
        Public_Dec::gstrQtyFormat = QStringLiteral("0");
    }
};

TEST_F(PurchaseLineValue, TheLineIsWorkedOutAsByHand) {
    std::vector<Case> cases;
    {
        Strip s = line("10", "100");
        s.taxPercent = "5";
        cases.push_back({"VAT on the value", s, vatBill(),
                         {"1000.00", "0.00", "50.00", "0", "0", "0", "0", "100.00"}});
    }
    {
        // duties on top: 10 % of 1000 = 100, cess 2 % and SHE 1 % of the duty; the combined
        // percentage 10 + 0.2 + 0.1 works the assessable amount back to 1000
        Strip s = line("10", "100");
        s.excisePercent = "10";
        s.cessPercent = "2";
        s.shePercent = "1";
        Terms t = vatBill();
        t.itemWiseTax = false;
        t.exciseType = 1;
        cases.push_back({"excise 10, cess 2, SHE 1 on top", s, t,
                         {"1000.00", "0.00", "0.00", "100.0000", "2.0000", "1", "1000.0000", "100.00"}});
        s.excisePercent = "12";
        cases.push_back({"excise 12: cess and SHE count a tenth in the combined percentage", s, t,
                         {"1000.00", "0.00", "0.00", "120.0000", "2.4000", "1.2", "1004.8780", "100.00"}});
        // a manufacturer charging excise on top is taxed on the value and the duties
        t.itemWiseTax = true;
        t.supplierExcise = true;
        s.taxPercent = "5";
        cases.push_back({"tax on the value and the duties", s, t,
                         {"1000.00", "0.00", "56.18", "120.0000", "2.4000", "1.2", "1004.8780", "100.00"}});
    }
    {
        // duties inside the value: 1123 / 1.123 = 1000 assessable gives the duties; the assessable
        // amount is then worked back from them with the combined percentage, as on top
        Strip s = line("10", "112.30");
        s.excisePercent = "12";
        s.cessPercent = "2";
        s.shePercent = "1";
        Terms t = vatBill();
        t.itemWiseTax = false;
        t.exciseType = 1;
        t.exciseInclusive = true;
        cases.push_back({"excise inside the value", s, t,
                         {"1123.00", "0.00", "0.00", "120.0000", "2.4000", "1.2", "1004.8780", "112.30"}});
    }
    {
        // rates with tax: 118 with 18 % is 100 before tax; 3 x 118 - 3 x 100 = 54
        Strip s = line("3", "118");
        s.taxPercent = "18";
        Terms t = vatBill();
        t.rateTaxIncluded = true;
        t.rateBeforeTax = 118;
        s.discountPercent = "10";
        cases.push_back({"a rate with tax, and no discount on it", s, t,
                         {"300.00", "0.00", "54", "0", "0", "0", "0", "118.00"}});
    }
    {
        Strip s = line("4", "80");
        Terms t = vatBill();
        t.profitPercentage = 25;
        cases.push_back({"the sale rate from the profit", s, t, {"320.00", "0.00", "0.00", "0", "0", "0", "0", "100.00"}});
        s.saleRate = "90";
        cases.push_back({"a sale rate given is kept", s, t, {"320.00", "0.00", "0.00", "0", "0", "0", "0", "90"}});
    }
    {
        Strip s = line("5", "20");
        s.taxPercent = "5";
        s.discountPercent = "10";
        s.free = true;
        cases.push_back({"a free line has no value; its tax stays", s, vatBill(),
                         {"0", "10.00", "4.50", "0", "0", "0", "0", "20.00"}});
    }
    {
        Strip s = line("5", "20");
        s.taxPercent = "5";
        Terms t = vatBill();
        t.entryType = 3;
        cases.push_back({"a branch transfer has no value", s, t, {"0.00", "0.00", "0.00", "0", "0", "0", "0", "20.00"}});
    }
    {
        Strip s = line("0", "20");
        s.discountValue = "3";
        s.actualRate = "7";
        cases.push_back({"no quantity: the value is the discount taken off nothing", s, vatBill(),
                         {"-3.00", "3", "0.00", "0", "0", "0", "0", "20.00"}});
    }
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        Strip s = c.strip;
        modPurchase::Cal_ItemValue(s, c.terms);
        const QStringList got{s.value,     s.discountValue, s.taxValue,         s.exciseAmount,
                              s.cessAmount, s.sheAmount,    s.assessableAmount, s.saleRate};
        EXPECT_EQ(got, c.expected) << text(got);
    }
}

TEST_F(PurchaseLineValue, ASubUnitQuantityIsCountedInPieces) {
    Public_Dec::gbooSubQty = true;
    Public_Dec::gintSubQuantity = 12;
    Public_Dec::gstrQtyFormat = QStringLiteral("0.00");
    Terms t = vatBill();
    t.subUnit = true;
    t.subQuantity = 12;
    // 2 boxes and 6 pieces at 120 a box: 30 pieces at 10 = 300; 10 % off = 270; VAT 5 % 13.50
    Strip s = line("2.06", "120");
    s.discountPercent = "10";
    s.taxPercent = "5";
    modPurchase::Cal_ItemValue(s, t);
    EXPECT_EQ((QStringList{s.value, s.discountValue, s.taxValue}), (QStringList{"270.00", "30.00", "13.50"}));
    // with tax in the rate: 132 a box before tax is 120 after 10 %: 30 pieces hold 330 - 300 = 30 of tax
    t.rateTaxIncluded = true;
    t.rateBeforeTax = 132;
    s = line("2.06", "120");
    s.taxPercent = "10";
    modPurchase::Cal_ItemValue(s, t);
    EXPECT_EQ((QStringList{s.value, s.taxValue}), (QStringList{"300.00", "30.00"}));
    // a quantity that is no number stops the computation where it is converted strictly
    s = line("two", "120");
    s.discountPercent = "10";
    s.saleRate = "0";
    EXPECT_THROW(modPurchase::Cal_ItemValue(s, t), std::exception);
    EXPECT_EQ(s.saleRate, "120.00") << "what was worked out before the failure stays";
}

TEST_F(PurchaseLineValue, TheTaxTotalLeavesOutTheTaxesTheSuppliersValuesIncludeAndTypeFourRows) {
    quillora::ui::FlexGrid grid;
    grid.setRows(1);
    grid.setCols(11);
    // VAT 10.00, CST 2.00, excise 100.00, a type-4 charge 7.00
    for (const auto& [type, amount] : {std::pair{1, "10.00"}, {2, "2.00"}, {3, "100.00"}, {4, "7.00"}}) {
        const int r = grid.Rows();
        grid.setRows(r + 1);
        grid.setTextMatrix(r, modTax::col::Type, QString::number(type));
        grid.setTextMatrix(r, modTax::col::Amount, QLatin1String(amount));
    }
    struct Switches {
        bool exciseInclusive, vatInclusive;
        const char* tax;
    };
    for (const Switches& s : {Switches{true, true, "2.00"}, Switches{false, true, "102.00"},
                              Switches{true, false, "12.00"}, Switches{false, false, "112.00"}})
        EXPECT_EQ(modPurchase::Cal_SumTax(grid, s.exciseInclusive, s.vatInclusive), s.tax)
            << s.exciseInclusive << s.vatInclusive;
    EXPECT_EQ(modPurchase::Cal_SumCharges(grid), "0.00") << "a type-4 row is no charge of the bill";
}

} // namespace
