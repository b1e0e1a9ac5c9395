// A saved bill reopened in the counter window, and deleted. Leaving the number box (or choosing in its look-up) opens a
// bill of the signed-in branch and year, asking first when the bill on screen has lines or an exchange not saved. The
// sales document store reads the bill in one transaction and the window shows it as the save reads a window, so that
// saving it again writes back what the bill stored: the header with its tender split, card, despatch and customer
// details; one grid line per saved line with its lot rows; free items as free items; every godown row under the line it
// was taken for, split rows staying split; the serial rows; the tax, charge and deduction amounts; and the goods taken
// back in exchange.
#include "sales/counter/frmSalesPOS.h"

#include "core/Formatting.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "sales/common/CounterBill.h"
#include "sales/common/RestoredLines.h"
#include "sales/common/frmGodownItems.h"
#include "sales/common/modGodown.h"
#include "sales/common/modSales.h"
#include "sales/common/modTax.h"
#include "sales/invoice/frmSales.h"
#include "sales/invoice/modInvoice.h"
#include "shell/frmSearch.h"

#include <QColor>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <cmath>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace docstore = quillora::sales;
namespace line = modInvoice::line;
namespace ui = quillora::ui;

namespace {

const QString kSalesPOSLoadMoney = QStringLiteral("0.00");

QString posLoadPlain(double v) { return QString::number(v, 'g', 15); }

// The saved line a row was written for, and its lot: an excise bill's rows of one line each come back as a line of
// their own, so the godown rows of each lot go to its own grid line.
QString posLoadLotOfLine(int serial, int item, const QString& purchaseNo, int purchaseYear) {
    return QStringLiteral("%1|%2|%3|%4").arg(serial).arg(item).arg(purchaseNo.trimmed()).arg(purchaseYear);
}

void posLoadSelect(QComboBox* box, int data) {
    const int i = box->findData(data);
    if (i >= 0)
        box->setCurrentIndex(i);
}

} // namespace

void frmSalesPOS::Wire_Load() {
    whenLeft(txtSalesNo, [this] { txtSalesNo_LostFocus(); });
    connect(cmdSaleSearch, &QPushButton::clicked, this, &frmSalesPOS::cmdSaleSearch_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmSalesPOS::btnRemove_Click);
}

// What a reopened bill gives up when New clears the window.
void frmSalesPOS::forgetSavedBill() {
    mPaymentSplit = {};
    mMobileNo.clear();
    mBirthDate = {};
    m_billOpened.clear();
}

QString frmSalesPOS::billShown() const {
    QStringList cells;
    for (const ui::FlexGrid* grid : {grdItem, grdExchange})
        for (int r = 1; r < grid->Rows(); ++r)
            for (int c = 1; c < grid->Cols(); ++c)
                cells << grid->TextMatrix(r, c);
    return cells.join(QLatin1Char('\x1f'));
}

// F2 looks a bill up, Enter moves on (leaving the box opens the bill).
void frmSalesPOS::txtSalesNo_KeyDown(int key) {
    run(QStringLiteral("txtSalesNo_KeyDown"), [&] {
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            moveOn(true);
        } else if (key == Qt::Key_F2) {
            // Only a bill of the signed-in year can be reopened, so only those are listed.
            ShowLookUp({QStringLiteral("SALES,CUSTOMER"), QStringLiteral("SALES.SalesNo"),
                        QStringLiteral("SALES.SalesNo"), QStringLiteral("CUSTOMER.CustName"),
                        QStringLiteral("SALES.Customer = CUSTOMER.CustCode AND EntryTypeOut = 0 AND "
                                       "SALES.BranchCode = ? AND SALES.FinYearCode = ?"),
                        QStringLiteral("SALES.SortSalesNo"), true, {gBranchCode, gFinYearCode}},
                       true);
            const QString chosen = gstrSearchCodeText.trimmed();
            if (!chosen.isEmpty()) {
                txtSalesNo->setText(chosen);
                txtSalesNo_LostFocus();
            }
        }
    });
}

