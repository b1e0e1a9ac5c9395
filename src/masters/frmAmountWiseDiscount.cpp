#include "masters/frmAmountWiseDiscount.h"
#include "core/Formatting.h"
#include "core/GridHelpers.h"
#include "core/Lookups.h"
#include "core/Public_Dec.h"
#include "masters/GridCellEditor.h"
#include "platform/ui/FlexGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Public_Dec;
using namespace quillora::masters;
using quillora::Tell;
using quillora::ui::Icon;

namespace {
const QString kAmountWiseDiscountForm = QStringLiteral("frmAmountWiseDiscount");
const QString kAmountWiseDiscountCaption = QStringLiteral("Sales amount wise - Offer Items");
constexpr int kAmountWiseDiscountCodeCol = 1, kIdCol = 2, kNameCol = 3, kUomCol = 4, kQtyCol = 5;
const QColor kRowColour(253, 193, 238);

// A click on a control (or the focus coming into it) runs `park`.
class AmountWiseDiscountParking : public QObject {
public:
    AmountWiseDiscountParking(QWidget* control, std::function<void()> park)
        : QObject(control), m_park(std::move(park)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn)
            m_park();
        return false;
    }

private:
    std::function<void()> m_park;
};
} // namespace

frmAmountWiseDiscount::frmAmountWiseDiscount(QWidget* parent) : MasterWindow(kAmountWiseDiscountForm, kAmountWiseDiscountCaption, Options{}, parent) {
    buildControls();
    connect(cmdNew, &QPushButton::clicked, this, &frmAmountWiseDiscount::cmdNew_Click);
    connect(btnUpdate, &QPushButton::clicked, this, &frmAmountWiseDiscount::btnUpdate_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmAmountWiseDiscount::btnRemove_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmAmountWiseDiscount::btnCancel_Click);
    connect(grdFreeItems, &QTableWidget::cellClicked, this, [this](int row, int col) {
        grdFreeItems->setRow(row + 1);
        grdFreeItems->setCol(col);
        grdFreeItems_Click();
    });
    connect(txtGrid, &QLineEdit::textChanged, this, &frmAmountWiseDiscount::txtGrid_Change);
    bindKey(txtRefNo, Qt::Key_F2, [this] { txtRefNo_KeyDown(); });
    whenLeft(txtRefNo, [this] { txtRefNo_LostFocus(); });
    for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_F2, Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down})
        bindKey(txtGrid, Qt::Key(key), [this, key] { txtGrid_KeyDown(key); });
    quillora::setTyping(txtAmount, quillora::Typing::Numeric);
    for (QWidget* control : {static_cast<QWidget*>(this), static_cast<QWidget*>(txtAmount),
                             static_cast<QWidget*>(dtpFrom), static_cast<QWidget*>(dtpTo)})
        new AmountWiseDiscountParking(control, [this] { Set_TxtDefaultPos(); });
    // F4 asks before closing here, and Escape does nothing.
    bindKey(nullptr, Qt::Key_F4, [this] { btnCancel_Click(); });
    bindKey(nullptr, Qt::Key_Escape, [] {});
    installKeys([this] { cmdNew_Click(); }, [this] { btnUpdate_Click(); });
    Form_Load();
}

void frmAmountWiseDiscount::buildControls() {
    auto date = [this](const char* name) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QLatin1String(name));
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        return d;
    };
    txtRefNo = new QLineEdit(this);
    txtRefNo->setObjectName(QStringLiteral("txtRefNo"));
    dtpRefDate = date("dtpRefDate");
    dtpFrom = date("dtpFrom");
    dtpTo = date("dtpTo");
    txtAmount = new QLineEdit(this);
    txtAmount->setObjectName(QStringLiteral("txtAmount"));
    txtAmount->setAlignment(Qt::AlignRight);
    chkBlocked = new QCheckBox(QStringLiteral("&Blocked"), this);
    chkBlocked->setObjectName(QStringLiteral("chkBlocked"));
    grdFreeItems = new quillora::ui::FlexGrid(this);
    grdFreeItems->setObjectName(QStringLiteral("grdFreeItems"));
    txtGrid = new GridCellEditor(grdFreeItems, "txtGrid");
    txtGrid->setFocusPolicy(Qt::ClickFocus);
    cmdNew = makeButton("cmdNew", QStringLiteral("&New"), QString());
    btnUpdate = makeButton("btnUpdate", QStringLiteral("&Update"), QString());
    btnRemove = makeButton("btnRemove", QStringLiteral("&Delete"), QString());
    btnCancel = makeButton("btnCancel", QStringLiteral("&Close"), QString());

    auto* grid = new QGridLayout(this);
    auto label = [this](const char* text) { return new QLabel(QLatin1String(text), this); };
    grid->addWidget(label("Ref No"), 0, 0);
    grid->addWidget(txtRefNo, 0, 1);
    grid->addWidget(label("Ref Date"), 0, 2);
    grid->addWidget(dtpRefDate, 0, 3);
    grid->addWidget(label("Effective From"), 1, 0);
    grid->addWidget(dtpFrom, 1, 1);
    grid->addWidget(label("To"), 1, 2);
    grid->addWidget(dtpTo, 1, 3);
    grid->addWidget(label("Sales Amount >="), 2, 0);
    grid->addWidget(txtAmount, 2, 1);
    grid->addWidget(chkBlocked, 2, 3);
    grid->addWidget(grdFreeItems, 3, 0, 1, 4);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {cmdNew, btnUpdate, btnRemove, btnCancel})
        buttons->addWidget(b);
    grid->addLayout(buttons, 4, 0, 1, 4);
    QWidget* order[] = {txtRefNo, dtpRefDate, dtpFrom, dtpTo, txtAmount, chkBlocked, grdFreeItems,
                        cmdNew,   btnUpdate,  btnRemove, btnCancel};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    resize(720, 480);
}

