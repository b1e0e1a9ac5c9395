#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "platform/ui/BusyCursor.h"
#include "platform/ui/WindowRegistry.h"

#include <QToolBar>
#include <QAction>
#include <limits>
#include <variant>

namespace Public_Dec {

using quillora::db::DbError;
using quillora::db::Recordset;

namespace {

// How a CONTROLS column becomes a field of the sign-in record.
enum class Conv {
    Flag,      // on only when the column holds exactly 1
    Positive,  // the value when above 0, else the default
    Int16,     // a 16-bit number; null is a failure
    Int32,     // a 32-bit number; null is a failure
    Text,      // null gives empty text
    BatchLabel,// the text when it has at least one character, else "Batch No"
    PrintType, // 1 when null, else a 16-bit number
};

using Target = std::variant<bool*, short*, int*, QString*>;

struct Setting {
    Target field;
    const char* column;
    Conv conv;
    short fallback = 0;
};

const std::vector<Setting>& settingsTable() {
    static const std::vector<Setting> table{
        {&gInvoicePrintCompressedYN, "InvoicePrintCompressedYN", Conv::Flag},
        {&gRegionalLanguagePrintYN, "RegionalLanguagePrintYN", Conv::Flag},
        {&gSingleUserYN, "ProcessType", Conv::Flag},
        {&gBillToBillYN, "BillToBillYN", Conv::Flag},
        {&gItemWiseTaxYN, "TaxType", Conv::Flag},
        {&gDMPYN, "DMPYN", Conv::Flag},
        {&gPrintEjectYN, "PrintEject", Conv::Flag},
        {&gCompanyMessageYN, "CompanyMessageYN", Conv::Flag},
        {&gInvoiceHeading, "InvoiceHeading", Conv::Text},
        {&gSalesManYN, "SalesManYN", Conv::Flag},
        {&gSalesManBillwiseYN, "SalesManBillwiseYN", Conv::Flag},
        {&gCounterYN, "CounterYN", Conv::Flag},
        {&gAutoCounterYN, "AutoCounterYN", Conv::Flag},
        {&gDCRequiredYN, "DCRequiredYN", Conv::Flag},
        {&gOrderStatusEntryYN, "OrderStatusEntryYN", Conv::Flag},
        {&gAutoOrderEntry, "AutoOrderEntry", Conv::Flag},
        {&gInvoiceYN, "InvoiceYN", Conv::Flag},
        {&gCustCreditLimitYN, "CustCreditLimitYN", Conv::Flag},
        {&gNegativeStockYN, "PurchaseOrderEntryYN", Conv::Flag},
        {&gMinimumStockAlertYN, "MinimumStockAlert", Conv::Flag},
        {&gMaximumStockAlertYN, "MaximumStockAlert", Conv::Flag},
        {&gNillStockSoundYN, "NillStockSoundYN", Conv::Flag},
        {&gDayOverProcessYN, "DayOverProcessYN", Conv::Flag},
        {&gAutoRateYN, "AutoRateYN", Conv::Flag},
        {&gLastPurchaseRateYN, "LastPurchaseRateYN", Conv::Flag},
        {&gLastCustomerSaleRate, "LastCustomerSaleRate", Conv::Flag},
        {&gBillRoundYN, "RoundYN", Conv::Flag},
        {&gPreFormatBillYN, "PreFormatBillYN", Conv::Flag},
        {&gBillNoAutoGenYN, "BillNoAutoGenYN", Conv::Flag},
        {&gPageLength, "PageLength", Conv::Positive, 50},
        {&gEjectLength, "EjectLength", Conv::Positive, 0},
        {&gQuantityRoundOffYN, "QuantityRoundOff", Conv::Flag},
        {&gUOMYN, "UOMYN", Conv::Flag},
        {&gDoubleColumnPrint, "DoubleColumnPrint", Conv::Flag},
        {&gIncludeItemYN, "IncludeItemYN", Conv::Flag},
        {&gItemRefYN, "ItemRefYN", Conv::Flag},
        {&gExpDateYN, "ExpDateYN", Conv::Flag},
        {&gBatchNumberYN, "BatchNumberYN", Conv::Flag},
        {&gBatchNoLabel, "RefNo", Conv::BatchLabel},
        {&gDiscountPercentYN, "DiscountPercentYN", Conv::Flag},
        {&gDiscountValueYN, "DiscountValueYN", Conv::Flag},
        {&gLocationYN, "LocationYN", Conv::Flag},
        {&gSalesDiscountYN, "SalesDiscountYN", Conv::Flag},
        {&gRetrieveDCYN, "RetrieveDCYN", Conv::Flag},
        {&gReportDateYN, "DateYN", Conv::Flag},
        {&gPageNumberYN, "PageNumberYN", Conv::Flag},
        {&gReportHeadingYN, "ReportHeadingYN", Conv::Flag},
        {&gPrintCompanyDetailsYN, "PrintCompanyDetailsYN", Conv::Flag},
        {&gToPayYN, "ToPayYN", Conv::Flag},
        {&gItemNotesYN, "ItemNotesYN", Conv::Flag},
        {&gDCInspectionRequiredYN, "DCInspectionRequiredYN", Conv::Flag},
        {&gInwardInspectionRequiredYN, "InwardInspectionRequiredYN", Conv::Flag},
        {&gLinesBetweenBills, "LinesBetweenBills", Conv::Int16},
        {&gSpaceBetweenColumns, "SpaceBetweenColumns", Conv::Positive, 0},
        {&gSlNoColWidth, "SlNoColWidth", Conv::Positive, 0},
        {&gItemRefColWidth, "ItemRefColWidth", Conv::Positive, 0},
        {&gItemNameColWidth, "ItemNameColWidth", Conv::Positive, 0},
        {&gLocationRefColWidth, "LocationRefColWidth", Conv::Positive, 0},
        {&gBatchNoColWidth, "BatchNoColWidth", Conv::Positive, 0},
        {&gExpiryDateColWidth, "ExpiryDateColWidth", Conv::Positive, 0},
        {&gQuantityColWidth, "QuantityColWidth", Conv::Positive, 0},
        {&gUOMColWidth, "UOMColWidth", Conv::Positive, 0},
        {&gItemRateColWidth, "ItemRateColWidth", Conv::Positive, 0},
        {&gDiscountPercentColWidth, "DiscountPercentColWidth", Conv::Positive, 0},
        {&gDiscountValueColWidth, "DiscountValueColWidth", Conv::Positive, 0},
        {&gItemValueColWidth, "ItemValueColWidth", Conv::Positive, 0},
        {&gItemWiseTaxPercentColWidth, "ItemWiseTaxPercentColWidth", Conv::Positive, 0},
        {&gItemWiseTaxValueColWidth, "ItemWiseTaxValueColWidth", Conv::Positive, 0},
        {&gFootNoteMessage, "FootNoteMessage", Conv::Text},
        {&gSerialNumberPrint, "SerialNumberPrint", Conv::Flag},
        {&gItemReferencePrint, "ItemReferencePrint", Conv::Flag},
        {&gItemNamePrint, "ItemNamePrint", Conv::Flag},
        {&gBatchNumberPrint, "BatchNumberPrint", Conv::Flag},
        {&gExpiryDatePrint, "ExpiryDatePrint", Conv::Flag},
        {&gQuantityPrint, "QuantityPrint", Conv::Flag},
        {&gUOMPrint, "UOMPrint", Conv::Flag},
        {&gItemRatePrint, "ItemRatePrint", Conv::Flag},
        {&gDiscountPercentPrint, "DiscountPercentPrint", Conv::Flag},
        {&gDiscountValuePrint, "DiscountValuePrint", Conv::Flag},
        {&gItemValuePrint, "ItemValuePrint", Conv::Flag},
        {&gLocationReferencePrint, "LocationReferencePrint", Conv::Flag},
        {&gItemWiseTaxPercentPrint, "ItemWiseTaxPercentPrint", Conv::Flag},
        {&gItemWiseTaxValuePrint, "ItemWiseTaxValuePrint", Conv::Flag},
        {&gSalesPrintType, "InvoiceYN", Conv::Int32},
        {&gNormalBill, "NormalBill", Conv::Int32},
        {&gPharmaBill, "PharmaBill", Conv::Int32},
        {&gZeroValueDisplay, "ZeroValueDisplay", Conv::Int32},
        {&gPOSModeYN, "BillEntryQuickMode", Conv::Flag},
        {&gDoctorEntryYN, "DoctorEntryYN", Conv::Int32},
        {&gPriceLookUpYN, "PriceLookUpYN", Conv::Flag},
        {&gDropDownSearchYN, "DropDownSearchYN", Conv::Flag},
        {&gBarCodeYN, "BarCodeYN", Conv::Flag},
        {&gSalesNumberGeneration, "SalesNumberGeneration", Conv::Int16},
        {&gChequeAlertsYN, "ChequeAlertsYN", Conv::Flag},
        {&gEntryPrintType, "EntryPrintType", Conv::PrintType},
        {&gSalesSMSRequired, "SalesSMSRequired", Conv::Flag},
        {&gMultipleSalesTypeRequired, "MultipleSalesTypeRequired", Conv::Flag},
        {&gSalesBaseReminderRequired, "SalesBaseReminderRequired", Conv::Flag},
    };
    return table;
}

qint64 whole(const QVariant& v, const char* column, qint64 lo, qint64 hi) {
    if (v.isNull())
        throw DbError(94, QStringLiteral("Invalid use of Null (CONTROLS.%1)").arg(QLatin1String(column)));
    const qint64 n = Recordset::toLong(v);
    if (n < lo || n > hi)
        throw DbError(6, QStringLiteral("Overflow (CONTROLS.%1)").arg(QLatin1String(column)));
    return n;
}

using Value = std::variant<bool, short, int, QString>;

Value convert(const Setting& s, const QVariant& v) {
    constexpr qint64 s16min = std::numeric_limits<short>::min(), s16max = std::numeric_limits<short>::max();
    switch (s.conv) {
    case Conv::Flag:
        return !v.isNull() && Recordset::toDouble(v) == 1.0;
    case Conv::Positive: {
        const qint64 n = v.isNull() ? 0 : Recordset::toLong(v);
        return n > 0 ? short(std::min<qint64>(n, s16max)) : s.fallback;
    }
    case Conv::Int16:
        return short(whole(v, s.column, s16min, s16max));
    case Conv::Int32:
        return int(whole(v, s.column, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    case Conv::Text:
        return Recordset::toString(v);
    case Conv::BatchLabel: {
        const QString t = Recordset::toString(v);
        return t.isEmpty() ? QStringLiteral("Batch No") : t;
    }
    case Conv::PrintType:
        return v.isNull() ? short(1) : short(whole(v, s.column, s16min, s16max));
    }
    return false;
}

void assign(const Target& target, const Value& value) {
    std::visit([&](auto* field) { *field = std::get<std::remove_pointer_t<decltype(field)>>(value); }, target);
}

void disableForRestrictedUser() {
    QWidget* main = gMainForm.data();
    if (!main)
        return;
    for (const char* name : {"mnuMasters", "mnuTransactions", "mnuReportS", "mnuUtility", "ReportFrame",
                             "MasterFrame", "TransactionFrame", "tbMaster", "tbReports"}) {
        if (QObject* part = main->findChild<QObject*>(QLatin1String(name)))
            part->setProperty("enabled", false);
    }
    // Buttons 1, 3, 4, 5 and 6 of the transaction toolbar; button 2 keeps its state.
    if (auto* tb = main->findChild<QToolBar*>(QStringLiteral("tbTransaction"))) {
        const auto actions = tb->actions();
        for (int button : {1, 3, 4, 5, 6})
            if (button <= actions.size())
                actions[button - 1]->setEnabled(false);
    }
}

} // namespace

void Initial_Settings() {
    quillora::ui::BusyCursor busy;
    quillora::guarded(QStringLiteral("Public_Dec"), QStringLiteral("Initial_Settings"), [] {
        auto rs = gADOConnection.query(QStringLiteral("SELECT * FROM CONTROLS"));
        if (rs.RecordCount() > 0) {
            // Every column is read and converted before any field changes, so a bad column
            // leaves the settings exactly as they were, never half loaded.
            const auto& table = settingsTable();
            std::vector<Value> values;
            values.reserve(table.size());
            for (const Setting& s : table)
                values.push_back(convert(s, rs.value(QLatin1String(s.column))));
            for (size_t i = 0; i < table.size(); ++i)
                assign(table[i].field, values[i]);
            gStockCheckingYN = true;
            gGodownYN = true;
        }
        gDefaultGodownCode = gGodownYN ? Get_DefaultGodownCode(gBranchCode) : 0;
        gReportPrintFlag = true;
        gPrintConst1a = 1;
        gPrintConst1b = 1;
        gPrintConst2 = 2;
        gPrintConst3 = 3;
        gPrintWidth = gDoubleColumnPrint ? 128 : 78;
        if (gUserType == 3)
            disableForRestrictedUser();
    });
}

} // namespace Public_Dec
