#include "numbering/frmSalesTypeNumber.h"
#include "core/Formatting.h"
#include "core/Handler.h"
#include "core/Public_Dec.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace Public_Dec;
using namespace quillora::numbering;
using quillora::Tell;
using quillora::ui::Icon;

namespace {

const QString kInfoTip = QStringLiteral("Enter or Select Counter ID");

// The number a box holds: blanks skipped, read up to the first character that cannot continue it.
qint64 numericValue(const QLineEdit* box) {
    return qint64(quillora::leadingNumber(QString(box->text()).remove(QLatin1Char(' '))));
}

} // namespace

frmSalesTypeNumber::frmSalesTypeNumber(QWidget* parent)
    : frmSalesTypeNumber(SeriesKind{QStringLiteral("frmSalesTypeNumber"),
                                    QStringLiteral("Sales Type Number Initialization"),
                                    QStringLiteral("cmbSalesType"), QStringLiteral("Sales Type "),
                                    QStringLiteral("cmbSalesType_LostFocus"),
                                    QStringLiteral("Are You Sure To Delete"), Icon::Information,
                                    SalesTypeNumberTable(), &SalesTypes},
                         parent) {}

frmCounterNumber::frmCounterNumber(QWidget* parent)
    : frmSalesTypeNumber(SeriesKind{QStringLiteral("frmCounterNumber"), QStringLiteral("Counter Number"),
                                    QStringLiteral("cmbCounter"), QStringLiteral("Counter"),
                                    QStringLiteral("cmbCounter_LostFocus"),
                                    QStringLiteral("Are you sure to Delete"), Icon::Question, CounterNumberTable(),
                                    &Counters},
                         parent) {}

frmSalesTypeNumber::frmSalesTypeNumber(const SeriesKind& kind, QWidget* parent)
    : MasterWindow(kind.formName, kind.caption, Options{.openRight = 0}, parent), m_kind(kind) {
    buildControls();
    connect(btnSave, &QPushButton::clicked, this, &frmSalesTypeNumber::btnSave_Click);
    connect(btnRemove, &QPushButton::clicked, this, &frmSalesTypeNumber::btnRemove_Click);
    connect(btnNew, &QPushButton::clicked, this, &frmSalesTypeNumber::btnNew_Click);
    connect(btnExit, &QPushButton::clicked, this, &frmSalesTypeNumber::btnExit_Click);
    whenLeft(cmbSalesType, [this] { cmbSalesType_LostFocus(); });
    txtSalesPrefix->installEventFilter(this);
    bindKey(nullptr, QKeyCombination(Qt::ControlModifier, Qt::Key_M), [this] {
        if (gUserType == 1)
            fraDSales->setVisible(!fraDSales->isVisible());
    });
    installKeys([this] { btnNew_Click(); }, [this] { btnSave_Click(); });
    Form_Load();
}

bool frmSalesTypeNumber::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtSalesPrefix && event->type() == QEvent::FocusIn)
        txtSalesPrefix_GotFocus();
    return MasterWindow::eventFilter(watched, event);
}

