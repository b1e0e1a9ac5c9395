#pragma once
#include "platform/ui/Prompts.h"

#include <QDialog>
#include <QList>
#include <QQueue>
#include <functional>
#include <stdexcept>

namespace quillora::ui {

// Thrown when the program asks something the test did not script. Every such question is
// also kept in ScriptedPrompts::unexpected, because a procedure's error handler may catch it.
class UnexpectedPrompt : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The prompts service of the tests: installs itself for its lifetime (restoring the previous
// service afterwards), records what the program shows and answers from queues. It never blocks.
//
//     ScriptedPrompts prompts;
//     prompts.answerNext(Answer::Yes);
//     prompts.inputNext("12/12/2026");
//     prompts.onNextDialog([](QDialog& d) { ...; return QDialog::Accepted; });
//     ... run the window ...
//     EXPECT_EQ(prompts.messages.last().text, "Saved");
class ScriptedPrompts : public Prompts {
public:
    struct Message {
        QString text;
        QString title;
        Icon icon;
        Buttons buttons;
    };
    struct Input {
        QString prompt;
        QString title;
        QString defaultText;
    };
    struct FileRequest {
        QString caption;
        QString dir;
        QString filter;
        bool save;
    };
    using DialogHandler = std::function<int(QDialog&)>;

    ScriptedPrompts();
    ~ScriptedPrompts() override;
    ScriptedPrompts(const ScriptedPrompts&) = delete;
    ScriptedPrompts& operator=(const ScriptedPrompts&) = delete;

    // Answer to the next message box that offers a choice. A box with the OK button alone is
    // answered OK without taking from this queue.
    ScriptedPrompts& answerNext(Answer answer);
    // Answer to the next input box; std::nullopt is the operator's Cancel.
    ScriptedPrompts& inputNext(std::optional<QString> text);
    // Answer to the next open or save file dialog; an empty name is the operator's Cancel.
    ScriptedPrompts& fileNext(const QString& fileName);
    // Plays the operator in the next modal dialog, which is shown (not modally) meanwhile: the
    // handler may set its controls or click its buttons, and returns the result code. A dialog
    // the handler left open is then closed with that code, as exec() would return it.
    ScriptedPrompts& onNextDialog(DialogHandler handler);

    // True when every scripted answer has been used.
    bool allAnswered() const;

    QList<Message> messages;
    QList<Input> inputs;
    QList<FileRequest> files;
    QStringList dialogs;    // class names of the dialogs shown, without namespace
    QStringList unexpected;  // questions nothing was scripted for

    Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFileName(const QString& caption, const QString& dir, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& dir, const QString& filter) override;
    int exec(QDialog& dialog) override;

private:
    [[noreturn]] void fail(const QString& what);
    QString fileName(FileRequest request);

    QQueue<Answer> m_answers;
    QQueue<std::optional<QString>> m_inputs;
    QQueue<QString> m_files;
    QQueue<DialogHandler> m_dialogs;
    Prompts* m_previous;
};

} // namespace quillora::ui
