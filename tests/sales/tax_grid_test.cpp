// The bill tax grid and deductions grid: rows from the tax master, line taxes in and out, charges,
// deductions and their totals, and the line value of the entry strip.
#include "support/TestDb.h"

#include "core/Public_Dec.h"
#include "sales/common/modSales.h"
#include "sales/common/modTax.h"

using namespace Public_Dec;
using modTax::col::Amount;

namespace {

class TaxGrid : public quillora::test::DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        db().execute("DELETE FROM TAXMASTER"); // only the taxes below
        grdTax.setObjectName("grdTax");
        grdDeductions.setObjectName("grdDeductions");
        //   code, id, name, type, %, formula, applicable, roundoff, active, sort
        tax(1, "ED", "EXCISE DUTY", 3, 8, "", 4, 0, 1, 1);
        tax(7, "VAT5", "VAT 5%", 1, 5, "", 1, 0, 1, 2);
        tax(8, "VAT4R", "VAT 4% ROUNDED", 1, 4, "", 4, 1, 1, 3);
        tax(9, "SVC", "SERVICE", 4, 10, "", 1, 0, 1, 4);
        tax(10, "FRT", "FREIGHT", 5, 2.5, "", 4, 1, 1, 5);
        tax(11, "PACK", "PACKING", 5, 0, "", 1, 0, 1, 6);
        tax(12, "PUR", "PURCHASE ONLY", 1, 5, "", 2, 0, 1, 7);
        tax(13, "OLD", "INACTIVE", 1, 5, "", 4, 0, 0, 8);
        tax(20, "CD", "CASH DISCOUNT", 6, 2, "0", 1, 0, 1, 1);
        tax(21, "SD", "SPECIAL", 6, 3, "X+1", 1, 0, 1, 2);
        modTax::Tax_Grid_Align(grdTax, grdDeductions);
        modTax::Load_Default_ChargesPercentage(grdTax, grdDeductions, 1);
    }
    void tax(int code, const char* id, const char* name, int type, double percent, const char* formula, int applicable,
             int roundOff, int active, int sort) {
        db().execute("INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, TaxType, TaxPercentage, TaxFormula,"
                     " ApplicableTo, RoundOff, IsActive, SortOrder) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {code, id, name, type, percent, formula, applicable, roundOff, active, sort});
    }
    int rowOf(int code) {
        for (int r = 1; r < grdTax.Rows(); ++r)
            if (grdTax.TextMatrix(r, modTax::col::Code).toInt() == code)
                return r;
        return 0;
    }
    QString amount(int code) { return grdTax.TextMatrix(rowOf(code), Amount); }

    quillora::ui::FlexGrid grdTax, grdDeductions;
};

TEST_F(TaxGrid, RowsOfTheDocumentKindInSortOrder) {
    ASSERT_EQ(grdTax.Rows(), 7);
    EXPECT_EQ(grdTax.TextMatrix(1, 3), "EXCISE DUTY");
    EXPECT_EQ(grdTax.TextMatrix(6, 0), "6");
    EXPECT_EQ(rowOf(12), 0);
    EXPECT_EQ(rowOf(13), 0);
    EXPECT_EQ(grdDeductions.Rows(), 3);
    modTax::Load_Default_ChargesPercentage(grdTax, grdDeductions, 4);
    EXPECT_EQ(grdTax.Rows(), 5) << "excise, rounded VAT, freight and the purchase tax";
}

TEST_F(TaxGrid, LineTaxesGoInAndComeOutWithoutBeingHidden) {
    double value = 12.5, excise = 3, cess = 0, she = 0;
    modTax::AddTax(7, value, excise, cess, she, grdTax);
    EXPECT_EQ(amount(7), "12.50");
    EXPECT_EQ(amount(1), "3.00") << "excise rows take the line's excise whatever its tax code";
    double rounded = 2.5, none = 0;
    modTax::AddTax(8, rounded, none, none, none, grdTax);
    EXPECT_EQ(rounded, 2) << "half to the even neighbour, handed back";
    EXPECT_EQ(amount(8), "2.00");
    double unknown = 4;
    modTax::AddTax(99, unknown, none, none, none, grdTax);
    EXPECT_EQ(amount(7), "12.50");

    // Removing more than the row holds shows the shortfall rather than hiding it as 0.
    double bigger = 20, noExcise = 0;
    modTax::RemoveTax(7, bigger, noExcise, none, none, grdTax);
    EXPECT_EQ(amount(7), "-7.50");
    modTax::EditTax(8, 7, 10, -7.5, 0, 0, 0, 0, 0, 0, grdTax);
    EXPECT_EQ(amount(7), "0.00");
    EXPECT_EQ(amount(8), "12.00");

    gintCallingScreen = 1;
    EXPECT_EQ(modTax::Cal_SumTax(grdTax), "12.00");
    gintCallingScreen = 2;
    EXPECT_EQ(modTax::Cal_SumTax(grdTax), "15.00");
}

