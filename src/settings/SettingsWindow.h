#pragma once
// The base of the four settings windows: each binds its controls to columns of the settings
// row; the base loads them when the window opens, and Update writes them back in one save and
// reloads the settings so that they apply at once. Close asks first, F4 closes at once, F10
// updates.
#include <QVariant>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <vector>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace quillora::settings {

class SettingsWindow : public QWidget {
    Q_OBJECT
public:
    QPushButton* btnUpdate = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnUpdate_Click();
    void btnCancel_Click();
    const QString& formName() const { return m_formName; }

protected:
    SettingsWindow(const QString& formName, const QString& caption, QWidget* parent);

    // Reads the settings row into the bound controls, after the access check and the opening's
    // action-log row. Subclasses call it at the end of their constructor.
    void Form_Load();

    // A check box: on for any value but 0; saved as 1 or 0.
    void bindTick(QCheckBox* box, const char* column);
    // A two-character box: shows the value; saves the number its text begins with, 0 for none.
    void bindNumber(QLineEdit* box, const char* column);
    // Text: saved without the blanks at its start and end (line breaks stay).
    void bindText(QLineEdit* box, const char* column, int maxLength);
    void bindText(QPlainTextEdit* box, const char* column, int maxLength);
    // Options: the one whose value the column holds is selected (another value changes
    // nothing); the selected one's value is saved, `otherwise` when none is.
    void bindChoice(std::vector<std::pair<QRadioButton*, int>> options, const char* column, int otherwise);
    // Anything else: how the column's value is shown, and the value saved (an invalid value
    // saves nothing).
    void bind(const char* column, std::function<void(const QVariant&)> load, std::function<QVariant()> save);

    // Named controls, as the windows lay them out.
    QCheckBox* newTick(QWidget* parent, const char* name, const QString& caption, const QString& tip = {});
    QRadioButton* newOption(QWidget* parent, const char* name, const QString& caption, const QString& tip = {});
    QLineEdit* newBox(QWidget* parent, const char* name, const QString& tip = {});
    QGroupBox* newFrame(QWidget* parent, const char* name, const QString& caption);
    struct OptionSpec {
        QRadioButton** option;
        const char* name;
        const char* caption;
    };
    // A frame of options one under the other, the first selected.
    QGroupBox* newOptionFrame(const char* name, const QString& caption, std::initializer_list<OptionSpec> options);
    // The Update and Close buttons on a row of their own, at the foot of the window.
    QWidget* buttonRow();

    // A typed apostrophe is dropped in this box, or in every text box of the window.
    void dropApostrophes(QWidget* box);
    void dropApostrophesEverywhere();
    // Escape asks to close, as Close does.
    void setEscapeCloses(bool on) { m_escapeCloses = on; }

    // What the window adds once the row is loaded (found: there was a row) and before a save.
    virtual void afterLoad(bool) {}
    virtual void beforeSave() {}
    virtual void afterSave() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct Binding {
        QString column;
        std::function<void(const QVariant&)> load;
        std::function<QVariant()> save;
    };
    QString m_formName;
    std::vector<Binding> m_bindings;
    bool m_escapeCloses = false;
};

// Numbers and texts as the settings windows store them.
int storedNumber(const QString& text);
QString storedText(const QString& text);

} // namespace quillora::settings
