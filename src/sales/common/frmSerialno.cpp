// The serial-number dialog: its controls, opening, the serial grid, the several-godowns grid, OK and Cancel.
#include "sales/common/frmSerialno.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/MasterWindow.h"
#include "core/Public_Dec.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/Prompts.h"
#include "sales/common/KeyHooks.h"
#include "sales/common/SerialStock.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Public_Dec;
using quillora::leadingNumber;
using quillora::ui::FlexGrid;
using quillora::ui::Icon;
namespace serials = quillora::serials;

namespace {

const QString kSerialnoForm = QStringLiteral("frmSerialno");
const QColor kSerialSelected(0, 255, 0);
const QColor kSerialUnselected(255, 255, 255);

template <class W>
W* serialControl(QWidget* parent, const char* name, const QString& text = {}) {
    auto* w = new W(text, parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// A value written back as plain text (12, 125.5, 0).
QString serialPlainNumber(const QString& text) { return QString::number(leadingNumber(text)); }

bool isSerialMarked(const FlexGrid& grid, int r) {
    return leadingNumber(grid.TextMatrix(r, frmSerialno::ColSelected)) == 1;
}

void paintSerialRow(FlexGrid& grid, int r, const QColor& color) {
    const int row = grid.Row(), col = grid.Col();
    grid.setRow(r);
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.setCol(c);
        grid.setCellBackColor(color);
    }
    if (row > 0)
        grid.setRow(row);
    grid.setCol(col);
}

int appendSerialRow(FlexGrid& grid) {
    const int r = grid.Rows();
    grid.setRows(r + 1);
    return r;
}

} // namespace

frmSerialno::frmSerialno(QWidget* parent) : QDialog(parent) {
    setObjectName(kSerialnoForm);
    setWindowTitle(QStringLiteral("Serial No"));
    lblItemCode = serialControl<QLabel>(this, "lblItemCode", QStringLiteral("Item ID"));
    lblItemrefNo = serialControl<QLabel>(this, "lblItemrefNo");
    lblItemName = serialControl<QLabel>(this, "lblItemName");
    lblQuantity = serialControl<QLabel>(this, "lblQuantity", QStringLiteral("0.00"));
    lblNoCommon = serialControl<QLabel>(this, "lblNoCommon");
    lblRate = serialControl<QLabel>(this, "lblRate");
    Label1 = serialControl<QLabel>(this, "Label1", QStringLiteral("Qty"));
    Label2 = serialControl<QLabel>(this, "Label2", QStringLiteral("Item Name"));
    Label3 = serialControl<QLabel>(this, "Label3", QStringLiteral("Serial No"));
    Label4 = serialControl<QLabel>(this, "Label4", QStringLiteral("Godown"));
    lblPurchaseNo = serialControl<QLabel>(this, "lblPurchaseNo");
    lblPurchaseFinYearCode = serialControl<QLabel>(this, "lblPurchaseFinYearCode", QStringLiteral("0"));
    lblPurchaseDate = serialControl<QLabel>(this, "lblPurchaseDate");
    lblPurchaseRate = serialControl<QLabel>(this, "lblPurchaseRate", QStringLiteral("0"));
    // Carriers of the line and of the lot of the serial being entered, not for the operator.
    for (QLabel* hidden : {lblItemCode, lblNoCommon, lblRate, lblPurchaseNo, lblPurchaseFinYearCode, lblPurchaseDate,
                           lblPurchaseRate})
        hidden->hide();
    lblItemName->setMinimumWidth(260);

    txtSerialNo = serialControl<QLineEdit>(this, "txtSerialNo");
    txtSerialNo->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^'\"]*")), txtSerialNo));
    txtGodownID = serialControl<QLineEdit>(this, "txtGodownID");
    txtGodownName = serialControl<QLineEdit>(this, "txtGodownName");
    cmdGodownSearch = serialControl<QPushButton>(this, "cmdGodownSearch", QStringLiteral("..."));
    cmdGodownSearch->setToolTip(QStringLiteral("Search for Location ID and Name"));
    cmdGodownClear = serialControl<QPushButton>(this, "cmdGodownClear", QStringLiteral("X"));
    cmdGodownClear->setToolTip(QStringLiteral("Clear ID & Name"));
    for (auto* b : {cmdGodownSearch, cmdGodownClear}) {
        b->setFixedWidth(28);
        b->setFocusPolicy(Qt::NoFocus);
    }
    chkRemember = serialControl<QCheckBox>(this, "chkRemember", QStringLiteral("Repeat"));
    cmdItemAdd = serialControl<QPushButton>(this, "cmdItemAdd", QStringLiteral("&Add"));
    cmdItemremove = serialControl<QPushButton>(this, "cmdItemremove", QStringLiteral("&Remove"));
    cmdItemremove->setEnabled(false);
    cmdMultipGodownItemsAdd =
        serialControl<QPushButton>(this, "cmdMultipGodownItemsAdd", QStringLiteral("Multiple Godown Add"));
    cmdMultipleGodownRemove = serialControl<QPushButton>(this, "cmdMultipleGodownRemove", QStringLiteral("&Remove"));
    cmdOK = serialControl<QPushButton>(this, "cmdOK", QStringLiteral("&Ok"));
    cmdCancel = serialControl<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));
    grdSlNo = new FlexGrid(this);
    grdSlNo->setObjectName(QStringLiteral("grdSlNo"));
    grdSlSearch = new FlexGrid(this);
    grdSlSearch->setObjectName(QStringLiteral("grdSlSearch"));
    grdSlSearch->setFocusPolicy(Qt::NoFocus);
    grdSlSearch->hide();
    grdMultipleGodown = new FlexGrid(this);
    grdMultipleGodown->setObjectName(QStringLiteral("grdMultipleGodown"));
    Grid_Align(*grdSlNo);
    Grid_Align(*grdSlSearch);
    Grid_Align_Multiple();

    auto* layout = new QGridLayout(this);
    auto* item = new QHBoxLayout;
    item->addWidget(new QLabel(QStringLiteral("Item"), this));
    item->addWidget(lblItemrefNo);
    item->addSpacing(12);
    item->addWidget(Label2);
    item->addWidget(lblItemName, 1);
    item->addWidget(Label1);
    item->addWidget(lblQuantity);
    layout->addLayout(item, 0, 0, 1, 2);
    auto* entry = new QGridLayout;
    entry->addWidget(Label3, 0, 0);
    entry->addWidget(txtSerialNo, 0, 1);
    entry->addWidget(chkRemember, 0, 2);
    entry->addWidget(Label4, 1, 0);
    entry->addWidget(txtGodownID, 1, 1);
    auto* godownName = new QHBoxLayout;
    godownName->addWidget(txtGodownName);
    godownName->addWidget(cmdGodownSearch);
    godownName->addWidget(cmdGodownClear);
    entry->addLayout(godownName, 1, 2);
    auto* entryButtons = new QHBoxLayout;
    entryButtons->addWidget(cmdItemAdd);
    entryButtons->addWidget(cmdItemremove);
    entryButtons->addStretch();
    entry->addLayout(entryButtons, 2, 1, 1, 2);
    layout->addLayout(entry, 1, 0);
    auto* serialGrids = new QVBoxLayout;
    serialGrids->addWidget(grdSlNo, 2);
    serialGrids->addWidget(grdSlSearch, 1);
    layout->addLayout(serialGrids, 2, 0);
    auto* several = new QVBoxLayout;
    several->addWidget(grdMultipleGodown);
    auto* severalButtons = new QHBoxLayout;
    severalButtons->addWidget(cmdMultipGodownItemsAdd);
    severalButtons->addWidget(cmdMultipleGodownRemove);
    several->addLayout(severalButtons);
    layout->addLayout(several, 1, 1, 2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons, 3, 0, 1, 2);
    resize(760, 520);
    quillora::tabOrder({txtSerialNo, txtGodownID, txtGodownName, cmdItemAdd, cmdItemremove, grdSlNo,
                        cmdMultipGodownItemsAdd, grdMultipleGodown, cmdMultipleGodownRemove, cmdOK, cmdCancel});

    quillora::ui::EnterAsTab::install(this);
    connect(cmdItemAdd, &QPushButton::clicked, this, &frmSerialno::cmdItemAdd_Click);
    connect(cmdItemremove, &QPushButton::clicked, this, &frmSerialno::cmdItemremove_Click);
    connect(cmdGodownSearch, &QPushButton::clicked, this, &frmSerialno::cmdGodownSearch_Click);
    connect(cmdGodownClear, &QPushButton::clicked, this, &frmSerialno::cmdGodownClear_Click);
    connect(cmdMultipGodownItemsAdd, &QPushButton::clicked, this, &frmSerialno::cmdMultipGodownItemsAdd_Click);
    connect(cmdMultipleGodownRemove, &QPushButton::clicked, this, &frmSerialno::cmdMultipleGodownRemove_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmSerialno::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSerialno::cmdCancel_Click);
    connect(grdSlNo, &QTableWidget::cellClicked, this, &frmSerialno::grdSlNo_Click);
    connect(grdSlNo, &QTableWidget::cellDoubleClicked, this, &frmSerialno::grdSlNo_DblClick);
    connect(txtSerialNo, &QLineEdit::textChanged, this, &frmSerialno::txtSerialNo_Change);
    // The space bar marks a row as a double click does, for the keyboard.
    quillora::onKey(grdSlNo, Qt::Key_Space, [this] { grdSlNo_DblClick(); });
    quillora::onKey(txtSerialNo, Qt::Key_Return, [this] { txtSerialNo_KeyDown(); });
    quillora::onKey(txtGodownID, Qt::Key_F2, [this] { txtGodownID_KeyDown(); });
    // Enter in the godown boxes goes straight to Add.
    quillora::onKey(txtGodownID, Qt::Key_Return, [this] { cmdItemAdd->setFocus(); });
    quillora::onKey(txtGodownName, Qt::Key_Return, [this] { cmdItemAdd->setFocus(); });
    quillora::typeToSearch(txtGodownID, [this] { txtGodownID_KeyDown(); });
}

