// An item keyed again on a counter bill joins the row of the same item, rate, batch and line type: its
// quantity adds to the row's (in sub units where the item has them: pos_lots_test.cpp), lots are taken
// for the extra quantity under the row's group, and free items are worked out once for the joined
// quantity. Lines of another rate or line type keep rows of their own. The shop is PosLotsShop.h's, with
// the include-item setting off.
#include "PosLotsShop.h"

#include <QApplication>
#include <QKeyEvent>

namespace invoicetest {

class PosRepeatLineTest : public PosLotsTest {
protected:
    // A scanner types the code and Enter; with the automatic quantity the line of 1 is added at once.
    void scan(const QString& code) {
        p->txtItemRefNo->setFocus();
        p->txtItemRefNo->setText(code);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(p->txtItemRefNo, &enter);
        QCoreApplication::processEvents();
    }
    QString itemTypes() const {
        QStringList out;
        for (int r = 1; r < p->grdItem->Rows(); ++r)
            out << p->grdItem->TextMatrix(r, line::ItemType);
        return out.join(QLatin1Char(' '));
    }
};

// TEA scanned twice is one row of 2 from T1; keyed again with 4 it takes the rest of T1 (2) and 2 of T3,
// all under the row's group: 6 x 85 = 510.00. Items kept without stock join the same way: OIL 2 and 1
// make 3, SOAP 1 and 1 make 2 and earn their one FREEBIE once.
TEST_F(PosRepeatLineTest, AnItemScannedAgainJoinsItsRowAndTakesLotsForTheExtra) {
    db().execute("UPDATE CONTROLS SET AutoQuantityYN = 1");
    openPos();
    p->show();
    QApplication::setActiveWindow(p);
    QCoreApplication::processEvents();
    scan("TEA");
    scan("TEA");
    EXPECT_EQ(lines(), "TEA 2 x 85.00 #1");
    EXPECT_EQ(lotRows(), "T1:2@85#1");
    EXPECT_EQ(godownRows(), "T1/g1:2#1");
    db().execute("UPDATE CONTROLS SET AutoQuantityYN = 0");
    p->mAutoQuantityYN = false;
    keyLine("TEA", "4");
    EXPECT_EQ(lines(), "TEA 6 x 85.00 #1");
    EXPECT_EQ(lotRows(), "T1:4@85#1 T3:2@85#1");
    EXPECT_EQ(godownRows(), "T1/g1:4#1 T3/g1:2#1");
    EXPECT_EQ(p->lblItemTotalValue->text(), "510.00");

    p->btnNew_Click();
    // Without lots the price look-up finds no rate: the cashier types it.
    keyLine("OIL", "2", "40");
    keyLine("OIL", "1", "40");
    keyLine("SOAP", "1", "20");
    keyLine("SOAP", "1", "20");
    EXPECT_EQ(lines().toStdString(), "OIL 3 x 40.00 #1 | SOAP 2 x 20.00 #2 | FREEBIE 1 x  #");
    EXPECT_EQ(p->lblItemTotalValue->text(), "160.00");
    EXPECT_TRUE(messages().isEmpty()) << messages().join('\n').toStdString();
}

// A line at another rate, and a free line of the item, keep rows of their own; each is joined by a line
// of its own rate and type, whose lots come under that row's group (T1's 4 go 1, 1, 2, then T3). COFFEE, priced by lot, keyed 5 is 3 at 100 (C1) and 2 at 120 (C2); keyed
// again with 1 it finds C1 spent and joins the 120 row from C2.
TEST_F(PosRepeatLineTest, LinesOfAnotherRateOrLineTypeKeepRowsOfTheirOwn) {
    openPos();
    keyLine("TEA", "1");
    keyLine("TEA", "1", "90");
    keyLine("TEA", "1", {}, true);
    EXPECT_EQ(lines(), "TEA 1 x 85.00 #1 | TEA 1 x 90.00 #2 | TEA 1 x 85.00 #3");
    EXPECT_EQ(itemTypes(), "1 1 2");
    keyLine("TEA", "2", {}, true);
    keyLine("TEA", "1", "90");
    EXPECT_EQ(lines(), "TEA 1 x 85.00 #1 | TEA 2 x 90.00 #2 | TEA 3 x 85.00 #3");
    EXPECT_EQ(lotRows().toStdString(), "T1:1@85#1 T1:1@90#2 T1:2@85#3 T3:1@85#3 T3:1@90#2")
        << "each row's extra quantity is drawn under its own group";
    EXPECT_EQ(p->lblItemTotalValue->text(), "265.00");

    p->btnNew_Click();
    keyLine("COFFEE", "5");
    keyLine("COFFEE", "1");
    EXPECT_EQ(lines(), "COFFEE 3 x 100.00 #1 | COFFEE 3 x 120.00 #2");
    EXPECT_EQ(lotRows(), "C1:3@100#1 C2:3@120#2");
    EXPECT_EQ(p->lblItemTotalValue->text(), "660.00");
}

} // namespace invoicetest
