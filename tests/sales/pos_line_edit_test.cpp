// Counter bill lines taken back and changed, split over godowns, and drawn on the lots picked in the stock
// pickers, keyed through the window; lot and godown rows checked against figures worked out by hand (the
// shop in PosLotsShop.h, with a fourth lot of TEA: T4 1 Jun, 5 in godown 1, so that the default godown
// holds T1 4, T3 6 and T4 5 of it).
#include "PosLotsShop.h"

#include "sales/common/frmGodownItems.h"
#include "sales/common/frmItemReturnList.h"
#include "sales/common/frmSerialno.h"
#include "sales/counter/modPOS.h"

#include <QComboBox>

namespace invoicetest {

class PosLineEditTest : public PosLotsTest {
protected:
    void SetUp() override {
        PosLotsTest::SetUp();
        lot("T4", QDate(2025, 6, 1), kPosTea, 95, 1, 5);
    }
    // The cashier opens a line of the grid, types a new quantity and presses the button again.
    void change(int row, const QString& quantity) {
        p->grdItem->setRow(row);
        p->grdItem_DblClick();
        p->txtItemQuantity->setText(quantity);
        p->txtItemQuantity_LostFocus();
        p->btnItemAdd_Click();
    }
    // The item looked up, and F2 in a box of the strip with the pick list played: the rows the list shows
    // (the sub-items asked for, blank-separated), then the given rows ticked and OK.
    QStringList pick(const QString& item, QLineEdit* box, std::vector<int> tickRows, std::vector<int> subItems) {
        p->txtItemRefNo->setText(item);
        p->txtItemRefNo_LostFocus();
        QStringList shown;
        prompts.onNextDialog([&](QDialog& dialog) {
            auto& list = *static_cast<frmItemReturnList&>(dialog).lvwItems;
            for (int r = 1; r <= list.count(); ++r) {
                QStringList cells;
                for (int s : subItems)
                    cells << list.ListItems(r)->SubItems(s);
                shown << cells.join(QLatin1Char(' '));
            }
            for (int r : tickRows)
                list.ListItems(r)->setChecked(true);
            static_cast<frmItemReturnList&>(dialog).btnOk_Click();
            return int(QDialog::Accepted);
        });
        box->setFocus();
        if (box == p->txtItemQuantity)
            p->txtItemQuantity_KeyDown(Qt::Key_F2);
        else
            p->txtItemRate_KeyDown(Qt::Key_F2);
        return shown;
    }
};

// A master-price line of 12 over the three lots of the default godown, oldest first (T1 4, T3 6, T4 2),
// then changed: down to 8 it gives up T4 and 2 of T3; up to 14 it takes T3 again and 4 of T4; 16 is more
// than the default godown's 15, so it is refused and the line and its lots stay at 14.
TEST_F(PosLineEditTest, AMasterPriceLineOverThreeLotsFollowsItsChangedQuantity) {
    openPos();
    keyLine("TEA", "12");
    EXPECT_EQ(lines(), "TEA 12 x 85.00 #1");
    EXPECT_EQ(lotRows(), "T1:4@85#1 T3:6@85#1 T4:2@85#1");
    change(1, "8");
    EXPECT_EQ(lines(), "TEA 8 x 85.00 #1");
    EXPECT_EQ(lotRows(), "T1:4@85#1 T3:4@85#1");
    EXPECT_EQ(godownRows(), "T1/g1:4#1 T3/g1:4#1");
    EXPECT_EQ(p->lblItemTotalValue->text(), "680.00");
    change(1, "14");
    EXPECT_EQ(lotRows(), "T1:4@85#1 T3:6@85#1 T4:4@85#1");
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    change(1, "16");
    EXPECT_EQ(messages(), QStringList{"Stock Not Sufficient. Available Quantity : 15"});
    EXPECT_EQ(lines(), "TEA 14 x 85.00 #1");
    EXPECT_EQ(lotRows(), "T1:4@85#1 T3:6@85#1 T4:4@85#1");
    EXPECT_EQ(godownRows(), "T1/g1:4#1 T3/g1:6#1 T4/g1:4#1");
    EXPECT_EQ(p->lblItemTotalValue->text(), "1190.00");
}

// With one row per item and rate, TEA 6 (T1 4, T3 2) keyed again with 3 joins its row: the extra 3 come
// from T3, under the row's group.
TEST_F(PosLineEditTest, AJoinedLineTakesItsExtraQuantityFromTheLots) {
    gIncludeItemYN = true;
    openPos();
    keyLine("TEA", "6");
    keyLine("TEA", "3");
    EXPECT_EQ(lines(), "TEA 9 x 85.00 #1");
    EXPECT_EQ(lotRows(), "T1:4@85#1 T3:5@85#1");
    EXPECT_EQ(godownRows(), "T1/g1:4#1 T3/g1:5#1");
}

// Two lines share T1: the first takes 3 of it, the second (a free line) 1 of it and 4 of T3. Raised to
// 5, the first line finds 3 of T1 (its own) and 2 of T3 (6 less the second line's 4); the second line's
// rows stay.
TEST_F(PosLineEditTest, AChangedLineCountsWhatTheOtherLinesHold) {
    openPos();
    keyLine("TEA", "3");
    keyLine("TEA", "5", {}, true);
    EXPECT_EQ(lotRows(), "T1:3@85#1 T1:1@85#2 T3:4@85#2");
    change(1, "5");
    EXPECT_EQ(lines(), "TEA 5 x 85.00 #1 | TEA 5 x 85.00 #2");
    EXPECT_EQ(lotRows(), "T1:1@85#2 T3:4@85#2 T1:3@85#1 T3:2@85#1");
}

// SUGAR 2.06 (30 pieces: S1 20, S2 10) lowered to 1.02 (14 pieces) keeps 14 pieces of S1; its value is
// 60 x 14 / 12 = 70.00.
TEST_F(PosLineEditTest, ASubUnitLineIsChangedInSubUnits) {
    openPos();
    keyLine("SUGAR", "2.06");
    change(1, "1.02");
    EXPECT_EQ(lines(), "SUGAR 1.02 x 60.00 #1");
    EXPECT_EQ(lotRows(), "S1:1.02@60#1");
    EXPECT_EQ(p->grdItem->TextMatrix(1, line::Value), "70.00");
}

// SOAP kept in stock at its master price (a lot of 10); 2 bought earn 1 FREEBIE. Raised from 2 to 6 the
// line earns 3 FREEBIE, once: the free line is brought to 3, not given 3 more.
TEST_F(PosLineEditTest, AChangedLineGetsItsFreeItemsOnceForItsNewQuantity) {
    db().execute("UPDATE ITEM SET StockRequired = 1, MasterPriceYN = 1 WHERE ItemCode = ?", {kSoap});
    lot("P1", QDate(2025, 4, 1), kSoap, 20, 1, 10);
    openPos();
    keyLine("SOAP", "2");
    EXPECT_EQ(lines(), "SOAP 2 x 20.00 #1 | FREEBIE 1 x  #");
    change(1, "6");
    EXPECT_EQ(lines(), "SOAP 6 x 20.00 #1 | FREEBIE 3 x  #");
    EXPECT_EQ(lotRows(), "P1:6@20#1");
}

// TEA 12 is more than the default godown's 10: the operator splits it as 8 from godown 1 and 4 from
// godown 2. Godown 1 gives T1 4 and T3 4, godown 2 T2 4. Lowered to 10, the line gives up 2 from its
// last godown.
TEST_F(PosLineEditTest, ALineTheDefaultGodownCannotCoverIsSplitOverGodowns) {
    db().execute("DELETE FROM PURCHASEITEMSGODOWN WHERE PurchaseNo = 'T4'");
    openPos();
    prompts.onNextDialog([](QDialog& dialog) {
        auto& grid = *static_cast<frmGodownItems&>(dialog).grdItem;
        grid.setRows(3);
        for (int r : {1, 2}) {
            grid.setTextMatrix(r, 1, QString::number(r));
            grid.setTextMatrix(r, 5, r == 1 ? QStringLiteral("8") : QStringLiteral("4"));
        }
        return int(QDialog::Accepted);
    });
    keyLine("TEA", "12");
    EXPECT_EQ(lines(), "TEA 12 x 85.00 #1");
    EXPECT_EQ(lotRows(), "T1:4@85#1 T3:4@85#1 T2:4@85#1");
    EXPECT_EQ(godownRows(), "T1/g1:4#1 T3/g1:4#1 T2/g2:4#1");
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    change(1, "10");
    EXPECT_EQ(godownRows(), "T1/g1:4#1 T3/g1:4#1 T2/g2:2#1");
}

// F2 in the quantity box lists the lots of the default godown with what the bill holds of each (the sum
// of its rows: T1 3 + 1 of the free line) and what is left; the ticked lot alone feeds the line, which
// joins the TEA row.
TEST_F(PosLineEditTest, ThePurchaseLotPickerOffersWhatIsLeftAndTheLineTakesTheTickedLot) {
    openPos();
    keyLine("TEA", "3");
    keyLine("TEA", "5", {}, true);
    // PurchaseNo, Stock, Entry Qty, Balance Qty
    const auto shown = pick("TEA", p->txtItemQuantity, {3}, {1, 10, 12, 13});
    EXPECT_EQ(shown, (QStringList{"T1 4 4 0", "T3 6 4 2", "T4 5 0 5"}));
    EXPECT_EQ(p->txtItemQuantity->text(), "5");
    p->txtItemQuantity->setText("3");
    p->btnItemAdd_Click();
    EXPECT_EQ(lotRows(), "T1:3@85#1 T1:1@85#2 T3:4@85#2 T4:3@85#1");
}

// Lots picked for one item are that item's only: the next item looked up draws on its own lots.
TEST_F(PosLineEditTest, PickedLotsGoWithTheItemTheyWerePickedFor) {
    openPos();
    pick("TEA", p->txtItemQuantity, {2}, {1});
    keyLine("COFFEE", "2");
    EXPECT_EQ(lines(), "COFFEE 2 x 100.00 #1");
    EXPECT_EQ(lotRows(), "C1:2@100#1");
}

// On a bill reopened for change, what its own rows took of a lot is the bill's again: T1's saved 3 (the
// database counts them sold, leaving 1) come back, and the 1 keyed since joins the line from T1.
TEST_F(PosLineEditTest, OnAReopenedBillTheBalanceCountsTheBillsOwnRows) {
    db().execute("INSERT INTO SALESITEMSGODOWN (SalesNo, ItemCode, GodownCode, ItemQuantity, FinYearCode, BranchCode,"
                 " ItemRate, PurchaseNo, PurchasePrice, PurchaseFinYearCode, PurchaseItemType, ItemType, BatchNo,"
                 " ItemStockEffect, DraftModeSave) VALUES ('B1', ?, 1, 3, 1, 1, 85, 'T1', 50, 1, 1, 1, '', 1, 0)",
                 {kPosTea});
    openPos();
    keyLine("TEA", "3");
    EXPECT_EQ(lotRows(), "T1:1@85#1 T3:2@85#1");
    // The line as the saved bill held it: 3 of T1.
    p->Tag = QStringLiteral("1");
    p->lvwDupItem->ListItems(1)->setSubItems(4, QStringLiteral("3"));
    p->lvwDupItem->ListItems(1)->setSubItems(7, QStringLiteral("3"));
    p->lvwDupItem->removeListItem(2);
    keyLine("TEA", "1");
    EXPECT_EQ(lotRows(), "T1:4@85#1");
    const auto shown = pick("TEA", p->txtItemQuantity, {}, {1, 10, 12, 13});
    EXPECT_EQ(shown, (QStringList{"T1 1 4 0", "T3 6 0 6", "T4 5 0 5"}));
}

// A saved bill reopened: its line holds 3 of T1, which the database counts sold (leaving 1). Lowered to
// 2, the line keeps 2 of T1 and the saved 3 count as stock again, so 2 more keyed still find T1's 2.
TEST_F(PosLineEditTest, ALineOfAReopenedBillGivesBackWhatTheSavedBillHeld) {
    openPos();
    keyLine("TEA", "3");
    db().execute("INSERT INTO SALESITEMSGODOWN (SalesNo, ItemCode, GodownCode, ItemQuantity, FinYearCode, BranchCode,"
                 " ItemRate, PurchaseNo, PurchasePrice, PurchaseFinYearCode, PurchaseItemType, ItemType, BatchNo,"
                 " ItemStockEffect, DraftModeSave) VALUES ('B1', ?, 1, 3, 1, 1, 85, 'T1', 50, 1, 1, 1, '', 1, 0)",
                 {kPosTea});
    p->Tag = QStringLiteral("1");
    p->lvwDupItem->ListItems(1)->setSubItems(7, QStringLiteral("3"));
    p->grdItem->setTextMatrix(1, line::RestoredQty, QStringLiteral("3"));
    change(1, "2");
    EXPECT_EQ(lotRows(), "T1:2@85#1");
    ASSERT_EQ(p->lvwRemovedDupItem->count(), 1);
    EXPECT_EQ(p->lvwRemovedDupItem->ListItems(1)->SubItems(7), "3");
    keyLine("TEA", "2");
    EXPECT_EQ(lotRows(), "T1:4@85#1");
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}

// F2 in the rate box lists COFFEE's stock per price (C1 3 at 100, C2 5 at 120); the ticked price is the
// line's rate and quantity, and its lot the line's.
TEST_F(PosLineEditTest, TheRateWiseStockPickerGivesTheLineItsPriceAndLots) {
    openPos();
    // Qty, Sale Rate
    const auto shown = pick("COFFEE", p->txtItemRate, {2}, {4, 5});
    EXPECT_EQ(shown, (QStringList{"3 100", "5 120"}));
    EXPECT_EQ(p->txtItemRate->text(), "120.00");
    EXPECT_EQ(p->txtItemQuantity->text(), "5");
    EXPECT_EQ(p->lblRateWise->text(), "RATEWISE");
    p->btnItemAdd_Click();
    EXPECT_EQ(lines(), "COFFEE 5 x 120.00 #1");
    EXPECT_EQ(lotRows(), "C2:5@120#1");
}

// The look-ups: the customer's price and discount lists (a negative code is none), a supplier's stock of
// an item in the default godown, and an item whose tax code has no row is still found, without tax.
TEST_F(PosLineEditTest, TheLineLookUps) {
    db().execute("UPDATE CUSTOMER SET PriceListCode = 7, DiscountCode = -1 WHERE CustCode = ?", {kNoTax});
    db().execute("UPDATE ITEM SET VATTaxCode = 99 WHERE ItemCode = ?", {kPosCoffee});
    openPos();
    p->txtCustRefName->setText("NT");
    p->txtCustRefName_LostFocus();
    EXPECT_EQ(p->mlngPriceListCode, 7);
    EXPECT_EQ(p->mlngDiscountListCode, 0);
    EXPECT_EQ(p->Get_SupplierStockGodown(1, kPosLotSupplier, kPosTea), 15);
    EXPECT_EQ(p->Get_SupplierStockGodown(1, kPosLotSupplier + 1, kPosTea), 0);
    const auto coffee = modPOS::Read_Item(kPosCoffee);
    ASSERT_TRUE(coffee.has_value());
    EXPECT_EQ(coffee->name, "COFFEE");
    EXPECT_EQ(coffee->vatPercent, 0);
}

// PHONE 212, a serial item at its master price 900: P1 1 Apr, 1 in godown 1 (serial A1); P2 2 Apr, 2 in
// godown 1 (serials B1, B2).
class PosSerialLineTest : public PosLineEditTest {
protected:
    static constexpr int kPhone = 212;
    void SetUp() override {
        PosLineEditTest::SetUp();
        db().execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode, SubQuantity, FormatDigits, SaleRate,"
                     " DealerSaleRate, MRPSaleRate, PurchaseRate, VATTaxCode, StockRequired, MasterPriceYN,"
                     " ItemBatchSerial) VALUES (?, 'PHONE', 'PHONE', 1, 1, 0, 900, 900, 900, 50, 21, 1, 1, 2)",
                     {kPhone});
        phoneLot("P1", QDate(2025, 4, 1), {"A1"});
        phoneLot("P2", QDate(2025, 4, 2), {"B1", "B2"});
    }
    void phoneLot(const char* no, QDate date, std::initializer_list<const char*> serialNos) {
        lot(no, date, kPhone, 900, 1, double(serialNos.size()));
        for (const char* serial : serialNos)
            db().execute("INSERT INTO PURCHASEITEMSDETAILS (PurchaseNo, ItemCode, SerialNumber, GodownCode,"
                         " PurchaseRate, BranchCode, FinYearCode) VALUES (?, ?, ?, 1, 50, 1, 1)",
                         {no, kPhone, serial});
    }
    // The next serial dialog, which lists the default godown's serials: the cashier marks or unmarks the
    // given serials and confirms.
    void serialDialog(std::vector<const char*> toggled) {
        prompts.onNextDialog([toggled](QDialog& dialog) {
            auto& d = static_cast<frmSerialno&>(dialog);
            for (const char* serial : toggled)
                for (int r = 1; r < d.grdSlNo->Rows(); ++r)
                    if (d.grdSlNo->TextMatrix(r, frmSerialno::ColSerial) == serial) {
                        d.grdSlNo->setRow(r);
                        d.grdSlNo_DblClick();
                    }
            d.cmdOK_Click();
            return dialog.result();
        });
    }
    // Serial rows as "serial#line tag".
    QString serialRows() const {
        QStringList out;
        for (int r = 1; r <= p->lvwItemDetails->count(); ++r)
            out << p->lvwItemDetails->ListItems(r)->SubItems(3) + "#" + p->lvwItemDetails->ListItems(r)->Tag();
        return out.join(' ');
    }
};

