#include "shell/frmSearchVar.h"

#include "core/Handler.h"
#include "core/Public_Dec.h"
#include "platform/ui/Prompts.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Public_Dec;

namespace {

const QString kSearchVarForm = QStringLiteral("frmSearchVar");

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

} // namespace

frmSearchVar::frmSearchVar(QWidget* parent) : QDialog(parent) {
    setObjectName(kSearchVarForm);
    setWindowTitle(QStringLiteral("Find"));

    txtRef = new QLineEdit(this);
    txtRef->setObjectName(QStringLiteral("txtRef"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    lstSearch = new QListWidget(this);
    lstSearch->setObjectName(QStringLiteral("lstSearch"));
    // Fixed pitch, so that the descriptions line up after the 15-character references.
    lstSearch->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    lstSearch->setUniformItemSizes(true);
    lstSearch->setSelectionMode(QAbstractItemView::SingleSelection);
    cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* boxes = new QHBoxLayout;
    boxes->addWidget(txtRef, 1);
    boxes->addWidget(txtName, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addWidget(lstSearch);
    layout->addLayout(buttons);
    resize(520, 360);

    setTabOrder(txtRef, txtName);
    setTabOrder(txtName, lstSearch);
    setTabOrder(lstSearch, cmdOk);
    setTabOrder(cmdOk, cmdCancel);

    connect(txtName, &QLineEdit::textChanged, this, &frmSearchVar::txtName_Change);
    connect(txtRef, &QLineEdit::textChanged, this, &frmSearchVar::txtRef_Change);
    connect(lstSearch, &QListWidget::itemDoubleClicked, this, &frmSearchVar::lstSearch_DblClick);
    connect(cmdOk, &QPushButton::clicked, this, &frmSearchVar::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSearchVar::cmdCancel_Click);
    // The dialog sees every key before the control that has the focus.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

void frmSearchVar::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        Form_Load();
}

void frmSearchVar::Form_Load() {
    // Only a choice writes the result, so a look-up closed any other way leaves no reference of an earlier one behind
    // for the caller to load.
    gstrSearchVarResult.clear();
    {
        const QSignalBlocker refBlock(txtRef), nameBlock(txtName);
        txtRef->clear();
        txtName->clear();
    }
    txtRef->setFocus();
    lstSearch2.clear();
    quillora::guarded(kSearchVarForm, QStringLiteral("Form_Load"), [&] {
        quillora::db::Recordset rs = gADOConnection.query(gstrSearchVarQuery);
        lstSearch2.reserve(rs.RecordCount());
        for (; !rs.eof(); rs.moveNext())
            lstSearch2 << modSearch::MakeSearchLine(rs.getString(0), rs.getString(1));
    });
    showLines();
}

// Lists the loaded lines whose description holds the description box's text; none selected.
void frmSearchVar::showLines() {
    QStringList texts;
    m_shown.clear();
    for (int i = 0; i < lstSearch2.size(); ++i) {
        if (modSearch::DescriptionMatches(lstSearch2[i], txtName->text())) {
            m_shown << i;
            texts << lstSearch2[i].text;
        }
    }
    lstSearch->clear();
    lstSearch->addItems(texts);
    lstSearch->setCurrentRow(-1);
}

void frmSearchVar::txtName_Change() {
    {
        const QSignalBlocker block(txtRef);
        txtRef->clear();
    }
    showLines();
}

void frmSearchVar::txtRef_Change() {
    for (int row = 0; row < m_shown.size(); ++row) {
        if (modSearch::ReferenceMatches(lstSearch2[m_shown[row]], txtRef->text())) {
            lstSearch->setCurrentRow(row);
            return;
        }
    }
    lstSearch->setCurrentRow(-1);
}

bool frmSearchVar::txtRef_KeyDown(int key) {
    if (isEnter(key))
        txtName->setFocus();
    else if (key == Qt::Key_Down)
        enterList();
    else
        return false;
    return true;
}

bool frmSearchVar::txtName_KeyDown(int key) {
    if (isEnter(key))
        lstSearch->setFocus();
    else if (key == Qt::Key_Down)
        enterList();
    else
        return false;
    return true;
}

void frmSearchVar::enterList() {
    if (lstSearch->count() == 0) {
        quillora::ui::MsgBox(QStringLiteral("Not Selected"));
        return;
    }
    lstSearch->setCurrentRow(0);
    lstSearch->setFocus();
}

bool frmSearchVar::lstSearch_KeyDown(int key) {
    if (!isEnter(key))
        return false;
    takeSelectedLine();
    return true;
}

void frmSearchVar::lstSearch_DblClick() { takeSelectedLine(); }

void frmSearchVar::cmdOk_Click() { takeSelectedLine(); }

int frmSearchVar::SelectedLine() const {
    const QList<QListWidgetItem*> selected = lstSearch->selectedItems();
    return selected.isEmpty() ? -1 : lstSearch->row(selected.first());
}

// The whole reference of the selected line, whatever it holds; nothing happens without one.
void frmSearchVar::takeSelectedLine() {
    const int row = SelectedLine();
    if (row < 0)
        return;
    gstrSearchVarResult = lstSearch2[m_shown[row]].reference;
    accept();
}

void frmSearchVar::cmdCancel_Click() {
    gstrSearchVarResult.clear();
    reject();
}

bool frmSearchVar::Form_KeyDown(int key) {
    if (key == Qt::Key_Escape)
        cmdCancel_Click();
    else if (key == Qt::Key_F4)
        reject();
    else
        return false;
    return true;
}

bool frmSearchVar::Form_KeyPress(const QString& text) { return text == QLatin1String("'"); }

bool frmSearchVar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (Form_KeyDown(key->key()) || Form_KeyPress(key->text()))
        return true;
    if (watched == txtRef)
        return txtRef_KeyDown(key->key());
    if (watched == txtName)
        return txtName_KeyDown(key->key());
    if (watched == lstSearch)
        return lstSearch_KeyDown(key->key());
    return false;
}
