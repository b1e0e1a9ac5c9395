// The invoice's save command: the window's checks, then what was keyed handed
// to the sales document store, which saves it in one transaction. After a
// failed save nothing else runs and the keyed bill stays on screen.
#include "sales/invoice/frmSales.h"

#include "core/DateChecks.h"
#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "core/StockLookups.h"
#include "sales/common/SalesDocumentStore.h"
#include "sales/common/modSales.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace Public_Dec;
using quillora::leadingNumber;
namespace ui = quillora::ui;
namespace docstore = quillora::sales;

namespace {

constexpr int kCashCustomerOfSave = 4000000;

// Sub-items of the godown, lot and serial lists.
namespace gdnSub {
constexpr int ItemCode = 1, GodownCode = 2, Quantity = 3, BatchNo = 4, ItemRate = 5, GroupCode = 7, PurchaseNo = 8,
              PurchasePrice = 9, Supplier = 10, PurchaseFinYear = 11, ItemType = 12, PurchaseItemType = 13,
              StockQty = 14;
}
namespace dupSub {
constexpr int GodownCode = 9, DCNo = 10, Supplier = 11, PurchaseFinYear = 12, ItemType = 13, PurchaseItemType = 14,
              ActualRate = 15, ArrivedRate = 16, DcFinYear = 17, BatchNo = 18, ExpiryDate = 19, ItemAddMode = 6;
}
namespace srlSub {
constexpr int ItemCode = 2, SerialNo = 3, GodownCode = 4, ItemRate = 5, PurchaseNo = 6, PurchaseRate = 7,
              PurchaseFinYear = 8;
}

// A quantity as stored: sub units for an item with a sub unit.
double savedQuantity(int itemCode, double shown) {
    return Is_SubQty(itemCode) ? modSales::CONVERT_TO_SUBUOM(shown, gintSubQuantity) : shown;
}

double saveRound2(double v) { return std::round(v * 100) / 100; }

QList<docstore::TaxRow> savedTaxRows(const quillora::ui::FlexGrid& grid) {
    QList<docstore::TaxRow> rows;
    for (int r = 1; r < grid.Rows(); ++r)
        rows << docstore::TaxRow{int(leadingNumber(grid.TextMatrix(r, 1))), leadingNumber(grid.TextMatrix(r, 5)),
                                 leadingNumber(grid.TextMatrix(r, 6)), grid.TextMatrix(r, 10).trimmed(),
                                 int(leadingNumber(grid.TextMatrix(r, 8)))};
    return rows;
}

} // namespace

void frmSales::installSave() {
    plugins.save = [this] { return Save_Invoice(); };
    connect(btnRemove, &QPushButton::clicked, this, &frmSales::btnRemove_Click);
}

// A line row of its own, for an excise line or a line that draws on no lot: the
// grid's columns.
docstore::SalesItemRow frmSales::lineRow(int i) const {
    using namespace modInvoice::line;
    const auto cell = [&](int c) { return grdItem->TextMatrix(i, c); };
    const auto num = [&](int c) { return leadingNumber(cell(c)); };
    docstore::SalesItemRow r;
    r.group = int(num(MultiGroupCode));
    r.SerialNo = i;
    r.OrderNo = cell(OrderNo).trimmed();
    r.DCNo = cell(DCNo).trimmed();
    r.Salesman = int(num(SalesMan));
    r.ItemCode = int(num(ItemCode));
    r.ItemNotes = cell(Notes);
    r.BatchNo = cell(BatchNo);
    const QDate expiry = QDate::fromString(cell(ExpDate).trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!cell(BatchNo).trimmed().isEmpty() && expiry.isValid())
        r.ExpiryDate = expiry;
    r.ItemFormatQuantity = num(Quantity);
    r.ItemQuantity = savedQuantity(r.ItemCode, r.ItemFormatQuantity);
    r.ItemRate = saveRound2(num(Rate));
    r.DiscountPercent = saveRound2(num(DisPercent));
    r.DiscountValue = saveRound2(num(DisValue));
    r.TaxPercentage = saveRound2(num(TaxPercent));
    r.ItemValue = saveRound2(num(Value));
    r.ItemRateBeforeTax = num(RateBeforeTax);
    r.PurchaseNo = cell(PurchaseNo);
    r.PurchaseFinYearCode = int(num(37));
    r.ItemAddMethod = 1;
    r.PurchasePrice = num(PurchasePrice);
    r.TaxCode = int(num(TaxCode));
    r.WarrantyType = int(num(GuaranteeType));
    r.WarrantyinMonths = int(num(GuaranteeMonths));
    r.ExciseDutyPercentage = num(ExciseDutyPercent);
    r.ExciseDutyAmount = num(31);
    r.CessPercentage = num(32);
    r.CessAmount = num(33);
    r.SHEPercentage = num(34);
    r.SHEAmount = num(35);
    r.Supplier = int(num(36));
    r.GodownCode = int(num(Godown)) > 0 ? int(num(Godown)) : gDefaultGodownCode;
    r.ItemType = std::max(1, int(num(ItemType)));
    r.PurchaseItemType = std::max(1, int(num(39)));
    r.ActualRate = num(ActualRate);
    r.ArrivedRate = num(41);
    r.ItemAssessableAmount = num(42);
    r.ItemAssessableRate = num(43);
    r.ItemStockQuantity = num(44);
    return r;
}

