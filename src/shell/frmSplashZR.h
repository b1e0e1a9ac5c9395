#pragma once
// The start-up window: opens the shared connection, reads the current financial year and,
// after a short delay, hands over to the sign-in window.
#include <QWidget>

class QLabel;
class QTimer;

class frmSplashZR : public QWidget {
    Q_OBJECT
public:
    explicit frmSplashZR(QWidget* parent = nullptr);

    void Form_Load();
    void Timer1_Timer();
    void Form_KeyDown(int keyCode);
    void Get_CurrentFinYearCode();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void openDatabase();

    QTimer* Timer1 = nullptr;
    QLabel* lblVersion = nullptr;
};
