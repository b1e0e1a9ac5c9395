// The salesman commission window: opened from its menu item, it lays out the commission entry,
// moves on with Enter and closes with Close; nothing in it is stored.
#include "masters/SalesStaffMasters.h"
#include "platform/ui/WindowRegistry.h"
#include "shell/MenuCommands.h"
#include "support/TestDb.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace quillora;

namespace {

class SalesmanCommissionTest : public test::DbTest {
protected:
    void TearDown() override {
        if (QWidget* open = ui::WindowRegistry::find(QStringLiteral("frmSalesManComissionAsignEntry"))) {
            ui::WindowRegistry::forget(open);
            delete open;
        }
        DbTest::TearDown();
    }
    static QWidget* fromTheMenu() {
        for (const shell::MenuItem& item : shell::menuItems())
            if (qstrcmp(item.name, "mnuSalesManCommisionEntry") == 0) {
                EXPECT_EQ(item.check, shell::Check::None);
                EXPECT_EQ(item.opens, shell::OpenAs::Child);
                return item.factory ? item.factory() : nullptr;
            }
        return nullptr;
    }
};

TEST_F(SalesmanCommissionTest, TheMenuOpensTheWindowWhoseOnlyActionIsClose) {
    auto* w = qobject_cast<frmSalesManComissionAsignEntry*>(fromTheMenu());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Salesman Commission");
    EXPECT_EQ(w->txtCommisionPercentage->text(), "0.00");
    EXPECT_EQ(w->txtCommisionAmount->text(), "0.00");
    // The entries are not stored: every button but Close is disabled rather than doing nothing.
    QStringList enabled;
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->isEnabled())
            enabled << b->objectName();
    EXPECT_EQ(enabled, QStringList{"btnExit"});

    w->show();
    w->txtSalesManID->setFocus();
    QStringList visited{w->focusWidget()->objectName()};
    while (visited.size() < 20 && w->focusWidget() != w->btnExit) {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(w->focusWidget(), &enter);
        visited << w->focusWidget()->objectName();
    }
    EXPECT_EQ(visited.join(' ').toStdString(),
              "txtSalesManID txtSalesManName txtItemID txtItemName txtCommisionPercentage txtCommisionAmount "
              "txtAssignSalesManID txtAssignSalesManName chkRefresh chkSelectAll btnExit");

    w->btnExit->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(ui::WindowRegistry::find(QStringLiteral("frmSalesManComissionAsignEntry")), nullptr);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

} // namespace
