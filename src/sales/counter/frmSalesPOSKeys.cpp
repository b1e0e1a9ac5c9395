// The counter bill window's keys: the window's own (Form_KeyDown), seen before the focused control,
// then those of single boxes (Enter moving on, look-ups, typing filters); and the save and print
// they start.
#include "sales/counter/frmSalesPOS.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "core/SignInFlags.h"
#include "core/StockLookups.h"
#include "core/frmListOfBills.h"
#include "printing/modPreFormat.h"
#include "shell/frmSearchVar.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
namespace ui = quillora::ui;

namespace {

const QString kSalesPOSKeysMoney = QStringLiteral("0.00");

bool posEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

QString frmSalesPOS::btnSave_Click() {
    QString saved;
    run(QStringLiteral("btnSave_Click"), [&] {
        if (!plugins.save)
            return;
        Lost_Focus();
        saved = plugins.save();
        if (!saved.isEmpty())
            mLastSavedNo = saved;
    });
    return saved;
}

// The bill the print keys print, for a user who may print: the saved bill on screen, or else the
// last bill this window saved; a number that was only previewed is never printed. Empty when none.
QString frmSalesPOS::billToPrint() {
    if (!Get_UserRights(formName(), 6)) {
        tell(RightDeniedMessage(6), ui::Icon::Critical);
        return {};
    }
    return Tag == QLatin1String("1") ? txtSalesNo->text().trimmed() : mLastSavedNo;
}

void frmSalesPOS::btnPrint_Click() {
    run(QStringLiteral("btnPrint_Click"), [&] {
        const QString number = billToPrint();
        if (number.isEmpty())
            return;
        const auto rs = gADOConnection.query(QStringLiteral(
            "SELECT FormatNo, PBodyText FROM PRINTINGPREFORMAT WHERE DefaultNumber = 1 AND FormatCode = 1"));
        if (!rs.RecordCount())
            return;
        gbooFreeQtyField = false;
        if (!modPreFormat::Data_Check_Preformat(formName(), rs.getString("PBodyText")))
            return;
        short fontSize = 0;
        modPreFormat::Make_PrintPreFormat(number, rs.getInt("FormatNo"), QStringLiteral("SALES"), fontSize);
    });
}

// Ctrl+F11: the operator picks one of the sales templates to print the bill with.
void frmSalesPOS::printWithChosenTemplate() {
    run(QStringLiteral("Form_KeyDown"), [&] {
        gstrSearchVarQuery = QStringLiteral(
            " Select FormatNo,FormatName,FormatID from PRINTINGPREFORMAT where FormatCode= 1 Order by FormatNo ");
        gbooSubFormOpen = true;
        frmSearchVar dialog(this);
        ui::ShowModal(dialog);
        gbooSubFormOpen = false;
        mPrintFormatNo = int(leadingNumber(gstrSearchVarResult));
        if (mPrintFormatNo < 1 ||
            !gADOConnection
                 .scalar(QStringLiteral("SELECT COUNT(*) FROM PRINTINGPREFORMAT WHERE FormatNo = ? AND FormatCode = 1"),
                         {mPrintFormatNo})
                 .toInt())
            return;
        const QString number = billToPrint();
        if (number.isEmpty())
            return;
        short fontSize = 0;
        modPreFormat::Make_PrintPreFormat(number, mPrintFormatNo, QStringLiteral("SALES"), fontSize);
    });
}

bool frmSalesPOS::keyPreview(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool enter = posEnter(key);
    QWidget* focus = focusWidget();
    const double net = leadingNumber(lblNetAmount->text());
    // ---- the window's keys, in the order they are tested ----
    if (ctrl && enter) {
        // the boxes below move between ID and name
    } else if (ctrl && key == Qt::Key_T) {
        grdTax->setVisible(!grdTax->isVisible());
        return true;
    } else if (ctrl && key == Qt::Key_E) {
        fraExchange_Toggle();
        return true;
    } else if (ctrl && key == Qt::Key_F) {
        for (QWidget* list : {static_cast<QWidget*>(lvwDupItem), static_cast<QWidget*>(lvwGodownItems),
                              static_cast<QWidget*>(lvwItemDetails)})
            list->setVisible(!list->isVisible());
        return true;
    } else if (ctrl && key == Qt::Key_D) {
        focusAndSelect(txtSalesDiscountPercent);
        return true;
    } else if (ctrl && key == Qt::Key_V) {
        focusAndSelect(txtReceivedAmount);
        return true;
    } else if (ctrl && key == Qt::Key_B) {
        cmbBankName->setFocus();
        return true;
    } else if (ctrl && key == Qt::Key_M) {
        focusAndSelect(txtSalesManID);
        return true;
    } else if (ctrl && key == Qt::Key_R) {
        focusAndSelect(txtItemRate);
        return true;
    } else if (ctrl && key == Qt::Key_Q) {
        focusAndSelect(txtItemQuantity);
        return true;
    } else if (ctrl && key == Qt::Key_I) {
        focusAndSelect(txtItemRefNo);
        return true;
    } else if (ctrl && key == Qt::Key_L) {
        togglePause();
        return true;
    } else if (ctrl && key == Qt::Key_X) {
        if (dtpNextReminderDate->isVisible())
            dtpNextReminderDate->setFocus();
        return true;
    } else if (ctrl && key == Qt::Key_F11) {
        printWithChosenTemplate();
        return true;
    } else if (key == Qt::Key_F1) {
        ui::MsgBox(modPOS::KeyHelp(), ui::Buttons::OK);
        return true;
    } else if (key == Qt::Key_F3) {
        btnNew_Click();
        return true;
    } else if (key == Qt::Key_F4) {
        closeDocument(false, QStringLiteral("Are you sure to Exit ?"));
        return true;
    } else if (key == Qt::Key_F5 && cmbSalesType->count() > modPOS::kCardSale) {
        cmbSalesType->setCurrentIndex(modPOS::kCardSale);
        cmbSalesType_Click();
        txtCashReceived->setText(QStringLiteral("0"));
        txtReceivedAmount->setText(QStringLiteral("0"));
        txtCreditCardAmount->setText(formatNumber(net, kSalesPOSKeysMoney));
        cmbBankName->setFocus();
        return true;
    } else if (key == Qt::Key_F6 && cmbSalesType->count()) {
        const int next = cmbSalesType->currentIndex() + 1 >= cmbSalesType->count() ? 0 : cmbSalesType->currentIndex() + 1;
        {
            const QSignalBlocker quiet(cmbSalesType);
            cmbSalesType->setCurrentIndex(next);
        }
        cmbSalesType_Click();
        return true;
    } else if (key == Qt::Key_F7) {
        if (cmbSalesType->currentIndex() == modPOS::kCashSale) {
            txtCashReceived->setText(formatNumber(net, kSalesPOSKeysMoney));
            focusAndSelect(txtCashReceived);
        }
        return true;
    } else if (key == Qt::Key_F8) {
        focusAndSelect(txtItemRefNo);
        return true;
    } else if (key == Qt::Key_F9 && ctrl) {
        if (!txtCustRefName->text().trimmed().isEmpty())
            modGenCoding::Restore_OutStandingDetails(mCustomerCode, 1, mSalesType);
        return true;
    } else if (key == Qt::Key_F9 && !txtCustomer->text().trimmed().isEmpty()) {
        ui::MsgBox(QStringLiteral("Outstanding Amount of M/s. ") + txtCustomer->text() + QStringLiteral(" is \n Rs. ") +
                       QString::number(modGenCoding::Customer_Outstanding(mCustomerCode)),
                   ui::Buttons::OK, ui::Icon::Information, QStringLiteral("Current Outstanding"));
        return true;
    } else if (key == Qt::Key_F10) {
        mConfirmSaveYN = false;
        btnSave_Click();
        mConfirmSaveYN = true;
        return true;
    } else if (key == Qt::Key_F11 && !ctrl) {
        btnPrint_Click();
        return true;
    } else if (ctrl && key == Qt::Key_F12) {
        Excise_Sales_Print();
        return true;
    } else if (key == Qt::Key_F12) {
        // Only a bill that was saved is printed: the one just saved.
        if (!btnSave_Click().isEmpty() && !mAfterSaveAutoPrintYN)
            btnPrint_Click();
        return true;
    } else if (ctrl && key == Qt::Key_G) {
        grdItem->setFocus();
        if (grdItem->Rows() > 1) {
            grdItem->setRow(grdItem->Rows() - 1);
            grdItem->selectRow(grdItem->Rows() - 2);
        }
        return true;
    } else if (key == Qt::Key_Escape) {
        closeDocument(true, QStringLiteral("Are U Want To Exit ?"));
        return true;
    }
    if (!isVisible() || !focus)
        return false;

    // ---- the keys of single boxes ----
    const QChar typed = text.size() == 1 ? text.at(0) : QChar();
    const bool printable = !typed.isNull() && typed.isPrint();
    const bool quote = typed == QLatin1Char('\'') || typed == QLatin1Char('"');
    if (focus == txtSalesNo && (enter || key == Qt::Key_F2)) {
        txtSalesNo_KeyDown(key);
        return true;
    }
    if (focus == txtItemRefNo) {
        if (enter && !ctrl) {
            txtItemRefNo_KeyDown(key, modifiers);
            return true;
        }
        if (key == Qt::Key_F2) {
            txtItemRefNo_KeyDown(key, modifiers);
            return true;
        }
        return quote;
    }
    if (focus == txtItemName) {
        mNameSearchYN = key == Qt::Key_F2;
        if (key == Qt::Key_F2)
            txtItemRefNo_KeyDown(key, modifiers);
        else if (enter)
            moveOn(true);
        return key == Qt::Key_F2 || enter || quote;
    }
    const bool numberBox = focus == txtItemQuantity || focus == txtItemRate || focus == txtTaxPrecentage ||
                           focus == txtDiscountPercent || focus == txtDiscountValue || focus == txtItemValue;
    if (numberBox && printable && !typed.isDigit() && typed != QLatin1Char('.'))
        return true;
    if (focus == txtItemQuantity && (enter || key == Qt::Key_F2)) {
        txtItemQuantity_KeyDown(key);
        return true;
    }
    if (focus == txtItemRate && (enter || key == Qt::Key_F2 || key == Qt::Key_Down || key == Qt::Key_Up)) {
        txtItemRate_KeyDown(key);
        return true;
    }
    if (focus == txtExItemQuantity && printable && !typed.isDigit() && typed != QLatin1Char('.'))
        return true;
    if (focus == txtSalesNumber && key == Qt::Key_F2) {
        cmdSearchExSalesNumber_Click();
        return true;
    }
    if (focus == txtExItemID && (enter || key == Qt::Key_F2)) {
        txtExItemID_KeyDown(key);
        return true;
    }
    if (focus == lvwRate && enter) {
        lvwRate_KeyDown(key);
        return true;
    }
    // Enter on a line of a grid takes it back, as a double-click does.
    if (enter && (focus == grdItem || focus == grdExchange)) {
        if (focus == grdItem)
            grdItem_DblClick();
        else
            grdExchange_DblClick();
        return true;
    }
    // The customer and salesman boxes: Ctrl+Enter between ID and name, Insert adds, F2 searches.
    const bool customerBox = focus == txtCustRefName || focus == txtCustomer;
    const bool salesmanBox = focus == txtSalesManID || focus == txtSalesmanName;
    if (customerBox || salesmanBox) {
        QLineEdit* id = customerBox ? txtCustRefName : txtSalesManID;
        QLineEdit* name = customerBox ? txtCustomer : txtSalesmanName;
        if (ctrl && enter) {
            focusAndSelect(focus == id ? name : id);
            return true;
        }
        if (key == Qt::Key_Insert && focus == id) {
            customerBox ? cmdNewCustomerAdd_Click() : cmdNewSalesManAdd_Click();
            return true;
        }
        if (key == Qt::Key_F2) {
            customerBox ? cmdCustomerSearch_Click() : cmdSalesManSearch_Click();
            return true;
        }
        if (quote || (!typed.isNull() && typed.unicode() < 32 && typed.unicode() != 8 && typed.unicode() != 13))
            return true;
        // A letter typed into a salesman box starts the search with it.
        if (salesmanBox && printable && typed != QLatin1Char(' ')) {
            (focus == id ? name : id)->clear();
            static_cast<QLineEdit*>(focus)->setText(typed);
            cmdSalesManSearch_Click();
            return true;
        }
    }
    if (!enter)
        return false;
    if (focus == dtpNextReminderDate || focus == txtCashReceived) {
        btnSave_Click();
        return true;
    }
    if (focus == txtCreditCardAmount) {
        mConfirmSaveYN = true;
        btnSave_Click();
        return true;
    }
    // A keyboard operator presses a button with Enter.
    if (auto* button = qobject_cast<QPushButton*>(focus)) {
        button->click();
        return true;
    }
    moveOn(true);
    return true;
}
