// The purchase window's keys, seen before the focused control: the number series (Ctrl+M), the
// round-off box and the item rates (Ctrl+R), the manufacturer details (Ctrl+E), the hidden lists
// (Ctrl+F), the bill (F2 in its number box or its supplier's bill number box), the supplier (F2,
// Insert, Ctrl+Enter), the item box (Ctrl+I, F7), Enter moving on (and saving from the round-off
// box), New (F3), Save (F10) and closing (F4, Esc).
#include "purchase/frmPurchase.h"

#include "core/Formatting.h"
#include "core/Public_Dec.h"
#include "core/Typing.h"
#include "sales/common/KeyHooks.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using quillora::leadingNumber;
namespace ui = quillora::ui;

namespace {

bool purchaseKeyIsModifier(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
}

// Runs `action` as the mouse is pressed on the control, before the control acts on it (a combo box
// opening its list, a box placing its caret).
class PurchaseMousePress : public QObject {
public:
    PurchaseMousePress(QWidget* control, std::function<void()> action) : QObject(control), m_action(std::move(action)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            m_action();
        return false;
    }

private:
    std::function<void()> m_action;
};

} // namespace

bool frmPurchase::keyPreview(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    QWidget* focus = focusWidget();
    if (text == QLatin1String("'"))
        return true; // the apostrophe is typed nowhere in the window
    if (ctrl && key == Qt::Key_M && mstrEntryMode == QLatin1String("A") && gUserType == 1) {
        mintPurchaseType = mintPurchaseType == 1 ? 2 : 1;
        txtPurchaseNo->setStyleSheet(mintPurchaseType == 2 ? QStringLiteral("background-color: #C0C0C0;")
                                                           : QStringLiteral("background-color: #FFFFFF;"));
        txtPurchaseNo->setText(Next_PurchaseNo());
        return true;
    }
    if (ctrl && key == Qt::Key_R) {
        txtReoundedOfDifferrenceAmount->setFocus();
        if (!txtItemRefNo->text().trimmed().isEmpty())
            Update_ItemRates();
        return true;
    }
    if (ctrl && key == Qt::Key_E) {
        fraExiseDuty->setVisible(!fraExiseDuty->isVisible());
        return true;
    }
    if (ctrl && key == Qt::Key_F) {
        lvwItemDetails->setVisible(!lvwItemDetails->isVisible());
        lvwGodownItems->setVisible(!lvwGodownItems->isVisible());
        return true;
    }
    if (ctrl && key == Qt::Key_I) {
        focusAndSelect(txtItemRefNo);
        return true;
    }
    // ---- the keys of single boxes ----
    if (focus == txtItemRefNo && !purchaseKeyIsModifier(key) && txtItemRefNo_KeyDown(key, modifiers))
        return true;
    if (focus == txtItemName && txtItemName_KeyDown(key, modifiers))
        return true;
    if (focus == txtPurchaseNo && key == Qt::Key_F2) {
        txtPurchaseNo_KeyDown(key);
        return true;
    }
    if (focus == txtSuppRefName && (key == Qt::Key_F2 || key == Qt::Key_Insert || (ctrl && enter))) {
        txtSuppRefName_KeyDown(key, modifiers);
        return true;
    }
    if (focus == txtSupplier && (key == Qt::Key_F2 || (ctrl && enter))) {
        txtSupplier_KeyDown(key, modifiers);
        return true;
    }
    if (focus == txtSupplierInvoiceNo && key == Qt::Key_F2) {
        txtSupplierInvoiceNo_KeyDown(key);
        return true;
    }
    if (focus == txtReoundedOfDifferrenceAmount && enter) {
        btnSave_Click();
        return true;
    }
    if (focus == txtVATCategoryID && (key == Qt::Key_F2 || (ctrl && enter))) {
        txtVATCategoryID_KeyDown(key, modifiers);
        return true;
    }
    if (focus == txtVATCategoryName && ctrl && enter)
        return true;
    // The order or transfer the bill is based on.
    if (focus == txtPurchaseBasedOnNumber && key == Qt::Key_F2) {
        txtPurchaseBasedOnNumber_KeyDown(key);
        return true;
    }
    if ((focus == cmbPurchaseTaxType || focus == cmbPurchaseExiseType) &&
        (key == Qt::Key_F4 || (key == Qt::Key_Down && (modifiers & Qt::AltModifier))))
        focus == cmbPurchaseTaxType ? cmbPurchaseTaxType_DropDown() : cmbPurchaseExiseType_DropDown();
    if (focus == txtItemAssessableRate && enter)
        txtItemAssessableRate_KeyDown(key);
    if (focus == lvwItem && enter) {
        lvwItem_Click();
        return true;
    }
    if (focus == txtGrid && txtGrid_KeyDown(key))
        return true;
    if (enter && !ctrl && focus != txtGrid) {
        // Enter presses the button it is on; in a box it moves on.
        if (auto* button = qobject_cast<QPushButton*>(focus)) {
            button->click();
            return true;
        }
        const QList<QWidget*> keepText{cmbPurchaseEntryType, txtPurchaseNo, dtpPurchaseDate, cmbPurchaseBasedOn,
                                       txtSupplierInvoiceNo, txtCreditDays, txtDiscountValue, dtpExpiryDate};
        moveOn(!keepText.contains(focus));
        return false;
    }
    switch (key) {
    case Qt::Key_F3:
        btnNew_Click();
        return true;
    case Qt::Key_F4:
        Terminate(false, this);
        return true;
    case Qt::Key_F7:
        txtItemRefNo->setFocus();
        return true;
    case Qt::Key_F10:
        btnSave_Click();
        return true;
    case Qt::Key_Escape:
        btnExit_Click();
        return true;
    default:
        return false;
    }
}

