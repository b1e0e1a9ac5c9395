#pragma once
// The sign-in window: identifies the operator by login name and password, loads the settings
// and, after a short delay, hands over to the branch and financial-year selection.
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class frmWelComeZR : public QWidget {
    Q_OBJECT
public:
    explicit frmWelComeZR(QWidget* parent = nullptr);

    void Form_Load();
    void Read_CompanyDetails();
    void cmdOk_Click();
    void cmdCancel_Click();
    void tmr1_Timer();
    // Each returns true when it has consumed the key.
    bool Form_KeyDown(int keyCode);
    bool Form_KeyPress(const QString& text);
    bool txtUserName_KeyDown(int keyCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* txtUserName = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* lblVersion = nullptr;
    QTimer* tmr1 = nullptr;

    short m_failedAttempts = 0;
    int m_ticks = 0;
};
