// The purchase window's line list: the Add button and its checks, a line added, rewritten or folded
// into the row of the same goods with its godown split, serial numbers and tax-grid figures, a line
// taken back into the strip, a line removed, and the line's notes.
#include "purchase/frmPurchase.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/frmGodownItems.h"
#include "sales/common/frmSerialno.h"
#include "sales/common/modGodown.h"
#include "sales/common/modSales.h"
#include "sales/common/modTax.h"
#include "shell/frmItemNotes.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
using quillora::ui::ListItem;
namespace ui = quillora::ui;

namespace {

const QString kPurchaseLinesMoney = QStringLiteral("0.00");
QString purchaseLineMoney(double v) { return formatNumber(v, kPurchaseLinesMoney); }
double purchaseLineRound(double v) { return leadingNumber(purchaseLineMoney(v)); }

// Godown list sub-items of a purchase line (kind 1): item, godown, quantity, batch, rate, item type.
namespace pgd {
constexpr int Item = 1, Godown = 2, Quantity = 3, Batch = 4, Rate = 5, Type = 8;
}
// Serial list sub-items: item, godown, rate.
namespace psl {
constexpr int Item = 2, Godown = 4, Rate = 5;
}

// The serial list as it stands, put back as a whole when a line's edit does not go through, so that
// the line keeps the serials it had.
struct PurchaseSerialList {
    QList<QStringList> rows;
    QStringList tags;
};

PurchaseSerialList purchaseSerialCopy(const ui::ListView& list) {
    PurchaseSerialList copy;
    for (int r = 1; r <= list.count(); ++r) {
        const ListItem* it = list.ListItems(r);
        QStringList cells{it->Text()};
        for (int c = 1; c < list.columnHeaderCount(); ++c)
            cells << it->SubItems(c);
        copy.rows << cells;
        copy.tags << it->Tag();
    }
    return copy;
}

void purchaseSerialPutBack(ui::ListView& list, const PurchaseSerialList& copy) {
    list.Clear();
    for (int r = 0; r < copy.rows.size(); ++r) {
        ListItem* it = list.addListItem(copy.rows[r].first());
        for (int c = 1; c < copy.rows[r].size(); ++c)
            it->setSubItems(c, copy.rows[r][c]);
        it->setTag(copy.tags[r]);
    }
}

// Two quantities of the current item added: in sub units for an item with a sub unit, so that 1.08
// and 0.06 of a box of 12 make 1.02 boxes... of 14 pieces, written back main.sub.
QString purchaseAddQuantities(const QString& a, const QString& b) {
    if (!gbooSubQty || gintSubQuantity <= 1)
        return modPurchase::Plain(leadingNumber(a) + leadingNumber(b));
    QString sum = QStringLiteral("0.") + modPurchase::Plain(modSales::CONVERT_TO_SUBUOM(leadingNumber(a), gintSubQuantity) +
                                                            modSales::CONVERT_TO_SUBUOM(leadingNumber(b), gintSubQuantity));
    modSales::CONVERT_TO_UOM(sum, gintSubQuantity);
    return sum;
}

} // namespace

// ---- small helpers of the list ----

ListItem* frmPurchase::selectedRow() const { return lvwItem->SelectedItem(); }

QString frmPurchase::cell(const ListItem* row, int column) const {
    return column == colSl ? row->Text() : row->SubItems(column - 1);
}

void frmPurchase::setCell(ListItem* row, int column, const QString& text) {
    if (column == colSl)
        row->setText(text);
    else
        row->setSubItems(column - 1, text);
}

bool frmPurchase::branchTransfer() const { return cmbPurchaseEntryType->currentIndex() == 3; }
bool frmPurchase::taxApplies() const {
    const int t = cmbPurchaseTaxType->currentIndex();
    return mbooItemWiseTax && t != 0 && t != 3;
}
bool frmPurchase::exciseApplies() const {
    const int t = cmbPurchaseTaxType->currentIndex();
    return t != 0 && t != 3 && cmbPurchaseExiseType->currentIndex() == 1;
}
bool frmPurchase::billable() const { return itemType() == 1; }
int frmPurchase::itemType() const { return cmbItemType->currentData().toInt(); }

void frmPurchase::renumberRows() {
    for (int r = 1; r <= lvwItem->count(); ++r)
        lvwItem->ListItems(r)->setText(QString::number(r));
}

void frmPurchase::leaveEditState() {
    mbooLineEdit = false;
    txtItemRefNo->setEnabled(true);
    txtItemName->setEnabled(true);
    btnItemAdd->setText(QStringLiteral("&Add"));
    btnItemRemove->setEnabled(false);
}

// ---- the Add button ----

