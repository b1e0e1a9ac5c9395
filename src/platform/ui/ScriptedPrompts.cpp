#include "platform/ui/ScriptedPrompts.h"

#include "platform/ui/WindowRegistry.h"

namespace quillora::ui {
namespace {

QList<Answer> choices(Buttons buttons) {
    switch (buttons) {
    case Buttons::OK: return {Answer::OK};
    case Buttons::OKCancel: return {Answer::OK, Answer::Cancel};
    case Buttons::AbortRetryIgnore: return {Answer::Abort, Answer::Retry, Answer::Ignore};
    case Buttons::YesNoCancel: return {Answer::Yes, Answer::No, Answer::Cancel};
    case Buttons::YesNo: return {Answer::Yes, Answer::No};
    case Buttons::RetryCancel: return {Answer::Retry, Answer::Cancel};
    }
    return {};
}

} // namespace

ScriptedPrompts::ScriptedPrompts() : m_previous(Prompts::install(this)) {}

ScriptedPrompts::~ScriptedPrompts() { Prompts::install(m_previous); }

ScriptedPrompts& ScriptedPrompts::answerNext(Answer answer) {
    m_answers.enqueue(answer);
    return *this;
}

ScriptedPrompts& ScriptedPrompts::inputNext(std::optional<QString> text) {
    m_inputs.enqueue(std::move(text));
    return *this;
}

ScriptedPrompts& ScriptedPrompts::fileNext(const QString& fileName) {
    m_files.enqueue(fileName);
    return *this;
}

ScriptedPrompts& ScriptedPrompts::onNextDialog(DialogHandler handler) {
    m_dialogs.enqueue(std::move(handler));
    return *this;
}

bool ScriptedPrompts::allAnswered() const {
    return m_answers.isEmpty() && m_inputs.isEmpty() && m_files.isEmpty() && m_dialogs.isEmpty();
}

void ScriptedPrompts::fail(const QString& what) {
    unexpected.append(what);
    throw UnexpectedPrompt(what.toStdString());
}

Answer ScriptedPrompts::message(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    messages.append({text, title, icon, buttons});
    // A box that offers no choice needs no script, and takes no answer meant for a later question.
    if (buttons == Buttons::OK)
        return Answer::OK;
    if (m_answers.isEmpty())
        fail(QStringLiteral("unscripted message box: ") + text);
    const Answer answer = m_answers.dequeue();
    if (!choices(buttons).contains(answer))
        fail(QStringLiteral("scripted answer %1 is not a button of the message box: ")
                 .arg(static_cast<int>(answer)) + text);
    return answer;
}

std::optional<QString> ScriptedPrompts::input(const QString& prompt, const QString& title,
                                              const QString& defaultText) {
    inputs.append({prompt, title, defaultText});
    if (m_inputs.isEmpty())
        fail(QStringLiteral("unscripted input box: ") + prompt);
    return m_inputs.dequeue();
}

QString ScriptedPrompts::fileName(FileRequest request) {
    files.append(request);
    if (m_files.isEmpty())
        fail(QStringLiteral("unscripted file dialog: ") + request.caption);
    return m_files.dequeue();
}

QString ScriptedPrompts::openFileName(const QString& caption, const QString& dir, const QString& filter) {
    return fileName({caption, dir, filter, false});
}

QString ScriptedPrompts::saveFileName(const QString& caption, const QString& dir, const QString& filter) {
    return fileName({caption, dir, filter, true});
}

int ScriptedPrompts::exec(QDialog& dialog) {
    dialogs.append(windowName(dialog));
    if (m_dialogs.isEmpty())
        fail(QStringLiteral("unscripted dialog: ") + dialogs.last());
    const DialogHandler handler = m_dialogs.dequeue();
    dialog.show();
    const int result = handler(dialog);
    if (dialog.isVisible())
        dialog.done(result);
    return result;
}

} // namespace quillora::ui
