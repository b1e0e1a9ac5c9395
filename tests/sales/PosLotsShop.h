#pragma once
// The counter bill window on a shop whose lots are worked out by hand, with the price look-up on.
//
// Stock of branch 1 (InvoiceShop.h for the rest of the shop), default godown 1:
//   TEA 306, sold at its master price 85:  T1 1 Apr, 4 in godown 1; T2 10 Apr, 5 in godown 2;
//                                          T3 1 May, 6 in godown 1 (10 in the default godown)
//   COFFEE 307, priced by lot:             C1 1 Apr, 3 at 100; C2 2 Apr, 5 at 120 (godown 1)
//   SUGAR 308, 12 pieces to the box, master price 60: S1 1 Apr, 20 pieces; S2 2 Apr, 30 pieces (godown 1)
#include "InvoiceShop.h"

#include "sales/counter/frmSalesPOS.h"
#include "platform/ui/WindowRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

// Readable failures of text comparisons.
static void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace invoicetest {

using namespace Public_Dec;
namespace line = modInvoice::line;
namespace ui = quillora::ui;

namespace {
constexpr int kPosTea = 306, kPosCoffee = 307, kPosSugar = 308;
constexpr int kPosLotSupplier = 5000301;
} // namespace

class PosLotsTest : public InvoiceShop {
protected:
    void SetUp() override {
        InvoiceShop::SetUp();
        auto& d = db();
        for (int g : {1, 2})
            d.execute("INSERT INTO GODOWNMASTER (GodownCode, GodownID, GodownName, Branchcode) VALUES (?, ?, ?, 1)",
                      {g, QStringLiteral("G%1").arg(g), g == 1 ? "FRONT" : "BACK"});
        d.execute("INSERT INTO SUPPLIER (SuppCode, SuppName, SuppRefName) VALUES (?, 'ACME', 'ACME')",
                  {kPosLotSupplier});
        stockItem(kPosTea, "TEA", 85, 1);
        stockItem(kPosCoffee, "COFFEE", 110, 0);
        stockItem(kPosSugar, "SUGAR", 60, 1, 12, 2);
        lot("T1", QDate(2025, 4, 1), kPosTea, 80, 1, 4);
        lot("T2", QDate(2025, 4, 10), kPosTea, 80, 2, 5);
        lot("T3", QDate(2025, 5, 1), kPosTea, 90, 1, 6);
        lot("C1", QDate(2025, 4, 1), kPosCoffee, 100, 1, 3);
        lot("C2", QDate(2025, 4, 2), kPosCoffee, 120, 1, 5);
        lot("S1", QDate(2025, 4, 1), kPosSugar, 60, 1, 20);
        lot("S2", QDate(2025, 4, 2), kPosSugar, 60, 1, 30);
        d.execute("UPDATE CONTROLS SET AutoQuantityYN = 0, AutoRateYN = 0");
        gPriceLookUpYN = true;
        gGodownYN = true;
        gDefaultGodownCode = 1;
    }
    void TearDown() override {
        if (p) {
            ui::WindowRegistry::forget(p);
            delete p.data();
        }
        InvoiceShop::TearDown();
    }

    void stockItem(int code, const char* name, double rate, int masterPrice, int subQuantity = 1, int digits = 0) {
        db().execute("INSERT INTO ITEM (ItemCode, ItemName, ItemRefNo, UOMCode, SubQuantity, FormatDigits, SaleRate,"
                     " DealerSaleRate, MRPSaleRate, PurchaseRate, VATTaxCode, StockRequired, MasterPriceYN)"
                     " VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, 50, 21, 1, ?)",
                     {code, name, name, subQuantity, digits, rate, rate, rate, masterPrice});
    }
    void lot(const char* no, QDate date, int item, double saleRate, int godown, double quantity) {
        auto& d = db();
        d.execute("INSERT INTO PURCHASE (PurchaseNo, PurchaseDate, Supplier, PurchaseType, BranchCode, FinYearCode)"
                  " VALUES (?, ?, ?, 1, 1, 1)",
                  {no, date, kPosLotSupplier});
        d.execute("INSERT INTO PURCHASEITEMS (PurchaseNo, PurchaseDate, ItemCode, BatchNo, ItemRate, SaleRate, MRPPrice,"
                  " DealerPrice, ItemType, SerialNo, BranchCode, FinYearCode) VALUES (?, ?, ?, '', 50, ?, ?, ?, 1, 1, 1, 1)",
                  {no, date, item, saleRate, saleRate, saleRate});
        d.execute("INSERT INTO PURCHASEITEMSGODOWN (PurchaseNo, ItemCode, GodownCode, ItemQuantity, BatchNo, ItemRate,"
                  " FinYearCode, BranchCode, Supplier, ItemType) VALUES (?, ?, ?, ?, '', 50, 1, 1, ?, 1)",
                  {no, item, godown, quantity, kPosLotSupplier});
    }

    frmSalesPOS& openPos() {
        p = &ui::WindowRegistry::single<frmSalesPOS>();
        return *p;
    }
    // The cashier scans the item, types the quantity (and the rate, or marks the line free, where asked)
    // and presses Add.
    void keyLine(const QString& item, const QString& quantity, const QString& rate = {}, bool free = false) {
        p->txtItemRefNo->setText(item);
        p->txtItemRefNo_LostFocus();
        p->cmbItemType->setCurrentIndex(free ? 1 : 0);
        if (!rate.isEmpty()) {
            p->txtItemRate->setText(rate);
            p->txtItemRate_LostFocus();
        }
        p->txtItemQuantity->setText(quantity);
        p->txtItemQuantity_LostFocus();
        p->btnItemAdd_Click();
    }
    // Lot rows as "lot:quantity@sale rate#group", in list order.
    QString lotRows() const {
        QStringList out;
        for (int r = 1; r <= p->lvwDupItem->count(); ++r) {
            const auto* it = p->lvwDupItem->ListItems(r);
            out << QStringLiteral("%1:%2@%3#%4").arg(it->SubItems(2), it->SubItems(4), it->SubItems(8), it->SubItems(5));
        }
        return out.join(QLatin1Char(' '));
    }
    // Godown rows as "lot/godown:quantity#group".
    QString godownRows() const {
        QStringList out;
        for (int r = 1; r <= p->lvwGodownItems->count(); ++r) {
            const auto* it = p->lvwGodownItems->ListItems(r);
            out << QStringLiteral("%1/g%2:%3#%4").arg(it->SubItems(8), it->SubItems(2), it->SubItems(3), it->SubItems(7));
        }
        return out.join(QLatin1Char(' '));
    }
    // Lines as "ID quantity x rate #group".
    QString lines() const {
        QStringList out;
        for (int r = 1; r < p->grdItem->Rows(); ++r)
            out << QStringLiteral("%1 %2 x %3 #%4")
                       .arg(p->grdItem->TextMatrix(r, line::ItemId), p->grdItem->TextMatrix(r, line::Quantity),
                            p->grdItem->TextMatrix(r, line::Rate), p->grdItem->TextMatrix(r, line::MultiGroupCode));
        return out.join(QStringLiteral(" | "));
    }
    QStringList messages() const {
        QStringList out;
        for (const auto& m : prompts.messages)
            out << m.text;
        return out;
    }

    QPointer<frmSalesPOS> p;
};

} // namespace invoicetest
