#pragma once
// What the parts of the pre-printed document printer share among themselves.
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "core/SignInFlags.h"
#include "printing/modPreFormat.h"

namespace modPreFormat {

inline const QString kModule = QStringLiteral("modPreFormat");

// One column of a template row by its format number ("" when there is no such
// row).
QString templateColumn(int formatNo, const QString& column);
bool templateExists(int formatNo);

// The sales kinds read the invoice tables.
inline bool isSalesKind(const QString& kind) {
    return kind == QLatin1String("SALES") || kind == QLatin1String("EXCISESALES");
}

// The document's line rows, read once per job; the body rows are those whose
// row mark is not 1 when the template folds free rows (gbooFreeQtyField).
// Returns the index into job.rows of body row `bodyRow` (1-based; 0 or past the
// end gives the last), or -1 when there is none.
void loadRows();
// The number of body rows of the running document (Get_RecCount without its
// error handler).
short countBodyRows(const QString& docNo);
// The template's layout with every field drawn as X, into the job's output.
void drawDesign(int formatNo, bool preview);
int bodyRowIndex(int bodyRow);
int bodyRowCount();

} // namespace modPreFormat