void frmSalesPOS::cmdSaleSearch_Click() {
    run(QStringLiteral("cmdSaleSearch_Click"), [&] { txtSalesNo_KeyDown(Qt::Key_F2); });
}

void frmSalesPOS::txtSalesNo_LostFocus() {
    run(QStringLiteral("txtSalesNo_LostFocus"), [&] {
        const QString number = txtSalesNo->text().trimmed();
        if (number.isEmpty() || mSubFormOpenYN || m_restoring)
            return;
        const QScopedValueRollback restoring(m_restoring, true);
        Lost_Focus();
        if (const auto bill = docstore::Load_CounterBill(gADOConnection, number)) {
            const bool unsaved = Tag == QLatin1String("0") ? grdItem->Rows() > 1 || grdExchange->Rows() > 1
                                                           : billShown() != m_billOpened;
            if (unsaved && ui::MsgBox(QStringLiteral("The bill on screen is not saved. Open bill %1 and discard it?")
                                          .arg(bill->document.salesNo),
                                      ui::Buttons::YesNo, ui::Icon::Question, windowTitle()) != ui::Answer::Yes) {
                focusAndSelect(txtSalesNo);
                return;
            }
            Restore_Sales(*bill);
            Restore_SalesItems(bill->document);
            gintCallingScreen = 1;
            modGodown::Restore_ItemDetails(bill->document.salesNo, *lvwItemDetails, QString());
            RestoreTaxItems(bill->document.taxes);
            Cal_NetAmount();
            m_billOpened = billShown();
        }
        modGodown::Grid_Align_GodownItems(*modGodown::GodownDialog().grdItem);
    });
}

