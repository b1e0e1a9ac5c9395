#pragma once
// Statements and list lines of the two look-up dialogs (frmSearch, frmSearchVar). No widget in here: the dialogs read
// their boxes and call these.
#include "platform/db/Connection.h"

#include <QString>
#include <optional>

namespace modSearch {

// What a look-up lists, as the calling window describes it in the sign-in record's look-up variables. These are program
// text, never typed by the operator.
struct Lookup {
    QString table;     // FROM list, one table or several joined in `where`
    QString codeField; // first, hidden column
    QString idField;   // second column, searched by the ID box
    QString nameField; // third column, searched by the name box
    QString where;     // extra condition without WHERE; blank for none
    QString sortField; // document sort column; blank for none
    bool docMode = false;
    quillora::db::Params whereParams; // values of the `?` in `where`, in order
};

enum class Method { Standard, Advanced }; // typed text starts the value / occurs anywhere in it

// One search of the dialog: the column searched, the text of its box and how the list is ordered.
struct Search {
    QString column;
    QString text;
    Method method = Method::Standard;
    bool nameOrdered = false; // F2 in the name box
    bool boxesBlank = true;   // both boxes blank: a document list goes by its sort column alone
};

// A built statement and its bound values; the typed text is only ever one of the values.
struct SearchQry {
    QString sql;
    quillora::db::Params params;
};

// nullopt when the table or one of the three columns is blank.
std::optional<SearchQry> Make_SearchQry(const Lookup& lookup, const Search& search);

// Rows of a look-up are read a page at a time, so that a look-up over thousands of items opens at once; the rest follow
// as the operator moves or scrolls down.
inline constexpr int kSearchPageRows = 200;
// `count` rows of the statement from row `first` (0 first), in its order.
quillora::db::Recordset FetchRows(quillora::db::Connection& c, const SearchQry& query, qint64 first, qint64 count);

// A code cell read as a number: its leading whole number, 0 when it starts with none. Throws std::out_of_range when
// that number does not fit a code.
int CodeValue(const QString& cell);

// One line of the list search: the reference padded to 15 characters, "- ", the description.
struct SearchLine {
    QString reference;           // trimmed, as the caller gets it back
    QString text;                // as listed
    qsizetype descriptionAt = 0; // where the description part starts: the space after the hyphen
};
SearchLine MakeSearchLine(const QString& reference, const QString& description);
// The description part contains the typed text, ignoring case; empty text matches every line.
bool DescriptionMatches(const SearchLine& line, const QString& typed);
// The line starts with the typed reference text, ignoring case.
bool ReferenceMatches(const SearchLine& line, const QString& typed);

} // namespace modSearch
