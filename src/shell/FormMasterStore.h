#pragma once
// Statements of the window register (FORMMASTER): the windows that rights are granted on.
// No widget in here.
#include "platform/db/Connection.h"

#include <QList>
#include <QString>
#include <optional>

namespace quillora::shell {

struct FormRow {
    int FormCode = 0;
    QString FormName;
    QString FormDescription;
    int FormType = 1; // 1 master, 2 transaction entries, 3 reports
};

// Every registered window, by name.
QList<FormRow> Read_Forms(db::Connection& c);
std::optional<FormRow> Read_Form(db::Connection& c, int formCode);

// Registers the window under the next code (the highest plus 1), drawn by the insert inside
// the caller's transaction, and returns the code. Rights or authorisation rows that still
// carry that code are removed with it: a new window starts without rights.
int Insert_Form(db::Connection& c, const FormRow& form, bool approved);
// Rewrites names and type of `form.FormCode`; false when there is no such row.
bool Update_Form(db::Connection& c, const FormRow& form, bool approved);
// Removes the window with its rights and authorisation rows (inside the caller's transaction).
void Remove_Form(db::Connection& c, int formCode);

} // namespace quillora::shell