void frmSalesTypeNumber::buildControls() {
    auto combo = [this](const QString& name) {
        auto* c = new QComboBox(this);
        c->setObjectName(name);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    auto box = [this](const char* name, QWidget* parent) {
        auto* e = new QLineEdit(parent);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(50);
        e->setToolTip(kInfoTip);
        return e;
    };
    cmbBranchName = combo(QStringLiteral("cmbBranchName"));
    cmbFinYear = combo(QStringLiteral("cmbFinYear"));
    cmbSalesType = combo(m_kind.keyList);
    txtSalesPrefix = box("txtSalesPrefix", this);
    txtSalesNo = box("txtSalesNo", this);
    // Letters are refused as they are typed; a pasted one ends the number where it stands.
    txtSalesNo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^A-Za-z]*")), txtSalesNo));
    txtFormatDigits = box("txtFormatDigits", this);
    btnSave = makeButton("btnSave", QStringLiteral("&Save"), QStringLiteral("Click here to Save/Update"));
    btnRemove = makeButton("btnRemove", QStringLiteral("&Delete"),
                           QStringLiteral("Click here to Delete the Selected/Listed Counter Name"));
    btnNew = makeButton("btnNew", QStringLiteral("&New"), QStringLiteral("Click here to Add new Counter Name"));
    btnExit = makeButton("btnExit", QStringLiteral("&Close"), QStringLiteral("Click here to Close this window"));
    setModeButtons(nullptr, btnSave, btnRemove);
    fraDSales = new QGroupBox(this);
    fraDSales->setObjectName(QStringLiteral("fraDSales"));
    txtDSalesNo = box("txtDSalesNo", fraDSales);
    txtDSalesPrefix = box("txtDSalesPrefix", fraDSales);
    txtDFormatDigits = box("txtDFormatDigits", fraDSales);
    auto* second = new QGridLayout(fraDSales);
    second->addWidget(new QLabel(QStringLiteral("DSales Prefix"), fraDSales), 0, 0);
    second->addWidget(txtDSalesPrefix, 0, 1);
    second->addWidget(new QLabel(QStringLiteral("DSales No"), fraDSales), 1, 0);
    second->addWidget(txtDSalesNo, 1, 1);
    second->addWidget(new QLabel(QStringLiteral("DFormat Digits"), fraDSales), 2, 0);
    second->addWidget(txtDFormatDigits, 2, 1);
    fraDSales->hide();

    auto* grid = new QGridLayout(this);
    const QList<QPair<QString, QWidget*>> rows{{QStringLiteral("Branch Name"), cmbBranchName},
                                               {QStringLiteral("Financial Year"), cmbFinYear},
                                               {m_kind.keyLabel, cmbSalesType},
                                               {QStringLiteral("Sales Prefix"), txtSalesPrefix},
                                               {QStringLiteral("Sales No"), txtSalesNo},
                                               {QStringLiteral("Format Digits"), txtFormatDigits}};
    for (int i = 0; i < rows.size(); ++i) {
        grid->addWidget(new QLabel(rows[i].first, this), i, 0);
        grid->addWidget(rows[i].second, i, 1);
    }
    grid->addWidget(fraDSales, int(rows.size()), 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnSave, btnRemove, btnNew, btnExit})
        buttons->addWidget(b);
    grid->addLayout(buttons, int(rows.size()) + 1, 0, 1, 2);
}

void frmSalesTypeNumber::Form_Load() {
    run(QStringLiteral("Form_Load"), [this] {
        logAction(1, QString());
        Load_SalesType();
        Load_Branch();
        Load_cmbFYear();
        for (QComboBox* list : {cmbSalesType, cmbBranchName, cmbFinYear})
            list->setCurrentIndex(list->count() > 0 ? 0 : -1);
        btnRemove->setEnabled(false);
    });
}

namespace {
void fill(QComboBox* list, const QList<Entry>& entries) {
    list->clear();
    for (const Entry& e : entries)
        list->addItem(e.text, e.code);
}
} // namespace

void frmSalesTypeNumber::Load_SalesType() {
    run(QStringLiteral("Load_SalesType"), [this] { fill(cmbSalesType, m_kind.entries(gADOConnection)); });
}
void frmSalesTypeNumber::Load_Branch() {
    run(QStringLiteral("Load_Branch"), [this] { fill(cmbBranchName, Branches(gADOConnection)); });
}
void frmSalesTypeNumber::Load_cmbFYear() {
    quillora::guarded(QStringLiteral("modCommon"), QStringLiteral("Load_cmbFYear"),
                      [this] { fill(cmbFinYear, FinYears(gADOConnection)); });
}

quillora::db::Params frmSalesTypeNumber::selectedKey() const {
    // A typed text that matches no entry selects nothing: the series cannot be found then.
    for (const QComboBox* list : {cmbSalesType, cmbBranchName, cmbFinYear})
        if (list->currentIndex() < 0 || list->currentText() != list->itemText(list->currentIndex()))
            throw quillora::db::DbError(381, QStringLiteral("No entry of %1 is selected").arg(list->objectName()));
    return {cmbSalesType->currentData(), cmbBranchName->currentData(), cmbFinYear->currentData()};
}

void frmSalesTypeNumber::Restore_salesTypeNumber() {
    const quillora::db::Params key = selectedKey();
    const std::optional<QVariantMap> row = Read_Series(gADOConnection, m_kind.table, key);
    if (!row) {
        txtSalesPrefix->clear();
        m_loadedKey.reset();
        setMode(Mode::New);
        btnRemove->setEnabled(false);
        return;
    }
    txtSalesPrefix->setText(row->value(QStringLiteral("salesprefix")).toString());
    txtSalesNo->setText(QString::number(quillora::db::Recordset::toLong(row->value(QStringLiteral("sales")))));
    txtFormatDigits->setText(
        QString::number(quillora::db::Recordset::toLong(row->value(QStringLiteral("salesformatdigits")))));
    m_loadedKey = key;
    setMode(Mode::Edit);
    if (auto* focused = qobject_cast<QLineEdit*>(focusWidget()))
        focused->selectAll();
}

