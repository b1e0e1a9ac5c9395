#include "shell/frmSearch.h"

#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Prompts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

using namespace Public_Dec;
using quillora::guarded;

namespace {

const QString kSearchForm = QStringLiteral("frmSearch");
constexpr int kPageMove = 20; // rows moved by Page Up / Page Down
constexpr int kTwipsPerPixel = 15;
// A row number past the end of any search: reading up to it reads all that remain.
constexpr int kBeyondEveryRow = std::numeric_limits<int>::max() - 1;

modSearch::Lookup currentLookup() {
    return {gstrSearchTable, gstrSearchCodeField, gstrSearchIDField, gstrSearchNameField,
            gstrSearchWhere, gstrSearchSortField, gbooSearchDocMode, gSearchWhereParams};
}

void emptyResults() {
    glngSearchCode = 0;
    gstrSearchCodeText.clear();
    gstrSearchID.clear();
    gstrSearchName.clear();
}

bool blank(const QLineEdit* box) { return box->text().trimmed().isEmpty(); }

bool refusedKey(const QString& text) { return text == QLatin1String("'") || text == QLatin1String("\""); }

} // namespace

frmSearch::frmSearch(QWidget* parent) : QDialog(parent) {
    setObjectName(kSearchForm);
    setWindowTitle(QStringLiteral("Search"));

    txtId = new QLineEdit(this);
    txtId->setObjectName(QStringLiteral("txtId"));
    txtId->setFixedWidth(2175 / kTwipsPerPixel);
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    txtName->setFixedWidth(4965 / kTwipsPerPixel);
    cmdClear = new QPushButton(this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdClear->setIcon(style()->standardIcon(QStyle::SP_LineEditClearButton));
    cmdClear->setAutoDefault(false);

    grdSearch = new quillora::ui::FlexGrid(this);
    grdSearch->setObjectName(QStringLiteral("grdSearch"));
    grdSearch->setFixedRows(0);
    grdSearch->setRows(0);
    grdSearch->setSelectionBehavior(QAbstractItemView::SelectRows);

    Label1 = new QLabel(QStringLiteral("Search Method"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    optStandard = new QRadioButton(QStringLiteral("&Standard"), this);
    optStandard->setObjectName(QStringLiteral("optStandard"));
    optStandard->setChecked(true);
    optAdvanced = new QRadioButton(QStringLiteral("&Advanced"), this);
    optAdvanced->setObjectName(QStringLiteral("optAdvanced"));
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(txtId);
    boxes->addWidget(txtName);
    boxes->addWidget(cmdClear);
    boxes->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Label1);
    bottom->addWidget(optStandard);
    bottom->addWidget(optAdvanced);
    bottom->addStretch();
    bottom->addWidget(cmdOk);
    bottom->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(grdSearch);
    layout->addLayout(bottom);
    resize(7700 / kTwipsPerPixel, 5200 / kTwipsPerPixel);

    setTabOrder(txtId, txtName);
    setTabOrder(txtName, cmdClear);
    setTabOrder(cmdClear, grdSearch);
    setTabOrder(grdSearch, optStandard);
    setTabOrder(optStandard, optAdvanced);
    setTabOrder(optAdvanced, cmdOk);
    setTabOrder(cmdOk, cmdCancel);

    connect(cmdOk, &QPushButton::clicked, this, &frmSearch::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSearch::cmdCancel_Click);
    connect(cmdClear, &QPushButton::clicked, this, &frmSearch::cmdClear_Click);
    connect(optStandard, &QRadioButton::clicked, this, &frmSearch::optStandard_Click);
    connect(optAdvanced, &QRadioButton::clicked, this, &frmSearch::optAdvanced_Click);
    connect(grdSearch, &QTableWidget::cellDoubleClicked, this, &frmSearch::grdSearch_DblClick);
    // Scrolled to the end of the rows read so far: read the next page.
    connect(grdSearch->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        if (m_moreRows && value == grdSearch->verticalScrollBar()->maximum())
            fetchRows(modSearch::kSearchPageRows);
    });
    // The dialog sees every key before the control that has the focus.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void frmSearch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Form_Activate();
}

void frmSearch::Form_Activate() {
    m_query.reset();
    if (!blank(txtId))
        runSearch(txtId, false);
    else if (!blank(txtName))
        runSearch(txtName, false);
    QLineEdit* focus = blank(txtId) && !blank(txtName) ? txtName : txtId;
    focus->setFocus();
    focus->end(false);
    m_nothingChosen = true;
}

// Builds the statement for a search of the box's column and lists its first rows; the grid stays as it was when the
// look-up is not fully described.
void frmSearch::runSearch(QLineEdit* box, bool nameOrdered) {
    const modSearch::Lookup lookup = currentLookup();
    modSearch::Search search;
    search.column = box == txtId ? lookup.idField : lookup.nameField;
    search.text = box->text();
    search.method = optAdvanced->isChecked() ? modSearch::Method::Advanced : modSearch::Method::Standard;
    search.nameOrdered = nameOrdered;
    search.boxesBlank = blank(txtId) && blank(txtName);
    auto query = modSearch::Make_SearchQry(lookup, search);
    if (!query) {
        quillora::ui::MsgBox(QStringLiteral(" Error from Search Qry "), quillora::ui::Buttons::OK,
                             quillora::ui::Icon::Information, windowTitle());
        return;
    }
    m_query = std::move(query);
    Fill_Grid();
}

bool frmSearch::txtID_KeyDown(int key) {
    if (key != Qt::Key_F2)
        return false;
    runSearch(txtId, false);
    return true;
}

bool frmSearch::txtName_KeyDown(int key) {
    if (key != Qt::Key_F2)
        return false;
    runSearch(txtName, true);
    return true;
}

void frmSearch::optStandard_Click() { searchAgain(); }

void frmSearch::optAdvanced_Click() { searchAgain(); }

// A change of method repeats the search of the box that holds text.
void frmSearch::searchAgain() {
    if (!blank(txtId)) {
        txtID_KeyDown(Qt::Key_F2);
        txtId->setFocus();
    } else if (!blank(txtName)) {
        txtName_KeyDown(Qt::Key_F2);
        txtName->setFocus();
    }
}

void frmSearch::Fill_Grid() {
    guarded(kSearchForm, QStringLiteral("Fill_Grid"), [&] {
        // Rows listed by an earlier statement are never continued from this one, even when it fails.
        m_moreRows = false;
        if (!m_query)
            return;
        // Read before the grid is touched: a rejected statement leaves the rows it had.
        quillora::db::Recordset rs = modSearch::FetchRows(gADOConnection, *m_query, 0, modSearch::kSearchPageRows + 1);
        grdSearch->setRows(0);
        grdSearch->setCols(3); // left-aligned, the grid's default
        grdSearch->setCol(1);
        appendRows(std::move(rs), modSearch::kSearchPageRows);
        if (grdSearch->Rows() == 0)
            return;
        const int widths[] = {0, 2100, 4600};
        for (int c = 0; c < 3; ++c)
            grdSearch->setColWidth(c, widths[c]);
        highlight(0);
    });
}

// Adds up to `count` rows of `rs` to the grid in one step; a row beyond them says more remain.
void frmSearch::appendRows(quillora::db::Recordset rs, qint64 count) {
    const int before = grdSearch->Rows();
    const int added = int(std::min<qint64>(rs.RecordCount(), count));
    m_moreRows = rs.RecordCount() > count;
    grdSearch->setUpdatesEnabled(false);
    grdSearch->setRows(before + added);
    for (int r = 0; r < added; ++r, rs.moveNext())
        for (int c = 0; c < 3; ++c)
            grdSearch->setTextMatrix(before + r, c, rs.getString(c));
    grdSearch->setUpdatesEnabled(true);
}

void frmSearch::fetchRows(qint64 count) {
    guarded(kSearchForm, QStringLiteral("Fill_Grid"), [&] {
        if (m_query && m_moreRows)
            appendRows(modSearch::FetchRows(gADOConnection, *m_query, grdSearch->Rows(), count + 1), count);
    });
}

bool frmSearch::ensureRow(int row) {
    if (row >= grdSearch->Rows())
        fetchRows(std::max<qint64>(modSearch::kSearchPageRows, qint64(row) + 1 - grdSearch->Rows()));
    return row < grdSearch->Rows();
}

void frmSearch::highlight(int row) {
    grdSearch->setRow(row);
    grdSearch->scrollToItem(grdSearch->item(row, 1), QAbstractItemView::PositionAtTop);
}

void frmSearch::cmdOk_Click() {
    guarded(kSearchForm, QStringLiteral("cmdOk_Click"), [&] {
        emptyResults();
        if (grdSearch->Rows() == 0) {
            reject();
            return;
        }
        const int row = grdSearch->Row();
        if (gbooSearchCodeText)
            gstrSearchCodeText = grdSearch->TextMatrix(row, 0).trimmed();
        else
            glngSearchCode = modSearch::CodeValue(grdSearch->TextMatrix(row, 0));
        gstrSearchID = grdSearch->TextMatrix(row, 1).trimmed();
        gstrSearchName = grdSearch->TextMatrix(row, 2).trimmed();
        m_nothingChosen = false;
        accept();
    });
}

void frmSearch::grdSearch_DblClick() { cmdOk_Click(); }

void frmSearch::cmdCancel_Click() {
    emptyResults();
    m_nothingChosen = true;
    reject();
}

void frmSearch::cmdClear_Click() {
    txtId->clear();
    txtName->clear();
    txtId->setFocus();
}

bool frmSearch::Form_KeyDown(int key) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        cmdOk_Click();
        return true;
    case Qt::Key_Escape:
        cmdCancel_Click();
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
        break;
    default:
        return false;
    }
    if (grdSearch->Rows() > 0) {
        const int row = grdSearch->Row();
        int to = row;
        if (key == Qt::Key_Down) {
            to = ensureRow(row + 1) ? row + 1 : 0;
        } else if (key == Qt::Key_Up && row > 0) {
            to = row - 1;
        } else if (key == Qt::Key_Up) { // wraps to the very last row of the search
            ensureRow(kBeyondEveryRow);
            to = grdSearch->Rows() - 1;
        } else if (key == Qt::Key_PageDown && ensureRow(row + kPageMove)) {
            to = row + kPageMove;
        } else if (key == Qt::Key_PageUp && row > kPageMove) {
            to = row - kPageMove;
        }
        if (to != row)
            highlight(to);
    }
    if (auto* box = qobject_cast<QLineEdit*>(focusWidget()))
        box->end(false);
    return true;
}

