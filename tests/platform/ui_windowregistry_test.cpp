#include "platform/ui/WindowRegistry.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <gtest/gtest.h>

using quillora::ui::WindowRegistry;

namespace quillora {
class frmRegistryProbe : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};
} // namespace quillora

namespace {

void runDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

TEST(WindowRegistry, OneInstanceWhileItLivesAndAFreshOneAfterClose) {
    auto& first = WindowRegistry::single<quillora::frmRegistryProbe>();
    EXPECT_EQ(&WindowRegistry::single<quillora::frmRegistryProbe>(), &first);
    EXPECT_TRUE(WindowRegistry::isOpen("frmRegistryProbe")); // known by its name without namespace
    EXPECT_EQ(WindowRegistry::find("frmRegistryProbe"), &first);
    EXPECT_FALSE(WindowRegistry::isOpen("QDialog"));
    EXPECT_FALSE(first.isVisible());

    QPointer<QWidget> closed = &first;
    first.show();
    first.close();
    runDeferredDeletes();
    EXPECT_TRUE(closed.isNull());
    EXPECT_FALSE(WindowRegistry::isOpen("frmRegistryProbe"));

    auto& second = WindowRegistry::single<quillora::frmRegistryProbe>();
    second.setObjectName("second");
    EXPECT_EQ(WindowRegistry::find("frmRegistryProbe"), &second);
    delete &second;
    EXPECT_FALSE(WindowRegistry::isOpen("frmRegistryProbe"));
}

TEST(WindowRegistry, AForgottenWindowClosingLaterLeavesItsSuccessorAlone) {
    QWidget main;
    auto& old = WindowRegistry::single<QDialog>(&main);
    EXPECT_EQ(old.parentWidget(), &main);
    WindowRegistry::forget(&old);
    EXPECT_FALSE(WindowRegistry::isOpen("QDialog"));

    auto& fresh = WindowRegistry::single<QDialog>(&main);
    EXPECT_NE(&fresh, &old);
    delete &old;
    EXPECT_EQ(WindowRegistry::find("QDialog"), &fresh);
}

#include "ui_windowregistry_test.moc"