// The lot rows of line i: one per lot of its group, valued at the lot's sale
// rate less the line's discount.
QList<docstore::SalesItemRow> frmSales::lotRows(int i) const {
    using namespace modInvoice::line;
    QList<docstore::SalesItemRow> rows;
    const int group = int(leadingNumber(grdItem->TextMatrix(i, MultiGroupCode)));
    for (int j = 1; j <= lvwDupItem->count(); ++j) {
        const auto* l = lvwDupItem->ListItems(j);
        const auto sub = [&](int s) { return leadingNumber(l->SubItems(s)); };
        if (int(sub(modSales::dup::GroupCode)) != group)
            continue;
        docstore::SalesItemRow r = lineRow(i);
        if (gIncludeItemYN) {
            r.ItemCode = int(sub(modSales::dup::ItemCode));
            r.DCNo = l->SubItems(dupSub::DCNo);
        }
        r.ItemFormatQuantity = sub(modSales::dup::Quantity);
        r.ItemQuantity = savedQuantity(r.ItemCode, r.ItemFormatQuantity);
        const bool subUnits = gbooSubQty;
        r.ItemRate = saveRound2(sub(modSales::dup::SaleRate));
        const double gross = subUnits ? r.ItemRate / gintSubQuantity * r.ItemQuantity : r.ItemQuantity * r.ItemRate;
        r.DiscountValue = saveRound2(r.DiscountPercent / 100 * gross);
        r.ItemType = std::max(1, int(sub(dupSub::ItemType)));
        r.ItemValue = r.ItemType == 2 ? 0 : saveRound2(gross - r.DiscountPercent / 100 * gross);
        r.PurchaseNo = l->SubItems(modSales::dup::PurchaseNo).trimmed();
        r.PurchasePrice = sub(modSales::dup::PurchasePrice);
        r.PurchaseFinYearCode = int(sub(dupSub::PurchaseFinYear));
        r.ItemAddMethod = int(sub(dupSub::ItemAddMode));
        r.Supplier = int(sub(dupSub::Supplier));
        r.GodownCode = gDefaultGodownCode > 0 ? gDefaultGodownCode : int(sub(dupSub::GodownCode));
        r.PurchaseItemType = std::max(1, int(sub(dupSub::PurchaseItemType)));
        r.ActualRate = sub(dupSub::ActualRate);
        r.ArrivedRate = sub(dupSub::ArrivedRate);
        r.BatchNo = l->SubItems(dupSub::BatchNo);
        r.ExpiryDate = QDate::fromString(l->SubItems(dupSub::ExpiryDate).trimmed(), QStringLiteral("dd/MM/yyyy"));
        r.BasedOnNumber = l->SubItems(dupSub::DCNo).trimmed();
        r.BasedOnFinYearCode = int(sub(dupSub::DcFinYear));
        r.ExciseDutyPercentage = r.ExciseDutyAmount = r.CessPercentage = r.CessAmount = r.SHEPercentage = r.SHEAmount =
            r.ItemAssessableAmount = r.ItemAssessableRate = r.ItemStockQuantity = 0;
        rows << r;
    }
    return rows;
}

