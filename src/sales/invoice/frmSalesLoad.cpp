// Opening a saved invoice: the sales document store reads it in one transaction, and the window
// shows it as the save reads a window, so that saving it again rewrites the same rows: the header,
// a grid line per saved line (with its lot rows when prices are looked up from lots), the free items
// in the free-item list, every godown row tied to its line, the serial rows and the saved tax and
// deduction amounts.
#include "sales/invoice/frmSales.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/RestoredLines.h"
#include "sales/common/SalesDocumentStore.h"
#include "sales/common/modSales.h"
#include "sales/common/modTax.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace docstore = quillora::sales;

namespace {

constexpr int kCashCustomerOfLoad = 4000000;
const QString kLoadMoney = QStringLiteral("0.00");
const QString kLoadDate = QStringLiteral("dd/MM/yyyy"); // as the save reads the date cells back

QString loadPlain(double v) { return QString::number(v, 'g', 15); }

// With the setting that keeps one line per item, rate and item type, the saved rows of an excise
// invoice fold into the first row of their item, rate (as the grid shows it, to two decimals) and
// type: its quantity, value, discount and duties grow by theirs, and their godown rows move to its
// line, so that the line still accounts for everything the invoice took.
void foldExciseLoadRows(docstore::SalesDocument& d) {
    QList<docstore::SalesItemRow> kept;
    QHash<int, int> groupOf; // a folded row's group -> the group of the row it joined
    for (const docstore::SalesItemRow& r : std::as_const(d.items)) {
        docstore::SalesItemRow* into = nullptr;
        for (docstore::SalesItemRow& k : kept)
            if (!modSales::Is_FreeItemRow(r) && !modSales::Is_FreeItemRow(k) && k.ItemCode == r.ItemCode && k.ItemType == r.ItemType &&
                std::abs(std::round(k.ItemRate * 100) / 100 - r.ItemRate) < 1e-9) {
                into = &k;
                break;
            }
        if (!into) {
            kept << r;
            continue;
        }
        into->ItemQuantity += r.ItemQuantity;
        into->ItemValue += r.ItemValue;
        into->DiscountValue += r.DiscountValue;
        into->ExciseDutyAmount += r.ExciseDutyAmount;
        into->CessAmount += r.CessAmount;
        into->SHEAmount += r.SHEAmount;
        into->ItemAssessableAmount += r.ItemAssessableAmount;
        groupOf.insert(r.group, into->group);
    }
    d.items = kept;
    for (docstore::GodownRow& g : d.godownRows)
        g.group = groupOf.value(g.group, g.group);
}

void selectByData(QComboBox* box, int data) {
    const int i = box->findData(data);
    if (i >= 0)
        box->setCurrentIndex(i);
}

} // namespace

void frmSales::installLoad() {
    plugins.loadSaved = [this](const QString& number) { return Open_SavedInvoice(number); };
}

QString frmSales::linesShown() const {
    QStringList cells;
    for (int r = 1; r < grdItem->Rows(); ++r)
        for (int c = 1; c < grdItem->Cols(); ++c)
            cells << grdItem->TextMatrix(r, c);
    return cells.join(QLatin1Char('\x1f'));
}

bool frmSales::Open_SavedInvoice(const QString& number) {
    return quillora::guarded(formName(), QStringLiteral("txtSalesNo_LostFocus"), [&] {
        if (number.trimmed().isEmpty() || mbooSubFormOpen)
            return false;
        std::optional<docstore::SalesDocument> d = docstore::Load_SalesDocument(gADOConnection, number);
        if (!d)
            return false;
        if (gIncludeItemYN && d->header.SalesExciseType == 1)
            foldExciseLoadRows(*d);
        const bool keyed = grdItem->Rows() > 1 && (Tag == QLatin1String("0") || linesShown() != m_linesOpened);
        if (keyed && !ask(QStringLiteral("The lines on screen are not saved. Open invoice %1 and discard them?")
                              .arg(d->salesNo))) {
            focusAndSelect(txtSalesNo);
            return true;
        }
        btnNew_Click();
        Tag = QStringLiteral("1");
        setMode(Mode::Edit);
        Restore_Sales(*d);
        Restore_SalesItems(*d);
        Restore_GoDownItems(*d);
        for (const docstore::SerialRow& s : d->serials) {
            auto* it = lvwItemDetails->addListItem(QString::number(lvwItemDetails->count() + 1));
            it->setSubItems(1, d->salesNo);
            it->setSubItems(2, QString::number(s.ItemCode));
            it->setSubItems(3, s.SerialNumber);
            it->setSubItems(4, QString::number(s.GodownCode));
            it->setSubItems(5, loadPlain(s.ItemRate));
            it->setSubItems(6, s.PurchaseNo);
            it->setSubItems(7, loadPlain(s.PurchaseRate));
            it->setSubItems(8, QString::number(s.PurchaseFinYearCode));
        }
        RestoreTaxItems(d->taxes);
        Cal_NetAmount();
        m_linesOpened = linesShown();
        return true;
    }, false);
}