int frmSerialno::screen() const { return gintCallingScreen; }

quillora::GodownPair frmSerialno::godownPair() { return {txtGodownID, txtGodownName, &mlngSelGodownCode}; }

void frmSerialno::setGodownGroupEnabled(bool enabled) {
    for (QWidget* w : std::initializer_list<QWidget*>{txtGodownID, txtGodownName, cmdGodownSearch, cmdGodownClear})
        w->setEnabled(enabled);
}

FlexGrid& frmSerialno::lineGrid() {
    const bool several = (screen() == serials::SalesScreen || screen() == serials::ChallanScreen) && gGodownYN &&
                         gDefaultGodownCode == 0;
    return several ? *grdMultipleGodown : *grdSlNo;
}

// ---- Opening ----

bool frmSerialno::Show_Me(quillora::ui::ListView& list, const QString& documentNo, int itemCode, double rate,
                          const QString& quantity, const QString& dcNo, const SerialLine& line) {
    return quillora::guarded(kSerialnoForm, QStringLiteral("Show_Me"), [&] {
        setGodownGroupEnabled(true);
        mbooAligned = false;
        mbooOK = false;
        gLineGodownCode = 0;
        mlngSelGodownCode = 0;
        mstrDCNo = dcNo.trimmed();
        mintDCFinYear = line.dcFinYear > 0 ? line.dcFinYear : gFinYearCode;
        mstrLineTag = line.tag.trimmed();
        const bool several = gGodownYN && (screen() == serials::SalesScreen || screen() == serials::ChallanScreen);
        grdMultipleGodown->setVisible(several);
        cmdMultipGodownItemsAdd->setVisible(several);
        cmdMultipleGodownRemove->setVisible(several);
        Grid_Align_Multiple();
        Grid_Align(*grdSlNo);
        Grid_Align(*grdSlSearch);
        if (gGodownYN && gDefaultGodownCode > 0) {
            mlngSelGodownCode = gDefaultGodownCode;
            if (godownPair().show(gDefaultGodownCode))
                setGodownGroupEnabled(false);
        }
        chkRemember->setChecked(true);
        lblNoCommon->setText(documentNo.trimmed());
        lblRate->setText(QString::number(rate));
        mlngItemCode = itemCode;
        lblQuantity->setText(quantity);
        if (screen() == serials::PurchaseReturnScreen) {
            mstrReturnPurchaseNo = line.returnPurchaseNo.trimmed();
            mintReturnPurchaseYear = line.returnPurchaseYear > 0 ? line.returnPurchaseYear : gFinYearCode;
        }
        mbooLoadingRow = false;
        mbooEditRow = false;
        if (itemCode > 0) {
            const auto rs = gADOConnection.query(QStringLiteral("SELECT ItemRefNo, ItemName FROM ITEM WHERE ItemCode = ?"),
                                                 {itemCode});
            if (rs.RecordCount()) {
                lblItemrefNo->setText(rs.getString("ItemRefNo"));
                lblItemName->setText(rs.getString("ItemName"));
            }
        }
        mlvwCallerList = &list;
        Form_Activate();
        quillora::ui::ShowModal(*this);
        return mbooOK;
    }, false);
}

