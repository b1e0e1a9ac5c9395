// The purchase window's bill grids and the per-unit rows of its lines: cells keyed through the floating
// box, the grid rows a bill keeps and gets back, an order's deductions, the godown rows counted from
// the serial numbers of each line, and the stock the strip shows.
#include "PurchaseShop.h"

#include "core/Formatting.h"
#include "purchase/PurchaseBasedOn.h"
#include "sales/common/frmSerialno.h"
#include "sales/common/modTax.h"
#include "shell/frmSearch.h"

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace purchasetest {

using namespace Public_Dec;
using quillora::ui::Answer;
using quillora::ui::FlexGrid;

class PurchaseTaxSerialTest : public PurchaseShop {
protected:
    void SetUp() override {
        PurchaseShop::SetUp();
        db().execute("UPDATE CODINGTRANS SET Purchase = 40 WHERE BranchCode = 1 AND FinYearCode = 1");
    }

    // The operator clicks the cell of the grid's row of that tax code, then types into the box what
    // each step says: text, or Enter to move on.
    void keyCell(FlexGrid* grid, int taxCode, int column, const QStringList& steps) {
        for (int r = 1; r < grid->Rows(); ++r)
            if (quillora::leadingNumber(grid->TextMatrix(r, modTax::col::Code)) == taxCode) {
                grid->setRow(r);
                grid->setCol(column);
                emit grid->cellClicked(r, column);
            }
        for (const QString& step : steps) {
            if (step == "Enter") {
                typeKey(Qt::Key_Return, {});
                continue;
            }
            w->txtGrid->selectAll();
            for (const QChar ch : step)
                typeKey(Qt::Key_0 + ch.digitValue(), QString(ch));
        }
    }
    void typeKey(int key, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w->txtGrid, &event);
    }
    // "%/amount" of the grid's row of that tax code.
    static QString gridRow(const FlexGrid* grid, int taxCode) {
        for (int r = 1; r < grid->Rows(); ++r)
            if (quillora::leadingNumber(grid->TextMatrix(r, modTax::col::Code)) == taxCode)
                return grid->TextMatrix(r, modTax::col::Percent) + "/" + grid->TextMatrix(r, modTax::col::Amount);
        return "no row";
    }
    // The shop's own tax rows the bill keeps: "code %/amount", by code.
    QStringList storedTaxRows(const QString& number) {
        QStringList rows;
        for (auto rs = db().query("SELECT TaxCode, TaxPercentage, TaxValue FROM PURCHASETAXITEMS WHERE PurchaseNo = ?"
                                  " AND BranchCode = 1 AND FinYearCode = 1 AND TaxCode >= 31 ORDER BY TaxCode",
                                  {number});
             !rs.eof(); rs.moveNext())
            rows << QStringLiteral("%1 %2/%3").arg(rs.getInt(0)).arg(rs.getDouble(1)).arg(rs.getDouble(2));
        return rows;
    }
    void save() {
        prompts.answerNext(Answer::No); // "Want To Print"
        w->btnSave_Click();
    }
    void openBill(const QString& number) {
        w->txtPurchaseNo->setText(number);
        w->txtPurchaseNo_LostFocus();
    }

    // The serial dialog of the next line: its serials already there stay ticked, the new ones are
    // added each in its godown; `keep` false closes it with Cancel.
    void serialsNext(QList<std::pair<QString, QString>> added, bool keep = true) {
        prompts.onNextDialog([this, added, keep](QDialog& dialog) {
            auto& d = static_cast<frmSerialno&>(dialog);
            for (const auto& [serial, godown] : added) {
                prompts.onNextDialog([godown](QDialog& s) {
                    auto& search = static_cast<frmSearch&>(s);
                    search.txtId->setText(godown);
                    search.txtID_KeyDown(Qt::Key_F2);
                    search.cmdOk_Click();
                    return s.result();
                });
                d.txtGodownID_KeyDown();
                d.txtSerialNo->setText(serial);
                d.cmdItemAdd_Click();
            }
            keep ? d.cmdOK_Click() : d.cmdCancel_Click();
            return dialog.result();
        });
    }
    QStringList serialRows() const {
        QStringList rows;
        for (int r = 1; r <= w->lvwItemDetails->count(); ++r) {
            const auto* it = w->lvwItemDetails->ListItems(r);
            rows << it->SubItems(3) + "/" + it->SubItems(4) + "/" + it->SubItems(5);
        }
        rows.sort();
        return rows;
    }
    // The stored godown rows of a bill: "item/godown/quantity/rate", by godown.
    QStringList storedGodownRows(const QString& number) {
        QStringList rows;
        for (auto rs = db().query("SELECT ItemCode, GodownCode, ItemQuantity, ItemRate FROM PURCHASEITEMSGODOWN"
                                  " WHERE PurchaseNo = ? ORDER BY GodownCode, ItemRate",
                                  {number});
             !rs.eof(); rs.moveNext())
            rows << QStringLiteral("%1/%2/%3/%4").arg(rs.getInt(0)).arg(rs.getInt(1)).arg(rs.getDouble(2)).arg(
                        rs.getDouble(3));
        return rows;
    }
};

