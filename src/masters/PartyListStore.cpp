#include "masters/PartyListStore.h"

namespace quillora::masters {

namespace {

struct ListTable {
    QString table, valueColumn;
};
ListTable listTableOf(PartyListKind kind) {
    if (kind == PartyListKind::PriceList)
        return {QStringLiteral("ITEMPRICELIST"), QStringLiteral("ItemRate")};
    return {QStringLiteral("ITEMDISCOUNT"), QStringLiteral("DiscountPercentage")};
}

struct PartyTable {
    QString table, code, id, name;
};
PartyTable partyTableOf(int partyType) {
    if (partyType == kCustomerParty)
        return {QStringLiteral("CUSTOMER"), QStringLiteral("CustCode"), QStringLiteral("CustRefName"),
                QStringLiteral("CustName")};
    return {QStringLiteral("SUPPLIER"), QStringLiteral("SuppCode"), QStringLiteral("SuppRefName"),
            QStringLiteral("SuppName")};
}

QList<Listed> listOf(db::Recordset rs, bool withValue) {
    QList<Listed> rows;
    for (; !rs.eof(); rs.moveNext())
        rows.append({rs.getInt(0), rs.getString(1), rs.getString(2), withValue ? rs.getDouble(3) : 0.0});
    return rows;
}

// The item narrowing as fixed conditions with their values.
QString itemConditions(const ItemFilter& f, db::Params& values) {
    QString sql;
    const std::pair<int, const char*> parts[] = {
        {f.itemCode, " AND I.ItemCode=?"}, {f.makeCode, " AND I.ItemMakeCode=?"}, {f.groupCode, " AND I.ItemGrCode=?"}};
    for (const auto& [code, condition] : parts)
        if (code > 0) {
            sql += QLatin1String(condition);
            values << code;
        }
    return sql;
}

} // namespace

QList<Listed> Read_Parties(db::Connection& c, int partyType, int partyCode) {
    const PartyTable p = partyTableOf(partyType);
    QString sql = QStringLiteral("SELECT %1,%2,%3 FROM %4 WHERE ActiveStatus=1").arg(p.code, p.id, p.name, p.table);
    db::Params values;
    if (partyCode > 0) {
        sql += QStringLiteral(" AND %1=?").arg(p.code);
        values << partyCode;
    }
    return listOf(c.query(sql + QStringLiteral(" ORDER BY %1").arg(p.name), values), false);
}

QList<Listed> Read_RestoreParty(db::Connection& c, PartyListKind kind, int partyType, int partyCode) {
    const ListTable t = listTableOf(kind);
    const PartyTable p = partyTableOf(partyType);
    return listOf(c.query(QStringLiteral("SELECT L.PartyCode,COALESCE(P.%1,''),COALESCE(P.%2,'') FROM "
                                         "(SELECT DISTINCT PartyCode FROM %3 WHERE PartyCode=? AND PartyType=?) L "
                                         "LEFT JOIN %4 P ON P.%5=L.PartyCode")
                              .arg(p.id, p.name, t.table, p.table, p.code),
                          {partyCode, partyType}),
                  false);
}

QList<Listed> Read_Items(db::Connection& c, const ItemFilter& filter) {
    db::Params values;
    const QString conditions = itemConditions(filter, values);
    return listOf(c.query(QStringLiteral("SELECT I.ItemCode,I.ItemRefNo,I.ItemName FROM ITEM I WHERE I.ActiveStatus=1") +
                              conditions + QStringLiteral(" ORDER BY I.ItemName"),
                          values),
                  false);
}

QList<Listed> Read_Groups(db::Connection& c, int groupCode) {
    QString sql = QStringLiteral("SELECT ItemGrCode,ItemGrRefName,ItemGrName FROM ITEMGROUP WHERE ActiveStatus=1");
    db::Params values;
    if (groupCode > 0) {
        sql += QStringLiteral(" AND ItemGrCode=?");
        values << groupCode;
    }
    return listOf(c.query(sql + QStringLiteral(" ORDER BY ItemGrName"), values), false);
}

QList<Listed> Read_StoredItems(db::Connection& c, PartyListKind kind, int partyType, int partyCode,
                               const ItemFilter& filter) {
    const ListTable t = listTableOf(kind);
    db::Params values{partyCode, partyType};
    const QString conditions = itemConditions(filter, values);
    return listOf(c.query(QStringLiteral("SELECT I.ItemCode,I.ItemRefNo,I.ItemName,L.%1 FROM ITEM I JOIN %2 L ON "
                                         "L.ItemCode=I.ItemCode AND L.PartyCode=? AND L.PartyType=? "
                                         "WHERE I.ActiveStatus=1")
                                  .arg(t.valueColumn, t.table) +
                              conditions + QStringLiteral(" ORDER BY I.ItemName"),
                          values),
                  true);
}

std::optional<int> FirstRefusedLine(PartyListKind kind, const QList<Listed>& lines) {
    for (int i = 0; i < lines.size(); ++i) {
        const double v = lines[i].value;
        if (v < 0 || (kind == PartyListKind::Discount && v > 100))
            return i;
    }
    return std::nullopt;
}

void Save_PartyList(db::Connection& c, PartyListKind kind, const PartyListSave& save, int branchCode) {
    const ListTable t = listTableOf(kind);
    // The branch of the first save stays: a later save replaces the value alone.
    const QString upsertEnd = QStringLiteral(" ON CONFLICT (PartyType,PartyCode,ItemCode) DO UPDATE SET %1=excluded.%1")
                                  .arg(t.valueColumn);
    const QString insertOne =
        QStringLiteral("INSERT INTO %1 (PartyType,PartyCode,ItemCode,%2,BranchCode) VALUES (?,?,?,?,?)")
            .arg(t.table, t.valueColumn) +
        upsertEnd;
    const QString insertGroup = QStringLiteral("INSERT INTO %1 (PartyType,PartyCode,ItemCode,%2,BranchCode) "
                                               "SELECT ?,?,ItemCode,?,? FROM ITEM WHERE ItemGrCode=?")
                                    .arg(t.table, t.valueColumn) +
                                upsertEnd;
    const QString removeOne =
        QStringLiteral("DELETE FROM %1 WHERE PartyType=? AND PartyCode=? AND ItemCode=?").arg(t.table);
    for (const int party : save.parties) {
        if (save.itemWise)
            for (const int item : save.removedItems)
                c.execute(removeOne, {save.partyType, party, item});
        for (const Listed& line : save.lines) {
            if (save.itemWise)
                c.execute(insertOne, {save.partyType, party, line.code, line.value, branchCode});
            else
                c.execute(insertGroup, {save.partyType, party, line.value, branchCode, line.code});
        }
    }
}

} // namespace quillora::masters