void frmPurchase::Update_ItemRates() {
    run(QStringLiteral("Update_ItemRates"), [&] {
        if (mlngItemCode <= 0)
            return;
        if (ask(QStringLiteral(" Are U Wish to Update this Rate as Purchase Rate for Selected Item ? ")) &&
            modPurchase::Update_ItemPurchaseRate(mlngItemCode, leadingNumber(txtItemRate->text()), windowTitle()))
            tell(QStringLiteral(" Update Successfully "), ui::Icon::Information);
        const double sale = leadingNumber(txtSaleRate->text());
        if (ask(QStringLiteral(" Are U Wish to Update this Rs. ") + modPurchase::Plain(sale) +
                QStringLiteral(" as Sale Rate for Selected Item ? ")) &&
            modPurchase::Update_ItemSaleRates(mlngItemCode, sale, leadingNumber(txtDealerprice->text()),
                                              leadingNumber(txtMRPPrice->text()), windowTitle()))
            tell(QStringLiteral(" Update Successfully "), ui::Icon::Information);
    });
}

void frmPurchase::wireEvents() {
    connect(cmbPurchaseEntryType, &QComboBox::currentIndexChanged, this, &frmPurchase::cmbPurchaseEntryType_Click);
    connect(cmbPurchaseTaxType, &QComboBox::currentIndexChanged, this, &frmPurchase::cmbPurchaseTaxType_Click);
    whenEntered(cmbPurchaseTaxType, [this] { cmbPurchaseTaxType_GotFocus(); });
    whenLeft(cmbPurchaseTaxType, [this] { cmbPurchaseTaxType_LostFocus(); });
    whenLeft(cmbPurchaseExiseType, [this] { cmbPurchaseExiseType_LostFocus(); });
    // The duties of the line are keyed on an excise bill only.
    connect(cmbPurchaseExiseType, &QComboBox::currentIndexChanged, this, [this](int position) {
        if (auto* duties = body()->findChild<QWidget*>(QStringLiteral("fraDuties")))
            duties->setVisible(position == 1);
    });
    connect(cmbTaxPercentage, &QComboBox::currentIndexChanged, this, &frmPurchase::cmbTaxPercentage_Click);
    new PurchaseMousePress(cmbPurchaseTaxType, [this] { cmbPurchaseTaxType_DropDown(); });
    new PurchaseMousePress(cmbPurchaseExiseType, [this] { cmbPurchaseExiseType_DropDown(); });
    whenLeft(dtpPurchaseDate, [this] { dtpPurchaseDate_LostFocus(); });
    whenLeft(txtCreditDays, [this] { txtCreditDays_LostFocus(); });
    whenLeft(txtSuppRefName, [this] { txtSuppRefName_LostFocus(); });
    for (QLineEdit* box : {txtSuppRefName, txtSupplier})
        new PurchaseMousePress(box, [box] { selectAllLater(box); });
    whenLeft(txtVATCategoryID, [this] { txtVATCategoryID_LostFocus(); });
    quillora::typeToSearch(txtVATCategoryID, [this] { cmdVATCategoryInsert_Click(); });
    quillora::typeToSearch(txtVATCategoryName, [this] { cmdVATCategoryInsert_Click(); });
    connect(cmdVATCategoryInsert, &QPushButton::clicked, this, &frmPurchase::cmdVATCategoryInsert_Click);
    connect(cmdVATCategoryClear, &QPushButton::clicked, this, &frmPurchase::cmdVATCategoryClear_Click);
    connect(txtReoundedOfDifferrenceAmount, &QLineEdit::textChanged, this,
            &frmPurchase::txtReoundedOfDifferrenceAmount_Change);
    wireTaxGrids();
    connect(btnNew, &QPushButton::clicked, this, &frmPurchase::btnNew_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmPurchase::btnSave_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmPurchase::btnExit_Click);
    const auto plugged = [this](QPushButton* button, std::function<void()> Plugins::*action) {
        connect(button, &QPushButton::clicked, this, [this, action] {
            if (plugins.*action)
                (plugins.*action)();
        });
    };
    plugged(btnDelete, &Plugins::remove);
    plugged(btnPrint, &Plugins::print);
    plugged(cmdPreview, &Plugins::preview);
    wireStrip();
    wireSupplier();
}

