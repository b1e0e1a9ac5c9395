#pragma once
// The billing counter of this computer, chosen once at start-up when counters are in use and
// the counter is not found by the computer's name.
#include <QDialog>

class QComboBox;
class QPushButton;

class frmCounterSelect : public QDialog {
    Q_OBJECT
public:
    explicit frmCounterSelect(QWidget* parent = nullptr);

    void Form_Load();
    void Load_cmbCounter();
    void Form_Activate();
    void btnOk_Click();
    // Opens the counter master, with New and Delete disabled; a counter added there joins the
    // list and is chosen.
    void btnCounterAdd_Click();
    void Form_Unload();
    // Each returns true when it has consumed the key.
    bool Form_KeyDown(int keyCode);
    bool Form_KeyPress(const QString& text);
    bool cmbCounter_KeyDown(int keyCode);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QComboBox* cmbCounter = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCounterAdd = nullptr;
};
