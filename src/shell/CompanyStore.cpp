#include "shell/CompanyStore.h"
#include "core/Public_Dec.h"
#include "numbering/NumberSeriesStore.h"

#include <QDateTime>

namespace quillora::shell {

const QStringList& CompanyTextColumns() {
    static const QStringList columns{
        QStringLiteral("CoName"),      QStringLiteral("CoMessage01"), QStringLiteral("CoShortName"),
        QStringLiteral("AuthorisedDesignation"), QStringLiteral("AuthorisedPersonName"), QStringLiteral("CoAdd1"),
        QStringLiteral("CoAdd2"),      QStringLiteral("CoAdd3"),      QStringLiteral("CoAdd4"),
        QStringLiteral("CoAdd5"),      QStringLiteral("CoPhone1"),    QStringLiteral("CoPhone2"),
        QStringLiteral("TelexNo1"),    QStringLiteral("TelexNo2"),    QStringLiteral("TeleGram"),
        QStringLiteral("FaxNumber"),   QStringLiteral("EMailID"),     QStringLiteral("WebPage"),
        QStringLiteral("CoPAN"),       QStringLiteral("CoGST"),       QStringLiteral("CoCST"),
        QStringLiteral("CoLicense"),   QStringLiteral("CoCEN"),       QStringLiteral("CoRange"),
        QStringLiteral("CoCollectorate"), QStringLiteral("CoGreeting"), QStringLiteral("AboutProducts")};
    return columns;
}

std::optional<QVariantMap> Read_Company(db::Connection& c) {
    return numbering::Read_Row(c, QStringLiteral("SELECT * FROM COMPANY"));
}

void Save_Company(db::Connection& c, const CompanyValues& values) {
    QStringList columns = CompanyTextColumns();
    db::Params params;
    for (const QString& column : columns)
        params << db::TextValue(values.texts.value(column).toString());
    columns << QStringLiteral("StateCode") << QStringLiteral("AreaCode") << QStringLiteral("ModifiedUserCode")
            << QStringLiteral("ModifiedDateTime") << QStringLiteral("Approved") << QStringLiteral("DataUpdated");
    const QDateTime now = QDateTime::currentDateTime();
    params << values.StateCode << values.AreaCode << Public_Dec::gUserCode
           << QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()))
           << (values.approved ? 1 : 0) << 1;

    db::Transaction tx(c);
    QStringList sets;
    for (const QString& column : columns)
        sets << column + QStringLiteral(" = ?");
    if (c.execute(QStringLiteral("UPDATE COMPANY SET %1 WHERE CompanyCode = 1").arg(sets.join(',')), params) == 0) {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral("?");
        c.execute(QStringLiteral("INSERT INTO COMPANY (%1, CompanyCode) VALUES (%2, 1)")
                      .arg(columns.join(','), marks.join(',')),
                  params);
    }
    Public_Dec::User_Action(Public_Dec::gUserCode, QStringLiteral("frmCompany"), QStringLiteral("1"),
                            Public_Dec::gBranchCode, Public_Dec::gFinYearCode, 3);
    tx.commit();
}

} // namespace quillora::shell