// The header as the bill stored it: the sales and entry types' own handlers run first, and the bill's values are put
// back over what they set.
void frmSalesPOS::Restore_Sales(const docstore::CounterBill& bill) {
    run(QStringLiteral("Restore_Sales"), [&] {
        const docstore::SalesDocument& d = bill.document;
        const docstore::SalesHeader& h = d.header;
        const docstore::CounterColumns& k = bill.counter;
        btnNew_Click();
        Tag = QStringLiteral("1");
        setMode(Mode::Edit);
        Load_Branch();
        posLoadSelect(cmbBranchName, h.TransferToBranchCode);
        posLoadSelect(cmbDCBillable, h.DCBillable == 1 ? 1 : 0);
        posLoadSelect(cmbDCReturnable, h.DcReturnable == 1 ? 1 : 0);
        btnPrint->setVisible(true);
        btnPrint->setEnabled(true);
        cmdPreview->setEnabled(true);
        btnRemove->setEnabled(true);
        btnSave->setText(QStringLiteral("&Update"));
        txtSalesNo->setText(d.salesNo);
        dtpSalesDate->setDate(h.SalesDate);
        mCustomerCode = h.Customer;
        if (mCustomerCode > 0) {
            Restore_Customer();
            mRateWithTaxYN = modTax::PartyIncludedTax(mCustomerCode, QStringLiteral("CUSTOMER"));
        }
        cmbBasedOn->setCurrentIndex(h.EntryBasedOn);
        {
            const QSignalBlocker quiet(cmbSalesEntryType);
            cmbSalesEntryType->setCurrentIndex(h.SalesEntryType - 1);
        }
        cmbSalesEntryType_Click();
        const int entry = cmbSalesEntryType->currentIndex();
        const bool fromChallan = cmbBasedOn->currentIndex() == 1;
        if (entry == 4 && fromChallan)
            mItemStockEffect = 1;
        else if ((entry >= 1 && entry <= 3) || (entry == 0 && fromChallan))
            mItemStockEffect = 0;
        {
            const QSignalBlocker quiet(cmbSalesType);
            posLoadSelect(cmbSalesType, h.SalesTypeCode);
        }
        cmbSalesType_Click();
        mSalesTypeCode = h.SalesTypeCode;
        mSalesType = h.SalesType;
        cmbSalesTaxType->setCurrentIndex(h.SalesTaxType);
        lblExiseSupplier->setText(QString::number(h.Supplier));
        cmbSalesExciseType->setCurrentIndex(h.SalesExciseType);
        if (cmbSalesExciseType->currentIndex() == 1)
            lblExiseSupplier->setProperty("Tag", QStringLiteral("EXISE"));
        // The customer as the bill was made out to, over what the handlers put there.
        mCustomerCode = h.Customer;
        txtCustRefName->clear();
        txtCustomer->clear();
        if (mCustomerCode > 0 && GetData(QStringLiteral("CUSTOMER"), QStringLiteral("CustCode"), mCustomerCode)) {
            txtCustRefName->setText(gstrSearchID.trimmed());
            txtCustomer->setText(h.CustomerDisplayName.trimmed().isEmpty() ? gstrSearchName.trimmed()
                                                                           : h.CustomerDisplayName);
        }
        if (const auto c = modInvoice::Read_Customer(mCustomerCode)) {
            mSalesAccountCode = c->salesAccount;
            mCustomerAccountCode = c->customerAccount;
        } else {
            const int own = modPOS::Get_SalesAccountCode(mCustomerCode);
            mSalesAccountCode = own > 0 ? own : docstore::kDefaultSalesAccount;
            mCustomerAccountCode = mCustomerCode;
        }
        mVATCategoryCode = h.VATCategoryCode;
        mOfferCardCode = h.OfferCardCode;
        gDoctorCode = h.DoctorCode;
        mLineSalesmanCode = h.SalesMan;
        txtOurDCNumber->setText(h.OurDCNumber);
        txtCreditDays->setText(posLoadPlain(h.CreditDays));
        txtDeliveryMode->setText(h.DeliveryMode);
        txtPaymentTerms->setText(h.PaymentTerms);
        QLineEdit* const address[] = {txtDespatchAddress01, txtDespatchAddress02, txtDespatchAddress03,
                                      txtDespatchAddress04};
        const QString stored[] = {h.DespatchAddress01, h.DespatchAddress02, h.DespatchAddress03, h.DespatchAddress04};
        for (int i = 0; i < 4; ++i)
            address[i]->setText(stored[i]);
        lblItemTotalValue->setText(formatNumber(h.TotalPrice, kSalesPOSLoadMoney));
        txtExchangeAmount->setText(formatNumber(h.ExchangeAmount, kSalesPOSLoadMoney));
        lblNetAmount->setText(
            formatNumber(gBillRoundYN ? std::nearbyint(h.NetAmount) : h.NetAmount, kSalesPOSLoadMoney));
        txtReoundedOfDifferrenceAmount->setText(gBillRoundYN ? posLoadPlain(h.RoundOffAmount)
                                                             : formatNumber(h.RoundOffAmount, kSalesPOSLoadMoney));
        txtReceivedAmount->setText(posLoadPlain(h.ReceivedAmount));
        txtCreditCardAmount->setText(posLoadPlain(h.CreditCardAmount));
        txtCreditCardNo->setText(h.CreditCardNo);
        txtCardHolderName->setText(h.CardHolderName);
        txtBankName->setText(h.BankName);
        if (h.BankCode > 0) {
            {
                const QSignalBlocker quiet(cmbBankName);
                posLoadSelect(cmbBankName, h.BankCode);
            }
            mBankCode = h.BankCode;
        }
        if (h.NextReminderDate.isValid())
            dtpNextReminderDate->setDate(h.NextReminderDate);
        mPaymentSplit = {h.CashAmount, h.CardAmount, h.ChequeAmount, h.CoupenAmount, h.OtherCardAmount};
        mMobileNo = k.CustomerMobileNumber;
        mBirthDate = k.CustomerDateOfBirth;
        mReceiptVoucherNo = bill.receiptNo;
        Restore_SalesReturnItemsExchange(bill.exchange);
    });
}

