#pragma once
// The base of the document entry windows (invoice, counter bill, returns, purchase, orders,
// challans): the header, entry strip, line grid, totals and buttons laid out one below the
// other, the mode ("-New Mode" / "-Edit Mode" in the caption where the window wants it), the
// window's own key handler that sees every key before the focused control (and never takes
// it away from it), Enter moving to the next field, leave and entry handlers of single boxes,
// the pause of the entry screen, and closing that asks before keyed lines are lost.
#include "platform/ui/FlexGrid.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillora {

class DocumentWindow : public QWidget {
    Q_OBJECT
public:
    enum class Mode { New, Edit };

    // The internal name ("frmSales"): rights, the action log and the error log use it.
    const QString& formName() const { return m_formName; }
    Mode mode() const { return m_mode; }
    // The entry screen is paused (the operator's own password resumes it).
    bool paused() const { return m_paused; }
    // The document holds at least one line.
    bool hasLines() const;

protected:
    struct Options {
        bool captionShowsMode = true; // the caption ends in "-New Mode" or "-Edit Mode"
    };
    DocumentWindow(const QString& formName, const QString& caption, Options options, QWidget* parent = nullptr);

    // ---- controls: each carries its control name, which procedures and tests use ----
    QLineEdit* makeEdit(const char* name, const QString& tip = {}, const QString& text = {});
    QPushButton* makeButton(const char* name, const QString& text, const QString& tip = {});
    QLabel* makeLabel(const char* name, const QString& text = {});
    QDateEdit* makeDate(const char* name, const QString& tip = {});
    // A combo box with its fixed entries (text, item data).
    QComboBox* makeCombo(const char* name, std::initializer_list<std::pair<const char*, int>> entries = {});
    ui::FlexGrid* makeGrid(const char* name);
    // The container of every control; the pause disables it.
    QWidget* body() const { return m_body; }
    // Lays the sections out one below the other; the lines (a grid or a list) take the height left
    // over. The tab order is the order in which the controls were made, wherever the layout puts them.
    void layoutDocument(QWidget* header, QWidget* strip, QWidget* lines, QWidget* totals, QWidget* buttons);

    // ---- caption and mode ----
    void setCaption(const QString& caption);
    void setMode(Mode mode);

    // ---- keys ----
    // Call once the controls exist. Every key pressed in the window reaches keyPreview first, with
    // the character it types; the focused control gets the key afterwards, unless keyPreview
    // returns true.
    void installKeys();
    virtual bool keyPreview(int key, Qt::KeyboardModifiers modifiers, const QString& text) = 0;
    // Moves to the next field in tab order once the current key has been handled, selecting
    // the whole text of the field that receives the focus when `selectText`.
    void moveOn(bool selectText);
    // Selects the whole text of a box once the current event is over.
    static void selectAllLater(QWidget* box);

    // ---- focus ----
    // Runs `handler` when the box loses the focus to another control of this window (a message
    // or dialog coming up over the window is no leaving), or on entering it.
    void whenLeft(QWidget* box, std::function<void()> handler);
    void whenEntered(QWidget* box, std::function<void()> handler);

    // ---- pause and closing ----
    // Pauses the entry screen, or resumes it once the signed-in user's password was given.
    void togglePause();
    // Closes the window; asks `question` first when `askAlways` or when lines were keyed.
    // False when the operator kept it open.
    bool closeDocument(bool askAlways, const QString& question);
    // Runs however the window closes (Form_Unload).
    virtual void documentClosing() {}
    void closeEvent(QCloseEvent* event) override;

    // Runs an event procedure; a failure is logged under this window and `procedure`.
    void run(const QString& procedure, const std::function<void()>& body);

private:
    class KeyPreview;
    bool passwordGiven();

    QString m_formName;
    QString m_caption;
    Options m_options;
    Mode m_mode = Mode::New;
    QWidget* m_body;
    QWidget* m_lines = nullptr; // a FlexGrid (row 0 its header) or a ListView
    std::vector<QWidget*> m_tabOrder; // the controls in the order they were made
    template <class W>
    W* made(W* control);
    bool m_paused = false;
};

// The layout of the document windows: captions and controls side by side, as wide as the controls
// need (a caption of nullptr puts the control without one), and the widest a group of controls may grow.
QWidget* captionRow(std::initializer_list<std::pair<const char*, QWidget*>> cells);
void narrow(std::initializer_list<QWidget*> widgets, int width);

} // namespace quillora
