#include "platform/ui/ScriptedPrompts.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace quillora::ui;

TEST(ScriptedPrompts, RecordsMessagesAndAnswersQuestionsInOrder) {
    ScriptedPrompts prompts;
    prompts.answerNext(Answer::No).answerNext(Answer::Cancel);

    EXPECT_EQ(MsgBox("Saved"), Answer::OK); // no choice to make: needs no script
    EXPECT_EQ(MsgBox("Delete ?", Buttons::YesNo, Icon::Question, "Items"), Answer::No);
    EXPECT_EQ(MsgBox("Record updated", Buttons::OK, Icon::Information), Answer::OK);
    EXPECT_EQ(MsgBox("Save changes ?", Buttons::YesNoCancel), Answer::Cancel);

    ASSERT_EQ(prompts.messages.size(), 4);
    const auto& question = prompts.messages[1];
    EXPECT_EQ(question.text, "Delete ?");
    EXPECT_EQ(question.title, "Items");
    EXPECT_EQ(question.icon, Icon::Question);
    EXPECT_EQ(question.buttons, Buttons::YesNo);
    EXPECT_EQ(prompts.messages.first().title, "Quillora_ZR");
    EXPECT_TRUE(prompts.allAnswered());
}

TEST(ScriptedPrompts, AnUnscriptedQuestionFailsLoudly) {
    ScriptedPrompts prompts;
    QDialog dialog;

    EXPECT_THROW(MsgBox("Are you sure to Exit ?", Buttons::YesNo), UnexpectedPrompt);
    EXPECT_THROW(InputBox("Date", "Quillora_ZR"), UnexpectedPrompt);
    EXPECT_THROW(Prompts::instance().openFileName("Open", {}, {}), UnexpectedPrompt);
    EXPECT_THROW(ShowModal(dialog), UnexpectedPrompt);
    prompts.answerNext(Answer::Yes);
    EXPECT_THROW(MsgBox("Retry the print ?", Buttons::RetryCancel), UnexpectedPrompt); // Yes is no button of it

    EXPECT_EQ(prompts.unexpected.size(), 5);
    EXPECT_EQ(prompts.messages.last().text, "Retry the print ?"); // recorded all the same
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ScriptedPrompts, AnswersInputBoxesAndFileDialogs) {
    ScriptedPrompts prompts;
    prompts.inputNext("12/12/2026").inputNext(std::nullopt);
    prompts.fileNext("/tmp/items.xlsx").fileNext("");

    EXPECT_EQ(InputBox("Enter the date", "Reminder", "01/01/2026"), QString("12/12/2026"));
    EXPECT_EQ(InputBox("Enter the date", "Reminder"), std::nullopt);
    EXPECT_EQ(Prompts::instance().saveFileName("Export", "/tmp", "Workbooks (*.xlsx)"), "/tmp/items.xlsx");
    EXPECT_EQ(Prompts::instance().openFileName("Import", "/tmp", "Text (*.txt)"), "");

    ASSERT_EQ(prompts.inputs.size(), 2);
    EXPECT_EQ(prompts.inputs[0].defaultText, "01/01/2026");
    ASSERT_EQ(prompts.files.size(), 2);
    EXPECT_TRUE(prompts.files[0].save);
    EXPECT_EQ(prompts.files[1].filter, "Text (*.txt)");
    EXPECT_TRUE(prompts.allAnswered());
}

TEST(ScriptedPrompts, PlaysTheOperatorInAModalDialog) {
    ScriptedPrompts prompts;
    QDialog dialog;
    auto* txtName = new QLineEdit(&dialog);
    auto* cmdOk = new QPushButton("&Ok", &dialog);
    QObject::connect(cmdOk, &QPushButton::clicked, &dialog, &QDialog::accept);
    int finished = -1;
    QObject::connect(&dialog, &QDialog::finished, [&](int result) { finished = result; });

    // The handler clicks the dialog's own button ...
    prompts.onNextDialog([&](QDialog& d) {
        EXPECT_TRUE(d.isVisible());
        txtName->setText("Counter 2");
        cmdOk->click();
        return d.result();
    });
    EXPECT_EQ(ShowModal(dialog), QDialog::Accepted);
    EXPECT_EQ(txtName->text(), "Counter 2");
    EXPECT_FALSE(dialog.isVisible());

    // ... or just answers, and the dialog is closed with that result.
    prompts.onNextDialog([](QDialog&) { return QDialog::Rejected; });
    EXPECT_EQ(ShowModal(dialog), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(finished, QDialog::Rejected);
    EXPECT_EQ(prompts.dialogs, QStringList({"QDialog", "QDialog"}));
}

TEST(ScriptedPrompts, RestoresThePreviousServiceWhenItEnds) {
    ScriptedPrompts outer;
    {
        ScriptedPrompts inner;
        MsgBox("inner");
        EXPECT_EQ(&Prompts::instance(), &inner);
    }
    MsgBox("outer");
    EXPECT_EQ(&Prompts::instance(), &outer);
    ASSERT_EQ(outer.messages.size(), 1);
    EXPECT_EQ(outer.messages[0].text, "outer");
}