// A saved line (its rows of one serial, one row on an excise bill) back as one grid line under a new group code, with a
// lot row per saved row; a free item into the free-item list and its free line. With the excise type or "include in
// same item" every column of the line comes back; with prices looked up from lots the lot rows carry what the line does
// not.
void frmSalesPOS::Restore_SalesItems(const docstore::SalesDocument& d) {
    run(QStringLiteral("Restore_SalesItems"), [&] {
        grdItem->setRows(1);
        grdRemovedItems->setRows(1);
        mGroupCode = 0;
        const bool excise = cmbSalesExciseType->currentIndex() == 1;
        const bool wholeLine = excise || gIncludeItemYN || !gPriceLookUpYN;
        auto w = salesWindow();
        QHash<QString, short> groupOfLine;
        for (int i = 0; i < d.items.size(); ++i) {
            const docstore::SalesItemRow& r = d.items[i];
            mBatchItemYN = IsBatchNoRequired(r.ItemCode);
            mStockItemYN = IsStockRequired(r.ItemCode);
            mMasterPriceYN = modSales::Is_MasterPriceRequired(r.ItemCode);
            mExpiryItemYN = IsExpiryDateRequired(r.ItemCode);
            Is_SubQty(r.ItemCode);
            txtSalesManID->clear();
            txtSalesmanName->clear();
            if (mSalesManYN && mSalesManBillwiseYN && r.Salesman > 0 &&
                GetData(QStringLiteral("SALESMAN"), QStringLiteral("SalesManCode"), r.Salesman)) {
                txtSalesManID->setText(gstrSearchID);
                txtSalesmanName->setText(gstrSearchName);
                mLineSalesmanCode = glngSearchCode;
            }
            if (modSales::Is_FreeItemRow(r)) {
                modSales::Restore_FreeItem(w, r);
                continue;
            }
            QList<docstore::SalesItemRow> rows{r};
            while (!excise && i + 1 < d.items.size() && !modSales::Is_FreeItemRow(d.items[i + 1]) &&
                   d.items[i + 1].SerialNo == r.SerialNo && d.items[i + 1].ItemCode == r.ItemCode)
                rows << d.items[++i];
            const short group = modSales::Get_MultiGrCode(w);
            restoreLine(rows, group, wholeLine);
            for (const docstore::SalesItemRow& lot : rows)
                modSales::Restore_LotRow(*lvwDupItem, lot, group);
            for (const docstore::SalesItemRow& lot : rows) {
                groupOfLine.insert(QString::number(lot.SerialNo), group);
                const QString lotOfLine =
                    posLoadLotOfLine(lot.SerialNo, lot.ItemCode, lot.PurchaseNo, lot.PurchaseFinYearCode);
                groupOfLine.insert(lotOfLine, group);
            }
            mGroupCode = group;
        }
        Restore_GoDownItems(d, groupOfLine);
        modSales::Renumber_GridItems(w);
    });
}