// PEN 100 x 10.00 = 1000.00 with VAT 5 % 50.00. Carriage keyed to 0 % and 25.00, the cash discount to
// 0 % and 0: freight 2 % of 1000.00 = 20.00. Stored: every row with an amount, and the rows without a
// percentage; VAT 12.5 % and CST 2 % (a percentage, no amount) are not. Opened again, both grids get
// their stored rows back; changed and saved again, the bill keeps the second save's rows only.
TEST_F(PurchaseTaxSerialTest, TheGridsAreKeyedStoredByTheirAmountsAndPercentagesAndGivenBack) {
    open();
    supplier("S1");
    key("PEN", "100");
    ASSERT_EQ(gridRow(w->grdTax, 31), "5/50.00");
    keyCell(w->grdTax, 35, modTax::col::Percent, {"0", "Enter", "25"});
    EXPECT_EQ(gridRow(w->grdTax, 35), "0/25");
    keyCell(w->grdDeductions, 36, modTax::col::Percent, {"0", "Enter", "0"});
    EXPECT_EQ(gridRow(w->grdDeductions, 36), "0/0");
    EXPECT_EQ(gridRow(w->grdTax, 34), "2/20.00") << "the charges follow every change in the box";
    EXPECT_EQ(w->lblDeductionAmount->text(), "0.00");
    save();
    ASSERT_EQ(w->txtPurchaseNo->text(), "42") << prompts.messages.last().text.toStdString();
    EXPECT_EQ(storedTaxRows("41"), (QStringList{"31 5/50", "34 2/20", "35 0/25", "36 0/0"}));

    openBill("41");
    ASSERT_EQ(w->mstrEntryMode, "C");
    EXPECT_EQ((QStringList{gridRow(w->grdTax, 31), gridRow(w->grdTax, 32), gridRow(w->grdTax, 35),
                           gridRow(w->grdDeductions, 36)}),
              (QStringList{"5/50.00", "12.5/0.00", "0/25.00", "0/0.00"}));

    keyCell(w->grdTax, 35, modTax::col::Amount, {"30"});
    keyCell(w->grdDeductions, 36, modTax::col::Percent, {"2"});
    EXPECT_EQ(gridRow(w->grdDeductions, 36), "2/20.00");
    save();
    EXPECT_EQ(prompts.messages[prompts.messages.size() - 2].text, "Given Purchase Details Are Updated Successfully");
    // 2 % freight of 1000.00 less the 20.00 discount.
    EXPECT_EQ(storedTaxRows("41"), (QStringList{"31 5/50", "34 2/19.6", "35 0/30", "36 2/20"}));
}

