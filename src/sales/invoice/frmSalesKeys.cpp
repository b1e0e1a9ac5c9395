// The invoice window's keys: the window's own (Form_KeyDown), seen before the focused control,
// and then those of single boxes (look-ups, typing filters, the line fields).
#include "sales/invoice/frmSales.h"

#include "core/Formatting.h"
#include "core/Public_Dec.h"
#include "core/StockLookups.h"
#include "core/frmListOfBills.h"
#include "numbering/modGenCoding.h"
#include "platform/ui/Prompts.h"
#include "sales/common/modTax.h"
#include "shell/frmSearch.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace ui = quillora::ui;

namespace {

const QString kSalesKeysMoney = QStringLiteral("0.00");

QString keyHelp() {
    static const char* const rows[][3] = {
        {"F2", "7", "Search For All ID"},          {"F3", "7", "New Sales Entry"},
        {"F4", "7", "Exit"},                       {"F5", "7", "Price List"},
        {"F6", "7", "Offer Card"},                 {"F7", "7", "Order Details"},
        {"F8", "7", "Rate Mode"},                  {"F9", "7", "Customer OutStanding"},
        {"F10", "6", "Save"},                      {"F11", "6", "Print"},
        {"F12", "6", "Save & Print"},              {"Ctrl+A", "2", "Customer Despatch Address"},
        {"Ctrl+E", "2", "Credit Card"},            {"Ctrl+D", "2", "Doctor Entry"},
        {"Ctrl+G", "2", "To Select Grid"},         {"Ctrl+L", "2", "Pause the Entry Screen"},
        {"Ctrl+M", "2", "Sales Mode"},             {"Ctrl+R", "2", "Rate Update"},
        {"Ctrl+S", "2", "Sales Man"},              {"Ctrl+Del", "2", "Delete the Item from List"},
        {"Ctrl+F9", "1", "Out Standing Details"},  {"Ctrl+F11", "2", "Select PreFormat Invoice"},
        {"Ctrl+F12", "6", "Print in Regional Language"}};
    return modSales::Key_HelpText(rows, int(std::size(rows)));
}

// Lines "label<spaces>:  value", each but the last ending in two blanks.
QString priceLines(const QList<std::tuple<const char*, int, double>>& lines) {
    QStringList out;
    for (const auto& [label, spaces, value] : lines)
        out << QLatin1String(label) + QString(spaces, QLatin1Char(' ')) + QStringLiteral(":  ") +
                   formatNumber(value, kSalesKeysMoney);
    return out.join(QStringLiteral("  \n"));
}

// A document number chosen in the search dialog, as text; empty when none.
QString lookUpDocument(const QString& table, const QString& code, const QString& id, const QString& name,
                       const QString& where, const QString& sort, bool documentOrder) {
    ShowLookUp({table, code, id, name, where, sort, documentOrder}, true);
    return gstrSearchCodeText.trimmed();
}

} // namespace

