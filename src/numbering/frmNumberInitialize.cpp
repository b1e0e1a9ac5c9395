#include "numbering/frmNumberInitialize.h"
#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "core/Typing.h"
#include "numbering/NumberSeriesStore.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace Public_Dec;
using namespace quillora::numbering;
using quillora::Tell;
using quillora::ui::Icon;

namespace {

const QString kNumberInitializeTitle = QStringLiteral("Number Initialization");

enum Rule {
    Digits = 1,      // only what Check_Numeric lets through
    ResetOnLeave = 2, // left with a text that is not a number: "0"
    Kept = 4,        // Clear_Fields leaves it as it is
    NullEmpty = 8,   // a NULL counter shows as an empty box
};

struct Series {
    int place; // 0 left, 1 middle, 2 right column, 3 the hidden second series
    const char* label;
    const char* prefixBox;
    const char* prefixColumn;
    const char* counterBox;
    const char* counterColumn;
    int rules;
};

constexpr Series kSeries[] = {
    {0, "Quotation", "txtQuotationNumberPrefix", "QuotationNumberPrefix", "txtQuotationNumber", "QuotationNumber", NullEmpty},
    {0, "Sales Order", "txtOrderPrefix", "OrderEntryNoPrefix", "txtOrderEntryNo", "OrderEntryNo", Digits},
    {0, "Sales No", "txtSalesPrefix", "SalesPrefix", "txtSales", "Sales", Digits | ResetOnLeave},
    {0, "PO No", "txtPOPrefix", "PONumberPrefix", "txtPONumber", "PONumber", Digits},
    {0, "Purchase No", "txtPurchasePrefix", "PurchasePrefix", "txtPurchase", "Purchase", Digits | ResetOnLeave},
    {0, "Cash Receipt No", "txtReceiptPrefix", "AccReceiptPrefix", "txtAccReceipt", "AccReceipt", Digits | ResetOnLeave},
    {0, "Payment No", "txtPaymentPrefix", "AccPaymentPrefix", "txtAccPayment", "AccPayment", Digits | ResetOnLeave},
    {0, "Credit Note", "txtCreditPrefix", "CreditNotePrefix", "txtCreditNumber", "CreditNoteNumber", Digits | ResetOnLeave},
    {1, "Sales Return No", "txtSalesReturnPrefix", "SalesReturnPrefix", "txtSalesReturn", "SalesReturn", Digits | ResetOnLeave},
    {1, "Purchase Return No", "txtPurchaseReturnPrefix", "PurchaseReturnPrefix", "txtPurchaseReturn", "PurchaseReturn", Digits},
    {1, "Delivery Challan No", "txtDCPrefix", "DeliveryChallanPrefix", "txtDeliveryChallan", "DeliveryChallan", Digits},
    {1, "Journal Voucher No", "txtAccJournalPrefix", "AccJournalPrefix", "txtAccJournal", "AccJournal", Digits},
    {1, "PDC Receipt No", "txtPDCReceiptNumberPrefix", "PDCReceiptNumberPrefix", "txtPDCReceiptNumber", "PDCReceiptNumber", Kept},
    {1, "PDC Payment No", "txtPDCPaymentNumberPrefix", "PDCPaymentNumberPrefix", "txtPDCPaymentNumber", "PDCPaymentNumber", Kept | NullEmpty},
    {1, "Debit Note", "txtDebitPrefix", "DebitNotePrefix", "txtDebitNumber", "DebitNoteNumber", Digits | ResetOnLeave},
    {1, "Contra Number", "txtContraPrefix", "ContraNumberPrefix", "txtContraNumber", "ContraNumber", Digits | ResetOnLeave},
    {2, "Goods Issue", "txtSalesGoodsIssueNumberPrefix", "SalesGoodsIssueNumberPrefix", "txtSalesGoodsIssueNumber", "SalesGoodsIssueNumber", Kept},
    {2, "Stock Adjustment Issue", "txtSalesStockEntryNumberPrefix", "SalesStockEntryNumberPrefix", "txtSalesStockEntryNumber", "SalesStockEntryNumber", Kept},
    {2, "Branch Transfer Issue", "txtSalesBranchTransferNumberPrefix", "SalesBranchTransferNumberPrefix", "txtSalesBranchTransferNumber", "SalesBranchTransferNumber", Kept},
    {2, "Goods Inward", "txtPurchaseGoodsInwardNumberPrefix", "PurchaseGoodsInwardNumberPrefix", "txtPurchaseGoodsInwardNumber", "PurchaseGoodsInwardNumber", Kept},
    {2, "Stock Adjustment Receipt", "txtPurchaseStockEntryNumberPrefix", "PurchaseStockEntryNumberPrefix", "txtPurchaseStockEntryNumber", "PurchaseStockEntryNumber", Kept},
    {2, "Branch Transfer Receipt", "txtPurchaseBranchTransferNumberPrefix", "PurchaseBranchTransferNumberPrefix", "txtPurchaseBranchTransferNumber", "PurchaseBranchTransferNumber", Kept},
    {2, "Sales Cash Receipt", "txtSalesReceiptNumberPrefix", "SalesReceiptNumberPrefix", "txtSalesReceiptNumber", "SalesReceiptNumber", Kept},
    {2, "Bank Receipt No", "txtBankReceiptNumberPrefix", "BankReceiptNumberPrefix", "txtBankReceiptNumber", "BankReceiptNumber", Kept},
    {3, "D Sales No", "txtDSalesPrefix", "DSalesPrefix", "txtDSales", "DSales", Digits},
    {3, "D Purchase No", "txtDPurchasePrefix", "DPurchasePrefix", "txtDPurchase", "DPurchase", Digits},
};

// The prefixes an update requires (when the sales prefix is given), in the order they are checked.
constexpr std::pair<const char*, const char*> kRequiredPrefixes[] = {
    {"txtPOPrefix", " PO Preifix Should not be Empty "},
    {"txtPurchasePrefix", " Purchase Prefix Should not be Empty "},
    {"txtOrderPrefix", " Order Prefix Should not be Empty "},
    {"txtReceiptPrefix", " Receipt Prefix Should not be Empty "},
    {"txtPaymentPrefix", " Payment Prefix Should not be Empty "},
    {"txtSalesReturnPrefix", " Sales Return Prefix Should not be Empty "},
    {"txtPurchaseReturnPrefix", " Sales Purchase Prefix Should not be Empty "},
    {"txtDCPrefix", " Sales DC Prefix Should not be Empty "},
    {"txtAccJournalPrefix", " Sales Journal Prefix Should not be Empty "},
    {"txtDebitPrefix", " DebitNote Prefix Should not be Empty "},
    {"txtCreditPrefix", " CreditNote Prefix Should not be Empty "},
    {"txtContraPrefix", " ContraNumber Prefix Should not be Empty "},
};

qint64 numberOf(const QLineEdit* box) { return qint64(quillora::leadingNumber(box->text())); }

} // namespace