// An order's deductions with a percentage come over to the bill; its 0 % deduction, its taxes and the
// rows of another branch or year do not.
TEST_F(PurchaseTaxSerialTest, AnOrdersDeductionsWithAPercentageAreTakenOver) {
    db().execute("INSERT INTO TAXMASTER (TaxCode, TaxID, TaxName, TaxType, TaxPercentage, ApplicableTo, IsActive,"
                 " SortOrder) VALUES (37, 'TRADEDISC', 'TRADEDISC', 6, 3, 2, 1, 37)");
    const struct {
        int tax;
        double percent, value;
        int branch, year;
    } rows[] = {{36, 0, 5, 1, 1}, {37, 3, 24, 1, 1}, {31, 5, 40, 1, 1}, {36, 1, 8, 2, 1}, {36, 1, 8, 1, 2}};
    for (const auto& r : rows)
        db().execute("INSERT INTO POTAXITEMS (PONumber, TaxCode, TaxPercentage, TaxValue, BranchCode, FinYearCode)"
                     " VALUES ('PO7', ?, ?, ?, ?, ?)",
                     {r.tax, r.percent, r.value, r.branch, r.year});
    const auto taken = quillora::purchase::RestorePOTaxItems(db(), QStringLiteral("PO7"), 1);
    ASSERT_EQ(taken.size(), 1);
    EXPECT_EQ(taken[0].TaxCode, 37);
    EXPECT_DOUBLE_EQ(taken[0].TaxPercentage, 3);
    EXPECT_DOUBLE_EQ(taken[0].TaxValue, 24);
}

// Each line's serial numbers are counted into godown rows of its own, one unit per serial in the
// serial's godown: counting again changes nothing, a second line of the item at another rate keeps
// rows of its own, and a line removed takes only its own rows with it.
TEST_F(PurchaseTaxSerialTest, EachSerialLineCountsItsSerialsIntoItsOwnGodownRows) {
    gGodownYN = true;
    gDefaultGodownCode = 0;
    open();
    supplier("S1");
    serialsNext({{"PH-1", "G1"}, {"PH-2", "G1"}, {"PH-3", "G2"}, {"PH-4", "G1"}});
    key("PHONE", "4", "50");
    const QStringList first{"304/1/3/50", "304/2/1/50"};
    EXPECT_EQ(godownRows(), first);
    w->SerialNo_GodownAdd(kPhone, 50, 1);
    EXPECT_EQ(godownRows(), first);

    serialsNext({{"PH-5", "G2"}});
    key("PHONE", "1", "60");
    EXPECT_EQ(godownRows(), first + QStringList{"304/2/1/60"});

    // The first line in the strip, the second then chosen in the list: the second goes.
    takeBack(1);
    w->lvwItem->setSelectedItem(w->lvwItem->ListItems(2));
    prompts.answerNext(Answer::Yes);
    w->btnItemRemove_Click();
    ASSERT_EQ(w->lvwItem->count(), 1);
    EXPECT_EQ(cell(1, frmPurchase::colRate), "50.00");
    EXPECT_EQ(godownRows(), first);
    EXPECT_EQ(serialRows(), (QStringList{"PH-1/1/50", "PH-2/1/50", "PH-3/2/50", "PH-4/1/50"}));
}

// A line taken back and given the rate of another line of its item, but another tax, would be kept
// apart from that line while sharing its lot, and so its godown rows: it is refused and stays as it was.
TEST_F(PurchaseTaxSerialTest, AnEditedLineIsNotLetIntoTheLotOfALineItStaysApartFrom) {
    open();
    supplier("S1");
    key("PEN", "10", "10");
    key("PEN", "5", "12");
    const QStringList before = godownRows();
    ASSERT_EQ(before.size(), 2);
    takeBack(2);
    w->txtItemRate->setText("10");
    w->txtItemRate_LostFocus();
    w->cmbTaxPercentage->setCurrentIndex(w->cmbTaxPercentage->findData(32));
    w->btnItemAdd_Click();
    ASSERT_FALSE(prompts.messages.isEmpty());
    EXPECT_EQ(prompts.messages.last().text, "This Billable Item Already Exist In List");
    ASSERT_EQ(w->lvwItem->count(), 2);
    EXPECT_EQ(cell(2, frmPurchase::colRate), "12.00");
    EXPECT_EQ(godownRows(), before);
}

