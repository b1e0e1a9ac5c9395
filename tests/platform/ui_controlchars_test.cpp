// Control characters typed or pasted into any line box of the application are dropped.
#include "platform/ui/ControlCharacters.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using namespace quillora;

TEST(ControlCharacters, DroppedFromEveryLineBoxAsTypedOrPastedButNotFromTextSetByTheProgram) {
    QWidget window;
    auto* box = new QLineEdit(&window);
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    window.show();

    box->setFocus();
    box->insert(QStringLiteral("AB") + QChar(0) + QStringLiteral("C\tD\r\n"));
    EXPECT_EQ(box->text(), "ABCD");
    EXPECT_EQ(box->cursorPosition(), 4);

    QApplication::clipboard()->setText(QStringLiteral("\x02") + QStringLiteral("1234") + QChar(0x7f));
    combo->lineEdit()->paste();
    EXPECT_EQ(combo->lineEdit()->text(), "1234");

    box->setText(QStringLiteral("X\tY"));
    EXPECT_EQ(box->text(), "X\tY") << "the rule is the operator's typing, not the program's";
    EXPECT_EQ(ui::withoutControlCharacters(QStringLiteral("a\x1b") + QChar(0x85) + QStringLiteral("b")), "ab");
}
