#pragma once
// The process-wide sign-in record and the shared helpers every window uses.
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Public_Dec {

using quillora::db::Connection;

// ---- Connection settings (kept outside the database) ----
inline QString gDBServer;
inline QString gDatabaseName;
inline QString gDBUserID;
inline QString gDBPassword; // never logged or shown
inline QString gConnectionString; // a description of the connection, without the password
inline quillora::db::ConnectionSettings gConnectionSettings;
// The one shared connection every window and module uses for the life of the process.
inline Connection gADOConnection;

// ---- Signed-in user ----
inline int gUserCode = 1; // so that failures before sign-in are logged under the administrator code
inline QString gUserName;
inline short gUserType = 0;
inline int gAdminUserCode = 1;
// True once the login window has accepted a user; no right is granted before that.
inline bool gSignedIn = false;

// ---- Company ----
inline QString gCoName, gCoShortName, gCoAdd1, gCoAdd2, gCoAdd3, gCoAdd4, gCoAdd5, gCoGST;

// ---- Branch, financial year, counter and godown ----
inline int gBranchCode = 0;
inline QString gBranchName;
inline QString gUserBranchCodes;
inline int gFinYearCode = 0;
inline QDate gFinYearStartDate, gFinYearEndDate;
inline bool gFinYearClosed = false;
inline int gCounterCode = 0;
inline int gDefaultGodownCode = 0;
inline int gLineGodownCode = 0; // godown of the sales line being keyed, when chosen outside the godown dialog
struct SingleGodown {
    QString GodownId;
    QString GodownName;
};
inline SingleGodown gSingleGodown;

inline short gEditionType = 0; // the edition code, set by the start-up window

// ---- Dates and texts ----
inline QDate gWorkingDate;
inline QString gBillFooterText;

// ---- Window objects ----
inline QPointer<QWidget> gMainForm;
inline QPointer<QWidget> gLoginForm;
inline QPointer<QWidget> gItemMasterForm;

// ---- Look-up inputs and results ----
inline QString gstrSearchTable, gstrSearchCodeField, gstrSearchIDField, gstrSearchNameField, gstrSearchWhere,
    gstrSearchSortField;
// Values of the `?` in gstrSearchWhere, in order: a typed value narrows a look-up only through these.
inline quillora::db::Params gSearchWhereParams;
inline bool gbooSearchDocMode = false;
inline bool gbooSearchCodeText = true; // false only while a look-up wants the code as a number
inline bool gbooSearchOpen = false;
inline int glngSearchCode = 0;
inline QString gstrSearchCodeText, gstrSearchID, gstrSearchName;
inline QString gstrSearchVarQuery, gstrSearchVarResult;

// ---- The item being handled: its quantity decimals and their display pattern ----
inline short gintFormatDigits = 0;
inline QString gstrQtyFormat; // Make_Digits of gintFormatDigits; empty until an item sets it
inline short gintSubQuantity = 1; // sub units per main unit of the current item; 1 when it has none
inline bool gbooSubQty = false;   // the current item has a sub unit

// ---- Cooperation between windows ----
inline bool gbooSubFormOpen = false;
inline bool gbooMasterAdded = false;
inline int glngNewMasterCode = 0;
inline QString gstrNewMasterName;
inline QString gstrNewMasterID; // ID of the entry just added, beside its code and name
inline int glngStateCode = 0;   // state chosen in the customer window, which the state master also sets
inline short gintCallingScreen = 0;

// ---- Results and scratch ----
inline int gNextNumber = 0;
inline int glngNewCode = 0;
inline int gLoopIndex = 0, gLoopIndex2 = 0, gLoopIndex3 = 0;

// ---- Settings loaded from CONTROLS by Initial_Settings ----
inline bool gInvoicePrintCompressedYN, gRegionalLanguagePrintYN, gSingleUserYN, gBillToBillYN, gItemWiseTaxYN, gDMPYN,
    gPrintEjectYN, gCompanyMessageYN;
inline QString gInvoiceHeading;
inline bool gSalesManYN, gSalesManBillwiseYN, gCounterYN, gAutoCounterYN, gDCRequiredYN, gOrderStatusEntryYN,
    gAutoOrderEntry, gInvoiceYN, gCustCreditLimitYN, gNegativeStockYN, gStockCheckingYN, gMinimumStockAlertYN,
    gMaximumStockAlertYN, gNillStockSoundYN, gDayOverProcessYN, gAutoRateYN, gLastPurchaseRateYN,
    gLastCustomerSaleRate, gBillRoundYN, gPreFormatBillYN, gBillNoAutoGenYN;
inline short gPageLength, gEjectLength;
inline bool gQuantityRoundOffYN, gUOMYN, gDoubleColumnPrint, gIncludeItemYN, gItemRefYN, gExpDateYN, gBatchNumberYN;
inline QString gBatchNoLabel;
inline bool gDiscountPercentYN, gDiscountValueYN, gLocationYN, gSalesDiscountYN, gRetrieveDCYN, gReportDateYN,
    gPageNumberYN, gReportHeadingYN, gPrintCompanyDetailsYN, gToPayYN, gItemNotesYN, gDCInspectionRequiredYN,
    gInwardInspectionRequiredYN;
inline short gLinesBetweenBills, gSpaceBetweenColumns;
inline short gSlNoColWidth, gItemRefColWidth, gItemNameColWidth, gLocationRefColWidth, gBatchNoColWidth,
    gExpiryDateColWidth, gQuantityColWidth, gUOMColWidth, gItemRateColWidth, gDiscountPercentColWidth,
    gDiscountValueColWidth, gItemValueColWidth, gItemWiseTaxPercentColWidth, gItemWiseTaxValueColWidth;
inline QString gFootNoteMessage;
inline bool gSerialNumberPrint, gItemReferencePrint, gItemNamePrint, gBatchNumberPrint, gExpiryDatePrint,
    gQuantityPrint, gUOMPrint, gItemRatePrint, gDiscountPercentPrint, gDiscountValuePrint, gItemValuePrint,
    gLocationReferencePrint, gItemWiseTaxPercentPrint, gItemWiseTaxValuePrint;
inline int gSalesPrintType, gNormalBill, gPharmaBill, gZeroValueDisplay;
inline bool gPOSModeYN;
inline int gDoctorEntryYN;
inline bool gPriceLookUpYN, gDropDownSearchYN, gBarCodeYN;
inline short gSalesNumberGeneration;
inline bool gChequeAlertsYN, gGodownYN;
inline short gEntryPrintType;
inline bool gSalesSMSRequired, gMultipleSalesTypeRequired, gSalesBaseReminderRequired;
// Set by the loader without a column.
inline bool gReportPrintFlag;
inline short gPrintConst1a, gPrintConst1b, gPrintConst2, gPrintConst3, gPrintWidth;

// ---- Procedures ----
void Assign_memVariables();
QString Get_SysName();
int Get_DefaultGodownCode(int branchCode);

// Writes one ERRENTRY row for a failure (at most one per working date, window and description).
void Log_Error(const QString& formName, const QString& moduleName, long errNo, const QString& description,
               const QString& source = QStringLiteral("Quillora_ZR"));
void Log_Error(const QString& formName, const QString& moduleName, const std::exception& failure);

bool Get_UserRights(const QString& formName, int rightNumber);
void User_Action(int userCode, const QString& formName, const QVariant& reference, int branchCode, int finYearCode,
                 int rightNumber);
bool Check_ApprovalRequired(const QString& formName);
// `condition` is fixed SQL text beginning with " AND"; typed values go in `params`.
bool Transaction_Completed(const QString& table, const QString& columns, const QString& condition,
                           const quillora::db::Params& params = {});
void Form_ModeSettings(short mode, QWidget* form, const QString& caption);
// Closes a window, asking "Are you sure to Exit ?" first when `askFirst`; false when it stays open.
bool Terminate(bool askFirst, QWidget* form);

void Initial_Settings();

// The message a window shows when a right is refused.
QString RightDeniedMessage(int rightNumber);

} // namespace Public_Dec
