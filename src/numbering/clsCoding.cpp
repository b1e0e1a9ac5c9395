#include "numbering/clsCoding.h"
#include "core/Public_Dec.h"
#include "platform/ui/Prompts.h"

using namespace Public_Dec;
using quillora::db::Connection;
using quillora::db::DbError;
using quillora::db::Recordset;

namespace {

// Tells the operator and stops the caller's save: a code drawn from a counter that cannot be
// read would repeat one already issued.
[[noreturn]] void unavailable(const QString& counter) {
    const QString text = QStringLiteral("The next code cannot be drawn: the counter %1 is missing or empty.\n"
                                        "Nothing was saved.")
                             .arg(counter);
    quillora::ui::MsgBox(text, quillora::ui::Buttons::OK, quillora::ui::Icon::Critical);
    throw DbError(94, text);
}

// On PostgreSQL the highest code is read under a lock of the table held to the end of the
// caller's transaction, so two computers adding at once draw one after the other. SQLite's
// saves already run one at a time (BEGIN IMMEDIATE).
void serialise(Connection& c, const char* table) {
    if (c.engine() == quillora::db::Engine::PostgreSQL && c.inTransaction())
        c.execute(QStringLiteral("LOCK TABLE %1 IN SHARE ROW EXCLUSIVE MODE").arg(QLatin1String(table)));
}

// The single value a counter statement returned; missing or NULL stops the save.
int counterValue(const Recordset& rs, const QString& counter) {
    if (rs.RecordCount() == 0 || rs.isNull(0))
        unavailable(counter);
    return int(rs.getLong(0));
}

// Leaves the code in glngNewCode and returns it.
int issued(int code) {
    glngNewCode = code;
    return code;
}

// A CODING column (a fixed name). `nullIsZero`: an empty counter counts as 0 instead of stopping.
int masterCounter(Connection& c, const char* column, bool nullIsZero, bool update) {
    const QString col = QLatin1String(column);
    const QString name = QStringLiteral("CODING.%1").arg(col);
    const QString value = nullIsZero ? QStringLiteral("COALESCE(%1, 0)").arg(col) : col;
    if (update)
        return counterValue(c.query(QStringLiteral("UPDATE CODING SET %1 = %2 + 1 RETURNING %1").arg(col, value)), name);
    return counterValue(c.query(QStringLiteral("SELECT %1 FROM CODING").arg(value)), name) + 1;
}

// A counter of the CODINGTRANS row of the signed-in branch and year.
int documentCounter(Connection& c, const char* column, bool update) {
    const QString col = QLatin1String(column);
    const QString name = QStringLiteral("CODINGTRANS.%1").arg(col);
    const quillora::db::Params key{gBranchCode, gFinYearCode};
    if (update)
        return counterValue(
            c.query(QStringLiteral("UPDATE CODINGTRANS SET %1 = %1 + 1 WHERE BranchCode = ? AND FinYearCode = ? "
                                   "RETURNING %1")
                        .arg(col),
                    key),
            name);
    return counterValue(
               c.query(QStringLiteral("SELECT %1 FROM CODINGTRANS WHERE BranchCode = ? AND FinYearCode = ?").arg(col),
                       key),
               name) +
           1;
}

// The highest code of a master table plus one; `first` when the table is empty (or holds 0).
int derived(Connection& c, const char* table, const char* column, int first) {
    serialise(c, table);
    const QVariant top =
        c.scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1String(column), QLatin1String(table)));
    const qint64 highest = top.isNull() ? 0 : Recordset::toLong(top);
    return highest <= 0 ? first : int(highest + 1);
}

} // namespace

clsCoding::clsCoding(Connection& c) : m_c(c) {}

