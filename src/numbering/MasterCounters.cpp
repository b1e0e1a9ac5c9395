#include "numbering/MasterCounters.h"

namespace modGenCoding {

namespace {

// The counter's column and the table and key column of the rows it numbers.
struct Numbered {
    const char *column, *table, *key;
};
Numbered numbered(MasterCounter counter) {
    switch (counter) {
    case MasterCounter::AccGeneral:
        return {"AccGeneral", "ACCMASTER", "AcCode"};
    case MasterCounter::AccGroup:
        return {"AccGroup", "ACCGROUP", "GrCode"};
    case MasterCounter::VAT:
        break;
    }
    return {"VAT", "VATCATEGORY", "VATCategoryCode"};
}

} // namespace

int Take_MasterCode(quillora::db::Connection& c, MasterCounter counter) {
    const Numbered n = numbered(counter);
    const QString take = QStringLiteral("UPDATE CODING SET %1 = COALESCE(%1, 0) + 1 RETURNING %1").arg(QLatin1String(n.column));
    const QString taken = QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(QLatin1String(n.table), QLatin1String(n.key));
    for (;;) {
        const quillora::db::Recordset rs = c.query(take);
        if (rs.RecordCount() == 0)
            return 0;
        const int code = rs.getInt(0);
        if (c.query(taken, {code}).RecordCount() == 0)
            return code;
    }
}

int VAT_Add(quillora::db::Connection& c) {
    const quillora::db::Recordset rs = c.query(QStringLiteral("SELECT VAT FROM CODING"));
    return rs.RecordCount() == 0 ? 0 : rs.getInt(0) + 1;
}

void Set_NewestCode(quillora::db::Connection& c, NewestCode column, int code) {
    c.execute(column == NewestCode::StateCode ? QStringLiteral("UPDATE CODING SET StateCode = ?")
                                              : QStringLiteral("UPDATE CODING SET AreaCode = ?"),
              {code});
}

} // namespace modGenCoding