// Runs when the dialog opens and again whenever the godown of the serials changes, so that the stock
// list follows the godown; keys and messages leave the operator's marks alone.
void frmSerialno::Form_Activate() {
    quillora::guarded(windowTitle(), QStringLiteral("Form_Activate"), [&] {
        if (screen() == serials::SalesScreen || !mbooAligned) {
            Grid_Align(*grdSlNo);
            mbooAligned = true;
        }
        const bool reloads = screen() == serials::SalesScreen || screen() == serials::PurchaseScreen ||
                             screen() == serials::PurchaseReturnScreen || screen() == serials::ChallanScreen;
        QWidget* focus = txtSerialNo;
        if (!(reloads && Fill_Source())) {
            switch (screen()) {
            case serials::SalesScreen:
            case serials::ChallanScreen:
                FillStock();
                if (gGodownYN && gDefaultGodownCode == 0 && mlngSelGodownCode == 0)
                    focus = txtGodownID;
                break;
            case serials::PurchaseScreen:
                Restore_Items();
                if (gGodownYN && gDefaultGodownCode == 0 && mlngSelGodownCode == 0)
                    focus = txtGodownID;
                break;
            case serials::PurchaseReturnScreen: FillStock(); break;
            default: break;
            }
        }
        focus->setEnabled(true);
        focus->setFocus();
    });
}