// What the window holds, as the store saves it. An excise sale keeps one row
// per line; any other line is saved through its lots, and a line without lots
// as a line row, so that no line is lost. Lines sharing a group code share its
// lots, which are written once.
docstore::SalesDocument frmSales::keyedDocument() const {
    docstore::SalesDocument d;
    d.saved = Tag == QLatin1String("1");
    d.autoNumber = !d.saved && mbooAutoBillEntry;
    d.salesNo = txtSalesNo->text().trimmed();
    docstore::SalesHeader& h = d.header;
    h.SalesDate = dtpSalesDate->date();
    h.CustomerOrderNo = txtCustomerOrderNo->text();
    h.CustomerOrderDate = dtpCustomerOrderDate->date();
    h.OurDCNumber = txtOurDCNumber->text();
    h.Customer = mlngCustCode;
    h.CustomerDisplayName = txtCustomer->text();
    h.DeliveryMode = txtDeliveryMode->text();
    h.PaymentTerms = txtPaymentTerms->text();
    h.DocumentThrough = txtDocumentThrough->text();
    h.CreditDays = leadingNumber(txtCreditDays->text());
    h.SalesMan = mlngSalesManCode;
    h.DoctorCode = gDoctorCode;
    h.SalesType = mintSalesNoSeries;
    h.OfferCardCode = mlngOfferCardCode;
    h.VATCategoryCode = mlngVATCategoryCode;
    h.DespatchAddress01 = lblDespatchAddressLine01->text();
    h.DespatchAddress02 = lblDespatchAddressLine02->text();
    h.DespatchAddress03 = lblDespatchAddressLine03->text();
    h.DespatchAddress04 = h.DespatchAddress03; // the window has three lines; the fourth column repeats the third
    h.SalesTypeCode = mlngSalesTypeCode;
    h.OrderFinYearCode = cmbOrderFinYear->currentData().toInt();
    h.DCFinYearCode = cmbDCFinYear->currentData().toInt();
    h.DespatchAddressCode = cmbDespatchAddressCode->currentData().toInt();
    h.SalesTaxType = cmbSalesTaxType->currentData().toInt();
    h.Supplier = int(leadingNumber(lblExiseSupplier->text()));
    h.SalesExciseType = cmbSalesExciseType->currentData().toInt();
    h.SalesEntryType = std::max(1, cmbSalesEntryType->currentData().toInt());
    h.TransferToBranchCode = cmbBranchName->currentData().toInt();
    h.EntryBasedOn = cmbBasedOn->currentData().toInt();
    h.DCBillable = cmbDCBillable->currentData().toInt();
    h.DcReturnable = cmbDCReturnable->currentData().toInt();
    h.TotalPrice = saveRound2(leadingNumber(lblItemTotalValue->text()));
    h.DeductionAmount = leadingNumber(lblDeductionAmount->text());
    h.TotalAmount = leadingNumber(lblTotalAmount->text());
    h.TotalCharges = leadingNumber(lblChargesAmount->text());
    h.TaxAmount = leadingNumber(lblTaxAmount->text());
    h.TotalNetAmount = leadingNumber(lblTotalNetAmount->text());
    h.RoundOffAmount = saveRound2(leadingNumber(txtReoundedOfDifferrenceAmount->text()));
    h.NetAmount = saveRound2(leadingNumber(lblNetAmount->text()));
    // A sale billed from delivery challans moved its stock with the challans.
    const int entry = cmbSalesEntryType->currentIndex();
    d.itemStockEffect = entry == 4 ? 1 : entry == 0 ? (cmbBasedOn->currentIndex() == 1 ? 0 : 1) : mlngItemStockEffect;
    d.customerAccountCode = mlngCustomerAccountCode > 0 ? mlngCustomerAccountCode : mlngCustCode;
    d.salesAccountCode = mlngSalesAccountCode;

    const bool excise = cmbSalesExciseType->currentIndex() == 1;
    QList<int> freeItems;
    for (int k = 1; k <= lvwFreeItemInfo->count(); ++k)
        freeItems << int(leadingNumber(lvwFreeItemInfo->ListItems(k)->SubItems(modSales::fre::FreeItemCode)));
    QList<int> written;
    for (int i = 1; i < grdItem->Rows(); ++i) {
        // The zero-rate line that shows the free items is stored by the free-item
        // rows below.
        if (leadingNumber(grdItem->TextMatrix(i, modInvoice::line::Rate)) <= 0 &&
            freeItems.contains(int(leadingNumber(grdItem->TextMatrix(i, modInvoice::line::ItemCode)))))
            continue;
        const QList<docstore::SalesItemRow> lots = excise ? QList<docstore::SalesItemRow>{} : lotRows(i);
        if (lots.isEmpty()) {
            d.items << lineRow(i);
            continue;
        }
        if (written.contains(lots.first().group))
            continue;
        written << lots.first().group;
        d.items << lots;
    }
    for (int k = 1; k <= lvwFreeItemInfo->count(); ++k) {
        const auto* e = lvwFreeItemInfo->ListItems(k);
        docstore::SalesItemRow r;
        r.SerialNo = docstore::kFreeItemSerialNo;
        r.OrderNo = r.DCNo = QStringLiteral("0");
        r.ItemCode = int(leadingNumber(e->SubItems(modSales::fre::FreeItemCode)));
        r.ItemQuantity = r.ItemFormatQuantity =
            savedQuantity(r.ItemCode, leadingNumber(e->SubItems(modSales::fre::ItemQuantity)));
        r.ItemRateBeforeTax = leadingNumber(e->SubItems(modSales::fre::ItemRate));
        r.PurchaseNo = e->SubItems(modSales::fre::PNo).trimmed();
        r.PurchasePrice = leadingNumber(e->SubItems(modSales::fre::PPrice));
        r.ItemAddMethod = 1;
        r.BaseItemCode = int(leadingNumber(e->Text()));
        d.items << r;
    }
    for (int g = 1; g <= lvwGodownItems->count(); ++g) {
        const auto* l = lvwGodownItems->ListItems(g);
        const auto sub = [&](int s) { return leadingNumber(l->SubItems(s)); };
        docstore::GodownRow r;
        r.group = int(sub(gdnSub::GroupCode));
        r.ItemCode = int(sub(gdnSub::ItemCode));
        r.GodownCode = int(sub(gdnSub::GodownCode));
        r.ItemQuantity = savedQuantity(r.ItemCode, sub(gdnSub::Quantity));
        r.BatchNo = l->SubItems(gdnSub::BatchNo);
        r.ItemRate = sub(gdnSub::ItemRate);
        r.PurchaseNo = l->SubItems(gdnSub::PurchaseNo).trimmed();
        r.PurchasePrice = sub(gdnSub::PurchasePrice);
        r.Supplier = int(sub(gdnSub::Supplier));
        r.PurchaseFinYearCode = int(sub(gdnSub::PurchaseFinYear));
        r.ItemType = std::max(1, int(sub(gdnSub::ItemType)));
        r.PurchaseItemType = std::max(1, int(sub(gdnSub::PurchaseItemType)));
        r.ItemStockQuantity = sub(gdnSub::StockQty);
        d.godownRows << r;
    }
    for (int s = 1; s <= lvwItemDetails->count(); ++s) {
        const auto* l = lvwItemDetails->ListItems(s);
        d.serials << docstore::SerialRow{int(leadingNumber(l->SubItems(srlSub::ItemCode))),
                                         l->SubItems(srlSub::SerialNo),
                                         int(leadingNumber(l->SubItems(srlSub::GodownCode))),
                                         leadingNumber(l->SubItems(srlSub::ItemRate)),
                                         l->SubItems(srlSub::PurchaseNo),
                                         leadingNumber(l->SubItems(srlSub::PurchaseRate)),
                                         int(leadingNumber(l->SubItems(srlSub::PurchaseFinYear)))};
    }
    d.deductions = savedTaxRows(*grdDeductions);
    d.taxes = savedTaxRows(*grdTax);
    return d;
}

