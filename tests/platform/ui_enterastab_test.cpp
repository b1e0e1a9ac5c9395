#include "platform/ui/EnterAsTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

using quillora::ui::EnterAsTab;

namespace {

// A window with one control of each kind, in tab order, and two that Enter must pass over.
struct EnterAsTabTest : ::testing::Test {
    QWidget window;
    QLineEdit* txtName = new QLineEdit("ACME", &window);
    QComboBox* cmbType = new QComboBox(&window);
    QLineEdit* txtDisabled = new QLineEdit(&window);
    QLineEdit* txtHidden = new QLineEdit(&window);
    QSpinBox* txtQuantity = new QSpinBox(&window);
    QDateEdit* dtpDate = new QDateEdit(&window);
    QCheckBox* chkActive = new QCheckBox(&window);
    QPushButton* cmdSave = new QPushButton("&Save", &window);
    QPlainTextEdit* txtNotes = new QPlainTextEdit(&window);

    void SetUp() override {
        cmbType->setEditable(true);
        cmbType->addItems({"Retail", "Wholesale"});
        txtDisabled->setEnabled(false);
        txtHidden->hide();
        txtQuantity->setValue(12);
        EnterAsTab::install(&window);
    }

    static void pressEnter(QWidget* control) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(control, &enter);
    }
};

} // namespace

TEST_F(EnterAsTabTest, EnterMovesToTheNextControlAndSelectsItsText) {
    txtName->setFocus();
    pressEnter(txtName);
    EXPECT_EQ(window.focusWidget(), cmbType);
    EXPECT_EQ(cmbType->lineEdit()->selectedText(), "Retail");

    pressEnter(cmbType); // passes over the disabled and the hidden box
    EXPECT_EQ(window.focusWidget(), txtQuantity);
    pressEnter(txtQuantity);
    EXPECT_EQ(window.focusWidget(), dtpDate);
    pressEnter(dtpDate);
    EXPECT_EQ(window.focusWidget(), chkActive);
    pressEnter(chkActive);
    EXPECT_EQ(window.focusWidget(), cmdSave);

    txtNotes->setFocus();
    pressEnter(txtNotes); // a multi-line box keeps its Enter
    EXPECT_EQ(window.focusWidget(), txtNotes);
    EXPECT_EQ(txtNotes->toPlainText(), "\n");
}

TEST_F(EnterAsTabTest, TheControlHandlesEnterFirst) {
    int returns = 0;
    QObject::connect(txtName, &QLineEdit::returnPressed, [&] { ++returns; });
    txtName->setFocus();
    pressEnter(txtName);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(window.focusWidget(), cmbType);

    // A handler that places the focus itself keeps it there.
    QObject::connect(txtName, &QLineEdit::returnPressed, chkActive, [this] { chkActive->setFocus(); });
    txtName->setFocus();
    pressEnter(txtName);
    EXPECT_EQ(returns, 2);
    EXPECT_EQ(window.focusWidget(), chkActive);
}

TEST(EnterAsTabDialog, EnterInABoxMovesOnWithoutPressingTheDefaultButton) {
    QDialog dialog;
    auto* txtFirst = new QLineEdit(&dialog);
    auto* txtSecond = new QLineEdit(&dialog);
    auto* cmdOk = new QPushButton("OK", &dialog);
    cmdOk->setDefault(true);
    int pressed = 0;
    QObject::connect(cmdOk, &QPushButton::clicked, [&] { ++pressed; });
    EnterAsTab::install(&dialog);
    dialog.show();
    txtFirst->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(txtFirst, &enter);
    EXPECT_EQ(dialog.focusWidget(), txtSecond);
    EXPECT_EQ(pressed, 0);
    EXPECT_FALSE(dialog.isHidden());
}