bool frmSerialno::belongsToLine(const quillora::ui::ListItem& row) const {
    using namespace serials;
    return row.SubItems(DocumentNo).trimmed() == lblNoCommon->text().trimmed() &&
           leadingNumber(row.SubItems(ItemCode)) == mlngItemCode &&
           leadingNumber(row.SubItems(LineRate)) == leadingNumber(lblRate->text()) &&
           row.Tag().trimmed() == mstrLineTag;
}

bool frmSerialno::Fill_Source() {
    return quillora::guarded(kSerialnoForm, QStringLiteral("Fill_Source"), [&] {
        using namespace serials;
        QList<const quillora::ui::ListItem*> rows;
        for (int r = 1; r <= mlvwCallerList->count(); ++r)
            if (belongsToLine(*mlvwCallerList->ListItems(r)))
                rows << mlvwCallerList->ListItems(r);
        if (rows.isEmpty())
            return false;
        Grid_Align(*grdSlNo);
        for (const auto* it : rows) {
            const int r = appendSerialRow(*grdSlNo);
            const std::pair<int, QString> cells[] = {
                {ColItemCode, QString::number(mlngItemCode)},
                {ColItemId, lblItemrefNo->text().trimmed()},
                {ColItemName, lblItemName->text().trimmed()},
                {ColSerial, it->SubItems(SerialNumber).trimmed()},
                {ColPurchaseNo, it->SubItems(PurchaseNo).trimmed()},
                {ColPurchaseYear, it->SubItems(PurchaseYear)},
                {ColPurchaseRate, it->SubItems(PurchaseRate)},
                {ColGodownCode, it->SubItems(GodownCode)}};
            for (const auto& [c, text] : cells)
                grdSlNo->setTextMatrix(r, c, text);
            markSerialRow(r, true);
        }
        return true;
    }, false);
}