bool frmSales::Check_SerialItems() {
    return quillora::guarded(
        formName(), QStringLiteral("Check_SerialItems"),
        [&] {
            for (int i = 1; i < grdItem->Rows(); ++i) {
                const int item = int(leadingNumber(grdItem->TextMatrix(i, modInvoice::line::ItemCode)));
                if (!IsSerialNoRequired(item))
                    continue;
                const double rate = leadingNumber(grdItem->TextMatrix(i, modInvoice::line::Rate));
                int serials = 0;
                for (int s = 1; s <= lvwItemDetails->count(); ++s) {
                    const auto* l = lvwItemDetails->ListItems(s);
                    if (int(leadingNumber(l->SubItems(srlSub::ItemCode))) == item &&
                        leadingNumber(l->SubItems(srlSub::ItemRate)) == rate)
                        ++serials;
                }
                if (serials != leadingNumber(grdItem->TextMatrix(i, modInvoice::line::Quantity)))
                    return false;
            }
            return true;
        },
        false);
}

// True when a check failed; the operator has been told why.
bool frmSales::Data_Check() {
    return quillora::guarded(
        formName(), QStringLiteral("Data_Check"),
        [&] {
            const auto refuse = [&](const QString& text, ui::Icon icon, QWidget* focus) {
                tell(text, icon);
                if (focus)
                    focusAndSelect(focus);
                return true;
            };
            if (txtSalesNo->text().trimmed().isEmpty() && !(Tag == QLatin1String("0") && mbooAutoBillEntry))
                return refuse(QStringLiteral(" Sales No Should Not be Empty "), ui::Icon::Exclamation, txtSalesNo);
            if (txtCustRefName->text().trimmed().isEmpty())
                return refuse(QStringLiteral(" Customer ID Should Not be Empty "), ui::Icon::Exclamation,
                              txtCustRefName);
            if (mlngCustCode <= 0)
                return refuse(QStringLiteral(" Choose the Customer ID  "), ui::Icon::Exclamation, txtCustRefName);
            const double net = leadingNumber(lblNetAmount->text());
            if (net > 0) {
                if (leadingNumber(lblItemTotalValue->text()) <= 0)
                    return refuse(QStringLiteral(" Item Total Amount Should Not be Zero "), ui::Icon::Exclamation,
                                  nullptr);
                if (Tag == QLatin1String("1") && gUserType != 1)
                    return refuse(QStringLiteral("Accesss Denied"), ui::Icon::Critical, nullptr);
            }
            if (gCustCreditLimitYN && mlngCustCode != kCashCustomerOfSave && mdblCreditLimit > 0 &&
                modGenCoding::Customer_Outstanding(mlngCustCode) + net > mdblCreditLimit)
                return refuse(QStringLiteral("Credit Limit Exceeds! Can't be save"), ui::Icon::Critical, nullptr);
            if (!chkDateFinYearRange(dtpSalesDate->date())) {
                // A closed year has told the operator already.
                if (!gFinYearClosed)
                    tell(QStringLiteral("Please enter the date in this financial year range"), ui::Icon::Critical);
                return true;
            }
            if (gDayOverProcessYN && !ChkDayOver(dtpSalesDate->date()))
                return true;
            if (Tag == QLatin1String("1") &&
                modSales::Get_SalesReturn({txtSalesNo->text().trimmed(), gFinYearCode, gBranchCode}))
                return refuse(QStringLiteral("Can't Update,This Sales Used In Other Transaction Entry"),
                              ui::Icon::Critical, nullptr);
            if (!Check_SerialItems())
                return refuse(QStringLiteral(" Serial Items Quantity Not Matched "), ui::Icon::Critical, nullptr);
            return false;
        },
        true);
}