void frmPurchase::btnItemAdd_Click() {
    // A line taken back whose edit does not go through (the dialog closed, a check refused) keeps the
    // serial rows it had; a line written leaves the edit state.
    const bool serialEdit = mbooSerialItem && mbooLineEdit;
    const PurchaseSerialList serialsBefore = serialEdit ? purchaseSerialCopy(*lvwItemDetails) : PurchaseSerialList{};
    run(QStringLiteral("btnItemAdd_Click"), [&] {
        if (!mbooLineEdit && Is_ExistBillableItem()) {
            tell(QStringLiteral("This Billable Item Already Exist In List"), ui::Icon::Information);
            focusAndSelect(txtItemRate);
            return;
        }
        if (mbooSerialItem) {
            // The line's serial rows carry its rate and, as their tag, its item type; a line taken back
            // keeps its serials when its rate changes.
            const double rate = leadingNumber(txtItemRate->text());
            const QString tag = QString::number(itemType());
            if (mbooLineEdit)
                for (int r = 1; r <= lvwItemDetails->count(); ++r) {
                    ListItem* it = lvwItemDetails->ListItems(r);
                    if (leadingNumber(it->SubItems(psl::Item)) == mlngItemCode && it->Tag() == tag &&
                        leadingNumber(it->SubItems(psl::Rate)) == leadingNumber(txtItemRate->property("Tag").toString()))
                        it->setSubItems(psl::Rate, QString::number(rate));
                }
            gintCallingScreen = 4;
            frmSerialno serials(this);
            mbooSubFormShown = true;
            const bool taken = serials.Show_Me(*lvwItemDetails, txtPurchaseNo->text().trimmed(), mlngItemCode, rate,
                                               txtItemQuantity->text(), QString(), {tag});
            mbooSubFormShown = false;
            if (!taken)
                return;
        }
        if (gDefaultGodownCode > 0)
            modGodown::Grid_Align_GodownItems(*modGodown::GodownDialog().grdItem);
        if (mbooDealerSupplier && cmbPurchaseExiseType->currentIndex() == 1) {
            fraExiseDuty->setVisible(true);
            fraExiseDuty->setEnabled(true);
            static const std::pair<const char*, const char*> required[] = {
                {"txtMFName", "MF Name Is Mandatory"},
                {"txtMFAddress", "MF Address Is Mandatory"},
                {"txtMFExiseRegisterNumber", "MF Excise Register Number Is Mandatory"},
                {"txtMFExiseRange", "MF Excise Range Is Mandatory"},
                {"txtMFExiseDivisionNumber", "MF Excise DivisionNumber Is Mandatory"},
                {"txtMFExiseCollectRate", "MF Excise Collectrate Is Mandatory"},
                {"txtMFEccNumber", "MF ECCNumber Is Mandatory"},
                {"txtMFExiseRangeAddress", "MF Excise Range Address Is Mandatory"},
                {"txtMFInvoiceNo", " MF InVoiceNo Is Mandatory"}};
            for (const auto& [box, message] : required) {
                auto* edit = fraExiseDuty->findChild<QLineEdit*>(QLatin1String(box));
                if (edit && edit->text().trimmed().isEmpty()) {
                    tell(QLatin1String(message), ui::Icon::Information);
                    edit->setFocus();
                    return;
                }
            }
        }
        Add_PurchaseItem();
    });
    if (serialEdit && mbooLineEdit)
        purchaseSerialPutBack(*lvwItemDetails, serialsBefore);
}

bool frmPurchase::Is_ExistBillableItem() {
    return quillora::guarded(formName(), QStringLiteral("Is_ExistBillableItem"), [&] {
        const double rate = leadingNumber(txtItemRate->text());
        for (int r = 1; r <= lvwItem->count(); ++r) {
            const ListItem* row = lvwItem->ListItems(r);
            if (leadingNumber(cell(row, colItemCode)) == mlngItemCode &&
                cell(row, colBatch).trimmed() == txtBatchNo->text().trimmed() &&
                leadingNumber(cell(row, colRate)) == rate && leadingNumber(cell(row, colItemType)) == itemType())
                return true;
        }
        return false;
    }, false);
}