void frmSerialno::FillStock() {
    quillora::guarded(kSerialnoForm, QStringLiteral("FillStock"), [&] {
        Grid_Align(*grdSlNo);
        QString sql = QStringLiteral("SELECT ItemCode, ItemRefNo, ItemName, SerialNumber, PurchaseNo, FinYearCode,"
                                     " PurchaseDate, PurchaseRate, GodownCode FROM VW_ItemStockSerialNo"
                                     " WHERE ItemCode = ? AND Stock > 0 AND BranchCode = ?");
        quillora::db::Params params{mlngItemCode, gBranchCode};
        const auto andWhere = [&](const char* condition, const quillora::db::Params& values) {
            sql += QStringLiteral(" AND ") + QLatin1String(condition);
            params << values;
        };
        if (screen() == serials::PurchaseReturnScreen)
            andWhere("PurchaseNo = ? AND FinYearCode = ?", {mstrReturnPurchaseNo, mintReturnPurchaseYear});
        if (screen() == serials::SalesScreen && !mstrDCNo.isEmpty())
            andWhere("SerialNumber IN (SELECT SerialNumber FROM DCITEMSDETAILS WHERE DCNo = ? AND ItemCode = ?"
                     " AND FinYearCode = ? AND BranchCode = ?)",
                     {mstrDCNo, mlngItemCode, mintDCFinYear, gBranchCode});
        if (gGodownYN) {
            if (gDefaultGodownCode > 0) {
                andWhere("GodownCode = ?", {gDefaultGodownCode});
                mlngSelGodownCode = gDefaultGodownCode;
                if (godownPair().show(gDefaultGodownCode))
                    setGodownGroupEnabled(false);
            } else if (mlngSelGodownCode == 0) {
                sql += QStringLiteral(" AND GodownCode IS NULL");
            } else {
                andWhere("GodownCode = ?", {mlngSelGodownCode});
                setGodownGroupEnabled(true);
            }
        }
        sql += QStringLiteral(" ORDER BY SerialNumber");
        for (auto rs = gADOConnection.query(sql, params); !rs.eof(); rs.moveNext()) {
            const int r = appendSerialRow(*grdSlNo);
            for (int c = ColItemCode; c <= ColGodownCode; ++c)
                grdSlNo->setTextMatrix(r, c, rs.isNull(c) ? QString() : rs.getString(c));
        }
    });
}

void frmSerialno::Restore_Items() {
    quillora::guarded(kSerialnoForm, QStringLiteral("Restore_Items"), [&] {
        switch (screen()) {
        case serials::PurchaseScreen:
            lblPurchaseNo->setText(lblNoCommon->text());
            lblPurchaseFinYearCode->setText(QString::number(gFinYearCode));
            lblPurchaseDate->clear();
            lblPurchaseRate->setText(lblRate->text());
            return;
        case serials::SalesScreen:
        case serials::SalesReturnScreen:
        case serials::PurchaseReturnScreen:
        case serials::ChallanScreen: break;
        default: return;
        }
        QString sql = QStringLiteral("SELECT PurchaseNo, FinYearCode, PurchaseRate FROM VW_ItemStockSerialNo"
                                     " WHERE ItemCode = ? AND SerialNumber = ? AND BranchCode = ?");
        quillora::db::Params params{mlngItemCode, txtSerialNo->text().trimmed(), gBranchCode};
        if (screen() == serials::PurchaseReturnScreen) {
            sql += QStringLiteral(" AND PurchaseNo = ? AND FinYearCode = ?");
            params << mstrReturnPurchaseNo << mintReturnPurchaseYear;
        }
        // The lot that holds the piece now comes first.
        const auto rs = gADOConnection.query(sql + QStringLiteral(" ORDER BY Stock DESC, FinYearCode DESC"), params);
        if (!rs.RecordCount())
            return;
        lblPurchaseNo->setText(rs.getString("PurchaseNo").trimmed());
        lblPurchaseFinYearCode->setText(QString::number(rs.getInt("FinYearCode")));
        lblPurchaseRate->setText(QString::number(rs.getDouble("PurchaseRate")));
        lblPurchaseDate->clear();
    });
}