// The bill's salesman on every line: the one keyed in the header, or else the
// customer's.
void frmSales::Fill_BillSalesMan() {
    int salesMan = mlngSalesManCode;
    if (txtSalesManID->text().trimmed().isEmpty()) {
        const auto rs =
            gADOConnection.query(QStringLiteral("SELECT CUSTOMER.SalesMancode, SALESMAN.SalesManRefName, "
                                                "SALESMAN.SalesManName FROM CUSTOMER"
                                                " JOIN SALESMAN ON SALESMAN.SalesMancode = CUSTOMER.SalesMancode"
                                                " WHERE CUSTOMER.CustCode = ?"),
                                 {mlngCustCode});
        if (!rs.RecordCount())
            return;
        salesMan = rs.getInt(0);
    }
    for (int i = 1; i < grdItem->Rows(); ++i)
        grdItem->setTextMatrix(i, modInvoice::line::SalesMan, QString::number(salesMan));
}

bool frmSales::Save_Invoice() {
    Lost_Focus();
    if (grdItem->Rows() <= 1) {
        tell(QStringLiteral("Atleast One Item Required For Save"), ui::Icon::Critical);
        return false;
    }
    if (cmbSalesEntryType->currentIndex() == 3 && cmbBranchName->currentIndex() <= 0) {
        tell(QStringLiteral("Transfer Branch Is Required For BranchTransfer Entry"), ui::Icon::Information);
        cmbBranchName->setFocus();
        return false;
    }
    if (mbooAskBeforeSave && !ask(QStringLiteral(" Are you wish to Save this Informations"))) {
        if (txtItemRefNo->isEnabled())
            txtItemRefNo->setFocus();
        return false;
    }
    const bool saved = Tag == QLatin1String("1");
    if (!Get_UserRights(formName(), saved ? 3 : 2)) {
        tell(QStringLiteral(" Access Denied "), ui::Icon::Critical);
        return false;
    }
    if (Data_Check())
        return false;
    if (saved && gUserCode != 1 && !mbooSalesEntryUpdate) {
        tell(QStringLiteral("Access Denied, Contact Administrator"), ui::Icon::Critical);
        return false;
    }
    if (mbooSalesManYN && mbooSalesManBillwise)
        Fill_BillSalesMan();
    const docstore::SaveOutcome out = docstore::Save_SalesDocument(gADOConnection, keyedDocument(), formName());
    if (!out.saved) {
        if (!out.failure.isEmpty())
            Log_Error(formName(), QStringLiteral("Save_Sales"), 0, out.failure);
        tell(out.message, ui::Icon::Critical);
        if (out.message == QLatin1String(" This Sales No Already Exist"))
            focusAndSelect(txtSalesNo);
        return false;
    }
    txtSalesNo->setText(out.number);
    tell(QStringLiteral(" Saved Successfully "), ui::Icon::Information);
    if (plugins.deleteDrafts)
        plugins.deleteDrafts();
    // What was just stored is printed while its number is still shown, before New clears the window.
    if (mbooAfterSaveAutoPrint ||
        ui::MsgBox(QStringLiteral("Want to Print"), ui::Buttons::YesNo, ui::Icon::Question) == ui::Answer::Yes)
        Crystal_Report_Print(true);
    if (mbooPrintAfterSave && !mbooAfterSaveAutoPrint)
        btnPrint_Click();
    btnNew_Click();
    return true;
}

