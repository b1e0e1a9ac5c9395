#pragma once
// Printing a saved document on pre-printed stationery through a template of
// PRINTINGPREFORMAT: a header section, one body section per document line,
// blank body lines that fill the last page, and a footer section, each written
// in the template language:
//   [name,width,align[,style[,size]]]   a field of the document (align L, C or
//   R; style B or N) {text,width,align[,style[,size]]}   a fixed text <BR> ends
//   a line; <PH> <PB> <PF> and closing tags mark sections
// Everything else in a section text is ignored. A job prints on the printer of
// the settings (or its PDF file), or in dot-matrix mode as plain bytes with
// ESC/P codes on the settings' port, or is previewed as a text file. A document
// is named by its number, financial year and branch.
#include "platform/db/Recordset.h"
#include "platform/print/Printer.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

namespace modPreFormat {

// The state of the running print job; one job at a time.
struct JobState {
    QString mstrDocNo;       // trimmed document number
    QString mstrDocType;     // SALES, EXCISESALES, SALESORDER, QUOTATION, DC, PO,
                             // RECEIPT or PAYMENT
    int mlngFinYearCode = 0; // the document's financial year and branch
    int mlngBranchCode = 0;
    int mlngPartyCode = 0;
    short mintPageNo = 0, mintPageCount = 0, mintLastPageNo = 0, mintBodyRow = 0;
    double mdblQtyTotal = 0, mdblSubTotal = 0, mdblMRPRate = 0, mdblItemMRPProfit = 0, mdblSumMRPProfit = 0;
    bool mbooChargePrinted = false;
    double mdblChargeValue = 0;
    short mintFontSize = 0, mintFieldFontSize = 0, mintTextPos1 = 0;
    QString mstrOrderNo;
    int mlngTaxFinYearCode = 0; // year condition of the tax look-ups: the document's own year
    QString mstrOutputFile;     // the port, or the preview file

    // The document's line rows, read once per job, and the job's print-row marks
    // of each row: the row mark (1 a free row folded into its item's paid row, 2
    // a further paid row of an item at another rate) and the credited mark (the
    // free quantity has been counted). The marks live here only, so the stored
    // lines keep their values and other counters are not disturbed.
    bool rowsLoaded = false;
    quillora::db::Recordset rows;
    QVector<int> ItemAddMethod;
    QVector<int> BrandCode;

    // What the job has produced so far; it reaches the printer, port or file only
    // when whole.
    enum class Sink { Printer, Port, Preview } sink = Sink::Preview;
    QList<quillora::print::PrintedLine> printed; // Printer
    QByteArray output;                           // Port and Preview: CRLF lines
};
inline JobState job;

// Starts a job on a document: resets the job state (totals, marks, two-line
// positions, the output). A year or branch of 0 means the signed-in one.
void Start_Job(const QString& docNo, const QString& docType, int finYearCode = 0, int branchCode = 0);

// ---- Tokens ----
// The text strictly between `start` (an opening bracket, 0-based) and the next
// comma; "" when none.
QString Get_Field(int start, const QString& text, const QString& delimiter = QStringLiteral(","));
// The value cut or padded to `width`: 0 left, 1 centre (halves to even), 2
// right; "" for another code.
QString Arange(const QString& value, int width, long code);

// The check a sales window runs on its template's body text before it prints: sets
// gbooFreeQtyField when a field is named FREE QUANTITY (in any case; the name is the text from
// "[" to the next comma, untrimmed), and never clears it. False when the scan failed, logged
// under `formName` and "Data_Check_Preformat".
bool Data_Check_Preformat(const QString& formName, const QString& body);

// ---- Template readers and line output ----
QString Get_Font(int formatNo, const QString& column);
short Get_BrCount(int formatNo);
// "B", "N" or "False" for the style mark after the comma at `position`
// (0-based); sets mintFieldFontSize.
QString Get_FontBold(const QString& text, int position);
void Print_PreFormatLine(const QString& text, bool bold, short size);
QString Get_TextLine(short lineNo, short& width, short width2, QString& text);

// ---- Readers of the running document ----
QString Get_Company(const QString& column);
QString Get_StateName(int stateCode);
QString Get_Item(const QString& column, int itemCode);
QString Get_SalesHeading();
QString Get_Sales(const QString& column, const QString& mode = {});
QString Get_SalesOrder(const QString& column);
QString Get_Quotation(const QString& column);
QString Get_DC(const QString& column);
QString Get_PO(const QString& column);
QString Get_Receipt(const QString& column);
QString Get_Payment(const QString& column);
QString Get_ChargesName(const QString& column);
QString Get_Customer(const QString& column);
QString Get_Supplier(const QString& column);
QString Get_SalesItems(const QString& column);

// ---- Look-ups ----
QString Get_Group(const QString& column, int itemCode);
short Find_SubUOMQuantity(int itemCode);
QString Find_UOM(int itemCode);
QString Find_Location(int itemCode);
QString Get_Account(const QString& column);
QString Get_DespatchAddress(const QString& column);
double Customer_Outstanding(int customerCode);
double Get_SalesTaxItems(const QString& taxId);
double Get_SaleOrderTaxItems(const QString& taxId);
double Get_QuotationTaxItems(const QString& taxId);
double Get_POTaxItems(const QString& taxId);

// ---- Row count, blank line and two-line texts ----
short Get_RecCount(const QString& docNo);
short Get_BodyLines(int formatNo);
QString Get_EmptyLine(int formatNo, const QString& column);
QString Get_RupeesinWord(short lineNo, short& width);
QString Get_PaymentTerms(short lineNo, short& width);
QString Get_Narration(short lineNo, short& width);

// ---- Field catalogue ----
// The text of a template field for the running job; "" when the name is not
// known.
QString Get_DBField(const QString& fieldName, bool values, short width);
// Every field name a template may use.
const QStringList& FieldNames();
// The designer's check of one section text: every field must be a field of the catalogue or the
// ID of a tax, else the operator is told "<name> - Field Not Found " under `caption` and the check
// fails. A FREE QUANTITY field sets gbooFreeQtyField.
bool Data_Check(const QString& sectionText, const QString& caption);

// ---- Sections ----
// A fault in a template's coding: the message the operator is shown, and its
// icon.
struct CodingError {
    QString message;
    bool information = true;
};
// Renders one section of the template into the job's output. A coding fault
// throws CodingError.
void Print_Page(int formatNo, const QString& column, bool values, short fontSize);
void Print_Page_Dup(int formatNo, const QString& column, bool values);

// ---- Jobs ----
// Prints the document; true when the whole document was sent. A failure is told
// to the operator, logged, and sends nothing. The template's font size comes
// back in `fontSize`.
bool Make_PrintPreFormat(const QString& docNo, int formatNo, const QString& docType, short& fontSize,
                         bool printFlag = false, int finYearCode = 0, int branchCode = 0);
// Writes the document into the preview file and opens it in the text viewer.
bool Make_PreviewPreFormat(const QString& docNo, int finYearCode, int formatNo, const QString& docType,
                           short fontSize = 0, int branchCode = 0);
// The template's layout with every field drawn as X: into the preview file and
// the viewer, or printed once as a test.
bool Priview_Page(int formatNo);
bool Print_Priview_Page(int formatNo);
// The preview file in the user's data folder.
QString previewPath();

} // namespace modPreFormat