void frmSerialno::Grid_Align(FlexGrid& grid) {
    quillora::guarded(kSerialnoForm, QStringLiteral("Grid_Align"), [&] {
        static const char* const headers[] = {"ItemCode",      "Item Id",       "Item Name",   "Serial Number",
                                              "Purchase No",   "Purchase FinYearCode", "Purchase Date",
                                              "Purchase Rate", "Godown Code",   "Selected"};
        grid.setRows(1);
        grid.setCols(10);
        for (int c = 0; c < 10; ++c) {
            grid.setTextMatrix(0, c, QLatin1String(headers[c]));
            grid.setColWidth(c, c == ColSerial ? 2000 : 0);
        }
    });
}

void frmSerialno::Grid_Align_Multiple() {
    quillora::guarded(kSerialnoForm, QStringLiteral("Grid_Align_Multiple"), [&] {
        Grid_Align(*grdMultipleGodown);
        grdMultipleGodown->setCols(11);
        grdMultipleGodown->setTextMatrix(0, ColSerial, QStringLiteral("Selected Item"));
        grdMultipleGodown->setTextMatrix(0, ColGodownName, QStringLiteral("Godown"));
        grdMultipleGodown->setColWidth(ColGodownName, 2500);
    });
}

// ---- Picking rows ----

void frmSerialno::grdSlNo_Click() {
    quillora::guarded(kSerialnoForm, QStringLiteral("grdSlNo_Click"), [&] {
        const int r = grdSlNo->Row();
        if (grdSlNo->Rows() <= 1 || r < 1)
            return;
        mbooLoadingRow = true;
        txtSerialNo->setText(grdSlNo->TextMatrix(r, ColSerial).trimmed());
        mbooLoadingRow = false;
        lblItemCode->setText(grdSlNo->TextMatrix(r, ColItemCode));
        lblPurchaseNo->setText(grdSlNo->TextMatrix(r, ColPurchaseNo).trimmed());
        lblPurchaseFinYearCode->setText(serialPlainNumber(grdSlNo->TextMatrix(r, ColPurchaseYear)));
        lblPurchaseDate->clear();
        lblPurchaseRate->setText(serialPlainNumber(grdSlNo->TextMatrix(r, ColPurchaseRate)));
        if (screen() == serials::ChallanScreen) {
            if (gGodownYN)
                godownPair().show(mlngSelGodownCode);
        } else {
            txtGodownID->clear();
            txtGodownName->clear();
            mlngSelGodownCode = 0;
            if (gGodownYN) {
                mlngSelGodownCode = int(leadingNumber(grdSlNo->TextMatrix(r, ColGodownCode)));
                godownPair().show(mlngSelGodownCode);
            }
        }
        mbooEditRow = true;
        txtSerialNo->setEnabled(false);
        if (screen() == serials::SalesScreen)
            cmdItemAdd->setText(QStringLiteral("&Edit"));
        cmdItemremove->setEnabled(true);
    });
}

void frmSerialno::grdSlNo_DblClick() {
    quillora::guarded(kSerialnoForm, QStringLiteral("grdSlNo_DblClick"), [&] {
        const int r = grdSlNo->Row();
        if (grdSlNo->Rows() <= 1 || r < 1)
            return;
        const double mark = leadingNumber(grdSlNo->TextMatrix(r, ColSelected));
        if (mark == 1 || mark == 0)
            markSerialRow(r, mark == 0);
    });
}

void frmSerialno::markSerialRow(int r, bool selected) {
    grdSlNo->setTextMatrix(r, ColSelected, selected ? QStringLiteral("1") : QStringLiteral("0"));
    paintSerialRow(*grdSlNo, r, selected ? kSerialSelected : kSerialUnselected);
}

// ---- Several godowns ----