bool frmPurchase::Item_Check() {
    return quillora::guarded(formName(), QStringLiteral("Item_Check"), [&] {
        const auto refuse = [&](const char* message, ui::Icon icon, QWidget* box) {
            tell(QLatin1String(message), icon);
            if (box && box->isEnabled())
                focusAndSelect(box);
            return false;
        };
        if (txtItemRefNo->text().isEmpty())
            return refuse("Invalid Item ID", ui::Icon::Exclamation, txtItemRefNo);
        if (txtItemName->text().isEmpty())
            return refuse("Please Give Proper Item Name", ui::Icon::Exclamation, txtItemName);
        if (leadingNumber(txtItemQuantity->text()) <= 0)
            return refuse("Please Give Proper Item Quantity", ui::Icon::Exclamation, txtItemQuantity);
        if (txtSuppRefName->text().trimmed().isEmpty())
            return refuse("Please Select the Supplier Name", ui::Icon::Exclamation, txtSuppRefName);
        if (!mbooItemWiseTax && leadingNumber(txtSaleRate->text()) <= 0)
            txtSaleRate->setText(QStringLiteral("0"));
        if (mbooBatchItem) {
            const QString batch = txtBatchNo->text().trimmed();
            if (batch.isEmpty()) {
                tell(QStringLiteral(" Batch No Should Not Be Empty "), ui::Icon::Information);
                if (txtBatchNo->isVisible() && txtBatchNo->isEnabled()) {
                    txtBatchNo->setFocus();
                    return false;
                }
            } else {
                const ListItem* edited = mbooLineEdit ? selectedRow() : nullptr;
                const double rate = leadingNumber(txtItemRate->text());
                for (int r = 1; r <= lvwItem->count(); ++r) {
                    const ListItem* row = lvwItem->ListItems(r);
                    if (row == edited)
                        continue;
                    if (cell(row, colBatch).trimmed() == batch && leadingNumber(cell(row, colItemCode)) == mlngItemCode &&
                        rate > 0 && leadingNumber(cell(row, colRate)) > 0 &&
                        leadingNumber(cell(row, colItemType)) == itemType()) {
                        tell(QStringLiteral(" Batch No Exist in  ") + QString::number(r) + QStringLiteral(" Th Row "),
                             ui::Icon::Information);
                        focusAndSelect(txtBatchNo);
                        return false;
                    }
                }
            }
        }
        const int taxType = cmbPurchaseTaxType->currentIndex();
        if (leadingNumber(txtTaxPrecentage->text()) > 0 && leadingNumber(txtTaxValue->text()) <= 0 && taxType != 0 &&
            taxType != 3 && billable()) {
            tell(QStringLiteral(" Tax Value Should not be Zero "), ui::Icon::Information);
            return false;
        }
        const double sale = leadingNumber(txtSaleRate->text());
        if (sale > 0 && leadingNumber(txtItemRate->text()) > sale)
            tell(QStringLiteral(" Sale Rate Less than Purchase Rate  "), ui::Icon::Critical);
        if (sale <= 0)
            tell(QStringLiteral(" Sale Rate Not given "), ui::Icon::Critical);
        if (gMaximumStockAlertYN && !IsMaximumStock(mlngItemCode))
            tell(QStringLiteral("After this Entry Quantity exceed Maximum Stock Level "), ui::Icon::Critical);
        return true;
    }, false);
}

bool frmPurchase::IsMaximumStock(int itemCode) {
    return quillora::guarded(windowTitle(), QStringLiteral("IsMaximumStock"), [&] {
        const double maximum = modPurchase::Maximum_Stock(itemCode);
        if (maximum <= 0)
            return true;
        return leadingNumber(txtItemQuantity->text()) + leadingNumber(lblCurrentStk->text()) <= maximum;
    }, false);
}

// ---- a line into the list ----

double frmPurchase::rowTaxValue(const ListItem* row) const {
    const double qty = leadingNumber(cell(row, colQuantity)), rate = leadingNumber(cell(row, colRate));
    const double before = leadingNumber(cell(row, colRateBeforeTax));
    if (mbooSupplierRateTaxIncluded && gbooSubQty) {
        const short f = gintSubQuantity;
        const double s = modSales::CONVERT_TO_SUBUOM(leadingNumber(cell(row, colQuantity).trimmed()), f);
        return purchaseLineRound(purchaseLineRound(before / f * s) - purchaseLineRound(rate / f * s));
    }
    if (mbooSupplierRateTaxIncluded)
        return purchaseLineRound(purchaseLineRound(qty * before) - qty * rate);
    const double value = leadingNumber(cell(row, colValue)), percent = leadingNumber(cell(row, colTaxPercent));
    if (mbooExciseInclusive)
        return purchaseLineRound(value * percent / 100);
    return purchaseLineRound((value + leadingNumber(cell(row, colExciseAmount)) + leadingNumber(cell(row, colCessAmount)) +
                      leadingNumber(cell(row, colSHEAmount))) *
                     percent / 100);
}

