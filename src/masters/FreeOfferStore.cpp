#include "masters/FreeOfferStore.h"
#include "core/MasterStore.h"

namespace quillora::masters {

int Add_RefNo(db::Connection& c) {
    return c.scalar(QStringLiteral("SELECT COALESCE(MAX(FreeRefNo),0)+1 FROM ITEMFREESALES")).toInt();
}

std::optional<FreeOffer> Read_FreeOffer(db::Connection& c, int refNo) {
    db::Recordset rs = c.query(
        QStringLiteral("SELECT F.FreeRefDate,F.EffectiveDateFrom,F.EffectiveDateTo,F.SalesAmount,F.Blocked,"
                       "F.FreeItemCode,F.FreeItemQuantity,COALESCE(I.ItemRefNo,''),COALESCE(I.ItemName,''),"
                       "COALESCE(U.UOMName,'') FROM ITEMFREESALES F LEFT JOIN ITEM I ON I.ItemCode=F.FreeItemCode "
                       "LEFT JOIN UOM U ON U.UOMCode=I.UOMCode WHERE F.FreeRefNo=? ORDER BY F.FreeItemCode"),
        {refNo});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    FreeOffer offer{refNo,          rs.getDate(0), rs.getDate(1), rs.getDate(2), rs.getDouble(3),
                    rs.getInt(4) == 1, {}};
    for (; !rs.eof(); rs.moveNext())
        offer.lines.append({rs.getInt(5), rs.getString(7), rs.getString(8), rs.getString(9), rs.getDouble(6)});
    return offer;
}

QString Find_UOM(db::Connection& c, int itemCode) {
    return c.scalar(QStringLiteral("SELECT U.UOMName FROM ITEM I JOIN UOM U ON U.UOMCode=I.UOMCode WHERE I.ItemCode=?"),
                    {itemCode})
        .toString();
}

int Save_FreeOffer(db::Connection& c, const FreeOffer& offer, bool isNew, int userCode) {
    int refNo = offer.refNo;
    if (isNew) {
        // Other counters wait here until this save ends, so that none draws the same number.
        LockCodes(c, QStringLiteral("ITEMFREESALES"));
        refNo = Add_RefNo(c);
    } else {
        Delete_FreeOffer(c, refNo);
    }
    for (const FreeOfferLine& line : offer.lines) {
        if (line.itemCode <= 0)
            continue;
        c.execute(QStringLiteral("INSERT INTO ITEMFREESALES (FreeRefNo,FreeRefDate,EffectiveDateFrom,EffectiveDateTo,"
                                 "SalesAmount,FreeItemCode,FreeItemQuantity,Blocked,UserCode) VALUES (?,?,?,?,?,?,?,?,?)"),
                  {refNo, offer.refDate, offer.effectiveFrom, offer.effectiveTo, offer.salesAmount, line.itemCode,
                   line.quantity, offer.blocked ? 1 : 0, userCode});
    }
    return refNo;
}

qint64 Delete_FreeOffer(db::Connection& c, int refNo) {
    return c.execute(QStringLiteral("DELETE FROM ITEMFREESALES WHERE FreeRefNo=?"), {refNo});
}

} // namespace quillora::masters
