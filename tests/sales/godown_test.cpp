// Godown stock, stored godown and serial rows, and the default rows of the godown dialog, against the
// hand-counted shop of SalesShop.h.
#include "SalesShop.h"
#include "core/Lookups.h"

#include "core/Public_Dec.h"
#include "platform/db/Connection.h"
#include "sales/common/frmGodownItems.h"
#include "sales/common/modGodown.h"

using namespace salestest;
using namespace Public_Dec;

namespace {

class Godowns : public SalesShop {
protected:
    void SetUp() override {
        SalesShop::SetUp();
        gGodownYN = true;
        for (int c = 0; c <= 14; ++c)
            godownList.addColumnHeader(QString::number(c), 600);
        for (int c = 0; c <= 9; ++c)
            serialList.addColumnHeader(QString::number(c), 600);
        w.lvwGodownItems = &godownList;
        modGodown::Grid_Align_GodownItems(dialog);
    }
    quillora::ui::ListItem* row(int item, int godown, const char* qty, std::initializer_list<std::pair<int, QString>> more = {}) {
        auto* it = godownList.addListItem(QString::number(godownList.count() + 1));
        it->setSubItems(1, QString::number(item));
        it->setSubItems(2, QString::number(godown));
        it->setSubItems(3, qty);
        for (const auto& [cell, text] : more)
            it->setSubItems(cell, text);
        return it;
    }
    double stored(const char* table, const char* numberColumn, const char* no, int branch = 1) {
        return db().scalar(QStringLiteral("SELECT COALESCE(SUM(ItemQuantity), 0) FROM %1 WHERE %2 = ? AND BranchCode = ?")
                               .arg(QLatin1String(table), QLatin1String(numberColumn)),
                           {no, branch})
            .toDouble();
    }

