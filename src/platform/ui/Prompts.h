#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QDialog;
class QWidget;

namespace quillora::ui {

// Message box buttons and answers, as the old message box numbered them.
enum class Buttons { OK = 0, OKCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5 };
enum class Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
enum class Icon { None, Critical, Question, Exclamation, Information };

// Every message box, input box, file dialog and modal dialog of the program goes through
// this one service. Production shows the Qt dialogs; tests install ScriptedPrompts
// (platform/ui/ScriptedPrompts.h), which records each message and answers from a queue.
class Prompts {
public:
    virtual ~Prompts() = default;

    virtual Answer message(const QString& text, Buttons buttons, Icon icon, const QString& title) = 0;
    // nullopt when the operator cancels.
    virtual std::optional<QString> input(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // Empty text when the operator cancels.
    virtual QString openFileName(const QString& caption, const QString& dir, const QString& filter) = 0;
    virtual QString saveFileName(const QString& caption, const QString& dir, const QString& filter) = 0;
    // Shows a dialog modally and returns its result code (QDialog::Accepted / Rejected).
    virtual int exec(QDialog& dialog) = 0;

    static Prompts& instance();
    // Replaces the service (tests); returns the previous one. Passing nullptr restores the production one.
    static Prompts* install(Prompts* prompts);
};

// Shorthands used throughout the program.
Answer MsgBox(const QString& text, Buttons buttons = Buttons::OK, Icon icon = Icon::None,
              const QString& title = QStringLiteral("Quillora_ZR"));
std::optional<QString> InputBox(const QString& prompt, const QString& title, const QString& defaultText = {});
int ShowModal(QDialog& dialog);

} // namespace quillora::ui