// The header, with the customer's current terms from the master, as the save writes it back.
void frmSales::Restore_Sales(const docstore::SalesDocument& d) {
    run(QStringLiteral("Restore_Sales"), [&] {
        const docstore::SalesHeader& h = d.header;
        Load_Branch();
        selectByData(cmbBranchName, h.TransferToBranchCode);
        mlngSalesManCode = h.SalesMan;
        if (h.SalesMan > 0 && GetData(QStringLiteral("SALESMAN"), QStringLiteral("SalesManCode"), h.SalesMan)) {
            txtSalesManID->setText(gstrSearchID.trimmed());
            txtSalesManName->setText(gstrSearchName.trimmed());
        }
        selectByData(cmbDCBillable, h.DCBillable == 1 ? 1 : 0);
        selectByData(cmbDCReturnable, h.DcReturnable == 1 ? 1 : 0);
        btnPrint->setVisible(true);
        btnPrint->setEnabled(true);
        cmdPreview->setEnabled(true);
        btnSave->setText(QStringLiteral("&Update"));
        btnRemove->setEnabled(true);
        txtSalesNo->setText(d.salesNo);
        dtpSalesDate->setDate(h.SalesDate);
        mlngCustCode = h.Customer;
        mlngSalesTypeCode = h.SalesTypeCode;
        mintSalesNoSeries = short(h.SalesType);
        gDoctorCode = h.DoctorCode;
        cmbBasedOn->setCurrentIndex(h.EntryBasedOn);
        cmbBasedOn->setEnabled(false);
        {
            // The entry type's own handler numbers a new invoice; this one keeps its number.
            const QSignalBlocker quiet(cmbSalesEntryType);
            cmbSalesEntryType->setCurrentIndex(h.SalesEntryType - 1);
        }
        const int entry = cmbSalesEntryType->currentIndex();
        if (entry == 4 && cmbBasedOn->currentIndex() == 1)
            mlngItemStockEffect = 1;
        else if (entry == 0 && cmbBasedOn->currentIndex() == 1)
            mlngItemStockEffect = 0;
        else if (entry != 0 && entry != 4)
            mlngItemStockEffect = 0;
        if (h.SalesTaxType > 0)
            cmbSalesTaxType->setCurrentIndex(h.SalesTaxType);
        lblExiseSupplier->setText(QString::number(h.Supplier));
        {
            const QSignalBlocker quiet(cmbSalesType);
            selectByData(cmbSalesType, h.SalesTypeCode);
        }
        txtCustRefName->clear();
        txtCustomer->clear();
        if (mlngCustCode > 0) {
            if (GetData(QStringLiteral("CUSTOMER"), QStringLiteral("CustCode"), mlngCustCode)) {
                txtCustRefName->setText(gstrSearchID.trimmed());
                txtCustomer->setText(h.CustomerDisplayName.trimmed().isEmpty() ? gstrSearchName.trimmed()
                                                                               : h.CustomerDisplayName);
            }
            // The cash customer keeps the name the bill was made out to; any other takes the master's.
            if (mlngCustCode != kCashCustomerOfLoad)
                Restore_Customer();
            Is_PriceListCustomer();
            Restore_TaxPercentage(mbooVATSale ? 1 : 2);
        }
        // The invoice keeps the excise type it was saved with, whatever the customer's master says now:
        // an excise invoice keeps its duties on its lines, and taken for another kind a save would drop them.
        cmbSalesExciseType->setCurrentIndex(h.SalesExciseType);
        if (cmbSalesExciseType->currentIndex() == 1)
            lblExiseSupplier->setProperty("Tag", QStringLiteral("EXISE"));
        mlngVATCategoryCode = h.VATCategoryCode;
        if (h.VATCategoryCode > 0 &&
            GetData(QStringLiteral("VATCATEGORY"), QStringLiteral("VATCategoryCode"), h.VATCategoryCode)) {
            txtVATCategoryID->setText(gstrSearchID.trimmed());
            txtVATCategoryName->setText(gstrSearchName.trimmed());
        }
        mlngOfferCardCode = h.OfferCardCode;
        if (h.OfferCardCode > 0 &&
            GetData(QStringLiteral("OFFERCARDMASTER"), QStringLiteral("CardCode"), h.OfferCardCode)) {
            txtOfferCardID->setText(gstrSearchID.trimmed());
            txtOfferCardName->setText(gstrSearchName.trimmed());
        }
        txtOurDCNumber->setText(h.OurDCNumber);
        txtCustomerOrderNo->setText(h.CustomerOrderNo);
        dtpCustomerOrderDate->setDate(h.CustomerOrderDate);
        txtDeliveryMode->setText(h.DeliveryMode);
        txtPaymentTerms->setText(h.PaymentTerms);
        txtDocumentThrough->setText(h.DocumentThrough);
        lblItemTotalValue->setText(formatNumber(h.TotalPrice, kLoadMoney));
        txtReoundedOfDifferrenceAmount->setText(formatNumber(h.RoundOffAmount, kLoadMoney));
        lblNetAmount->setText(formatNumber(gBillRoundYN ? std::nearbyint(h.NetAmount) : h.NetAmount, kLoadMoney));
        if (mlngSalesAccountCode <= 0)
            mlngSalesAccountCode = docstore::kDefaultSalesAccount;
        if (mlngCustomerAccountCode <= 0)
            mlngCustomerAccountCode = mlngCustCode;
        {
            const QSignalBlocker quiet(cmbDespatchAddressCode);
            selectByData(cmbDespatchAddressCode, h.DespatchAddressCode);
        }
        // The address the bill was sent to, as printed on it, even when the master's has changed since.
        lblDespatchAddressLine01->setText(h.DespatchAddress01);
        lblDespatchAddressLine02->setText(h.DespatchAddress02);
        lblDespatchAddressLine03->setText(h.DespatchAddress03);
        txtCreditDays->setText(loadPlain(h.CreditDays));
    });
}