// The cashier keys 2 and takes A1 and B2: each serial is one unit of its own lot, whatever lot the
// oldest-first order would have taken. Lowered to 1 with B2 given back, the line keeps A1 and its lot.
// Keyed again with B2, the item gets a line of its own: a serial item's lines are not joined.
TEST_F(PosSerialLineTest, ASerialLineDrawsOnTheLotsOfItsSerials) {
    openPos();
    serialDialog({"A1", "B2"});
    keyLine("PHONE", "2");
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
    EXPECT_EQ(lines(), "PHONE 2 x 900.00 #1");
    EXPECT_EQ(lotRows(), "P1:1@900#1 P2:1@900#1");
    EXPECT_EQ(godownRows(), "P1/g1:1#1 P2/g1:1#1");
    EXPECT_EQ(serialRows(), "A1#1 B2#1");
    serialDialog({"B2"});
    change(1, "1");
    EXPECT_EQ(lines(), "PHONE 1 x 900.00 #1");
    EXPECT_EQ(lotRows(), "P1:1@900#1");
    EXPECT_EQ(serialRows(), "A1#1");
    serialDialog({"B2"});
    keyLine("PHONE", "1");
    EXPECT_EQ(lines(), "PHONE 1 x 900.00 #1 | PHONE 1 x 900.00 #2");
    EXPECT_EQ(serialRows(), "A1#1 B2#2");
}

} // namespace invoicetest