void frmAmountWiseDiscount::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QStringLiteral(""));
        Grid_Align();
        const QDate today = gWorkingDate.isValid() ? gWorkingDate : QDate::currentDate();
        for (QDateEdit* d : {dtpRefDate, dtpFrom, dtpTo})
            d->setDate(today);
        cmdNew_Click();
    });
}

int frmAmountWiseDiscount::refNo() const {
    return static_cast<int>(quillora::leadingNumber(txtRefNo->text()));
}

void frmAmountWiseDiscount::cmdNew_Click() {
    run(QStringLiteral("cmdNew_Click"), [this] {
        Grid_Align();
        txtAmount->setText(QStringLiteral("0"));
        txtRefNo->setText(QString::number(Add_RefNo(gADOConnection)));
        m_loadedRefNo = 0;
    });
}

void frmAmountWiseDiscount::Grid_Align() {
    run(QStringLiteral("Grid_Align"), [this] {
        txtGrid->hide();
        grdFreeItems->setRows(1);
        grdFreeItems->setCols(6);
        grdFreeItems->setRows(2);
        const std::pair<const char*, int> columns[] = {{"Sl", 500},  {"ItemCode", 0}, {"Item ID", 1500},
                                                       {"Item Name", 4300}, {"UOM", 1500}, {"Quantity", 1500}};
        for (int c = 0; c < 6; ++c) {
            grdFreeItems->setTextMatrix(0, c, QLatin1String(columns[c].first));
            grdFreeItems->setColWidth(c, columns[c].second);
            grdFreeItems->setColAlignment(c, (c == kQtyCol ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        }
        grdFreeItems->setTextMatrix(1, 0, QStringLiteral("1"));
        Set_GridRowBackColor(*grdFreeItems, kRowColour, 1);
        grdFreeItems->setCol(kIdCol);
    });
}

void frmAmountWiseDiscount::appendRow() {
    const int row = grdFreeItems->Rows();
    grdFreeItems->setRows(row + 1);
    grdFreeItems->setTextMatrix(row, 0, QString::number(row));
    Set_GridRowBackColor(*grdFreeItems, kRowColour, row);
}

void frmAmountWiseDiscount::txtRefNo_KeyDown() {
    run(QStringLiteral("txtRefNo_KeyDown"), [this] {
        // Each offer once, with its date.
        const Found found = search({QStringLiteral("(SELECT DISTINCT FreeRefNo, FreeRefDate FROM ITEMFREESALES) F"),
                                    QStringLiteral("FreeRefNo"), QStringLiteral("FreeRefNo"),
                                    QStringLiteral("FreeRefDate"), QString()},
                                   QString(), QString());
        txtRefNo->setText(QString::number(found.code));
        if (found.code > 0)
            Restore_Items();
    });
}

void frmAmountWiseDiscount::txtRefNo_LostFocus() {
    run(QStringLiteral("txtRefNo_LostFocus"), [this] {
        if (refNo() > 0 && !gbooSearchOpen)
            Restore_Items();
    });
}

void frmAmountWiseDiscount::Restore_Items() {
    run(QStringLiteral("Restore_Items"), [this] {
        Grid_Align();
        const std::optional<FreeOffer> offer = Read_FreeOffer(gADOConnection, refNo());
        if (!offer) {
            m_loadedRefNo = 0;
            return;
        }
        m_loadedRefNo = offer->refNo;
        txtAmount->setText(QString::number(offer->salesAmount, 'g', 15));
        dtpRefDate->setDate(offer->refDate);
        dtpFrom->setDate(offer->effectiveFrom);
        dtpTo->setDate(offer->effectiveTo);
        chkBlocked->setChecked(offer->blocked);
        for (int i = 0; i < offer->lines.size(); ++i) {
            if (i > 0)
                appendRow();
            const int row = i + 1;
            const FreeOfferLine& line = offer->lines[i];
            grdFreeItems->setTextMatrix(row, kAmountWiseDiscountCodeCol, QString::number(line.itemCode));
            grdFreeItems->setTextMatrix(row, kIdCol, line.itemId);
            grdFreeItems->setTextMatrix(row, kNameCol, line.itemName);
            grdFreeItems->setTextMatrix(row, kUomCol, line.uom);
            grdFreeItems->setTextMatrix(row, kQtyCol, QString::number(line.quantity, 'g', 15));
        }
        grdFreeItems->setRow(grdFreeItems->Rows() - 1);
    });
}

void frmAmountWiseDiscount::openAt(int row, int col) {
    grdFreeItems->setRow(row);
    grdFreeItems->setCol(col);
    grdFreeItems_Click();
}

void frmAmountWiseDiscount::grdFreeItems_Click() {
    run(QStringLiteral("grdFreeItems_Click"), [this] {
        if (grdFreeItems->Rows() > 1 && (grdFreeItems->Col() == kIdCol || grdFreeItems->Col() == kQtyCol))
            txtGrid->openOnCurrentCell(true, 1);
    });
}

void frmAmountWiseDiscount::txtGrid_Change(const QString& text) {
    run(QStringLiteral("txtGrid_Change"), [&] {
        const int row = grdFreeItems->Row();
        if (row < 1 || grdFreeItems->Col() != kIdCol || !text.trimmed().isEmpty())
            return;
        for (int c : {kNameCol, kUomCol, kQtyCol, kAmountWiseDiscountCodeCol})
            grdFreeItems->setTextMatrix(row, c, QString());
    });
}

// Any other row holding the item; the row being edited is not counted.
bool frmAmountWiseDiscount::Check_ItemExist(int itemCode) const {
    for (int r = 1; r < grdFreeItems->Rows(); ++r)
        if (r != grdFreeItems->Row() && grdFreeItems->TextMatrix(r, kAmountWiseDiscountCodeCol).toInt() == itemCode)
            return true;
    return false;
}

void frmAmountWiseDiscount::Remove_Row() {
    const int last = grdFreeItems->Rows() - 1;
    if (last > 1 && grdFreeItems->TextMatrix(last, kIdCol).trimmed().isEmpty())
        grdFreeItems->RemoveItem(last);
}

void frmAmountWiseDiscount::fillItem(int itemCode, const QString& id, const QString& name) {
    const int row = grdFreeItems->Row();
    txtGrid->setText(id);
    grdFreeItems->setTextMatrix(row, kNameCol, name);
    grdFreeItems->setTextMatrix(row, kAmountWiseDiscountCodeCol, QString::number(itemCode));
    grdFreeItems->setTextMatrix(row, kUomCol, Find_UOM(gADOConnection, itemCode));
    openAt(row, kQtyCol);
}

void frmAmountWiseDiscount::txtGrid_KeyDown(int key) {
    run(QStringLiteral("txtGrid_KeyDown"), [&] {
        const int row = grdFreeItems->Row();
        const int col = grdFreeItems->Col();
        const int last = grdFreeItems->Rows() - 1;
        if (row < 1)
            return;
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (enter && col == kIdCol) {
            const QString id = txtGrid->text().trimmed();
            if (id.isEmpty() || gbooSearchOpen)
                return;
            if (!GetData(QStringLiteral("ITEM"), QStringLiteral("ItemRefNo"), 0, id)) {
                Tell(QStringLiteral(" ID Not Exist "), Icon::Information, kAmountWiseDiscountCaption);
                txtGrid->setFocus();
                txtGrid->selectAll();
                return;
            }
            if (Check_ItemExist(glngSearchCode)) {
                Tell(QStringLiteral("Item Already Exist in Grid"), Icon::Information, kAmountWiseDiscountCaption);
                return;
            }
            fillItem(glngSearchCode, gstrSearchID, gstrSearchName);
        } else if (key == Qt::Key_F2 && col == kIdCol) {
            const Found found = search({QStringLiteral("ITEM"), QStringLiteral("ItemCode"), QStringLiteral("ItemRefNo"),
                                        QStringLiteral("ItemName"), QString()},
                                       txtGrid->text().trimmed(), QString());
            if (found.code < 1)
                return;
            if (Check_ItemExist(found.code)) {
                Tell(QStringLiteral("Item Already Exist in Grid"), Icon::Information, kAmountWiseDiscountCaption);
                return;
            }
            if (GetData(QStringLiteral("ITEM"), QStringLiteral("ItemCode"), found.code))
                fillItem(found.code, gstrSearchID, gstrSearchName);
        } else if (enter && col == kQtyCol) {
            if (row == last)
                appendRow();
            openAt(row == last ? last + 1 : row + 1, kIdCol);
        } else if (key == Qt::Key_Left || key == Qt::Key_Right) {
            openAt(row, col == kIdCol ? kQtyCol : kIdCol);
        } else if (key == Qt::Key_Up && (col == kIdCol || col == kQtyCol)) {
            openAt(row == 1 ? last : row - 1, col);
            Remove_Row();
        } else if (key == Qt::Key_Down && (col == kIdCol || col == kQtyCol)) {
            openAt(row == last ? 1 : row + 1, col);
        }
    });
}

void frmAmountWiseDiscount::btnUpdate_Click() {
    run(QStringLiteral("btnUpdate_Click"), [this] {
        if (!checkAdminType(QStringLiteral(" Access Denied "), kAmountWiseDiscountCaption) || !checkRight(3))
            return;
        Set_TxtDefaultPos();
        FreeOffer offer{refNo(),
                        dtpRefDate->date(),
                        dtpFrom->date(),
                        dtpTo->date(),
                        quillora::leadingNumber(txtAmount->text()),
                        chkBlocked->isChecked(),
                        {}};
        if (offer.salesAmount <= 0) {
            Tell(QStringLiteral(" Amount Should not be Zero "), Icon::Information, kAmountWiseDiscountCaption);
            txtAmount->setFocus();
            return;
        }
        if (grdFreeItems->TextMatrix(1, kAmountWiseDiscountCodeCol).toInt() == 0) {
            Tell(QStringLiteral(" There is No Items"), Icon::Information, kAmountWiseDiscountCaption);
            return;
        }
        if (offer.effectiveFrom > offer.effectiveTo) {
            Tell(QStringLiteral("The Effective From Date should not be after the To Date"), Icon::Information, kAmountWiseDiscountCaption);
            dtpFrom->setFocus();
            return;
        }
        for (int r = 1; r < grdFreeItems->Rows(); ++r) {
            const int item = grdFreeItems->TextMatrix(r, kAmountWiseDiscountCodeCol).toInt();
            if (item <= 0)
                continue;
            const double quantity = quillora::leadingNumber(grdFreeItems->TextMatrix(r, kQtyCol));
            if (quantity <= 0) {
                Tell(QStringLiteral("Quantity Should be Greater than Zero"), Icon::Information, kAmountWiseDiscountCaption);
                openAt(r, kQtyCol);
                return;
            }
            offer.lines.append({item, {}, {}, {}, quantity});
        }
        // A number that was not loaded is a new offer: its number is drawn in the save, so
        // that an offer stored meanwhile by another computer is never replaced.
        const bool isNew = m_loadedRefNo == 0 || offer.refNo != m_loadedRefNo;
        try {
            quillora::db::Transaction tx(gADOConnection);
            offer.refNo = Save_FreeOffer(gADOConnection, offer, isNew, gUserCode);
            logAction(3, offer.refNo);
            tx.commit();
        } catch (const std::exception& e) {
            Log_Error(kAmountWiseDiscountForm, QStringLiteral("btnUpdate_Click"), e);
            Tell(QStringLiteral("The Save Failed and was Undone; Nothing is Saved"), Icon::Critical, kAmountWiseDiscountCaption);
            return;
        }
        Tell(QStringLiteral("Informations Saved Successfully"), Icon::Information, kAmountWiseDiscountCaption);
        cmdNew_Click();
    });
}

void frmAmountWiseDiscount::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [this] {
        const Refusal nothing{QStringLiteral("Nothing To Remove"), Icon::Information, kAmountWiseDiscountCaption};
        // An offer that is not stored (or that another computer removed meanwhile) is nothing
        // to remove.
        if (!removeEntry({.code = refNo(),
                          .nothing = nothing,
                          .inUse = [nothing](quillora::db::Connection& c, int number) -> std::optional<Refusal> {
                              if (Read_FreeOffer(c, number))
                                  return std::nullopt;
                              return nothing;
                          },
                          .question = QStringLiteral("Are you sure to Delete this Offer ?"),
                          .questionTitle = kAmountWiseDiscountCaption,
                          .remove = [](quillora::db::Connection& c, int number) { Delete_FreeOffer(c, number); },
                          .done = {QStringLiteral(" Information Deleted successfully "), Icon::Information,
                                   kAmountWiseDiscountCaption}}))
            return;
        m_loadedRefNo = 0;
    });
}

void frmAmountWiseDiscount::Set_TxtDefaultPos() {
    txtGrid->hide();
}

void frmAmountWiseDiscount::btnCancel_Click() {
    closeAsking();
}
