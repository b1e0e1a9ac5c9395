#include "platform/ui/Launcher.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillora::ui;

namespace {

// Points the program's INI file at a scratch folder for the test.
struct LauncherTest : ::testing::Test {
    QTemporaryDir dir;
    QByteArray savedConfig = qgetenv("QUILLORA_CONFIG");
    RecordingLauncher launcher;

    void SetUp() override { qputenv("QUILLORA_CONFIG", dir.filePath("connection.ini").toUtf8()); }
    void TearDown() override {
        if (savedConfig.isNull())
            qunsetenv("QUILLORA_CONFIG");
        else
            qputenv("QUILLORA_CONFIG", savedConfig);
    }
};

} // namespace

TEST_F(LauncherTest, DefaultsToTheDesktopPrograms) {
    EXPECT_TRUE(ShowTextFile("/tmp/Print3.txt"));
    EXPECT_TRUE(StartCalculator());
    EXPECT_TRUE(OpenFile("/tmp/Sales Report.xlsx"));

    ASSERT_EQ(launcher.calls.size(), 3);
    EXPECT_EQ(launcher.calls[0].program, "xdg-open");
    EXPECT_EQ(launcher.calls[0].arguments, QStringList{"/tmp/Print3.txt"});
    EXPECT_EQ(launcher.calls[1].program, "gnome-calculator");
    EXPECT_TRUE(launcher.calls[1].arguments.isEmpty());
    EXPECT_EQ(launcher.calls[2].arguments, QStringList{"/tmp/Sales Report.xlsx"});
}

TEST_F(LauncherTest, CommandsComeFromTheSettingsAndTheFileStaysOneArgument) {
    {
        QSettings ini(qEnvironmentVariable("QUILLORA_CONFIG"), QSettings::IniFormat);
        ini.setValue("Launcher/Viewer", "mousepad --disable-server");
        ini.setValue("Launcher/Calculator", "\"/opt/my calc/calc\"");
    }
    ShowTextFile("-x; rm -rf ~ $(id).txt"); // a name no shell or option parser may see
    StartCalculator();
    launcher.succeeds = false;
    EXPECT_FALSE(OpenFile("/tmp/a.xlsx"));

    ASSERT_EQ(launcher.calls.size(), 3);
    EXPECT_EQ(launcher.calls[0].program, "mousepad");
    EXPECT_EQ(launcher.calls[0].arguments,
              QStringList({"--disable-server", QDir::current().absoluteFilePath("-x; rm -rf ~ $(id).txt")}));
    EXPECT_EQ(launcher.calls[1].program, "/opt/my calc/calc");
}