void frmPurchase::writeRow(ListItem* row, bool edited) {
    const auto plainOf = [](const QLineEdit* box) { return modPurchase::Plain(leadingNumber(box->text())); };
    const auto moneyOf = [](const QLineEdit* box) { return purchaseLineMoney(leadingNumber(box->text())); };
    setCell(row, colItemCode, QString::number(mlngItemCode));
    setCell(row, colItemId, txtItemRefNo->text().trimmed());
    setCell(row, colItemName, txtItemName->text().trimmed());
    setCell(row, colBatch, txtBatchNo->text().trimmed());
    setCell(row, colExpDate, mbooExpiryItem ? QLocale::c().toString(dtpExpiryDate->date(), QStringLiteral("MMM-yyyy"))
                                            : QString());
    setCell(row, colQuantity, formatNumber(leadingNumber(txtItemQuantity->text()), gstrQtyFormat));
    setCell(row, colUOM, lblUOM->text().trimmed());
    setCell(row, colRate, moneyOf(txtItemRate));
    setCell(row, colValue, moneyOf(txtItemValue));
    setCell(row, colSaleRate, moneyOf(txtSaleRate));
    if (!edited)
        setCell(row, colDiffQty, kPurchaseLinesMoney);
    else if (mstrEntryMode == QLatin1String("C"))
        setCell(row, colDiffQty, modPurchase::Plain(mdblQtyDifference));
    setCell(row, colDiscPercent, edited ? plainOf(txtDiscountPercent) : moneyOf(txtDiscountPercent));
    setCell(row, colDiscountValue, edited ? plainOf(txtDiscountValue) : moneyOf(txtDiscountValue));
    setCell(row, colRateBeforeTax, modPurchase::Plain(mdblItemRateBeforeTax));
    setCell(row, colItemSubUOM, gbooSubQty ? QStringLiteral("True") : QStringLiteral("False"));
    setCell(row, colFormatString, gstrQtyFormat);
    setCell(row, colSubQnty, QString::number(gintSubQuantity));
    setCell(row, colMRPRate, plainOf(txtMRPPrice));
    setCell(row, colDealerRate, plainOf(txtDealerprice));
    setCell(row, colTaxCode, QString::number(mlngTaxCode));
    // The excise columns.
    const bool excise = exciseApplies();
    if (excise && billable()) {
        setCell(row, colExcisePercent, plainOf(txtExiseDutyPercentage));
        setCell(row, colCessPercent, plainOf(txtCessPercentage));
        setCell(row, colSHEPercent, plainOf(txtSHEPercentage));
        if (mbooExciseInclusive) {
            setCell(row, colExciseAmount, plainOf(txtExiseDutyAmount));
            setCell(row, colCessAmount, plainOf(txtCessAmount));
            setCell(row, colSHEAmount, plainOf(txtSHEAmount));
            setCell(row, colAssessableAmount, edited ? moneyOf(txtItemAssessableAmount) : plainOf(txtItemAssessableAmount));
            setCell(row, colAssessableRate, edited ? moneyOf(txtItemAssessableRate) : plainOf(txtItemAssessableRate));
        } else {
            const double duty = leadingNumber(txtItemValue->text()) * leadingNumber(txtExiseDutyPercentage->text()) / 100;
            setCell(row, colExciseAmount, edited ? modPurchase::Plain(duty) : purchaseLineMoney(duty));
            const double exciseCell = leadingNumber(cell(row, colExciseAmount));
            setCell(row, colCessAmount, modPurchase::Plain(exciseCell * leadingNumber(txtCessPercentage->text()) / 100));
            setCell(row, colSHEAmount, modPurchase::Plain(exciseCell * leadingNumber(txtSHEPercentage->text()) / 100));
            setCell(row, colAssessableAmount, moneyOf(txtItemAssessableAmount));
            setCell(row, colAssessableRate, moneyOf(txtItemAssessableRate));
        }
    } else if (excise && edited) {
        setCell(row, colExcisePercent, modPurchase::Plain(mdblExcisePercentage));
        setCell(row, colCessPercent, modPurchase::Plain(mdblCessPercentage));
        setCell(row, colSHEPercent, modPurchase::Plain(mdblSHEPercentage));
        for (int c : {colExciseAmount, colCessAmount, colSHEAmount})
            setCell(row, c, QStringLiteral("0"));
    } else {
        for (int c : {colExcisePercent, colExciseAmount, colCessPercent, colCessAmount, colSHEPercent, colSHEAmount})
            setCell(row, c, QStringLiteral("0"));
    }
    setCell(row, colItemType, QString::number(itemType()));
    setCell(row, colSupplierRGRefNo, txtSupplierRGRefNo->text());
    setCell(row, colRGPageNo, txtRGPageNo->text());
    setCell(row, colActualRate, moneyOf(txtActualRate));
    setCell(row, colArrivedRate, moneyOf(txtArrivedRate));
    setCell(row, colMFExciseRegNo, txtMFExiseRegisterNumber->text().trimmed());
    setCell(row, colMFExciseRangeNo, txtMFExiseRange->text().trimmed());
    setCell(row, colMFExciseDivision, txtMFExiseDivisionNumber->text().trimmed());
    setCell(row, colMFExciseCollectRate, txtMFExiseCollectRate->text().trimmed());
    setCell(row, colMFECCNo, txtMFEccNumber->text().trimmed());
    setCell(row, colMFExciseRangeAddress, txtMFExiseRangeAddress->text().trimmed());
    setCell(row, colMFInvNo, txtMFInvoiceNo->text().trimmed());
    setCell(row, colMFInvDate, dtpMFInvoiceDate->date().toString(QStringLiteral("yyyy-MM-dd")));
    setCell(row, colMFName, txtMFName->text().trimmed());
    setCell(row, colMFAddress, txtMFAddress->text().trimmed());
    setCell(row, colItemNotes, txtItemNotes->text().trimmed());
}