bool frmSearch::txtId_KeyPress(const QString& text) { return refusedKey(text); }

bool frmSearch::txtName_KeyPress(const QString& text) { return refusedKey(text); }

bool frmSearch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (Form_KeyDown(key->key()))
        return true;
    if (watched == txtId)
        return txtID_KeyDown(key->key()) || txtId_KeyPress(key->text());
    if (watched == txtName)
        return txtName_KeyDown(key->key()) || txtName_KeyPress(key->text());
    return false;
}

void frmSearch::Form_Unload() {
    if (m_nothingChosen)
        emptyResults();
}

// Every way of closing (OK, Cancel, Escape, the close box) passes here.
void frmSearch::done(int result) {
    Form_Unload();
    QDialog::done(result);
}

void ShowLookUp(const modSearch::Lookup& lookup, bool codeAsText, const QString& idText, const QString& nameText) {
    gstrSearchTable = lookup.table;
    gstrSearchCodeField = lookup.codeField;
    gstrSearchIDField = lookup.idField;
    gstrSearchNameField = lookup.nameField;
    gstrSearchWhere = lookup.where;
    gSearchWhereParams = lookup.whereParams;
    gstrSearchSortField = lookup.sortField;
    gbooSearchDocMode = lookup.docMode;
    gbooSearchCodeText = codeAsText;
    gbooSearchOpen = true;
    {
        frmSearch dialog;
        dialog.txtId->setText(idText);
        dialog.txtName->setText(nameText);
        quillora::ui::ShowModal(dialog);
    }
    gbooSearchOpen = false;
    gbooSearchCodeText = true;
    gbooSearchDocMode = false;
    gstrSearchWhere.clear();
    gSearchWhereParams.clear();
    gstrSearchSortField.clear();
}