TEST_F(TaxGrid, ChargesServiceAndDeductionsAreAllInTheTotals) {
    gItemWiseTaxYN = true;
    modTax::Cal_Charges(100, grdTax);
    EXPECT_EQ(amount(10), "2.00") << "2.5 rounded to even";
    EXPECT_EQ(amount(9), "10.00");
    EXPECT_EQ(amount(7), "0.00") << "VAT comes from the lines";
    EXPECT_EQ(modTax::Cal_SumCharges(grdTax), "12.00") << "the service row is in the bill like every posted row";
    modTax::Cal_Charges(1000, grdTax);
    EXPECT_EQ(amount(10), "25.00");

    modTax::Cal_Deduction(1000, grdDeductions);
    EXPECT_EQ(grdDeductions.TextMatrix(1, Amount), "20.00");
    EXPECT_EQ(grdDeductions.TextMatrix(2, Amount), "0") << "a row with a formula is not computed";
    EXPECT_EQ(modTax::Cal_SumDeductions(grdDeductions), "20.00");

    gItemWiseTaxYN = false;
    modTax::Cal_Charges(100, grdTax);
    EXPECT_EQ(amount(7), "5.00");
    EXPECT_EQ(amount(8), "4.00");
}

TEST_F(TaxGrid, TheCellEditorWritesOnlyChargeRows) {
    QLineEdit txtGrid;
    grdTax.setRow(rowOf(10));
    grdTax.setCol(modTax::col::Percent);
    modTax::Grd_Click(grdTax, txtGrid);
    EXPECT_FALSE(txtGrid.isHidden());
    EXPECT_EQ(txtGrid.text(), "2.5");
    txtGrid.setText(" 3.5 ");
    modTax::Replace_GrdTxt(txtGrid, grdTax);
    EXPECT_EQ(grdTax.TextMatrix(rowOf(10), modTax::col::Percent), "3.5");
    grdTax.setCol(modTax::col::Text);
    txtGrid.setText("AS AGREED");
    modTax::Replace_GrdTxt(txtGrid, grdTax);
    EXPECT_EQ(amount(10), "0");

    grdTax.setRow(rowOf(7));
    grdTax.setCol(modTax::col::Percent);
    txtGrid.setText("99");
    modTax::Replace_GrdTxt(txtGrid, grdTax);
    EXPECT_EQ(txtGrid.text(), "5");

    grdTax.setRow(grdTax.Rows() - 1);
    grdTax.setCol(modTax::col::Amount);
    modTax::Grd_KeyDownTax(Qt::Key_Down, txtGrid, grdTax);
    EXPECT_EQ(grdTax.Row(), 1);
    modTax::Grd_KeyDownTax(Qt::Key_Return, txtGrid, grdTax);
    EXPECT_EQ(grdTax.Col(), modTax::col::Text);
    grdTax.setCol(modTax::col::Name);
    modTax::Grd_Click(grdTax, txtGrid);
    EXPECT_TRUE(txtGrid.isHidden());
}

TEST_F(TaxGrid, PartyRatesIncludingTax) {
    db().execute("INSERT INTO CUSTOMER (CustCode, CustName, CustRefName, RateTaxIncluded) VALUES (4000001, 'A', 'A', 1)");
    EXPECT_TRUE(modTax::PartyIncludedTax(4000001, "CUSTOMER"));
    EXPECT_FALSE(modTax::PartyIncludedTax(4000002, "CUSTOMER"));
    EXPECT_FALSE(modTax::PartyIncludedTax(4000001, "customer"));
}

TEST_F(TaxGrid, TheLineValueOfTheEntryStrip) {
    gItemWiseTaxYN = true;
    gbooSubQty = false;
    gintSubQuantity = 1;
    const struct {
        int roundOff;
        const char* tax;
    } cases[] = {{0, "1.69"}, {1, "2.00"}, {2, "1.70"}};
    for (const auto& c : cases) {
        const QByteArray id = "T" + QByteArray::number(c.roundOff);
        tax(30 + c.roundOff, id.constData(), id.constData(), 1, 5, "", 4, c.roundOff, 1, 9);
        modSales::EntryStrip e{"3", "12.5", "", "10", "", "5", ""};
        modSales::Cal_ItemValue(e, false, 0, 30 + c.roundOff);
        EXPECT_EQ(e.discountValue, "3.75");
        EXPECT_EQ(e.value, "33.75");
        EXPECT_EQ(e.taxValue, c.tax) << c.roundOff;
    }
    modSales::EntryStrip inclusive{"2", "100", "", "0", "", "5", ""};
    modSales::Cal_ItemValue(inclusive, true, 105, 77); // a tax code without a row rounds as rule 0
    EXPECT_EQ(inclusive.discountValue, "0");
    EXPECT_EQ(inclusive.value, "200.00");
    EXPECT_EQ(inclusive.taxValue, "10.00");
}

} // namespace
