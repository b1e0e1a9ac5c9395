// Counter bill lines keyed through the window with the price look-up on, spread over purchase lots of
// the default godown by the shared allocation engine; lot rows checked against figures worked out by
// hand (the shop in PosLotsShop.h).
#include "PosLotsShop.h"

namespace invoicetest {

// A scanned master-price line of 6 takes the older lot T1 (4) and 2 of T3 in the default godown; the
// item keyed again with 3 joins the row, finds T1 taken and draws on T3 alone, under the row's group.
TEST_F(PosLotsTest, AScannedLineSpreadsOverLotsAndTheNextLineFindsThemTaken) {
    openPos();
    keyLine("TEA", "6");
    EXPECT_EQ(lines(), "TEA 6 x 85.00 #1");
    EXPECT_EQ(lotRows(), "T1:4@85#1 T3:2@85#1");
    EXPECT_EQ(godownRows(), "T1/g1:4#1 T3/g1:2#1");
    keyLine("TEA", "3");
    EXPECT_EQ(lines(), "TEA 9 x 85.00 #1");
    EXPECT_EQ(lotRows(), "T1:4@85#1 T3:5@85#1");
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}

// The default godown holds 10 of TEA (the other 5 lie in godown 2, so the stock shown lets the line
// through): the operator declines to split the line over godowns, what the default godown's lots cannot
// cover is told, and the row the line joins holds what its lot rows hold; with nothing left there
// nothing is added.
TEST_F(PosLotsTest, AShortfallIsToldAndTheLineHoldsWhatItsLotsHold) {
    openPos();
    keyLine("TEA", "9");
    const auto declined = [](QDialog&) { return int(QDialog::Rejected); };
    prompts.onNextDialog(declined);
    keyLine("TEA", "5");
    EXPECT_EQ(messages(), QStringList{"Stock Not Sufficient. Available Quantity : 1"});
    EXPECT_EQ(lines(), "TEA 10 x 85.00 #1");
    EXPECT_EQ(lotRows(), "T1:4@85#1 T3:6@85#1");
    prompts.messages.clear();
    prompts.onNextDialog(declined);
    keyLine("TEA", "2");
    EXPECT_EQ(messages(), QStringList{"Stock Not Sufficient. Available Quantity : 0"});
    EXPECT_EQ(lines(), "TEA 10 x 85.00 #1");
    EXPECT_EQ(p->lvwDupItem->count(), 2);
}

// An item priced by lot, its rate not picked from the list, becomes one line per lot price: 3 of C1
// at 100 and 2 of C2 at 120.
TEST_F(PosLotsTest, ALinePricedByLotBecomesOneLinePerLotPrice) {
    openPos();
    keyLine("COFFEE", "5");
    EXPECT_EQ(lines(), "COFFEE 3 x 100.00 #1 | COFFEE 2 x 120.00 #2");
    EXPECT_EQ(lotRows(), "C1:3@100#1 C2:2@120#2");
    EXPECT_EQ(p->lblItemTotalValue->text(), "540.00");
}

// 2 boxes 6 pieces of SUGAR (30 pieces) take the 20 pieces of S1 (1 box 8) and 10 of S2; each lot row
// carries its own share in box.piece notation, never the whole keyed quantity. Keyed again with 1.08 (20
// pieces) the item joins its row: 50 pieces make 4.02 (not 3.14), worth 60 x 50 / 12 = 250.00, and the
// 20 come from S2, whose row grows to 30 pieces (2.06).
TEST_F(PosLotsTest, ASubUnitLineIsSharedOverLotsInSubUnits) {
    openPos();
    keyLine("SUGAR", "2.06");
    EXPECT_EQ(lines(), "SUGAR 2.06 x 60.00 #1");
    EXPECT_EQ(lotRows(), "S1:1.08@60#1 S2:0.10@60#1");
    keyLine("SUGAR", "1.08");
    EXPECT_EQ(lines(), "SUGAR 4.02 x 60.00 #1");
    EXPECT_EQ(lotRows(), "S1:1.08@60#1 S2:2.06@60#1");
    EXPECT_EQ(p->grdItem->TextMatrix(1, line::Value), "250.00");
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}

} // namespace invoicetest