bool frmSales::keyPreview(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    // ---- the window's keys ----
    if (ctrl && enter) {
        txtItemName->setFocus();
    } else if (ctrl && key == Qt::Key_F) {
        for (QWidget* list : {static_cast<QWidget*>(lvwDupItem), static_cast<QWidget*>(lvwGodownItems),
                              static_cast<QWidget*>(lvwItemDetails)})
            list->setVisible(!list->isVisible());
    } else if (ctrl && key == Qt::Key_E) {
        fraAssessabeDetails->setVisible(!fraAssessabeDetails->isVisible());
    } else if (enter) {
        const QList<QWidget*> keepText{txtArrivedRate, cmbBranchName, txtCreditDays, txtItemAssessableRate,
                                       txtCustomerOrderNo, txtDeliveryMode, cmbSalesTaxType, cmbSalesExciseType,
                                       txtSalesNo};
        if (focus != lvwRate && focus != txtGrid)
            moveOn(!keepText.contains(focus));
    } else if (ctrl && key == Qt::Key_I) {
        focusAndSelect(txtItemRefNo);
    } else if (ctrl && key == Qt::Key_L) {
        togglePause();
        return true;
    } else if (key == Qt::Key_F1) {
        ui::MsgBox(keyHelp(), ui::Buttons::OK);
    } else if (key == Qt::Key_F3) {
        btnNew_Click();
    } else if (key == Qt::Key_F4) {
        closeDocument(false, QStringLiteral("Are you sure to Exit ?"));
        return true;
    } else if (key == Qt::Key_F5 && !(gUserType == 1 && mbooAutoRate)) {
        const auto rs = gADOConnection.query(
            QStringLiteral("SELECT PurchaseRate, SaleRate, DealerSaleRate, MRPSaleRate FROM ITEM WHERE ItemCode = ?"),
            {mlngItemCode});
        if (rs.RecordCount() && mbooItemEditMode && grdItem->Rows() > 1 && grdItem->Row() > 0) {
            const int r = grdItem->Row();
            const double rate = leadingNumber(grdItem->TextMatrix(r, modInvoice::line::Rate));
            const double tax = rate * leadingNumber(grdItem->TextMatrix(r, modInvoice::line::TaxPercent)) / 100;
            ui::MsgBox(priceLines({{"Purchase Price", 5, rs.getDouble("PurchaseRate")},
                                   {"Sale Price", 13, rs.getDouble("SaleRate")},
                                   {"Dealer Price", 9, rs.getDouble("DealerSaleRate")},
                                   {"MRPSaleRate", 7, rs.getDouble("MRPSaleRate")},
                                   {"Tax Value", 13, tax},
                                   {"Discount Value", 5,
                                    leadingNumber(grdItem->TextMatrix(r, modInvoice::line::DisValue))}}));
        } else if (rs.RecordCount() && !mbooItemEditMode && !txtItemRefNo->text().trimmed().isEmpty()) {
            ui::MsgBox(priceLines({{"Purchase Price", 7, rs.getDouble("PurchaseRate")},
                                   {"Sale Price", 15, rs.getDouble("SaleRate")},
                                   {"Dealer Price", 11, rs.getDouble("DealerSaleRate")},
                                   {"MRPSaleRate", 9, rs.getDouble("MRPSaleRate")}}));
        }
    } else if (key == Qt::Key_F8) {
        const int next = rateMode() % 3 + 1;
        setRateMode(next);
        if (!gPriceLookUpYN || mbooMasterPriceItem)
            txtItemRate->setText(formatNumber(modSales::Get_ItemRate(mlngItemCode, short(next)), kSalesKeysMoney));
        else
            txtItemRate->setText(next == 1 ? kSalesKeysMoney : QStringLiteral("0"));
    } else if (key == Qt::Key_F9 && ctrl) {
        if (txtCustRefName->text().trimmed().isEmpty()) {
            tell(QStringLiteral(" !!!  Select  Customer Name "), ui::Icon::Information);
            txtCustRefName->setFocus();
        } else {
            modGenCoding::Restore_OutStandingDetails(mlngCustCode, 1, mintSalesNoSeries);
        }
    } else if (key == Qt::Key_F9 && !ctrl && !txtCustomer->text().trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("Outstanding Amount of M/s. ") + txtCustomer->text() + QStringLiteral(" is \n Rs. ") +
                       QString::number(modGenCoding::Customer_Outstanding(mlngCustCode)),
                   ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Current Outstanding"));
    } else if (key == Qt::Key_F10) {
        mbooAskBeforeSave = false;
        btnSave_Click();
        mbooAskBeforeSave = true;
    } else if (key == Qt::Key_F11 && !ctrl) {
        btnPrint_Click();
    } else if (key == Qt::Key_F12 && !ctrl) {
        // Save and print: the save prints the invoice it stored, never the next number; a failed
        // save prints nothing.
        mbooPrintAfterSave = true;
        btnSave_Click();
        mbooPrintAfterSave = false;
    } else if (ctrl && key == Qt::Key_G) {
        grdItem->setFocus();
        if (grdItem->Rows() > 1) {
            grdItem->setRow(grdItem->Rows() - 1);
            grdItem->selectRow(grdItem->Rows() - 2);
        }
    } else if (ctrl && key == Qt::Key_M) {
        if (Tag == QLatin1String("0") && !hasLines() && gUserType == 1) {
            mintSalesNoSeries = mintSalesNoSeries == 1 ? 2 : 1;
            lblSalesTypeGodown->setText(QString::number(mintSalesNoSeries));
            txtSalesNo->setStyleSheet(mintSalesNoSeries == 2 ? QStringLiteral("background-color: #C0C0C0;") : QString());
            txtSalesNo->setText(modGenCoding::Gen_Code(mintSalesNoSeries == 2 ? QStringLiteral("DSales")
                                                                               : QStringLiteral("Sales"),
                                                       QStringLiteral("CODINGTRANS"), false));
        }
    } else if (ctrl && key == Qt::Key_R) {
        if (!txtItemRefNo->text().trimmed().isEmpty() &&
            ask(QStringLiteral(" Are U Wish to Update this Rate for Selected Item ? ")) &&
            modInvoice::Update_ItemSaleRate(mlngItemCode, leadingNumber(txtItemRate->text()), windowTitle()))
            tell(QStringLiteral(" Update Successfully "), ui::Icon::Information);
    } else if (key == Qt::Key_Escape) {
        closeDocument(true, QStringLiteral("Are U Want To Exit ?"));
        return true;
    }
    if (!isVisible() || !focus)
        return false;

    // ---- the keys of single boxes ----
    const QChar typed = text.size() == 1 ? text.at(0) : QChar();
    const bool printable = !typed.isNull() && typed.isPrint() && typed != QLatin1Char(' ');
    const bool quote = typed == QLatin1Char('\'') || typed == QLatin1Char('"');
    const auto pairKeys = [&](QLineEdit* id, QLineEdit* name, const std::function<void()>& search) {
        if (focus != id && focus != name)
            return false;
        if (key == Qt::Key_F2 && (focus == id || id == txtCustRefName)) {
            search();
            return true;
        }
        if (quote || (!typed.isNull() && typed.unicode() < 32 && typed.unicode() != 8 && typed.unicode() != 13))
            return true;
        if (!printable || (focus == name && id == txtVATCategoryID))
            return false;
        if (focus == id)
            name->clear();
        static_cast<QLineEdit*>(focus)->setText(typed);
        search();
        return true;
    };
    if (pairKeys(txtCustRefName, txtCustomer, [this] { cmdCustomerSearch->click(); }) ||
        pairKeys(txtVATCategoryID, txtVATCategoryName, [this] { cmdVATCategoryInsert->click(); }) ||
        pairKeys(txtSalesManID, txtSalesManName, [this] { cmdSalesManSearch->click(); }) ||
        pairKeys(txtOfferCardID, txtOfferCardName, [this] { cmdSearchOfferCard->click(); }))
        return true;
    if (key == Qt::Key_Insert && focus == txtVATCategoryID)
        cmdAddVat_Click();
    else if (key == Qt::Key_Insert && focus == txtSalesManID)
        cmdNewSalesManAdd_Click();
    else if (key == Qt::Key_F2 && focus == txtAreaId)
        cmdAreaSearch->click();
    else if (focus == txtPaymentTerms && (modifiers & Qt::AltModifier) && key >= Qt::Key_0 && key <= Qt::Key_4) {
        static const char* const terms[] = {"", "Immediate", "30 Days", "60 Days", "90 Days"};
        txtPaymentTerms->setText(QLatin1String(terms[key - Qt::Key_0]));
        return true;
    } else if (focus == txtBasedOnNumber)
        txtBasedOnNumber_KeyDown(key);
    else if (focus == txtSalesNo)
        txtSalesNo_KeyDown(key);
    else if (focus == txtOrderNo)
        txtOrderNo_KeyDown(key);
    else if (focus == txtQuotationNo)
        txtQuotationNo_KeyDown(key);
    else if (focus == txtOurDCNumber)
        txtOurDCNumber_KeyDown(key, ctrl);
    else if (focus == txtItemRefNo || focus == txtItemName) {
        if (quote || (!typed.isNull() && typed.unicode() < 28 && typed.unicode() != 8 && typed.unicode() != 13 &&
                      typed.unicode() != 27 && typed.unicode() != 9))
            return true;
        if (focus == txtItemName) {
            mbooSearchFromName = false;
            if (ctrl && enter) {
                focusAndSelect(txtItemRefNo);
            } else if (key == Qt::Key_F2) {
                mbooSearchFromName = true;
                txtItemRefNo_KeyDown(Qt::Key_F2);
            }
        } else {
            txtItemRefNo_KeyDown(key, modifiers);
        }
    } else if (focus == txtItemQuantity)
        txtItemQuantity_KeyDown(key);
    else if (focus == txtItemRate)
        txtItemRate_KeyDown(key);
    else if (focus == lvwRate)
        lvwRate_KeyDown(key);
    else if (focus == txtGrid)
        modTax::Grd_KeyDownTax(key, *txtGrid, mintTaxGridEdit == 1 ? *grdTax : *grdDeductions);
    // The number boxes of the strip take digits and the point only.
    const QList<QWidget*> numeric{txtItemQuantity, txtItemRate, txtDiscountPercent, txtDiscountValue,
                                  txtItemValue, txtTaxPrecentage, txtTaxValue};
    return numeric.contains(focus) && printable && !typed.isDigit() && typed != QLatin1Char('.');
}