void frmSalesTypeNumber::cmbSalesType_LostFocus() {
    run(m_kind.keyLeftName, [this] { Restore_salesTypeNumber(); });
}

void frmSalesTypeNumber::txtSalesPrefix_GotFocus() {
    run(QStringLiteral("txtSalesPrefix_GotFocus"), [this] { Restore_salesTypeNumber(); });
}

void frmSalesTypeNumber::resetFields() {
    m_loadedKey.reset();
    setMode(Mode::New);
    txtSalesNo->setText(QStringLiteral("0"));
    txtSalesPrefix->clear();
    txtFormatDigits->setText(QStringLiteral("0"));
}

void frmSalesTypeNumber::btnSave_Click() {
    run(QStringLiteral("btnSave_Click"), [this] {
        const QList<QPair<QLineEdit*, QString>> required{{txtSalesNo, QStringLiteral("Sales No Is Required")},
                                                         {txtSalesPrefix, QStringLiteral("Sales Prefix Is Required")},
                                                         {txtFormatDigits, QStringLiteral("FormatDigit Is Required")}};
        for (const auto& [box, message] : required)
            if (!checkFilled(box, message, windowTitle()))
                return;
        const bool adding = mode() == Mode::New;
        if (!checkRight(adding ? 2 : 3))
            return;
        const Values values{{QStringLiteral("Sales"), numericValue(txtSalesNo)},
                            {QStringLiteral("SalesPrefix"), txtSalesPrefix->text().trimmed()},
                            {QStringLiteral("SalesFormatDigits"), numericValue(txtFormatDigits)}};
        // An update writes the series the boxes were loaded from, whatever the lists show now.
        const quillora::db::Params key = adding ? selectedKey() : *m_loadedKey;
        const SeriesSave saved = Save_Series(gADOConnection, m_kind.table, key, values, {QStringLiteral("Sales")},
                                             formName(), glngNewCode, adding);
        if (saved.result == SeriesSave::Lowered) {
            Tell(QStringLiteral("Sales No cannot be set below %1, the last number issued in this series.")
                     .arg(saved.issued),
                 Icon::Information, windowTitle());
            txtSalesNo->setFocus();
            return;
        }
        if (saved.result == SeriesSave::Inserted)
            Tell(QStringLiteral("Record Saved Successfully"), Icon::Information, windowTitle());
        else if (saved.result == SeriesSave::Updated)
            Tell(QStringLiteral("Record Updated Successfully"), Icon::Information, windowTitle());
        resetFields();
        txtSalesNo->setFocus();
        txtSalesNo->selectAll();
    });
}

void frmSalesTypeNumber::btnRemove_Click() {
    run(QStringLiteral("btnRemove_Click"), [this] {
        if (!checkRight(4))
            return;
        const auto answer = quillora::ui::MsgBox(m_kind.deleteQuestion, quillora::ui::Buttons::YesNo,
                                                 m_kind.deleteIcon, windowTitle());
        if (answer != quillora::ui::Answer::Yes)
            Tell(QStringLiteral("Delete Process Ignored"), Icon::Information, windowTitle());
        else if (mode() == Mode::Edit && m_loadedKey &&
                 Delete_Series(gADOConnection, m_kind.table, *m_loadedKey, txtSalesPrefix->text().trimmed(),
                               formName(), glngNewCode) > 0)
            Tell(QStringLiteral("Record Deleted Successfully"), Icon::Information, windowTitle());
        btnNew_Click();
    });
}

void frmSalesTypeNumber::btnNew_Click() {
    run(QStringLiteral("btnNew_Click"), [this] {
        resetFields();
        for (QComboBox* list : {cmbBranchName, cmbFinYear, cmbSalesType})
            list->setCurrentIndex(list->count() > 0 ? 0 : -1);
        cmbBranchName->setFocus();
    });
}

void frmSalesTypeNumber::btnExit_Click() {
    run(QStringLiteral("btnExit_Click"), [this] {
        if (quillora::ui::MsgBox(QStringLiteral("Are You Sure To Exit"), quillora::ui::Buttons::YesNo, Icon::Question,
                                 windowTitle()) == quillora::ui::Answer::Yes)
            Terminate(false, this);
    });
}
