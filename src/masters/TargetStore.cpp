#include "masters/TargetStore.h"

namespace quillora::masters {

QList<MonthTarget> Read_Targets(db::Connection& c, int salesManCode) {
    QList<MonthTarget> targets;
    for (db::Recordset rs = c.query(QStringLiteral("SELECT * FROM SALESPERSONTARGETSETTING WHERE SalesManCode=? "
                                                   "ORDER BY MonthAndYear"),
                                    {salesManCode});
         !rs.eof(); rs.moveNext())
        targets.append({rs.getDate("MonthAndYear"), rs.getDouble("SalesTargetAmount"),
                        rs.getDouble("SalesIncentivePercentage"), rs.getDouble("SalesIncentiveAmount"),
                        rs.getDouble("CollectionTargetAmount"), rs.getDouble("CollectionIncentivePercentage"),
                        rs.getDouble("CollectionIncentiveAmount")});
    return targets;
}

void Save_Targets(db::Connection& c, int salesManCode, const QList<MonthTarget>& targets, int branchCode,
                  int finYearCode) {
    for (const MonthTarget& t : targets) {
        const QDate first(t.month.year(), t.month.month(), 1);
        c.execute(QStringLiteral("DELETE FROM SALESPERSONTARGETSETTING WHERE SalesManCode=? AND MonthAndYear>=? AND "
                                 "MonthAndYear<? AND SalesTargetAmount=? AND CollectionTargetAmount=?"),
                  {salesManCode, first, first.addMonths(1), t.salesTarget, t.collectionTarget});
        c.execute(QStringLiteral("INSERT INTO SALESPERSONTARGETSETTING (SalesManCode,MonthAndYear,SalesTargetAmount,"
                                 "SalesIncentivePercentage,SalesIncentiveAmount,CollectionTargetAmount,"
                                 "CollectionIncentivePercentage,CollectionIncentiveAmount,BranchCode,FinYearCode) "
                                 "VALUES (?,?,?,?,?,?,?,?,?,?)"),
                  {salesManCode, t.month, t.salesTarget, t.salesIncentivePercentage, t.salesIncentiveAmount,
                   t.collectionTarget, t.collectionIncentivePercentage, t.collectionIncentiveAmount, branchCode,
                   finYearCode});
    }
}

int Delete_Targets(db::Connection& c, int salesManCode) {
    return int(c.execute(QStringLiteral("DELETE FROM SALESPERSONTARGETSETTING WHERE SalesManCode=?"), {salesManCode}));
}

} // namespace quillora::masters