void frmSales::txtSalesNo_KeyDown(int key) {
    if (key != Qt::Key_F2)
        return;
    // Only an invoice of the signed-in year can be opened, so only those are listed.
    const QString no = lookUpDocument(
        QStringLiteral(" SALES , CUSTOMER "), QStringLiteral(" SALES.SalesNo "), QStringLiteral(" SALES.SalesNo "),
        QStringLiteral(" CUSTOMER.CustName "),
        QStringLiteral("SALES.Customer = CUSTOMER.CustCode AND SALES.EntryTypeOut = 0 AND SALES.BranchCode = %1 AND "
                       "SALES.FinYearCode = %2")
            .arg(gBranchCode)
            .arg(gFinYearCode),
        QStringLiteral(" SALES.SortSalesNo "), true);
    if (no.isEmpty())
        return;
    txtSalesNo->setText(no);
    txtSalesNo_LostFocus();
}

void frmSales::cmdSaleSearch_Click() {
    txtSalesNo->setFocus();
    txtSalesNo_KeyDown(Qt::Key_F2);
}

void frmSales::txtOrderNo_KeyDown(int key) {
    if (key != Qt::Key_F2)
        return;
    mbooSubFormOpen = true;
    const QString no = lookUpDocument(
        QStringLiteral(" ORDERENTRY , CUSTOMER "), QStringLiteral(" ORDERENTRY.OrderNo "),
        QStringLiteral(" ORDERENTRY.OrderNo "), QStringLiteral(" CUSTOMER.CustName "),
        QStringLiteral("ORDERENTRY.Customer = CUSTOMER.CustCode AND ORDERENTRY.BranchCode = %1 AND "
                       "ORDERENTRY.FinYearCode = %2")
            .arg(gBranchCode)
            .arg(gFinYearCode),
        QStringLiteral(" ORDERENTRY.SortOrderNo  "), true);
    mbooSubFormOpen = false;
    if (!no.isEmpty()) {
        txtOrderNo->setText(no);
        txtOrderNo_LostFocus();
    }
}