void frmPurchase::wireStrip() {
    using quillora::Typing;
    for (QLineEdit* box : {txtItemQuantity, txtItemRate, txtItemValue, txtDiscountPercent, txtDiscountValue,
                           txtDealerprice, txtTaxValue, txtTaxPrecentage, txtSaleRate, txtMRPPrice, txtCreditDays})
        quillora::setTyping(box, Typing::Numeric);
    for (QLineEdit* box : {txtItemRefNo, txtItemName, txtSuppRefName, txtBatchNo, txtSupplierInvoiceNo})
        quillora::setTyping(box, Typing::NoQuotes);
    connect(cmdItemSearch, &QPushButton::clicked, this, &frmPurchase::cmdItemSearch_Click);
    connect(cmdItemclear, &QPushButton::clicked, this, &frmPurchase::cmdItemclear_Click);
    connect(cmdNewItemAdd, &QPushButton::clicked, this, &frmPurchase::cmdNewItemAdd_Click);
    connect(btnItemAdd, &QPushButton::clicked, this, &frmPurchase::btnItemAdd_Click);
    connect(btnItemRemove, &QPushButton::clicked, this, &frmPurchase::btnItemRemove_Click);
    connect(btnItemNotes, &QPushButton::clicked, this, &frmPurchase::btnItemNotes_Click);
    connect(lvwItem, &QTreeWidget::itemClicked, this, [this] { lvwItem_Click(); });
    whenLeft(txtItemRefNo, [this] { txtItemRefNo_LostFocus(); });
    new PurchaseMousePress(txtItemRefNo, [this] { txtItemRefNo_Click(); });
    whenLeft(txtBatchNo, [this] { txtBatchNo_LostFocus(); });
    whenLeft(txtItemQuantity, [this] { txtItemQuantity_LostFocus(); });
    whenEntered(txtItemRate, [this] { txtItemRate_GotFocus(); });
    whenLeft(txtItemRate, [this] { txtItemRate_LostFocus(); });
    whenLeft(txtDiscountPercent, [this] { txtDiscountPercent_LostFocus(); });
    whenLeft(txtDiscountValue, [this] { txtDiscountValue_LostFocus(); });
    whenLeft(txtDealerprice, [this] { txtDealerprice_LostFocus(); });
    whenEntered(txtTaxPrecentage, [this] { txtTaxPrecentage_GotFocus(); });
    whenLeft(txtTaxPrecentage, [this] { txtTaxPrecentage_LostFocus(); });
    whenLeft(txtTaxValue, [this] { txtTaxValue_LostFocus(); });
    // The three duties' percentage boxes act alike, and so do their amount boxes.
    for (QLineEdit* box : {txtExiseDutyPercentage, txtCessPercentage, txtSHEPercentage})
        whenLeft(box, [this] { txtExiseDutyPercentage_LostFocus(); });
    for (QLineEdit* box : {txtExiseDutyAmount, txtCessAmount, txtSHEAmount})
        whenLeft(box, [this] { txtExiseDutyAmount_LostFocus(); });
}
