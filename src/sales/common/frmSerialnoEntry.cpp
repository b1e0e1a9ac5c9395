// The serial-number dialog: entering a serial and its checks, the godown, the search list and removal.
#include "sales/common/frmSerialno.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/MasterWindow.h"
#include "core/Public_Dec.h"
#include "sales/common/SerialStock.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using quillora::leadingNumber;
using quillora::Tell;
using quillora::ui::Icon;
namespace serials = quillora::serials;

namespace {

const QString kSerialnoEntryForm = QStringLiteral("frmSerialno");

// The closing words of the document check's message, by calling screen.
QString documentCheckEnding(int screen) {
    switch (screen) {
    case serials::SalesScreen: return QStringLiteral("*   Already Exist Sales ");
    case serials::SalesReturnScreen: return QStringLiteral("*   Already Exist in Sales Return ");
    case serials::PurchaseScreen: return QStringLiteral("* Already Exist in Purchase ");
    case serials::PurchaseReturnScreen: return QStringLiteral("*   Already Exist in Purchase Return ");
    }
    return {};
}

} // namespace

// ---- Adding or changing a serial ----

// Another document of the screen's kind in the branch holds the serial, and the piece is still where that
// document left it: out of stock after an outward document, in stock after an inward one. A piece that
// was sold and came back may be sold again.
QString frmSerialno::documentRefusal(const QString& serial) {
    const QString ending = documentCheckEnding(screen());
    if (ending.isEmpty())
        return {};
    const serials::SerialTable t = serials::serialTableOf(screen());
    const bool purchase = screen() == serials::PurchaseScreen;
    const QString ownNo = (purchase ? lblPurchaseNo : lblNoCommon)->text().trimmed();
    const int ownYear = purchase ? int(leadingNumber(lblPurchaseFinYearCode->text())) : gFinYearCode;
    QString sql = QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ItemCode = ? AND SerialNumber = ? AND BranchCode = ?"
                                 " AND NOT (%2 = ? AND FinYearCode = ?)")
                      .arg(QLatin1String(t.table), QLatin1String(t.numberColumn));
    if (screen() == serials::SalesScreen)
        sql += QStringLiteral(" AND DraftModeSave = 0");
    const int held = gADOConnection.scalar(sql, {mlngItemCode, serial.trimmed(), gBranchCode, ownNo, ownYear}).toInt();
    if (held == 0)
        return {};
    const double stock = serials::branchStock(gADOConnection, mlngItemCode, serial);
    const bool movedSince = serials::takesFromStock(screen()) ? stock > 0 : stock <= 0;
    return movedSince ? QString() : QStringLiteral("This Serial Number *") + serial + ending;
}

// The sales, purchase-return and challan screens take only pieces in hand (in the chosen godown); the
// sales return takes back only a piece of the branch that has gone out.
QString frmSerialno::stockRefusal(const QString& serial) {
    const QString noStock = QStringLiteral(" Stock does not exist ");
    if (screen() == serials::SalesReturnScreen) {
        const int known = gADOConnection
                              .scalar(QStringLiteral("SELECT COUNT(*) FROM VW_ItemStockSerialNo WHERE ItemCode = ?"
                                                     " AND SerialNumber = ? AND BranchCode = ?"),
                                      {mlngItemCode, serial.trimmed(), gBranchCode})
                              .toInt();
        if (known == 0)
            return noStock;
        return serials::branchStock(gADOConnection, mlngItemCode, serial) > 0
                   ? QStringLiteral("This Serial Number *") + serial + QStringLiteral("*   Is Already In Stock ")
                   : QString();
    }
    if (!serials::takesFromStock(screen()))
        return {};
    const int godown = txtGodownID->text().trimmed().isEmpty() ? 0 : mlngSelGodownCode;
    return serials::branchStock(gADOConnection, mlngItemCode, serial, godown) > 0 ? QString() : noStock;
}

