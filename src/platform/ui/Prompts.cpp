#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace quillora::ui {
namespace {

QMessageBox::StandardButtons standardButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::OK: return QMessageBox::Ok;
    case Buttons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::AbortRetryIgnore: return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

// The first button of a box is its default, as the old message box had it.
QMessageBox::StandardButton defaultButton(Buttons buttons) {
    switch (buttons) {
    case Buttons::OK:
    case Buttons::OKCancel: return QMessageBox::Ok;
    case Buttons::AbortRetryIgnore: return QMessageBox::Abort;
    case Buttons::YesNoCancel:
    case Buttons::YesNo: return QMessageBox::Yes;
    case Buttons::RetryCancel: return QMessageBox::Retry;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(Icon icon) {
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

Answer answerOf(int button) {
    switch (button) {
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Abort: return Answer::Abort;
    case QMessageBox::Retry: return Answer::Retry;
    case QMessageBox::Ignore: return Answer::Ignore;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::OK;
    }
}

// The Qt dialogs, parented to the window the operator is working in.
class QtPrompts final : public Prompts {
public:
    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override {
        QMessageBox box(messageIcon(icon), title, text, standardButtons(buttons), QApplication::activeWindow());
        box.setDefaultButton(defaultButton(buttons));
        return answerOf(box.exec());
    }

    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override {
        bool ok = false;
        const QString text =
            QInputDialog::getText(QApplication::activeWindow(), title, prompt, QLineEdit::Normal, defaultText, &ok);
        if (!ok)
            return std::nullopt;
        return text;
    }

    QString openFileName(const QString& caption, const QString& dir, const QString& filter) override {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, dir, filter);
    }

    QString saveFileName(const QString& caption, const QString& dir, const QString& filter) override {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, dir, filter);
    }

    int exec(QDialog& dialog) override { return dialog.exec(); }
};

QtPrompts& productionPrompts() {
    static QtPrompts prompts;
    return prompts;
}

Prompts* currentPrompts = nullptr;

} // namespace

Prompts& Prompts::instance() { return currentPrompts ? *currentPrompts : productionPrompts(); }

Prompts* Prompts::install(Prompts* prompts) {
    Prompts* previous = &instance();
    currentPrompts = prompts;
    return previous;
}

Answer MsgBox(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    return Prompts::instance().message(text, buttons, icon, title);
}

std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    return Prompts::instance().input(prompt, title, defaultText);
}

int ShowModal(QDialog& dialog) { return Prompts::instance().exec(dialog); }

} // namespace quillora::ui