// Deletes the invoice shown, with everything its save wrote; the checks run inside the delete's transaction.
void frmSales::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [&] {
        const QString number = txtSalesNo->text().trimmed();
        if (number.isEmpty())
            return;
        if (!Get_UserRights(formName(), 4)) {
            tell(QStringLiteral("Access Denied "), ui::Icon::Critical);
            return;
        }
        if (gUserCode != 1 && !mbooSalesEntryDelete) {
            tell(QStringLiteral("Access Denied, Contact Administrator"), ui::Icon::Critical);
            return;
        }
        if (ui::MsgBox(QStringLiteral("Are You Wish To Delete This Sales Informations ? ..."), ui::Buttons::YesNo,
                       ui::Icon::None, windowTitle()) != ui::Answer::Yes) {
            tell(QStringLiteral(" Delete Ignored "), ui::Icon::Critical);
            return;
        }
        const docstore::SaveOutcome out = docstore::Remove_SalesDocument(number, formName());
        if (!out.saved) {
            if (!out.failure.isEmpty())
                Log_Error(formName(), QStringLiteral("btnRemove_Click"), 0, out.failure);
            const bool notFound = out.message == QLatin1String(" This Sales No Not Found ");
            tell(out.message, notFound ? ui::Icon::Information : ui::Icon::Critical);
            if (notFound)
                focusAndSelect(txtSalesNo);
            return;
        }
        tell(QStringLiteral(" Deleted Successfully "), ui::Icon::Information);
        btnNew_Click();
    });
}