frmNumberInitialize::frmNumberInitialize(QWidget* parent)
    : MasterWindow(QStringLiteral("frmNumberInitialize"), kNumberInitializeTitle, Options{.openRight = 0}, parent) {
    buildControls();
    connect(cmdRetrieve, &QPushButton::clicked, this, &frmNumberInitialize::cmdRetrieve_Click);
    connect(btnUpdate, &QPushButton::clicked, this, &frmNumberInitialize::btnUpdate_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmNumberInitialize::btnClose_Click);
    for (const Series& s : kSeries) {
        QLineEdit* counter = box(QLatin1String(s.counterBox));
        if (s.rules & Digits)
            quillora::setTyping(counter, quillora::Typing::Numeric);
        if (s.rules & ResetOnLeave)
            whenLeft(counter, [this, counter] { txtSales_LostFocus(counter); });
    }
    bindKey(nullptr, QKeyCombination(Qt::ControlModifier, Qt::Key_M), [this] {
        if (gUserType == 1)
            fraDummy->setVisible(!fraDummy->isVisible());
    });
    installKeys([] {}, [] {});
    Form_Load();
}

void frmNumberInitialize::buildControls() {
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    auto edit = [this](const char* name, QWidget* parent, const QString& text = {}) {
        auto* e = new QLineEdit(text, parent);
        e->setObjectName(QLatin1String(name));
        m_boxes.insert(QLatin1String(name), e);
        return e;
    };
    cmbBranchName = combo("cmbBranchName");
    cmbFinYear = combo("cmbFinYear");
    cmdRetrieve = makeButton("cmdRetrieve", QStringLiteral("&Retreive"), QStringLiteral("Click here to Retreive"));
    btnUpdate = makeButton("btnUpdate", QStringLiteral("&Update"), QStringLiteral("Click here to Update"));
    btnClose = makeButton("btnClose", QStringLiteral("&Close"), QStringLiteral("Click here to Close this window"));
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->hide();
    fraDummy = new QGroupBox(QStringLiteral("Second Transaction"), Picture1);
    fraDummy->setObjectName(QStringLiteral("fraDummy"));
    fraDummy->hide();

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Branch Name"), this), 0, 0);
    grid->addWidget(cmbBranchName, 0, 1, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Financial Year"), this), 0, 3);
    grid->addWidget(cmbFinYear, 0, 4, 1, 2);
    grid->addWidget(cmdRetrieve, 0, 6);
    auto* hidden = new QGridLayout(fraDummy);
    int rowOf[4] = {1, 1, 1, 0};
    for (const Series& s : kSeries) {
        QWidget* parent = s.place == 3 ? static_cast<QWidget*>(fraDummy) : this;
        QGridLayout* layout = s.place == 3 ? hidden : grid;
        const int column = s.place == 3 ? 0 : s.place * 3;
        const int row = rowOf[s.place]++;
        layout->addWidget(new QLabel(QLatin1String(s.label), parent), row, column);
        layout->addWidget(edit(s.prefixBox, parent), row, column + 1);
        QLineEdit* counter = edit(s.counterBox, parent, QStringLiteral("0"));
        if (QLatin1String(s.counterBox) == QLatin1String("txtSales")) {
            txtSalesFormatDigits = edit("txtSalesFormatDigits", parent, QStringLiteral("0"));
            txtSalesFormatDigits->setToolTip(QStringLiteral("Sales Format Digits"));
            auto* pair = new QHBoxLayout;
            pair->addWidget(counter);
            pair->addWidget(txtSalesFormatDigits);
            layout->addLayout(pair, row, column + 2);
        } else {
            layout->addWidget(counter, row, column + 2);
        }
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnUpdate);
    buttons->addWidget(btnClose);
    grid->addLayout(buttons, 9, 0, 1, 9);
    setTabOrder(cmdRetrieve, box(QStringLiteral("txtQuotationNumberPrefix")));
}

void frmNumberInitialize::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        Clear_Fields();
        Load_cmbFYear();
        Load_Branch();
        const int current = cmbBranchName->findData(gBranchCode);
        if (current >= 0)
            cmbBranchName->setCurrentIndex(current);
    });
}

