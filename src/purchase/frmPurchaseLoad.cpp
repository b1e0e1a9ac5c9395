// The purchase window's saved bills: a bill opened by its number (typed and left, or picked with
// F2) fills the window as its save would store it again; printing and previewing the bill of the
// number box, each with its own right, through the purchase layout, which reads the saved bill.
#include "purchase/frmPurchase.h"

#include "core/DateChecks.h"
#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "purchase/PurchaseDocumentStore.h"
#include "purchase/PurchasePrint.h"
#include "sales/common/modSales.h"
#include "sales/common/modTax.h"
#include "shell/frmSearch.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::ui::ListItem;
namespace pstore = quillora::purchase;

namespace {

QString purchaseLoadPlain(double v) { return modPurchase::Plain(v); }

void purchaseLoadSelect(QComboBox* box, int data) {
    const QSignalBlocker quiet(box);
    const int at = box->findData(data);
    if (at >= 0)
        box->setCurrentIndex(at);
}

// A stored quantity as the window shows it: main.sub for an item with a sub unit.
QString purchaseLoadQuantity(int itemCode, double stored) {
    if (Is_SubQty(itemCode))
        return modSales::Shown_Quantity(stored);
    return formatNumber(stored, gstrQtyFormat);
}

} // namespace

void frmPurchase::installLoad() {
    plugins.print = [this] { Crystal_Report_Print(true); };
    plugins.preview = [this] { Crystal_Report_Print(false); };
    plugins.remove = [this] { btnDelete_Click(); };
    plugins.loadSaved = [this](const QString& number) {
        txtPurchaseNo->setText(number);
        return Value_ReAssign();
    };
    whenLeft(txtPurchaseNo, [this] { txtPurchaseNo_LostFocus(); });
    connect(btnSearchPNO, &QPushButton::clicked, this, &frmPurchase::btnSearchPNO_Click);
}

void frmPurchase::btnSearchPNO_Click() { txtPurchaseNo_KeyDown(Qt::Key_F2); }

void frmPurchase::searchPurchaseBills(const QString& idField, const QString& extra, const QVariantList& values,
                                      const QString& idText) {
    QString where = QStringLiteral("PURCHASE.Supplier = SUPPLIER.SuppCode AND PURCHASE.PurchaseType = ? AND "
                                   "PURCHASE.EntryTypeIn = 0 AND PURCHASE.PurchaseEntryType = 1 AND "
                                   "PURCHASE.FinYearCode = ? AND PURCHASE.BranchCode = ?");
    quillora::db::Params params{mintPurchaseType, gFinYearCode, gBranchCode};
    if (!txtSuppRefName->text().trimmed().isEmpty()) {
        where += QStringLiteral(" AND SUPPLIER.SuppCode = ?");
        params << mlngSupplierCode;
    }
    if (!extra.isEmpty()) {
        where += QStringLiteral(" AND ") + extra;
        params << values;
    }
    ShowLookUp({QStringLiteral("PURCHASE,SUPPLIER"), QStringLiteral("SUPPLIER.SuppCode"), idField,
                QStringLiteral("SUPPLIER.SuppName"), where, QStringLiteral("PURCHASE.SortPurchaseNo"), true, params},
               false, idText);
}

void frmPurchase::txtPurchaseNo_KeyDown(int key) {
    run(QStringLiteral("txtPurchaseNo_KeyDown"), [&] {
        if (key != Qt::Key_F2)
            return;
        // Narrowed to the supplier's bill number when one is keyed.
        const QString bill = txtSupplierInvoiceNo->text().trimmed().toUpper();
        searchPurchaseBills(QStringLiteral("PURCHASE.PurchaseNo"),
                            bill.isEmpty() ? QString() : QStringLiteral("UPPER(PURCHASE.SupplierInvoiceNo) = ?"),
                            bill.isEmpty() ? quillora::db::Params{} : quillora::db::Params{bill}, QString());
        txtPurchaseNo->setText(gstrSearchID.trimmed());
        txtPurchaseNo_LostFocus();
    });
}

void frmPurchase::txtPurchaseNo_LostFocus() {
    run(QStringLiteral("txtPurchaseNo_LostFocus"), [&] {
        if (!txtPurchaseNo->text().trimmed().isEmpty() && txtPurchaseNo->text().trimmed() != mstrExistingPurchaseNo)
            Value_ReAssign();
    });
}

