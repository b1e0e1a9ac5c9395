#include "shell/frmItemNotes.h"
#include "core/Handler.h"
#include "platform/ui/Prompts.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QVBoxLayout>

namespace ui = quillora::ui;
using quillora::guarded;

namespace {
const QString kItemNotesForm = QStringLiteral("frmItemNotes");
const QString kItemNotesCaption = QStringLiteral("Notes about the Item");
constexpr int kMaxLength = 255; // the width of the notes columns
} // namespace

frmItemNotes::frmItemNotes(QWidget* parent) : QDialog(parent) {
    setObjectName(kItemNotesForm);
    setWindowTitle(kItemNotesCaption);
    txtItemNotes = new QPlainTextEdit(this);
    txtItemNotes->setObjectName(QStringLiteral("txtItemNotes"));
    txtItemNotes->setTabChangesFocus(true);
    txtItemNotes->setMinimumSize(263, 127);
    btnOk = new QPushButton(QStringLiteral("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setToolTip(QStringLiteral("Click here to Save/Update"));
    btnOk->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtItemNotes);
    layout->addWidget(btnOk, 0, Qt::AlignRight);
    connect(btnOk, &QPushButton::clicked, this, &frmItemNotes::btnOk_Click);
    connect(txtItemNotes, &QPlainTextEdit::textChanged, this, &frmItemNotes::limitLength);
    txtItemNotes->installEventFilter(this);
}

QString frmItemNotes::Edit_Notes(const QString& notes) {
    frmItemNotes dialog;
    dialog.txtItemNotes->setPlainText(notes);
    return ui::ShowModal(dialog) == QDialog::Accepted ? dialog.txtItemNotes->toPlainText() : notes;
}

void frmItemNotes::btnOk_Click() {
    guarded(kItemNotesForm, QStringLiteral("btnOk_Click"), [this] { accept(); });
}

void frmItemNotes::limitLength() {
    const QString text = txtItemNotes->toPlainText();
    if (text.size() <= kMaxLength)
        return;
    QSignalBlocker block(txtItemNotes);
    txtItemNotes->setPlainText(text.left(kMaxLength));
    txtItemNotes->moveCursor(QTextCursor::End);
}

void frmItemNotes::keyPressEvent(QKeyEvent* event) {
    guarded(kItemNotesForm, QStringLiteral("Form_KeyDown"), [&] {
        if (event->key() == Qt::Key_Escape) {
            if (ui::MsgBox(QStringLiteral("Are you sure to Exit ?"), ui::Buttons::YesNo, ui::Icon::Question, kItemNotesCaption) ==
                ui::Answer::Yes)
                reject();
        } else if (event->key() == Qt::Key_F4) {
            reject();
        } else {
            QDialog::keyPressEvent(event);
        }
    });
}

// The apostrophe is dropped wherever it is typed.
bool frmItemNotes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == QLatin1String("'"))
        return true;
    return QDialog::eventFilter(watched, event);
}
