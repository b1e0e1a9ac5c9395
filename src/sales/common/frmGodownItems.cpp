#include "sales/common/frmGodownItems.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "platform/ui/Prompts.h"
#include "sales/common/modGodown.h"
#include "sales/common/modSales.h"

#include <QGridLayout>
#include <QHBoxLayout>

using namespace Public_Dec;
using quillora::formatNumber;
using quillora::leadingNumber;

namespace {

const QString form = QStringLiteral("frmGodownItems");

template <class W>
W* named(QWidget* parent, const char* name, const QString& text = {}) {
    auto* w = new W(text, parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// A quantity of the line, in sub units for an item with a sub unit.
double counted(const QString& text) {
    const double v = leadingNumber(text);
    return gbooSubQty ? modSales::CONVERT_TO_SUBUOM(v, gintSubQuantity) : v;
}

} // namespace

frmGodownItems::frmGodownItems(QWidget* parent) : QDialog(parent) {
    setObjectName(form);
    setWindowTitle(QStringLiteral("Godown Items"));
    txtItemId = named<QLineEdit>(this, "txtItemId");
    txtItemName = named<QLineEdit>(this, "txtItemName");
    txtQuantity = named<QLineEdit>(this, "txtQuantity", QStringLiteral("0"));
    for (auto* box : {txtItemId, txtItemName})
        box->setReadOnly(true);
    lblMode = named<QLabel>(this, "lblMode");
    lblPrice = named<QLabel>(this, "lblPrice");
    lblBatchNo = named<QLabel>(this, "lblBatchNo");
    lblSalesType = named<QLabel>(this, "lblSalesType");
    lblRateMode = named<QLabel>(this, "lblRateMode");
    lblExiseDuty = named<QLabel>(this, "lblExiseDuty");
    lblSuppCode = named<QLabel>(this, "lblSuppCode", QStringLiteral("0"));
    lblFormname = named<QLabel>(this, "lblFormname");
    lblTotQuantity = named<QLabel>(this, "lblTotQuantity", QStringLiteral("0"));
    lblStock = named<QLabel>(this, "lblStock");
    chkClickMode = named<QCheckBox>(this, "chkClickMode");
    chkMasterPrice = named<QCheckBox>(this, "chkMasterPrice");
    // Carriers of the preparation, not for the operator.
    for (QWidget* hidden : std::initializer_list<QWidget*>{lblMode, lblPrice, lblSalesType, lblRateMode, lblSuppCode,
                                                           lblFormname, chkClickMode, chkMasterPrice})
        hidden->hide();
    grdItem = new quillora::ui::FlexGrid(this);
    grdItem->setObjectName(QStringLiteral("grdItem"));
    modGodown::Grid_Align_GodownItems(*grdItem);
    txtGodownID = named<QLineEdit>(this, "txtGodownID");
    txtGodownName = named<QLineEdit>(this, "txtGodownName");
    txtGodownName->setReadOnly(true);
    txtGodownQuantity = named<QLineEdit>(this, "txtGodownQuantity");
    cmdOk = named<QPushButton>(this, "cmdOk", QStringLiteral("&OK"));
    cmdCancel = named<QPushButton>(this, "cmdCancel", QStringLiteral("&Cancel"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Item"), this), 0, 0);
    layout->addWidget(txtItemId, 0, 1);
    layout->addWidget(txtItemName, 0, 2, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Quantity"), this), 1, 0);
    layout->addWidget(txtQuantity, 1, 1);
    layout->addWidget(lblBatchNo, 1, 2);
    layout->addWidget(lblExiseDuty, 1, 3);
    layout->addWidget(new QLabel(QStringLiteral("Godown"), this), 2, 0);
    layout->addWidget(txtGodownID, 2, 1);
    layout->addWidget(txtGodownName, 2, 2);
    layout->addWidget(txtGodownQuantity, 2, 3);
    layout->addWidget(grdItem, 3, 0, 1, 4);
    layout->addWidget(lblStock, 4, 0, 1, 2);
    layout->addWidget(lblTotQuantity, 4, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons, 5, 0, 1, 4);
    resize(640, 420);

    connect(txtGodownQuantity, &QLineEdit::returnPressed, this, &frmGodownItems::txtGodownQuantity_Enter);
    connect(txtGodownID, &QLineEdit::returnPressed, txtGodownQuantity, qOverload<>(&QWidget::setFocus));
    connect(grdItem, &QTableWidget::cellClicked, this, &frmGodownItems::grdItem_Click);
    connect(cmdOk, &QPushButton::clicked, this, &frmGodownItems::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmGodownItems::cmdCancel_Click);
}

void frmGodownItems::txtGodownQuantity_Enter() {
    quillora::guarded(form, QStringLiteral("txtGodownQuantity_Enter"), [&] {
        const auto rs = gADOConnection.query(
            QStringLiteral("SELECT GodownCode, GodownID, GodownName FROM GODOWNMASTER WHERE GodownID = ?"
                           " AND Branchcode = ?"),
            {txtGodownID->text().trimmed(), gBranchCode});
        if (!rs.RecordCount()) {
            quillora::ui::MsgBox(QStringLiteral("Godown not found"), quillora::ui::Buttons::OK,
                                 quillora::ui::Icon::Exclamation, windowTitle());
            return;
        }
        const int code = rs.getInt("GodownCode");
        int row = 0;
        for (int r = 1; r < grdItem->Rows() && !row; ++r)
            if (leadingNumber(grdItem->TextMatrix(r, 1)) == code)
                row = r;
        const QString quantity = txtGodownQuantity->text().trimmed();
        if (leadingNumber(quantity) <= 0) {
            if (row)
                grdItem->RemoveItem(row);
        } else {
            if (!row) {
                row = grdItem->Rows();
                grdItem->setRows(row + 1);
                grdItem->setTextMatrix(row, 0, QString::number(row));
                grdItem->setTextMatrix(row, 1, QString::number(code));
                grdItem->setTextMatrix(row, 2, rs.getString("GodownID"));
                grdItem->setTextMatrix(row, 3, rs.getString("GodownName"));
                grdItem->setTextMatrix(row, 4, QString::number(modGodown::Get_Stock_Purchase(code, itemCode)));
            }
            grdItem->setTextMatrix(row, 5, formatNumber(leadingNumber(quantity), gstrQtyFormat));
        }
        Show_Total();
        txtGodownID->clear();
        txtGodownName->clear();
        txtGodownQuantity->clear();
        txtGodownID->setFocus();
    });
}

void frmGodownItems::grdItem_Click() {
    const int r = grdItem->Row();
    if (r < 1)
        return;
    txtGodownID->setText(grdItem->TextMatrix(r, 2));
    txtGodownName->setText(grdItem->TextMatrix(r, 3));
    lblStock->setText(grdItem->TextMatrix(r, 4));
}

void frmGodownItems::Show_Total() {
    double total = 0;
    for (int r = 1; r < grdItem->Rows(); ++r)
        total += counted(grdItem->TextMatrix(r, 5));
    QString text = QStringLiteral("0.") + QString::number(total, 'f', 0);
    lblTotQuantity->setText(formatNumber(gbooSubQty ? modSales::CONVERT_TO_UOM(text, gintSubQuantity) : total,
                                         gstrQtyFormat));
}

void frmGodownItems::cmdOk_Click() {
    double total = 0;
    for (int r = 1; r < grdItem->Rows(); ++r)
        total += counted(grdItem->TextMatrix(r, 5));
    if (total != counted(txtQuantity->text())) {
        quillora::ui::MsgBox(QStringLiteral("Quantity Not matched "), quillora::ui::Buttons::OK,
                             quillora::ui::Icon::Exclamation, windowTitle());
        return;
    }
    accept();
}

void frmGodownItems::cmdCancel_Click() { reject(); }
