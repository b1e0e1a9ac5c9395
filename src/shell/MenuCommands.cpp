// The menu bar of the main window, item by item.
//
// To let a menu item open a window that now exists, include the window's header below and put
// single<frmX> in place of nullptr at the end of the item's row:
//     {1, "mnuCompany", "&Company Details", Shown, "frmCompany", Right1, Modal, single<frmCompany>},
// Until then the item is shown greyed.
#include "shell/MenuCommands.h"
#include "accounts/frmDeletedBills.h"
#include "masters/ItemClassMasters.h"
#include "masters/SalesStaffMasters.h"
#include "masters/StaffAssignWindow.h"
#include "masters/frmAccGroup.h"
#include "masters/frmAmountWiseDiscount.h"
#include "masters/frmAreaMaster.h"
#include "masters/frmCustomer.h"
#include "masters/frmCustomerGroupMaster.h"
#include "masters/frmCustomerPriceList.h"
#include "masters/frmGeneral.h"
#include "masters/frmPartyListEditors.h"
#include "masters/frmProductNormal.h"
#include "masters/frmReferenceMasters.h"
#include "masters/frmSalesPersonTarget.h"
#include "masters/frmSalesTypeMaster.h"
#include "masters/frmStateMaster.h"
#include "masters/frmSupplier.h"
#include "masters/frmTaxMaster.h"
#include "masters/frmVatCategory.h"
#include "numbering/frmNumberInitialize.h"
#include "numbering/frmSalesTypeNumber.h"
#include "purchase/frmPurchase.h"
#include "sales/common/frmGodown.h"
#include "sales/godown/frmGodownTransfer.h"
#include "sales/counter/frmSalesPOS.h"
#include "sales/invoice/frmSales.h"
#include "settings/frmCommonControls.h"
#include "settings/frmReportPrintControls.h"
#include "settings/frmSalesEntryControls.h"
#include "settings/frmSalesPrintControls.h"
#include "shell/frmBranchMaster.h"
#include "shell/frmCompany.h"
#include "shell/frmFinYear.h"
#include "shell/frmFormAuthoriseMaster.h"
#include "shell/frmFormMaster.h"
#include "shell/frmFormRights.h"
#include "shell/frmPassword.h"
#include "shell/frmUserMaster.h"