// A saved bill's serial line taken back and written again: its godown rows are counted again from
// its serials, once; an edit closed in the serial dialog leaves the line and its serials as they were;
// a new rate takes the line's serial and godown rows along.
TEST_F(PurchaseTaxSerialTest, AnEditedSerialLineOfASavedBillCountsItsGodownRowsAgainOnce) {
    gGodownYN = true;
    gDefaultGodownCode = 0;
    open();
    supplier("S1");
    serialsNext({{"PH-1", "G1"}, {"PH-2", "G1"}, {"PH-3", "G2"}, {"PH-4", "G1"}});
    key("PHONE", "4", "50");
    save();
    ASSERT_EQ(w->txtPurchaseNo->text(), "42") << prompts.messages.last().text.toStdString();

    openBill("41");
    ASSERT_EQ(w->Tag, "1");
    EXPECT_EQ(godownRows(), (QStringList{"304/1/3/50", "304/2/1/50"}));
    takeBack(1);
    w->txtItemQuantity->setText("5");
    w->txtItemQuantity_LostFocus();
    serialsNext({{"PH-6", "G2"}});
    w->btnItemAdd_Click();
    EXPECT_EQ(godownRows(), (QStringList{"304/1/3/50", "304/2/2/50"}));

    takeBack(1);
    w->txtItemRate->setText("55");
    w->txtItemRate_LostFocus();
    w->txtItemQuantity->setText("6");
    w->txtItemQuantity_LostFocus();
    serialsNext({{"PH-7", "G2"}}, false);
    w->btnItemAdd_Click();
    EXPECT_EQ(serialRows(), (QStringList{"PH-1/1/50", "PH-2/1/50", "PH-3/2/50", "PH-4/1/50", "PH-6/2/50"}));
    EXPECT_EQ(cell(1, frmPurchase::colRate), "50.00");

    takeBack(1);
    w->txtItemRate->setText("55");
    w->txtItemRate_LostFocus();
    serialsNext({});
    w->btnItemAdd_Click();
    EXPECT_EQ(godownRows(), (QStringList{"304/1/3/55", "304/2/2/55"}));
    save();
    EXPECT_EQ(storedGodownRows("41"), (QStringList{"304/1/3/55", "304/2/2/55"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM PURCHASEITEMSDETAILS WHERE PurchaseNo = '41' AND PurchaseRate = 55")
                  .toInt(),
              5);
}

// The strip shows the item's stock in the signed-in branch over every year: bought less sold; a draft
// sale and another branch's lot do not count.
TEST_F(PurchaseTaxSerialTest, TheStripShowsTheItemsStockInTheBranchOverEveryYear) {
    const struct {
        const char* number;
        int branch, year;
        double quantity;
    } lots[] = {{"P1", 1, 1, 10}, {"P2", 1, 2, 3}, {"P3", 2, 1, 5}};
    for (const auto& l : lots) {
        db().execute("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, Supplier, BranchCode, FinYearCode)"
                     " VALUES (?, ?, ?, ?, ?)",
                     {l.number, gWorkingDate, kS1, l.branch, l.year});
        db().execute("INSERT INTO PURCHASEITEMSGODOWN (PurchaseNo, ItemCode, GodownCode, ItemQuantity, ItemRate,"
                     " FinYearCode, BranchCode) VALUES (?, ?, 1, ?, 10, ?, ?)",
                     {l.number, kPen, l.quantity, l.year, l.branch});
    }
    for (int draft : {0, 1})
        db().execute("INSERT INTO SALESITEMSGODOWN (SalesNo, ItemCode, GodownCode, ItemQuantity, FinYearCode, BranchCode,"
                     " PurchaseNo, PurchasePrice, PurchaseFinYearCode, DraftModeSave) VALUES ('S1', ?, 1, ?, 1, 1,"
                     " 'P1', 10, 1, ?)",
                     {kPen, draft ? 2 : 4, draft});
    open();
    supplier("S1");
    w->txtItemRefNo->setText("PEN");
    w->txtItemRefNo_LostFocus();
    EXPECT_EQ(w->lblCurrentStk->text(), "9");
}

} // namespace purchasetest