void frmNumberInitialize::Clear_Fields() {
    run(QStringLiteral("Clear_Fields"), [this] {
        for (const Series& s : kSeries) {
            if (s.rules & Kept)
                continue;
            box(QLatin1String(s.prefixBox))->clear();
            box(QLatin1String(s.counterBox))->clear();
        }
        txtSalesFormatDigits->clear();
    });
}

void frmNumberInitialize::Load_cmbFYear() {
    quillora::guarded(QStringLiteral("modCommon"), QStringLiteral("Load_cmbFYear"), [this] {
        cmbFinYear->clear();
        int current = -1;
        for (const Entry& e : FinYears(gADOConnection, &current))
            cmbFinYear->addItem(e.text, e.code);
        cmbFinYear->setCurrentIndex(current);
    });
}

void frmNumberInitialize::Load_Branch() {
    run(QStringLiteral("Load_Branch"), [this] {
        for (const Entry& e : Branches(gADOConnection))
            cmbBranchName->addItem(e.text, e.code);
        cmbBranchName->setCurrentIndex(cmbBranchName->count() > 0 ? 0 : -1);
    });
}

quillora::db::Params frmNumberInitialize::pickedKey() const {
    for (const QComboBox* list : {cmbBranchName, cmbFinYear})
        if (list->currentIndex() < 0 || list->currentText() != list->itemText(list->currentIndex()))
            throw quillora::db::DbError(381, QStringLiteral("No entry of %1 is selected").arg(list->objectName()));
    return {cmbBranchName->currentData(), cmbFinYear->currentData()};
}

