#include "sales/common/SalesDocumentStore.h"
#include "sales/common/SalesDocumentSave.h"
#include "sales/common/SalesDocumentTables.h"

#include "accounts/VoucherRows.h"
#include "accounts/modDeletedBills.h"
#include "core/ActionLog.h"
#include "core/Public_Dec.h"
#include "platform/db/DbError.h"

namespace quillora::sales {

using namespace Public_Dec;
using db::Params;
using namespace docsave;

namespace {

SalesDocRowTables savedSalesDocTables() {
    return {"SALESITEMS", "SALESITEMSGODOWN", "SALESITEMSDETAILS", {{"DraftModeSave", 0}}, {{"DraftModeSave", 0}}};
}

// The draft's lines also keep the bill's customer.
SalesDocRowTables counterDraftTables(int customer = 0) {
    return {doctables::kDraftItems,
            doctables::kDraftGodown,
            doctables::kDraftSerials,
            {{"CounterCode", gCounterCode}, {"Customer", customer}},
            {{"CounterCode", gCounterCode}, {"UserCode", gUserCode}}};
}

// The signed-in counter's draft rows in the signed-in branch and year, of every draft table.
void removeCounterDraft(db::Connection& c) {
    const SalesDocRowTables t = counterDraftTables();
    for (const char* table : {t.items, t.godown, t.serials})
        c.execute(QStringLiteral("DELETE FROM %1 WHERE CounterCode = ? AND BranchCode = ? AND FinYearCode = ?")
                      .arg(QLatin1String(table)),
                  {gCounterCode, gBranchCode, gFinYearCode});
}

// The step at which the saves of this thread fail, for the tests of the save's all-or-nothing.
thread_local int tSalesDocFailAt = 0;

// Counts the steps of one save and fails the one a test chose.
class SalesDocSteps {
public:
    void operator()() {
        if (++m_done == tSalesDocFailAt)
            throw db::DbError(-1, QStringLiteral("Failure injected at step %1 of the save").arg(m_done));
    }

private:
    int m_done = 0;
};

} // namespace

void Fail_SaveAtStep(int step) { tSalesDocFailAt = step; }

SaveOutcome Save_SalesDocument(db::Connection& c, const SalesDocument& d, const QString& formName) {
    const QString ignored =
        d.saved ? QStringLiteral("Update process Ignored ") : QStringLiteral(" Save Process Ignored ");
    SalesDocSteps step;
    try {
        db::Transaction tx(c);
        lockSalesDocStock(c, d);
        lockExchangeBill(c, d);
        QString number = d.salesNo.trimmed();
        qint64 actualNo = 0;
        SalesDocReceipt receipt;
        SalesDocReturn exchangeReturn;
        if (d.saved) {
            updateSalesDocHeader(c, d, number);
            actualNo = c.scalar(QStringLiteral("SELECT ActualNo FROM SALES WHERE SalesNo") + kSalesDocKey +
                                    QStringLiteral(" AND EntryTypeOut = 0"),
                                {number, gFinYearCode, gBranchCode})
                           .toLongLong();
            // A saved invoice is replaced, not patched; its cash receipt keeps its number.
            removeSalesDocRows(c, number);
            accounts::removeVoucher(c, number, kSalesBillVoucher);
            const QList<SalesDocReceipt> receipts = doctables::automaticReceipts(c, number);
            for (const SalesDocReceipt& r : receipts)
                accounts::removeVoucher(c, r.number, r.type);
            if (!receipts.isEmpty())
                receipt = receipts.first();
            // So is a counter bill's exchange return, under its number.
            if (d.counterBill) {
                exchangeReturn = storedExchangeReturn(c, number);
                if (!exchangeReturn.number.isEmpty())
                    removeExchangeReturn(c, exchangeReturn);
            }
        } else {
            number = numberNewSalesDoc(c, d, actualNo);
            insertSalesDocHeader(c, d, number, actualNo);
        }
        step();
        Save_SalesItems(c, d, number, savedSalesDocTables());
        step();
        const QList<GodownRow> godowns = salesDocGodownRows(d);
        Save_GodownItems(c, d, godowns, number, savedSalesDocTables());
        step();
        // The goods taken back are in stock again before the lots are re-checked: the window counted them
        // when it spread the lines over the lots.
        if (d.counterBill && d.header.ExchangeAmount > 0 && !d.exchange.isEmpty()) {
            Save_SalesReturn(c, d, number, actualNo, exchangeReturn);
            step();
            Save_SalesReturn_Items(c, d, exchangeReturn);
            step();
            Save_SalesReturn_Items_Godown(c, d, exchangeReturn);
            step();
            checkExchangeReturnable(c, d);
        } else {
            exchangeReturn = {};
        }
        checkSalesDocLotStock(c, d, godowns);
        Check_SalesSerials(c, d, number);
        Save_ItemDetails(c, d, number, savedSalesDocTables());
        step();
        Save_TaxItems(c, d, number);
        step();
        if (d.counterBill || d.header.SalesTypeCode != kUnpostedSalesType)
            Acc_Replace(c, d, number, actualNo);
        step();
        QString receiptNo;
        if (d.header.SalesTypeCode == kCashSalesType)
            receiptNo = Acc_Replace_SalesType_CASH(c, d, number, receipt);
        else if (d.counterBill && d.header.SalesTypeCode == kCardSalesType)
            receiptNo = Acc_Replace_SalesType_Card(c, d, number, receipt);
        step();
        User_Action(c, gUserCode, formName, number, gBranchCode, gFinYearCode, d.saved ? 3 : 2);
        step();
        tx.commit();
        return {true, number, receiptNo, {}, {}, exchangeReturn.number};
    } catch (const SalesDocRefusal& r) {
        return {false, {}, {}, r.text, {}};
    } catch (const db::DbError& e) {
        return {false, {}, {}, ignored, e.description()};
    } catch (const std::exception& e) {
        return {false, {}, {}, ignored, QString::fromUtf8(e.what())};
    }
}

SaveOutcome Remove_SalesDocument(const QString& salesNo, const QString& formName) {
    db::Connection& c = gADOConnection; // the deleted-bill register is written on the shared connection
    const QString number = salesNo.trimmed();
    const Params key{number, gFinYearCode, gBranchCode};
    try {
        db::Transaction tx(c);
        // The bill's row is held from the start: a counter deleting or saving the bill at the same moment
        // waits, and one that comes second finds it gone.
        if (c.execute(QStringLiteral("UPDATE SALES SET EntryTypeOut = 0 WHERE SalesNo") + kSalesDocKey +
                          QStringLiteral(" AND EntryTypeOut = 0"),
                      key) < 1)
            throw SalesDocRefusal(QStringLiteral(" This Sales No Not Found "));
        // A return entered against the bill, or goods of it taken back in another bill's exchange, rely on
        // it; the bill's own exchange goes with it.
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM SALESRETURN WHERE BranchCode = ? AND ((SalesNo = ?"
                                    " AND SalesReturnBasedOnNo = '' AND SalesReturnBasedOnFinYear IN (?, 0))"
                                    " OR (SalesReturnBasedOnNo = ? AND SalesReturnBasedOnFinYear = ?"
                                    " AND NOT (SalesNo = ? AND FinyearCode = ?)))"),
                     {gBranchCode, number, gFinYearCode, number, gFinYearCode, number, gFinYearCode})
                .toInt())
            throw SalesDocRefusal(QStringLiteral(" Sales Having Salesreturn Entry, So U Can't Delete This Entry  "));
        if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM ACCOUNTENTRYITEMS WHERE ReferenceNumber = ?"
                                    " AND ReferenceFinYearCode = ? AND BranchCode = ? AND VoucherType NOT IN (?, ?)"),
                     {number, gFinYearCode, gBranchCode, kCashSaleReceiptVoucher, kCardSaleReceiptVoucher})
                .toInt())
            throw SalesDocRefusal(QStringLiteral(" Sales having Receipt Entry, So u cant delete this entry  "));
        modDeletedBills::Save_DeletedSales(number, gFinYearCode, gBranchCode);
        const QList<doctables::AutomaticReceipt> receipts = doctables::automaticReceipts(c, number);
        for (const doctables::AutomaticReceipt& r : receipts)
            accounts::removeVoucher(c, r.number, r.type);
        accounts::removeVoucher(c, number, kSalesBillVoucher);
        removeSalesDocRows(c, number);
        removeSalesDocExchange(c, number);
        c.execute(QStringLiteral("DELETE FROM SALES WHERE SalesNo") + kSalesDocKey +
                      QStringLiteral(" AND EntryTypeOut = 0"),
                  key);
        User_Action(c, gUserCode, formName, number, gBranchCode, gFinYearCode, 4);
        tx.commit();
        return {true, number, receipts.isEmpty() ? QString() : receipts.first().number, {}, {}};
    } catch (const SalesDocRefusal& r) {
        return {false, {}, {}, r.text, {}};
    } catch (const std::exception& e) {
        return {false, {}, {}, QStringLiteral(" Delete Ignored "), QString::fromUtf8(e.what())};
    }
}

void Save_SalesDraft(db::Connection& c, const SalesDocument& d) {
    const SalesDocRowTables to = counterDraftTables(d.header.Customer);
    db::Transaction tx(c);
    removeCounterDraft(c);
    Save_SalesItems(c, d, d.salesNo, to);
    Save_GodownItems(c, d, d.godownRows, d.salesNo, to);
    Save_ItemDetails(c, d, d.salesNo, to);
    tx.commit();
}

void Delete_SalesDraft(db::Connection& c) {
    db::Transaction tx(c);
    removeCounterDraft(c);
    tx.commit();
}

} // namespace quillora::sales