bool frmPurchase::splitOverGodowns() {
    auto& grid = *modGodown::GodownDialog().grdItem;
    const double quantity = leadingNumber(txtItemQuantity->text());
    if (gDefaultGodownCode > 0) {
        modGodown::Grid_Align_GodownItems(grid);
        if (mbooLineEdit)
            modGodown::FillDefault_GodownEdit_Purchase(grid, quantity, 0);
        else
            modGodown::FillDefault_GodownAdd_Purchase(grid, quantity);
        return true;
    }
    modGodown::LineWindow line;
    line.name = formName();
    line.itemRefNo = txtItemRefNo->text();
    line.itemName = txtItemName->text();
    line.itemQuantity = txtItemQuantity->text();
    line.batchNo = txtBatchNo->text();
    line.batchShown = txtBatchNo->isVisible() && txtBatchNo->isEnabled();
    line.rateTag = txtItemRate->property("Tag").toString();
    line.lvwGodownItems = lvwGodownItems;
    mbooSubFormShown = true;
    const bool taken =
        mbooLineEdit ? modGodown::Godown_Edit(line, true, mlngItemCode, leadingNumber(cell(selectedRow(), colRate)),
                                              txtBatchNo->text().trimmed(), modGodown::Purchase, Tag, QString(), 0, 0,
                                              false, itemType(), {})
                     : modGodown::Godown_Add(line, false, modGodown::Purchase, false, mlngSupplierCode, false, {});
    mbooSubFormShown = false;
    if (taken)
        txtItemQuantity->setText(line.itemQuantity);
    return taken;
}

namespace {

// Takes out of the godown list the rows of one line: item, rate, item type and batch.
void purchaseDropGodownRows(ui::ListView& list, int itemCode, double rate, int type, const QString& batch) {
    for (int r = list.count(); r >= 1; --r) {
        const ListItem* it = list.ListItems(r);
        if (leadingNumber(it->SubItems(pgd::Item)) == itemCode && leadingNumber(it->SubItems(pgd::Rate)) == rate &&
            leadingNumber(it->SubItems(pgd::Type)) == type && it->SubItems(pgd::Batch).trimmed() == batch.trimmed())
            list.removeListItem(r);
    }
}

} // namespace

// The godown split just confirmed becomes the line's godown rows, in place of those it had at `oldRate`.
void frmPurchase::putGodownRows(double oldRate) {
    modGodown::EntryWindow w;
    w.name = formName();
    w.lvwGodownItems = lvwGodownItems;
    w.documentNo = txtPurchaseNo->text();
    w.batchNo = txtBatchNo->text();
    w.itemRate = txtItemRate->text();
    modGodown::Add_Godown_Items(w, *modGodown::GodownDialog().grdItem, oldRate, mlngItemCode,
                                leadingNumber(txtItemQuantity->text()), 0, QString(), 0, 0, mlngSupplierCode, 1,
                                short(itemType()), 0, 0, 0);
}

