#include "core/Public_Dec.h"
#include "platform/ui/Prompts.h"

#include <QDateTime>

namespace Public_Dec {

using quillora::db::DbError;
namespace ui = quillora::ui;

namespace {

// The user code whose failures of the logger itself show the raw number and source.
constexpr int kDiagnosticUserCode = 100001;

void writeErrEntry(long errNo, const QDate& errDate, const QString& errTime, const QString& description,
                   const QString& formName, const QString& moduleName, int userCode) {
    const auto found = gADOConnection.scalar(
        QStringLiteral("SELECT 1 FROM ERRENTRY WHERE ErrDate=? AND FormName=? AND ErrDescription=?"),
        {errDate, quillora::db::TextValue(formName), quillora::db::TextValue(description)});
    if (!found.isNull())
        return;
    gADOConnection.execute(
        QStringLiteral("INSERT INTO ERRENTRY(ErrNo,ErrDate,ErrTime,ErrDescription,FormName,ModuleName,UserCode) "
                       "VALUES(?,?,?,?,?,?,?)"),
        {qint64(errNo), errDate, errTime, quillora::db::TextValue(description), quillora::db::TextValue(formName),
         quillora::db::TextValue(moduleName), userCode});
}

void reportLoggerFailure(long number, const QString& description, const QString& source) {
    if (number <= 0)
        return;
    if (gUserCode == kDiagnosticUserCode)
        ui::MsgBox(QString::number(number) + QLatin1Char(' ') + description, ui::Buttons::OK, ui::Icon::None, source);
    else
        ui::MsgBox(QStringLiteral("UnHandled Error Occured") + QLatin1Char('\n') + description, ui::Buttons::OK,
                   ui::Icon::Critical, QStringLiteral("Error"));
}

} // namespace

void Log_Error(const QString& formName, const QString& moduleName, long errNo, const QString& description,
               const QString& source) {
    Q_UNUSED(source);
    const QDate errDate = gWorkingDate.isValid() ? gWorkingDate : QDate::currentDate();
    const QString errTime = QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
    QString stored = description;
    stored.replace(QLatin1Char('\''), QLatin1Char('`'));
    const int userCode = gUserCode;
    qWarning("%s.%s: %ld %s", qPrintable(formName), qPrintable(moduleName), errNo, qPrintable(stored));

    auto write = [=] {
        try {
            writeErrEntry(errNo, errDate, errTime, stored, formName, moduleName, userCode);
        } catch (const DbError& e) {
            reportLoggerFailure(e.number() == 0 ? 1 : e.number(), e.description(), e.source());
        } catch (const std::exception& e) {
            reportLoggerFailure(1, QString::fromUtf8(e.what()), QStringLiteral("Quillora_ZR"));
        }
    };
    // A failure inside a save is written once the save's transaction has ended, so that the
    // rollback of the failed save does not take its error row with it.
    if (gADOConnection.isOpen())
        gADOConnection.afterTransaction(write);
    else
        write();
}

void Log_Error(const QString& formName, const QString& moduleName, const std::exception& failure) {
    if (const auto* db = dynamic_cast<const DbError*>(&failure))
        Log_Error(formName, moduleName, db->number(), db->description(), db->source());
    else
        Log_Error(formName, moduleName, 5, QString::fromUtf8(failure.what()));
}

} // namespace Public_Dec
