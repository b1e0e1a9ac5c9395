#pragma once
// A small shop whose stock is counted by hand, for the shared sales procedures. Branch 1 (signed in,
// year 1) has godowns 1 and 2; branch 2 has godown 3. Quantities of the soap (12 pieces to the box)
// are stored in pieces.
//
//   soap 101, sub unit 12:  opening lot "OP" 24 pieces; lot P1 of branch 1 bought at 80 (sale 120):
//                           60 in godown 1, 36 in godown 2; bill S1 sold 14 from godown 1, return R1
//                           took 5 back; purchase return Q1 sent 6 back from godown 2; bill S2 sold
//                           4 and 2 from the opening lot, return R2 took 3 of them back.
//                           Branch 2 has its own P1 (100 in godown 3) and its own S1 (sold 40).
//                           A draft at counter 2 holds 12 of P1 in godown 1.
//   branch 1 by hand:       godown 1 60 - 14 + 5 = 51 (4.03); godown 2 36 - 6 = 30 (2.06);
//                           lot P1 81; opening lot 24 - 6 + 3 = 21.
//   syrup 102, by batch:    B1 bought at 30 (sale 50) 10 in godown 1, 3 sold on S1: 7 left;
//                           B2 bought at 32 (sale 55) 8 in godown 2.
//   pen 103, kept in stock: lot P2 at 2, 5 in godown 1; the free item of the offers.
//   cap 104:                two lines of P3 at 5 (sale 9), 5 each in godown 1; 4 sold on S3: 6 left.
#include "support/TestDb.h"

#include "platform/ui/FlexGrid.h"
#include "platform/ui/ListView.h"
#include "sales/common/SalesWindow.h"

#include <QDate>
#include <memory>

namespace salestest {

using quillora::db::Params;

constexpr int kSoap = 101, kSyrup = 102, kPen = 103, kCap = 104;
constexpr int kSupplier = 5000001;

struct Col {
    const char* name;
    QVariant value;
};

class SalesShop : public quillora::test::DbTest {
protected:
    void SetUp() override;

    void insert(const char* table, std::initializer_list<Col> cols);
    void item(int code, const char* name, double subQuantity, int formatDigits, int batchSerial, double saleRate,
              double opening = 0, int stockRequired = 1, double purchaseRate = 0);
    void purchaseLine(const char* no, int branch, QDate date, int item, double rate, double saleRate, int line,
                      const char* batch = "");
    void inGodown(const char* no, int branch, int item, double rate, int godown, double qty, const char* batch = "");
    void sold(const char* no, int branch, int item, const char* lot, double lotRate, int godown, double qty,
              const char* batch = "", double rate = 120);
    void returned(const char* no, const char* salesNo, int item, const char* lot, double lotRate, int godown,
                  double qty);

    // A sales window of real grids and lists, new bill.
    struct Window {
        quillora::ui::FlexGrid grdItem, grdRemovedItems, grdBatch;
        quillora::ui::ListView lvwDupItem, lvwRemovedDupItem, lvwFreeItemInfo, lvwRemovedFreeItemInfo, lvwRate;
        modSales::SalesWindow w;
        Window();
        // A bill line: item, batch, quantity, rate, restored quantity.
        int line(int item, const QString& batch, const QString& qty, double rate = 120, const QString& restored = "0");
        // A lot row: item, lot, lot rate, quantity, group, restored, sale rate.
        void lot(int item, const QString& purchaseNo, double lotRate, const QString& qty, int group,
                 const QString& restored, double saleRate);
    };
};

} // namespace salestest