void frmSerialno::cmdItemAdd_Click() {
    quillora::guarded(kSerialnoEntryForm, QStringLiteral("cmdItemAdd_Click"), [&] {
        const QString serial = txtSerialNo->text().trimmed();
        if (serial.isEmpty()) {
            Tell(QStringLiteral(" Serial No should not be Empty "), Icon::Critical, windowTitle());
            if (txtSerialNo->isEnabled())
                txtSerialNo->setFocus();
            return;
        }
        if (gGodownYN && txtGodownID->text().trimmed().isEmpty()) {
            Tell(QStringLiteral(" Godown should not be Empty "), Icon::Critical, windowTitle());
            txtGodownID->setEnabled(true);
            txtGodownID->setFocus();
            return;
        }
        for (int r = 1; r < grdSlNo->Rows(); ++r) {
            if (mbooEditRow && r == grdSlNo->Row())
                continue;
            if (grdSlNo->TextMatrix(r, ColSerial).trimmed().compare(serial, Qt::CaseInsensitive) == 0) {
                Tell(mbooEditRow ? QStringLiteral("Already Exist in List ") : QStringLiteral("Already Exist In List "),
                     Icon::Critical);
                return;
            }
        }
        const auto refuse = [&](const QString& message, Icon icon, const QString& title) {
            Tell(message, icon, title);
            txtSerialNo->setFocus();
            txtSerialNo->selectAll();
        };
        if (!mbooEditRow) {
            Restore_Items();
            if (IsExistSerialNo())
                return refuse(QStringLiteral("This Serial Number Already Exist For This Item"), Icon::Information,
                              windowTitle());
        }
        if (const QString refusal = documentRefusal(serial); !refusal.isEmpty())
            return refuse(refusal, Icon::Information, windowTitle());
        if (const QString refusal = stockRefusal(serial); !refusal.isEmpty())
            return refuse(refusal, Icon::Critical, QString());

        int r = grdSlNo->Row();
        if (!mbooEditRow || r < 1) {
            r = grdSlNo->Rows();
            grdSlNo->setRows(r + 1);
            grdSlNo->setRow(r);
        }
        const std::pair<int, QString> cells[] = {
            {ColItemCode, QString::number(mlngItemCode)},
            {ColItemId, lblItemrefNo->text().trimmed()},
            {ColItemName, lblItemName->text().trimmed()},
            {ColSerial, serial},
            {ColPurchaseNo, lblPurchaseNo->text().trimmed()},
            {ColPurchaseYear, QString::number(leadingNumber(lblPurchaseFinYearCode->text()))},
            {ColPurchaseDate, lblPurchaseDate->text().trimmed()},
            {ColPurchaseRate, QString::number(leadingNumber(lblPurchaseRate->text()))},
            {ColGodownCode, QString::number(mlngSelGodownCode)}};
        for (const auto& [c, text] : cells)
            grdSlNo->setTextMatrix(r, c, text);
        grdSlNo_DblClick();
        Clear_SerialDetails();
    });
}

void frmSerialno::Clear_SerialDetails() {
    quillora::guarded(windowTitle(), QStringLiteral("Clear_SerialDetails"), [&] {
        if (!chkRemember->isChecked()) {
            txtGodownID->clear();
            txtGodownName->clear();
            mlngSelGodownCode = 0;
        }
        txtSerialNo->clear();
        lblPurchaseNo->clear();
        lblPurchaseDate->clear();
        lblPurchaseFinYearCode->setText(QStringLiteral("0"));
        lblPurchaseRate->setText(QStringLiteral("0"));
        mbooEditRow = false;
        txtSerialNo->setEnabled(true);
        cmdItemAdd->setText(QStringLiteral("&Add"));
        cmdItemremove->setEnabled(false);
        txtSerialNo->setFocus();
    });
}

// ---- The godown ----

void frmSerialno::cmdGodownClear_Click() {
    quillora::guarded(kSerialnoEntryForm, QStringLiteral("cmdGodownClear_Click"), [&] {
        godownPair().clear();
        txtSerialNo->clear();
        cmdItemAdd->setText(QStringLiteral("Add"));
        txtGodownID->setEnabled(true);
        txtGodownID->setFocus();
    });
}

void frmSerialno::cmdGodownSearch_Click() {
    quillora::guarded(kSerialnoEntryForm, QStringLiteral("cmdGodownSearch_Click"), [&] { txtGodownID_KeyDown(); });
}

// The godowns of the signed-in branch; the stock list then follows the godown chosen.
void frmSerialno::txtGodownID_KeyDown() {
    quillora::guarded(kSerialnoEntryForm, QStringLiteral("txtGodownID_KeyDown"), [&] {
        if (!gGodownYN)
            return;
        gbooSubFormOpen = true;
        godownPair().lookUp(quillora::branchGodowns());
        gbooSubFormOpen = false;
        gLineGodownCode = mlngSelGodownCode;
        cmdItemAdd->setFocus();
        Form_Activate();
    });
}

// ---- The serial box and the search list ----

void frmSerialno::txtSerialNo_Change() {
    quillora::guarded(kSerialnoEntryForm, QStringLiteral("txtSerialNo_Change"), [&] {
        if (mbooLoadingRow)
            return;
        if (txtSerialNo->text().trimmed().isEmpty())
            grdSlSearch->hide();
        else
            FillStock_Search();
    });
}

// Enter: in the empty box with serials listed it confirms the dialog; otherwise it moves on.
void frmSerialno::txtSerialNo_KeyDown() {
    quillora::guarded(kSerialnoEntryForm, QStringLiteral("txtSerialNo_KeyDown"), [&] {
        if (txtSerialNo->text().trimmed().isEmpty() && grdSlNo->Rows() > 1)
            cmdOK_Click();
        else
            focusNextChild();
    });
}

