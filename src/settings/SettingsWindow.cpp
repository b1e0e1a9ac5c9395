#include "settings/SettingsWindow.h"

#include "core/Formatting.h"
#include "core/Handler.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompts.h"
#include "settings/SettingsStore.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace quillora::settings {

using namespace Public_Dec;

int storedNumber(const QString& text) {
    return int(leadingNumber(text));
}

QString storedText(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == QLatin1Char(' '))
        ++from;
    while (to > from && text[to - 1] == QLatin1Char(' '))
        --to;
    return text.mid(from, to - from);
}

SettingsWindow::SettingsWindow(const QString& formName, const QString& caption, QWidget* parent)
    : QWidget(parent), m_formName(formName) {
    setObjectName(formName);
    setWindowTitle(caption);
    btnUpdate = new QPushButton(QStringLiteral("&Update"), this);
    btnUpdate->setObjectName(QStringLiteral("btnUpdate"));
    btnCancel = new QPushButton(QStringLiteral("&Close"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setToolTip(QStringLiteral("Click here to Close the Form"));
    connect(btnUpdate, &QPushButton::clicked, this, &SettingsWindow::btnUpdate_Click);
    connect(btnCancel, &QPushButton::clicked, this, &SettingsWindow::btnCancel_Click);
}

void SettingsWindow::Form_Load() {
    guarded(m_formName, QStringLiteral("Form_Load"), [&] {
        if (!Get_UserRights(m_formName, 1)) {
            ui::MsgBox(RightDeniedMessage(1), ui::Buttons::OK, ui::Icon::Critical, windowTitle());
            setEnabled(false);
            // Closed once the opener has finished showing it.
            QTimer::singleShot(0, this, [this] { Terminate(false, this); });
            return;
        }
        User_Action(gUserCode, m_formName, QStringLiteral(""), gBranchCode, gFinYearCode, 1);
        QStringList columns;
        for (const Binding& b : m_bindings)
            columns << b.column;
        const std::optional<QVariantMap> row = loadControls(columns);
        if (row)
            for (const Binding& b : m_bindings)
                b.load(row->value(b.column));
        afterLoad(row.has_value());
    });
}

void SettingsWindow::btnUpdate_Click() {
    guarded(m_formName, QStringLiteral("btnUpdate_Click"), [&] {
        if (!Get_UserRights(m_formName, 3)) {
            ui::MsgBox(RightDeniedMessage(3), ui::Buttons::OK, ui::Icon::Critical, windowTitle());
            return;
        }
        beforeSave();
        QVariantMap values;
        for (const Binding& b : m_bindings)
            if (const QVariant v = b.save(); v.isValid())
                values.insert(b.column, v);
        try {
            saveControls(values, m_formName);
        } catch (const std::exception& e) {
            // Nothing was written; the operator keeps what is on screen and is told.
            Log_Error(m_formName, QStringLiteral("btnUpdate_Click"), e);
            ui::MsgBox(QStringLiteral("The settings could not be saved.\n") + QString::fromUtf8(e.what()),
                       ui::Buttons::OK, ui::Icon::Critical, windowTitle());
            return;
        }
        afterSave();
        ui::MsgBox(QStringLiteral("Sucessfully Updated"), ui::Buttons::OK, ui::Icon::Information, windowTitle());
        Initial_Settings();
    });
}

void SettingsWindow::btnCancel_Click() {
    guarded(m_formName, QStringLiteral("btnCancel_Click"), [&] { Terminate(true, this); });
}

void SettingsWindow::bind(const char* column, std::function<void(const QVariant&)> load,
                          std::function<QVariant()> save) {
    m_bindings.push_back({QLatin1String(column), std::move(load), std::move(save)});
}

void SettingsWindow::bindTick(QCheckBox* box, const char* column) {
    bind(column, [box](const QVariant& v) { box->setChecked(db::Recordset::toLong(v) != 0); },
         [box] { return QVariant(box->isChecked() ? 1 : 0); });
}

void SettingsWindow::bindNumber(QLineEdit* box, const char* column) {
    box->setMaxLength(2);
    box->setAlignment(Qt::AlignRight);
    box->setText(QStringLiteral("0"));
    bind(column, [box](const QVariant& v) { box->setText(QString::number(db::Recordset::toLong(v))); },
         [box] { return QVariant(storedNumber(box->text())); });
}

void SettingsWindow::bindText(QLineEdit* box, const char* column, int maxLength) {
    box->setMaxLength(maxLength);
    bind(column, [box](const QVariant& v) { box->setText(v.toString()); },
         [box] { return QVariant(storedText(box->text())); });
}

void SettingsWindow::bindText(QPlainTextEdit* box, const char* column, int maxLength) {
    // A multi-line box has no length limit of its own: what goes past it is cut as it is typed.
    connect(box, &QPlainTextEdit::textChanged, box, [box, maxLength] {
        const QString text = box->toPlainText();
        if (text.size() > maxLength) {
            box->setPlainText(text.left(maxLength));
            box->moveCursor(QTextCursor::End);
        }
    });
    bind(column, [box](const QVariant& v) { box->setPlainText(v.toString()); },
         [box] { return QVariant(storedText(box->toPlainText())); });
}

void SettingsWindow::bindChoice(std::vector<std::pair<QRadioButton*, int>> options, const char* column,
                                int otherwise) {
    bind(column,
         [options](const QVariant& v) {
             const qint64 stored = db::Recordset::toLong(v);
             for (const auto& [button, value] : options)
                 if (value == stored) {
                     button->setChecked(true);
                     return;
                 }
         },
         [options, otherwise] {
             for (const auto& [button, value] : options)
                 if (button->isChecked())
                     return QVariant(value);
             return QVariant(otherwise);
         });
}

QCheckBox* SettingsWindow::newTick(QWidget* parent, const char* name, const QString& caption, const QString& tip) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(tip);
    return box;
}

QRadioButton* SettingsWindow::newOption(QWidget* parent, const char* name, const QString& caption,
                                        const QString& tip) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QLatin1String(name));
    option->setToolTip(tip);
    return option;
}

