#include "shell/FormMasterStore.h"
#include "core/MasterStore.h"
#include "core/Public_Dec.h"

#include <QDateTime>

namespace quillora::shell {

using db::Connection;
using db::TextValue;

namespace {
FormRow rowOf(const db::Recordset& rs) {
    return {rs.getInt("FormCode"), rs.getString("FormName"), rs.getString("FormDescription"), rs.getInt("FormType")};
}

// What points at a window by its code: removed with the window, and never handed to a new one.
void removeDependants(Connection& c, int formCode) {
    c.execute(QStringLiteral("DELETE FROM FORMRIGHTS WHERE FormCode = ?"), {formCode});
    c.execute(QStringLiteral("DELETE FROM FORMAUTHORISEMASTER WHERE FormCode = ?"), {formCode});
}
} // namespace

QList<FormRow> Read_Forms(Connection& c) {
    QList<FormRow> forms;
    db::Recordset rs = c.query(
        QStringLiteral("SELECT FormCode, FormName, FormDescription, FormType FROM FORMMASTER ORDER BY FormName"));
    for (; !rs.eof(); rs.moveNext())
        forms.append(rowOf(rs));
    return forms;
}

std::optional<FormRow> Read_Form(Connection& c, int formCode) {
    db::Recordset rs = c.query(
        QStringLiteral("SELECT FormCode, FormName, FormDescription, FormType FROM FORMMASTER WHERE FormCode = ?"),
        {formCode});
    if (rs.RecordCount() == 0)
        return std::nullopt;
    return rowOf(rs);
}

int Insert_Form(Connection& c, const FormRow& form, bool approved) {
    const QDateTime now = QDateTime::currentDateTime();
    const int user = Public_Dec::gUserCode;
    const int code = masters::InsertWithNextCode(
        c, QStringLiteral("FORMMASTER"), QStringLiteral("FormCode"),
        {QStringLiteral("FormName"), QStringLiteral("FormDescription"), QStringLiteral("FormType"),
         QStringLiteral("CreatedUserCode"), QStringLiteral("CreatedDateTime"), QStringLiteral("ModifiedUserCode"),
         QStringLiteral("ModifiedDateTime"), QStringLiteral("Approved"), QStringLiteral("ApprovedBy"),
         QStringLiteral("ActiveStatus"), QStringLiteral("StatusDoneBy")},
        {TextValue(form.FormName), TextValue(form.FormDescription), form.FormType, user, now, 0, now,
         approved ? 1 : 0, user, 1, user});
    removeDependants(c, code);
    return code;
}

bool Update_Form(Connection& c, const FormRow& form, bool approved) {
    return c.execute(QStringLiteral("UPDATE FORMMASTER SET FormName = ?, FormDescription = ?, ModifiedUserCode = ?, "
                                    "ModifiedDateTime = ?, Approved = ?, FormType = ? WHERE FormCode = ?"),
                     {TextValue(form.FormName), TextValue(form.FormDescription), Public_Dec::gUserCode,
                      QDateTime::currentDateTime(), approved ? 1 : 0, form.FormType, form.FormCode}) > 0;
}

void Remove_Form(Connection& c, int formCode) {
    removeDependants(c, formCode);
    c.execute(QStringLiteral("DELETE FROM FORMMASTER WHERE FormCode = ?"), {formCode});
}

} // namespace quillora::shell