void frmSalesPOS::restoreLine(const QList<docstore::SalesItemRow>& rows, short group, bool wholeLine) {
    const docstore::SalesItemRow& f = rows.first();
    double quantity = 0, value = 0, discount = 0;
    for (const docstore::SalesItemRow& r : rows) {
        quantity += r.ItemQuantity;
        value += r.ItemValue;
        discount += r.DiscountValue;
    }
    const modSales::RestoredItemNames names = modSales::Restored_ItemNames(f.ItemCode);
    const int row = grdItem->Rows();
    grdItem->setRows(row + 1);
    grdItem->setRow(row);
    const auto set = [&](int c, const QString& text) { grdItem->setTextMatrix(row, c, text); };
    const auto num = [&](int c, double v) { set(c, posLoadPlain(v)); };
    const auto code = [&](int c, int v) { set(c, QString::number(v)); };
    const auto money = [&](int c, double v) { set(c, formatNumber(v, kSalesPOSLoadMoney)); };
    const bool noRate = f.ItemRate <= 0;
    set(line::Sl, QString::number(row));
    code(line::ItemCode, f.ItemCode);
    set(line::ItemId, names.refNo);
    set(line::ItemName, noRate ? names.name + QStringLiteral(" - Free ") : names.name);
    set(line::Uom, names.uom);
    money(line::DisPercent, f.DiscountPercent);
    money(line::DisValue, discount);
    money(line::TaxPercent, f.TaxPercentage);
    if (gItemWiseTaxYN) {
        // A rate that includes tax holds the tax between the rate before tax and the rate, per sub unit for an item
        // with a sub unit.
        const double per = gbooSubQty && gintSubQuantity > 0 ? gintSubQuantity : 1;
        money(line::TaxValue,
              mRateWithTaxYN ? (f.ItemRateBeforeTax - f.ItemRate) / per * quantity : value * f.TaxPercentage / 100);
    }
    set(line::BatchNo, f.BatchNo);
    if (gExpDateYN && mExpiryItemYN && f.ExpiryDate.isValid())
        set(line::ExpDate, f.ExpiryDate.toString(QStringLiteral("MMM-yyyy")));
    set(line::Quantity, modSales::Shown_Quantity(quantity));
    money(line::Rate, f.ItemRate);
    money(line::Value, wholeLine || f.ItemType == 1 ? value : 0);
    set(line::Notes, f.ItemNotes);
    code(line::SalesMan, f.Salesman);
    set(line::OrderNo, f.OrderNo);
    set(line::DCNo, f.DCNo);
    num(line::RateBeforeTax, f.ItemRateBeforeTax);
    if (gbooSubQty) {
        QString sub = QStringLiteral("0.") + QString::number(quantity, 'f', 0);
        num(line::RestoredQty, modSales::CONVERT_TO_UOM(sub, short(gintSubQuantity)));
    } else {
        set(line::RestoredQty, modSales::Shown_Quantity(quantity));
    }
    set(line::PurchaseNo, f.PurchaseNo);
    num(line::PurchasePrice, f.PurchasePrice);
    code(line::MultiGroupCode, group);
    code(line::TaxCode, f.TaxCode);
    code(line::GuaranteeType, f.WarrantyType);
    code(line::GuaranteeMonths, f.WarrantyinMonths);
    code(line::ItemType, f.ItemType);
    if (wholeLine) {
        code(line::Godown, f.GodownCode);
        const double excise[] = {f.ExciseDutyPercentage, f.ExciseDutyAmount, f.CessPercentage,
                                 f.CessAmount,           f.SHEPercentage,    f.SHEAmount};
        for (int i = 0; i < 6; ++i)
            num(line::ExciseDutyPercent + i, excise[i]);
        code(36, f.Supplier);
        code(37, f.PurchaseFinYearCode);
        code(39, f.PurchaseItemType);
        const double assessable[] = {f.ActualRate, f.ArrivedRate, f.ItemAssessableAmount, f.ItemAssessableRate,
                                     f.ItemStockQuantity};
        for (int i = 0; i < 5; ++i)
            num(line::ActualRate + i, assessable[i]);
    }
    if (noRate) {
        grdItem->setCol(line::ItemName);
        grdItem->setCellBackColor(QColor(191, 235, 236));
    }
}