bool frmPurchase::Value_ReAssign() {
    return quillora::guarded(formName(), QStringLiteral("Value_ReAssign"), [&] {
        const QString number = txtPurchaseNo->text().trimmed();
        const std::optional<pstore::PurchaseDocument> d = pstore::Load_PurchaseDocument(gADOConnection, number);
        if (!d) {
            mstrEntryMode = QStringLiteral("A");
            return false;
        }
        btnNew_Click();
        const pstore::PurchaseHeader& h = d->header;
        txtPurchaseNo->setText(d->purchaseNo);
        mstrExistingPurchaseNo = d->purchaseNo;
        Tag = QStringLiteral("1");
        mstrEntryMode = QStringLiteral("C");
        btnSave->setText(QStringLiteral("&Update"));
        btnDelete->setEnabled(true);
        dtpPurchaseDate->setDate(h.PurchaseDate);
        purchaseLoadSelect(cmbPurchaseEntryType, h.PurchaseEntryType);
        purchaseLoadSelect(cmbPurchaseBasedOn, h.PurchaseBasedOn);
        cmbPurchaseBasedOn->setEnabled(false);
        purchaseLoadSelect(cmbBranchName, h.TransferFromBranchCode);
        purchaseLoadSelect(cmbBasedOnFinYear, h.PurchaseBasedOnFinYear);
        txtPurchaseBasedOnNumber->setText(h.PurchaseBasedOn == pstore::kBasedOnPO ? h.PONumber
                                                                                  : h.PurchaseBasedOnNumber);
        mlngPOFinYearCode = h.POFinYearCode;
        // The supplier's current terms, as when it is chosen; the bill's own tax and excise types then.
        txtSuppRefName->clear();
        txtSupplier->clear();
        mlngSupplierCode = 0;
        if (GetData(QStringLiteral("SUPPLIER"), QStringLiteral("SuppCode"), h.Supplier)) {
            txtSuppRefName->setText(gstrSearchID.trimmed());
            txtSuppRefName_LostFocus();
        }
        const short supplierTax = Get_SupplierTax(mlngSupplierCode);
        purchaseLoadSelect(cmbPurchaseTaxType, supplierTax == 0 || supplierTax == 3 ? supplierTax : h.PurchaseTaxType);
        purchaseLoadSelect(cmbPurchaseExiseType, h.PurchaseExciseType);
        dtpSupplierInvoiceDate->setDate(h.SupplierInvoiceDate);
        txtSupplierInvoiceNo->setText(h.SupplierInvoiceNo);
        mintPurchaseType = h.PurchaseType == 2 ? 2 : 1;
        txtPurchaseNo->setStyleSheet(mintPurchaseType == 2 ? QStringLiteral("background-color: #C0C0C0;")
                                                           : QStringLiteral("background-color: #FFFFFF;"));
        mlngVATCategoryCode = h.VATCategoryCode;
        if (h.VATCategoryCode > 0 && GetData(QStringLiteral("VATCATEGORY"), QStringLiteral("VATCategoryCode"),
                                             h.VATCategoryCode)) {
            txtVATCategoryID->setText(gstrSearchID.trimmed());
            txtVATCategoryName->setText(gstrSearchName.trimmed());
        }
        txtCreditDays->setText(QString::number(h.SuppDueDays));
        dtpFinalDate->setDate(h.PurchaseDate.addDays(int(h.SuppDueDays)));
        if (!Restore_PurchaseItems(*d)) {
            tell(QStringLiteral("Purchase Items Details Not Available For This PurchaseNo."),
                 quillora::ui::Icon::Exclamation);
            btnNew_Click();
            return false;
        }
        putTaxRows(d->taxes + d->deductions);
        // The totals from the lines and the grids as saved, without recomputing the charges.
        txtReoundedOfDifferrenceAmount->setText(purchaseLoadPlain(h.RoundOffAmount));
        Cal_NetAmountOnLoad();
        return true;
    }, false);
}

