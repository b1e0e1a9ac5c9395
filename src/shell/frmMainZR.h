#pragma once
// The main window: the frame inside which the entry and report windows open, its status bar,
// progress bar, toolbar and menus, and the way out of the program. There is one per process,
// held in gMainForm; ending it ends the program.
#include "platform/ui/CommonDialog.h"
#include "shell/MenuCommands.h"

#include <QMainWindow>
#include <QString>

class QLabel;
class QMdiArea;
class QProgressBar;
class QStatusBar;

class frmMainZR : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMainZR(QWidget* parent = nullptr);
    ~frmMainZR() override;

    // The area the child windows open in.
    QMdiArea* mdiArea() const { return m_mdi; }

    // Shared with the windows that run long loops: they show and advance the progress bar and
    // write short texts into panel 1 of the status bar.
    QProgressBar* prbMain = nullptr;
    QStatusBar* stbMessage = nullptr;
    // Panel 1 to 7 of the status bar.
    QLabel* Panels(int index) const;

    // The menu item of that name, nullptr when there is none.
    QAction* menuItem(const QString& name) const;
    // The command of a menu item: its check, then the window's one instance, shown as the item says.
    void Run_Command(const quillora::shell::MenuItem& item);

    // Runs once, when the window is first shown.
    void MDIForm_Load();
    void Backup_Settings();
    void stbMessage_PanelClick(int index);
    void mnuExit_Click();
    void mnuSendErrorLog_Click();
    // Saves the error log as a protected workbook for support, then offers to clear it.
    void CreateErrorLog();
    // The save dialog of the error log.
    quillora::ui::CommonDialog CommonDialog1;
    // F5: the greeting printed at the foot of bills.
    void Change_Greeting();
    // The last step of leaving: closes the shared connection and ends the program.
    void MDITerminate();
    // The branch and year panels of the status bar, from the sign-in record.
    void Show_BranchAndYear();
    // Closes the child windows, each by its own closing steps; false when one stays open.
    bool CloseDocumentWindows();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildStatusBar();
    void buildToolbar();
    void buildMenus();
    void applyUserMenuRules();
    void showWorkingDate();
    void showTime();
    bool commandAllowed(const quillora::shell::MenuItem& item);
    void showWindow(QWidget& window, quillora::shell::OpenAs opens);

    QMdiArea* m_mdi = nullptr;
    QList<QLabel*> m_panels;
    bool m_loaded = false;
    // The backup settings, as Backup_Settings read them when the window loaded.
    bool m_autoBackup = false;
    short m_backupMethod = 0;
    QString m_backupFolder;
};