void frmNumberInitialize::cmdRetrieve_Click() {
    run(QStringLiteral("cmdRetrieve_Click"), [this] { Number_Initialize(); });
}

void frmNumberInitialize::Number_Initialize() {
    Clear_Fields();
    const quillora::db::Params key = pickedKey();
    const std::optional<QVariantMap> row = Read_Series(gADOConnection, CodingTransTable(), key);
    m_retrieved = key;
    if (!row)
        return;
    auto number = [&](const char* column, bool nullEmpty) {
        const QVariant v = row->value(QString::fromLatin1(column).toLower());
        return v.isNull() ? (nullEmpty ? QString() : QStringLiteral("0"))
                          : QString::number(quillora::db::Recordset::toLong(v));
    };
    for (const Series& s : kSeries) {
        box(QLatin1String(s.prefixBox))->setText(row->value(QString::fromLatin1(s.prefixColumn).toLower()).toString());
        box(QLatin1String(s.counterBox))->setText(number(s.counterColumn, s.rules & NullEmpty));
    }
    txtSalesFormatDigits->setText(number("SalesFormatDigits", false));
}

void frmNumberInitialize::btnUpdate_Click() {
    run(QStringLiteral("btnUpdate_Click"), [this] {
        if (!Get_UserRights(formName(), 3)) {
            Tell(QStringLiteral("Access Deneid For Update"), Icon::Critical, kNumberInitializeTitle);
            return;
        }
        const quillora::db::Params key = pickedKey();
        if (!box(QStringLiteral("txtSalesPrefix"))->text().trimmed().isEmpty())
            for (const auto& [name, message] : kRequiredPrefixes)
                if (!checkFilled(box(QLatin1String(name)), QLatin1String(message), kNumberInitializeTitle))
                    return;
        // The boxes, the hidden second series included, belong to the last Retrieve: they may
        // only replace that row, never the numbers of another branch or year.
        if (m_retrieved != key && Read_Series(gADOConnection, CodingTransTable(), key)) {
            Tell(QStringLiteral("Press Retreive for this branch and year before updating its numbers."),
                 Icon::Information, kNumberInitializeTitle);
            cmdRetrieve->setFocus();
            return;
        }
        Values values;
        QStringList counters;
        for (const Series& s : kSeries) {
            values.append({QLatin1String(s.prefixColumn), box(QLatin1String(s.prefixBox))->text().trimmed()});
            values.append({QLatin1String(s.counterColumn), numberOf(box(QLatin1String(s.counterBox)))});
            counters << QLatin1String(s.counterColumn);
        }
        values.append({QStringLiteral("SalesFormatDigits"), numberOf(txtSalesFormatDigits)});
        values.append({QStringLiteral("CashBill"), 0});
        const SeriesSave saved =
            Save_Series(gADOConnection, CodingTransTable(), key, values, counters, formName(), glngNewCode);
        if (saved.result == SeriesSave::Lowered) {
            const Series* s = std::find_if(std::begin(kSeries), std::end(kSeries),
                                           [&](const Series& x) { return QLatin1String(x.counterColumn) == saved.column; });
            Tell(QStringLiteral("%1 cannot be set below %2, the last number issued in this branch and year.")
                     .arg(QLatin1String(s->label))
                     .arg(saved.issued),
                 Icon::Information, kNumberInitializeTitle);
            box(QLatin1String(s->counterBox))->setFocus();
            return;
        }
        m_retrieved = key;
        Tell(saved.result == SeriesSave::Inserted ? QStringLiteral("Saved Sucessfully")
                                                  : QStringLiteral("Updated Successfully"),
             Icon::Information, kNumberInitializeTitle);
    });
}

void frmNumberInitialize::txtSales_LostFocus(QLineEdit* counter) {
    run(counter->objectName() + QStringLiteral("_LostFocus"), [counter] {
        bool number = false;
        counter->text().trimmed().toDouble(&number);
        if (!number)
            counter->setText(QStringLiteral("0"));
    });
}

void frmNumberInitialize::btnClose_Click() {
    run(QStringLiteral("btnClose_Click"), [this] { closeAsking(); });
}