void frmSales::txtQuotationNo_KeyDown(int key) {
    if (key != Qt::Key_F2)
        return;
    const QString no = lookUpDocument(
        QStringLiteral(" QUOTATION , CUSTOMER "), QStringLiteral(" QUOTATION.QuotationNumber "),
        QStringLiteral(" QUOTATION.QuotationNumber "), QStringLiteral(" CUSTOMER.CustName "),
        QStringLiteral("QUOTATION.Customer = CUSTOMER.CustCode AND QUOTATION.BranchCode = %1 AND "
                       "QUOTATION.FinYearCode = %2")
            .arg(gBranchCode)
            .arg(gFinYearCode),
        QStringLiteral(" QUOTATION.SortOrderNo  "), true);
    if (!no.isEmpty()) {
        txtQuotationNo->setText(no);
        txtQuotationNo_LostFocus();
    }
}

void frmSales::txtOurDCNumber_KeyDown(int key, bool ctrl) {
    if (key != Qt::Key_F2)
        return;
    if (!ctrl && mlngCustCode >= 1) {
        mbooDCListShown = false;
        txtOurDCNumber_LostFocus();
        return;
    }
    QString where = QStringLiteral(
        "DC.Customer = CUSTOMER.CustCode AND DCITEMS.DCNo = DC.DCNo AND DCITEMS.FinYearCode = DC.FinYearCode"
        " AND DCITEMS.BranchCode = DC.BranchCode AND DCITEMS.ItemQuantity > COALESCE((SELECT SUM(S.ItemQuantity)"
        " FROM SALESITEMS S WHERE S.DCNo = DCITEMS.DCNo AND S.ItemCode = DCITEMS.ItemCode), 0)");
    if (!ctrl && !txtCustRefName->text().trimmed().isEmpty())
        where += QStringLiteral(" AND DC.Customer = %1").arg(mlngCustCode);
    txtOurDCNumber->setText(lookUpDocument(QStringLiteral(" DCITEMS,DC,CUSTOMER "),
                                           QStringLiteral(" Distinct(DC.DCNo) "), QStringLiteral(" DC.DCNo "),
                                           QStringLiteral(" CUSTOMER.CustName "), where, QString(), false));
    if (!txtOurDCNumber->text().isEmpty())
        txtOurDCNumber_LostFocus();
}