int clsCoding::Customer_Add(bool u) { return issued(masterCounter(m_c, "Customer", false, u)); }
int clsCoding::PreformatNo_Add(bool u) { return issued(masterCounter(m_c, "PreFormatNo", true, u)); }
int clsCoding::LabelPrintNo_Add(bool u) { return issued(masterCounter(m_c, "LabelPrintNo", true, u)); }
int clsCoding::OfferCard_Add(bool u) { return issued(masterCounter(m_c, "OfferCard", true, u)); }
int clsCoding::LoadMan_Add(bool u) { return issued(masterCounter(m_c, "LoadMan", false, u)); }
int clsCoding::Brand_Add(bool u) { return issued(masterCounter(m_c, "Brand", false, u)); }
int clsCoding::SalesMan_Add(bool u) { return issued(masterCounter(m_c, "SalesMan", false, u)); }
int clsCoding::SalesRep_Add(bool u) { return issued(masterCounter(m_c, "SalesRep", false, u)); }
int clsCoding::Doctor_Add(bool u) { return issued(masterCounter(m_c, "Doctor", false, u)); }
int clsCoding::AccGroup_Add(bool u) { return issued(masterCounter(m_c, "AccGroup", false, u)); }
int clsCoding::AccMaster_Add(bool u) { return issued(masterCounter(m_c, "AccMaster", false, u)); }
int clsCoding::AccGeneral_Add(bool u) { return issued(masterCounter(m_c, "AccGeneral", false, u)); }
int clsCoding::User_Add(bool u) { return issued(masterCounter(m_c, "\"User\"", false, u)); }
int clsCoding::Location_Add(bool u) { return issued(masterCounter(m_c, "Location", true, u)); }

int clsCoding::Sales_Add(bool u) { return issued(documentCounter(m_c, "Sales", u)); }
int clsCoding::Order_Add(bool u) { return issued(documentCounter(m_c, "OrderEntryNo", u)); }
int clsCoding::SalesReturn_Add(bool u) { return issued(documentCounter(m_c, "SalesReturn", u)); }
int clsCoding::DC_Add(bool u) { return issued(documentCounter(m_c, "DeliveryChallan", u)); }
int clsCoding::Purchase_Add(bool u) { return issued(documentCounter(m_c, "Purchase", u)); }
int clsCoding::PurchaseReturn_Add(bool u) { return issued(documentCounter(m_c, "PurchaseReturn", u)); }
int clsCoding::AccReceipt_Add(bool u) { return gNextNumber = issued(documentCounter(m_c, "AccReceipt", u)); }
int clsCoding::AccPayment_Add(bool u) { return gNextNumber = issued(documentCounter(m_c, "AccPayment", u)); }

// The shortage counter is kept for the whole table: every row carries the same value.
int clsCoding::Shortage_Add(bool u) {
    serialise(m_c, "CODINGTRANS");
    const QVariant top = m_c.scalar(QStringLiteral("SELECT MAX(Shortage) FROM CODINGTRANS"));
    if (top.isNull())
        unavailable(QStringLiteral("CODINGTRANS.Shortage"));
    const int code = issued(int(Recordset::toLong(top) + 1));
    if (u)
        m_c.execute(QStringLiteral("UPDATE CODINGTRANS SET Shortage = ?"), {code});
    return code;
}

int clsCoding::Supplier_Add(bool) { return issued(derived(m_c, "SUPPLIER", "SuppCode", 5000000)); }
int clsCoding::Product_Add(bool) { return issued(derived(m_c, "ITEM", "ItemCode", 1)); }
int clsCoding::ItemGroup_Add(bool) { return issued(derived(m_c, "ITEMGROUP", "ItemGrCode", 1)); }
int clsCoding::ItemGeneric_Add(bool) { return issued(derived(m_c, "ITEMGENERIC", "GenericCode", 1)); }
int clsCoding::Table_Add(bool) { return issued(derived(m_c, "TABLEMASTER", "TableCode", 1)); }
int clsCoding::Hall_Add(bool) { return issued(derived(m_c, "HALLMASTER", "HallCode", 1)); }
int clsCoding::Seat_Add(bool) { return issued(derived(m_c, "SEATMASTER", "SeatCode", 1)); }

namespace modGenCoding {
int VAT_Add(Connection& c, bool update) {
    return masterCounter(c, "VAT", true, update);
}
} // namespace modGenCoding

namespace modPicPrint {
int PreformatNo_Add(Connection& c) {
    return issued(derived(c, "PRINTINGPREFORMAT", "FormatNo", 1));
}
} // namespace modPicPrint