void frmSalesPOS::Restore_GoDownItems(const docstore::SalesDocument& d, const QHash<QString, short>& groupOfLine) {
    run(QStringLiteral("Restore_GoDownItems"), [&] {
        for (const docstore::GodownRow& g : d.godownRows) {
            Is_SubQty(g.ItemCode);
            auto* l = lvwGodownItems->addListItem(QString());
            const QString cells[] = {QString::number(g.ItemCode),
                                     QString::number(g.GodownCode),
                                     modSales::Shown_Quantity(g.ItemQuantity),
                                     g.BatchNo,
                                     posLoadPlain(g.ItemRate),
                                     QStringLiteral("0"),
                                     QString::number(groupOfLine.value(
                                         posLoadLotOfLine(g.group, g.ItemCode, g.PurchaseNo, g.PurchaseFinYearCode),
                                         groupOfLine.value(QString::number(g.group), short(g.group)))),
                                     g.PurchaseNo,
                                     posLoadPlain(g.PurchasePrice),
                                     QString::number(g.Supplier),
                                     QString::number(g.PurchaseFinYearCode),
                                     QString::number(g.ItemType),
                                     QString::number(g.PurchaseItemType),
                                     posLoadPlain(g.ItemStockQuantity)};
            for (int c = 0; c < 14; ++c)
                l->setSubItems(c + 1, cells[c]);
        }
    });
}

// The saved amount and percentage (and text) of each tax, charge and deduction into the grid rows of its code; a
// deduction also into the bill discount boxes. A code in neither grid is not shown.
void frmSalesPOS::RestoreTaxItems(const QList<docstore::TaxRow>& rows) {
    run(QStringLiteral("RestoreTaxItems"), [&] {
        for (const docstore::TaxRow& t : rows)
            for (ui::FlexGrid* grid : {grdTax, grdDeductions})
                for (int r = 1; r < grid->Rows(); ++r) {
                    if (int(leadingNumber(grid->TextMatrix(r, modTax::col::Code))) != t.TaxCode)
                        continue;
                    grid->setTextMatrix(r, modTax::col::Amount, posLoadPlain(t.TaxValue));
                    grid->setTextMatrix(r, modTax::col::Percent, posLoadPlain(t.TaxPercentage));
                    if (!t.TaxText.trimmed().isEmpty())
                        grid->setTextMatrix(r, modTax::col::Text, t.TaxText);
                    if (grid == grdDeductions) {
                        txtSalesDiscount->setText(formatNumber(t.TaxValue, kSalesPOSLoadMoney));
                        txtSalesDiscountPercent->setText(posLoadPlain(t.TaxPercentage));
                    }
                }
    });
}

// The goods the bill took back in exchange, with the earlier bill they were sold on.
void frmSalesPOS::Restore_SalesReturnItemsExchange(const QList<docstore::ExchangeLine>& rows) {
    run(QStringLiteral("Restore_SalesReturnItemsExchange"), [&] {
        for (const docstore::ExchangeLine& x : rows) {
            const int r = grdExchange->Rows();
            grdExchange->setRows(r + 1);
            const QString cells[] = {QString::number(r),
                                     QString::number(x.ItemCode),
                                     x.ItemRefNo,
                                     x.ItemName,
                                     posLoadPlain(x.ItemQuantity),
                                     posLoadPlain(x.ItemRate),
                                     posLoadPlain(x.ItemValue),
                                     x.PurchaseNo,
                                     QString::number(x.PurchaseFinYearCode),
                                     QString::number(x.Supplier),
                                     posLoadPlain(x.PurchasePrice),
                                     QString::number(x.TaxCode),
                                     QString::number(x.GodownCode),
                                     x.SalesReturnBasedOnNo};
            for (int c = 0; c < 14; ++c)
                grdExchange->setTextMatrix(r, c, cells[c]);
        }
        if (rows.isEmpty())
            return;
        txtSalesNumber->setText(rows.first().SalesReturnBasedOnNo);
        modSales::Select_FinYear(*cmbBasedOnFinYear, rows.first().SalesReturnBasedOnFinYear);
        lblExNetAmount->setText(txtExchangeAmount->text());
    });
}

// Deletes the bill shown with everything its save wrote; the store's checks run inside the delete's transaction.
void frmSalesPOS::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [&] {
        bool notFound = false;
        if (removeShownBill(mSalesEntryDeleteYN,
                            QStringLiteral("Are U Wish to Delete this Sales informations ? ..."), ui::Icon::Question,
                            notFound))
            btnNew_Click();
        else if (notFound)
            focusAndSelect(txtSalesNo);
    });
}
