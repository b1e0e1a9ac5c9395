#include "accounts/frmSupplierStock.h"

#include "core/Formatting.h"
#include "core/Handler.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QString kSupplierStockForm = QStringLiteral("frmSupplierStock");
}

frmSupplierStock::frmSupplierStock(QWidget* parent) : QDialog(parent) {
    setObjectName(kSupplierStockForm);
    setWindowTitle(QStringLiteral("Supplier Stock"));
    lvwSupplier = new quillora::ui::ListView(this);
    lvwSupplier->setObjectName("lvwSupplier");
    lvwSupplier->setCheckboxes(true);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName("cmdOk");
    cmdClose = new QPushButton(QStringLiteral("Close"), this);
    cmdClose->setObjectName("cmdClose");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdClose);
    auto* page = new QVBoxLayout(this);
    page->addWidget(lvwSupplier, 1);
    page->addLayout(buttons);
    resize(1000, 400);
    connect(lvwSupplier, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (column == 0 && !m_checking)
            lvwSupplier_ItemCheck(dynamic_cast<quillora::ui::ListItem*>(item));
    });
    connect(cmdOk, &QPushButton::clicked, this, &frmSupplierStock::cmdOk_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmSupplierStock::cmdClose_Click);
}

void frmSupplierStock::lvwSupplier_ItemCheck(quillora::ui::ListItem* clicked) {
    if (!clicked)
        return;
    m_checking = true;
    quillora::guarded(kSupplierStockForm, QStringLiteral("lvwSupplier_ItemCheck"), [&] {
        const QString supplier = clicked->SubItems(1);
        const bool otherThanBills = lblExiseSupplier > 0 && int(quillora::leadingNumber(supplier)) != lblExiseSupplier;
        for (int r = 1; r <= lvwSupplier->count(); ++r) {
            quillora::ui::ListItem* item = lvwSupplier->ListItems(r);
            if (item->SubItems(1) != supplier || otherThanBills)
                item->setChecked(false);
        }
        clicked->setChecked(quillora::leadingNumber(clicked->SubItems(5)) > 0 && !otherThanBills);
    });
    m_checking = false;
}

void frmSupplierStock::cmdOk_Click() { hide(); }

void frmSupplierStock::cmdClose_Click() {
    lvwSupplier->Clear();
    reject();
}