namespace quillora::shell {
namespace {

using enum State;
using enum Check;
using enum OpenAs;

// depth, name, caption, state, window, check, opens as, factory
constexpr MenuItem kMenuBar[] = {
    {0, "mnuMasters", "&Masters"},
    {1, "mnuCompany", "&Company Details", Shown, "frmCompany", Right1, Modal, single<frmCompany>},
    {1, "mnuBranchMaster", "Branch Master", Shown, "frmBranchMaster", Right1, OwnWindow, single<frmBranchMaster>},
    {1, "mnuFinYearMaster", "FinancialYear Master", Hidden, "frmFinYear", Right1, OwnWindow, single<frmFinYear>},
    {1, "mnuAuthoriseMaster", "Form Authorise Master", Hidden, "frmFormAuthoriseMaster", Right1, OwnWindow, single<frmFormAuthoriseMaster>},
    {1, "mnuStatutoryMaster", "Statutory &Master", Hidden},
    {2, "mnuVat", "&VAT Category Master", Shown, "frmVatCategory", Right1, OwnWindow, single<frmVatCategory>},
    {1, "mnuSalesTypeMaster", "Sales &Type Master", Shown, "frmSalesTypeMaster", Right1, OwnWindow, single<frmSalesTypeMaster>},
    {1, "mnuMasterLine01b2", "-"},
    {1, "mnuCustomerGroupMaster", "Customer Group Master", Shown, "frmCustomerGroupMaster", Right1, Modal, single<frmCustomerGroupMaster>},
    {1, "mnuFormMaster", "Form Master", Hidden, "frmFormMaster", Right1, OwnWindow, single<frmFormMaster>},
    {1, "mnuCustomerMaster", "&Customer Master", Shown, "frmCustomer", Right1, Modal, single<frmCustomer>},
    {1, "mnuSupplierMaster", "&Supplier Master", Shown, "frmSupplier", Right1, Modal, single<frmSupplier>},
    {1, "mnuDiscountMaster", "Discount Master", Shown, "frmDiscountMaster", Right1, OwnWindow, single<frmDiscountMaster>},
    {1, "mnuPriceListMaster", "Price List Master", Shown, "frmPriceListMaster", Right1, OwnWindow, single<frmPriceListMaster>},
    {1, "mnuDiscountMasterItems", "&Discount Settings", Shown, "frmDiscountMasterItems", Right1, Child, single<frmDiscountMasterItems>},
    {1, "mnuPriceListMasterSetting", "&Party Price List Settings", Shown, "frmPriceListSettings", Right1, Child, single<frmPriceListSettings>},
    {1, "mnuAmountWiseDiscount", "Sales Amount Wise &Offer Items", Shown, "frmAmountWiseDiscount", Right1, OwnWindow, single<frmAmountWiseDiscount>},
    {1, "mnuMasterLine01", "-"},
    {1, "mnustateMaster", "S&tate Master", Shown, "frmStateMaster", Right1, Modal, single<frmStateMaster>},
    {1, "mnuAreaMaster", "&Area Master", Shown, "frmAreaMaster", Right1, Modal, single<frmAreaMaster>},
    {1, "mnuCustomerPriceList", "Customer Price List", Hidden, "frmCustomerPriceList", Right1, OwnWindow, single<frmCustomerPriceList>},
    {1, "mnuMasterLine01c", "-"},
    {1, "mnuProduct", "&Product Master"},
    {2, "mnuItemGroupMaster", "Item &Group Master", Shown, "frmProductGroup", Right1, Modal, single<frmProductGroup>},
    {2, "mnuLocationMaster", "Item &Location Master", Hidden, "frmLocation", Right1, Modal, single<frmLocation>},
    {2, "mnuItemMakeMaster", "Item &Make Master", Shown, "frmItemMakeMaster", Right1, OwnWindow, single<frmItemMakeMaster>},
    {2, "mnuMasterLine02bd", "-"},
    {2, "mnuItemMaster", "&Item - Product Master", Shown, "frmProductNormal", Right1, Modal, single<frmProductNormal>},
    {2, "mnuMasterLine02b", "-"},
    {2, "mnuRateChange", "Product Price List", Shown, "frmRateChange", Right1, Child, nullptr},
    {2, "mnuMasterLine02ba", "-", Hidden},
    {2, "mnuItemOpeningBalanceEntry", "Product &Opening Balance", Shown, "frmOpeningStockEntry", Right1, Child, nullptr},
    {1, "mnuMasterLine02", "-"},
    {1, "mnuAccountsMaster", "Account Master"},
    {2, "mnuAccountMaster", "A&ccount Master", Shown, "frmGeneral", Right1, OwnWindow, single<frmGeneral>},
    {2, "mnuAccountGroup", "&Account Group", Shown, "frmAccGroup", Right1, Modal, single<frmAccGroup>},
    {2, "mnuAccountMasterLine", "-"},
    {2, "mnuTaxMaster", "Tax Master", Shown, "frmTaxMaster", Right1, OwnWindow, single<frmTaxMaster>},
    {2, "mnuGeneralAccounts", "&General Accounts", Shown, "frmGeneral", Right1, OwnWindow, single<frmGeneral>},
    {1, "mnuMasterLine03", "-"},
    {1, "mnuSalesManMaster", "&Sales-Man Master", Shown, "frmSalesMan", Right1, OwnWindow, single<frmSalesMan>},
    {1, "mnuSalesExecutiveMaster", "Sales Executive Master", Shown, "frmSalesExecutiveMaster", None, OwnWindow, single<frmSalesExecutiveMaster>},
    {1, "mnuSalesExecutiveAssignMaster", "SalesExecutive Assign", Shown, "frmSalesExecutiveAssign", None, OwnWindow, single<frmSalesExecutiveAssign>},
    {1, "mnuMasterLine02c", "-"},
    {1, "mnuOpeningBalanceEntry", "Accounts Opening &Balance Entry", Shown, "frmOpeningBalanceEntry", Type1, Child, nullptr},
    {1, "mnuAccountOpeningDetail", "Account Opening Bill Detail", Shown, "frmAccountOpeningBillDetail", Right1, OwnWindow, nullptr},
    {1, "mnuGodownMaster", "Warehouse Master", Shown, "frmGodown", Right1, Modal, single<frmGodown>},
    {1, "mnuSalesPersonTarget", "SalesPerson Target", Shown, "frmSalesPersonTarget", None, OwnWindow, single<frmSalesPersonTarget>},
    {0, "mnuTransactions", "&Transactions"},
    {1, "mnuQuotationEntry", "Quotation Entry", Shown, "frmQuotation", None, Child, nullptr},
    {1, "mnuSalesOrderEntry", "Sales Order", Shown, "frmSalesOrderEntry", None, Child, nullptr},
    {1, "mnuEntryLine01a", "-"},
    {1, "mnuSalesPOS", "Sales POS", Shown, "frmSalesPOS", Right1, OwnWindow, single<frmSalesPOS>},
    {1, "mnuSalesEntry", "&Sales Entry", Shown, "frmSales", None, Child, single<frmSales>},
    {1, "mnuSalesReturn", "Sales &Return", Shown, "frmSalesReturn", None, Child, nullptr},
    {1, "mnuEntryLine01", "-"},
    {1, "mnuPOMaster", "Purchase Order Entry", Shown, "frmPOMaster", Right1, Child, nullptr},
    {1, "mnuPurchaseEntry", "&Purchase Entry", Shown, "frmPurchase", None, Child, single<frmPurchase>},
    {1, "mnuPurchaseReturnEntry", "Purchase &Return Entry", Shown, "frmPurchaseReturn", None, Child, nullptr},
    {1, "mnuEntryLine02", "-"},
    {1, "mnuGodownTransferEntry", "Godown Transfer Entry", Shown, "frmGodownTransfer", Right1, Child, single<frmGodownTransfer>},
    {1, "mnuEntryLine03", "-"},
    {1, "mnuAccountsEntry", "&Accounts Entry"},
    {2, "mnuReceipts", "Rec&eipts Entry", Shown, "frmReceiptEntry", None, OwnWindow, nullptr},
    {2, "mnuPayments", "P&ayments Entry", Shown, "frmPaymentEntry", None, OwnWindow, nullptr},
    {2, "mnuJournalVoucher", "&Journal Voucher", Shown, "frmJournalVoucher", None, OwnWindow, nullptr},
    {2, "mnuDebitNoteEntry", "Debit Note Entry", Shown, "frmDebitNote", Right1, OwnWindow, nullptr},
    {2, "mnuCreditNoteEntry", "Credit Note Entry", Shown, "frmCreditNote", Right1, OwnWindow, nullptr},
    {2, "mnuContraEntry", "Contra Entry", Shown, "frmContraEntry", None, OwnWindow, nullptr},
    {2, "mnuAccountsEntryLine", "-"},
    {2, "mnuPDCEntryReceipt", "PDC Entry -Receipt", Shown, "frmPDCEntryReceipt", Right1, OwnWindow, nullptr},
    {2, "mnuPDCEntryPayment", "PDC Entry-Payment", Shown, "frmPDCEntryPayment", Right1, OwnWindow, nullptr},
    {2, "mnuAccountsEntryLine02", "-", Hidden},
    {2, "mnuPDCReceiptReoprt", "PDC Receipt Report", HiddenDisabled}, // no command
    {2, "mnuPDCPaymentReport", "PDC Payment Report", HiddenDisabled}, // no command
    {0, "mnuReportS", "&Reports"},
    {1, "mnuQuotationReport", "Quotation Report", Shown, "frmQuotationReport", None, Child, nullptr},
    {1, "mnuSOReport", "Sales Order Report", Shown, "frmOrderEntryReport", None, Child, nullptr},
    {1, "mnuSOPendingReport", "Sales Order Pending Report", Shown, "frmOrderPendingReport", None, Child, nullptr},
    {1, "mnuSOPendingVsStock", "Sales Order Pending Vs Stock", Shown, "frmOrderPendingVsStock", None, Child, nullptr},
    {1, "mnuReportLine01", "-"},
    {1, "mnuReportSales", "&Sales Report"},
    {2, "mnuSalesReport2", "&Sales Report", Shown, "frmSalesReport2", Right1, Child, nullptr},
    {2, "mnuReportLine01a2", "-"},
    {2, "mnuSalesMan", "Sales &Man Report", Shown, "frmSalesmanReport", Right1, Child, nullptr},
    {2, "mnuReportLine01ab", "-"},
    {2, "mnuCollectionReport", "&Collection Report", Shown, "frmCollectionReport", Right1, Child, nullptr},
    {2, "mnuReportLine01a", "-"},
    {2, "mnuOutstandingReport", "&Outstanding Report", Shown, "frmOutStandingReport", Right1, Child, nullptr},
    {2, "mnuOutstandingAgewiseReport", "&Agewise Outstanding Report", Shown, "frmOutstandingAgewiseReport", Right1, Child, nullptr},
    {2, "mnuReportLine01bc", "-"},
    {2, "mnuDcReport", "Dc Report", Shown, "frmDCReport", Right1, Child, nullptr},
    {2, "mnuSalesReturnReportType2", "Sales Return Report", Shown, "frmSalesReturnReport2", Right1, Child, nullptr},
    {1, "mnuReportLine01d", "-"},
    {1, "mnuPurchaseReports", "&Purchase Reports"},
    {2, "mnuPurchaseReport", "P&urchase Entry Report", Shown, "frmPurchaseReport", None, Child, nullptr},
    {2, "mnuPurchaseReportLine", "-"},
    {2, "mnuPurchaseReturnReport", "Purchase &Return Report", Shown, "frmPurchaseReturnReport", None, Child, nullptr},
    {2, "mnuPaymentPending", "Payment Pending Report", Shown, "frmPaymentPending", None, Child, nullptr},
    {1, "mnuPOReports", "P&O Reports"},
    {2, "mnuPOMasterReport", "POMaster Report", Shown, "frmPOMasterReport", Right1, Child, nullptr},
    {2, "mnuPOPendingReport", "POPending Report", Shown, "frmPOPedingReport", Right1, Child, nullptr},
    {1, "mnuReportLine02d", "-"},
    {1, "mnuAccountsReport", "&Accounts Report"},
    {2, "mnuDailyReceiptsPayments", "Daily &Receipts && Payments", Hidden, "frmRecptPaymtAsOn", None, Child, nullptr},
    {2, "mnuGeneralReceiptsPayments", "&General Receipts && Payments", Hidden}, // no command
    {2, "mnuReportLine02b", "-", Hidden},
    {2, "mnuLedgerAccount", "&Ledger Account Report", Shown, "frmLedger", None, Child, nullptr},
    {2, "mnuTrialBalance", "&Trial Balance", Shown, "frmTrialBalance", None, Child, nullptr},
    {2, "mnuProfitLoss", "&Profit and Loss A/c.", Shown, "frmProfitLoss", None, Child, nullptr},
    {2, "mnuBalanceSheet", "&Balance Sheet", Shown, "frmBalanceSheet", None, Child, nullptr},
    {2, "mnuSheduleReport", "Schedule Report", Shown, "frmScheduleReport", None, Child, nullptr},
    {2, "mnuSalesTaxReport", "&Sales Tax Report", Shown, "frmTaxReport", None, Child, nullptr},
    {2, "mnuSalesAndPurchaseTaxReport", "S&ales && Purchase Tax Report", Hidden, "frmSalesAndPurchaseTaxReport", None, Child, nullptr},
    {2, "mnuReportLine02c", "-"},
    {2, "mnuVATReport", "&VAT Return Report"},
    {3, "mnuVATAnnexureI", "Annexure I", Shown, "frmAnnexureI", None, Child, nullptr},
    {3, "mnuVATAnnexureII", "Annexure II", Shown, "frmAnnexureII", None, Child, nullptr},
    {3, "mnuVATAnnexureIII", "Annexure III", Shown, "frmAnnexureIII", None, Child, nullptr},
    {3, "mnuEfiling", "E Filing", Shown, "frmEFiling", None, Modal, nullptr},
    {3, "mnuVatReturnReportLine", "-"},
    {3, "mnuVATFormI", "Form I", Shown, "frmFormI", None, OwnWindow, nullptr},
    {1, "mnuReportLine04", "-"},
    {1, "mnuStockReport", "St&ock Report"},
    {2, "mnuStockReport1", "&Stock Report", Shown, "frmStockReport", None, Child, nullptr},
    {2, "mnuStoreLedger", "S&tore Ledger ", Shown, "frmStoreLedger", None, Child, nullptr},
    {2, "mnuMinimumMaximumStockReport", "&Minimum && Maximum Stock", Shown, "frmMiniMaxStockReport", None, Child, nullptr},
    {2, "mnuSalesAndStockReport", "Sales and Stock Report", Hidden, "frmSalesStockReport", None, Child, nullptr},
    {2, "mnuRateWiseStock", "Ratewise Stock Report", Shown, "frmRateWiseStock", None, Child, nullptr},
    {2, "mnuPharmaStockReport", "P&harma Stock Report", Shown, "frmStockReportPharma", Right1, Child, nullptr},
    {2, "mnuExpiryReport", "&Expiry Date Report", Shown, "frmExpiryReport", Right1, Child, nullptr},
    {2, "mnuGodownStock", "Godown Stock Report", Shown, "frmGodownStockReport", Right1, Child, nullptr},
    {2, "mnuSerialNoStock", "SerailNoWise Stock", Hidden}, // no command
    {2, "mnuAgeWiseStock", "&Age Wise Stock", Shown, "frmStockAgewise", None, Child, nullptr},
    {1, "mnuMasterReport", "&Master Report", Disabled},
    {2, "mnuCustomerReport", "&Customer Report", Shown, "frmCustomerReport", None, Child, nullptr},
    {2, "mnuSupplierReport", "&Supplier Report", Shown, "frmSupplierReport", None, Child, nullptr},
    {2, "mnuItemReport", "&Item Report", Shown, "frmItemReport", None, Child, nullptr},
    {1, "mnuReportLine05", "-"},
    {1, "mnuAdminReport", "&Administrative", Hidden},
    {2, "mnuDeletedSales", "Delet&ed Sales", Shown, "frmDeletedSales", Type1Tools, Child, single<frmDeletedSales>},
    {2, "mnuDeletedPurchase", "Deleted &Purchase", Shown, "frmDeletedPurchase", Type1Tools, Child, single<frmDeletedPurchase>},
    {2, "mnuAdministrativeLine", "-"},
    {2, "mnuRateChangeReport", "&Rate Change Report", Shown, "frmRateChangeRep", None, Child, nullptr},
    {1, "mnuAnalysisLine01", "-", Hidden},
    {1, "mnuAnalysisReport", "&Analysis Report"},
    {2, "mnuDaySummary", "&Day Summary", Shown, "frmDaySummary", None, OwnWindow, nullptr},
    {2, "mnuItemwiseProfitAnalysis", "Itemwise &Profit Analysis", Shown, "frmProfitReport", None, Child, nullptr},
    {2, "mnuAnalysisReportLine", "-", Hidden},
    {2, "mnuGraphicalAnalysisReport", "&Graphical Analysis Report", Hidden}, // no command
    {1, "mnuSalesManTargetReport", "SalesManTargetReport", Shown, "frmSalesPersonTargetReport", None, Child, nullptr},
    {0, "mnuUtility", "T&ools"},
    {1, "mnuHouseKeeping", "&House Keeping"},
    {2, "mnuBackup", "&Backup Database", Shown, "frmBackUp", None, Modal, nullptr},
    {2, "mnuRestore", "&Restore Database", Shown, "frmRestore", None, Modal, nullptr},
    {2, "mnuHouseKeepingLine02", "-"},
    {2, "mnuCompactDataBase", "&Compact & Repair Database"}, // no command
    {1, "mnuToolsLine002", "-"},
    {1, "mnuDataControls", "&Data Controls"},
    {2, "mnuDayOverProcess", "&Day Over Process", Shown, "frmDayOver", None, Child, nullptr},
    {2, "mnuToolsLine00", "-"},
    {2, "mnuDataRefresh", "Data &Refresh - (Removal)", Shown, "frmDataRefresh", Type1Password, Modal, nullptr},
    {2, "mnuToolsDataLine01", "-"},
    {2, "mnuPreFormat", "&Pre-Printed Format Settings", Shown, "frmPreFormat", Type1Tools, Child, nullptr},
    {2, "mnuToolsDataLine01a2", "-"},
    {2, "mnuBarCodePrint", "&BarCode Print - For Product Label", Shown, "frmBarCodePrint", None, OwnWindow, nullptr},
    {2, "mnuToolsDataLine01a", "-"},
    {2, "mnuQueryExecutor", "&Query Executor", Shown, "frmQuery", Type1Tools, Modal, nullptr},
    {2, "mnuSendErrorLog", "&Send Error Log"}, // a command of the main window itself
    {2, "mnuToolsDataLine02", "-", Hidden},
    {1, "mnuToolsDataLine01c", "-"},
    {1, "mnuSoftwareControls", "&Software Controls Settings"},
    {2, "mnuNumberInitialization", "Number &Initialization", Shown, "frmNumberInitialize", Type1Tools, OwnWindow, single<frmNumberInitialize>},
    {2, "mnuSalesTypeNumber", "&Sales Type Number", Shown, "frmSalesTypeNumber", None, OwnWindow, single<frmSalesTypeNumber>},
    {2, "mnuCounterNumber", "&Counter Number", Shown, "frmCounterNumber", None, OwnWindow, single<frmCounterNumber>},
    {2, "mnuSoftwareLine01", "-"},
    {2, "mnuBackupControlS", "&Backup Control Settings", Shown, "frmBackupControls", None, OwnWindow, nullptr},
    {2, "mnuBackupControlSettingsLine", "-"},
    {2, "mnuCommonControls", "&Common Controls Settings", Shown, "frmCommonControls", None, Child, single<frmCommonControls>},
    {2, "mnuTaxMasterSettings", "&Tax Master Settings", Disabled}, // no command
    {2, "mnuSalesEntrySettings", "&Sales Entry Settings", Shown, "frmSalesEntryControls", None, Child, single<frmSalesEntryControls>},
    {2, "mnuSalesPrintSettings", "Sales &Print Settings", Disabled, "frmSalesPrintControls", None, Child, single<frmSalesPrintControls>},
    {2, "mnuSoftwareSettingsLine", "-", Hidden},
    {2, "mnuReportPrintSettings", "&Report Print Settings", Hidden, "frmReportPrintControls", None, Child, single<frmReportPrintControls>},
    {2, "mnuSMSModemSettings", "SMS &Modem Settings", Hidden, "frmComSettings", None, OwnWindow, nullptr},
    {1, "mnuToolsLine01", "-"},
    {1, "mnuUserControls", "&User Controls"},
    {2, "mnuUserMaintenance", "&User Maintenance", Shown, "frmUserMaster", Type1Tools, OwnWindow, single<frmUserMaster>},
    {2, "mnuPasswordCreation", "&Password Updation", Shown, "frmPassword", None, OwnWindow, single<frmPassword>},
    {2, "mnuToolsSeperator3", "-"},
    {2, "mnuUserRights", "User &Rights", Shown, "frmFormRights", None, OwnWindow, single<frmFormRights>},
    {1, "mnuToolsLine02", "-"},
    {1, "mnuSalesmanAssign", "Sales Person &Assign", Shown, "frmSalesmanAssign", None, Modal, single<frmSalesmanAssign>},
    {1, "mnuSalesExecutiveAssign", "Sales Executive Assign"}, // no command
    {1, "mnuSalesManCommisionEntry", "SalesPerson Commision Entry", Shown, "frmSalesManComissionAsignEntry", None, Child, single<frmSalesManComissionAsignEntry>},
    {0, "mnuExit", "E&xit"},
};

} // namespace

std::span<const MenuItem> menuItems() { return kMenuBar; }

} // namespace quillora::shell