void frmPurchase::putTaxRows(const QList<pstore::PurchaseTaxRow>& rows) {
    for (const pstore::PurchaseTaxRow& t : rows)
        for (quillora::ui::FlexGrid* grid : {grdTax, grdDeductions})
            for (int r = 1; r < grid->Rows(); ++r)
                if (int(quillora::leadingNumber(grid->TextMatrix(r, modTax::col::Code))) == t.TaxCode) {
                    grid->setTextMatrix(r, modTax::col::Percent, purchaseLoadPlain(t.TaxPercentage));
                    grid->setTextMatrix(r, modTax::col::Amount, formatNumber(t.TaxValue, QStringLiteral("0.00")));
                }
}

bool frmPurchase::Restore_PurchaseItems(const pstore::PurchaseDocument& d) {
    QHash<int, const pstore::PurchaseLine*> byLine;
    for (const pstore::PurchaseLine& l : d.lines) {
        auto item = gADOConnection.query(QStringLiteral("SELECT i.ItemRefNo, i.ItemName, i.FormatDigits, u.UOMName"
                                                        " FROM ITEM i JOIN UOM u ON u.UOMCode = i.UOMCode"
                                                        " WHERE i.ItemCode = ?"),
                                         {l.ItemCode});
        if (item.eof())
            continue;
        byLine.insert(l.line, &l);
        gstrQtyFormat = Make_Digits(short(item.getInt("FormatDigits")));
        const QString quantity = purchaseLoadQuantity(l.ItemCode, l.ItemQuantity);
        ListItem* row = lvwItem->addListItem(QString::number(lvwItem->count() + 1));
        const auto put = [&](int column, const QString& text) { setCell(row, column, text); };
        const auto money = [](double v) { return formatNumber(v, QStringLiteral("0.00")); };
        put(colItemCode, QString::number(l.ItemCode));
        put(colItemId, item.getString("ItemRefNo").trimmed());
        put(colItemName, item.getString("ItemName").trimmed());
        put(colBatch, l.BatchNo);
        put(colExpDate, IsExpiryDateRequired(l.ItemCode) && l.ExpiryDate.isValid()
                            ? QLocale::c().toString(l.ExpiryDate, QStringLiteral("MMM-yyyy"))
                            : QString());
        put(colQuantity, quantity);
        put(colUOM, item.getString("UOMName").trimmed());
        put(colRate, money(l.ItemRate));
        put(colValue, money(l.ItemValue));
        put(colSaleRate, money(l.SaleRate));
        put(colDiffQty, gstrQtyFormat);
        put(colDBQty, quantity);
        put(colTaxPercent, mbooItemWiseTax ? purchaseLoadPlain(l.TaxPercentage) : QString());
        put(colDiscPercent, purchaseLoadPlain(l.DiscountPercent));
        put(colDiscountValue, purchaseLoadPlain(l.DiscountValue));
        put(colRateBeforeTax, purchaseLoadPlain(l.ItemRateBeforeTax));
        put(colItemSubUOM, gbooSubQty ? QStringLiteral("True") : QStringLiteral("False"));
        put(colFormatString, gstrQtyFormat);
        put(colSubQnty, QString::number(gintSubQuantity));
        put(colMRPRate, purchaseLoadPlain(l.MRPPrice));
        put(colDealerRate, purchaseLoadPlain(l.DealerPrice));
        put(colTaxCode, QString::number(l.TaxCode));
        put(colExcisePercent, purchaseLoadPlain(l.ExciseDutyPercentage));
        put(colExciseAmount, purchaseLoadPlain(l.ExciseDutyAmount));
        put(colCessPercent, purchaseLoadPlain(l.CessPercentage));
        put(colCessAmount, purchaseLoadPlain(l.CessAmount));
        put(colSHEPercent, purchaseLoadPlain(l.SHEPercentage));
        put(colSHEAmount, purchaseLoadPlain(l.SHEAmount));
        put(colItemType, QString::number(l.ItemType));
        put(colAssessableAmount, purchaseLoadPlain(l.ItemAssessableAmount));
        put(colAssessableRate, purchaseLoadPlain(l.ItemAssessableRate));
        put(colSupplierRGRefNo, l.SupplierRGRefNo);
        put(colRGPageNo, l.RGPageNo);
        put(colActualRate, money(l.ActualRate));
        put(colArrivedRate, money(l.ArrivedRate));
        put(colMFExciseRegNo, l.MFExiseRegisterNumber);
        put(colMFExciseRangeNo, l.MFExiseRange);
        put(colMFExciseDivision, l.MFExiseDivision);
        put(colMFExciseCollectRate, l.MFExiseCollectrate);
        put(colMFECCNo, l.MFECCNumber);
        put(colMFExciseRangeAddress, l.MFExiseRangeAddress);
        put(colMFInvNo, l.MFInvoiceNumber);
        put(colMFInvDate, l.MFInvoiceDate.toString(QStringLiteral("yyyy-MM-dd")));
        put(colMFName, l.ManufacturerName);
        put(colMFAddress, l.ManufacturerAddress);
        put(colItemNotes, l.ItemNotes);
    }
    if (byLine.isEmpty())
        return false;
    // The godown and serial rows of the lines shown, as the lines' own entry puts them.
    for (const pstore::PurchaseGodownRow& g : d.godownRows) {
        const pstore::PurchaseLine* l = byLine.value(g.line);
        if (!l)
            continue;
        ListItem* it = lvwGodownItems->addListItem(QString::number(lvwGodownItems->count() + 1));
        it->setSubItems(1, QString::number(l->ItemCode));
        it->setSubItems(2, QString::number(g.GodownCode));
        it->setSubItems(3, IsSerialNoRequired(l->ItemCode) ? QString::number(g.ItemQuantity)
                                                           : purchaseLoadQuantity(l->ItemCode, g.ItemQuantity));
        it->setSubItems(4, l->BatchNo);
        it->setSubItems(5, purchaseLoadPlain(l->ItemRate));
        it->setSubItems(8, QString::number(l->ItemType));
    }
    for (const pstore::PurchaseSerialRow& s : d.serials) {
        const pstore::PurchaseLine* l = byLine.value(s.line);
        if (!l)
            continue;
        ListItem* it = lvwItemDetails->addListItem(QString::number(lvwItemDetails->count() + 1));
        it->setSubItems(1, d.purchaseNo);
        it->setSubItems(2, QString::number(l->ItemCode));
        it->setSubItems(3, s.SerialNumber);
        it->setSubItems(4, QString::number(s.GodownCode));
        it->setSubItems(5, purchaseLoadPlain(l->ItemRate));
        it->setTag(QString::number(l->ItemType));
    }
    return true;
}