void frmPurchase::Add_PurchaseItem() {
    run(QStringLiteral("btnItemAdd_Click"), [&] {
        if (!branchTransfer())
            Cal_ItemValue();
        if (!Item_Check())
            return;
        // A row of the same goods takes the strip's quantity.
        ListItem* edited = mbooLineEdit ? selectedRow() : nullptr;
        const double rate = leadingNumber(txtItemRate->text());
        const QString batch = txtBatchNo->text().trimmed();
        bool merged = false;
        for (int r = 1; r <= lvwItem->count(); ++r) {
            ListItem* row = lvwItem->ListItems(r);
            if (row == edited || leadingNumber(cell(row, colItemCode)) != mlngItemCode ||
                leadingNumber(cell(row, colRate)) != rate || leadingNumber(cell(row, colItemType)) != itemType())
                continue;
            bool same;
            if (mbooItemWiseTax)
                same = cell(row, colBatch).trimmed() == batch &&
                       leadingNumber(cell(row, colTaxPercent)) == leadingNumber(txtTaxPrecentage->text());
            else
                same = gIncludeItemYN && (!gBatchNumberYN || cell(row, colBatch).trimmed() == batch);
            if (!same)
                continue;
            if (edited) {
                // The line under edit goes into the other row: it leaves the list, its godown rows and
                // its share of the tax grid, so that its goods stand on the bill once.
                const double oldRate = leadingNumber(cell(edited, colRate));
                purchaseDropGodownRows(*lvwGodownItems, mlngItemCode, oldRate,
                                       int(leadingNumber(cell(edited, colItemType))), cell(edited, colBatch));
                if (taxApplies() && mintPurchaseType == 1 && leadingNumber(cell(edited, colItemType)) == 1) {
                    double tax = rowTaxValue(edited), ex = leadingNumber(cell(edited, colExciseAmount)),
                           cs = leadingNumber(cell(edited, colCessAmount)), sh = leadingNumber(cell(edited, colSHEAmount));
                    modTax::RemoveTax(int(leadingNumber(cell(edited, colTaxCode))), tax, ex, cs, sh, *grdTax);
                }
                lvwItem->removeListItem(edited->Index());
                renumberRows();
                r = row->Index();
            }
            mlngEditRow = r;
            txtItemQuantity->setText(purchaseAddQuantities(txtItemQuantity->text(), cell(row, colQuantity)));
            txtItemRate->setProperty("Tag", cell(row, colRate));
            Cal_ItemValue();
            mbooLineEdit = true;
            lvwItem->setSelectedItem(row);
            merged = true;
            break;
        }
        // An edited line kept apart from another line of the same lot (item, rate, kind and batch) would
        // share that line's godown and serial rows: refused, as a new line of that lot is.
        if (edited && !merged)
            for (int r = 1; r <= lvwItem->count(); ++r) {
                const ListItem* row = lvwItem->ListItems(r);
                if (row != edited && leadingNumber(cell(row, colItemCode)) == mlngItemCode &&
                    leadingNumber(cell(row, colRate)) == rate && leadingNumber(cell(row, colItemType)) == itemType() &&
                    cell(row, colBatch).trimmed() == batch) {
                    tell(QStringLiteral("This Billable Item Already Exist In List"), ui::Icon::Information);
                    focusAndSelect(txtItemRate);
                    return;
                }
            }
        // The godown split.
        const bool split = (gGodownYN || gDefaultGodownCode > 0) && !mbooSerialItem;
        if (split && !splitOverGodowns())
            return;
        const bool gridTax = taxApplies() && mintPurchaseType == 1;
        if (mbooLineEdit) {
            ListItem* row = selectedRow();
            const double oldRate = leadingNumber(cell(row, colRate));
            const QString oldBatch = cell(row, colBatch);
            const int oldType = int(leadingNumber(cell(row, colItemType)));
            int oldCode = 0;
            double oldTax = 0, oldEx = 0, oldCs = 0, oldSh = 0, newEx = 0, newCs = 0, newSh = 0;
            if (taxApplies()) {
                oldCode = int(leadingNumber(cell(row, colTaxCode)));
                if (exciseApplies()) {
                    oldEx = leadingNumber(cell(row, colExciseAmount));
                    oldCs = leadingNumber(cell(row, colCessAmount));
                    oldSh = leadingNumber(cell(row, colSHEAmount));
                    if (mbooExciseInclusive) {
                        newEx = leadingNumber(txtExiseDutyAmount->text());
                        newCs = leadingNumber(txtCessAmount->text());
                        newSh = leadingNumber(txtSHEAmount->text());
                    } else {
                        newEx = Get_ExiseCessSHE_Amount(QStringLiteral("EXISE"));
                        newCs = Get_ExiseCessSHE_Amount(QStringLiteral("CESS"));
                        newSh = Get_ExiseCessSHE_Amount(QStringLiteral("SHE"));
                    }
                }
                oldTax = rowTaxValue(row);
            }
            writeRow(row, true);
            if (gridTax) {
                setCell(row, colTaxPercent, purchaseLineMoney(leadingNumber(txtTaxPrecentage->text())));
                if (billable())
                    modTax::EditTax(mlngTaxCode, oldCode, leadingNumber(txtTaxValue->text()), oldTax, oldEx, newEx, oldCs,
                                    newCs, oldSh, newSh, *grdTax);
            }
            // A split line takes its new split; a serial line's rows are counted again from its serials below.
            if (split || mbooSerialItem)
                purchaseDropGodownRows(*lvwGodownItems, mlngItemCode, oldRate, oldType, oldBatch);
            if (split)
                putGodownRows(oldRate);
        } else {
            ListItem* row = lvwItem->addListItem(QString::number(lvwItem->count() + 1));
            writeRow(row, false);
            if (gridTax) {
                setCell(row, colTaxPercent, purchaseLineMoney(leadingNumber(txtTaxPrecentage->text())));
                if (billable()) {
                    double tax = leadingNumber(txtTaxValue->text()), ex = leadingNumber(cell(row, colExciseAmount)),
                           cs = leadingNumber(cell(row, colCessAmount)), sh = leadingNumber(cell(row, colSHEAmount));
                    modTax::AddTax(mlngTaxCode, tax, ex, cs, sh, *grdTax);
                }
            }
            if (split)
                putGodownRows(rate);
        }
        const bool serial = mbooSerialItem;
        const int line = mlngItemCode, type = itemType();
        Cal_NetAmount();
        Clear_ItemDetails();
        leaveEditState();
        txtItemRefNo->setFocus();
        if (serial && (gGodownYN || gDefaultGodownCode > 0))
            SerialNo_GodownAdd(line, rate, type);
    });
}

void frmPurchase::SerialNo_GodownAdd(int itemCode, double rate, int type) {
    run(QStringLiteral("SerialNo_GodownAdd"), [&] {
        purchaseDropGodownRows(*lvwGodownItems, itemCode, rate, type, QString());
        QMap<int, int> pieces; // godown -> serials of the line in it
        for (int r = 1; r <= lvwItemDetails->count(); ++r) {
            const ListItem* it = lvwItemDetails->ListItems(r);
            if (leadingNumber(it->SubItems(psl::Item)) == itemCode && leadingNumber(it->SubItems(psl::Rate)) == rate &&
                it->Tag() == QString::number(type)) {
                const int godown = int(leadingNumber(it->SubItems(psl::Godown)));
                ++pieces[godown > 0 ? godown : gDefaultGodownCode];
            }
        }
        for (auto p = pieces.cbegin(); p != pieces.cend(); ++p) {
            ListItem* g = lvwGodownItems->addListItem(QString::number(lvwGodownItems->count() + 1));
            g->setSubItems(pgd::Item, QString::number(itemCode));
            g->setSubItems(pgd::Godown, QString::number(p.key()));
            g->setSubItems(pgd::Quantity, QString::number(p.value()));
            g->setSubItems(pgd::Batch, QString());
            g->setSubItems(pgd::Rate, QString::number(rate));
            g->setSubItems(pgd::Type, QString::number(type));
        }
    });
}