// The saved rows, line by line in their saved order: an excise line from its one row; a line the
// window spreads over lots (every line with price look-up, a line of an item kept in stock without
// it) as one grid line over its lot rows; any other line from its one row. Free items go to the
// free-item list and their free line.
void frmSales::Restore_SalesItems(const docstore::SalesDocument& d) {
    run(QStringLiteral("Restore_SalesItems"), [&] {
        grdItem->setRows(1);
        grdRemovedItems->setRows(1);
        const bool excise = cmbSalesExciseType->currentIndex() == 1;
        for (int i = 0; i < d.items.size(); ++i) {
            const docstore::SalesItemRow& r = d.items[i];
            if (modSales::Is_FreeItemRow(r)) {
                auto w = salesWindow();
                modSales::Restore_FreeItem(w, r);
                continue;
            }
            const bool lots = !excise && (gPriceLookUpYN || IsStockRequired(r.ItemCode));
            QList<docstore::SalesItemRow> line{r};
            while (lots && i + 1 < d.items.size() && !modSales::Is_FreeItemRow(d.items[i + 1]) &&
                   d.items[i + 1].SerialNo == r.SerialNo)
                line << d.items[++i];
            restoreLine(line);
            if (!lots)
                continue;
            for (const docstore::SalesItemRow& lot : line)
                modSales::Restore_LotRow(*lvwDupItem, lot, lot.group);
        }
        auto w = salesWindow();
        modSales::Renumber_GridItems(w);
    });
}