void frmPurchase::btnDelete_Click() {
    run(QStringLiteral("btnDelete_Click"), [&] {
        if (!Get_UserRights(formName(), 4)) {
            tell(QStringLiteral("Access Denied "), quillora::ui::Icon::Critical);
            return;
        }
        if (!btnDelete->isEnabled() || mstrEntryMode != QLatin1String("C"))
            return;
        if (lvwItem->count() == 0) {
            tell(QStringLiteral("Item Should not be Blank "), quillora::ui::Icon::Information);
            return;
        }
        if (gDayOverProcessYN && !ChkDayOver(dtpPurchaseDate->date()))
            return;
        if (!ask(QStringLiteral("Are U Sure Want To Remove This Purchase No.!!")))
            return;
        // The store refuses a bill whose lots are drawn on, or that has a return, inside its transaction.
        const pstore::PurchaseOutcome out = pstore::Remove_PurchaseDocument(txtPurchaseNo->text(), formName());
        if (!out.saved) {
            if (!out.failure.isEmpty())
                Log_Error(formName(), QStringLiteral("btnDelete_Click"), 0, out.failure);
            tell(out.message, quillora::ui::Icon::Information);
            return;
        }
        tell(QStringLiteral("Given Purchase Number Is Deleted Successfully"), quillora::ui::Icon::Information);
        btnNew_Click();
    });
}

void frmPurchase::Crystal_Report_Print(bool printNow) {
    if (!pstore::Purchase_PrintAllowed(formName(), printNow, windowTitle()))
        return;
    if (!pstore::Crystal_Report_Print(txtPurchaseNo->text(), printNow, formName(), windowTitle()) &&
        txtPurchaseNo->text().trimmed().isEmpty()) {
        txtPurchaseNo->setEnabled(true);
        txtPurchaseNo->setFocus();
    }
}