void frmSerialno::cmdMultipGodownItemsAdd_Click() {
    quillora::guarded(kSerialnoForm, QStringLiteral("cmdMultipGodownItemsAdd_Click"), [&] {
        if (gGodownYN && gDefaultGodownCode == 0 && mlngSelGodownCode == 0) {
            quillora::Tell(QStringLiteral(" Godown Name Is Required"), Icon::Information, windowTitle());
            setGodownGroupEnabled(true);
            txtGodownID->setFocus();
            return;
        }
        if (screen() != serials::SalesScreen && screen() != serials::ChallanScreen)
            return;
        for (int r = grdMultipleGodown->Rows() - 1; r >= 1; --r)
            if (mlngSelGodownCode == 0 ||
                leadingNumber(grdMultipleGodown->TextMatrix(r, ColGodownCode)) == mlngSelGodownCode)
                grdMultipleGodown->RemoveItem(r);
        for (int r = 1; r < grdSlNo->Rows(); ++r) {
            if (!isSerialMarked(*grdSlNo, r))
                continue;
            grdSlNo->setTextMatrix(r, ColGodownCode, QString::number(mlngSelGodownCode));
            const int m = appendSerialRow(*grdMultipleGodown);
            for (int c = ColItemCode; c <= ColSelected; ++c)
                grdMultipleGodown->setTextMatrix(m, c, grdSlNo->TextMatrix(r, c));
            if (GetData(QStringLiteral("GODOWNMASTER"), QStringLiteral("GodownCode"), mlngSelGodownCode))
                grdMultipleGodown->setTextMatrix(m, ColGodownName, gstrSearchID);
        }
        cmdGodownClear_Click();
    });
}

void frmSerialno::cmdMultipleGodownRemove_Click() {
    quillora::guarded(kSerialnoForm, QStringLiteral("cmdMultipleGodownRemove_Click"), [&] {
        if (grdMultipleGodown->Rows() > 1 && grdMultipleGodown->Row() >= 1)
            grdMultipleGodown->RemoveItem(grdMultipleGodown->Row());
    });
}

// ---- Closing ----

void frmSerialno::cmdOK_Click() {
    quillora::guarded(kSerialnoForm, QStringLiteral("cmdOK_Click"), [&] {
        using namespace serials;
        FlexGrid& grid = lineGrid();
        int marked = 0;
        for (int r = 1; r < grid.Rows(); ++r)
            marked += isSerialMarked(grid, r) ? 1 : 0;
        if (leadingNumber(lblQuantity->text()) != marked) {
            quillora::Tell(QStringLiteral(" Quantity not matched  "), Icon::Critical, windowTitle());
            return;
        }
        mbooOK = true;
        auto& list = *mlvwCallerList;
        for (int r = list.count(); r >= 1; --r)
            if (belongsToLine(*list.ListItems(r)))
                list.removeListItem(r);
        for (int r = 1; r < grid.Rows(); ++r) {
            if (!isSerialMarked(grid, r))
                continue;
            auto* it = list.addListItem(QString::number(list.count() + 1));
            it->setSubItems(DocumentNo, lblNoCommon->text().trimmed());
            it->setSubItems(ItemCode, serialPlainNumber(grid.TextMatrix(r, ColItemCode)));
            it->setSubItems(SerialNumber, grid.TextMatrix(r, ColSerial).trimmed());
            it->setSubItems(GodownCode, serialPlainNumber(grid.TextMatrix(r, ColGodownCode)));
            it->setSubItems(LineRate, serialPlainNumber(lblRate->text()));
            it->setSubItems(PurchaseNo, grid.TextMatrix(r, ColPurchaseNo).trimmed());
            it->setSubItems(PurchaseRate, serialPlainNumber(grid.TextMatrix(r, ColPurchaseRate)));
            it->setSubItems(PurchaseYear, serialPlainNumber(grid.TextMatrix(r, ColPurchaseYear)));
            it->setTag(mstrLineTag);
        }
        accept();
    });
}

void frmSerialno::cmdCancel_Click() {
    quillora::guarded(kSerialnoForm, QStringLiteral("cmdCancel_Click"), [&] {
        mbooOK = false;
        reject();
    });
}
