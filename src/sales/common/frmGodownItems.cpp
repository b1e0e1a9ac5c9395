#include "sales/common/frmGodownItems.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/Prompts.h"
#include "sales/common/GodownPair.h"
#include "sales/common/KeyHooks.h"
#include "sales/common/LineState.h"
#include "sales/common/modGodown.h"
#include "sales/common/modSales.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <cmath>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;
using quillora::ui::Buttons;
using quillora::ui::Icon;

namespace {

const QString kGodownItemsForm = QStringLiteral("frmGodownItems");
constexpr double kTolerance = 1e-6;

template <class W>
W* named(QWidget* parent, const char* name, const QString& text = {}) {
    auto* w = new W(text, parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

} // namespace

frmGodownItems::frmGodownItems(QWidget* parent) : QDialog(parent) {
    setObjectName(kGodownItemsForm);
    setWindowTitle(QStringLiteral("Godown Items"));
    txtItemId = named<QLineEdit>(this, "txtItemId");
    txtItemName = named<QLineEdit>(this, "txtItemName");
    txtQuantity = named<QLineEdit>(this, "txtQuantity", QStringLiteral("0"));
    for (auto* box : {txtItemId, txtItemName, txtQuantity})
        box->setEnabled(false);
    lblMode = named<QLabel>(this, "lblMode");
    lblPrice = named<QLabel>(this, "lblPrice");
    lblBatchNo = named<QLabel>(this, "lblBatchNo");
    lblBatchNo->hide();
    lblSalesType = named<QLabel>(this, "lblSalesType");
    lblRateMode = named<QLabel>(this, "lblRateMode");
    lblExiseDuty = named<QLabel>(this, "lblExiseDuty", QStringLiteral("Exise Duty"));
    lblSuppCode = named<QLabel>(this, "lblSuppCode", QStringLiteral("0"));
    lblFormname = named<QLabel>(this, "lblFormname");
    lblTotQuantity = named<QLabel>(this, "lblTotQuantity", QStringLiteral("0"));
    lblStock = named<QLabel>(this, "lblStock", QStringLiteral("Stock"));
    chkClickMode = named<QCheckBox>(this, "chkClickMode");
    chkMasterPrice = named<QCheckBox>(this, "chkMasterPrice");
    // Carriers of the opener's context, not for the operator.
    for (QWidget* hidden : std::initializer_list<QWidget*>{lblMode, lblPrice, lblSalesType, lblRateMode, lblExiseDuty,
                                                           lblSuppCode, lblFormname, chkClickMode, chkMasterPrice})
        hidden->hide();
    grdItem = new quillora::ui::FlexGrid(this);
    grdItem->setObjectName(QStringLiteral("grdItem"));
    modGodown::Grid_Align_GodownItems(*grdItem);
    txtGodownId = named<QLineEdit>(this, "txtGodownId");
    txtGodownName = named<QLineEdit>(this, "txtGodownName");
    cmdGodownSearch = named<QPushButton>(this, "cmdGodownSearch", QStringLiteral("..."));
    cmdGodownClear = named<QPushButton>(this, "cmdGodownClear", QStringLiteral("X"));
    for (auto* b : {cmdGodownSearch, cmdGodownClear}) {
        b->setFixedWidth(28);
        b->setFocusPolicy(Qt::NoFocus);
    }
    txtItemQuantity = named<QLineEdit>(this, "txtItemQuantity", QStringLiteral("0"));
    cmdAdd = named<QPushButton>(this, "cmdAdd", QStringLiteral("&Add"));
    cmdRemove = named<QPushButton>(this, "cmdRemove", QStringLiteral("&Remove"));
    cmdRemove->setEnabled(false);
    cmdOk = named<QPushButton>(this, "cmdOk", QStringLiteral("&Ok"));
    cmdCancel = named<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Item"), this), 0, 0);
    layout->addWidget(txtItemId, 0, 1);
    layout->addWidget(txtItemName, 0, 2, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Quantity"), this), 1, 0);
    layout->addWidget(txtQuantity, 1, 1);
    layout->addWidget(lblBatchNo, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Godown"), this), 2, 0);
    layout->addWidget(txtGodownId, 2, 1);
    auto* name = new QHBoxLayout;
    name->addWidget(txtGodownName);
    name->addWidget(cmdGodownSearch);
    name->addWidget(cmdGodownClear);
    layout->addLayout(name, 2, 2);
    layout->addWidget(lblStock, 2, 3);
    layout->addWidget(new QLabel(QStringLiteral("Quantity"), this), 3, 0);
    layout->addWidget(txtItemQuantity, 3, 1);
    layout->addWidget(cmdAdd, 3, 2, Qt::AlignLeft);
    layout->addWidget(cmdRemove, 3, 3);
    layout->addWidget(grdItem, 4, 0, 1, 5);
    layout->addWidget(new QLabel(QStringLiteral("Total Quantity"), this), 5, 2, Qt::AlignRight);
    layout->addWidget(lblTotQuantity, 5, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons, 6, 0, 1, 5);
    resize(660, 440);
    quillora::tabOrder({txtGodownId, txtGodownName, txtItemQuantity, cmdAdd, cmdRemove, grdItem, cmdOk, cmdCancel});

    quillora::ui::EnterAsTab::install(this);
    connect(cmdGodownSearch, &QPushButton::clicked, this, &frmGodownItems::txtGodownId_KeyDown);
    connect(cmdGodownClear, &QPushButton::clicked, this, &frmGodownItems::cmdGodownClear_Click);
    connect(cmdAdd, &QPushButton::clicked, this, &frmGodownItems::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmGodownItems::cmdRemove_Click);
    connect(grdItem, &QTableWidget::cellClicked, this, &frmGodownItems::grdItem_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmGodownItems::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGodownItems::cmdCancel_Click);
    quillora::onKey(txtGodownId, Qt::Key_F2, [this] { txtGodownId_KeyDown(); });
    quillora::onKey(txtGodownId, Qt::Key_Return, [this] {
        if (txtGodownId->text().trimmed().isEmpty() && leadingNumber(txtItemQuantity->text()) <= 0) {
            cmdOk->setFocus();
            return;
        }
        txtGodownId_LostFocus();
        txtItemQuantity->setText(QString::number(Get_BalanceQty()));
        txtItemQuantity->setFocus();
        txtItemQuantity->selectAll();
    });
    for (QLineEdit* b : {txtGodownId, txtGodownName})
        quillora::typeToSearch(b, [this] { txtGodownId_KeyDown(); });
    quillora::onLeave(txtGodownId, [this] { txtGodownId_LostFocus(); });
    quillora::onLeave(txtItemQuantity, [this] { txtItemQuantity_LostFocus(); });
    quillora::onKey(txtItemQuantity, Qt::Key_Return, [this] { cmdAdd_Click(); });
}

int frmGodownItems::kind() const { return int(leadingNumber(lblMode->text())); }

double frmGodownItems::counted(const QString& text) const { return Counted_Quantity(text); }

QString frmGodownItems::shown(double stored) const { return modSales::Shown_Quantity(std::max(0.0, stored)); }

void frmGodownItems::lookUpItem() {
    if (GetData(QStringLiteral("ITEM"), QStringLiteral("ItemRefNo"), 0, txtItemId->text().trimmed()))
        mlngItemCode = glngSearchCode;
    Is_SubQty(mlngItemCode);
}

// ---- The godown ----

void frmGodownItems::txtGodownId_KeyDown() {
    quillora::guarded(kGodownItemsForm, QStringLiteral("txtGodownId_KeyDown"), [&] {
        QString where = quillora::branchGodowns();
        if (invoiceGodownCode > 0)
            where += QStringLiteral(" AND GodownCode = %1").arg(invoiceGodownCode);
        // The invoice's last stock pick: a list of godown codes, used only when every part is a code.
        QStringList codes;
        for (const QString& part : invoiceGodownCodes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            codes << QString::number(part.trimmed().toInt(&ok));
            if (!ok) {
                codes.clear();
                break;
            }
        }
        if (!codes.isEmpty())
            where += QStringLiteral(" AND GodownCode IN (%1)").arg(codes.join(QLatin1Char(',')));
        godownPair().lookUp(where);
        if (mlngSelGodownCode > 0)
            Show_GodownStock();
        txtItemQuantity->setText(QString::number(Get_BalanceQty()));
        txtItemQuantity->setFocus();
        txtItemQuantity->selectAll();
    });
}

// A typed godown ID of the branch is taken; one that names none puts the chosen godown back.
void frmGodownItems::txtGodownId_LostFocus() {
    quillora::guarded(kGodownItemsForm, QStringLiteral("txtGodownId_LostFocus"), [&] {
        if (mbooEditLine || txtGodownId->text().trimmed().isEmpty())
            return;
        if (GetData(QStringLiteral("GODOWNMASTER"), QStringLiteral("GodownID"), 0, txtGodownId->text().trimmed(),
                    QStringLiteral(" AND ") + quillora::branchGodowns()))
            mlngSelGodownCode = glngSearchCode;
        if (mlngSelGodownCode > 0)
            Show_GodownStock();
    });
}

void frmGodownItems::cmdGodownClear_Click() { godownPair().clear(); }

quillora::GodownPair frmGodownItems::godownPair() { return {txtGodownId, txtGodownName, &mlngSelGodownCode}; }

void frmGodownItems::Show_GodownStock() {
    if (!godownPair().show(mlngSelGodownCode))
        return;
    lookUpItem();
    lblStock->setText(shown(stockFigure()));
}

// The stock of the chosen godown for this line: what the stock function of the document kind gives,
// less what the open document's other lines already take from the godown.
double frmGodownItems::stockFigure() {
    const int g = mlngSelGodownCode, i = mlngItemCode;
    const QString batch = lblBatchNo->text().trimmed();
    double stock = 0;
    switch (kind()) {
    case 1: return modGodown::Get_Stock_Purchase(g, i);
    case 3:
        if (invoiceTag == QLatin1String("1"))
            stock = chkClickMode->isChecked()
                        ? modGodown::Get_GoDownStock(g, i, batch, true, invoiceNo, leadingNumber(lblPrice->text()), 0)
                        : modGodown::Get_GoDownStock(g, i, batch, false, invoiceNo, 0, 0);
        else if (chkMasterPrice->isChecked())
            stock = modGodown::Get_GoDownStock(g, i, batch, false, QString(), 0,
                                               lblExiseDuty->text() == QLatin1String("EXISE")
                                                   ? int(leadingNumber(lblSuppCode->text()))
                                                   : 0);
        else if (leadingNumber(lblRateMode->text()) == 0)
            stock = modGodown::Get_GoDownStock(g, i, batch, false, invoiceNo, 0, 0);
        else
            stock = modGodown::Get_GodownStockPricewise(g, i, batch, false, QString(), lblPrice->text().trimmed(),
                                                        short(std::lround(leadingNumber(lblRateMode->text()))),
                                                        QString());
        break;
    default: stock = modGodown::Get_GoDownStock(g, i, batch, false, QString(), 0, 0);
    }
    Is_SubQty(i);
    return stock - takenByOtherLines.value(g);
}

void frmGodownItems::Set_Stock() {
    quillora::guarded(kGodownItemsForm, QStringLiteral("Set_Stock"), [&] {
        const int k = kind();
        if ((k != 3 && k != 4 && k != 5) || mbooEditLine)
            return;
        lblStock->setText(QString::number(stockFigure()));
    });
}

// ---- Rows ----

void frmGodownItems::grdItem_Click() {
    quillora::guarded(kGodownItemsForm, QStringLiteral("grdItem_Click"), [&] {
        const int r = grdItem->Row();
        if (grdItem->Rows() <= 1 || r < 1)
            return;
        mbooEditLine = true;
        lookUpItem();
        mlngSelGodownCode = int(leadingNumber(grdItem->TextMatrix(r, 1)));
        txtGodownId->setText(grdItem->TextMatrix(r, 2).trimmed());
        txtGodownName->setText(grdItem->TextMatrix(r, 3).trimmed());
        txtItemQuantity->setText(QString::number(leadingNumber(grdItem->TextMatrix(r, 5))));
        // A sales return's row may take back its own quantity; any other row what its godown holds.
        lblStock->setText(kind() == 4 ? formatNumber(leadingNumber(grdItem->TextMatrix(r, 5)), gstrQtyFormat)
                                      : shown(stockFigure()));
        for (QWidget* w : std::initializer_list<QWidget*>{txtGodownId, txtGodownName, cmdGodownSearch, cmdGodownClear})
            w->setEnabled(false);
        cmdAdd->setText(QStringLiteral("&Edit"));
        cmdRemove->setEnabled(true);
        txtItemQuantity->setFocus();
        txtItemQuantity->selectAll();
    });
}

void frmGodownItems::cmdRemove_Click() {
    quillora::guarded(kGodownItemsForm, QStringLiteral("cmdRemove_Click"), [&] {
        if (grdItem->Rows() <= 1)
            return;
        if (grdItem->Rows() == 2)
            grdItem->setRows(1);
        else if (grdItem->Row() >= 1)
            grdItem->RemoveItem(grdItem->Row());
        Clear_Item();
        Cal_Quantity();
    });
}

void frmGodownItems::Clear_Item() {
    mbooEditLine = false;
    mlngSelGodownCode = 0;
    txtGodownId->clear();
    txtGodownName->clear();
    txtItemQuantity->setText(QStringLiteral("0"));
    lblStock->setText(QStringLiteral("0"));
    cmdAdd->setText(QStringLiteral("&Add"));
    cmdRemove->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{txtGodownId, txtGodownName, cmdGodownSearch, cmdGodownClear})
        w->setEnabled(true);
    txtGodownId->setFocus();
}

void frmGodownItems::cmdOk_Click() {
    quillora::guarded(kGodownItemsForm, QStringLiteral("cmdOk_Click"), [&] {
        if (Check_Quantity(false))
            accept();
    });
}

void frmGodownItems::cmdCancel_Click() { reject(); }

// ---- Quantities ----

double frmGodownItems::Get_BalanceQty() {
    return quillora::guarded(kGodownItemsForm, QStringLiteral("Get_BalanceQty"), [&] {
        lookUpItem();
        double rows = 0;
        for (int r = 1; r < grdItem->Rows(); ++r)
            rows += counted(grdItem->TextMatrix(r, 5));
        const double balance = counted(txtQuantity->text()) - rows;
        return gbooSubQty ? leadingNumber(shown(balance)) : balance;
    }, 0.0);
}

void frmGodownItems::Cal_Quantity() {
    quillora::guarded(kGodownItemsForm, QStringLiteral("Cal_Quantity"), [&] {
        double total = 0;
        for (int r = 1; r < grdItem->Rows(); ++r)
            total += counted(grdItem->TextMatrix(r, 5));
        lblTotQuantity->setText(shown(total));
    });
}

bool frmGodownItems::Check_Quantity(bool useCurrentRow) {
    return quillora::guarded(kGodownItemsForm, QStringLiteral("Check_Quantity"), [&] {
        double rows = 0;
        for (int r = 1; r < grdItem->Rows(); ++r)
            rows += counted(useCurrentRow && r == grdItem->Row() ? txtItemQuantity->text() : grdItem->TextMatrix(r, 5));
        if (std::abs(counted(txtQuantity->text()) - rows) > kTolerance) {
            quillora::ui::MsgBox(QStringLiteral("Quantity Not matched "), Buttons::OK, Icon::Critical, windowTitle());
            return false;
        }
        return true;
    }, false);
}

void frmGodownItems::cmdAdd_Click() {
    quillora::guarded(kGodownItemsForm, QStringLiteral("cmdAdd_Click"), [&] {
        const QString title = windowTitle();
        // Stock and quantity compared in sub units: 1.10 of a box of 12 is 22 pieces, 1.9 is 21.
        if (property("Tag").toString() != QLatin1String("1") &&
            counted(lblStock->text()) + kTolerance < counted(txtItemQuantity->text())) {
            quillora::ui::MsgBox(QStringLiteral(" * Available Stock Is Only  ") + lblStock->text().trimmed(),
                                 Buttons::OK, Icon::Information, title);
            txtItemQuantity->setFocus();
            return;
        }
        if (txtGodownId->text().trimmed().isEmpty() || mlngSelGodownCode <= 0) {
            quillora::ui::MsgBox(QStringLiteral(" * Godown Should Not Be Empty "), Buttons::OK, Icon::Critical, title);
            txtGodownId->setFocus();
            return;
        }
        if (leadingNumber(txtItemQuantity->text()) <= 0) {
            quillora::ui::MsgBox(QStringLiteral(" * Quantity should Not Zero "), Buttons::OK, Icon::Critical, title);
            txtItemQuantity->setFocus();
            txtItemQuantity->selectAll();
            return;
        }
        for (int r = 1; r < grdItem->Rows(); ++r) {
            if (mbooEditLine && r == grdItem->Row())
                continue;
            if (leadingNumber(grdItem->TextMatrix(r, 1)) == mlngSelGodownCode) {
                quillora::ui::MsgBox(QStringLiteral("Godown already exist "), Buttons::OK, Icon::Critical, title);
                if (!mbooEditLine)
                    txtGodownId->setFocus();
                return;
            }
        }
        int r = grdItem->Row();
        if (!mbooEditLine) {
            r = grdItem->Rows();
            grdItem->setRows(r + 1);
            grdItem->setRow(r);
        }
        grdItem->setTextMatrix(r, 0, QString::number(r));
        grdItem->setTextMatrix(r, 1, QString::number(mlngSelGodownCode));
        grdItem->setTextMatrix(r, 2, txtGodownId->text().trimmed());
        grdItem->setTextMatrix(r, 3, txtGodownName->text().trimmed());
        grdItem->setTextMatrix(r, 4, QString::number(leadingNumber(lblStock->text())));
        QString quantity = txtItemQuantity->text().trimmed();
        if (gbooSubQty)
            quantity = QString::number(modSales::CONVERT_TO_UOM(quantity, gintSubQuantity));
        grdItem->setTextMatrix(r, 5, formatNumber(leadingNumber(quantity), gstrQtyFormat));
        Clear_Item();
        Cal_Quantity();
        txtItemQuantity->setText(QString::number(Get_BalanceQty()));
    });
}

void frmGodownItems::txtItemQuantity_LostFocus() {
    quillora::guarded(kGodownItemsForm, QStringLiteral("txtItemQuantity_LostFocus"), [&] {
        if (txtGodownId->text().trimmed().isEmpty())
            return;
        lookUpItem();
        QString text = txtItemQuantity->text().trimmed();
        if (gbooSubQty)
            modSales::CONVERT_TO_UOM(text, gintSubQuantity);
        txtItemQuantity->setText(formatNumber(leadingNumber(text), gstrQtyFormat));
    });
}