void frmSales::restoreLine(const QList<docstore::SalesItemRow>& rows) {
    using namespace modInvoice::line;
    const docstore::SalesItemRow& f = rows.first();
    double quantity = 0, value = 0, discount = 0;
    for (const docstore::SalesItemRow& r : rows) {
        quantity += r.ItemQuantity;
        value += r.ItemValue;
        discount += r.DiscountValue;
    }
    Is_SubQty(f.ItemCode);
    const modSales::RestoredItemNames names = modSales::Restored_ItemNames(f.ItemCode);
    const int row = grdItem->Rows();
    grdItem->setRows(row + 1);
    const auto set = [&](int c, const QString& text) { grdItem->setTextMatrix(row, c, text); };
    const auto num = [&](int c, double v) { set(c, loadPlain(v)); };
    const auto code = [&](int c, int v) { set(c, QString::number(v)); };
    const QString shown = modSales::Shown_Quantity(quantity);
    code(ItemCode, f.ItemCode);
    set(ItemId, names.refNo);
    set(ItemName, f.ItemRate == 0 ? names.name + QStringLiteral(" - Free ") : names.name);
    set(Uom, names.uom);
    num(DisPercent, f.DiscountPercent);
    num(DisValue, std::round(discount * 100) / 100);
    num(TaxPercent, f.TaxPercentage);
    num(TaxValue, std::round(value * f.TaxPercentage) / 100);
    set(BatchNo, f.BatchNo);
    set(ExpDate, f.ExpiryDate.isValid() ? f.ExpiryDate.toString(kLoadDate) : QString());
    set(Quantity, shown);
    set(Rate, formatNumber(f.ItemRate, kLoadMoney));
    set(Value, formatNumber(value, kLoadMoney));
    set(Notes, f.ItemNotes);
    code(SalesMan, f.Salesman);
    set(OrderNo, f.OrderNo);
    set(DCNo, f.DCNo);
    num(RateBeforeTax, f.ItemRateBeforeTax);
    set(RestoredQty, shown);
    set(PurchaseNo, f.PurchaseNo);
    num(PurchasePrice, f.PurchasePrice);
    code(MultiGroupCode, f.group);
    code(TaxCode, f.TaxCode);
    code(GuaranteeType, f.WarrantyType);
    code(GuaranteeMonths, f.WarrantyinMonths);
    code(Godown, f.GodownCode);
    num(ExciseDutyPercent, f.ExciseDutyPercentage);
    num(31, f.ExciseDutyAmount);
    num(32, f.CessPercentage);
    num(33, f.CessAmount);
    num(34, f.SHEPercentage);
    num(35, f.SHEAmount);
    code(36, f.Supplier);
    code(37, f.PurchaseFinYearCode);
    code(ItemType, f.ItemType);
    code(39, f.PurchaseItemType);
    num(ActualRate, f.ActualRate);
    num(41, f.ArrivedRate);
    num(42, f.ItemAssessableAmount);
    num(43, f.ItemAssessableRate);
    num(44, f.ItemStockQuantity);
    code(45, f.BasedOnFinYearCode);
    mintMultiGroupCode = short(f.group);
}

// Every godown row of the invoice, under the group code of the line the store tied it to.
void frmSales::Restore_GoDownItems(const docstore::SalesDocument& d) {
    run(QStringLiteral("Restore_GoDownItems"), [&] {
        for (const docstore::GodownRow& g : d.godownRows) {
            Is_SubQty(g.ItemCode);
            const QString quantity = modSales::Shown_Quantity(g.ItemQuantity);
            auto* l = lvwGodownItems->addListItem(QString::number(lvwGodownItems->count() + 1));
            l->setSubItems(1, QString::number(g.ItemCode));
            l->setSubItems(2, QString::number(g.GodownCode));
            l->setSubItems(3, quantity);
            l->setSubItems(4, g.BatchNo);
            l->setSubItems(5, loadPlain(g.ItemRate));
            l->setSubItems(6, quantity);
            l->setSubItems(7, QString::number(g.group));
            l->setSubItems(8, g.PurchaseNo);
            l->setSubItems(9, loadPlain(g.PurchasePrice));
            l->setSubItems(10, QString::number(g.Supplier));
            l->setSubItems(11, QString::number(g.PurchaseFinYearCode));
            l->setSubItems(12, QString::number(g.ItemType));
            l->setSubItems(13, QString::number(g.PurchaseItemType));
            l->setSubItems(14, loadPlain(g.ItemStockQuantity));
        }
    });
}

// The saved percentage and amount (and text) of each tax, charge or deduction into the grid that
// holds its code; a code in neither grid (a tax no longer active) is not shown.
void frmSales::RestoreTaxItems(const QList<docstore::TaxRow>& rows) {
    run(QStringLiteral("RestoreTaxItems"), [&] {
        for (const docstore::TaxRow& t : rows)
            for (quillora::ui::FlexGrid* grid : {grdTax, grdDeductions})
                for (int r = 1; r < grid->Rows(); ++r) {
                    if (int(leadingNumber(grid->TextMatrix(r, modTax::col::Code))) != t.TaxCode)
                        continue;
                    grid->setTextMatrix(r, modTax::col::Amount, loadPlain(t.TaxValue));
                    grid->setTextMatrix(r, modTax::col::Percent, loadPlain(t.TaxPercentage));
                    if (!t.TaxText.trimmed().isEmpty())
                        grid->setTextMatrix(r, modTax::col::Text, t.TaxText);
                }
    });
}