    quillora::ui::ListView godownList, serialList;
    quillora::ui::FlexGrid dialog;
    modGodown::EntryWindow w;
};

TEST_F(Godowns, GodownStockCountedByHand) {
    EXPECT_EQ(modGodown::Get_GoDownStock(1, kSoap, "", false, "", 0, 0), 51);
    EXPECT_EQ(gintSubQuantity, 12) << "the soap's units are loaded for the caller";
    EXPECT_EQ(modGodown::Get_GoDownStock(2, kSoap, "", false, "", 0, 0), 30);
    EXPECT_EQ(modGodown::Get_GoDownStock(3, kSoap, "", false, "", 0, 0), 0) << "branch 2's godown";
    EXPECT_EQ(modGodown::Get_GoDownStock(1, kSyrup, "B1", false, "", 0, 0), 7) << "a batch item, this branch only";
    EXPECT_EQ(modGodown::Get_GoDownStock(9, kSoap, "", false, "", 0, 0), 0);
    // Editing S1: its own 14 are given back, not S1 of branch 2 nor of another year.
    EXPECT_EQ(modGodown::Get_GoDownStock(1, kSoap, "", true, "S1", 0, 0), 65);
    EXPECT_EQ(modGodown::Get_GoDownStock(1, kSoap, "", true, "S1", 120, 0), 65);
    EXPECT_EQ(modGodown::Get_GoDownStock(1, kSoap, "", true, "S1", 99, 0), 51);
    EXPECT_EQ(modGodown::Get_Stock_Purchase(1, kSoap), 51);
    gDefaultGodownCode = 2;
    EXPECT_EQ(modGodown::Find_GodownStock(kSoap), 30);
    gBranchCode = 2;
    EXPECT_EQ(modGodown::Get_GoDownStock(3, kSoap, "", false, "", 0, 0), 60);
}

TEST_F(Godowns, PriceWiseStockOfMatchingLots) {
    const struct {
        const char* rates;
        short mode;
        bool leaveOwn;
        double stock;
    } cases[] = {{"", 1, false, 51},   {"80", 1, false, 51}, {"79, 81", 0, false, 0}, {"115", 2, false, 51},
                 {"125", 3, false, 51}, {"125", 2, false, 0}, {"80", 7, false, 51},  {"80", 1, true, 65}};
    for (const auto& c : cases)
        EXPECT_EQ(modGodown::Get_GodownStockPricewise(1, kSoap, "", c.leaveOwn, "S1", c.rates, c.mode, ""), c.stock)
            << c.rates << " mode " << c.mode;
    EXPECT_EQ(modGodown::Get_GodownStockPricewise(1, kSoap, "", false, "", "80) OR (1=1", 1, ""), 0);
    EXPECT_GE(db().scalar("SELECT COUNT(*) FROM ERRENTRY WHERE ModuleName = 'Get_GodownStockPricewise'").toInt(), 1);
}

TEST_F(Godowns, StoredRowsNameTheWholeDocumentAndAFailureRollsTheSaveBack) {
    Is_SubQty(kSoap);
    w.documentNo = " S1 ";
    row(kSoap, 1, "2.06", {{5, "120"}, {8, "P1"}, {9, "80"}, {11, "1"}, {12, "1"}, {13, "1"}});
    ASSERT_TRUE(modGodown::Save_GodownItems(w, modGodown::Sales, 0, 0, 1, 0));
    EXPECT_EQ(stored("SALESITEMSGODOWN", "SalesNo", "S1"), 30) << "S1's two old rows replaced by 2.06 = 30 pieces";
    EXPECT_EQ(stored("SALESITEMSGODOWN", "SalesNo", "S1", 2), 40) << "branch 2's S1 untouched";
    EXPECT_EQ(modGodown::Get_GoDownStock(1, kSoap, "", false, "", 0, 0), 35);

    // A draft goes to the counter's own rows and moves no stock; counter 2's draft stays.
    gUserCode = 1;
    ASSERT_TRUE(modGodown::Save_GodownItems(w, modGodown::Sales, 0, 0, 1, 1));
    EXPECT_EQ(db().scalar("SELECT SUM(ItemQuantity) FROM SALESITEMSGODOWNDRAFT WHERE CounterCode = 1").toDouble(), 30);
    EXPECT_EQ(db().scalar("SELECT SUM(ItemQuantity) FROM SALESITEMSGODOWNDRAFT WHERE CounterCode = 2").toDouble(), 12);
    EXPECT_EQ(modGodown::Get_GoDownStock(1, kSoap, "", false, "", 0, 0), 35);

    // The serial rows fail after the godown rows were written: the caller's save rolls both back.
    {
        quillora::db::Transaction save(db());
        godownList.Clear();
        ASSERT_TRUE(modGodown::Save_GodownItems(w, modGodown::Sales, 0, 0, 1, 0));
        gintCallingScreen = 12;
        ASSERT_FALSE(modGodown::Save_ItemDetails(db(), "S1", serialList, 0).done);
    }
    EXPECT_EQ(stored("SALESITEMSGODOWN", "SalesNo", "S1"), 30);
    EXPECT_FALSE(modGodown::Save_GodownItems(w, 7, 0, 0, 0, 0));
}

TEST_F(Godowns, ReturnRowsLoadBackWithTheirLineGroups) {
    Is_SubQty(kSoap);
    w.documentNo = "R9";
    w.salesNo = "S1";
    for (int item : {kSoap, kSoap, kSyrup, kSoap})
        row(item, 1, item == kSoap ? "2.06" : "1", {{5, "120"}, {8, "P1"}, {9, "80"}});
    ASSERT_TRUE(modGodown::Save_GodownItems(w, modGodown::SalesReturn, 0, 0, 0, 0));
    modGodown::gGodownLineCounter = 0;
    modGodown::Restore_GoDownItems(w, modGodown::SalesReturn, 0);
    ASSERT_EQ(godownList.count(), 4);
    QStringList groups;
    for (int r = 1; r <= 4; ++r)
        groups << godownList.ListItems(r)->SubItems(7);
    EXPECT_EQ(groups.join(','), "1,1,2,3");
    EXPECT_EQ(godownList.ListItems(1)->SubItems(3), "2.06");
    EXPECT_EQ(godownList.ListItems(1)->SubItems(8), "P1");
}

TEST_F(Godowns, SerialRowsOfOneDocument) {
    gintCallingScreen = 1;
    for (const char* serial : {" SN1 ", "SN2"}) {
        auto* it = serialList.addListItem(QString::number(serialList.count() + 1));
        for (auto [cell, text] : std::initializer_list<std::pair<int, QString>>{
                 {1, "S1"}, {2, "101"}, {3, serial}, {4, "1"}, {5, "120"}, {6, "P1"}, {7, "80"}, {8, "1"}})
            it->setSubItems(cell, text);
    }
    db().execute("INSERT INTO SALESITEMSDETAILS (SalesNo, ItemCode, SerialNumber, BranchCode, FinYearCode)"
                 " VALUES ('S1', 101, 'OLD', 2, 1)");
    for (const char* serial : {"SN1", "SN2"})
        db().execute("INSERT INTO PURCHASEITEMSDETAILS (PurchaseNo, ItemCode, SerialNumber, BranchCode, FinYearCode)"
                     " VALUES ('P1', 101, ?, 1, 1)",
                     {serial});
    ASSERT_TRUE(modGodown::Save_ItemDetails(db(), "S1", serialList, 0).done);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM SALESITEMSDETAILS WHERE SerialNumber = 'SN1'").toInt(), 1);
    quillora::ui::ListView loaded;
    for (int c = 0; c <= 9; ++c)
        loaded.addColumnHeader(QString::number(c), 600);
    modGodown::Restore_ItemDetails("S1", loaded, "");
    EXPECT_EQ(loaded.count(), 2) << "branch 2's row is not loaded";
    modGodown::Remove_SerialItems(101, 120, loaded);
    EXPECT_EQ(loaded.count(), 0);
}

TEST_F(Godowns, DefaultRowsOfTheDialog) {
    gDefaultGodownCode = 1;
    gBatchNumberYN = true;
    QString batch;
    modGodown::FillDefault_GodownDetails(dialog, 5, 40, "B7", batch);
    EXPECT_EQ(batch, "B7") << "the batch of the window that called";
    EXPECT_EQ(dialog.TextMatrix(1, 2), "G1");
    EXPECT_EQ(dialog.TextMatrix(1, 5), "5");

    // Editing S1's soap line of one box: only the soap's row, capped in pieces.
    modGodown::Grid_Align_GodownItems(dialog);
    gintCallingScreen = 1;
    modGodown::FillDefault_GodownEdit(dialog, kSoap, 0, 1.00, 40, "S1", 1, "", 0);
    ASSERT_EQ(dialog.Rows(), 2);
    EXPECT_EQ(dialog.TextMatrix(1, 5), "1.00");

    // A return of S1's soap: at most what is still returnable, 14 - 5 = 9 pieces.
    modGodown::Grid_Align_GodownItems(dialog);
    gintCallingScreen = 2;
    modGodown::FillDefault_GodownEdit(dialog, kSoap, 0, 1.00, 0, "S1", 1, "P1", 80);
    ASSERT_EQ(dialog.Rows(), 2);
    EXPECT_EQ(dialog.TextMatrix(1, 5), "0.09");

    modGodown::Grid_Align_GodownItems(dialog);
    gSingleGodown = {"G1", "FRONT"};
    modGodown::FillDefault_GodownEdit_Purchase(dialog, 3, 0);
    EXPECT_EQ(dialog.TextMatrix(1, 3), "FRONT");
    EXPECT_EQ(dialog.TextMatrix(1, 4), "0");
}

TEST_F(Godowns, WhatAReturnMayStillTakeBack) {
    modGodown::Load_GodownItems(w, "S1", 1, kSoap, 0, "", modGodown::SalesReturn, 0, "", 0);
    ASSERT_EQ(godownList.count(), 1);
    EXPECT_EQ(godownList.ListItems(1)->SubItems(3), "0.09");
    godownList.Clear();
    modGodown::Load_GodownItems(w, "P1", 1, kSoap, 80, "", modGodown::PurchaseReturn, 1, "", 0);
    ASSERT_EQ(godownList.count(), 2);
    EXPECT_EQ(godownList.ListItems(1)->SubItems(3), "4.03");
    EXPECT_EQ(godownList.ListItems(2)->SubItems(3), "2.06");
    modGodown::Load_GodownItems(w, "P1", 1, kSoap, 80, "", 3, 1, "", 0);
    EXPECT_EQ(godownList.count(), 2);
}

TEST_F(Godowns, LinesInAndOutOfTheGodownList) {
    w.name = "frmSales";
    w.itemRate = "120";
    w.nextGroupCode = 4;
    dialog.setRows(3);
    dialog.setTextMatrix(1, 1, "1");
    dialog.setTextMatrix(1, 5, "2");
    dialog.setTextMatrix(2, 1, "2");
    dialog.setTextMatrix(2, 5, "0");
    modGodown::Add_Godown_Items(w, dialog, 120, kSoap, 2, 0, "", 0, 0, 0, 0, 1, 0, 1, 0);
    ASSERT_EQ(godownList.count(), 1);
    EXPECT_EQ(godownList.ListItems(1)->SubItems(7), "4");
    godownList.ListItems(1)->setSubItems(12, "1");
    gIncludeItemYN = false;
    modGodown::Remove_GodownItems(w, 120, kSoap, "", 0, 0, modGodown::Sales, 1, 3);
    EXPECT_EQ(godownList.count(), 1) << "another line's group";
    modGodown::Remove_GodownItems(w, 120, kSoap, "", 0, 0, modGodown::Sales, 1, 4);
    EXPECT_EQ(godownList.count(), 0);
}

TEST_F(Godowns, TheDialogForAnEditedLineAddsAGodownsLotsInPieces) {
    Is_SubQty(kSoap);
    row(kSoap, 1, "0.05", {{5, "120"}, {8, "P1"}});
    row(kSoap, 1, "0.08", {{5, "120"}, {8, "P2"}});
    row(kSoap, 2, "1.00", {{5, "120"}});
    modGodown::LineWindow line{"frmSales", "SOAP", "SOAP", "2.01", "", false, "80", &godownList};
    modGodown::InvoiceBoxes invoice;
    invoice.salesNo = "S1";
    invoice.tag = "1";
    invoice.rateMode = "1";
    QString total, stock;
    prompts.onNextDialog([&](QDialog& d) {
        auto& dialog = static_cast<frmGodownItems&>(d);
        total = dialog.lblTotQuantity->text();
        stock = dialog.grdItem->TextMatrix(1, 4);
        EXPECT_EQ(dialog.grdItem->Rows(), 3);
        EXPECT_EQ(dialog.grdItem->TextMatrix(1, 5), "1.01") << "5 and 8 pieces are 13, not 0.13";
        dialog.cmdOk->click();
        return QDialog::Accepted;
    });
    EXPECT_TRUE(modGodown::Godown_Edit(line, true, kSoap, 120, "", modGodown::Sales, "1", "", 0, 0, false, 0, invoice));
    EXPECT_EQ(total, "2.01");
    EXPECT_EQ(stock, "5.05") << "godown 1 with S1's own 14 pieces given back: 65";

    prompts.onNextDialog([](QDialog&) { return QDialog::Rejected; });
    line.itemQuantity = "2.01";
    EXPECT_FALSE(modGodown::Godown_Add(line, false, modGodown::Sales, false, 0, false, invoice));
    EXPECT_EQ(line.itemQuantity, "2.01");
    EXPECT_FALSE(modGodown::Godown_Add(line, true, modGodown::Sales, false, 0, false, invoice)) << "the other mode";
}

} // namespace