// The item's stock in the signed-in branch over every year: bought and brought back by customers,
// less sold and sent back to suppliers.
double frmPurchase::Find_Stock(int itemCode) const { return modSales::Get_RateStock(itemCode, 0); }

// ---- a line taken back into the strip ----

void frmPurchase::lvwItem_Click() {
    run(QStringLiteral("lvwItem_Click"), [&] {
        if (lvwItem->count() == 0)
            return;
        ListItem* row = selectedRow();
        if (!row)
            return;
        mdblOldExciseAmount = mdblOldCessAmount = mdblOldSHEAmount = 0;
        Clear_ItemDetails();
        gbooSubQty = cell(row, colItemSubUOM) == QLatin1String("True");
        gstrQtyFormat = cell(row, colFormatString);
        gintSubQuantity = short(leadingNumber(cell(row, colSubQnty)));
        lblCurrentStk->setText(kPurchaseLinesMoney);
        const bool freeLine = leadingNumber(cell(row, colItemType)) == 2;
        mlngTaxCode = freeLine ? 0 : int(leadingNumber(cell(row, colTaxCode)));
        mlngItemCode = int(leadingNumber(cell(row, colItemCode)));
        mbooSerialItem = IsSerialNoRequired(mlngItemCode);
        mbooBatchItem = IsBatchNoRequired(mlngItemCode);
        mbooExpiryItem = IsExpiryDateRequired(mlngItemCode);
        mbooStockItem = IsStockRequired(mlngItemCode);
        txtItemRefNo->setText(cell(row, colItemId).trimmed());
        txtItemName->setText(cell(row, colItemName).trimmed());
        txtBatchNo->setText(cell(row, colBatch).trimmed());
        txtBatchNo->setEnabled(mbooBatchItem);
        lblBatchNo->setEnabled(mbooBatchItem);
        dtpExpiryDate->setEnabled(mbooExpiryItem);
        lblExpiryDateLabel->setEnabled(mbooExpiryItem);
        if (const QString expiry = cell(row, colExpDate).trimmed(); !expiry.isEmpty())
            dtpExpiryDate->setDate(QLocale::c().toDate(expiry, QStringLiteral("MMM-yyyy")));
        txtItemQuantity->setText(formatNumber(leadingNumber(cell(row, colQuantity)), gstrQtyFormat));
        lblUOM->setText(cell(row, colUOM).trimmed());
        const QString rate = purchaseLineMoney(leadingNumber(cell(row, colRate)));
        txtItemRate->setText(rate);
        txtItemRate->setProperty("Tag", rate);
        txtItemValue->setText(purchaseLineMoney(leadingNumber(cell(row, colValue))));
        txtSaleRate->setText(purchaseLineMoney(leadingNumber(cell(row, colSaleRate))));
        if (const QString po = cell(row, colPONo).trimmed(); !branchTransfer() && !po.isEmpty())
            txtPurchaseBasedOnNumber->setText(po);
        cmbItemType->setCurrentIndex(leadingNumber(cell(row, colItemType)) == 1 ? 0 : 1);
        mdblItemRateBeforeTax = leadingNumber(cell(row, colRateBeforeTax));
        txtMRPPrice->setText(purchaseLineMoney(leadingNumber(cell(row, colMRPRate))));
        txtDealerprice->setText(purchaseLineMoney(leadingNumber(cell(row, colDealerRate))));
        if (gStockCheckingYN && mbooStockItem) {
            QString stock = modPurchase::Plain(Find_Stock(mlngItemCode));
            if (gbooSubQty) {
                stock = QStringLiteral("0.") + stock;
                modSales::CONVERT_TO_UOM(stock, gintSubQuantity);
            }
            lblCurrentStk->setText(formatNumber(leadingNumber(stock), gstrQtyFormat));
        }
        txtDiscountPercent->setText(modPurchase::Plain(leadingNumber(cell(row, colDiscPercent))));
        txtDiscountValue->setText(modPurchase::Plain(leadingNumber(cell(row, colDiscountValue))));
        const int taxType = cmbPurchaseTaxType->currentIndex();
        const bool excise = taxType != 0 && taxType != 3 && cmbPurchaseExiseType->currentIndex() == 1 && !freeLine;
        const auto duty = [](const QString& text) { return formatNumber(leadingNumber(text), QStringLiteral("0.0000")); };
        if (excise) {
            txtExiseDutyPercentage->setText(modPurchase::Plain(leadingNumber(cell(row, colExcisePercent))));
            mdblOldExciseAmount = leadingNumber(cell(row, colExciseAmount));
            if (!mbooExciseInclusive)
                mdblOldExciseAmount = leadingNumber(formatNumber(mdblOldExciseAmount, QStringLiteral("0.0000")));
            txtExiseDutyAmount->setText(duty(modPurchase::Plain(mdblOldExciseAmount)));
            txtCessPercentage->setText(modPurchase::Plain(leadingNumber(cell(row, colCessPercent))));
            mdblOldCessAmount = leadingNumber(cell(row, colCessAmount));
            txtCessAmount->setText(duty(cell(row, colCessAmount)));
            txtSHEPercentage->setText(modPurchase::Plain(leadingNumber(cell(row, colSHEPercent))));
            mdblOldSHEAmount = leadingNumber(cell(row, colSHEAmount));
            txtSHEAmount->setText(duty(cell(row, colSHEAmount)));
            txtItemAssessableAmount->setText(duty(cell(row, colAssessableAmount)));
            txtItemAssessableRate->setText(duty(cell(row, colAssessableRate)));
        } else {
            for (QLineEdit* e : {txtExiseDutyAmount, txtCessAmount, txtSHEAmount})
                e->setText(QStringLiteral("0"));
        }
        txtSupplierRGRefNo->setText(cell(row, colSupplierRGRefNo));
        txtRGPageNo->setText(cell(row, colRGPageNo));
        txtActualRate->setText(modPurchase::Plain(leadingNumber(cell(row, colActualRate))));
        txtArrivedRate->setText(modPurchase::Plain(leadingNumber(cell(row, colArrivedRate))));
        txtMFExiseRegisterNumber->setText(cell(row, colMFExciseRegNo).trimmed());
        txtMFExiseRange->setText(cell(row, colMFExciseRangeNo).trimmed());
        txtMFExiseDivisionNumber->setText(cell(row, colMFExciseDivision).trimmed());
        txtMFExiseCollectRate->setText(cell(row, colMFExciseCollectRate).trimmed());
        txtMFEccNumber->setText(cell(row, colMFECCNo).trimmed());
        txtMFExiseRangeAddress->setText(cell(row, colMFExciseRangeAddress));
        txtMFInvoiceNo->setText(cell(row, colMFInvNo).trimmed());
        if (const QString d = cell(row, colMFInvDate).trimmed(); !d.isEmpty())
            dtpMFInvoiceDate->setDate(QDate::fromString(d, QStringLiteral("yyyy-MM-dd")));
        txtMFName->setText(cell(row, colMFName).trimmed());
        txtMFAddress->setText(cell(row, colMFAddress).trimmed());
        txtItemNotes->setText(cell(row, colItemNotes).trimmed());
        if (taxApplies()) {
            txtTaxPrecentage->setText(freeLine ? QStringLiteral("0")
                                               : modPurchase::Plain(leadingNumber(cell(row, colTaxPercent))));
            if (leadingNumber(txtTaxPrecentage->text()) > 0)
                txtTaxValue->setText(purchaseLineMoney(rowTaxValue(row)));
        }
        selectTaxCode();
        mbooLineEdit = true;
        txtItemRefNo->setEnabled(false);
        txtItemName->setEnabled(false);
        cmbItemType->setEnabled(false);
        btnItemAdd->setText(QStringLiteral("&Edit"));
        btnItemRemove->setEnabled(true);
        focusAndSelect(txtItemQuantity);
    });
}