void frmSerialno::FillStock_Search() {
    quillora::guarded(kSerialnoEntryForm, QStringLiteral("FillStock_Search"), [&] {
        Grid_Align(*grdSlSearch);
        QString typed = txtSerialNo->text().trimmed();
        typed.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
            .replace(QLatin1Char('%'), QStringLiteral("\\%"))
            .replace(QLatin1Char('_'), QStringLiteral("\\_"));
        QString sql = QStringLiteral("SELECT ItemCode, ItemRefNo, ItemName, SerialNumber, PurchaseNo, FinYearCode,"
                                     " PurchaseDate, GodownCode FROM VW_ItemStockSerialNo"
                                     " WHERE ItemCode = ? AND BranchCode = ? AND Stock > 0"
                                     " AND SerialNumber LIKE ? ESCAPE '\\'");
        quillora::db::Params params{mlngItemCode, gBranchCode, QStringLiteral("%") + typed + QStringLiteral("%")};
        if (screen() == serials::PurchaseReturnScreen) {
            sql += QStringLiteral(" AND PurchaseNo = ? AND FinYearCode = ?");
            params << mstrReturnPurchaseNo << mintReturnPurchaseYear;
        }
        auto rs = gADOConnection.query(sql + QStringLiteral(" ORDER BY SerialNumber"), params);
        for (; !rs.eof(); rs.moveNext()) {
            const int r = grdSlSearch->Rows();
            grdSlSearch->setRows(r + 1);
            for (int c = 0; c < 8; ++c)
                grdSlSearch->setTextMatrix(r, c, rs.isNull(c) ? QString() : rs.getString(c));
        }
        if (grdSlSearch->Rows() > 1)
            grdSlSearch->show();
    });
}

// ---- Checks of the serial tables ----

// Another purchase bill holds the serial for this item (in any branch): the bill of the serial being
// entered is its number in its year and the signed-in branch.
bool frmSerialno::IsExistSerialNo() {
    return quillora::guarded(kSerialnoEntryForm, QStringLiteral("IsExistSerialNo"), [&] {
        return gADOConnection
                   .scalar(QStringLiteral("SELECT COUNT(*) FROM PURCHASEITEMSDETAILS WHERE ItemCode = ?"
                                          " AND SerialNumber = ? AND NOT (PurchaseNo = ? AND FinYearCode = ?"
                                          " AND BranchCode = ?)"),
                           {mlngItemCode, txtSerialNo->text(), lblPurchaseNo->text(),
                            int(leadingNumber(lblPurchaseFinYearCode->text())), gBranchCode})
                   .toInt() > 0;
    }, false);
}

// The serial of that purchase bill (its number and year in the signed-in branch) has gone out with a
// purchase return or a saved bill.
bool frmSerialno::Transaction_completed_SerialItems(int itemCode, const QString& serialNo, const QString& purchaseNo,
                                                    int purchaseYear) {
    return quillora::guarded(kSerialnoEntryForm, QStringLiteral("Transaction_completed_SerialItems"), [&] {
        const quillora::db::Params key{purchaseNo, purchaseYear, gBranchCode, serialNo, itemCode};
        const QString where = QStringLiteral(" WHERE PurchaseNo = ? AND PurchaseFinYearCode = ? AND BranchCode = ?"
                                             " AND SerialNumber = ? AND ItemCode = ?");
        const bool used =
            gADOConnection.scalar(QStringLiteral("SELECT COUNT(*) FROM PURCHASERETURNITEMSDETAILS") + where, key).toInt() > 0 ||
            gADOConnection.scalar(QStringLiteral("SELECT COUNT(*) FROM SALESITEMSDETAILS") + where +
                                      QStringLiteral(" AND DraftModeSave = 0"),
                                  key)
                    .toInt() > 0;
        if (used && grdSlNo->Row() >= 1)
            markSerialRow(grdSlNo->Row(), true);
        return used;
    }, false);
}

void frmSerialno::cmdItemremove_Click() {
    quillora::guarded(windowTitle(), QStringLiteral("cmdItemremove_Click"), [&] {
        if (grdSlNo->Rows() <= 1)
            return;
        if (screen() == serials::PurchaseScreen &&
            Transaction_completed_SerialItems(mlngItemCode, txtSerialNo->text(), lblPurchaseNo->text(),
                                              int(leadingNumber(lblPurchaseFinYearCode->text())))) {
            Tell(QStringLiteral("Can't Remove,This Transaction Used In Purchase Return/Sales"), Icon::Information,
                 windowTitle());
            cmdItemremove->setFocus();
            return;
        }
        if (grdSlNo->Rows() == 2)
            grdSlNo->setRows(1);
        else if (grdSlNo->Row() >= 1)
            grdSlNo->RemoveItem(grdSlNo->Row());
        cmdItemAdd->setText(QStringLiteral("&Add"));
        mbooEditRow = false;
        Clear_SerialDetails();
    });
}