QLineEdit* SettingsWindow::newBox(QWidget* parent, const char* name, const QString& tip) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(tip);
    return box;
}

QGroupBox* SettingsWindow::newFrame(QWidget* parent, const char* name, const QString& caption) {
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    return frame;
}

QGroupBox* SettingsWindow::newOptionFrame(const char* name, const QString& caption,
                                          std::initializer_list<OptionSpec> options) {
    QGroupBox* frame = newFrame(this, name, caption);
    auto* layout = new QVBoxLayout(frame);
    for (const OptionSpec& o : options) {
        *o.option = newOption(frame, o.name, QString::fromUtf8(o.caption));
        layout->addWidget(*o.option);
    }
    (*options.begin()->option)->setChecked(true);
    return frame;
}

QWidget* SettingsWindow::buttonRow() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(btnUpdate);
    layout->addWidget(btnCancel);
    return row;
}

void SettingsWindow::dropApostrophes(QWidget* box) {
    box->installEventFilter(this);
}

void SettingsWindow::dropApostrophesEverywhere() {
    for (QLineEdit* box : findChildren<QLineEdit*>())
        dropApostrophes(box);
    for (QPlainTextEdit* box : findChildren<QPlainTextEdit*>())
        dropApostrophes(box);
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == QLatin1String("'"))
        return true;
    return QWidget::eventFilter(watched, event);
}

void SettingsWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_F4:
        Terminate(false, this);
        return;
    case Qt::Key_F10:
        btnUpdate_Click();
        return;
    case Qt::Key_Escape:
        if (m_escapeCloses) {
            btnCancel_Click();
            return;
        }
        break;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

} // namespace quillora::settings