// ---- a line removed ----

void frmPurchase::btnItemRemove_Click() {
    run(QStringLiteral("btnItemRemove_Click"), [&] {
        if (lvwItem->count() == 0)
            return;
        ListItem* row = selectedRow();
        if (row && ask(QStringLiteral("Are U Sure To Remove This Item ?"))) {
            // The selected line goes with its own serial and godown rows; other lines keep theirs.
            const int item = int(leadingNumber(cell(row, colItemCode)));
            const double rate = leadingNumber(cell(row, colRate));
            const int type = int(leadingNumber(cell(row, colItemType)));
            const bool serial = IsSerialNoRequired(item);
            // A saved line whose lot was sold from, or sent back, stays: the sale draws on it.
            if (mstrEntryMode == QLatin1String("C") &&
                (Check_Stock(item, cell(row, colBatch)) ||
                 (gStockCheckingYN && serial && IsStockRequired(item) && Find_Stock(item) <= 0))) {
                tell(QStringLiteral("Stock does not exist "), ui::Icon::Information);
                return;
            }
            if (serial)
                modGodown::Remove_SerialItems(item, rate, *lvwItemDetails, QString::number(type));
            purchaseDropGodownRows(*lvwGodownItems, item, rate, type, cell(row, colBatch));
            const double taxValue = rowTaxValue(row);
            const int taxCode = int(leadingNumber(cell(row, colTaxCode)));
            lvwItem->removeListItem(row->Index());
            // The line's share leaves the tax grid as it entered it: only where the grid took it.
            if (taxApplies() && mintPurchaseType == 1 && type == 1) {
                double tax = taxValue, ex = mdblOldExciseAmount, cs = mdblOldCessAmount, sh = mdblOldSHEAmount;
                modTax::RemoveTax(taxCode, tax, ex, cs, sh, *grdTax);
            }
        }
        Cal_Total();
        Clear_ItemDetails();
        renumberRows();
        Cal_NetAmount();
        leaveEditState();
    });
}

void frmPurchase::btnItemNotes_Click() {
    run(QStringLiteral("btnItemNotes_Click"), [&] {
        mbooSubFormShown = true;
        txtItemNotes->setText(frmItemNotes::Edit_Notes(txtItemNotes->text()));
        mbooSubFormShown = false;
    });
}
