#pragma once
#include <QObject>

class QWidget;

namespace quillora::ui {

// Enter moves to the next field. Installed on a window once its controls exist, it lets Enter
// or Return in the window's line edits, combo boxes, spin and date boxes and check boxes reach
// the control first (its own handlers run), then, unless that moved the focus, moves the focus
// to the next control of the window in tab order with its text selected. Multi-line text boxes
// and buttons keep their Enter. A window that handles Enter in a control itself installs its
// own filter on it afterwards and consumes the key there.
class EnterAsTab : public QObject {
public:
    static void install(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit EnterAsTab(QWidget* window);
    QWidget* nextInTabOrder(QWidget* from) const;

    QWidget* m_window;
};

} // namespace quillora::ui
